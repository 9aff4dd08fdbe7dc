// Unit purchase and removal without the window: the checks in their order, the
// squad composition limits, doctrine 4's free infantry, the officer and NCO
// moves, the refunds, the sums that cannot wrap and the filter range boxes.
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/upgrade_catalogue.h"
#include "fixtures/upgrades_fixture.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/squad_roster.h"
#include "rules/unit_info.h"
#include "rules/unit_purchase.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

// Type and task codes in the form the model builder takes; the names match the squad texts that
// the checks return.
constexpr int AIRCRAFT = 1, ZEK = 2, INFANTRY = 3, VEHICLE = 4;
constexpr int ATTACK = 1, FIRE_SUPPORT = 2, RECON = 3, TRANSPORT = 4;
constexpr int CAPTAIN = 5;  // the force officer upgrade of the test catalogue
// Largest 32-bit value; the saturation tests expect sums to stop here rather than wrap negative.
constexpr int INT_MAX32 = std::numeric_limits<std::int32_t>::max();

// Each test model is official with a default size of 6 and TV of 10. The size is also what the
// officer helpers store as holderDT.
ModelBuilder Unit(const char* name, int type, int task, int size = 6, int tv = 10)
{
    return ModelBuilder().Name(name).Type(type).Task(task).Size(size).TV(tv).Official(true);
}

class UnitPurchase : public ::testing::Test {
protected:
    // Writes a thirty-entry upgrade table with placeholder names, then fills in the Captain and
    // Sergeant rows. It loads the table into the UpgradeManager and sets a 3000 TVP budget. The
    // Captain's cost factor of 2.0 prices it at 8 on a size-4 holder and 12 on a size-6 one, and
    // the officer tests rely on those numbers.
    void SetUp() override
    {
        std::vector<UpgradeFixture> table(30);
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i].name = wxString::Format("Upgrade %d", static_cast<int>(i));
        table[CAPTAIN].name = "Captain";
        table[CAPTAIN].flag14 = true;
        table[CAPTAIN].command = 10;
        table[CAPTAIN].costFactor = 2.0;
        table[CAPTAIN].value9 = 2;
        table[UPGRADE_NCO].name = "Sergeant";
        table[UPGRADE_NCO].command = 8;
        table[UPGRADE_NCO].costFactor = 1.0;
        base.Write("upgrades.dat", UpgradesFileBytes(table));
        ASSERT_EQ(LoadUpgradesFile(base.File("upgrades.dat"), upgrades), DataFileStatus::Ok);
        budget.SetTotalFromText("3000");
    }

    // Models sit in a deque so the pointer returned here stays valid as later models are pushed.
    const Model* AddModel(const ModelBuilder& builder)
    {
        models.push_back(builder.Build());
        return &models.back();
    }
    // Joining only changes the roster and never the budget; only Buy and Give charge anything.
    SquadMember* Join(int squad, const Model* model) { return roster.AddModelToSquad(model, squad); }
    SquadMember* Join(int squad, const ModelBuilder& builder) { return Join(squad, AddModel(builder)); }
    // Gives a member an upgrade as its purchase would have, charged to the budget.
    void Give(int squad, SquadMember* member, int id)
    {
        const int cost = upgrades.GetCost(id, member->GetModel().GetSize());
        roster.AddMemberUpgrade(squad, roster.GetSquad(squad)->IndexOf(member), id, cost, -1, 0);
        budget.AddSpent(0, cost, 0);
    }
    // Sets up the force officer as a purchase would: the Captain on the member, the squad's
    // upgrade flag, and the shared ForceOfficer record pointing at that squad and member. The
    // record's holderDT is the holder's size, and the purchase code reads and rewrites this record
    // when it moves or removes the officer.
    void MakeOfficer(int squad, SquadMember* member)
    {
        Give(squad, member, CAPTAIN);
        roster.GetSquad(squad)->SetUpgradeFlag(true);
        officer.active = true;
        officer.upgradeId = CAPTAIN;
        officer.command = 10;
        officer.holderDT = member->GetModel().GetSize();
        officer.squad = roster.GetSquad(squad);
        officer.member = member;
    }
    // Sets up a squad-level NCO: the Sergeant on the member plus the squad's own officer fields,
    // kept apart from the force-wide ForceOfficer record.
    void MakeNCO(int squad, SquadMember* member)
    {
        Give(squad, member, UPGRADE_NCO);
        Squad* s = roster.GetSquad(squad);
        s->SetHasOfficer(true);
        s->SetOfficerCommand(8);
        s->SetOfficerHolderDT(member->GetModel().GetSize());
        s->SetOfficerMember(member);
    }
    // Bundles the roster, budget, C3 tally, upgrades and officer with a doctrine, so that BuyUnit
    // and RemoveUnitFromSquad change the fixture's state directly.
    ForceLedger Ledger(int doctrine = 0) { return ForceLedger{roster, budget, c3, upgrades, officer, doctrine}; }
    PurchaseOutcome Buy(int squad, const Model* model, int doctrine = 0)
    {
        ForceLedger ledger = Ledger(doctrine);
        return BuyUnit(ledger, squad, *model);
    }
    // Collects the text of each report in order, so tests compare the whole sequence of moves and
    // removals.
    std::vector<std::string> ReportTexts(const PurchaseOutcome& outcome)
    {
        std::vector<std::string> texts;
        for (const PurchaseReport& report : outcome.reports)
            texts.push_back(report.text.ToStdString());
        return texts;
    }

    TempBaseFolder base;
    UpgradeManager upgrades;
    std::deque<Model> models;
    SquadRoster roster;
    ForceBudget budget;
    C3Tally c3;
    ForceOfficer officer;
};

