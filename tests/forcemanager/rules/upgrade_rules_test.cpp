// The upgrade rules without a window: the purchase checks in their order, the
// costs of the budget test, the charge and the refund, the Amp weapon choice,
// the APA/ECM cascade, the doctrine's bonus upgrades and the page's texts.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/sa_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "fixtures/sa_fixture.h"
#include "fixtures/upgrades_fixture.h"
#include "fixtures/weapons_fixture.h"
#include "force/squad_roster.h"
#include "rules/upgrade_rules.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

using namespace upgrade_rules;

// Model type codes passed to Unit(): Flyer and Truck use AIRCRAFT and VEHICLE to trigger the
// squad-wide NO_AIR and NO_VEHICLE refusals, and INF marks the infantry that doctrine 10 treats
// specially.
constexpr int AIRCRAFT = 1, ZEK = 2, INF = 3, VEHICLE = 4;

// Upgrade ids of the catalogue below.
enum : int {
    PLAIN = 2,       // factor 1, once
    TWICE = 3,       // maxCount 2
    PER_MOUNT = 4,   // limited by the mounts of weapon 0
    AMP = 5,         // Amp, factor 10
    ARMOR = 6,
    ARMOR_B = 7,
    FIST_B = 8,
    MOVE = 9,
    MOVE_B = 10,
    ENGINEER = 11,
    ENGINEER_B = 12,
    PILOT = 13,
    PILOT_B = 14,
    OFFICER = 15,    // officerRules and isOfficer, command 8
    COMMAND = 17,    // command 7 without officer rules
    NO_AIR = 18,
    NO_VEHICLE = 19,
    NEEDS_ECM = 20,
    ECM_PROVIDER = 21,
    SQUAD_WIDE = 22,  // factor 2
    COST_WEAPON = 23, // cost times the mounts of weapon 1
    AMP_B = 24,
    NEEDS_ECM_B = 25,
    MOVE_OVERRIDE_2 = 26,
    MOVE_OVERRIDE_4 = 27,
    MOVE_OVERRIDE_7 = 29,
};

// Builds 40 entries, each named "Upgrade <index>", so every refusal text names an upgrade by its
// id. Only the ids set below get flags, limits or factors. NCO is renamed "Sergeant", which is why
// its refusals read "Cannot Purchase Sergeant". Ids 40 and above, such as 900, are not in the
// table.
std::vector<UpgradeFixture> UpgradeTable()
{
    std::vector<UpgradeFixture> table(40);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i].name = wxString::Format("Upgrade %d", static_cast<int>(i));
    table[TWICE].maxCount = 2;
    // The count test shows how value15 works: a unit with three mounts of weapon 0 may buy
    // PER_MOUNT three times, and a unit without weapon 0 may not buy it at all.
    table[PER_MOUNT].value15 = 0;
    table[AMP].isAmp = true;
    table[AMP].costFactor = 10.0;
    table[AMP_B].isAmp = true;
    table[ARMOR].isArmor = table[ARMOR_B].isArmor = true;
    table[FIST_B].isFIST = table[FIST_1].isFIST = true;
    table[MOVE].isMovement = table[MOVE_B].isMovement = true;
    table[ENGINEER].isCombatEngineer = table[ENGINEER_B].isCombatEngineer = true;
    table[PILOT].isPilot = table[PILOT_B].isPilot = true;
    // Only OFFICER sets flag13 and flag14. COMMAND has a command value but neither flag, and
    // CommandWithoutOfficerRulesAsksForTheBiggestUnit relies on that difference.
    table[OFFICER].flag13 = table[OFFICER].flag14 = true;
    table[OFFICER].command = 8;
    table[NCO].name = "Sergeant";
    table[NCO].command = 6;
    table[COMMAND].command = 7;
    table[NO_AIR].flag19 = true;
    table[NO_VEHICLE].flag20 = true;
    table[NEEDS_ECM].flag22 = table[NEEDS_ECM_B].flag22 = true;
    table[ECM_PROVIDER].flag17 = true;
    table[SQUAD_WIDE].flag18 = true;
    table[SQUAD_WIDE].costFactor = 2.0;
    // With value16 = 1 the cost is multiplied by the unit's mounts of weapon 1. Unit A in Costs
    // has DT 3 and four such mounts, so it costs 3 × 4 = 12.
    table[COST_WEAPON].value16 = 1;
    // These override values map to page names in PageTexts: 2 gives "Grav", 4 gives "Wheeled" and
    // 7 gives "ERROR".
    table[MOVE_OVERRIDE_2].value12 = 2;
    table[MOVE_OVERRIDE_4].value12 = 4;
    table[MOVE_OVERRIDE_7].value12 = 7;
    return table;
}

