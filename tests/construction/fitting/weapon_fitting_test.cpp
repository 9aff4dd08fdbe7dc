// Fitting, removing and moving weapons on the item texts of the location lists.
#include <functional>

#include <gtest/gtest.h>

#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_fitting.h"
#include "fitting/weapon_mod_list.h"
#include "rules_catalogues.h"

namespace {

constexpr int GUN = 3;        // 3 hard points, TV 10
constexpr int LIGHT = 4;      // 1 hard point, TV 4, uses ammunition
constexpr int HEAVY = 5;      // size class 6, single only by rule
constexpr int RARE = 6;       // at most one per model
constexpr int MODDED = 7;     // 1 hard point
// Uses the shared unpairable id, so this launcher fits singly but is refused as a matched pair,
// before its hard points are even checked.
constexpr int MISSILE = UNPAIRABLE_WEAPON_ID;
// The ids under which TestSAs registers Overcharge and Tuning and under which the tests record
// modifications, so removal can name the SAs it frees.
constexpr int SA_OVERCHARGE = 33;
constexpr int SA_TUNING = 44;

// sizeClass 1 and maxCount 4 unless given; only Big Gun and Rare Gun change them.
WeaponFixture Weapon(const char* name, double hardPoints, int tv, int sizeClass = 1, int maxCount = 4)
{
    WeaponFixture w;
    w.name = name;
    w.hardPoints = hardPoints;
    w.tv = tv;
    w.sizeClass = sizeClass;
    w.maxCount = maxCount;
    w.forVehicle = true;
    return w;
}

std::map<int, WeaponFixture> TestWeapons()
{
    std::map<int, WeaponFixture> weapons{
        {GUN, Weapon("Gun", 3.0, 10)},
        {LIGHT, Weapon("Light Gun", 1.0, 4)},
        {HEAVY, Weapon("Big Gun", 2.0, 20, 6)},
        {RARE, Weapon("Rare Gun", 1.0, 6, 1, 1)},
        {MODDED, Weapon("Modded Gun", 1.0, 8)},
        {MISSILE, Weapon("Cruise Missile Launcher", 4.0, 60)},
    };
    // Fitting Light Gun sets the state's ammunition flag, which the pair-mark test checks at its
    // end.
    weapons[LIGHT].usesAmmo = true;
    return weapons;
}

std::map<int, SAFixture> TestSAs()
{
    // Overcharge and Tuning are registered only under their ids; these names are what UnfitWeapon
    // reports as freed SAs.
    SAFixture overcharge;
    overcharge.name = "Overcharge";
    overcharge.rav1Bonus = 1;
    overcharge.rav2Bonus = 1;
    overcharge.tv = 10;
    SAFixture tuning;
    tuning.name = "Tuning";
    tuning.rav2Bonus = 1;
    tuning.tv = 6;
    return {{SA_OVERCHARGE, overcharge}, {SA_TUNING, tuning}};
}

// Holds the catalogues, model, editor state, location lists and both modification lists, all of
// which the fitting functions change in place.
class WeaponFittingTest : public ::testing::Test {
public:
    void SetUp() override
    {
        FillWeapons(weapons, TestWeapons());
        FillSAs(sas, TestSAs());
        // A vehicle with movement class 3, damage track 4 and 4 hard points, the baseline for
        // every test and every Restart.
        model.SetType(MT_VEHICLE);
        model.SetMovementClass(3);
        model.SetDamageTrack(4);
        model.SetHardPoints(4);
    }

    // A fresh catalogue, model and lists, as after SetUp.
    void Restart()
    {
        // Every member is replaced, the lists cleared and SetUp rerun, so one table case's setup
        // and fits cannot leak into the next.
        weapons = WeaponManager();
        sas = SAManager();
        model = EditedModel();
        state = EditorState();
        locations.Clear();
        mods33.Clear();
        mods44.Clear();
        SetUp();
    }