// ---------------------------------------------------------------- the checks in order

TEST_F(UnitPurchase, RefusalsComeInCheckOrderWithTheirTextsAndBoxes)
{
    // Global indexes move as squads are added; the squads themselves stay put.
    const auto add = [this](int squadClass, int task) { return roster.GetSquad(roster.AddSquad(squadClass, task)); };
    // Converts the stored squad pointer back to its current global index on each call.
    const auto join = [this](Squad* squad, const Model* model) { Join(roster.IndexOf(squad), model); };
    Squad* fs = add(1, 1);  // Fire Support
    join(fs, AddModel(Unit("Carrier", VEHICLE, TRANSPORT)));
    Squad* in = add(0, 2);  // Infantry
    join(in, AddModel(Unit("Rifles", INFANTRY, ATTACK).MovementClass(1)));
    Squad* at = add(0, 1);  // Attack
    join(at, AddModel(Unit("Walker", ZEK, ATTACK)));
    const Model* unique = AddModel(Unit("Hero", ZEK, ATTACK).SA(SA_UNIQUE));
    join(at, unique);
    Squad* sp = add(0, 4);  // Specialist
    Squad* at2 = add(0, 1);
    const Model* walker = AddModel(Unit("Walker", ZEK, ATTACK));
    Squad* nearlyFull = add(0, 1);
    // nearlyFull holds one member fewer than MAX_MEMBERS and full holds exactly MAX_MEMBERS, all
    // of the same walker model.
    for (int i = 1; i < Squad::MAX_MEMBERS; ++i)
        join(nearlyFull, walker);
    Squad* full = add(0, 1);
    for (int i = 0; i < Squad::MAX_MEMBERS; ++i)
        join(full, walker);

    // chosen has a doctrine picked and a limit of 6 for every row. firstEntry differs only in
    // having no doctrine, which turns off the transport and one-type rules but not the infantry
    // class rule. squadsHard enforces composition with a limit of 2, and tvpHard enforces the
    // budget.
    PurchaseRules chosen;
    chosen.doctrineChosen = true;
    chosen.limit = [](int) { return 6; };
    PurchaseRules firstEntry = chosen;
    firstEntry.doctrineChosen = false;
    PurchaseRules squadsHard = chosen;
    squadsHard.hardLimitSquads = true;
    squadsHard.limit = [](int) { return 2; };
    PurchaseRules tvpHard = chosen;
    tvpHard.hardLimitTVP = true;

    struct Case {
        const char* what;
        Squad* squad;
        ModelBuilder model;
        const PurchaseRules* rules;
        RefusalSource source;
        const char* text;
        bool plainBox;
    };
    // Most refusals are paired with the same purchase under rules that do not enforce them. Only
    // the transport type refusal expects the plain box.
    const Case cases[] = {
        {"transport of another type", fs, Unit("Hauler", ZEK, TRANSPORT), &chosen, RefusalSource::TypeRule,
         "Transport type must be Vehicle", true},
        {"transport rule off on entry 0", fs, Unit("Hauler", ZEK, TRANSPORT), &firstEntry, RefusalSource::None, "",
         false},
        {"infantry of another class", in, Unit("Heavies", INFANTRY, ATTACK).MovementClass(2), &firstEntry,
         RefusalSource::TypeRule, "Infantry must be Light Infantry", false},
        {"one type per squad", at, Unit("Tank", VEHICLE, ATTACK), &chosen, RefusalSource::TypeRule,
         "Model must be a ZEK", false},
        {"one type rule off on entry 0", at, Unit("Tank", VEHICLE, ATTACK), &firstEntry, RefusalSource::None, "",
         false},
        {"the Specialist squad takes any type", sp, Unit("Jet", AIRCRAFT, ATTACK), &chosen, RefusalSource::None, "",
         false},
        {"composition under Hard Limit Squads", at, Unit("Walker 2", ZEK, ATTACK), &squadsHard,
         RefusalSource::Composition, "Attack Squad limit reached.", false},
        {"composition off without it", at, Unit("Walker 2", ZEK, ATTACK), &chosen, RefusalSource::None, "", false},
        {"budget under Hard Limit TVP", at2, Unit("Titan", ZEK, ATTACK, 12, 5000), &tvpHard, RefusalSource::Budget,
         "TVP limit reached.", false},
        {"over budget without it", at2, Unit("Titan", ZEK, ATTACK, 12, 5000), &chosen, RefusalSource::None, "",
         false},
        {"the 99th unit of a squad", nearlyFull, Unit("Walker 3", ZEK, ATTACK), &chosen, RefusalSource::None, "",
         false},
        {"a full squad without Hard Limit Squads", full, Unit("Walker 3", ZEK, ATTACK), &chosen,
         RefusalSource::Composition, "Squad is full.\nA squad holds at most 99 units.", false},
        {"a full squad with it", full, Unit("Walker 3", ZEK, ATTACK), &squadsHard, RefusalSource::Composition,
         "Squad is full.\nA squad holds at most 99 units.", false},
    };
    // Each case adds a fresh model but never joins it, so the squads keep their setup from case to
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PurchaseRefusal refusal =
            CheckUnitPurchase(roster, *c.squad, *AddModel(c.model), budget, *c.rules);
        EXPECT_EQ(refusal.source, c.source);
        EXPECT_EQ(refusal.text, c.text);
        EXPECT_EQ(refusal.plainBox, c.plainBox);
    }

    // A second copy of a Unique model is refused in any squad; the type rule comes first.
    EXPECT_EQ(CheckUnitPurchase(roster, *sp, *unique, budget, chosen).text,
              "Cannot purchase duplicate model with SA: Unique.");
    // In the Fire Support squad of a Vehicle the one-type rule speaks first.
    EXPECT_EQ(CheckUnitPurchase(roster, *fs, *unique, budget, chosen).source, RefusalSource::TypeRule);
    // Without a doctrine the type rule is off, so the Unique check is what refuses the second Hero
    // in the Vehicle Fire Support squad.
    EXPECT_EQ(CheckUnitPurchase(roster, *fs, *unique, budget, firstEntry).source, RefusalSource::Unique);
    const Model* otherUnique = AddModel(Unit("Other Hero", ZEK, ATTACK).SA(SA_UNIQUE));
    // A different Unique model is no duplicate and passes.
    EXPECT_FALSE(CheckUnitPurchase(roster, *at2, *otherUnique, budget, chosen).IsRefused());
    // Composition before budget.
    squadsHard.hardLimitTVP = true;
    // With both hard limits on, the Attack squad already at its limit of 2 is refused by
    // composition, even though 9000 TV also exceeds the 3000 budget.
    EXPECT_EQ(CheckUnitPurchase(roster, *at, *AddModel(Unit("Big", ZEK, ATTACK, 12, 9000)), budget,
                                squadsHard)
                  .source,
              RefusalSource::Composition);
}