class UpgradeRules : public ::testing::Test {
protected:
    // Each data file is written into the temporary base folder and loaded back. An ASSERT_EQ stops
    // SetUp if a load does not return Ok.
    void SetUp() override
    {
        // Weapon ids follow the vector index, 0 to 6. Id 7 is the first id outside the catalogue,
        // and WhatTheCataloguesLackIsNamedByItsStoredId uses it for that reason.
        std::vector<WeaponFixture> weapons(7);
        const char* names[] = {"Gun A", "Gun B", "Blade", "Gun C", "Gun D", "Gun E", "Gun F"};
        for (std::size_t i = 0; i < weapons.size(); ++i)
            weapons[i].name = names[i];
        // Blade (id 2) is the only weapon that cannot be amped. AmpCandidates skips it, and
        // choosing it as the amp weapon is refused.
        weapons[2].cannotBeAmped = true;
        base.Write("weapons.dat", WeaponsFileBytes(weapons));
        ASSERT_EQ(LoadWeaponsFile(base.File("weapons.dat"), weaponManager, AppKind::ForceManager),
                  DataFileStatus::Ok);

        // The SA ids passed to .SA(n) are 0 for the plain SA, 1 for the active phased array and 2
        // for the ECM jammer.
        std::vector<SAFixture> sas(3);
        sas[0].name = "Plain SA";
        sas[1].name = "Phased Array";
        sas[1].isActivePhasedArray = true;
        sas[2].name = "Jammer";
        sas[2].isECM = true;
        base.Write("sa.dat", SAFileBytes(sas));
        ASSERT_EQ(LoadSAFile(base.File("sa.dat"), saManager), DataFileStatus::Ok);

        base.Write("upgrades.dat", UpgradesFileBytes(UpgradeTable()));
        ASSERT_EQ(LoadUpgradesFile(base.File("upgrades.dat"), upgrades), DataFileStatus::Ok);
    }

    // Models live in a deque because push_back on a deque keeps references to earlier elements
    // valid. The roster can therefore keep the pointer returned here while later tests add more
    // models.
    const Model* AddModel(const ModelBuilder& builder)
    {
        models.push_back(builder.Build());
        return &models.back();
    }
    // A new primary Attack squad; its index.
    int NewSquad() { return roster.AddSquad(0, 1); }
    // Adds a fresh model to the squad and returns the roster's member for it. Later calls to Buy
    // and Check use that pointer.
    SquadMember* Join(int squad, const ModelBuilder& builder)
    {
        return roster.AddModelToSquad(AddModel(builder), squad);
    }
    // The member pointer is turned into an index with IndexOf because AddMemberUpgrade works by
    // index. The default cost of 0 means a purchase costs nothing here.
    void Buy(int squad, SquadMember* member, int id, int cost = 0)
    {
        Squad* s = roster.GetSquad(squad);
        ASSERT_TRUE(roster.AddMemberUpgrade(squad, s->IndexOf(member), id, cost, -1, 0));
    }
    // Returns an empty string when the purchase is allowed, and otherwise the refusal text.
    // ampWeapon -1 means no weapon has been chosen yet. officerActive stands for a force that
    // already has its officer.
    wxString Check(int squad, SquadMember* member, int id, int ampWeapon = -1, bool officerActive = false)
    {
        const PurchaseScene scene{*member, *roster.GetSquad(squad), roster, officerActive};
        return CheckPurchaseRules(catalogues, scene, id, ampWeapon);
    }

    TempBaseFolder base;
    WeaponManager weaponManager;
    SAManager saManager;
    UpgradeManager upgrades;
    // Must stay declared after upgrades, weaponManager and saManager, because members are
    // initialised in declaration order and this one binds to those three.
    Catalogues catalogues{upgrades, weaponManager, saManager};
    std::deque<Model> models;
    SquadRoster roster;
};

