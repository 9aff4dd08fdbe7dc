// The doctrine change's rules without a window: the doctrine id of a choice,
// the faction filter lock, the generator's faction slots, the minority type
// removal and the free-infantry charging of doctrine 4.
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/faction_table.h"
#include "fixtures/factions_fixture.h"
#include "force/squad_roster.h"
#include "rules/doctrine_rules.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

using namespace doctrine_rules;

// Type numbers used in the case tables below.
constexpr int AIR = 1, ZEK = 2, INF = 3, VEH = 4;

TEST(DoctrineRules, DoctrineIdComesFromTheListedFactionAndNeverFromPositionMinusOne)
{
    TempBaseFolder base;
    // Nine factions, of which only 7 and 8 get doctrine lists.
    std::vector<FactionFixture> factions(9);
    for (std::size_t f = 0; f < factions.size(); ++f)
        factions[f].name = wxString::Format("Faction %d", static_cast<int>(f));
    auto doctrine = [](const char* name, int value) {
        DoctrineFixture d;
        d.name = name;
        d.value = value;
        return d;
    };
    factions[7].doctrines = {doctrine("None", 0), doctrine("Air Wing", 7), doctrine("Elite", 9)};
    factions[8].doctrines = {doctrine("None", 0), doctrine("Alliance", 2)};
    base.Write("factions.dat", FactionsFileBytes(factions));
    FactionTable table;
    ASSERT_EQ(LoadFactionsFile(base.File("factions.dat"), table, AppKind::ForceManager), DataFileStatus::Ok);

    // Entry 1 of faction 8's list is Alliance with value 2, so the id is the entry's value rather
    // than its position.
    EXPECT_EQ(DoctrineIdAt(table, 8, false, 1), 2);
    EXPECT_EQ(DoctrineIdAt(table, 0, false, 2), 9);  // faction 0 lists faction 7's doctrines
    EXPECT_EQ(DoctrineIdAt(table, 8, true, 1), 7);   // so does a typed faction
    EXPECT_EQ(DoctrineIdAt(table, 3, false, -1), 0);  // an empty list
    EXPECT_EQ(DoctrineIdAt(table, 3, false, 0), 0);
    // Index 5 is past faction 8's two entries and gives 0.
    EXPECT_EQ(DoctrineIdAt(table, 8, false, 5), 0);
}

TEST(DoctrineRules, FactionFilterLock)
{
    // Box order: Quessa, Vintaro, Ostrel, Dunmar, Halvek, Sornath, Kelmir, Independent.
    FilterLock first = FactionFilterLock(3, false, 0, 0);
    EXPECT_EQ(first.action, FilterLock::EnableAll);
    EXPECT_EQ(FactionFilterLock(3, false, -1, 0).action, FilterLock::EnableAll);

    // With arguments 2 and 5, the lock ticks only box 3, Dunmar.
    FilterLock dunmar = FactionFilterLock(3, false, 2, 5);
    EXPECT_EQ(dunmar.action, FilterLock::Lock);
    EXPECT_EQ(dunmar.ticked, (std::array<bool, 8>{false, false, false, true, false, false, false, false}));

    // Faction 8 with arguments 1 and 2 ticks Vintaro and Halvek, while 1 and 6 ticks Vintaro
    // alone.
    FilterLock alliance = FactionFilterLock(8, false, 1, 2);
    EXPECT_EQ(alliance.ticked, (std::array<bool, 8>{false, true, false, false, true, false, false, false}));
    FilterLock vintaro = FactionFilterLock(8, false, 1, 6);
    EXPECT_EQ(vintaro.ticked, (std::array<bool, 8>{false, true, false, false, false, false, false, false}));

    // Factions 0, 7, 9 and 12, and a typed faction below, all leave the boxes untouched.
    for (int faction : {0, 7, 9, 12}) {
        SCOPED_TRACE(faction);
        EXPECT_EQ(FactionFilterLock(faction, false, 1, 2).action, FilterLock::Leave);
    }
    EXPECT_EQ(FactionFilterLock(1, true, 1, 2).action, FilterLock::Leave);
}