// ---------------------------------------------------------------- composition limits

TEST_F(UnitPurchase, CompositionLimitsGiveTheirTwentyOneTexts)
{
    struct Case {
        int squadClass;
        int squadTask;
        std::vector<ModelBuilder> members;
        int task;
        int limit;  // every row of the size table
        const char* text;
    };
    const auto many = [](int n, const ModelBuilder& b) { return std::vector<ModelBuilder>(n, b); };
    const ModelBuilder zekA = Unit("A", ZEK, ATTACK);
    const ModelBuilder zekF = Unit("F", ZEK, FIRE_SUPPORT);
    const ModelBuilder zekR = Unit("R", ZEK, RECON);
    const ModelBuilder truck = Unit("T", VEHICLE, TRANSPORT);
    const ModelBuilder rifles = Unit("I", INFANTRY, ATTACK).MovementClass(1);
    const ModelBuilder mortars = Unit("M", INFANTRY, FIRE_SUPPORT).MovementClass(1);
    const ModelBuilder jet = Unit("J", AIRCRAFT, ATTACK);
    // Each row gives the squad class and task, its members, the task of the model being added, the
    // limit returned for every row of the size table, and the expected refusal. With limit 6 one
    // model off the squad's task is allowed and with limit 7 a second, so the two- and
    // three-member rows sit just at those counts.
    const Case cases[] = {
        {0, 1, many(6, zekA), ATTACK, 6, "Attack Squad limit reached."},
        {0, 1, {zekA, zekF}, RECON, 6, "Only 1 non-Attack model allowed per Attack Squad."},
        {0, 1, {zekA, zekF, zekR}, FIRE_SUPPORT, 7, "Only 2 non-Attack models allowed per Attack Squad."},
        {0, 2, many(6, rifles), ATTACK, 6, "Infantry Squad limit reached."},
        {0, 3, many(6, rifles), ATTACK, 6, "Mechanized Infantry Squad limit reached for Infantry models."},
        {0, 3, many(6, truck), TRANSPORT, 6, "Mechanized Infantry Squad limit reached for Transport models."},
        {0, 4, many(4, truck), TRANSPORT, 6, "Specialist Squad limit reached for Transport models."},
        {0, 4, many(4, zekA), RECON, 6, "Specialist Squad limit reached for core models."},
        {1, 1, many(6, zekF), FIRE_SUPPORT, 6, "Fire-Support Squad limit reached."},
        {1, 1, {zekF, zekA}, RECON, 6, "Only 1 non-Fire-Support model allowed per Fire-Support Squad."},
        {1, 1, {zekF, zekA, zekR}, ATTACK, 7, "Only 2 non-Fire-Support models allowed per Fire-Support Squad."},
        {1, 2, {jet}, RECON, 6, "Flight Squad must have same task."},
        {1, 2, {jet, jet}, ATTACK, 6, "Flight Squad Limit Reached."},
        {1, 3, many(6, truck), TRANSPORT, 6, "Mortar Squad limit reached for Transport models."},
        {1, 3, many(6, mortars), FIRE_SUPPORT, 6, "Mortar Squad limit reached for Infantry models."},
        {1, 3, {mortars, zekA}, ATTACK, 6, "Only 1 non-Fire-Support model allowed per Mortar Squad."},
        {1, 3, {mortars, zekA, zekR}, 5, 7, "Only 2 non-Fire-Support models allowed per Mortar Squad."},
        {1, 4, many(6, zekR), RECON, 6, "Recon Squad limit reached."},
        {1, 4, {zekR, zekF}, ATTACK, 6, "Only 1 non-Recon model allowed per Recon Squad."},
        {1, 4, {zekR, zekF, zekA}, FIRE_SUPPORT, 7, "Only 2 non-Recon models allowed per Recon Squad."},
        {1, 5, many(6, truck), TRANSPORT, 6, "Transport Squad limit reached."},
        // What passes.
        {0, 1, many(7, zekA), ATTACK, 6, ""},  // already over the limit: equality only
        {0, 1, {zekA}, FIRE_SUPPORT, 6, ""},   // limit 6: one non-Attack model
        {0, 1, {zekA, zekF}, RECON, 7, ""},    // limit 7: a second one
        {0, 1, {zekA, truck, truck}, FIRE_SUPPORT, 6, ""},  // Transport members are not counted
        {1, 2, {}, RECON, 6, ""},                          // an empty Flight squad takes any task
        {1, 2, {jet}, ATTACK, 6, ""},                      // one member: the same task
        {1, 2, {jet, jet, jet}, ATTACK, 6, ""},            // three (bought with the option off)
        {0, 2, many(5, rifles), ATTACK, 6, ""},
        {0, 4, {zekA, zekA, zekA, truck, truck, truck, truck}, RECON, 6, ""},
    };
    // Each case gets its own squad, removed at the end so that the next case starts from the same
    // roster.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("case ") + std::to_string(n++) + ": " + c.text);
        const int s = roster.AddSquad(c.squadClass, c.squadTask);
        ASSERT_GE(s, 0);
        for (const ModelBuilder& member : c.members)
            Join(s, member);
        const int limit = c.limit;
        // The limit lambda ignores the row it is asked for, so these cases test the counting and
        // the texts, not which row is read.
        EXPECT_EQ(CheckSquadCompositionLimits(*roster.GetSquad(s), c.task, [limit](int) { return limit; }), c.text);
        roster.RemoveSquad(s);
    }
}

