/*
 * Unit tests for Bunker and BunkerList. They cover default names, the TV split into spaces, weapon
 * and mount, how automatic names follow positions after removals, and how a full list and
 * out-of-range positions are refused. Each test builds its own list, so no test depends on
 * another.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "force/bunker.h"

namespace {

// Collects every name in position order, so a whole list can be checked in one expectation.
std::vector<std::string> Names(const BunkerList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetName(i).ToStdString());
    return names;
}

TEST(Bunker, DefaultNamesPadTheNumber)
{
    // A default name is B, then the one-based position padded to three digits, then -Bunker;
    // position 999 gives B1000, because the padding never cuts a digit.
    EXPECT_EQ(Bunker(0).GetName(), "B001-Bunker");
    EXPECT_EQ(Bunker(41).GetName(), "B042-Bunker");
    EXPECT_EQ(Bunker(998).GetName(), "B999-Bunker");
    EXPECT_EQ(Bunker(999).GetName(), "B1000-Bunker");
}

TEST(Bunker, ANewBunkerHasOneSpaceAndNoWeapon)
{
    BunkerList list;
    ASSERT_TRUE(list.Add());
    EXPECT_EQ(list.GetName(0), "B001-Bunker");
    EXPECT_TRUE(list.IsAutoName(0));
    EXPECT_EQ(list.GetSpaces(0), 1);
    EXPECT_EQ(list.GetWeaponId(0), -1);
    EXPECT_FALSE(list.HasTurret(0));
    // One space with no weapon costs 25, so each space is worth 25.
    EXPECT_EQ(list.RecalcTV(0), 25);
}

TEST(Bunker, TheTVFollowsSpacesWeaponAndTurret)
{
    BunkerList list;
    list.Add();
    list.AddSpaces(0, 2);
    list.SetWeapon(0, 7, 40);
    // Three spaces give 75; the weapon adds 40 and its mount 50, for 165. A turret raises the
    // mount to 75, for 190.
    EXPECT_EQ(list.RecalcTV(0), 165);
    EXPECT_EQ(list.GetSpacesTV(0), 75);
    EXPECT_EQ(list.GetWeaponTV(0), 40);
    EXPECT_EQ(list.GetMountTV(0), 50);

    list.SetTurret(0, true);
    EXPECT_EQ(list.RecalcTV(0), 190);
    EXPECT_EQ(list.GetMountTV(0), 75);

    list.SetWeapon(0, 9, 30);  // another weapon clears the turret
    EXPECT_FALSE(list.HasTurret(0));
    // With the turret cleared, the second weapon totals 75 + 30 + 50 = 155.
    EXPECT_EQ(list.RecalcTV(0), 155);

    list.SetTurret(0, true);
    list.SetWeapon(0, -1, 0);  // removing the weapon too
    EXPECT_FALSE(list.HasTurret(0));
    EXPECT_EQ(list.RecalcTV(0), 75);
    list.SetTurret(0, true);  // a turret without a weapon costs nothing
    EXPECT_EQ(list.RecalcTV(0), 75);

    list.AddSpaces(0, -2);
    EXPECT_EQ(list.RecalcTV(0), 25);
}

TEST(Bunker, DefaultNamesFollowRenumberingOnlyWhileAutomatic)
{
    BunkerList list;
    for (int n = 0; n < 5; ++n)
        list.Add();
    list.SetName(2, "Alpha");
    list.SetName(4, "B005-Bunker");  // typed, so fixed
    EXPECT_FALSE(list.IsAutoName(4));

    ASSERT_TRUE(list.Remove(1));
    // Removing position 1 shifts the rest down: the automatic B004 becomes B003, while the typed
    // Alpha and B005-Bunker keep their text.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B001-Bunker", "Alpha", "B003-Bunker", "B005-Bunker"}));

    // An empty name switches the bunker back to automatic naming from its current position.
    list.SetName(1, "");
    EXPECT_TRUE(list.IsAutoName(1));
    EXPECT_EQ(list.GetName(1), "B002-Bunker");

    ASSERT_TRUE(list.Remove(3));  // the last: the list ends at the one before
    ASSERT_TRUE(list.Add());
    // After the last bunker is removed, the next Add takes position 3 and is named B004-Bunker.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B001-Bunker", "B002-Bunker", "B003-Bunker", "B004-Bunker"}));

    while (list.GetCount() > 0)
        ASSERT_TRUE(list.Remove(0));
    ASSERT_TRUE(list.Add());
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B001-Bunker"}));
}

TEST(Bunker, PositionsOutsideTheListAndAFullListAreRefused)
{
    BunkerList list;
    for (int n = 0; n < BunkerList::MAX_BUNKERS; ++n)
        ASSERT_TRUE(list.Add());
    // MAX_BUNKERS is 999 here: the last position shows B999-Bunker, and one more Add is refused.
    EXPECT_EQ(list.GetName(998), "B999-Bunker");
    EXPECT_FALSE(list.Add());
    EXPECT_EQ(list.GetCount(), 999);
    EXPECT_EQ(list.GetPageCount(), 100);

    // -1 and 999 both lie outside a full list. Setters there change nothing, and getters return
    // empty text, 0, -1 or false.
    for (int i : {-1, 999}) {
        EXPECT_FALSE(list.Remove(i));
        list.SetName(i, "Ghost");
        list.AddSpaces(i, 3);
        list.SetWeapon(i, 1, 10);
        list.SetTurret(i, true);
        EXPECT_EQ(list.GetName(i), "");
        EXPECT_EQ(list.GetSpaces(i), 0);
        EXPECT_EQ(list.GetWeaponId(i), -1);
        EXPECT_FALSE(list.HasTurret(i));
        EXPECT_EQ(list.RecalcTV(i), 0);
    }
    EXPECT_EQ(list.GetCount(), 999);
    EXPECT_EQ(list.GetName(0), "B001-Bunker");
}

}  // namespace