// Every unit defaults to type ZEK with size (DT) 6, so most tests only give a name.
ModelBuilder Unit(const char* name, int type = ZEK, int size = 6)
{
    return ModelBuilder().Name(name).Type(type).Size(size);
}

TEST_F(UpgradeRules, TheLastWeaponSystemOfAnIdGivesItsMounts)
{
    // Weapon 1 appears twice, first with 2 mounts and then with 3. The expected 3 shows that the
    // later system wins, and an id that is absent or negative gives 0.
    const Model* model =
        AddModel(Unit("M").Mounts(1, "Gun B", 0, 2).Mounts(0, "Gun A", 0, 1).Mounts(1, "Gun B Twin", 0, 3));
    EXPECT_EQ(WeaponMounts(*model, 1), 3);
    EXPECT_EQ(WeaponMounts(*model, 0), 1);
    EXPECT_EQ(WeaponMounts(*model, 5), 0);
    EXPECT_EQ(WeaponMounts(*model, -1), 0);
}

TEST_F(UpgradeRules, EachRuleRefusesWithItsTextInOrder)
{
    struct Case {
        const char* what;
        int upgrade;
        const char* expected;
    };
    // Each case gets a fresh squad: unit U (ZEK, DT 6) already holding the
    // upgrades that make its rule fail.
    const int s = NewSquad();
    // Unit U carries two mounts of weapon 0, so PER_MOUNT is capped at 2. It also carries the
    // Blade.
    SquadMember* u = Join(s, Unit("U").Mounts(0, "Gun A", 0, 2).Mounts(2, "Blade", 0, 1));
    // All the cases check the same unit U in squad s. These purchases fill each limit once: TWICE
    // and PER_MOUNT to their maximum of two, then one each of amp, armour, FIST, movement,
    // engineer and pilot.
    Buy(s, u, TWICE);
    Buy(s, u, TWICE);
    Buy(s, u, PER_MOUNT);
    Buy(s, u, PER_MOUNT);
    Buy(s, u, AMP);
    Buy(s, u, ARMOR);
    Buy(s, u, FIST_B);
    Buy(s, u, MOVE);
    Buy(s, u, ENGINEER);
    Buy(s, u, PILOT);
    // An aircraft and a vehicle in the same squad make NO_AIR and NO_VEHICLE fail. Unit U has no
    // SA, so NEEDS_ECM fails as well.
    Join(s, Unit("Flyer", AIRCRAFT, 3));
    Join(s, Unit("Truck", VEHICLE, 3));
    // Each refusal text has the form "Cannot Purchase <name>\n<reason>". The final PLAIN case,
    // with no flags, expects an empty string.
    const Case cases[] = {
        {"maxCount 2, third", TWICE, "Cannot Purchase Upgrade 3\nMax number would be exceeded."},
        {"limit weapon with 2 mounts, third", PER_MOUNT, "Cannot Purchase Upgrade 4\nMax number would be exceeded."},
        {"second Amp", AMP_B, "Cannot Purchase Upgrade 24\nOnly 1 Amped weapon allowed."},
        {"second armour", ARMOR_B, "Cannot Purchase Upgrade 7\nOnly 1 Armor upgrade allowed."},
        {"second FIST", FIST_1, "Cannot Purchase Upgrade 16\nOnly 1 FIST upgrade allowed."},
        {"second movement", MOVE_B, "Cannot Purchase Upgrade 10\nOnly 1 movement upgrade allowed."},
        {"second engineer", ENGINEER_B, "Cannot Purchase Upgrade 12\nOnly 1 Combat Engineer allowed."},
        {"second pilot", PILOT_B, "Cannot Purchase Upgrade 14\nOnly 1 Pilot allowed per model."},
        {"aircraft in squad", NO_AIR, "Cannot Purchase Upgrade 18\nAircraft in squad."},
        {"vehicle in squad", NO_VEHICLE, "Cannot Purchase Upgrade 19\nVehicle in squad."},
        {"no APA or ECM", NEEDS_ECM, "Cannot Purchase Upgrade 20\nActive Phased Array or ECM is required."},
        {"plain upgrade", PLAIN, ""},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE attaches the case's description to any failure inside the loop, so a
        // failing line shows which rule it was testing.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Check(s, u, c.upgrade), c.expected);
    }
}