TEST_F(UnitPurchase, PoweredInfantryReadsThePoweredRows)
{
    // Only rows 7 and 11 give 2; every other row gives 6. Two powered infantry reach the limit
    // only if the check reads one of those two rows, so each refusal below shows that such a row
    // was read.
    const std::map<int, int> table = {{5, 6}, {7, 2}, {9, 6}, {11, 2}};
    const auto limit = [&table](int row) { return table.count(row) ? table.at(row) : 6; };
    const ModelBuilder powered = Unit("P", INFANTRY, ATTACK).MovementClass(3);
    const int in = roster.AddSquad(0, 2);
    const int mi = roster.AddSquad(0, 3);
    for (int s : {in, mi})
        for (int k = 0; k < 2; ++k)
            Join(s, powered);
    // Two transports in the mechanized squad likewise reach 2, read against the same kind of row.
    Join(mi, Unit("T", VEHICLE, TRANSPORT));
    Join(mi, Unit("T", VEHICLE, TRANSPORT));
    EXPECT_EQ(CheckSquadCompositionLimits(*roster.GetSquad(in), ATTACK, limit), "Infantry Squad limit reached.");
    EXPECT_EQ(CheckSquadCompositionLimits(*roster.GetSquad(mi), ATTACK, limit),
              "Mechanized Infantry Squad limit reached for Infantry models.");
    EXPECT_EQ(CheckSquadCompositionLimits(*roster.GetSquad(mi), TRANSPORT, limit),
              "Mechanized Infantry Squad limit reached for Transport models.");
}

// ---------------------------------------------------------------- doctrine 4