    WeaponFitResult Fit(const wxString& name, bool matched = false, bool sameLocation = false,
                        bool ignoreLimits = false)
    {
        // The request carries the two pair check boxes and whether limits are ignored; FitWeapon
        // changes model, state, catalogue counts and lists together.
        WeaponFitRequest request;
        request.name = name;
        request.matched = matched;
        request.sameLocation = sameLocation;
        request.ignoreLimits = ignoreLimits;
        return FitWeapon(model, state, weapons, locations, request);
    }

    WeaponMoveResult Move(WeaponLocation from, WeaponLocation to, int item, bool ignoreLimits = false)
    {
        // ignoreLimits lets a move into the turret go through without enough hard points.
        return MoveFittedWeapon(model, locations, from, to, item, ignoreLimits);
    }

    WeaponRemovalResult Remove(WeaponLocation location, int item)
    {
        // The SA catalogue and both mod lists are passed so that removing the last copy of a
        // weapon can drop its modifications and report their SAs.
        return UnfitWeapon(model, state, weapons, sas, mods33, mods44, locations, location, item);
    }

    std::vector<wxString> Items(WeaponLocation location) const
    {
        std::vector<wxString> items;
        for (int i = 0; i < locations.GetCount(location); ++i)
            items.push_back(locations.GetItem(location, i));
        return items;
    }

    // Everything a fitted weapon accounts for, to compare before and after.
    struct Snapshot {
        float hardPointsLeft;
        std::int32_t equipmentCost;
        std::int32_t pairs;
        std::int32_t turret;
        std::vector<int> loadout;  // the amount of each type
        int remainingGun;
        wxString heavy;
        std::vector<std::vector<wxString>> lists;
        bool operator==(const Snapshot& o) const
        {
            return hardPointsLeft == o.hardPointsLeft && equipmentCost == o.equipmentCost && pairs == o.pairs &&
                   turret == o.turret && loadout == o.loadout && remainingGun == o.remainingGun &&
                   heavy == o.heavy && lists == o.lists;
        }
    };

    Snapshot Take() const
    {
        Snapshot s{model.GetHardPointsLeft(), model.GetEquipmentCost(), model.GetMatchedPairs(),
                   model.GetTurretWeapons(), {}, weapons.GetRemainingByName("Gun"), state.GetHeavyWeaponName(), {}};
        for (int i = 0; i < weapons.GetLoadoutCount(); ++i)
            s.loadout.push_back(weapons.GetLoadoutAmount(i));
        // Lists are taken in LOCATION_LIST_ORDER, so two snapshots compare list by list.
        for (const WeaponLocation location : LOCATION_LIST_ORDER)
            s.lists.push_back(Items(location));
        return s;
    }

    WeaponManager weapons;
    SAManager sas;
    EditedModel model;
    EditorState state;
    WeaponLocations locations;
    WeaponModList mods33;
    WeaponModList mods44;
};

}  // namespace

TEST_F(WeaponFittingTest, MatchedPairCostsTheHardPointsOfOneWeaponAndCountsTwice)
{
    ASSERT_FLOAT_EQ(model.GetHardPointsLeft(), 4.0f);
    const std::int32_t cost = model.GetEquipmentCost();
    const int remaining = weapons.GetRemainingByName("Gun");

    // Gun needs 3 of the 4 hard points; the pair is charged once, leaving 1, but pays TV twice (2
    // x 10 = 20), takes two from the remaining count and adds two marked items and two to its
    // loadout amount.
    const WeaponFitResult result = Fit("Gun", true);
    ASSERT_TRUE(result.fitted) << result.message;
    EXPECT_EQ(result.itemText, "Gun (M)");
    EXPECT_EQ(result.items, 2);
    EXPECT_EQ(Items(WL_UNASSIGNED), (std::vector<wxString>{"Gun (M)", "Gun (M)"}));
    EXPECT_FLOAT_EQ(model.GetHardPointsLeft(), 1.0f);
    EXPECT_EQ(model.GetEquipmentCost(), cost + 20);
    EXPECT_EQ(model.GetMatchedPairs(), 1);
    EXPECT_EQ(weapons.GetRemainingByName("Gun"), remaining - 2);
    EXPECT_EQ(weapons.GetLoadoutAmount(0), 2);
}

