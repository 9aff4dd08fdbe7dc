/*
 * Tests how fitted weapons and their texts are derived from weapon locations. CollectFittedWeapons
 * groups the location entries by base name into an SAEntryList in card order. The cost, close
 * assault, card RAV, hard point, TV and column builders then read that list together with the
 * weapon and SA catalogues and the two modification lists. The Loadout fixture fills the
 * catalogues for each test; tests append location entries, call Collect, then check the resulting
 * numbers and texts.
 */
#include <gtest/gtest.h>

#include "design/loadout_texts.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_mod_list.h"
#include "lists/sa_entry_list.h"
#include "rules_catalogues.h"

namespace {

// Builds a weapon catalogue entry from the fields these tests read; the fixture's other fields
// keep their defaults.
WeaponFixture Weapon(const char* name, int cardOrder, bool hasRAV, int rav1, int rav2, double hardPoints, int tv)
{
    WeaponFixture w;
    w.name = name;
    w.cardOrder = cardOrder;
    w.hasRAV = hasRAV;
    w.rav1 = rav1;
    w.rav2 = rav2;
    w.hardPoints = hardPoints;
    w.tv = tv;
    return w;
}

// A catalogue of five weapon types, SA 33 "Amp" (+1 RAV1, TV 4, 0.5 hard
// points) and SA 44 "Boost" (+2 RAV2, TV 3).
struct Loadout {
    WeaponManager weapons;
    SAManager sas;
    WeaponLocations locations;
    SAEntryList fitted;
    WeaponModList mods33;
    WeaponModList mods44;

    // Card orders make Rocket Pod 1, Flamer 2, Laser 3, Claw 4 and Mortar 5, so fitted lists sort
    // in that order whatever order the entries were appended in. A RAV of -100 marks a value the
    // weapon lacks.
    Loadout()
    {
        WeaponFixture laser = Weapon("Laser", 3, true, 4, 2, 1.5, 10);
        laser.cardText = "Beam";
        FillWeapons(weapons, {{1, laser},
                              {2, Weapon("Rocket Pod", 1, true, -100, 3, 1.0, 6)},
                              {3, Weapon("Flamer", 2, false, -100, -100, 1.0, 54)},
                              {4, Weapon("Claw", 4, true, -2, 5, 0.5, 2)},
                              {5, Weapon("Mortar", 5, true, 3, 3, 2.0, 12)}});
        SAFixture amp;
        amp.name = "Amp";
        amp.rav1Bonus = 1;
        amp.tv = 4;
        amp.hardPoints = 0.5;
        SAFixture boost;
        boost.name = "Boost";
        boost.rav2Bonus = 2;
        boost.tv = 3;
        FillSAs(sas, {{33, amp}, {44, boost}});
    }

    // Rebuilds fitted from locations, so tests call it after changing locations and before reading
    // fitted.
    void Collect() { CollectFittedWeapons(fitted, weapons, locations); }
};

}  // namespace

TEST(FittedWeapons, OneEntryPerWeaponInCardOrderWithPairsCountingTwo)
{
    Loadout l;
    l.locations.Append(WL_UNASSIGNED, "Mystery");
    l.locations.Append(WL_FRONT, "Laser");
    l.locations.Append(WL_LEFT, "Rocket Pod (M)");
    l.locations.Append(WL_RIGHT, "Rocket Pod (M)");
    l.locations.Append(WL_TURRET, "Laser (S)");
    l.locations.Append(WL_TURRET, "Laser (S)");
    l.locations.Append(WL_UNASSIGNED, "Flamer");
    // Unknown weapons share card order -1 and keep the lists' order: Left before Right.
    l.locations.Append(WL_RIGHT, "Stranger");
    l.locations.Append(WL_LEFT, "Alien");
    l.Collect();

    struct Entry {
        const char* name;
        int cardOrder;
        int quantity;
    };
    // The suffixes (M) and (S) fold into the base name and each entry counts one. So two Rocket
    // Pod (M) give 2, and Laser plus two Laser (S) give 3. Unknown names get card order -1 and
    // sort first, in list order: Left, Right, then Unassigned.
    const Entry expected[] = {{"Alien", -1, 1},     {"Stranger", -1, 1}, {"Mystery", -1, 1},
                              {"Rocket Pod", 1, 2}, {"Flamer", 2, 1},    {"Laser", 3, 3}};
    ASSERT_EQ(l.fitted.GetCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(l.fitted.GetName(i), expected[i].name);
        EXPECT_EQ(l.fitted.GetID(i), expected[i].cardOrder);
        EXPECT_EQ(l.fitted.GetQuantity(i), expected[i].quantity);
    }

    // An empty location list yields an empty fitted list rather than stale entries.
    l.locations.Clear();
    l.Collect();
    EXPECT_EQ(l.fitted.GetCount(), 0);
}