TEST_F(UnitPurchase, FreeInfantryChargesWhatLeavesTheFreePairAndRefundsAfterMinusBefore)
{
    // Under doctrine 4 the two dearest infantry in the squad cost nothing, so A100 and B80 leave
    // spending at 0. When C120 joins, the pair becomes 120 and 100 and the 80 that left it is
    // charged. D50, cheaper than both, is charged its own 50, which totals 130 and matches the
    // squad's unit TV.
    const int in = roster.AddSquad(0, 2);
    Buy(in, AddModel(Unit("A100", INFANTRY, ATTACK, 4, 100)), 4);
    Buy(in, AddModel(Unit("B80", INFANTRY, ATTACK, 4, 80)), 4);
    EXPECT_EQ(budget.GetUnitsSpent(), 0);
    // Dearer than one of the free pair: charged the 80 that leaves the pair.
    const Model* dear = AddModel(Unit("C120", INFANTRY, ATTACK, 4, 120));
    Buy(in, dear, 4);
    EXPECT_EQ(budget.GetUnitsSpent(), 80);
    // Cheaper than both: its own TV.
    Buy(in, AddModel(Unit("D50", INFANTRY, ATTACK, 4, 50)), 4);
    EXPECT_EQ(budget.GetUnitsSpent(), 130);
    EXPECT_EQ(roster.GetSquadUnitsTV(in), 130);

    // Removing a free unit refunds the one that becomes free in its place.
    ForceLedger ledger = Ledger(4);
    // Removing C120 makes B80 free again, so the refund is the difference of charges: spending
    // goes from 130 to 50.
    ASSERT_TRUE(RemoveUnitFromSquad(ledger, in, roster.GetSquad(in)->FirstIndexOfModel(dear)));
    EXPECT_EQ(budget.GetUnitsSpent(), 50);
    // Removing a charged unit refunds its own TV.
    ASSERT_TRUE(RemoveUnitFromSquad(ledger, in, roster.FindMemberByName(in, "D50")));
    EXPECT_EQ(budget.GetUnitsSpent(), 0);
    // Outside doctrine 4 the full TV is charged.
    Buy(in, dear, 0);
    EXPECT_EQ(budget.GetUnitsSpent(), 120);
}

TEST_F(UnitPurchase, HardLimitTVPTestsTheFullTVUnderDoctrine4)
{
    budget.SetTotalFromText("100");
    const int in = roster.AddSquad(0, 2);
    PurchaseRules rules;
    rules.hardLimitTVP = true;
    const Model* dear = AddModel(Unit("Dear", INFANTRY, ATTACK, 4, 150));
    // CheckUnitPurchase takes no doctrine, so the full 150 is weighed against the 100 budget and
    // refused.
    EXPECT_EQ(CheckUnitPurchase(roster, *roster.GetSquad(in), *dear, budget, rules).text, "TVP limit reached.");
    // The rule holds for doctrine 4 with infantry and last argument 3. It does not hold with last
    // argument 1, with a ZEK, or under doctrine 3.
    EXPECT_TRUE(FreeInfantryRuleApplies(4, INFANTRY, 0, 3));
    EXPECT_FALSE(FreeInfantryRuleApplies(4, INFANTRY, 0, 1));
    EXPECT_FALSE(FreeInfantryRuleApplies(4, ZEK, 0, 2));
    EXPECT_FALSE(FreeInfantryRuleApplies(3, INFANTRY, 0, 2));
}

// ---------------------------------------------------------------- officer and NCO

TEST_F(UnitPurchase, TheOfficerGoesToTheFirstCopyAndTheNCOToTheLast)
{
    // Officer alone: a squad with a copy of X and the holder H (DT 4).
    const int s1 = roster.AddSquad(0, 1);
    // H, of size 4, will hold the Captain at a cost of 8; a second copy of X, of size 6, is then
    // bought into this squad.
    const Model* x = AddModel(Unit("X", ZEK, ATTACK, 6));
    SquadMember* x1 = Join(s1, x);
    SquadMember* h = Join(s1, Unit("H", ZEK, ATTACK, 4));
    MakeOfficer(s1, h);
    const int upgradesBefore = budget.GetUpgradesSpent();  // 8
    PurchaseOutcome outcome = Buy(s1, x);
    // The Captain goes to the first copy x1, not to the newly bought one, and holderDT becomes 6.
    EXPECT_EQ(ReportTexts(outcome), std::vector<std::string>{"Moved Captain from H to X"});
    EXPECT_EQ(officer.member, x1);
    EXPECT_EQ(officer.holderDT, 6);
    EXPECT_TRUE(x1->HasUpgrade(CAPTAIN));
    EXPECT_FALSE(h->HasUpgrade(CAPTAIN));
    // The upgrade is repriced for its new holder: 8 is refunded and 12, at factor 2.0, is charged.
    EXPECT_EQ(budget.GetUpgradesSpent(), upgradesBefore - 8 + 12);
    // outcome.member is still the newly bought member, the last copy of X.
    EXPECT_EQ(outcome.member, roster.GetMember(s1, roster.GetSquad(s1)->LastIndexOfModel(x)));

    // NCO alone: the candidate is the new, last copy.
    const int s2 = roster.AddSquad(0, 1);
    SquadMember* y1 = Join(s2, x);
    SquadMember* n = Join(s2, Unit("N", ZEK, ATTACK, 3));
    MakeNCO(s2, n);
    // Here the Sergeant goes to the new last copy of X, not to the earlier copy y1.
    outcome = Buy(s2, x);
    EXPECT_EQ(ReportTexts(outcome), std::vector<std::string>{"Moved Sergeant from N to X"});
    Squad* squad2 = roster.GetSquad(s2);
    EXPECT_EQ(squad2->GetOfficerMember(), outcome.member);
    EXPECT_NE(outcome.member, y1);
    EXPECT_EQ(squad2->IndexOf(outcome.member), squad2->LastIndexOfModel(x));
    EXPECT_TRUE(outcome.member->HasUpgrade(UPGRADE_NCO));
    EXPECT_FALSE(n->HasUpgrade(UPGRADE_NCO));
    // The squad's holderDT follows the new holder's size of 6.
    EXPECT_EQ(squad2->GetOfficerHolderDT(), 6);
    EXPECT_TRUE(squad2->HasOfficer());
}