TEST_F(WeaponFittingTest, PairCheckBoxesChooseTheMark)
{
    struct Case {
        bool matched, sameLocation;
        std::vector<wxString> items;
    };
    // sameLocation without matched is ignored and gives a plain single; only a matched pair gets a
    // mark.
    const Case cases[] = {
        {true, true, {"Light Gun (S)", "Light Gun (S)"}},
        {false, true, {"Light Gun"}},
        {false, false, {"Light Gun"}},
    };
    for (const Case& c : cases) {
        // Only the lists are cleared; hard points keep falling from 4 to 3, 2 and 1, as each Light
        // Gun fit costs 1.
        locations.Clear();
        ASSERT_TRUE(Fit("Light Gun", c.matched, c.sameLocation).fitted);
        EXPECT_EQ(Items(WL_UNASSIGNED), c.items);
    }
    EXPECT_TRUE(state.HasAmmoWeapon());
}

TEST_F(WeaponFittingTest, EachRefusalHasItsTextAndChangesNothing)
{
    struct Case {
        const char* what;
        std::function<void(WeaponFittingTest&)> setUp;
        const char* weapon;
        bool matched;
        const char* message;
    };
    // The first case shows the pair check runs before the hard-point check: 1 hard point cannot
    // pay the launcher's 4, yet the pair text is returned. In the second, 4 minus 1.5 leaves 2.5,
    // short of Gun's 3.
    const Case cases[] = {
        {"the missile as a pair, refused before the short hard points",
         [](WeaponFittingTest& t) { t.model.SetHardPoints(1); }, "Cruise Missile Launcher", true,
         "Cruise Missile Launcher cannot be matched."},
        {"short of hard points", [](WeaponFittingTest& t) { t.model.SpendHardPoints(1.5f); }, "Gun", false,
         "Weapon requires more Hard Points than available!"},
        {"a heavy weapon as a pair", [](WeaponFittingTest&) {}, "Big Gun", true,
         "Improved Chassis only allows a single heavy weapon!\nNo matched pairs allowed."},
        {"a second heavy weapon", [](WeaponFittingTest& t) { ASSERT_TRUE(t.Fit("Big Gun").fitted); }, "Big Gun",
         false, "Improved Chassis heavy weapon already added!"},
        {"past the per-weapon maximum", [](WeaponFittingTest& t) { ASSERT_TRUE(t.Fit("Rare Gun").fitted); },
         "Rare Gun", false, "Max number of Rare Gun reached!"},
        {"a fifth weapon type",
         [](WeaponFittingTest& t) {
             // With 20 hard points, only the type limit can refuse the fifth type.
             t.model.SetHardPoints(20);
             for (const char* name : {"Gun", "Light Gun", "Weapon 10", "Weapon 11"})
                 ASSERT_TRUE(t.Fit(name).fitted) << name;
         },
         "Weapon 12", false, "Only 4 different weapon types allowed in DRAMIK!"},
        {"a third pair",
         [](WeaponFittingTest& t) {
             // Two pairs are already fitted, so the third is refused by the pair limit alone.
             t.model.SetHardPoints(20);
             ASSERT_TRUE(t.Fit("Gun", true).fitted);
             ASSERT_TRUE(t.Fit("Light Gun", true).fitted);
         },
         "Weapon 10", true, "Maximum number of matched weapons exceeded!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.setUp(*this);
        const Snapshot before = Take();
        const WeaponFitResult result = Fit(c.weapon, c.matched);
        EXPECT_FALSE(result.fitted);
        EXPECT_EQ(result.message, c.message);
        // The refusal left hard points, cost, counts, heavy weapon and every list untouched.
        EXPECT_TRUE(Take() == before);
    }
}

TEST_F(WeaponFittingTest, AfterARefusedThirdPairANewSingleTypeStillFits)
{
    model.SetHardPoints(20);
    ASSERT_TRUE(Fit("Gun", true).fitted);
    ASSERT_TRUE(Fit("Light Gun", true).fitted);
    ASSERT_FALSE(Fit("Weapon 10", true).fitted);
    // The refused pair's type is not left in the loadout, so two new single types still reach the
    // limit of 4.
    EXPECT_EQ(weapons.GetLoadoutCount(), 2);
    EXPECT_TRUE(Fit("Weapon 11").fitted);
    EXPECT_TRUE(Fit("Weapon 12").fitted);
    EXPECT_EQ(weapons.GetLoadoutCount(), 4);
}

TEST_F(WeaponFittingTest, HardPointLimitsAreExactUnlessIgnored)
{
    model.SpendHardPoints(1.0f);  // 3 left: exactly the gun
    ASSERT_TRUE(Fit("Gun").fitted);
    // The gun used exactly the 3 left; reaching 0 is allowed, but the Light Gun's 1 would go below
    // it and is refused.
    EXPECT_FLOAT_EQ(model.GetHardPointsLeft(), 0.0f);
    EXPECT_FALSE(Fit("Light Gun").fitted);
    ASSERT_TRUE(Fit("Gun", false, false, true).fitted);
    // With limits ignored the second Gun drives hard points to 0 - 3 = -3.
    EXPECT_FLOAT_EQ(model.GetHardPointsLeft(), -3.0f);
    // The missile may be fitted singly.
    EXPECT_TRUE(Fit("Cruise Missile Launcher", false, false, true).fitted);
}

TEST_F(WeaponFittingTest, RemovingGivesBackEverythingAndClearsTheHeavyWeapon)
{
    model.SetHardPoints(20);
    // 20 hard points and nothing fitted: the removals must return everything to this.
    const Snapshot empty = Take();
    ASSERT_TRUE(Fit("Gun", true).fitted);
    ASSERT_TRUE(Fit("Big Gun").fitted);
    EXPECT_EQ(state.GetHeavyWeaponName(), "Big Gun");
    // A matched pair split over Left and Right, the heavy weapon in the turret.
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_LEFT, 0).moved);
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_TURRET, 0).moved);
    EXPECT_EQ(Items(WL_RIGHT), (std::vector<wxString>{"Gun (M)"}));

    // Removing one half of the split pair also removes the half in Right.
    EXPECT_TRUE(Remove(WL_LEFT, 0).removed);
    EXPECT_TRUE(Items(WL_LEFT).empty());
    EXPECT_TRUE(Items(WL_RIGHT).empty());
    // Removing the heavy weapon clears the heavy name, and the snapshot then equals the empty one,
    // including the hard points the turret took.
    EXPECT_TRUE(Remove(WL_TURRET, 0).removed);
    EXPECT_EQ(state.GetHeavyWeaponName(), "");
    EXPECT_TRUE(Take() == empty);
    // The turret is now empty, so there is no item 0 to remove.
    EXPECT_FALSE(Remove(WL_TURRET, 0).removed);
}

