/*
 * Tests how card texts are built: the RAV cell and number formats, the merged weapon list with its
 * RAV values and weapon lines, and the SA section with its doctrine rules; then how a squad member
 * derives its upgrades and SAs from its model. Small weapon, SA and upgrade catalogues are filled
 * from tables, and CardWorld holds them with the two lists a CardTextBuilder writes into. Each
 * test first calls CollectCardWeapons or CollectCardSAs, then reads rows of those lists, because
 * the weapon lines and RAV values are looked up by row of the collected, card-ordered weapon list.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "cards/card_texts.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "fixtures/upgrades_fixture.h"
#include "lists/sa_entry_list.h"
#include "model/model_record.h"
#include "model/squad_member.h"
#include "saved_files/model_builder.h"

namespace {

// ---------------------------------------------------------------- catalogues

struct WeaponSpec {
    const char* name;
    // The collected weapon list is sorted by this value, not by weapon id.
    int cardOrder;
    int range;
    // A rav2 of -100 stands for no second value; FormatCardRAV shows it as "-".
    int rav1;
    int rav2;
    const char* cardText;
};

// Weapon ids are positions: 0 Heavy AC, 1 Light Gun, ..., 7 Rail Driver.
const WeaponSpec WEAPONS[] = {
    {"Heavy AC", 30, 24, 6, 3, ""},       {"Light Gun", 10, 0, 3, -100, ""},
    {"Missile Pod", 20, 36, 5, 4, "Guided"}, {"Flamer", 40, 8, 4, -100, "Close"},
    {"Carbine", 50, 12, 2, 1, ""},          {"Mortar", 60, 48, 3, 1, "Indirect"},
    {"Pistol", 70, 6, 1, 0, ""},            {"Rail Driver", 15, 30, 4, 3, ""},
};
// Index 7 in WEAPONS; its card order 15 sorts it between Light Gun (10) and Missile Pod (20).
constexpr int RAIL_DRIVER = 7;

// The weapon id is the table position, because weapons are added in order; only name, range, RAV
// pair, card text and card order differ between entries, and every other argument is the same for
// all weapons.
void FillWeapons(WeaponManager& weapons)
{
    for (const WeaponSpec& w : WEAPONS)
        weapons.Add(w.name, 0.5f, w.range, true, w.rav1, w.rav2, w.cardText, -1, -1, -1, -1, -1, -1, 1.0f,
                    w.cardOrder, 1, true, true, true, true, true, true, false, 4, 10, false, -1, true, 0);
}

// The defaults give an SA that is on cards, first in card order, allowed once and not shown with a
// multiplier.
struct SAShape {
    const char* name;
    bool onCard = true;
    int cardOrder = 0;
    int maxCount = 1;
    bool multiplied = false;
};

// SAs 0 to 79; those not given are "SA <id>", not on cards.
void FillSAs(SAManager& sas, const std::map<int, SAShape>& given)
{
    // Every id from 0 to 79 is added, so any SA id a test uses exists in the catalogue.
    for (int id = 0; id < 80; ++id) {
        // The default order 500 + id places unnamed SAs after all the named ones, which use orders
        // below 100.
        SAShape sa{"", false, 500 + id, 1, false};
        wxString name = wxString::Format("SA %d", id);
        const auto it = given.find(id);
        if (it != given.end()) {
            // A given entry replaces the whole shape, name included.
            sa = it->second;
            name = sa.name;
        }
        sas.Add(name, 0.0f, sa.onCard, sa.cardOrder, true, true, true, true, true, true, true, true,
                sa.maxCount, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, false, false, false, false, false, false, false,
                false, false, false, false, false, true, sa.multiplied, 0, 0, 0);
    }
}

// Beta takes order 2, maximum 3 and a multiplier, so two copies show as "Beta x2" before Alpha
// (order 7); Twice Allowed, allowed twice, shows its count as a plain number instead. Fortified,
// Hidden Edge and Entrenched are off the cards.
const std::map<int, SAShape> STANDARD_SAS = {
    {8, {"Fortified", false, 8}},        {10, {"Alpha", true, 7}},
    {11, {"Beta", true, 2, 3, true}},    {12, {"Hidden Edge", false, 12}},
    {13, {"Twice Allowed", true, 13, 2}}, {14, {"Fast Mover", true, 14}},
    {33, {"Overcharged", true, 33}},     {36, {"Entrenched", false, 36}},
    {44, {"Precision Tuning", true, 44}}, {64, {"Spotter Relay", true, 64}},
    {66, {"Target Designator", true, 66}},
};

// Only the name, card label, on-card flag (flag0) and card order (value3) are set; every other
// field keeps UpgradeFixture's value.
UpgradeFixture Upgrade(const wxString& name, const wxString& label, bool onCard, int cardOrder)
{
    UpgradeFixture u;
    u.name = name;
    u.cardLabel = label;
    u.flag0 = onCard;
    u.value3 = cardOrder;
    return u;
}

bool AddFixture(UpgradeManager& m, const UpgradeFixture& u)
{
    // The result of Add is returned but no test here checks it.
    return m.Add(u.name, u.flag0, u.cardLabel, u.value3, static_cast<float>(u.costFactor), u.maxCount,
                 u.forAircraft, u.forZEK, u.forInfantry, u.forPoweredArmor, u.forVehicle, u.purchasable, u.value6,
                 u.value7, u.value8, u.value9, u.value10, u.value11, u.value12, u.isAmp, u.isArmor, u.isFIST,
                 u.isFireproof, u.isMovement, u.isCombatEngineer, u.flag14, u.flag13, u.isPilot, u.flag16,
                 u.flag17, u.command, u.flag18, u.flag19, u.flag20, u.value14, u.value15, u.value16, u.flag21,
                 u.flag22, u.value17, u.printDescription, u.descriptionTitle, u.descriptionText,
                 u.descriptionCode);
}

// Upgrades 0 to 39; those not given are "Upgrade <id>", not on cards.
void FillUpgrades(UpgradeManager& upgrades, const std::map<int, UpgradeFixture>& given)
{
    // Upgrades are added in id order, so the map key is the upgrade id; ids not given are off the
    // cards with order 10000 + id.
    for (int id = 0; id < 40; ++id) {
        const auto it = given.find(id);
        AddFixture(upgrades, it != given.end() ? it->second
                                               : Upgrade(wxString::Format("Upgrade %d", id), "", false, 10000 + id));
    }
}

std::map<int, UpgradeFixture> StandardUpgrades()
{
    std::map<int, UpgradeFixture> u;
    // The given card orders are 10000 + id like the unnamed ones, except Gamma Kit, which takes
    // 10004.
    u[1] = Upgrade("Veteran Crew", "Veteran", true, 10001);
    u[3] = Upgrade("Amp Mark I", "Amped", true, 10003);
    u[4] = Upgrade("Amp Mark II", "Amped+", true, 10004);
    u[16] = Upgrade("FIST Team", "FIST", false, 10016);
    u[20] = Upgrade("Gamma Kit", "Gamma", true, 10004);
    u[21] = Upgrade("Quiet Kit", "Quiet", false, 10021);
    // value6 is the SA an upgrade grants; SASectionDoctrineRules passes it to AddUpgrade through
    // GetValue6ByID.
    u[21].value6 = 10;  // grants Alpha
    u[22] = Upgrade("Spotter Kit", "Spotter", false, 10022);
    u[22].value6 = 64;
    u[23] = Upgrade("Hidden Grant", "", false, 10023);
    u[23].value6 = 12;  // grants an SA that is not on cards
    u[24] = Upgrade("Drill Pack", "Drill", true, 10024);
    // A maximum above 1 makes the card show how many were bought, as in "[U] Drill 2".
    u[24].maxCount = 3;
    u[39] = Upgrade("Doctrine Drill", "Drilled", false, 10039);
    return u;
}

// The catalogues and the two lists that the main window holds.
struct CardWorld {
    WeaponManager weapons;
    SAManager sas;
    UpgradeManager upgrades;
    SAEntryList cardWeaponList;
    SAEntryList saWorkList;

    explicit CardWorld(const std::map<int, SAShape>& saSpecs = STANDARD_SAS,
                       const std::map<int, UpgradeFixture>& upgradeSpecs = StandardUpgrades())
    {
        FillWeapons(weapons);
        FillSAs(sas, saSpecs);
        FillUpgrades(upgrades, upgradeSpecs);
    }

    // Doctrine 0 is the default; SASectionDoctrineRules passes other doctrines, which add or drop
    // SAs and upgrades.
    CardTextBuilder Builder(int doctrineId = 0)
    {
        return CardTextBuilder(weapons, sas, upgrades, cardWeaponList, saWorkList, doctrineId);
    }
};

// Each entry reads name:id:quantity and ends with a blank. For weapon entries the id field holds
// the catalogue card order (Heavy AC shows 30), or -1 for a name the catalogue lacks.
wxString Entries(const SAEntryList& list)
{
    wxString text;
    for (int i = 0; i < list.GetCount(); ++i)
        text += wxString::Format("%s:%d:%d ", list.GetName(i), list.GetID(i), list.GetQuantity(i));
    return text;
}

// ---------------------------------------------------------------- RAV cells and numbers

TEST(CardTexts, RAVCellText)
{
    struct Case {
        int rav1, rav2;
        const char* text;
    };
    // A value of -50 or lower shows as "-" while -49 stays a number; when both values are at or
    // below -50 the cell reads "na".
    const Case cases[] = {{4, 3, "4/3"},    {-49, 2, "-49/2"},   {-50, 2, "-/2"}, {5, -100, "5/-"},
                          {-100, -100, "na"}, {0, 0, "0/0"}, {-50, -50, "na"}, {2, -49, "2/-49"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatCardRAV(c.rav1, c.rav2), c.text) << c.rav1 << "," << c.rav2;
}

TEST(CardTexts, NumbersWithThousandsSeparators)
{
    struct Case {
        int n;
        const char* text;
    };
    // The sign is not grouped with the digits: -999 keeps no separator, while -1000 becomes
    // "-1,000".
    const Case cases[] = {{12, "12"},
                          {999, "999"},
                          {1000, "1,000"},
                          {999999, "999,999"},
                          {1000000, "1,000,000"},
                          {214748364, "214,748,364"},
                          {2147483647, "2147,483,647"},
                          {-999, "-999"},
                          {-1000, "-1,000"},
                          {-1000000, "-1,000,000"},
                          {-1234567, "-1,234,567"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatCardNumber(c.n), c.text);
    EXPECT_EQ(AddThousandsSeparators(""), "");
}

// ---------------------------------------------------------------- weapon list and RAV values

TEST(CardTexts, AddCardWeaponCutsThePairMarkAndMerges)
{
    CardWorld world;
    SAEntryList list;
    // The blank and the two-letter mark in brackets are cut off the caller's string in place, so
    // both Heavy AC variants merge into one entry of quantity 2.
    wxString name = "Heavy AC (M)";
    AddCardWeapon(list, world.weapons, name);
    EXPECT_EQ(name, "Heavy AC");
    name = "Heavy AC (S)";
    AddCardWeapon(list, world.weapons, name);
    wxString mark = "(M)";
    // A mark with no name before it is kept whole and becomes an unknown entry with id -1.
    AddCardWeapon(list, world.weapons, mark);
    EXPECT_EQ(mark, "(M)");
    // Without the blank, four characters are still cut: "Gun(S)" (6 characters) leaves "Gu".
    wxString noBlank = "Gun(S)";
    AddCardWeapon(list, world.weapons, noBlank);
    EXPECT_EQ(noBlank, "Gu");
    EXPECT_EQ(Entries(list), "Heavy AC:30:2 (M):-1:1 Gu:-1:1 ");
}

TEST(CardTexts, CollectCardWeaponsInCardOrderWithQuantities)
{
    CardWorld world;
    CardTextBuilder texts = world.Builder();
    // Mounts adds three front mounts at once; the two Missile Pods on different sides merge into
    // one entry of quantity 2, and ids 400 and 401 are absent from the catalogue.
    const Model model = ModelBuilder()
                            .Mounts(0, "Heavy AC", WL_FRONT, 3)
                            .Mount(2, "Missile Pod", WL_LEFT)
                            .Mount(2, "Missile Pod", WL_RIGHT)
                            .Mount(400, "Ghost", WL_TURRET)
                            .Mount(401, "Spectre", WL_BACK)
                            .Build();
    const SquadMember member(&model);
    texts.CollectCardWeapons(member);
    // Ids the catalogue does not hold merge into one unnamed entry that sorts first.
    EXPECT_EQ(Entries(world.cardWeaponList), ":-1:2 Missile Pod:20:2 Heavy AC:30:3 ");

    const Model bare = ModelBuilder().Build();
    const SquadMember unarmed(&bare);
    texts.CollectCardWeapons(unarmed);
    // The second call cleared the list left by the first.
    EXPECT_EQ(world.cardWeaponList.GetCount(), 0);
}

TEST(CardTexts, RAVValuesAddModificationsAndTheAmp)
{
    CardWorld world;
    CardTextBuilder texts = world.Builder();
    const Model model = ModelBuilder()
                            .Mount(0, "Heavy AC", WL_FRONT)
                            .Mount(RAIL_DRIVER, "Rail Driver", WL_FRONT)
                            .Mount(1, "Light Gun", WL_FRONT)
                            .Mod33("Heavy AC", 2, 0)
                            .Mod33("Heavy AC", 3, 1)
                            .Mod44("Rail Driver", 2, 0)
                            .Mod44("Rail Driver", 3, 0)
                            .Mod33("Light Gun", 1, 0)
                            .Mod44("Light Gun", 1, 0)
                            .Build();
    SquadMember member(&model);
    texts.CollectCardWeapons(member);
    // Rows follow card order: 0 Light Gun (10), 1 Rail Driver (15), 2 Heavy AC (30), and the RAV
    // getters take these rows.
    ASSERT_EQ(Entries(world.cardWeaponList), "Light Gun:10:1 Rail Driver:15:1 Heavy AC:30:1 ");

    EXPECT_EQ(texts.GetCardRAV1(member, 2), 6 + 3);   // the later SA 33 entry replaces the earlier
    EXPECT_EQ(texts.GetCardRAV2(member, 2), 3 + 1);
    EXPECT_EQ(texts.GetCardRAV1(member, 1), 4 + 5);   // SA 44 entries add up
    EXPECT_EQ(texts.GetCardRAV1(member, 0), 3 + 2);   // one of each adds both
    EXPECT_EQ(texts.GetCardRAV2(member, 0), -100);    // no second value stays without a value

    // The amp adds 1 to the first value and 2 to the second, only on the row whose weapon id is 7.
    member.SetAmp(RAIL_DRIVER, 1, 2);
    EXPECT_EQ(texts.GetCardRAV1(member, 1), 4 + 5 + 1);
    EXPECT_EQ(texts.GetCardRAV2(member, 1), 3 + 2);
    EXPECT_EQ(texts.GetCardRAV1(member, 2), 9);       // other rows untouched
    EXPECT_EQ(texts.GetCardRAV2(member, 0), -100);
}

// ---------------------------------------------------------------- weapon lines

TEST(CardTexts, LocationTextsInCardOrder)
{
    struct Case {
        std::vector<int> locations;
        const char* text;
    };
    // Counts of one location merge; the order is front, back, turret, and left before right, with
    // unassigned shown as N after them.
    const Case cases[] = {
        {{WL_FRONT, WL_FRONT}, "F2"},
        {{WL_FRONT, WL_BACK, WL_TURRET}, "F1/B1/T1"},
        {{WL_TURRET, WL_BACK, WL_FRONT}, "F1/B1/T1"},
        {{WL_UNASSIGNED}, "N"},
        {{WL_LEFT, WL_UNASSIGNED, WL_LEFT}, "L2/N"},
        {{WL_UNASSIGNED, WL_RIGHT, WL_LEFT}, "L1/R1/N"},
    };
    for (const Case& c : cases) {
        ModelBuilder builder;
        for (int location : c.locations)
            builder.Mount(0, "Heavy AC", location);
        EXPECT_EQ(GetCardWeaponLocations(builder.Build(), "Heavy AC"), c.text);
    }
    const Model model = ModelBuilder().Mount(0, "Heavy AC", WL_FRONT).Build();
    // The name must match exactly, case included; a name the model does not mount also gives an
    // empty text.
    EXPECT_EQ(GetCardWeaponLocations(model, "heavy AC"), "");
    EXPECT_EQ(GetCardWeaponLocations(model, "Light Gun"), "");
}

TEST(CardTexts, WeaponLineCountLocationsRangeAndCardText)
{
    CardWorld world;
    CardTextBuilder texts = world.Builder();
    const Model model = ModelBuilder()
                            .Mounts(0, "Heavy AC", WL_FRONT, 2)
                            .Mount(1, "Light Gun", WL_UNASSIGNED)
                            .Mount(2, "Missile Pod", WL_LEFT)
                            .Mount(2, "Missile Pod", WL_RIGHT)
                            .Mount(3, "Flamer", WL_TURRET)
                            .Build();
    const SquadMember member(&model);
    texts.CollectCardWeapons(member);
    ASSERT_EQ(Entries(world.cardWeaponList), "Light Gun:10:1 Missile Pod:20:2 Heavy AC:30:2 Flamer:40:1 ");
    // A line reads "x<count> (<locations>)", then ", Rng (<range>)" when the range is not 0, then
    // the weapon's card text if any.
    EXPECT_EQ(texts.GetCardWeaponLine(member, 0), "x1 (N)");  // range 0: no range part
    EXPECT_EQ(texts.GetCardWeaponLine(member, 1), "x2 (L1/R1), Rng (36), Guided");
    EXPECT_EQ(texts.GetCardWeaponLine(member, 2), "x2 (F2), Rng (24)");
    EXPECT_EQ(texts.GetCardWeaponLine(member, 3), "x1 (T1), Rng (8), Close");
}

TEST(CardTexts, WeaponLineForANameTheModelOrCatalogueLacks)
{
    CardWorld world;
    CardTextBuilder texts = world.Builder();
    const Model model = ModelBuilder().Mount(400, "Ghost", WL_FRONT).Build();
    const SquadMember member(&model);
    texts.CollectCardWeapons(member);
    // The catalogue gives no name, so no system matches and no range is known.
    EXPECT_EQ(texts.GetCardWeaponLine(member, 0), "x1 ()");
}

TEST(CardTexts, WeaponLineModificationNotesOnlyWhenShownOnCards)
{
    struct Case {
        bool show33, show44;
        const char* line;
    };
    // The notes follow the fixed order Overcharged (SA 33) then Precision Tuning (SA 44), though
    // the model lists Mod44 first, and each appears only while its SA is on cards.
    const Case cases[] = {
        {true, true, "x1 (F1), Rng (24), Overcharged, Precision Tuning"},
        {false, true, "x1 (F1), Rng (24), Precision Tuning"},
        {true, false, "x1 (F1), Rng (24), Overcharged"},
        {false, false, "x1 (F1), Rng (24)"},
    };
    for (const Case& c : cases) {
        std::map<int, SAShape> sas = STANDARD_SAS;
        sas[33].onCard = c.show33;
        sas[44].onCard = c.show44;
        auto world = std::make_unique<CardWorld>(sas);
        CardTextBuilder texts = world->Builder();
        const Model model =
            ModelBuilder().Mount(0, "Heavy AC", WL_FRONT).Mod44("Heavy AC", 0, 1).Mod33("Heavy AC", 1, 0).Build();
        const SquadMember member(&model);
        texts.CollectCardWeapons(member);
        EXPECT_EQ(texts.GetCardWeaponLine(member, 0), c.line);
    }
}

TEST(CardTexts, AmpNoteTakesTheUpgradeOfTheSecondBonus)
{
    struct Case {
        int ampedWeapon;
        int value11;
        bool amp3OnCard, amp4OnCard;
        const char* railLine;
    };
    // The amp's value11 picks the note's upgrade: 0 gives upgrade 3 ("Amped"), 1 gives upgrade 4
    // ("Amped+"). The note appears only on the amped weapon's row and only when that upgrade is on
    // cards. Amping weapon 0 moves the note to the Heavy AC row, and weapon -1 puts it on no row.
    const Case cases[] = {
        {RAIL_DRIVER, 0, true, true, "x1 (F1), Rng (30), Amped"},
        {RAIL_DRIVER, 1, true, true, "x1 (F1), Rng (30), Amped+"},
        {RAIL_DRIVER, 0, false, true, "x1 (F1), Rng (30)"},
        {RAIL_DRIVER, 1, true, false, "x1 (F1), Rng (30)"},
        {0, 1, true, true, "x1 (F1), Rng (30)"},
        {-1, 1, true, true, "x1 (F1), Rng (30)"},
    };
    for (const Case& c : cases) {
        std::map<int, UpgradeFixture> upgrades = StandardUpgrades();
        upgrades[3].flag0 = c.amp3OnCard;
        upgrades[4].flag0 = c.amp4OnCard;
        auto world = std::make_unique<CardWorld>(STANDARD_SAS, upgrades);
        CardTextBuilder texts = world->Builder();
        const Model model =
            ModelBuilder().Mount(RAIL_DRIVER, "Rail Driver", WL_FRONT).Mount(0, "Heavy AC", WL_FRONT).Build();
        SquadMember member(&model);
        member.SetAmp(c.ampedWeapon, 2, c.value11);
        texts.CollectCardWeapons(member);
        // Rail Driver (order 15) precedes Heavy AC (30), so row 0 is the rail line.
        ASSERT_EQ(world->cardWeaponList.GetName(0), "Rail Driver");
        EXPECT_EQ(texts.GetCardWeaponLine(member, 0), c.railLine) << c.ampedWeapon << " " << c.value11;
        const wxString acLine = c.ampedWeapon == 0 && c.amp4OnCard ? "x1 (F1), Rng (24), Amped+" : "x1 (F1), Rng (24)";
        EXPECT_EQ(texts.GetCardWeaponLine(member, 1), acLine);
    }
}

// ---------------------------------------------------------------- SA section

TEST(CardTexts, SASectionMergesCountsAndMarksUpgrades)
{
    CardWorld world;
    CardTextBuilder texts = world.Builder();
    // Beta twice gives "Beta x2"; Gamma's upgrade, on cards, follows with the [U] mark after the
    // model SAs; the section ends with a period.
    const Model model = ModelBuilder().SA(10).SA(11).SA(11).SA(12).Build();
    SquadMember member(&model);
    member.AddUpgrade(20, 5, -1, 0);
    texts.CollectCardSAs(member);
    EXPECT_EQ(world.saWorkList.GetCardText(), "Beta x2, Alpha, [U] Gamma.");

    const Model bare = ModelBuilder().Build();
    // An empty section is still closed by its period.
    texts.CollectCardSAs(SquadMember(&bare));
    EXPECT_EQ(world.saWorkList.GetCount(), 0);
    EXPECT_EQ(world.saWorkList.GetCardText(), ".");
}

TEST(CardTexts, SASectionFromUpgradesAndRepeats)
{
    CardWorld world;
    CardTextBuilder texts = world.Builder();
    // Alpha (once only) from the model and from an upgrade shows no number; an
    // SA allowed twice counts; an SA off the cards is left out even when granted;
    // an upgrade whose flag is clear is not listed although its SA is.
    const Model model = ModelBuilder().SA(10).SA(13).Build();
    SquadMember member(&model);
    member.AddUpgrade(21, 0, 10, 0);
    member.AddUpgrade(23, 0, 12, 0);
    // Drill Pack twice shows "Drill 2" because its maximum is 3.
    member.AddUpgrade(24, 0, -1, 0);
    member.AddUpgrade(24, 0, -1, 0);
    texts.CollectCardSAs(member);
    EXPECT_EQ(world.saWorkList.GetCardText(), "Alpha, Twice Allowed 1, [U] Drill 2.");
}

TEST(CardTexts, SASectionIncludesSA14OfTheMembersOwnList)
{
    CardWorld world;
    CardTextBuilder texts = world.Builder();
    const Model model = ModelBuilder().Stats(9, 5, 6, 0).SA(10).Build();
    SquadMember member(&model);
    texts.CollectCardSAs(member);
    EXPECT_EQ(world.saWorkList.GetCardText(), "Alpha.");
    // The fourth argument changes MV: 9 + 1 = 10 gives SA 14 (Fast Mover), so it joins the section
    // along with Veteran.
    member.AddUpgrade(1, 10, -1, 1);
    texts.CollectCardSAs(member);
    EXPECT_EQ(world.saWorkList.GetCardText(), "Alpha, Fast Mover, [U] Veteran.");
}

struct DoctrineCase {
    const char* what;
    int doctrine;
    int type;
    int affiliation;
    std::vector<int> modelSAs;
    std::vector<int> upgrades;
    const char* text;
};

TEST(CardTexts, SASectionDoctrineRules)
{
    const DoctrineCase cases[] = {
        {"doctrine 1 adds SA 36 to infantry, even off the cards", 1, 3, 0, {}, {}, "Entrenched."},
        {"doctrine 1 adds nothing to a vehicle", 1, 4, 0, {}, {}, "."},
        {"doctrine 6 adds SA 8 to non-infantry", 6, 4, 0, {}, {}, "Fortified."},
        {"doctrine 6 adds nothing to infantry", 6, 3, 0, {}, {}, "."},
        {"SA 64 shown normally", 0, 3, 0, {64}, {}, "Spotter Relay."},
        {"SA 64 dropped for a member that requires a FIST", 0, 4, 0, {64, 66}, {}, "Target Designator."},
        {"doctrine 10 infantry: SA 64 dropped, FIST upgrade listed", 10, 3, 0, {64}, {}, "[U] FIST."},
        {"doctrine 10 infantry requiring a FIST gets no FIST upgrade", 10, 3, 0, {66}, {}, "Target Designator."},
        {"doctrine 10 vehicle keeps SA 64", 10, 4, 0, {64}, {}, "Spotter Relay."},
        {"an SA 64 granted by an upgrade is always listed", 10, 3, 0, {}, {22}, "Spotter Relay, [U] FIST."},
        {"doctrine 3, affiliation 5: upgrade 39 listed", 3, 2, 5, {}, {}, "[U] Drilled."},
        {"doctrine 3, affiliation 5 with upgrade 1: no upgrade 39", 3, 2, 5, {}, {1}, "[U] Veteran."},
        {"doctrine 3, another affiliation: no upgrade 39", 3, 2, 4, {}, {}, "."},
        {"upgrade 39 bought under another doctrine is not flagged", 0, 2, 5, {}, {39}, "."},
    };
    // Types 3 and 4 stand for infantry and a vehicle, as the case texts describe.
    for (const DoctrineCase& c : cases) {
        SCOPED_TRACE(c.what);
        CardWorld world;
        CardTextBuilder texts = world.Builder(c.doctrine);
        ModelBuilder builder;
        builder.Type(c.type).Affiliation(c.affiliation);
        for (int sa : c.modelSAs)
            builder.SA(sa);
        const Model model = builder.Build();
        SquadMember member(&model);
        for (int upgrade : c.upgrades)
            member.AddUpgrade(upgrade, 0, world.upgrades.GetValue6ByID(upgrade), 0);
        texts.CollectCardSAs(member);
        EXPECT_EQ(world.saWorkList.GetCardText(), c.text);
    }
}

// ---------------------------------------------------------------- squad member

TEST(SquadMemberForCards, StartsFromItsModel)
{
    const Model model = ModelBuilder().Stats(10, 5, 6, 0).SA(14).SA(66).TV(120).Build();
    const SquadMember member(&model);
    EXPECT_EQ(&member.GetModel(), &model);
    EXPECT_EQ(member.GetUpgradeCount(), 0);
    EXPECT_EQ(member.GetUpgradeId(0), -1);
    EXPECT_EQ(member.GetUpgradesTV(), 0);
    EXPECT_EQ(member.GetAmpedWeaponId(), -1);
    EXPECT_EQ(member.GetAmpValue10(), 0);
    EXPECT_EQ(member.GetAmpValue11(), 0);
    EXPECT_EQ(member.GetMV(), 10);
    EXPECT_TRUE(member.HasSA14());
    EXPECT_EQ(member.GetSACount(), 2);
    EXPECT_TRUE(member.RequiresFIST());

    // With no model, the member reads a default model of type 0 and no SAs.
    const SquadMember orphan(nullptr);
    EXPECT_EQ(orphan.GetModel().GetType(), 0);
    EXPECT_EQ(orphan.GetSACount(), 0);
}

TEST(SquadMemberForCards, UpgradesInPurchaseOrder)
{
    const Model model = ModelBuilder().SA(5).Build();
    SquadMember member(&model);
    // The arguments are id, TV, granted SA (-1 for none) and MV change; the same upgrade may be
    // bought twice and keeps its places.
    member.AddUpgrade(7, 12, 40, 0);
    member.AddUpgrade(16, 3, -1, 0);
    member.AddUpgrade(7, 12, 40, 0);
    EXPECT_EQ(member.GetUpgradeCount(), 3);
    EXPECT_EQ(member.GetUpgradeId(0), 7);
    EXPECT_EQ(member.GetUpgradeId(1), 16);
    EXPECT_EQ(member.GetUpgradeId(2), 7);
    // Indexes past the end or below 0 give -1.
    EXPECT_EQ(member.GetUpgradeId(3), -1);
    EXPECT_EQ(member.GetUpgradeId(-1), -1);
    // The TV sums all three purchases: 12 + 3 + 12 = 27.
    EXPECT_EQ(member.GetUpgradesTV(), 27);
    EXPECT_TRUE(member.HasUpgrade(16));
    EXPECT_FALSE(member.HasUpgrade(9));
    // The model's SAs and the SAs the upgrades grant; not the own list's SA 14.
    EXPECT_TRUE(member.HasSA(5));
    EXPECT_TRUE(member.HasSA(40));
    EXPECT_FALSE(member.HasSA(41));
    EXPECT_TRUE(member.RequiresFIST());
}

TEST(SquadMemberForCards, SA14FollowsTheMovementValue)
{
    const Model slow = ModelBuilder().Stats(9, 5, 6, 0).SA(3).Build();
    SquadMember member(&slow);
    EXPECT_FALSE(member.HasSA14());
    // MV goes from 9 to 10, which adds SA 14 to the member's own list, not to what HasSA checks.
    member.AddUpgrade(1, 0, -1, 1);
    EXPECT_TRUE(member.HasSA14());
    EXPECT_EQ(member.GetSACount(), 2);
    EXPECT_EQ(member.GetSAId(1), 14);
    EXPECT_FALSE(member.HasSA(14));
    // MV 12 still has SA 14, which is not added a second time.
    member.AddUpgrade(2, 0, -1, 2);
    EXPECT_EQ(member.GetSACount(), 2);  // added once
    // MV falls to 9 (12 - 3), removing SA 14 and leaving only the model's SA 3.
    member.AddUpgrade(3, 0, -1, -3);
    EXPECT_FALSE(member.HasSA14());
    EXPECT_EQ(member.GetSACount(), 1);
    EXPECT_EQ(member.GetSAId(0), 3);

    const Model fast = ModelBuilder().Stats(12, 5, 6, 0).SA(14).SA(3).Build();
    SquadMember quick(&fast);
    // A model that starts with SA 14 loses it from the member's list once MV drops from 12 to 9.
    quick.AddUpgrade(1, 0, -1, -3);
    EXPECT_FALSE(quick.HasSA14());
    EXPECT_EQ(quick.GetSACount(), 1);
    EXPECT_EQ(quick.GetSAId(0), 3);
    EXPECT_EQ(fast.GetSACount(), 2);  // the model's list is never changed
}

}  // namespace
