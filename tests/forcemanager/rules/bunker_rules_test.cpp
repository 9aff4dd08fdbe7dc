#include "rules/bunker_rules.h"

#include <gtest/gtest.h>

TEST(BunkerRules, RefusalsOfTheCommands)
{
    // Add asks the budget before the bunker limit.
    EXPECT_EQ(BunkerAddRefusal(true, false, 999), "Not enough Support TVP.");
    EXPECT_EQ(BunkerAddRefusal(false, false, 999), "Bunker limit reached.");
    EXPECT_EQ(BunkerAddRefusal(true, true, 999), "Bunker limit reached.");
    EXPECT_EQ(BunkerAddRefusal(false, false, 998), "");
    EXPECT_EQ(BunkerAddRefusal(true, false, 0), "Not enough Support TVP.");

    // One space more: the maximum before the budget, even with room.
    EXPECT_EQ(BunkerSpaceUpRefusal(999, false, true), "Maximum 999 spaces in Bunkers.");
    EXPECT_EQ(BunkerSpaceUpRefusal(999, true, false), "Maximum 999 spaces in Bunkers.");
    EXPECT_EQ(BunkerSpaceUpRefusal(998, true, false), "Not enough Support TVP.");
    EXPECT_EQ(BunkerSpaceUpRefusal(998, false, false), "");
    EXPECT_EQ(BunkerSpaceDownRefusal(1), "Minimum 1 space in Bunkers.");
    EXPECT_EQ(BunkerSpaceDownRefusal(2), "");

    // Mounting tests the weapon's TV only under the hard limit, and never for TV 0.
    EXPECT_EQ(BunkerMountRefusal(50, true, false), "Not enough Support TVP.");
    EXPECT_EQ(BunkerMountRefusal(50, false, false), "");
    EXPECT_EQ(BunkerMountRefusal(0, true, false), "");
}

TEST(BunkerRules, SpacesDialogLimit)
{
    struct Case {
        const char* what;
        int have;
        bool hardLimit;
        int room;
        int limit;
    };
    const Case cases[] = {
        {"no hard limit", 3, false, -1000, 999},
        {"room 60 with 3 spaces: 5", 3, true, 60, 5},
        {"overdrawn: have", 3, true, -60, 3},
        {"room below one space", 3, true, 24, 3},
        {"never above 999", 990, true, 1000, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BunkerSpacesLimit(c.have, c.hardLimit, c.room), c.limit);
    }
}

TEST(BunkerRules, WeaponChargesFollowTheBunkerValue)
{
    // First weapon: its TV and the mount of 50.
    EXPECT_EQ(BunkerMountCharge(40, false, 0, false), 90);
    // Weapon 40 with turret replaced by 70: +30 for the weapon, the turret's 25 back.
    EXPECT_EQ(BunkerMountCharge(70, true, 40, true), 5);
    EXPECT_EQ(BunkerMountCharge(70, true, 40, false), 30);
    EXPECT_EQ(BunkerMountCharge(0, false, 0, false), 50);
    EXPECT_EQ(BunkerWeaponRefund(70, true), 145);
    EXPECT_EQ(BunkerWeaponRefund(60, false), 110);
}