TEST_F(WeaponFittingTest, SameLocationPairLeavesItsOwnListOnly)
{
    model.SetHardPoints(20);
    ASSERT_TRUE(Fit("Gun", true, true).fitted);
    ASSERT_TRUE(Fit("Light Gun", true).fitted);
    // Both (S) items move to Left together.
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_LEFT, 0).moved);  // the (S) pair
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_RIGHT, 0).moved);  // the (M) pair, split
    EXPECT_EQ(Items(WL_LEFT), (std::vector<wxString>{"Gun (S)", "Gun (S)", "Light Gun (M)"}));
    EXPECT_EQ(Items(WL_RIGHT), (std::vector<wxString>{"Light Gun (M)"}));

    // Item 1 is the second Gun (S); its partner in the same list goes with it, while the split
    // Light Gun halves stay.
    ASSERT_TRUE(Remove(WL_LEFT, 1).removed);
    EXPECT_EQ(Items(WL_LEFT), (std::vector<wxString>{"Light Gun (M)"}));
    EXPECT_EQ(Items(WL_RIGHT), (std::vector<wxString>{"Light Gun (M)"}));
}

TEST_F(WeaponFittingTest, ModificationsGoWithTheLastCopyOfTheirWeapon)
{
    model.SetHardPoints(20);
    ASSERT_TRUE(Fit("Modded Gun").fitted);
    ASSERT_TRUE(Fit("Modded Gun").fitted);
    ASSERT_TRUE(Fit("Gun", true).fitted);
    mods33.Add("Modded Gun", 1, 1, 10, SA_OVERCHARGE);
    mods44.Add("Modded Gun", 0, 1, 6, SA_TUNING);
    mods33.Add("Gun", 1, 1, 10, SA_OVERCHARGE);

    // One Modded Gun is removed but another copy is still fitted, so its modifications stay.
    WeaponRemovalResult result = Remove(WL_UNASSIGNED, 0);
    EXPECT_TRUE(result.freedSAs.empty());
    EXPECT_TRUE(mods33.ContainsWeapon("Modded Gun"));

    result = Remove(WL_UNASSIGNED, 0);
    // The last copy frees both modifications; freedSAs lists Overcharge from mods33 before Tuning
    // from mods44.
    EXPECT_EQ(result.freedSAs, (std::vector<wxString>{"Overcharge", "Tuning"}));
    EXPECT_FALSE(mods33.ContainsWeapon("Modded Gun"));
    EXPECT_FALSE(mods44.ContainsWeapon("Modded Gun"));

    // A pair is the last copy of its weapon when its two items are.
    result = Remove(WL_UNASSIGNED, 0);
    // Both Gun (M) items go at once, so Gun's Overcharge entry is freed and mods33 ends up empty.
    EXPECT_EQ(result.freedSAs, (std::vector<wxString>{"Overcharge"}));
    EXPECT_EQ(mods33.GetCount(), 0);
}

