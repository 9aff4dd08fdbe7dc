/*
 * Tests SquadRoster, which keeps squads in lists keyed by class and task and gives each squad one
 * global index that runs through the lists in order. AddSquad returns the new squad's global index
 * and names it from its number within its list plus a two-letter code; later squads shift up by
 * one. Removing a squad renumbers the rest of its list. The roster also forwards member, upgrade
 * and TV calls to the squad at an index, and answers any index outside the roster with a fixed
 * fallback and no change. SquadNames and SquadLabels gather names and labels in index order for
 * comparison.
 */
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "force/squad_roster.h"
#include "saved_files/model_builder.h"

namespace {

std::vector<std::string> SquadNames(const SquadRoster& roster)
{
    std::vector<std::string> names;
    for (int i = 0; i < roster.GetSquadCount(); ++i)
        names.push_back(roster.GetSquadName(i).ToStdString());
    return names;
}

std::vector<std::string> SquadLabels(const SquadRoster& roster)
{
    std::vector<std::string> labels;
    for (int i = 0; i < roster.GetSquadCount(); ++i)
        labels.push_back(roster.GetSquadLabel(i).ToStdString());
    return labels;
}

TEST(SquadRoster, GlobalIndexRunsThroughTheListsInOrder)
{
    SquadRoster roster;
    EXPECT_TRUE(roster.IsEmpty());
    EXPECT_EQ(roster.AddSquad(0, 1), 0);
    EXPECT_EQ(roster.GetSquadName(0), "001AT");
    EXPECT_EQ(roster.AddSquad(1, 5), 1);
    EXPECT_EQ(roster.GetSquadName(1), "001TR");
    // Class 0 lists come before class 1, so this squad takes index 1 and pushes 001TR to index 2.
    EXPECT_EQ(roster.AddSquad(0, 2), 1);
    EXPECT_EQ(roster.GetSquadName(1), "001IN");
    EXPECT_EQ(roster.GetSquadName(2), "001TR");
    // A second Attack squad is numbered 002 and goes straight after the first, at index 1.
    EXPECT_EQ(roster.AddSquad(0, 1), 1);
    EXPECT_EQ(SquadNames(roster), (std::vector<std::string>{"001AT", "002AT", "001IN", "001TR"}));
    // Within class 1, task 2 (FL) lies before task 5 (TR), so the new squad lands at index 3.
    EXPECT_EQ(roster.AddSquad(1, 2), 3);
    EXPECT_EQ(SquadNames(roster), (std::vector<std::string>{"001AT", "002AT", "001IN", "001FL", "001TR"}));

    EXPECT_FALSE(roster.IsEmpty());
    EXPECT_EQ(roster.GetPrimaryCount(), 3);
    EXPECT_EQ(roster.GetSecondaryCount(), 2);
    EXPECT_EQ(roster.GetFlightCount(), 1);
    EXPECT_EQ(roster.GetListCount(0, 1), 2);
    EXPECT_EQ(roster.GetListCount(1, 5), 1);
    EXPECT_EQ(roster.GetListCount(1, 6), 0);
    // Indexes 0 to 2 hold class 0 squads; index 3 and any negative index do not.
    EXPECT_TRUE(roster.IsPrimaryIndex(2));
    EXPECT_FALSE(roster.IsPrimaryIndex(3));
    EXPECT_FALSE(roster.IsPrimaryIndex(-1));
    EXPECT_EQ(roster.GetSquadClass(3), 1);
    EXPECT_EQ(roster.GetSquadTask(3), 2);
}

TEST(SquadRoster, RefusesPairsWithoutAListAndFullLists)
{
    SquadRoster roster;
    // Each pair names no list: class 0 stops at task 4, class 1 at task 5, task 0 has none, and
    // classes 2, -1 and 7 have none. Each call returns -1 and adds nothing.
    for (const auto& pair : std::vector<std::pair<int, int>>{{0, 0}, {0, 5}, {1, 0}, {1, 6}, {2, 1}, {-1, 1}, {7, 3}})
        EXPECT_EQ(roster.AddSquad(pair.first, pair.second), -1) << pair.first << "/" << pair.second;
    EXPECT_TRUE(roster.IsEmpty());

    EXPECT_EQ(roster.AddSquad(0, 4), 0);
    EXPECT_EQ(roster.AddSquad(0, 4), -1);  // one Specialist squad at most
    // The Specialist list already holds its one squad, so no copy is allowed.
    EXPECT_FALSE(roster.CanDuplicateSquad(0));

    // The Specialist squad keeps index 0, so the 998 Mortar squads fill indexes 1 to 998.
    for (int n = 1; n <= 998; ++n)
        ASSERT_EQ(roster.AddSquad(1, 3), n);
    EXPECT_TRUE(roster.CanDuplicateSquad(998));
    EXPECT_EQ(roster.AddSquad(1, 3), 999);  // the 999th
    EXPECT_EQ(roster.GetSquadName(999), "999MO");
    // The list now holds 999 squads, the highest three-digit number, so the last one can no longer
    // be copied.
    EXPECT_FALSE(roster.CanDuplicateSquad(999));
    EXPECT_EQ(roster.AddSquad(1, 3), -1);  // the 1000th
    EXPECT_EQ(roster.GetListCount(1, 3), 999);
    // Class 1 task 4 lies after task 3, so its first squad takes index 1000.
    EXPECT_EQ(roster.AddSquad(1, 4), 1000);  // other lists still have room

    roster.RemoveAllSquads();
    EXPECT_TRUE(roster.IsEmpty());
    EXPECT_EQ(roster.GetSquad(0), nullptr);
}

TEST(SquadRoster, RemovingRenumbersTheListAndKeepsCustomLabels)
{
    SquadRoster roster;
    roster.AddSquad(1, 1);
    for (int n = 0; n < 3; ++n)
        roster.AddSquad(0, 1);
    // Global index 2 is the third Attack squad, because the class 1 Fire Support squad sits after
    // all of class 0.
    roster.SetSquadLabel(2, "Anvil");
    ASSERT_EQ(SquadLabels(roster),
              (std::vector<std::string>{"001AT-Attack", "002AT-Attack", "Anvil", "001FS-Fire Support"}));

    // Dropping 001AT renumbers the other two Attack squads to 001AT and 002AT. The automatic label
    // follows the new number, but "Anvil" stays as set, so index 1 has no automatic label.
    roster.RemoveSquad(0);
    EXPECT_EQ(SquadNames(roster), (std::vector<std::string>{"001AT", "002AT", "001FS"}));
    EXPECT_EQ(SquadLabels(roster), (std::vector<std::string>{"001AT-Attack", "Anvil", "001FS-Fire Support"}));
    EXPECT_FALSE(roster.HasAutoLabel(1));

    roster.RemoveSquad(1);  // the last of its list: nothing renumbers
    EXPECT_EQ(SquadNames(roster), (std::vector<std::string>{"001AT", "001FS"}));
    // The list takes new squads at its end again.
    EXPECT_EQ(roster.AddSquad(0, 1), 1);
    // One Attack squad is left, so the new one is numbered 002AT and sits at index 1, ahead of
    // 001FS.
    EXPECT_EQ(roster.GetSquadName(1), "002AT");
}

TEST(SquadRoster, IndexesOutsideTheRosterAreRefused)
{
    // One squad holding one member of TV 50 gives the refused calls something they must leave
    // untouched.
    const Model model = ModelBuilder().TV(50).Build();
    SquadRoster roster;
    roster.AddSquad(0, 1);
    ASSERT_NE(roster.AddModelToSquad(&model, 0), nullptr);
    // -1, 1 and 5000 all fall outside a one-squad roster. Getters answer "ERR", "", -1, 0, null or
    // STATUS_ERR, while setters, additions and removals do nothing, as the checks after the loop
    // confirm.
    for (int i : {-1, 1, 5000}) {
        EXPECT_EQ(roster.GetSquad(i), nullptr);
        EXPECT_EQ(roster.GetSquadName(i), "ERR");
        EXPECT_EQ(roster.GetSquadLabel(i), "");
        EXPECT_EQ(roster.GetSquadClass(i), -1);
        EXPECT_EQ(roster.GetSquadTask(i), -1);
        EXPECT_FALSE(roster.HasAutoLabel(i));
        EXPECT_FALSE(roster.CanDuplicateSquad(i));
        EXPECT_EQ(roster.GetMemberCount(i), 0);
        EXPECT_EQ(roster.GetSquadUnitsTV(i), 0);
        EXPECT_EQ(roster.GetSquadStatus(i), Squad::STATUS_ERR);
        EXPECT_EQ(roster.AddModelToSquad(&model, i), nullptr);
        EXPECT_FALSE(roster.RemoveMember(i, 0));
        EXPECT_EQ(roster.GetMember(i, 0), nullptr);
        EXPECT_EQ(roster.FindMemberByName(i, "Test Model"), -1);
        EXPECT_FALSE(roster.AddMemberUpgrade(i, 0, 7, 10, -1, 0));
        EXPECT_EQ(roster.CountMembers(i, 0, 0), 0);
        roster.SetSquadLabel(i, "Lost");
        roster.SetSquadStatus(i, Squad::STATUS_OK);
        roster.RemoveSquad(i);
    }
    // Member positions are checked too.
    EXPECT_EQ(roster.GetMember(0, 1), nullptr);
    EXPECT_EQ(roster.GetMember(0, -1), nullptr);
    EXPECT_FALSE(roster.RemoveMember(0, 1));
    EXPECT_FALSE(roster.AddMemberUpgrade(0, -1, 7, 10, -1, 0));

    // The lone squad is unchanged: one member, units TV 50, no upgrade TV, and its automatic
    // label.
    EXPECT_EQ(roster.GetSquadCount(), 1);
    EXPECT_EQ(roster.GetMemberCount(0), 1);
    EXPECT_EQ(roster.GetSquadUnitsTV(0), 50);
    EXPECT_EQ(roster.GetSquadUpgradesTV(0), 0);
    EXPECT_EQ(roster.GetSquadLabel(0), "001AT-Attack");
}

TEST(SquadRoster, MembersThroughTheRoster)
{
    // A deque keeps each model's address fixed while members point at it.
    std::deque<Model> models;
    models.push_back(ModelBuilder().Name("Walker").Type(2).Task(1).TV(100).Build());
    models.push_back(ModelBuilder().Name("Grunts").Type(3).Task(1).SA(51).SA(51).TV(20).Build());
    models.push_back(ModelBuilder().Name("Relay").Type(4).Task(3).SA(63).TV(30).Build());

    SquadRoster roster;
    roster.AddSquad(0, 3);
    roster.AddModelToSquad(&models[0], 0);
    roster.AddModelToSquad(&models[1], 0);
    EXPECT_EQ(roster.GetMemberName(0, 0), "Grunts");  // infantry first
    EXPECT_EQ(roster.CountMemberTransportSA(0, 0), 2);
    // A zero type or task matches any. Both members have task 1, one of them type 3, and neither
    // is type 2 with task 3.
    EXPECT_EQ(roster.CountMembers(0, 0, 0), 2);
    EXPECT_EQ(roster.CountMembers(0, 3, 0), 1);
    EXPECT_EQ(roster.CountMembers(0, 0, 1), 2);
    EXPECT_EQ(roster.CountMembers(0, 2, 3), 0);
    EXPECT_EQ(roster.CountMembersWeighted(0, false, 3, 0), 1);
    EXPECT_EQ(roster.GetSquadUnitsTV(0), 120);

    // Walker is member 1 here because the infantry Grunts sorts ahead of it. The upgrade with id
    // 28 adds 15 TV to that member and to the squad.
    EXPECT_TRUE(roster.AddMemberUpgrade(0, 1, 28, 15, -1, 0));
    EXPECT_EQ(roster.GetMemberUpgradesTV(0, 1), 15);
    EXPECT_EQ(roster.GetSquadUpgradesTV(0), 15);
    EXPECT_TRUE(roster.RemoveMemberUpgrade(0, 1, 28, 15, 0));
    EXPECT_EQ(roster.GetSquadUpgradesTV(0), 0);

    roster.SetSquadStatus(0, Squad::STATUS_OK);
    EXPECT_EQ(roster.GetSquadStatus(0), Squad::STATUS_OK);
    EXPECT_TRUE(roster.CanDuplicateSquad(0));
    // SA 63 (the model's own list) blocks a copy of its squad.
    roster.AddModelToSquad(&models[2], 0);
    EXPECT_FALSE(roster.CanDuplicateSquad(0));
    // Relay's position depends on the squad's member order, so it is looked up by name rather than
    // assumed.
    roster.RemoveMember(0, roster.FindMemberByName(0, "Relay"));
    EXPECT_TRUE(roster.CanDuplicateSquad(0));
}

}  // namespace