TEST_F(UpgradeRules, CountRulesFollowTheLimitWeaponsMounts)
{
    const int s = NewSquad();
    SquadMember* three = Join(s, Unit("Three").Mounts(0, "Gun A", 0, 3));
    SquadMember* none = Join(s, Unit("None").Mounts(1, "Gun B", 0, 3));
    // Each of the first three checks passes before its purchase. The fourth, after three buys, is
    // refused at the limit of three mounts.
    for (int bought = 0; bought < 3; ++bought) {
        EXPECT_EQ(Check(s, three, PER_MOUNT), "") << bought;
        Buy(s, three, PER_MOUNT);
    }
    EXPECT_EQ(Check(s, three, PER_MOUNT), "Cannot Purchase Upgrade 4\nMax number would be exceeded.");
    // "None" carries no weapon 0, so its limit is zero and even its first PER_MOUNT is refused.
    EXPECT_EQ(Check(s, none, PER_MOUNT), "Cannot Purchase Upgrade 4\nMax number would be exceeded.");
    // The count comes first: a third TWICE with a pilot twice still reads the count.
    Buy(s, none, TWICE);
    EXPECT_EQ(Check(s, none, TWICE), "");
    Buy(s, none, TWICE);
    EXPECT_EQ(Check(s, none, TWICE), "Cannot Purchase Upgrade 3\nMax number would be exceeded.");
}

TEST_F(UpgradeRules, AGivenAmpWeaponMustBeAmpable)
{
    const int s = NewSquad();
    SquadMember* u = Join(s, Unit("U").Mounts(0, "Gun A", 0, 1).Mounts(2, "Blade", 0, 1));
    // Unlike the other refusals, the amp-weapon refusal puts a period after the upgrade name, and
    // the second line names the weapon.
    EXPECT_EQ(Check(s, u, AMP, 2), "Cannot Purchase Upgrade 5.\nBlade cannot be Amped.");
    EXPECT_EQ(Check(s, u, AMP, 0), "");
}

TEST_F(UpgradeRules, WhatTheCataloguesLackIsNamedByItsStoredId)
{
    // A force file may name an upgrade or an amped weapon that the data no
    // longer holds: the refusal says which, never "None" or an empty name.
    const int s = NewSquad();
    SquadMember* u = Join(s, Unit("U").Mounts(0, "Gun A", 0, 1));
    // Id 900 is beyond the 40-entry table. It is named in lowercase as "upgrade id 900" and
    // refused by the count rule.
    EXPECT_EQ(Check(s, u, 900), "Cannot Purchase upgrade id 900\nMax number would be exceeded.");
    EXPECT_EQ(Check(s, u, AMP, 4711), "Cannot Purchase Upgrade 5.\nweapon id 4711 cannot be Amped.");
    // Id 7 is just past the seven loaded weapons, so it is named by its id, the same way as 4711.
    EXPECT_EQ(Check(s, u, AMP, 7), "Cannot Purchase Upgrade 5.\nweapon id 7 cannot be Amped.");
    EXPECT_EQ(AmpWeaponRefusal(catalogues, AMP, -1), "Cannot Purchase Upgrade 5.\nweapon id -1 cannot be Amped.");
    EXPECT_EQ(AmpWeaponRefusal(catalogues, 900, 2), "Cannot Purchase upgrade id 900.\nBlade cannot be Amped.");
    EXPECT_EQ(UpgradeRefusalName(upgrades, PLAIN), "Upgrade 2");
    EXPECT_EQ(UpgradeRefusalName(upgrades, -3), "upgrade id -3");
}

TEST_F(UpgradeRules, NCORules)
{
    const int s = NewSquad();
    SquadMember* dt4 = Join(s, Unit("Four", ZEK, 4));
    SquadMember* dt5 = Join(s, Unit("Five", ZEK, 5));
    // Four is refused because Five in the same squad has the larger DT. Five, the largest member,
    // passes.
    EXPECT_EQ(Check(s, dt4, NCO), "Cannot Purchase Sergeant\nDT requirements met by other model(s) in this squad.");
    EXPECT_EQ(Check(s, dt5, NCO), "");
    // Once the squad's has-officer flag is set, even the qualifying member is refused by the
    // one-NCO-per-squad rule.
    roster.GetSquad(s)->SetHasOfficer(true);
    EXPECT_EQ(Check(s, dt5, NCO), "Cannot Purchase Sergeant\nOnly 1 NCO allowed per squad.");
    roster.GetSquad(s)->SetHasOfficer(false);
    // A member holding the force officer's upgrade does not count as the better choice...
    Buy(s, dt5, OFFICER);
    EXPECT_EQ(Check(s, dt4, NCO), "");
    // ...and cannot be the NCO itself.
    EXPECT_EQ(Check(s, dt5, NCO), "Cannot Purchase Sergeant\nModel has an officer.");
}