TEST_F(WeaponFittingTest, TurretCostsItsOwnHardPoints)
{
    struct Case {
        const char* what;
        float spend;                   // of the 20 hard points, after fitting
        std::vector<const char*> inTurret;  // fitted and mounted first, with the limits ignored
        bool pair;
        bool ignoreLimits;
        bool moved;
        float left;  // after the move
        const char* message;
    };
    // Traced: one weapon into an empty turret is refused at 0; a second single costs nothing; a
    // pair joining one weapon is refused at 0; a pair into an empty turret at 0.25 leaves -0.25,
    // so costs 0.5; with limits ignored the same pair at 0 leaves -0.5.
    const Case cases[] = {
        {"a single at 0 into an empty turret", 0, {}, false, false, false, 0.0f,
         "Not enough Hard Points to mount weapon in Turret!!!"},
        {"a second single at 0 is free", 0, {"Light Gun"}, false, false, true, 0.0f, ""},
        {"a pair at 0 into an odd turret", 0, {"Light Gun"}, true, false, false, 0.0f,
         "Not enough Hard Points to mount weapons in Turret!!!"},
        {"a pair at 0.25", -0.25f, {}, true, false, true, -0.25f, ""},
        {"anything with the limits ignored", 0, {}, true, true, true, -0.5f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        model.SetHardPoints(20);
        for (const char* name : c.inTurret) {
            ASSERT_TRUE(Fit(name).fitted);
            // Limits are ignored here so the setup never fails; SpendHardPoints afterwards sets
            // the remainder each case starts from.
            ASSERT_TRUE(Move(WL_UNASSIGNED, WL_TURRET, 0, true).moved);
        }
        ASSERT_TRUE(Fit("Weapon 10", c.pair).fitted);
        // Leaves exactly 0 (or the case's remainder) before the move.
        model.SpendHardPoints(model.GetHardPointsLeft() + c.spend);
        const Snapshot before = Take();
        const WeaponMoveResult result = Move(WL_UNASSIGNED, WL_TURRET, 0, c.ignoreLimits);
        EXPECT_EQ(result.moved, c.moved);
        EXPECT_EQ(result.message, c.message);
        EXPECT_FLOAT_EQ(model.GetHardPointsLeft(), c.left);
        if (!c.moved) {
            // A refused move must leave every snapshot value as it was.
            EXPECT_TRUE(Take() == before);
        }
        // The model's turret count matches the turret list in every case, moved or refused.
        EXPECT_EQ(model.GetTurretWeapons(), locations.GetCount(WL_TURRET));
    }
}

TEST_F(WeaponFittingTest, RefusedMoveWithinTheTurretPutsTheCountBack)
{
    model.SetHardPoints(20);
    ASSERT_TRUE(Fit("Light Gun").fitted);
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_TURRET, 0).moved);
    // Leaves -1.
    model.SpendHardPoints(model.GetHardPointsLeft() + 1.0f);  // 1 below 0
    const Snapshot before = Take();
    // A move within the turret is refused at -1, and the snapshot shows the turret count and hard
    // points as before.
    EXPECT_FALSE(Move(WL_TURRET, WL_TURRET, 0).moved);
    EXPECT_TRUE(Take() == before);
    // Out of the turret refunds the half point of the odd weapon.
    EXPECT_TRUE(Move(WL_TURRET, WL_UNASSIGNED, 0).moved);
    // -1 plus the refunded 0.5 gives -0.5.
    EXPECT_FLOAT_EQ(model.GetHardPointsLeft(), -0.5f);
}