TEST(FittedWeapons, LocationTextInCardOrderOfLocations)
{
    struct Case {
        std::vector<std::pair<WeaponLocation, const char*>> items;
        const char* expected;
    };
    // Locations are counted in this order: Front first, Back before Turret, Left before Right, and
    // N for unassigned last, without a count. Only entries whose base name equals Laser are
    // counted, so Lasers and Flamer give an empty text.
    const Case cases[] = {
        {{{WL_FRONT, "Laser"}, {WL_LEFT, "Laser"}, {WL_LEFT, "Laser"}}, "F1/L2"},
        {{{WL_RIGHT, "Laser (M)"}, {WL_LEFT, "Laser (M)"}}, "L1/R1"},
        {{{WL_TURRET, "Laser (S)"}, {WL_TURRET, "Laser (S)"}, {WL_UNASSIGNED, "Laser"}}, "T2/N"},
        {{{WL_TURRET, "Laser"}, {WL_BACK, "Laser"}, {WL_FRONT, "Laser"}}, "F1/B1/T1"},
        {{{WL_UNASSIGNED, "Laser"}}, "N"},
        {{{WL_FRONT, "Laser (M)"}, {WL_FRONT, "Laser (M)"}}, "F2"},
        {{{WL_FRONT, "Lasers"}, {WL_FRONT, "Flamer"}}, ""},
    };
    for (const Case& c : cases) {
        WeaponLocations locations;
        for (const auto& item : c.items)
            locations.Append(item.first, item.second);
        EXPECT_EQ(GetWeaponLocationText(locations, "Laser"), c.expected);
    }
}

TEST(FittedWeapons, EveryFurtherCopyOfAModifiedWeaponPaysTheModificationAgain)
{
    Loadout l;
    for (int i = 0; i < 3; ++i)
        l.locations.Append(WL_FRONT, "Laser");
    l.locations.Append(WL_FRONT, "Flamer");
    l.Collect();
    EXPECT_EQ(ComputeWeaponModCost(l.fitted, l.mods33, l.mods44), 0);

    // The first copy is paid with the SA, and each further copy pays the modification again. Three
    // Lasers with a modification costing 4 pay 2 x 4 = 8, and the one costing 3 adds 2 x 3 = 6,
    // for 14 in all.
    l.mods33.Add("Laser", 1, 0, 4, 33);
    EXPECT_EQ(ComputeWeaponModCost(l.fitted, l.mods33, l.mods44), 8);
    l.mods33.Add("Flamer", 1, 0, 4, 33);  // fitted once: paid with the SA
    l.mods44.Add("Gone", 0, 2, 3, 44);    // not fitted
    EXPECT_EQ(ComputeWeaponModCost(l.fitted, l.mods33, l.mods44), 8);
    l.mods44.Add("Laser", 0, 2, 3, 44);
    EXPECT_EQ(ComputeWeaponModCost(l.fitted, l.mods33, l.mods44), 14);
}