TEST_F(UpgradeRules, OfficerRules)
{
    const int weak = NewSquad();
    const int strong = NewSquad();
    SquadMember* best = Join(weak, Unit("Best Here", ZEK, 5));
    SquadMember* lesser = Join(weak, Unit("Lesser", ZEK, 4));
    Join(strong, Unit("Big", ZEK, 7));
    // "Best Here" has DT 5 while Big in the other squad has DT 7, so the DT rule refuses it.
    EXPECT_EQ(Check(weak, best, OFFICER),
              "Cannot Purchase Upgrade 15\nDT requirements met by model(s) in another squad.");
    // With officerActive set, the one-officer-per-force text is returned even though the DT rule
    // would also refuse. That shows the force limit is checked first.
    EXPECT_EQ(Check(weak, best, OFFICER, -1, true), "Cannot Purchase Upgrade 15\nOnly 1 Officer allowed per force.");
    // With the biggest model of the force in this squad only a lesser member is refused.
    Join(weak, Unit("Biggest", ZEK, 7));
    EXPECT_EQ(Check(weak, lesser, OFFICER),
              "Cannot Purchase Upgrade 15\nDT requirements met by other model(s) in this squad.");
    // FindMemberByName returns an index, and GetMember turns it back into the member pointer that
    // Check needs.
    EXPECT_EQ(Check(weak, roster.GetSquad(weak)->GetMember(roster.GetSquad(weak)->FindMemberByName("Biggest")),
                    OFFICER),
              "");
}

TEST_F(UpgradeRules, CommandWithoutOfficerRulesAsksForTheBiggestUnit)
{
    const int s = NewSquad();
    const int other = NewSquad();
    SquadMember* small = Join(s, Unit("Small", ZEK, 5));
    // While Small is the largest unit in the force, COMMAND passes. Once a DT 6 unit exists in
    // another squad, it is refused.
    EXPECT_EQ(Check(s, small, COMMAND), "");
    Join(other, Unit("Large", ZEK, 6));
    EXPECT_EQ(Check(s, small, COMMAND), "Cannot Purchase Upgrade 17\nUnit DT does not qualify.");
}

TEST_F(UpgradeRules, APAorECMComesFromTheModelOrAProvider)
{
    const int s = NewSquad();
    SquadMember* jammer = Join(s, Unit("Jam").SA(2));
    SquadMember* array = Join(s, Unit("Arr").SA(1));
    SquadMember* plain = Join(s, Unit("Plain").SA(0));
    // A model with its own ECM (SA 2) or active phased array (SA 1) passes. A plain SA passes only
    // after the member buys ECM_PROVIDER.
    EXPECT_EQ(Check(s, jammer, NEEDS_ECM), "");
    EXPECT_EQ(Check(s, array, NEEDS_ECM), "");
    EXPECT_NE(Check(s, plain, NEEDS_ECM), "");
    Buy(s, plain, ECM_PROVIDER);
    EXPECT_EQ(Check(s, plain, NEEDS_ECM), "");
}

TEST_F(UpgradeRules, SellingTheLastProviderTakesItsDependantsLastFirst)
{
    const int s = NewSquad();
    SquadMember* plain = Join(s, Unit("Plain"));
    SquadMember* jammer = Join(s, Unit("Jam").SA(2));
    // These purchases go through Buy, not Check, so the plain unit can hold the dependent upgrades
    // without a provider.
    for (SquadMember* m : {plain, jammer}) {
        Buy(s, m, NEEDS_ECM);
        Buy(s, m, PLAIN);
        Buy(s, m, NEEDS_ECM_B);
    }
    // Only upgrades with flag22 are listed, in reverse order of purchase (NEEDS_ECM_B before
    // NEEDS_ECM), and PLAIN is skipped. The jammer has its own ECM, so nothing is listed for it.
    EXPECT_EQ(DependantsToSell(catalogues, *plain), (std::vector<int>{NEEDS_ECM_B, NEEDS_ECM}));
    EXPECT_TRUE(DependantsToSell(catalogues, *jammer).empty());
    Buy(s, plain, ECM_PROVIDER);
    EXPECT_TRUE(DependantsToSell(catalogues, *plain).empty());
}