TEST_F(UnitPurchase, AnOfficerThatNoLongerFitsIsLostAndTheNCOMayFollow)
{
    const int s = roster.AddSquad(0, 1);
    SquadMember* h = Join(s, Unit("H", ZEK, ATTACK, 4));
    SquadMember* n = Join(s, Unit("N", ZEK, ATTACK, 3));
    MakeOfficer(s, h);
    MakeNCO(s, n);
    // Overspend so that no upgrade fits any more (the unit itself is bought anyway).
    budget.AddSpent(3000, 0, 0);
    // Big, like X in the other tests, is larger than both holders, and both upgrades leave their
    // holders. With the budget already overspent neither can be paid for again, so both are
    // removed and each report names Big.
    const PurchaseOutcome outcome = Buy(s, AddModel(Unit("Big", ZEK, ATTACK, 9, 10)));
    EXPECT_EQ(ReportTexts(outcome), (std::vector<std::string>{
                                        "Removed Captain from H.\nNot enough TVP to purchase officer for Big",
                                        "Removed Sergeant from N.\nNot enough TVP to purchase officer for Big"}));
    // Both the force-wide record and the squad's own officer fields are cleared, and the upgrade
    // TV falls to 0 in the squad and in the budget.
    EXPECT_FALSE(officer.active);
    EXPECT_EQ(officer.member, nullptr);
    EXPECT_FALSE(roster.GetSquad(s)->HasOfficer());
    EXPECT_EQ(roster.GetSquad(s)->GetOfficerMember(), nullptr);
    EXPECT_FALSE(roster.GetSquad(s)->HasUpgradeFlag());
    EXPECT_EQ(roster.GetSquadUpgradesTV(s), 0);
    EXPECT_EQ(budget.GetUpgradesSpent(), 0);
}

TEST_F(UnitPurchase, AnOfficerLeavingItsSquadHandsThatSquadsNCOToItsFormerHolder)
{
    const int s1 = roster.AddSquad(0, 1);
    SquadMember* h = Join(s1, Unit("H", ZEK, ATTACK, 4));
    SquadMember* n = Join(s1, Unit("N", ZEK, ATTACK, 3));
    MakeOfficer(s1, h);
    MakeNCO(s1, n);
    const int s2 = roster.AddSquad(0, 1);
    SquadMember* nco2 = Join(s2, Unit("Q", ZEK, ATTACK, 2));
    MakeNCO(s2, nco2);
    // Buying X into s2 moves the Captain out of s1 into s2. The second report shows s1's Sergeant
    // then moving to H, the former Captain holder.
    const PurchaseOutcome outcome = Buy(s2, AddModel(Unit("X", ZEK, ATTACK, 6)));
    EXPECT_EQ(ReportTexts(outcome),
              (std::vector<std::string>{"Moved Captain from H to X", "Moved Sergeant from N to H"}));
    Squad* squad1 = roster.GetSquad(s1);
    EXPECT_EQ(squad1->GetOfficerMember(), h);
    EXPECT_EQ(squad1->GetOfficerHolderDT(), 4);
    EXPECT_TRUE(h->HasUpgrade(UPGRADE_NCO));
    // The upgrade flag leaves s1 and is set on s2, the squad that now holds the Captain.
    EXPECT_FALSE(squad1->HasUpgradeFlag());
    EXPECT_TRUE(roster.GetSquad(s2)->HasUpgradeFlag());
    // The new squad's NCO stays where it is: the officer came from elsewhere.
    EXPECT_EQ(roster.GetSquad(s2)->GetOfficerMember(), nco2);
    // The force officer record now points at s2.
    EXPECT_EQ(officer.squad, roster.GetSquad(s2));
}

