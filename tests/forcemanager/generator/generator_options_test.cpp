/*
 * Checks GeneratorOptions, which keeps a share for each of the 28 slots. GetPercent truncates that
 * share to a whole percent. SetPercent moves one slot and rebalances the other included, unlocked
 * slots of a given range so that the shares keep summing to 100. Include, lock and fixed flags
 * decide which slots may move. Excluding every kind in one of the kind groups 20–21, 22–24 or
 * 25–27 also excludes the squad slots that need that group, and refuses to include them again
 * while the group is missing. Faction slots 12–19 can be frozen by a chosen affiliation, and a
 * second suite checks how CountGeneratorSquads splits flights out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "generator/generator_options.h"

namespace {

// Percents of a run of slots, for compact comparisons.
std::vector<int> Percents(const GeneratorOptions& options, std::vector<int> slots) {
    std::vector<int> out;
    for (int s : slots) out.push_back(options.GetPercent(s));
    return out;
}

// Uses the range 0 to 2 for every primary test, so slot 3, which starts excluded, never takes
// part.
void SetPrimary(GeneratorOptions& options, int slot, int value) {
    options.SetPercent(slot, value, 0, 2);
}

TEST(GeneratorOptionsTest, DefaultsAfterConstruction) {
    const GeneratorOptions options;
    // Each group's defaults sum to 100: 0–2, 4–7, 20–21, 22–24 and 25–27. Slots 12–18 read 14 each
    // because 100/7 is truncated.
    const int expected[GENERATOR_SLOT_COUNT] = {50, 35, 15, 0, 60, 10, 15, 15, 0, 0, 0, 0, 14, 14,
                                                14, 14, 14, 14, 14, 0, 50, 50, 45, 35, 20, 30, 50, 20};
    for (int s = 0; s < GENERATOR_SLOT_COUNT; ++s) {
        EXPECT_EQ(options.GetPercent(s), expected[s]) << "slot " << s;
        // At start, only the excluded slots read as automatic and fixed, and no slot is locked.
        const bool excluded = s == 3 || (s >= 8 && s <= 11) || s == 19;
        EXPECT_EQ(options.IsIncluded(s), !excluded) << "slot " << s;
        EXPECT_EQ(options.IsAutomatic(s), excluded) << "slot " << s;
        EXPECT_EQ(options.IsFixed(s), excluded) << "slot " << s;
        EXPECT_FALSE(options.IsLocked(s)) << "slot " << s;
    }
    // The share keeps the fraction of 100/7 while GetPercent shows 14.
    EXPECT_FLOAT_EQ(options.GetShare(12), 100.0f / 7.0f);
    EXPECT_EQ(options.GetPercentText(1), "35%");
    EXPECT_EQ(options.GetAffiliationSlot(), -1);
    EXPECT_EQ(options.GetBaseFolder(), "");
    // All three squad counts start at zero.
    EXPECT_EQ(options.GetPrimarySquads() + options.GetSecondarySquads() + options.GetSpecialSquads(), 0);
}

TEST(GeneratorOptionsTest, PrimarySliderRebalancesTheOthers) {
    GeneratorOptions options;
    // Raising slot 0 by 20 takes 10 from each of the other two: 35−10=25 and 15−10=5.
    SetPrimary(options, 0, 70);
    EXPECT_EQ(Percents(options, {0, 1, 2}), (std::vector<int>{70, 25, 5}));
    SetPrimary(options, 0, 90);  // the second pass takes the rest from Infantry alone
    // From 70/25/5, taking 10 each would push slot 2 below zero. Slot 2 stops at 0, and slot 1
    // gives its 10 plus the missing 5, ending at 25−15=10.
    EXPECT_EQ(Percents(options, {0, 1, 2}), (std::vector<int>{90, 10, 0}));
    EXPECT_FLOAT_EQ(options.GetShare(1), 10.0f);
    EXPECT_FLOAT_EQ(options.GetShare(2), 0.0f);

    GeneratorOptions back;
    SetPrimary(back, 0, 70);
    SetPrimary(back, 0, 40);  // the deficit is spread evenly
    // Lowering 70 to 40 frees 30, and each other slot gets 15: 25+15=40 and 5+15=20.
    EXPECT_EQ(Percents(back, {0, 1, 2}), (std::vector<int>{40, 40, 20}));
}

TEST(GeneratorOptionsTest, SharesKeepFractionsAndPercentsTruncate) {
    GeneratorOptions options;
    // Raising slot 2 by one takes half a point from each other slot. The shares keep 49.5 and
    // 34.5, while the percents truncate to 49 and 34 and so sum to 99.
    SetPrimary(options, 2, 16);
    EXPECT_FLOAT_EQ(options.GetShare(0), 49.5f);
    EXPECT_FLOAT_EQ(options.GetShare(1), 34.5f);
    EXPECT_FLOAT_EQ(options.GetShare(2), 16.0f);
    EXPECT_EQ(Percents(options, {0, 1, 2}), (std::vector<int>{49, 34, 16}));

    // Locking drops the fraction and spreads it over the unlocked slots.
    options.LockSlot(1, true);
    EXPECT_TRUE(options.IsLocked(1));
    EXPECT_TRUE(options.IsFixed(1));
    EXPECT_FALSE(options.IsFixed(0));
    // Locking cuts 34.5 down to 34, and the freed 0.5 goes as 0.25 to each of slots 0 and 2.
    EXPECT_FLOAT_EQ(options.GetShare(1), 34.0f);
    EXPECT_FLOAT_EQ(options.GetShare(0), 49.75f);
    EXPECT_FLOAT_EQ(options.GetShare(2), 16.25f);
    EXPECT_EQ(Percents(options, {0, 1, 2}), (std::vector<int>{49, 34, 16}));

    // A move past what the lock leaves is cut back.
    SetPrimary(options, 0, 80);
    // With 34 locked, slot 0 can reach only 100−34=66, and slot 2 gives everything it has.
    EXPECT_EQ(Percents(options, {0, 1, 2}), (std::vector<int>{66, 34, 0}));

    // Unlocking keeps the share.
    options.LockSlot(1, false);
    EXPECT_FALSE(options.IsLocked(1));
    EXPECT_FLOAT_EQ(options.GetShare(1), 34.0f);
}

TEST(GeneratorOptionsTest, LockingAllButOneMakesTheGroupAutomatic) {
    GeneratorOptions options;
    options.LockSlot(0, true);
    // One lock still leaves two free slots, so slot 1 can move.
    EXPECT_FALSE(options.IsAutomatic(1));
    options.LockSlot(1, true);
    // With slots 0 and 1 locked, slot 2 is the only free one and must take what is left, so it
    // counts as fixed too.
    for (int s = 0; s <= 2; ++s) EXPECT_TRUE(options.IsFixed(s)) << s;
    options.LockSlot(1, false);
    EXPECT_FALSE(options.IsFixed(1));
    EXPECT_FALSE(options.IsFixed(2));
}

TEST(GeneratorOptionsTest, SecondaryExcludeAndReinclude) {
    GeneratorOptions options;
    options.ToggleSlot(6, false);
    // The 15 of slot 6 goes as 5 to each of slots 4, 5 and 7; slot 8 is excluded and gets nothing.
    EXPECT_EQ(Percents(options, {4, 5, 6, 7}), (std::vector<int>{65, 15, 0, 20}));
    EXPECT_TRUE(options.IsFixed(6));
    options.ToggleSlot(6, true);
    EXPECT_TRUE(options.IsIncluded(6));
    EXPECT_FALSE(options.IsFixed(6));
    // Re-including a slot brings it back at 0 and takes nothing from the others.
    EXPECT_EQ(Percents(options, {4, 5, 6, 7}), (std::vector<int>{65, 15, 0, 20}));
}

TEST(GeneratorOptionsTest, SliderToAllAndBackToNothing) {
    GeneratorOptions options;
    // The range 4 to 8 includes slot 8, which is excluded and receives no share.
    options.SetPercent(4, 100, 4, 8);
    EXPECT_EQ(Percents(options, {4, 5, 6, 7, 8}), (std::vector<int>{100, 0, 0, 0, 0}));
    options.SetPercent(4, 0, 4, 8);
    // Dropping slot 4 from 100 to 0 spreads 100 over the three included slots, 33.33 each, which
    // read as 33.
    EXPECT_EQ(Percents(options, {4, 5, 6, 7, 8}), (std::vector<int>{0, 33, 33, 33, 0}));
    EXPECT_NEAR(options.GetShare(5), 100.0 / 3.0, 1e-4);
    EXPECT_FLOAT_EQ(options.GetShare(8), 0.0f);  // the excluded slot gets nothing
}

TEST(GeneratorOptionsTest, ExcludingAKindTakesItsSquadKindsAlong) {
    struct Case {
        const char* name;
        std::vector<int> kinds;        // excluded in this order
        std::vector<int> alsoExcluded;
    };
    // Slots 2 and 6 appear under both infantry and transports, so either group going out excludes
    // them.
    const Case cases[] = {
        {"heavy units", {20, 21}, {0, 4, 7, 9}},
        {"infantry", {22, 23, 24}, {1, 2, 6, 11}},
        {"transports", {25, 26, 27}, {2, 6, 8}},
    };
    for (const Case& c : cases) {
        GeneratorOptions options;
        // Bring the specialist kinds in so that their exclusion shows.
        options.ToggleSlot(9, true);
        options.ToggleSlot(11, true);
        options.ToggleSlot(8, true);
        for (int s : c.alsoExcluded) EXPECT_TRUE(options.IsIncluded(s)) << c.name << " " << s;
        // The dependent slots are excluded and zeroed once the group's last kind is out; one kind
        // left is not enough, as the next test shows.
        for (int k : c.kinds) options.ToggleSlot(k, false);
        for (int s : c.alsoExcluded) {
            EXPECT_FALSE(options.IsIncluded(s)) << c.name << " " << s;
            EXPECT_EQ(options.GetPercent(s), 0) << c.name << " " << s;
        }
        // Re-including the kind does not bring them back, and they stay refused
        // only while the kind is missing.
        options.ToggleSlot(c.kinds.front(), true);
        for (int s : c.alsoExcluded) EXPECT_FALSE(options.IsIncluded(s)) << c.name << " " << s;
    }
}

TEST(GeneratorOptionsTest, LastHeavyKindLeftIsAutomaticAtFull) {
    GeneratorOptions options;
    // With slot 20 out, slot 21 is the only heavy kind left. It takes the whole 100, both slots
    // turn automatic, and slot 0 stays included.
    options.ToggleSlot(20, false);
    EXPECT_EQ(options.GetPercent(21), 100);
    EXPECT_TRUE(options.IsAutomatic(20));
    EXPECT_TRUE(options.IsAutomatic(21));
    EXPECT_TRUE(options.IsIncluded(0));
}

TEST(GeneratorOptionsTest, IncludesRefusedWhileTheirKindIsMissing) {
    struct Case {
        std::vector<int> kindsOut;
        int refused;
    };
    const Case cases[] = {
        {{20, 21}, 0}, {{20, 21}, 4}, {{20, 21}, 7}, {{20, 21}, 9},
        {{22, 23, 24}, 1}, {{22, 23, 24}, 2}, {{22, 23, 24}, 6}, {{22, 23, 24}, 11},
        {{25, 26, 27}, 2}, {{25, 26, 27}, 6}, {{25, 26, 27}, 8},
    };
    for (const Case& c : cases) {
        GeneratorOptions options;
        for (int k : c.kindsOut) options.ToggleSlot(k, false);
        // This include is refused because every kind of the listed group is out.
        options.ToggleSlot(c.refused, true);
        EXPECT_FALSE(options.IsIncluded(c.refused)) << "slot " << c.refused;
    }
    // Flight and specialist aircraft have no requirement.
    GeneratorOptions options;
    // With all kinds out, slot 5 can still be toggled back in. Slot 10 becomes the only included
    // one of slots 8 to 11, all of which start excluded, and reads 100.
    for (int k : {20, 21, 22, 23, 24, 25, 26, 27}) options.ToggleSlot(k, false);
    options.ToggleSlot(5, false);
    options.ToggleSlot(5, true);
    options.ToggleSlot(10, true);
    EXPECT_TRUE(options.IsIncluded(5));
    EXPECT_TRUE(options.IsIncluded(10));
    EXPECT_EQ(options.GetPercent(10), 100);
}

TEST(GeneratorOptionsTest, LastSpecialistKindOutExcludesThePrimarySpecialistSlot) {
    GeneratorOptions options;
    // Once slot 10 is back out, none of slots 8 to 11 is included. Slot 3 stays out at 0, and
    // slots 0 to 2 keep their defaults.
    options.ToggleSlot(10, true);
    options.ToggleSlot(10, false);
    EXPECT_FALSE(options.IsIncluded(3));
    EXPECT_EQ(options.GetPercent(3), 0);
    EXPECT_EQ(Percents(options, {0, 1, 2}), (std::vector<int>{50, 35, 15}));
}

TEST(GeneratorOptionsTest, TheLastFactionCannotBeExcluded) {
    GeneratorOptions options;
    // Slot 19 starts excluded, so excluding 12–17 leaves slot 18 as the only included faction,
    // holding 100.
    for (int s = 12; s <= 17; ++s) options.ToggleSlot(s, false);
    EXPECT_EQ(options.CountIncluded(GG_FACTION), 1);
    EXPECT_EQ(options.GetPercent(18), 100);
    // The last included faction refuses exclusion, but includes are still accepted.
    options.ToggleSlot(18, false);
    EXPECT_TRUE(options.IsIncluded(18));
    EXPECT_EQ(options.GetPercent(18), 100);
    options.ToggleSlot(19, true);  // including still proceeds
    EXPECT_TRUE(options.IsIncluded(19));
}

TEST(GeneratorOptionsTest, ChosenFactionFreezesTheIncludeBoxes) {
    GeneratorOptions options;
    // Choosing slot 14 alone gives it 100, zeroes the other faction slots and fixes every faction
    // box.
    options.SetAffiliationSlot(14, false);
    EXPECT_EQ(options.GetAffiliationSlot(), 14);
    for (int s = 12; s <= 19; ++s) {
        EXPECT_TRUE(options.IsFixed(s)) << s;
        EXPECT_EQ(options.GetPercent(s), s == 14 ? 100 : 0) << s;
    }
    // While a faction is chosen, toggles on faction slots are ignored in both directions.
    options.ToggleSlot(12, true);
    options.ToggleSlot(14, false);
    EXPECT_FALSE(options.IsIncluded(12));
    EXPECT_TRUE(options.IsIncluded(14));

    // Shared: Vintaro and Halvek hold half each and both can move.
    options.SetAffiliationSlot(13, true);
    EXPECT_EQ(Percents(options, {12, 13, 14, 15, 16, 17, 18, 19}),
              (std::vector<int>{0, 50, 0, 0, 50, 0, 0, 0}));
    EXPECT_FALSE(options.IsFixed(13));
    EXPECT_FALSE(options.IsFixed(16));
    // Lock and slider still work while frozen.
    options.SetPercent(13, 70, 12, 19);
    EXPECT_EQ(Percents(options, {13, 16}), (std::vector<int>{70, 30}));

    // Clearing the choice stops at the slot and unfreezes the boxes.
    options.SetAffiliationSlot(-1, false);
    EXPECT_EQ(options.GetAffiliationSlot(), -1);
    options.ToggleSlot(12, true);
    EXPECT_TRUE(options.IsIncluded(12));
}

TEST(GeneratorOptionsTest, SetAffiliationCases) {
    GeneratorOptions options;
    // Affiliation 19 with doctrine 0 includes all eight factions at 100/8 = 12.5, which reads as
    // 12.
    options.SetAffiliation(19, 0);
    for (int s = 12; s <= 19; ++s) {
        EXPECT_TRUE(options.IsIncluded(s));
        EXPECT_EQ(options.GetPercent(s), 12);
    }
    // A single affiliation takes all 100 without locking the slot.
    options.SetAffiliation(15, 0);
    for (int s = 12; s <= 19; ++s) EXPECT_EQ(options.GetPercent(s), s == 15 ? 100 : 0) << s;
    EXPECT_FALSE(options.IsLocked(15));

    options.SetAffiliation(12, 3);  // under a doctrine nothing changes
    EXPECT_EQ(options.GetPercent(15), 100);

    // Clearing the affiliation under doctrine 0 puts slot 19 back out and gives slots 12–18 their
    // 14 each.
    options.SetAffiliation(-1, 0);
    for (int s = 12; s <= 18; ++s) EXPECT_EQ(options.GetPercent(s), 14) << s;
    EXPECT_EQ(options.GetPercent(19), 0);
    EXPECT_EQ(options.GetAffiliationSlot(), -1);
}

TEST(GeneratorOptionsTest, RebalanceWithASingleIncludedSlotGivesItAll) {
    GeneratorOptions options;
    // Even with slot 21 locked, excluding its only partner hands it the whole 100, and the lock
    // stays.
    options.LockSlot(21, true);
    options.ToggleSlot(20, false);
    EXPECT_EQ(options.GetPercent(21), 100);
    EXPECT_TRUE(options.IsLocked(21));
}

TEST(GeneratorOptionsTest, ResetDefaultsLeavesTheFactionsAlone) {
    GeneratorOptions options;
    // Changes primaries, a kind, a lock, the affiliation and a squad count before resetting.
    SetPrimary(options, 0, 90);
    options.ToggleSlot(20, false);
    options.LockSlot(23, true);
    options.SetAffiliationSlot(17, false);
    options.SetPrimarySquads(4);
    options.ResetDefaults();
    const GeneratorOptions fresh;
    for (int s = 0; s < GENERATOR_SLOT_COUNT; ++s) {
        // Faction slots are compared separately after this loop.
        if (s >= 12 && s <= 19) continue;
        EXPECT_EQ(options.GetPercent(s), fresh.GetPercent(s)) << s;
        EXPECT_EQ(options.IsIncluded(s), fresh.IsIncluded(s)) << s;
        EXPECT_EQ(options.IsFixed(s), fresh.IsFixed(s)) << s;
        EXPECT_FALSE(options.IsLocked(s)) << s;
    }
    // The chosen faction keeps its 100 and its lock, while the choice itself is cleared.
    EXPECT_EQ(options.GetPercent(17), 100);
    EXPECT_TRUE(options.IsLocked(17));
    EXPECT_EQ(options.GetAffiliationSlot(), -1);
    EXPECT_EQ(options.GetPrimarySquads(), 0);

    // ResetFactionBias is the separate step that restores slots 12–19 to their defaults.
    options.ResetFactionBias();
    for (int s = 12; s <= 19; ++s) EXPECT_EQ(options.GetPercent(s), fresh.GetPercent(s)) << s;
}

TEST(GeneratorOptionsTest, SquadCountsAndStoredValues) {
    GeneratorOptions options;
    options.SetPrimarySquads(3);
    options.SetSecondarySquads(2);
    options.SetSpecialSquads(1);
    options.SetModelFileValue(77);
    options.SetBaseFolder("/tmp/base");
    EXPECT_EQ(options.GetPrimarySquads(), 3);
    EXPECT_EQ(options.GetSecondarySquads(), 2);
    EXPECT_EQ(options.GetSpecialSquads(), 1);
    EXPECT_EQ(options.GetBaseFolder(), "/tmp/base");
}

TEST(GeneratorOptionsTest, SlotsOutsideTheTableAreIgnored) {
    GeneratorOptions options;
    // Slot 28 is one past the last slot.
    for (int s : {-1, 28, 1000}) {
        options.ToggleSlot(s, false);
        options.LockSlot(s, true);
        options.SetPercent(s, 50, 0, 2);
        EXPECT_EQ(options.GetPercent(s), 0);
        EXPECT_FALSE(options.IsIncluded(s));
        // An out-of-range slot reads as 0, excluded and fixed, and the calls leave slots 0–2
        // untouched.
        EXPECT_TRUE(options.IsFixed(s));
    }
    EXPECT_EQ(Percents(options, {0, 1, 2}), (std::vector<int>{50, 35, 15}));
}

}  // namespace

namespace {

TEST(GeneratorSquadCountsTest, DoctrineNineCountsFlightsApartUpToThePrimaries) {
    struct Case {
        int primary, secondary, flights, doctrine;
        int expectPrimary, expectSecondary, expectSpecial;
    };
    // Only doctrine 9 moves flights from secondary into special, capped at the number of
    // primaries. With 3 primaries, 4 secondaries and 2 flights, special is min(2,3)=2 and
    // secondary 4−2=2. With 1, 4 and 3, special is min(3,1)=1 and secondary 4−1=3.
    const Case cases[] = {
        {3, 4, 2, 0, 3, 4, 0},  // no doctrine: flights stay secondary
        {3, 4, 2, 8, 3, 4, 0},
        {3, 4, 2, 9, 3, 2, 2},
        {1, 4, 3, 9, 1, 3, 1},  // capped by the primaries; the rest go back
        {0, 2, 2, 9, 0, 2, 0},
        {0, 0, 0, 9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const GeneratorSquadCounts counts = CountGeneratorSquads(c.primary, c.secondary, c.flights, c.doctrine);
        EXPECT_EQ(counts.primary, c.expectPrimary);
        EXPECT_EQ(counts.secondary, c.expectSecondary);
        EXPECT_EQ(counts.special, c.expectSpecial);
    }
}

}  // namespace