TEST_F(WeaponFittingTest, MatchedPairSplitsOverLeftAndRightAndJoinsElsewhere)
{
    model.SetHardPoints(20);
    ASSERT_TRUE(Fit("Gun", true).fitted);
    ASSERT_TRUE(Fit("Light Gun", true, true).fitted);

    // The (M) pair splits: one item to Left, its partner to Right.
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_LEFT, 0).moved);
    EXPECT_EQ(Items(WL_LEFT), (std::vector<wxString>{"Gun (M)"}));
    EXPECT_EQ(Items(WL_RIGHT), (std::vector<wxString>{"Gun (M)"}));
    // Moving the Right half elsewhere brings the Left half along, joining both in Front.
    ASSERT_TRUE(Move(WL_RIGHT, WL_FRONT, 0).moved);
    EXPECT_EQ(Items(WL_FRONT), (std::vector<wxString>{"Gun (M)", "Gun (M)"}));
    EXPECT_TRUE(Items(WL_LEFT).empty());
    EXPECT_TRUE(Items(WL_RIGHT).empty());

    // A same-location pair stays together.
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_RIGHT, 0).moved);
    EXPECT_EQ(Items(WL_RIGHT), (std::vector<wxString>{"Light Gun (S)", "Light Gun (S)"}));
    EXPECT_TRUE(Items(WL_LEFT).empty());

    // Within one list a pair goes to the end together.
    ASSERT_TRUE(Fit("Weapon 10").fitted);
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_FRONT, 0).moved);
    // Moving item 0 of Front within Front carries both (M) items to the end, behind Weapon 10.
    ASSERT_TRUE(Move(WL_FRONT, WL_FRONT, 0).moved);
    EXPECT_EQ(Items(WL_FRONT), (std::vector<wxString>{"Weapon 10", "Gun (M)", "Gun (M)"}));

    // Back is empty, so item 0 does not exist and nothing moves.
    EXPECT_FALSE(Move(WL_BACK, WL_FRONT, 0).moved);
}

TEST_F(WeaponFittingTest, UnassigningAListTakesSplitPairsAlong)
{
    model.SetHardPoints(20);
    ASSERT_TRUE(Fit("Gun", true).fitted);
    ASSERT_TRUE(Fit("Light Gun").fitted);
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_LEFT, 0).moved);
    ASSERT_TRUE(Move(WL_UNASSIGNED, WL_LEFT, 0).moved);
    // Unassigning Left also brings back the pair's half in Right; the items return pair first,
    // then Light Gun.
    UnassignAllWeapons(model, locations, WL_LEFT);
    EXPECT_TRUE(Items(WL_LEFT).empty());
    EXPECT_TRUE(Items(WL_RIGHT).empty());
    EXPECT_EQ(Items(WL_UNASSIGNED), (std::vector<wxString>{"Gun (M)", "Gun (M)", "Light Gun"}));
    // Unassigning the unassigned list leaves its three items in place.
    UnassignAllWeapons(model, locations, WL_UNASSIGNED);
    EXPECT_EQ(locations.GetCount(WL_UNASSIGNED), 3);
}