TEST_F(UnitPurchase, RemovalRefundsEverythingAndForgetsTheFreedMember)
{
    const int s = roster.AddSquad(0, 1);
    // Two SA_UNIT_C3 entries give the relay a unit C3 of 2 once bought. The test then stacks the
    // Captain, 2 upgrade C3 and the Sergeant on the same member.
    const Model* c3Model = AddModel(Unit("Relay", ZEK, ATTACK, 4, 200).SA(SA_UNIT_C3).SA(SA_UNIT_C3));
    PurchaseOutcome outcome = Buy(s, c3Model);
    EXPECT_EQ(c3.GetUnitC3(), 2);
    SquadMember* relay = outcome.member;
    MakeOfficer(s, relay);
    c3.AddUpgradeC3(2);
    MakeNCO(s, relay);
    // A second member, joined without charge, stays behind so the squad does not become empty.
    const int keep = roster.GetSquad(s)->IndexOf(Join(s, Unit("Other", ZEK, ATTACK, 3)));
    ASSERT_GE(keep, 0);
    // Units spending is now 200 for the relay plus 10, so a refund of the relay's 200 leaves 10.
    budget.AddSpent(10, 0, 0);

    ForceLedger ledger = Ledger();
    // One removal undoes everything the relay carried: its unit and upgrade C3, the force officer,
    // the squad's NCO and flag, its TV and both upgrade costs.
    ASSERT_TRUE(RemoveUnitFromSquad(ledger, s, roster.GetSquad(s)->IndexOf(relay)));
    EXPECT_EQ(c3.GetUnitC3(), 0);
    EXPECT_EQ(c3.GetUpgradeC3(), 0);
    EXPECT_FALSE(officer.active);
    EXPECT_EQ(officer.member, nullptr);
    Squad* squad = roster.GetSquad(s);
    EXPECT_FALSE(squad->HasOfficer());
    EXPECT_EQ(squad->GetOfficerMember(), nullptr);
    EXPECT_FALSE(squad->HasUpgradeFlag());
    EXPECT_EQ(budget.GetUnitsSpent(), 10);
    EXPECT_EQ(budget.GetUpgradesSpent(), 0);
    EXPECT_EQ(squad->GetMemberCount(), 1);
    // Nothing to remove: refused without a change.
    EXPECT_FALSE(RemoveUnitFromSquad(ledger, s, 5));
    EXPECT_FALSE(RemoveUnitFromSquad(ledger, -1, 0));
}

// ---------------------------------------------------------------- sums that cannot wrap

