/*
 * Tests Squad, which orders its members by rules chosen from its class and task, names itself from
 * its number and its class and task, and keeps running TV totals for its members' models and
 * upgrades. Models live in a Library deque so their addresses outlast the squads that point at
 * them. BoxRecorder installs a message-box handler for its lifetime, so error boxes are recorded
 * instead of shown. The tests cover names and labels, insertion order for each kind of squad, TV
 * totals including free infantry, and buying and selling a member's upgrades.
 */
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "force/squad.h"
#include "saved_files/model_builder.h"
#include "ui/message_box.h"

namespace {

// Models outlive the squads that refer to them; a deque keeps their addresses.
class Library {
public:
    const Model* Add(const ModelBuilder& builder)
    {
        models.push_back(builder.Build());
        return &models.back();
    }
    // A shorthand for the fields the ordering tests vary; TV defaults to 10.
    const Model* Add(const std::string& name, int type, int task, int size, int tv = 10)
    {
        return Add(ModelBuilder().Name(name).Type(type).Task(task).Size(size).TV(tv));
    }

private:
    std::deque<Model> models;
};

std::vector<std::string> MemberNames(const Squad& squad)
{
    std::vector<std::string> names;
    for (int i = 0; i < squad.GetMemberCount(); ++i)
        names.push_back(squad.GetMemberName(i).ToStdString());
    return names;
}

// Records every box instead of showing it.
struct BoxRecorder {
    std::vector<std::string> messages;
    std::vector<std::string> captions;
    std::vector<long> styles;
    // Every box is answered with wxOK, so code waiting on a reply carries on.
    ScopedMessageBoxHandler handler{[this](const wxString& message, const wxString& caption, long style) {
        messages.push_back(message.ToStdString());
        captions.push_back(caption.ToStdString());
        styles.push_back(style);
        return wxOK;
    }};
};

// The ordering tests depend on these numbers, for example AIRCRAFT 1 sorting before ZEK 2 wherever
// members go by type.
constexpr int AIRCRAFT = 1, ZEK = 2, INFANTRY = 3, VEHICLE = 4;
constexpr int ATTACK = 1, FIRE_SUPPORT = 2, RECON = 3, TRANSPORT = 4;

// ---------------------------------------------------------------- names and labels

TEST(SquadNames, FormatNumberPadsToThreeDigits)
{
    // Numbers pad to at least three digits; 1000 is shown in full, not cut.
    EXPECT_EQ(Squad::FormatNumber(1), "001");
    EXPECT_EQ(Squad::FormatNumber(99), "099");
    EXPECT_EQ(Squad::FormatNumber(999), "999");
    EXPECT_EQ(Squad::FormatNumber(1000), "1000");
}

TEST(SquadNames, InitNamesAndLabels)
{
    struct Case {
        int position, squadClass, task;
        const char* name;
        const char* label;
    };
    // Position is zero-based, so 41 gives number 042. The class and task pair picks the two-letter
    // code and the task word, and class 2 with task 0 gets an empty name and label. Every new
    // squad starts with status ERR.
    const Case cases[] = {
        {0, 0, 1, "001AT", "001AT-Attack"},
        {2, 1, 5, "003TR", "003TR-Transport"},
        {41, 0, 3, "042MI", "042MI-Mech. Infantry"},
        {0, 1, 1, "001FS", "001FS-Fire Support"},
        {0, 2, 0, "", ""},
    };
    for (const Case& c : cases) {
        Squad squad;
        squad.Init(c.position, c.squadClass, c.task);
        EXPECT_EQ(squad.GetName(), c.name) << c.name;
        EXPECT_EQ(squad.GetLabel(), c.label) << c.name;
        EXPECT_EQ(squad.GetNumber(), c.position + 1);
        EXPECT_TRUE(squad.HasAutoLabel());
        EXPECT_EQ(squad.GetStatus(), Squad::STATUS_ERR);
    }
}

TEST(SquadNames, RenumberRebuildsOnlyAnAutomaticLabel)
{
    Squad automatic;
    // Init at position 1 gives number 2. After Renumber the number is 1, and the name and
    // automatic label are rebuilt to match.
    automatic.Init(1, 0, 1);
    automatic.Renumber();
    EXPECT_EQ(automatic.GetNumber(), 1);
    EXPECT_EQ(automatic.GetName(), "001AT");
    EXPECT_EQ(automatic.GetLabel(), "001AT-Attack");

    Squad custom;
    // Class 1 task 3 has the code MO. Renumber rebuilds the name to 001MO but leaves the custom
    // label alone.
    custom.Init(1, 1, 3);
    custom.SetLabel("Mud Crew");
    custom.Renumber();
    EXPECT_EQ(custom.GetName(), "001MO");
    EXPECT_EQ(custom.GetLabel(), "Mud Crew");
    EXPECT_FALSE(custom.HasAutoLabel());
}

TEST(SquadNames, SetLabelWithEmptyOrAutomaticTextIsAutomatic)
{
    Squad squad;
    squad.Init(0, 0, 1);
    squad.SetLabel("001at-attack");  // the comparison is exact
    EXPECT_FALSE(squad.HasAutoLabel());
    EXPECT_EQ(squad.GetLabel(), "001at-attack");
    squad.SetLabel("");
    EXPECT_TRUE(squad.HasAutoLabel());
    EXPECT_EQ(squad.GetLabel(), "001AT-Attack");
    squad.SetLabel("Hammer");
    // Setting the exact automatic text switches the label back to automatic, so later renumbering
    // rebuilds it.
    squad.SetLabel("001AT-Attack");
    EXPECT_TRUE(squad.HasAutoLabel());
    EXPECT_EQ(squad.GetLabel(), "001AT-Attack");
}

// ---------------------------------------------------------------- member order

struct OrderCase {
    const char* squad;
    int squadClass, task;
    struct Add {
        const char* name;
        int type, task, size;
    };
    std::vector<Add> adds;
    std::vector<std::string> expected;
};

TEST(SquadMemberOrder, EachKindOfSquadInsertsInItsOrder)
{
    // In the card collection case Jet (type 1) leads. Ace and Big tie on type 2 and size 8, so
    // their names decide. Tank (type 4) comes last. In the Specialist case Porters, an infantry
    // model with the Transport task, sorts among the infantry rather than with the transports.
    const std::vector<OrderCase> cases = {
        {"primary Attack: key task first, an equal task by type, size, name",
         0,
         1,
         {{"FS big", ZEK, FIRE_SUPPORT, 6},
          {"AT", ZEK, ATTACK, 4},
          {"FS small", ZEK, FIRE_SUPPORT, 3},
          {"RE", VEHICLE, RECON, 9},
          {"AT air", AIRCRAFT, ATTACK, 2}},
         {"AT air", "AT", "FS big", "FS small", "RE"}},
        {"Mech. Infantry: infantry by name, then larger size first",
         0,
         3,
         {{"B", INFANTRY, ATTACK, 1},
          {"Tank", VEHICLE, ATTACK, 3},
          {"A", INFANTRY, ATTACK, 1},
          {"Carrier", VEHICLE, TRANSPORT, 5},
          {"Apc", VEHICLE, TRANSPORT, 3},
          {"C", INFANTRY, RECON, 1}},
         {"A", "B", "C", "Carrier", "Apc", "Tank"}},
        {"Specialist: others by task, then infantry by name, then transports",
         0,
         4,
         {{"Truck", VEHICLE, TRANSPORT, 3},
          {"Scouts", INFANTRY, RECON, 1},
          {"Engineers", INFANTRY, ATTACK, 1},
          {"Porters", INFANTRY, TRANSPORT, 1},
          {"Gun", VEHICLE, FIRE_SUPPORT, 4},
          {"Walker", ZEK, ATTACK, 5},
          {"Lifter", AIRCRAFT, TRANSPORT, 2}},
         {"Walker", "Gun", "Engineers", "Porters", "Scouts", "Lifter", "Truck"}},
        {"Mortar: Fire Support infantry first; other infantry tasks keep arrival order",
         1,
         3,
         {{"V", VEHICLE, FIRE_SUPPORT, 4},
          {"Ib", INFANTRY, ATTACK, 1},
          {"Iz", INFANTRY, FIRE_SUPPORT, 1},
          {"Ia", INFANTRY, ATTACK, 1},
          {"Ic", INFANTRY, RECON, 1}},
         {"Iz", "Ia", "Ib", "Ic", "V"}},
        {"Transport: larger size first, equal size by name",
         1,
         5,
         {{"M", VEHICLE, TRANSPORT, 3}, {"Z", VEHICLE, TRANSPORT, 5}, {"A", VEHICLE, TRANSPORT, 3}},
         {"Z", "A", "M"}},
        {"Infantry: by name; equal names keep arrival order",
         0,
         2,
         {{"B", INFANTRY, ATTACK, 1}, {"A", INFANTRY, ATTACK, 1}, {"B", INFANTRY, RECON, 1}},
         {"A", "B", "B"}},
        {"card collection: by type, then larger size, then name",
         2,
         0,
         {{"Tank", VEHICLE, ATTACK, 3}, {"Big", ZEK, ATTACK, 8}, {"Jet", AIRCRAFT, ATTACK, 2}, {"Ace", ZEK, RECON, 8}},
         {"Jet", "Ace", "Big", "Tank"}},
    };
    // Each case builds a fresh Library and Squad. AddModel must return a member for every add
    // before the order is compared.
    for (const OrderCase& c : cases) {
        Library library;
        Squad squad;
        squad.Init(0, c.squadClass, c.task);
        for (const OrderCase::Add& add : c.adds)
            ASSERT_NE(squad.AddModel(library.Add(add.name, add.type, add.task, add.size)), nullptr);
        EXPECT_EQ(MemberNames(squad), c.expected) << c.squad;
    }
}

TEST(SquadMemberOrder, KeyTaskLeavesTwoOtherTasksUnordered)
{
    // Recon before Fire Support by arrival, though a task compare would swap them.
    Library library;
    Squad squad;
    squad.Init(0, 0, 1);
    squad.AddModel(library.Add("R", ZEK, RECON, 5));
    squad.AddModel(library.Add("F", AIRCRAFT, FIRE_SUPPORT, 5));
    EXPECT_EQ(MemberNames(squad), (std::vector<std::string>{"R", "F"}));
}

// ---------------------------------------------------------------- values

TEST(SquadValues, MembersAndUpgradesKeepTheTotals)
{
    Library library;
    Squad squad;
    squad.Init(0, 0, 1);
    // Each member is charged its model's TV at first: 120 + 80 = 200.
    SquadMember* first = squad.AddModel(library.Add("A", ZEK, ATTACK, 5, 120));
    squad.AddModel(library.Add("B", ZEK, ATTACK, 4, 80));
    EXPECT_EQ(squad.GetUnitsTV(), 200);
    EXPECT_EQ(first->GetChargedTV(), 120);
    EXPECT_EQ(squad.GetMemberTV(1), 80);

    // The arguments are member index, upgrade id, TV, an SA id to grant (-1 for none) and an MV
    // change, as the upgrade tests below show. Here 15 + 5 gives 20.
    EXPECT_TRUE(squad.AddMemberUpgrade(0, 7, 15, -1, 0));
    EXPECT_TRUE(squad.AddMemberUpgrade(1, 8, 5, -1, 0));
    EXPECT_EQ(squad.GetUpgradesTV(), 20);
    EXPECT_EQ(squad.GetMemberUpgradesTV(0), 15);

    // Removing member 0 takes its model's 120 and its upgrade's 15 off the totals, leaving 80 and
    // 5. RecalcTV rebuilds the units total and agrees.
    EXPECT_TRUE(squad.RemoveMember(0));
    EXPECT_EQ(squad.GetUnitsTV(), 80);
    EXPECT_EQ(squad.GetUpgradesTV(), 5);
    EXPECT_EQ(MemberNames(squad), (std::vector<std::string>{"B"}));
    squad.RecalcTV();
    EXPECT_EQ(squad.GetUnitsTV(), 80);
}

TEST(SquadValues, MemberIndexesOutsideTheSquadAreRefused)
{
    BoxRecorder boxes;
    Library library;
    Squad squad;
    squad.Init(0, 0, 1);
    squad.AddModel(library.Add("A", ZEK, ATTACK, 5, 120));
    // -1, 1 and 1000 all lie outside a one-member squad. No call changes anything, AddModel
    // refuses null, and the recorder shows that no box appears.
    for (int i : {-1, 1, 1000}) {
        EXPECT_EQ(squad.GetMember(i), nullptr);
        EXPECT_FALSE(squad.RemoveMember(i));
        EXPECT_FALSE(squad.AddMemberUpgrade(i, 7, 15, -1, 0));
        EXPECT_FALSE(squad.RemoveMemberUpgrade(i, 7, 15, 0));
        EXPECT_EQ(squad.GetMemberName(i), "");
        EXPECT_EQ(squad.GetMemberTV(i), 0);
        EXPECT_EQ(squad.GetMemberType(i), 0);
        EXPECT_FALSE(squad.MemberHasSA9(i));
    }
    EXPECT_EQ(squad.AddModel(nullptr), nullptr);
    EXPECT_EQ(squad.GetMemberCount(), 1);
    EXPECT_EQ(squad.GetUnitsTV(), 120);
    EXPECT_EQ(squad.GetUpgradesTV(), 0);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(SquadValues, FreeInfantryChargesTheTopTwoAtZero)
{
    Library library;
    Squad squad;
    squad.Init(0, 0, 3);  // Mech. Infantry: infantry by name, then the rest
    squad.AddModel(library.Add("Tank", VEHICLE, ATTACK, 3, 40));
    squad.AddModel(library.Add("I1", INFANTRY, ATTACK, 1, 5));
    squad.AddModel(library.Add("I2", INFANTRY, ATTACK, 1, 5));
    squad.AddModel(library.Add("I3", INFANTRY, ATTACK, 1, 5));
    ASSERT_EQ(MemberNames(squad), (std::vector<std::string>{"I1", "I2", "I3", "Tank"}));
    // The two highest infantry TVs are summed, 5 + 5 = 10, without changing what any member is
    // charged.
    EXPECT_EQ(squad.GetTopTwoInfantryTV(), 10);

    // The two top infantry are charged nothing and every other member its model's TV, so 5 + 40 =
    // 45.
    squad.RecalcTVWithFreeInfantry();
    // Ties go to the earlier members.
    EXPECT_EQ(squad.GetMemberTV(0), 0);
    EXPECT_EQ(squad.GetMemberTV(1), 0);
    EXPECT_EQ(squad.GetMemberTV(2), 5);
    EXPECT_EQ(squad.GetMemberTV(3), 40);
    EXPECT_EQ(squad.GetUnitsTV(), 45);

    // Removing a free member takes off its model's TV; the recount repairs it.
    squad.RemoveMember(0);
    // 45 less I1's model TV of 5 gives 40, though I1 had been charged 0. The recount frees I2 and
    // I3 and comes back to 40.
    EXPECT_EQ(squad.GetUnitsTV(), 40);
    squad.RecalcTVWithFreeInfantry();
    EXPECT_EQ(squad.GetMemberTV(0), 0);
    EXPECT_EQ(squad.GetMemberTV(1), 0);
    EXPECT_EQ(squad.GetUnitsTV(), 40);

    // Every member is charged in full again: 5 + 5 + 40 = 50.
    squad.RecalcTV();
    EXPECT_EQ(squad.GetUnitsTV(), 50);
}

TEST(SquadValues, FreeInfantryPicksTheHighestAndIgnoresZero)
{
    Library library;
    Squad squad;
    squad.Init(0, 0, 2);
    squad.AddModel(library.Add("A", INFANTRY, ATTACK, 1, 4));
    squad.AddModel(library.Add("B", INFANTRY, ATTACK, 1, 9));
    squad.AddModel(library.Add("C", INFANTRY, ATTACK, 1, 6));
    squad.RecalcTVWithFreeInfantry();
    // B (9) and C (6) are the top two and go free, leaving A at 4. The top-two sum still reads 15
    // after they are freed, so it uses model TVs, not charges.
    EXPECT_EQ(squad.GetMemberTV(0), 4);
    EXPECT_EQ(squad.GetMemberTV(1), 0);
    EXPECT_EQ(squad.GetMemberTV(2), 0);
    EXPECT_EQ(squad.GetUnitsTV(), 4);
    EXPECT_EQ(squad.GetTopTwoInfantryTV(), 15);

    Squad zeros;
    zeros.Init(0, 0, 2);
    zeros.AddModel(library.Add("Z", INFANTRY, ATTACK, 1, 0));
    // With one infantry of TV 0 nothing is saved, and an empty squad that was never initialised
    // totals 0.
    zeros.RecalcTVWithFreeInfantry();
    EXPECT_EQ(zeros.GetUnitsTV(), 0);
    EXPECT_EQ(zeros.GetTopTwoInfantryTV(), 0);

    Squad empty;
    empty.RecalcTVWithFreeInfantry();
    EXPECT_EQ(empty.GetUnitsTV(), 0);
}

TEST(SquadValues, QuestionsAboutTheMembers)
{
    Library library;
    Squad squad;
    squad.Init(0, 0, 3);
    const Model* tank = library.Add("Tank", VEHICLE, ATTACK, 3);
    // A second model with identical fields, stored at another address.
    const Model* other = library.Add("Tank", VEHICLE, ATTACK, 3);
    squad.AddModel(tank);
    squad.AddModel(library.Add(ModelBuilder().Name("Grunts").Type(INFANTRY).MovementClass(3).SA(9)));
    squad.AddModel(library.Add(ModelBuilder().Name("Jumpers").Type(INFANTRY).MovementClass(2)));
    EXPECT_TRUE(squad.HasVehicle());
    EXPECT_FALSE(squad.HasAircraft());
    EXPECT_TRUE(squad.ContainsModel(tank));
    EXPECT_FALSE(squad.ContainsModel(other));  // the very model, not its name
    EXPECT_EQ(squad.GetInfantryClass(), 3);    // the first infantry in member order
    EXPECT_EQ(squad.CountInfantry(), 2);
    // Mech. Infantry puts Grunts and Jumpers first, so Tank is at index 2. The name match is
    // case-sensitive.
    EXPECT_EQ(squad.FindMemberByName("Tank"), 2);
    EXPECT_EQ(squad.FindMemberByName("tank"), -1);
    EXPECT_TRUE(squad.MemberHasSA9(0));
    EXPECT_FALSE(squad.MemberHasSA9(1));
}

// ---------------------------------------------------------------- upgrades of a member

TEST(SquadUpgrades, SA14AppearsAtMV10AndGoesBelowIt)
{
    Library library;
    Squad squad;
    squad.Init(0, 0, 1);
    // After the sale the MV reads 9, so Stats' first value is the MV. The +1 upgrade reaches 10,
    // and SA14 is appended after SA 3 as the second entry.
    squad.AddModel(library.Add(ModelBuilder().Name("Slow").Stats(9, 5, 6, 0).SA(3)));
    const SquadMember* member = squad.GetMember(0);

    ASSERT_TRUE(squad.AddMemberUpgrade(0, 21, 30, -1, 1));
    EXPECT_EQ(member->GetMV(), 10);
    EXPECT_TRUE(member->HasSA14());
    ASSERT_EQ(member->GetSACount(), 2);
    EXPECT_EQ(member->GetSAId(1), 14);

    ASSERT_TRUE(squad.RemoveMemberUpgrade(0, 21, 30, 1));
    EXPECT_EQ(member->GetMV(), 9);
    EXPECT_FALSE(member->HasSA14());
    EXPECT_EQ(member->GetSACount(), 1);
    EXPECT_EQ(member->GetUpgradeCount(), 0);
    EXPECT_EQ(squad.GetUpgradesTV(), 0);

    // Swift starts at MV 12 with SA 14. A change of -3 brings it to 9, below 10, so SA14 goes and
    // SA 3 moves to index 0.
    squad.AddModel(library.Add(ModelBuilder().Name("Swift").Stats(12, 5, 6, 0).SA(14).SA(3)));
    ASSERT_TRUE(squad.AddMemberUpgrade(1, 22, 0, -1, -3));
    EXPECT_FALSE(squad.GetMember(1)->HasSA14());
    EXPECT_EQ(squad.GetMember(1)->GetSACount(), 1);
    EXPECT_EQ(squad.GetMember(1)->GetSAId(0), 3);
}

TEST(SquadUpgrades, SellingTheFirstOfTwoEqualIdsKeepsTheOther)
{
    Library library;
    Squad squad;
    squad.Init(0, 0, 1);
    squad.AddModel(library.Add("A", ZEK, ATTACK, 5));
    // Two upgrades with id 7, granting SA 40 and SA 41, sit around one with id 8.
    squad.AddMemberUpgrade(0, 7, 10, 40, 0);
    squad.AddMemberUpgrade(0, 8, 5, -1, 0);
    squad.AddMemberUpgrade(0, 7, 10, 41, 0);
    // Selling id 7 removes the first match, so SA 40 goes and the ids left are 8 then 7. Upgrade
    // TV falls from 25 to 15.
    ASSERT_TRUE(squad.RemoveMemberUpgrade(0, 7, 10, 0));
    const SquadMember* member = squad.GetMember(0);
    ASSERT_EQ(member->GetUpgradeCount(), 2);
    EXPECT_EQ(member->GetUpgradeId(0), 8);
    EXPECT_EQ(member->GetUpgradeId(1), 7);
    EXPECT_FALSE(member->HasSA(40));
    EXPECT_TRUE(member->HasSA(41));
    EXPECT_EQ(squad.GetUpgradesTV(), 15);
}

TEST(SquadUpgrades, SellingAnUpgradeNeverBoughtShowsTheBoxAndChangesNothing)
{
    BoxRecorder boxes;
    Library library;
    Squad squad;
    squad.Init(0, 0, 1);
    squad.AddModel(library.Add(ModelBuilder().Name("A").Stats(10, 5, 6, 0).SA(14).TV(50)));
    ASSERT_TRUE(squad.AddMemberUpgrade(0, 7, 12, -1, 0));

    // Id 31 was never bought. Had its MV change of 4 been undone, A's MV of 10 would have dropped
    // to 6 and lost SA14; the checks below show nothing moved.
    EXPECT_FALSE(squad.RemoveMemberUpgrade(0, 31, 20, 4));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0], "ERROR:  UPGRADE REMOVAL FAILED.  UPGRADE ID = 31");
    EXPECT_EQ(boxes.captions[0], "VOSKU Info");
    EXPECT_EQ(boxes.styles[0], wxOK | wxCENTRE);

    const SquadMember* member = squad.GetMember(0);
    EXPECT_EQ(member->GetUpgradeCount(), 1);
    EXPECT_EQ(member->GetUpgradesTV(), 12);
    EXPECT_EQ(member->GetMV(), 10);
    EXPECT_TRUE(member->HasSA14());
    EXPECT_EQ(member->GetSACount(), 1);
    EXPECT_EQ(squad.GetUpgradesTV(), 12);

    // An empty upgrade list refuses the same way.
    squad.AddModel(library.Add("B", ZEK, ATTACK, 4));
    // B has no upgrades at all. A second box is shown and the squad's upgrade TV stays 12.
    EXPECT_FALSE(squad.RemoveMemberUpgrade(1, 7, 12, 0));
    EXPECT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(squad.GetUpgradesTV(), 12);
}

}  // namespace