TEST(DoctrineRules, GeneratorFactionSlots)
{
    // Each row pairs a faction with its slot: 1 gives 12, 8 gives 13, factions 2 to 7 give 14 to
    // 19 in order, 10 and 30 also give 19, and 0 gives -1.
    const int expected[][2] = {{0, -1}, {1, 12}, {8, 13}, {2, 14}, {3, 15}, {4, 16},
                               {5, 17}, {6, 18}, {7, 19}, {10, 19}, {30, 19}};
    for (const auto& row : expected) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(GeneratorFactionSlot(row[0], false), row[1]);
    }
    EXPECT_EQ(GeneratorFactionSlot(1, true), 19);
    // OwnFactionSlot gives -1 for factions 7 and 0, and 16 for faction 4, the same as the
    // generator slot.
    EXPECT_EQ(OwnFactionSlot(7), -1);
    EXPECT_EQ(OwnFactionSlot(0), -1);
    EXPECT_EQ(OwnFactionSlot(4), 16);
}

TEST(DoctrineRules, MinorityTypeUnitsLeave)
{
    struct Case {
        const char* what;
        int squadClass, task;
        std::vector<int> types;
        std::vector<int> removed;  // last first
    };
    // Removed indexes are listed last first; for example, Transport V, Z, A keeps the ZEK at index
    // 1 and removes index 2 and then index 0.
    const Case cases[] = {
        {"Attack 2Z+1V keeps Z", 0, 1, {ZEK, VEH, ZEK}, {1}},
        {"Attack 1Z+2V keeps V", 0, 1, {VEH, ZEK, VEH}, {1}},
        {"Attack tie keeps Z", 0, 1, {ZEK, VEH}, {1}},
        {"Attack: infantry counts with the others, stays", 0, 1, {ZEK, INF, VEH, AIR}, {0}},
        {"Fire Support", 1, 1, {ZEK, VEH, VEH}, {0}},
        {"Recon", 1, 4, {ZEK, ZEK, VEH}, {2}},
        {"Transport Z+V+A keeps Z", 1, 5, {VEH, ZEK, AIR}, {2, 0}},
        {"Transport 2V+Z keeps V", 1, 5, {VEH, ZEK, VEH}, {1}},
        {"Transport 2A+V keeps A", 1, 5, {AIR, VEH, AIR}, {1}},
        {"Transport V+A keeps V", 1, 5, {AIR, VEH}, {0}},
        {"Infantry squad untouched", 0, 2, {INF, ZEK, VEH}, {}},
        {"Flight untouched", 1, 2, {AIR, ZEK}, {}},
        {"empty Attack", 0, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MinorityRemovals(c.squadClass, c.task, c.types), c.removed);
    }
}

TEST(DoctrineRules, FreeInfantryComesAndGoesWithTheSameAmount)
{
    // A deque keeps the addresses of earlier models valid when more are pushed, which matters
    // because the roster is given pointers to them.
    std::deque<Model> models;
    auto model = [&models](int type, int tv) {
        models.push_back(ModelBuilder().Type(type).TV(tv).Name(wxString::Format("M%d", tv)).Build());
        return &models.back();
    };
    SquadRoster roster;
    // Attack squads come first in the roster's order.
    const int attack = roster.AddSquad(0, 1);
    const int infantry = roster.AddSquad(0, 2);
    for (int tv : {100, 300, 200})
        roster.AddModelToSquad(model(INF, tv), infantry);
    roster.AddModelToSquad(model(INF, 400), attack);
    roster.AddModelToSquad(model(INF, 500), attack);

    // The charge is -500: the infantry squad drops from 600 (100 + 300 + 200) to 100, and the
    // attack squad's 900 stays as it was.
    EXPECT_EQ(ApplyFreeInfantry(roster), -500);
    EXPECT_EQ(roster.GetSquadUnitsTV(infantry), 100);
    EXPECT_EQ(roster.GetSquadUnitsTV(attack), 900);
    // Revoking returns the same 500 and brings the infantry squad back to 600.
    EXPECT_EQ(RevokeFreeInfantry(roster), 500);
    EXPECT_EQ(roster.GetSquadUnitsTV(infantry), 600);
}

TEST(DoctrineRules, PrimarySecondaryText)
{
    // The second share is 100 minus the first.
    EXPECT_EQ(PrimarySecondaryText(40), "40% / 60%");
    EXPECT_EQ(PrimarySecondaryText(50), "50% / 50%");
}

}  // namespace