TEST(FittedWeapons, CloseAssaultTotalsCountRAVWeaponsWithModificationsFlooredAtZero)
{
    Loadout l;
    EXPECT_EQ(ComputeCloseAssaultTotals(l.fitted, l.weapons, l.mods33, l.mods44).weapons1, 0);

    for (const char* item : {"Laser", "Laser (M)", "Laser (M)", "Rocket Pod (S)", "Rocket Pod (S)", "Flamer", "Claw"})
        l.locations.Append(WL_FRONT, item);
    l.Collect();
    l.mods33.Add("Laser", 1, 0, 4, 33);
    l.mods44.Add("Laser", 0, 2, 3, 44);
    l.mods33.Add("Flamer", 5, 5, 4, 33);  // no RAV values: nothing, whatever the modification
    l.mods44.Add("Rocket Pod", 1, 0, 3, 44);  // -100 + 1 stays below 0

    // The floor at zero applies after the modifications are added, so Rocket Pod's -100 + 1 = -99
    // still counts 0. Flamer's bonuses are ignored because it has no RAV.
    const CloseAssaultTotals totals = ComputeCloseAssaultTotals(l.fitted, l.weapons, l.mods33, l.mods44);
    // Laser 3 x (5, 4); Rocket Pod 2 x (0, 3); Claw 1 x (0, 5).
    EXPECT_EQ(totals.weapons1, 15);
    EXPECT_EQ(totals.weapons2, 12 + 6 + 5);
}

TEST(FittedWeapons, DesignCardRAVAddsBothModificationsWithoutSkipping)
{
    Loadout l;
    for (const char* item : {"Rocket Pod", "Flamer", "Laser", "Mystery"})
        l.locations.Append(WL_UNASSIGNED, item);
    l.Collect();  // Mystery, Rocket Pod, Flamer, Laser
    l.mods33.Add("Rocket Pod", 1, 0, 4, 33);
    l.mods33.Add("Laser", 1, 0, 4, 33);
    l.mods44.Add("Laser", 0, 2, 3, 44);

    struct Case {
        int i;
        int rav1;
        int rav2;
    };
    // Index 0 is the unknown Mystery, with -1 for both halves. Unlike the totals, card RAV is not
    // floored, so Rocket Pod shows -100 + 1 = -99, and Flamer keeps -100.
    const Case cases[] = {{0, -1, -1}, {1, -99, 3}, {2, -100, -100}, {3, 5, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetDesignCardRAV1(l.fitted, l.weapons, l.mods33, l.mods44, c.i), c.rav1) << c.i;
        EXPECT_EQ(GetDesignCardRAV2(l.fitted, l.weapons, l.mods33, l.mods44, c.i), c.rav2) << c.i;
    }
}

// Hard points add the SA's own once to the weapon's per copy. TV adds the SA's TV per copy to the
// weapon's TV taken once, all scaled by track over 12. For example, Amp and Boost on two Lasers at
// track 6 give (10 + 2 x 7) x 6 / 12 = 12.
TEST(LoadoutTexts, WeaponHardPointsAndValueShares)
{
    Loadout l;
    struct Case {
        const char* weapon;
        const char* sa1;
        const char* sa2;
        int count;
        int track;
        const char* hp;
        const char* tv;
    };
    const Case cases[] = {
        {"Laser", "None", "None", 2, 6, "3", "5"},      // 1.5 x 2; 10 x 6 / 12
        {"Laser", "Amp", "None", 2, 6, "3.5", "9"},     // SA hard points once, TV per copy: 10 + 2 x 4
        {"Laser", "Amp", "Boost", 2, 6, "3.5", "12"},   // 10 + 2 x 7
        {"Claw", "None", "Amp", 3, 12, "2", "14"},      // 1.5 + 0.5; 2 + 3 x 4
        {"Flamer", "None", "None", 1, 7, "1", "31"},    // the exact half at track 7
        {"Unknown", "Nobody", "None", 2, 12, "0", "0"}, // names not in a catalogue count 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetWeaponHPText(l.weapons, l.sas, c.weapon, c.sa1, c.sa2, c.count), c.hp) << c.weapon << c.sa1;
        EXPECT_EQ(GetWeaponTVText(l.weapons, l.sas, c.weapon, c.sa1, c.sa2, c.count, c.track), c.tv)
            << c.weapon << c.sa1;
    }
}