TEST_F(UnitPurchase, SumsSaturateSoAnOverspentForceStaysOverspent)
{
    struct Case {
        const char* what;
        const char* total;
        std::vector<int> units;
    };
    // Each case adds unit amounts whose true sum exceeds the 32-bit range. A wrapping sum could
    // come out small or negative and make the force look affordable.
    const Case cases[] = {
        {"the largest TV bought twice", "3000", {INT_MAX32, INT_MAX32}},
        {"a budget near the limit", "9999999", {INT_MAX32, INT_MAX32, 1}},
        {"amounts that would wrap to a small sum", "3000", {INT_MAX32, INT_MAX32, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForceBudget force;
        force.SetTotalFromText(c.total);
        for (int amount : c.units)
            force.AddSpent(amount, 0, 0);
        // With saturating sums the spent total stays positive, the remaining amount stays
        // negative, and nothing, not even 0, is affordable.
        EXPECT_FALSE(force.CanAfford(0, 0, 0));
        EXPECT_GT(force.GetUnitsSpent(), 0);
        EXPECT_LT(force.GetFlexibleRemaining(), 0);
    }

    const int s = roster.AddSquad(0, 1);
    // Buying a model of TV INT_MAX32 twice must leave the squad's unit TV at INT_MAX32. Its C3 SA
    // plus two more INT_MAX32 additions keep the C3 total at that value too.
    const Model* huge = AddModel(Unit("Huge", ZEK, ATTACK, 6, INT_MAX32).SA(SA_UNIT_C3));
    Buy(s, huge);
    Buy(s, huge);
    EXPECT_EQ(roster.GetSquadUnitsTV(s), INT_MAX32);
    EXPECT_FALSE(budget.CanAfford(0, 0, 0));
    c3.AddUnitC3(INT_MAX32);
    c3.AddUnitC3(INT_MAX32);
    EXPECT_EQ(c3.GetTotal(), INT_MAX32);
    // The squad holds no infantry, so its top-two infantry TV is 0 whatever the ZEK TVs are.
    EXPECT_EQ(roster.GetSquad(s)->GetTopTwoInfantryTV(), 0);
}

// ---------------------------------------------------------------- range boxes

TEST(RangeBoxes, EachTextGivesItsBoxAndLastValue)
{
    struct Case {
        const char* text;
        int bound;
        int last;
        bool dtMax;
        bool emptyBox;
        bool rewrite;
        int rewriteValue;
        int lastAfter;
    };
    // Fields: the typed text, the upper bound, the last accepted value and whether the box is the
    // DT maximum, then the expected answer. A "0" empties the box and becomes the last value,
    // except for the DT maximum, which keeps 12. An empty text neither rewrites nor empties the
    // box and keeps the last value, and "-5" is rewritten to 5, which becomes the last value.
    const Case cases[] = {
        {"1234", 9999, 9999, false, false, false, 1234, 1234},
        {"12345", 9999, 1234, false, false, true, 1234, 1234},  // the fifth digit is refused
        {"123", 99, 12, false, false, true, 12, 12},
        {"-5", 99, 12, false, false, true, 5, 5},
        {"-50000", 9999, 7, false, false, true, 5000, 5000},
        {"1a2", 9999, 12, false, false, true, 12, 12},  // a letter restores the last value
        {"12 ", 9999, 12, false, false, true, 12, 12},
        {"99999999999", 9999, 12, false, false, true, 12, 12},  // beyond 32 bits
        {"0", 9999, 12, false, true, false, 0, 0},
        {"0", 99, 12, true, true, false, 0, 12},  // the DT maximum keeps its last value
        {"", 9999, 12, false, false, false, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RangeBoxAnswer answer = ReadRangeBox(c.text, c.bound, c.last, c.dtMax);
        EXPECT_EQ(answer.emptyBox, c.emptyBox);
        EXPECT_EQ(answer.rewrite, c.rewrite);
        // rewriteValue is only compared when a rewrite is expected.
        if (c.rewrite) {
            EXPECT_EQ(answer.rewriteValue, c.rewriteValue);
        }
        EXPECT_EQ(answer.lastAccepted, c.lastAfter);
    }
    // LeadingInt skips leading spaces, keeps a sign and stops at the first non-digit. It gives 0
    // when there are no digits and holds an overflowing value at INT_MAX32.
    EXPECT_EQ(LeadingInt(" 12abc"), 12);
    EXPECT_EQ(LeadingInt("-3x"), -3);
    EXPECT_EQ(LeadingInt("abc"), 0);
    EXPECT_EQ(LeadingInt(""), 0);
    EXPECT_EQ(LeadingInt("99999999999"), INT_MAX32);
}

// ---------------------------------------------------------------- unit information texts

TEST(UnitInfoTexts, CodesReadTheirTablesWithinBounds)
{
    // A size or movement class outside its table, or the unknown type 7, gives an empty string.
    EXPECT_EQ(UnitSizeClassText(AIRCRAFT, 1), "Light");
    EXPECT_EQ(UnitSizeClassText(ZEK, 4), "Super");
    EXPECT_EQ(UnitSizeClassText(INFANTRY, 0), "");
    EXPECT_EQ(UnitSizeClassText(VEHICLE, 3), "Extra Heavy");
    EXPECT_EQ(UnitSizeClassText(VEHICLE, 9), "");
    EXPECT_EQ(UnitSizeClassText(7, 1), "");
    EXPECT_EQ(UnitMovementClassText(INFANTRY, 3), "Powered");
    EXPECT_EQ(UnitMovementClassText(AIRCRAFT, 3), "Fixed");
    EXPECT_EQ(UnitMovementClassText(VEHICLE, 1), "Grav");
    EXPECT_EQ(UnitMovementClassText(ZEK, -2), "");

    // The same stats show different values for a vehicle and for infantry, and the second argument
    // moves the vehicle's AV from 5 to 6.
    const Model tank = Unit("Tank", VEHICLE, ATTACK).Stats(8, 6, 5, 0).Build();
    const Model rifles = Unit("Rifles", INFANTRY, ATTACK).Stats(8, 6, 5, 0).Build();
    EXPECT_EQ(ShownAV(tank, 5), 5);
    EXPECT_EQ(ShownMV(tank, 5), 10);
    EXPECT_EQ(ShownAV(tank, 4), 6);
    EXPECT_EQ(ShownAV(rifles, 5), 6);
    EXPECT_EQ(ShownMV(rifles, 5), 8);

    // Two mounted weapons with one mod each. WeaponMark adds (P) or (S) from the mods, and adds
    // (A) when its last argument is true, even for a weapon that is not mounted.
    const Model modded = Unit("Modded", ZEK, ATTACK)
                             .Mount(1, "Gun", 0)
                             .Mount(2, "Lance", 0)
                             .Mod33("Gun", 1, 1)
                             .Mod44("Lance", 0, 1)
                             .Build();
    EXPECT_EQ(WeaponMark(modded, "Gun", false), " (P)");
    EXPECT_EQ(WeaponMark(modded, "Lance", false), " (S)");
    EXPECT_EQ(WeaponMark(modded, "Gun", true), " (P) (A)");
    EXPECT_EQ(WeaponMark(modded, "Other", true), " (A)");
}

}  // namespace