TEST_F(UpgradeRules, Costs)
{
    const int s = NewSquad();
    SquadMember* a = Join(s, Unit("A", ZEK, 3).Mounts(1, "Gun B", 0, 4).Mounts(0, "Gun A", 0, 2));
    SquadMember* b = Join(s, Unit("B", ZEK, 4));
    SquadMember* c = Join(s, Unit("C", ZEK, 5));
    const Squad& squad = *roster.GetSquad(s);
    // Squad-wide: the budget test on the summed DT, the charge on each member's own DT.
    EXPECT_EQ(BudgetTestCost(upgrades, *a, squad, SQUAD_WIDE, -1), 2 * (3 + 4 + 5));
    EXPECT_EQ(ChargeForUnit(upgrades, *a, *a, SQUAD_WIDE), 6);
    EXPECT_EQ(ChargeForUnit(upgrades, *b, *a, SQUAD_WIDE), 8);
    EXPECT_EQ(ChargeForUnit(upgrades, *c, *a, SQUAD_WIDE), 10);
    // A cost weapon multiplies by its mounts on the unit.
    EXPECT_EQ(BudgetTestCost(upgrades, *a, squad, COST_WEAPON, -1), 12);
    EXPECT_EQ(ChargeForUnit(upgrades, *a, *a, COST_WEAPON), 12);
    EXPECT_EQ(ChargeForUnit(upgrades, *b, *b, COST_WEAPON), 0);
    // An Amp: tested without mounts before the weapon is chosen, charged with them.
    EXPECT_EQ(BudgetTestCost(upgrades, *a, squad, AMP, -1), 30);
    EXPECT_EQ(BudgetTestCost(upgrades, *a, squad, AMP, 1), 120);
    // The amp is now on weapon 0, of which A carries two mounts, so charge and refund are 10 × 3 ×
    // 2 = 60.
    a->SetAmp(0, 1, 1);
    EXPECT_EQ(ChargeForUnit(upgrades, *a, *a, AMP), 60);
    bool clearAmp = false;
    EXPECT_EQ(RefundForUnit(upgrades, *a, AMP, clearAmp), 60);
    EXPECT_TRUE(clearAmp);
    // RefundForUnit overwrites clearAmp on each call: it becomes true for the amp refund and false
    // for the plain refund of 1 × 3.
    EXPECT_EQ(RefundForUnit(upgrades, *a, PLAIN, clearAmp), 3);
    EXPECT_FALSE(clearAmp);
    // An amp whose weapon the unit does not carry refunds nothing and leaves the amp.
    b->SetAmp(6, 1, 1);
    EXPECT_EQ(RefundForUnit(upgrades, *b, AMP, clearAmp), 0);
    EXPECT_FALSE(clearAmp);
}

TEST_F(UpgradeRules, AmpCandidatesListEveryAmpableWeapon)
{
    const int s = NewSquad();
    SquadMember* none = Join(s, Unit("None").Mounts(2, "Blade", 0, 1));
    SquadMember* one = Join(s, Unit("One").Mounts(2, "Blade", 0, 1).Mounts(0, "Gun A", 0, 20));
    SquadMember* five = Join(s, Unit("Five")
                                    .Mounts(0, "Gun A", 0, 1)
                                    .Mounts(1, "Gun B", 0, 2)
                                    .Mounts(2, "Blade", 0, 1)
                                    .Mounts(3, "Gun C", 0, 1)
                                    .Mounts(4, "Gun D", 0, 1)
                                    .Mounts(5, "Gun E", 0, 1));
    EXPECT_TRUE(AmpCandidates(catalogues, *none, AMP).empty());
    const auto single = AmpCandidates(catalogues, *one, AMP);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].weaponId, 0);
    // The DT 6 unit with 20 mounts gives 6 × 10 × 20 = 1200, and the text uses a thousands
    // separator.
    EXPECT_EQ(single[0].text, "Gun A - 1,200 TV");
    std::vector<wxString> texts;
    for (const AmpCandidate& candidate : AmpCandidates(catalogues, *five, AMP))
        texts.push_back(candidate.text);
    // Candidates follow the order of the mounts. The Blade is skipped, and Gun B's two mounts
    // double its cost to 120.
    EXPECT_EQ(texts, (std::vector<wxString>{"Gun A - 60 TV", "Gun B - 120 TV", "Gun C - 60 TV", "Gun D - 60 TV",
                                            "Gun E - 60 TV"}));
}