TEST(LoadoutTexts, ColumnsShowTheFirstFourTypesInCardOrder)
{
    Loadout l;
    for (const char* item : {"Mortar", "Claw", "Laser (M)", "Flamer", "Rocket Pod", "Laser (M)"})
        l.locations.Append(WL_UNASSIGNED, item);
    l.locations.Append(WL_FRONT, "Mortar");
    l.mods33.Add("Laser", 1, 0, 4, 33);
    l.mods44.Add("Laser", 0, 2, 3, 44);
    l.mods44.Add("Rocket Pod", 0, 2, 3, 44);
    l.mods33.Add("Flamer", 1, 0, 4, 33);
    l.Collect();
    // Track 12 leaves TVs unscaled. Five types are fitted, but only the first four card orders
    // fill columns, so Mortar is dropped even though it is fitted twice.
    const auto columns = BuildLoadoutColumns(l.fitted, l.locations, l.weapons, l.sas, l.mods33, l.mods44, 12);

    struct Expected {
        const char* name;
        const char* mod;
        const char* number;
        const char* rav;
        const char* location;
    };
    // The RAV text shows - for a -100 half and na when neither half has a value. The mod text
    // lists the modifying SAs by name, or None when there are none.
    const Expected expected[] = {
        {"Rocket Pod", "Boost", "1", "-/5", "N"},
        {"Flamer", "Amp", "1", "na", "N"},  // -99 / -100 are no values
        {"Laser", "Amp, Boost", "2", "5/4", "N"},
        {"Claw", "None", "1", "-2/5", "N"},
    };
    for (int k = 0; k < LOADOUT_COLUMNS; ++k) {
        EXPECT_EQ(columns[k].name, expected[k].name);
        EXPECT_EQ(columns[k].mod, expected[k].mod) << k;
        EXPECT_EQ(columns[k].number, expected[k].number) << k;
        EXPECT_EQ(columns[k].rav, expected[k].rav) << k;
        EXPECT_EQ(columns[k].location, expected[k].location) << k;
    }
    // The modifying SAs' hard points count once, their TV once per copy.
    EXPECT_EQ(columns[2].cardText, "Beam");
    // For the Laser: 1.5 x 2 + 0.5 = 3.5 hard points and 10 + 2 x 7 = 24 TV.
    EXPECT_EQ(columns[2].hp, "3.5");
    EXPECT_EQ(columns[2].tv, "24");
    EXPECT_EQ(columns[3].cardText, "");
}

TEST(LoadoutTexts, ColumnsWithoutWeaponsAreEmpty)
{
    Loadout l;
    l.locations.Append(WL_BACK, "Laser");
    l.Collect();
    // One Laser at the back at track 6 gives location B1 and TV 10 x 6 / 12 = 5. The three other
    // columns must hold empty strings in every field.
    const auto columns = BuildLoadoutColumns(l.fitted, l.locations, l.weapons, l.sas, l.mods33, l.mods44, 6);
    EXPECT_EQ(columns[0].location, "B1");
    EXPECT_EQ(columns[0].tv, "5");
    for (int k = 1; k < LOADOUT_COLUMNS; ++k) {
        const LoadoutColumn& c = columns[k];
        for (const wxString* text : {&c.name, &c.mod, &c.cardText, &c.number, &c.tv, &c.hp, &c.rav, &c.location})
            EXPECT_TRUE(text->empty()) << k;
    }

    // An empty fitted list gives empty columns even though locations still hold the Laser, so
    // columns come from fitted, not from locations.
    SAEntryList none;
    for (const LoadoutColumn& c : BuildLoadoutColumns(none, l.locations, l.weapons, l.sas, l.mods33, l.mods44, 6))
        EXPECT_TRUE(c.name.empty() && c.rav.empty() && c.hp.empty() && c.tv.empty());
}