TEST_F(WeaponFittingTest, PruningDropsWhatTheCatalogueNoLongerOffersAndUnrecordedHeavyWeapons)
{
    // Vehicles at size 4 plus a size bonus of 2.
    weapons.SetFilter(6, false, false, false, true, false, false);
    // The recorded heavy weapon is kept despite its size class of 6.
    state.SetHeavyWeaponName("Big Gun");
    // The (M) mark does not stop the item from being matched to Gun.
    EXPECT_EQ(GetPruneReason("Gun (M)", weapons, model, state), PruneReason::Keep);
    EXPECT_EQ(GetPruneReason("Big Gun", weapons, model, state), PruneReason::Keep);
    EXPECT_EQ(GetPruneReason("Weapon 10", weapons, model, state), PruneReason::NotOffered);
    state.SetHeavyWeaponName("");
    // Without the record the same weapon is no longer kept, and the reason given is
    // AboveDamageTrack rather than NotOffered.
    EXPECT_EQ(GetPruneReason("Big Gun", weapons, model, state), PruneReason::AboveDamageTrack);
    weapons.SetFilter(4, false, false, false, true, false, false);
    // With the lower filter Big Gun is not offered at all, and that reason is returned instead.
    EXPECT_EQ(GetPruneReason("Big Gun", weapons, model, state), PruneReason::NotOffered);
}

TEST_F(WeaponFittingTest, DropMarkerIsFoundAtTheEndOfTheFirstListInListOrder)
{
    // With no marker in any list the result is -1.
    EXPECT_EQ(FindDropMarkerList(locations, "*"), -1);
    locations.Append(WL_TURRET, "*");
    locations.Append(WL_RIGHT, "*");
    locations.Append(WL_RIGHT, "Gun");
    // Right's marker is followed by Gun, so it is not at the end of its list; Turret's is, giving
    // 4.
    EXPECT_EQ(FindDropMarkerList(locations, "*"), 4);
    locations.Append(WL_LEFT, "*");
    // Left, at 2, comes before Turret in list order, so its marker is found first.
    EXPECT_EQ(FindDropMarkerList(locations, "*"), 2);
}

TEST(LocationUpdateOrder, AircraftEmptyBackFirstAndWalkersTheTurretBeforeTheSides)
{
    using Order = std::array<WeaponLocation, WEAPON_LOCATION_COUNT>;
    // Aircraft update Back first; every order shown ends with the unassigned list.
    EXPECT_EQ(GetLocationUpdateOrder(MT_AIRCRAFT, 1),
              (Order{WL_BACK, WL_FRONT, WL_LEFT, WL_RIGHT, WL_TURRET, WL_UNASSIGNED}));
    EXPECT_EQ(GetLocationUpdateOrder(MT_ZEK, 1),
              (Order{WL_FRONT, WL_BACK, WL_TURRET, WL_LEFT, WL_RIGHT, WL_UNASSIGNED}));
    for (const int type : {MT_NONE, MT_INFANTRY, MT_VEHICLE})
        EXPECT_EQ(GetLocationUpdateOrder(type, 1),
                  (Order{WL_FRONT, WL_BACK, WL_LEFT, WL_RIGHT, WL_TURRET, WL_UNASSIGNED}));
    // With 2 as the second argument MT_ZEK gets the vehicle order; the turret-before-sides order
    // applies only at 1.
    EXPECT_EQ(GetLocationUpdateOrder(MT_ZEK, 2), GetLocationUpdateOrder(MT_VEHICLE, 2));
}