TEST_F(UpgradeRules, DoctrineGivesAndRefusesItsFreeUpgrades)
{
    const int s = NewSquad();
    SquadMember* infantry = Join(s, Unit("Trooper", INF));
    SquadMember* sornath = Join(s, Unit("Sornath", ZEK).Affiliation(5));
    SquadMember* fisted = Join(s, Unit("Fisted", INF).SA(66));
    // Doctrine 10 gives infantry a free FIST_1, except infantry whose SA 66 already counts as a
    // FIST. Doctrine 1 gives nothing.
    EXPECT_EQ(BonusUpgrades(10, *infantry), std::vector<int>{FIST_1});
    EXPECT_TRUE(BonusUpgrades(10, *fisted).empty());
    EXPECT_TRUE(BonusUpgrades(1, *infantry).empty());
    EXPECT_EQ(BonusUpgrades(3, *sornath), std::vector<int>{VETERAN});
    // The Veteran line gives way to upgrade 1 bought, as the rule is written.
    Buy(s, sornath, 1);
    EXPECT_TRUE(BonusUpgrades(3, *sornath).empty());

    // DoctrineRefusal returns a text only when that doctrine already gives the upgrade to this
    // model. Any other doctrine, model or upgrade gets an empty string.
    EXPECT_EQ(DoctrineRefusal(10, FIST_1, infantry->GetModel()), "FIST 1 provided for infantry for free by doctrine.");
    EXPECT_EQ(DoctrineRefusal(10, FIST_1, sornath->GetModel()), "");
    EXPECT_EQ(DoctrineRefusal(3, VETERAN, sornath->GetModel()), "Veteran provided for free by doctrine.");
    EXPECT_EQ(DoctrineRefusal(3, VETERAN, infantry->GetModel()), "");
    EXPECT_EQ(DoctrineRefusal(0, FIST_1, infantry->GetModel()), "");

    // A FIST by ability, by purchase, or by doctrine 10's free FIST 1 for infantry.
    SquadMember* walker = Join(s, Unit("Walker", ZEK));
    // The doctrine route needs both doctrine 10 and infantry. SA 66 or a purchased FIST_1 counts
    // under any doctrine.
    EXPECT_TRUE(CountsAsFIST(10, *infantry));
    EXPECT_FALSE(CountsAsFIST(9, *infantry));
    EXPECT_FALSE(CountsAsFIST(10, *walker));
    EXPECT_TRUE(CountsAsFIST(0, *fisted));
    Buy(s, walker, FIST_1);
    EXPECT_TRUE(CountsAsFIST(0, *walker));
}

TEST_F(UpgradeRules, PageTexts)
{
    // The flag appends "*" to the cost text. Both forms group thousands with commas.
    EXPECT_EQ(CostText(45, true), "45*");
    EXPECT_EQ(CostText(1200, true), "1,200*");
    EXPECT_EQ(CostText(1200, false), "1,200");

    const int s = NewSquad();
    SquadMember* u = Join(s, Unit("U"));
    EXPECT_EQ(MovementOverride(upgrades, *u), 0);
    Buy(s, u, MOVE_OVERRIDE_2);
    Buy(s, u, PLAIN);
    Buy(s, u, MOVE_OVERRIDE_4);
    // With overrides 2 and 4 bought, 4 is reported, and the PLAIN in between changes nothing.
    EXPECT_EQ(MovementOverride(upgrades, *u), 4);
    EXPECT_EQ(MovementOverrideName(4), "Wheeled");
    EXPECT_EQ(MovementOverrideName(2), "Grav");
    Buy(s, u, MOVE_OVERRIDE_7);
    // Value 7 has no movement name and is shown as "ERROR".
    EXPECT_EQ(MovementOverrideName(MovementOverride(upgrades, *u)), "ERROR");
}

}  // namespace
