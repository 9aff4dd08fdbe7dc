/*
 * Checks WeaponModList as a store of at most four entries, filled in call order. Add takes a name,
 * RAV1 bonus, RAV2 bonus, cost and SA id, and a fifth Add is dropped. Lookups by weapon name
 * answer from the first matching entry and give 0, or -1 for the SA id, when none matches. Remove
 * deletes that first entry and shifts the later ones down, and Clear resets the count so filling
 * starts again at slot 0.
 */
#include <gtest/gtest.h>

#include "fitting/weapon_mod_list.h"

namespace {

// Asserts the count first so the name loop never indexes past the entries; names are compared slot
// by slot, so this also checks their order.
void ExpectWeapons(const WeaponModList& list, std::initializer_list<const char*> names)
{
    ASSERT_EQ(list.GetCount(), static_cast<int>(names.size()));
    int i = 0;
    for (const char* name : names)
        EXPECT_EQ(list.GetWeaponName(i++), name);
}

}  // namespace

TEST(WeaponModList, HoldsFourEntriesInOrderAndIgnoresAFifth)
{
    WeaponModList list;
    EXPECT_EQ(list.GetCount(), 0);
    list.Add("A", 1, 0, 5, 33);
    list.Add("B", 2, 1, 6, 33);
    list.Add("C", 0, 3, 7, 44);
    list.Add("D", 1, 1, 8, 33);
    // A fifth Add on a full list is dropped, so neither its name nor its values are found
    // afterwards.
    list.Add("E", 9, 9, 9, 33);
    ExpectWeapons(list, {"A", "B", "C", "D"});
    EXPECT_FALSE(list.ContainsWeapon("E"));
    // Indexes outside 0..count-1 on either side give an empty name instead of failing.
    EXPECT_EQ(list.GetWeaponName(4), "");
    EXPECT_EQ(list.GetWeaponName(-1), "");

    EXPECT_EQ(list.GetRAV1BonusByWeapon("B"), 2);
    EXPECT_EQ(list.GetRAV2BonusByWeapon("C"), 3);
    EXPECT_EQ(list.GetCostByWeapon("D"), 8);
    EXPECT_EQ(list.GetSAIdByWeapon("C"), 44);
    EXPECT_TRUE(list.HasSAId(44));
    EXPECT_FALSE(list.HasSAId(45));
}

TEST(WeaponModList, RemoveDeletesTheFirstEntryOfTheWeaponOnly)
{
    WeaponModList list;
    list.Add("A", 1, 0, 5, 33);
    list.Add("B", 2, 0, 6, 33);
    list.Add("C", 3, 0, 7, 33);
    list.Remove("B");
    ExpectWeapons(list, {"A", "C"});
    EXPECT_EQ(list.GetRAV1BonusByWeapon("C"), 3);  // moved down with its values

    list.Remove("Nothing");
    list.Remove("b");  // names compare exactly
    ExpectWeapons(list, {"A", "C"});

    // Two entries for one weapon: the first answers and goes first.
    list.Add("A", 7, 7, 7, 44);
    // The slots are now A(1), C(3), A(7); the lookup stops at slot 0, so it answers 1, not 7.
    EXPECT_EQ(list.GetRAV1BonusByWeapon("A"), 1);
    list.Remove("A");
    // Only slot 0 went; the later A moved down to slot 1 and kept its SA id 44.
    ExpectWeapons(list, {"C", "A"});
    EXPECT_EQ(list.GetSAIdByWeapon("A"), 44);
}

TEST(WeaponModList, WeaponWithoutEntryGivesTheFallBacks)
{
    WeaponModList list;
    list.Add("A", 1, 2, 3, 33);
    EXPECT_FALSE(list.ContainsWeapon("Z"));
    EXPECT_EQ(list.GetRAV1BonusByWeapon("Z"), 0);
    EXPECT_EQ(list.GetRAV2BonusByWeapon("Z"), 0);
    EXPECT_EQ(list.GetCostByWeapon("Z"), 0);
    // The three numbers fall back to 0, while the SA id falls back to -1.
    EXPECT_EQ(list.GetSAIdByWeapon("Z"), -1);
}

TEST(WeaponModList, ClearedListFillsFromTheStartAndForgetsOldEntries)
{
    WeaponModList list;
    list.Add("A", 1, 2, 3, 33);
    list.Add("B", 1, 2, 3, 44);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(list.ContainsWeapon("A"));
    EXPECT_FALSE(list.HasSAId(44));  // the leftover slots are never read
    // The first Add after Clear lands in slot 0 and is the only entry counted.
    list.Add("C", 4, 5, 6, 33);
    ExpectWeapons(list, {"C"});
    EXPECT_EQ(list.GetCostByWeapon("C"), 6);
}
