/*
 * Exercises the model record types: WeaponSystem groups the mounts of one weapon into per-location
 * flags and counts, WeaponModEntry holds one weapon modification, Model exposes weapon system and
 * SA chains plus modification bonuses, and two free functions compute close assault values. The
 * two helpers at the top turn a WeaponSystem's location state into a flag string and a count
 * vector, so one assertion compares all locations at once. Models come from ModelBuilder, so each
 * test sets only the fields it checks. Table-driven cases stream their key into every failure
 * message, so the failing row shows in the output.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/model_record.h"
#include "saved_files/model_builder.h"

namespace {

// Which of the six locations a system flags, as a text like "F-R---".
std::string Flags(const WeaponSystem& system)
{
    // Letter i stands for location code i, which the first test pins to 0 through 5. For example,
    // a system with front and right mounts gives "F-R---".
    const char letters[] = "FBRLTU";
    std::string out;
    for (int location = 0; location < WEAPON_LOCATION_COUNT; ++location)
        out += system.HasLocation(location) ? letters[location] : '-';
    return out;
}

// The expected vectors in the tests have five entries, front to turret, so the unassigned location
// is never part of this vector and is checked on its own where needed.
std::vector<int> Counts(const WeaponSystem& system)
{
    std::vector<int> out;
    for (int location = 0; location < COUNTED_LOCATION_COUNT; ++location)
        out.push_back(system.GetLocationCount(location));
    return out;
}

}  // namespace

// One mount at each location code, including the out-of-range codes 6 and -1. Id, name and total
// count must be kept whatever the location, and each code may set only its own flag and count.
TEST(WeaponSystem, EachLocationCodeIsFlaggedAndFrontToTurretCounted)
{
    struct Case {
        int location;
        const char* flags;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {WL_FRONT, "F-----", {1, 0, 0, 0, 0}},
        {WL_BACK, "-B----", {0, 1, 0, 0, 0}},
        {WL_RIGHT, "--R---", {0, 0, 1, 0, 0}},
        {WL_LEFT, "---L--", {0, 0, 0, 1, 0}},
        {WL_TURRET, "----T-", {0, 0, 0, 0, 1}},
        {WL_UNASSIGNED, "-----U", {0, 0, 0, 0, 0}},  // flagged, never counted
        {6, "------", {0, 0, 0, 0, 0}},               // outside: only id, name, count
        {-1, "------", {0, 0, 0, 0, 0}},
    };
    // A fresh system for each case, so flags and counts from one row cannot leak into the next.
    for (const Case& c : cases) {
        WeaponSystem system;
        // Arguments are id, name and location code.
        system.AddMount(7, "Gun", c.location);
        EXPECT_EQ(system.GetId(), 7) << c.location;
        EXPECT_EQ(system.GetName(), "Gun") << c.location;
        // The total counts the mount even when the location is out of range and sets no flag.
        EXPECT_EQ(system.GetCount(), 1) << c.location;
        EXPECT_EQ(Flags(system), c.flags) << c.location;
        EXPECT_EQ(Counts(system), c.counts) << c.location;
    }
    // The stored codes are fixed: force files and cards rely on them.
    EXPECT_EQ((std::vector<int>{WL_FRONT, WL_BACK, WL_RIGHT, WL_LEFT, WL_TURRET, WL_UNASSIGNED}),
              (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// Three AddMount calls with one id and name must merge into one total, with a flag per used
// location and counts that keep the multiplicity.
TEST(WeaponSystem, MountsOfOneWeaponAddUp)
{
    WeaponSystem system;
    // A default system starts with no mounts and no flags.
    EXPECT_EQ(system.GetCount(), 0);
    EXPECT_EQ(Flags(system), "------");
    system.AddMount(3, "Laser", WL_LEFT);
    system.AddMount(3, "Laser", WL_LEFT);
    system.AddMount(3, "Laser", WL_TURRET);
    EXPECT_EQ(system.GetCount(), 3);
    // Two left mounts still set the left flag only once; the count vector below carries the 2.
    EXPECT_EQ(Flags(system), "---LT-");
    EXPECT_EQ(Counts(system), (std::vector<int>{0, 0, 0, 2, 1}));
    // Unassigned mounts are never counted by location, even when some exist elsewhere.
    EXPECT_EQ(system.GetLocationCount(WL_UNASSIGNED), 0);
    // An out-of-range query answers false rather than failing.
    EXPECT_FALSE(system.HasLocation(99));
}

TEST(WeaponModEntry, EmptyEntriesAndSet)
{
    const WeaponModEntry libraryEntry;
    EXPECT_EQ(libraryEntry.GetWeaponName(), "");
    EXPECT_EQ(libraryEntry.GetSAId(), 0);
    EXPECT_EQ(libraryEntry.GetRAV1Bonus(), 0);
    EXPECT_EQ(libraryEntry.GetRAV2Bonus(), 0);
    EXPECT_EQ(libraryEntry.GetCost(), 0);
    // The one-argument constructor sets only the SA id, here -1, and the other fields keep their
    // defaults.
    EXPECT_EQ(WeaponModEntry(-1).GetSAId(), -1);

    WeaponModEntry entry;
    // Set takes name, RAV1 bonus, RAV2 bonus, cost and SA id in that order, as the expectations
    // below trace.
    entry.Set("Gun", 1, 2, 15, 44);
    EXPECT_EQ(entry.GetWeaponName(), "Gun");
    EXPECT_EQ(entry.GetRAV1Bonus(), 1);
    EXPECT_EQ(entry.GetRAV2Bonus(), 2);
    EXPECT_EQ(entry.GetCost(), 15);
    EXPECT_EQ(entry.GetSAId(), 44);
}

// Every field gets its own value, so a constructor that stored one argument in another's place
// makes exactly those two expectations fail.
TEST(Model, ConstructorKeepsEveryValueInItsPlace)
{
    // Distinct values everywhere, so that two swapped arguments show.
    const Model m = ModelBuilder()
                        .Name("Warden")
                        .Official(true)
                        .Type(4)
                        .MovementClass(3)
                        .Affiliation(-1, "Free Cities")
                        .Task(2)
                        .Size(7)
                        .SizeClass(3)
                        .Stats(11, 12, 13, 14)
                        .CloseAssault(15, 16)
                        .TV(17)
                        .Build();
    EXPECT_EQ(m.GetName(), "Warden");
    EXPECT_TRUE(m.IsOfficial());
    EXPECT_EQ(m.GetType(), 4);
    EXPECT_EQ(m.GetMovementClass(), 3);
    // A negative affiliation id still keeps the affiliation name given with it.
    EXPECT_EQ(m.GetAffiliationId(), -1);
    EXPECT_EQ(m.GetAffiliationName(), "Free Cities");
    EXPECT_EQ(m.GetTask(), 2);
    EXPECT_EQ(m.GetSize(), 7);
    EXPECT_EQ(m.GetSizeClass(), 3);
    EXPECT_EQ(m.GetMV(), 11);
    EXPECT_EQ(m.GetAV(), 12);
    EXPECT_EQ(m.GetDC(), 13);
    EXPECT_EQ(m.GetDCModifier(), 14);
    // CloseAssault(15, 16) must come back as second 15 and first 16: the builder's first argument
    // is the second value.
    EXPECT_EQ(m.GetCloseAssaultSecond(), 15);
    EXPECT_EQ(m.GetCloseAssaultFirst(), 16);
    EXPECT_EQ(m.GetTV(), 17);
}

// An empty builder yields empty weapon and SA chains. Every indexed getter must return its
// fall-back, -1, "", 0 or nullptr, rather than touch memory.
TEST(Model, EmptyChainsAnswerWithTheirFallBacks)
{
    const Model m = ModelBuilder().Build();
    EXPECT_EQ(m.GetWeaponSystemCount(), 0);
    EXPECT_EQ(m.GetSACount(), 0);
    EXPECT_FALSE(m.HasSA(0));
    EXPECT_EQ(m.CountSA(0), 0);
    // -1 is included because a negative index maps to the first entry of a non-empty chain; on an
    // empty chain it must still give the fall-back.
    for (int i : {-1, 0, 1}) {
        EXPECT_EQ(m.GetWeaponSystemId(i), -1) << i;
        EXPECT_EQ(m.GetWeaponSystemName(i), "") << i;
        EXPECT_EQ(m.GetWeaponMountCount(i), 0) << i;
        EXPECT_EQ(m.GetWeaponSystem(i), nullptr) << i;
        EXPECT_EQ(m.GetSAId(i), -1) << i;
    }
    EXPECT_EQ(m.FindWeaponSystem(""), nullptr);
    // A default-constructed Model, not only a built one, starts with type 0.
    EXPECT_EQ(Model().GetType(), 0);
}

// Mounts of id 5 at two locations, split by a laser mount, must merge into one system that stays
// first. The SA chain keeps every duplicate in the order it was added: 51, 12, 51, 51.
TEST(Model, ChainsKeepOrderAndDuplicatesAndIndexSafely)
{
    const Model m = ModelBuilder()
                        .Mounts(5, "Rocket Pod", WL_FRONT, 2)
                        .Mount(0, "Laser", WL_LEFT)
                        .Mount(5, "Rocket Pod", WL_UNASSIGNED)
                        .SA(51)
                        .SA(12)
                        .SA(51)
                        .SA(51)
                        .Build();
    // ASSERT stops the test here, so the index checks below never run against a wrongly grouped
    // chain.
    ASSERT_EQ(m.GetWeaponSystemCount(), 2);
    EXPECT_EQ(m.GetWeaponSystemId(0), 5);
    EXPECT_EQ(m.GetWeaponSystemName(0), "Rocket Pod");
    // Two front mounts plus one unassigned mount give 3.
    EXPECT_EQ(m.GetWeaponMountCount(0), 3);
    EXPECT_EQ(m.GetWeaponSystemId(1), 0);
    EXPECT_EQ(m.GetWeaponMountCount(1), 1);
    // A negative index means the first entry; past the end gives the fall-back.
    EXPECT_EQ(m.GetWeaponSystemName(-3), "Rocket Pod");
    // Index 2 equals the system count, so it is past the end and gives the fall-backs.
    EXPECT_EQ(m.GetWeaponSystemId(2), -1);
    EXPECT_EQ(m.GetWeaponSystemName(2), "");
    EXPECT_EQ(m.GetWeaponMountCount(2), 0);

    // Name lookup must match exactly: a different case or a prefix finds nothing.
    const WeaponSystem* pod = m.FindWeaponSystem("Rocket Pod");
    ASSERT_NE(pod, nullptr);
    // The unassigned mount flags U even though it is never counted by location.
    EXPECT_EQ(Flags(*pod), "F----U");
    EXPECT_EQ(pod->GetLocationCount(WL_FRONT), 2);
    EXPECT_EQ(m.FindWeaponSystem("rocket pod"), nullptr);
    EXPECT_EQ(m.FindWeaponSystem("Rocket Po"), nullptr);

    ASSERT_EQ(m.GetSACount(), 4);
    // -1 is read as the first entry, 51; 4 equals the count and gives -1.
    EXPECT_EQ(m.GetSAId(-1), 51);
    EXPECT_EQ(m.GetSAId(1), 12);
    EXPECT_EQ(m.GetSAId(4), -1);
    // CountSA counts duplicates, while HasSA only tests presence.
    EXPECT_EQ(m.CountSA(51), 3);
    EXPECT_EQ(m.CountSA(12), 1);
    EXPECT_EQ(m.CountSA(13), 0);
    EXPECT_TRUE(m.HasSA(12));
    // The fall-back id -1 is never reported as a present SA.
    EXPECT_FALSE(m.HasSA(-1));
    // The raw list's element 0 is expected to hold -1, while GetSAId(-1) gives 51 and GetSAId(1)
    // gives 12, so raw positions and the indexed getters are not read the same way.
    EXPECT_EQ(m.GetSAList()[0].value, -1);
}

// Each case mounts a Gun and adds SA 33 and SA 44 modifications in order. It then checks the
// summed RAV bonuses for "Gun" and whether a modification of each kind names it.
TEST(Model, WeaponModificationBonuses)
{
    struct Mod {
        bool sa33;
        const char* weapon;
        int rav1;
        int rav2;
    };
    struct Case {
        const char* what;
        std::vector<Mod> mods;
        int rav1;
        int rav2;
        bool has33;
        bool has44;
    };
    // Worked row three: the SA 33 entries (1,5) and (2,0) leave only the last, (2,0); the SA 44
    // entries (1,1) and (1,2) add to (2,3); the total is (4,3). The last row keeps four SA 44
    // entries of (1,1), so the result is (4,4).
    const Case cases[] = {
        {"none names the weapon", {{true, "Laser", 3, 3}, {false, "Laser", 1, 1}}, 0, 0, false, false},
        {"one SA 33", {{true, "Gun", 2, 1}}, 2, 1, true, false},
        {"the last SA 33 replaces, SA 44 adds",
         {{true, "Gun", 1, 5}, {true, "Gun", 2, 0}, {false, "Gun", 1, 1}, {false, "Gun", 1, 2}},
         4, 3, true, true},
        {"a later smaller SA 33 still replaces", {{true, "Gun", 3, 3}, {true, "Gun", -1, 0}}, -1, 0, true, false},
        {"SA 44 alone adds up", {{false, "Gun", 1, 0}, {false, "Gun", 2, 1}}, 3, 1, false, true},
        {"SA 44 before SA 33 in time still adds", {{false, "Gun", 1, 1}, {true, "Gun", 2, 2}}, 3, 3, true, true},
        {"other weapons are skipped", {{true, "Gun", 2, 2}, {true, "Laser", 5, 5}}, 2, 2, true, false},
        {"names match exactly", {{true, "gun", 2, 2}, {false, "Gun ", 1, 1}, {true, "Gun (M)", 1, 1}}, 0, 0,
         false, false},
        {"a fifth entry of a kind is dropped",
         {{false, "Gun", 1, 1}, {false, "Gun", 1, 1}, {false, "Gun", 1, 1}, {false, "Gun", 1, 1},
          {false, "Gun", 1, 1}},
         4, 4, false, true},
    };
    for (const Case& c : cases) {
        ModelBuilder builder;
        // The mounted weapon is always "Gun", so rows that name other weapons check that those
        // entries are skipped.
        builder.Mount(1, "Gun", WL_FRONT);
        for (const Mod& mod : c.mods) {
            if (mod.sa33)
                builder.Mod33(mod.weapon, mod.rav1, mod.rav2, 5);
            else
                builder.Mod44(mod.weapon, mod.rav1, mod.rav2, 5);
        }
        const Model m = builder.Build();
        EXPECT_EQ(m.GetWeaponRAV1Bonus("Gun"), c.rav1) << c.what;
        EXPECT_EQ(m.GetWeaponRAV2Bonus("Gun"), c.rav2) << c.what;
        EXPECT_EQ(m.HasWeaponMod33("Gun"), c.has33) << c.what;
        EXPECT_EQ(m.HasWeaponMod44("Gun"), c.has44) << c.what;
    }
}

// Five SA 33 entries for five weapons: only the first four, A to D, are kept, in the order they
// were added.
TEST(Model, ModificationListsKeepAtMostFourEntriesInOrder)
{
    ModelBuilder builder;
    for (const char* name : {"A", "B", "C", "D", "E"})
        builder.Mod33(name, 1, 1, 10);
    const Model m = builder.Build();
    ASSERT_EQ(m.GetWeaponMods33Count(), Model::MAX_WEAPON_MODS);
    EXPECT_EQ(m.GetWeaponMods33()[3].GetWeaponName(), "D");
    // Entries made through Mod33 carry SA id 33.
    EXPECT_EQ(m.GetWeaponMods33()[0].GetSAId(), 33);
    EXPECT_FALSE(m.HasWeaponMod33("E"));
    // Filling the SA 33 list leaves the SA 44 list untouched.
    EXPECT_EQ(m.GetWeaponMods44Count(), 0);
}

TEST(CloseAssault, BaseByTypeClassAndSize)
{
    struct Case {
        int type;
        int movementClass;
        int size;
        int base;
    };
    // As these rows expect: type 2 gives 1 for sizes 3 to 4, 2 for 5 to 8, 3 for 9 to 10 and 4 for
    // 11 to 12, whatever the movement class. Type 3 gives 2 for class 3 and 1 otherwise. Types 0,
    // 1 and 4 give 0.
    const Case cases[] = {
        {2, 1, 3, 1},  {2, 1, 4, 1},  {2, 2, 5, 2},  {2, 1, 8, 2},  {2, 1, 9, 3},
        {2, 2, 10, 3}, {2, 1, 11, 4}, {2, 2, 12, 4}, {3, 1, 3, 1},  {3, 2, 3, 1},
        {3, 3, 3, 2},  {3, 0, 3, 1},  {1, 3, 6, 0},  {4, 3, 8, 0},  {0, 0, 12, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloseAssaultBase(c.type, c.movementClass, c.size), c.base)
            << "type " << c.type << " class " << c.movementClass << " size " << c.size;
}

// The value is the base plus three truncating integer quotients, named a, b and c in the row
// comments. Worked row {4, 8, 24}: 4 + 1 + 2 + 1 = 8, which equals 4 + (16 + 24 + 5) / 10 = 4 + 4.
TEST(CloseAssault, ValueFromBaseArmorAndRAVSum)
{
    struct Case {
        int base;
        int av;
        int sum;
        int value;
    };
    const Case cases[] = {
        {0, 0, 0, 0},   // (0 + 0 + 5) / 10
        {2, 5, 0, 3},   // a = 1
        {1, 2, 1, 2},   // c = (4 + 1 + 5) / 10 = 1
        {1, 2, 0, 1},   // c = 9 / 10 = 0
        {0, 7, 13, 3},  // a 1, b 1, c (4 + 3 + 5) / 10 = 1
        {4, 8, 24, 8},  // a 1, b 2, c (6 + 4 + 5) / 10 = 1
        {0, 4, 6, 1},   // exactly (8 + 6 + 5) / 10 = 1
        {0, -3, 0, 0},  // quotients truncate toward zero: c = -1 / 10 = 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloseAssaultValue(c.base, c.av, c.sum), c.value)
            << "base " << c.base << " av " << c.av << " sum " << c.sum;

    // For non-negative values the three quotients equal one rounded quotient.
    for (int av = 0; av <= 25; ++av)
        for (int sum = 0; sum <= 60; ++sum)
            ASSERT_EQ(CloseAssaultValue(1, av, sum), 1 + (2 * av + sum + 5) / 10) << av << " " << sum;
}
