/*
 * Checks SAEntryList, a fixed-capacity list of named entries, each with an id, a quantity and a
 * multiplied mark. AddOrMerge either appends a new name or adds the quantity to the entry with
 * exactly the same name, keeping that entry's first id and mark. The other calls read the list:
 * text per entry, a stable sort by id that keeps ids of a million or more last, and two
 * comma-joined card texts, only one of which adds the [U] mark. Out-of-range positions give empty
 * text, id -1, quantity 0 and no mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/sa_entry_list.h"

namespace {

struct Item {
    const char* name;
    std::int32_t id;
    std::int32_t quantity;
    bool multiplied;
};

SAEntryList Fill(const std::vector<Item>& items)
{
    SAEntryList list;
    for (const Item& item : items)
        EXPECT_TRUE(list.AddOrMerge(item.name, item.id, item.quantity, item.multiplied));
    return list;
}

// Writes each name/id pair followed by a space, so an empty list gives an empty string and every
// expected string ends in a space.
std::string Entries(const SAEntryList& list)
{
    std::string text;
    for (int i = 0; i < list.GetCount(); ++i)
        text += list.GetName(i).ToStdString() + "/" + std::to_string(list.GetID(i)) + " ";
    return text;
}

}  // namespace

TEST(SAEntryList, MergesByExactNameKeepingTheFirstIdAndMark)
{
    // Matching is exact, so armor and Armor with a trailing space stay separate entries. The two
    // later Armor adds merge, and the one with quantity 0 changes nothing. The quantity ends at 1
    // + 1 + 0 = 2, with id 5 and the mark of the first add.
    SAEntryList list = Fill({{"Armor", 5, 1, true}, {"armor", 6, 1, false}, {"Armor", 9, 1, false},
                             {"Armor", 11, 0, false}, {"Armor ", 12, 1, false}});
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.FindByName("Armor"), 0);
    EXPECT_EQ(list.GetQuantity(0), 2);
    EXPECT_EQ(list.GetID(0), 5);
    EXPECT_TRUE(list.IsMultiplied(0));
    EXPECT_EQ(list.FindByName("armor"), 1);
    EXPECT_EQ(list.FindByName("Armor "), 2);
    EXPECT_EQ(list.FindByName("Arm"), -1);
    EXPECT_EQ(SAEntryList().FindByName(""), -1);

    // After Clear no name is found, and the next add reuses slot 0 with only its own fields.
    list.Clear();
    EXPECT_EQ(list.FindByName("Armor"), -1);
    EXPECT_EQ(list.GetName(0), "");
    ASSERT_TRUE(list.AddOrMerge("Fresh", 1, 0, false));
    EXPECT_EQ(list.FindByName("Fresh"), 0);
    EXPECT_EQ(list.GetQuantity(0), 0);  // not the old slot's quantity
}

TEST(SAEntryList, EntryTextShowsPositiveQuantities)
{
    SAEntryList list =
        Fill({{"Zero", 1, 0, true}, {"One", 2, 1, false}, {"Two", 3, 2, true}, {"Less", 4, -1, true}, {"Big", 5, 12, false}});
    // Zero and negative quantities show the bare name; a positive quantity is appended as x2 when
    // multiplied and as a plain number otherwise.
    const char* expected[] = {"Zero", "One 1", "Two x2", "Less", "Big 12"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.GetEntryText(i), expected[i]) << i;
    EXPECT_EQ(list.GetEntryText(5), "");
    EXPECT_EQ(list.GetEntryText(-1), "");
    EXPECT_EQ(list.GetQuantity(5), 0);
    EXPECT_EQ(list.GetID(-1), -1);
    EXPECT_FALSE(list.IsMultiplied(7));
}

TEST(SAEntryList, SortByIdIsStableAndLeavesSentinelIdsBehind)
{
    struct Case {
        const char* what;
        std::vector<Item> items;
        std::string sorted;
    };
    // In the last case 10003 and 999999 sort ascending, while 2000000 and 1000000 stay after them
    // in input order rather than by value.
    const Case cases[] = {
        {"empty", {}, ""},
        {"ascending, equal ids in order",
         {{"c", 30, 0, false}, {"a", 10, 0, false}, {"b1", 20, 0, false}, {"b2", 20, 0, false}, {"n", -5, 0, false}},
         "n/-5 a/10 b1/20 b2/20 c/30 "},
        {"ids of a million or more keep their order at the end",
         {{"big", 2000000, 0, false}, {"x", 1000000, 0, false}, {"small", 999999, 0, false}, {"u", 10003, 0, false}},
         "u/10003 small/999999 big/2000000 x/1000000 "},
    };
    for (const Case& c : cases) {
        SAEntryList list = Fill(c.items);
        list.SortByID();
        EXPECT_EQ(Entries(list), c.sorted) << c.what;
        EXPECT_EQ(list.GetCount(), static_cast<int>(c.items.size()));
    }
    // Entry q moves to position 1 with its quantity and mark, which its text shows.
    SAEntryList list = Fill({{"q", 2, 3, true}, {"p", 1, 0, false}});
    list.SortByID();
    EXPECT_EQ(list.GetEntryText(1), "q x3");  // whole entries move
}

TEST(SAEntryList, CardTexts)
{
    struct Case {
        const char* what;
        std::vector<Item> items;
        const char* card;
        const char* plain;
    };
    // An empty list gives a lone full stop on the card but nothing in plain form, and entries are
    // joined by a comma and space. Only the card text carries [U]. In these cases a single [U]
    // goes before the first entry whose id is above 10000; 10000 itself does not count.
    const Case cases[] = {
        {"empty", {}, ".", ""},
        {"one entry", {{"Solo", 5, 1, false}}, "Solo 1.", "Solo 1."},
        {"upgrade mark once",
         {{"Alpha", 3, 0, false}, {"Beta", 40, 2, true}, {"Gamma", 10003, 0, false}, {"Delta", 10004, 1, false}},
         "Alpha, Beta x2, [U] Gamma, Delta 1.", "Alpha, Beta x2, Gamma, Delta 1."},
        {"10000 is not an upgrade", {{"Edge", 10000, 0, false}}, "Edge.", "Edge."},
        {"first entry an upgrade", {{"Up", 10001, 0, false}, {"Sa", 2, 0, false}}, "[U] Up, Sa.", "Up, Sa."},
    };
    for (const Case& c : cases) {
        const SAEntryList list = Fill(c.items);
        EXPECT_EQ(list.GetCardText(), c.card) << c.what;
        EXPECT_EQ(list.GetPlainCardText(), c.plain) << c.what;
    }
}

TEST(SAEntryList, RefusesANewNameWhenFullButStillMerges)
{
    SAEntryList list;
    for (int i = 0; i < SAEntryList::CAPACITY; ++i)
        ASSERT_TRUE(list.AddOrMerge(wxString::Format("S%d", i), i, 1, false));
    // All 100 slots hold different names, so a new name is refused and the count stays the same.
    EXPECT_FALSE(list.AddOrMerge("New", 1, 1, false));
    EXPECT_EQ(list.GetCount(), 100);
    EXPECT_EQ(list.FindByName("New"), -1);
    // Merging still works on a full list: S99 goes from 1 to 5. Its id stays 99, not the 0 passed
    // here, and the sort confirms this by leaving it last.
    EXPECT_TRUE(list.AddOrMerge("S99", 0, 4, false));
    EXPECT_EQ(list.GetQuantity(99), 5);
    list.SortByID();
    EXPECT_EQ(list.GetName(99), "S99");
}

TEST(SAEntry, StartsEmptyAndAddsQuantity)
{
    // A default entry has an empty name and zeros. AddQuantity adds 3 to the 2 from Set, giving 5,
    // and leaves both the id and the mark as they were.
    SAEntry entry;
    EXPECT_EQ(entry.GetName(), "");
    EXPECT_EQ(entry.GetID(), 0);
    EXPECT_EQ(entry.GetQuantity(), 0);
    EXPECT_FALSE(entry.IsMultiplied());
    entry.Set("E", 7, 2, true);
    entry.AddQuantity(3);
    EXPECT_EQ(entry.GetQuantity(), 5);
    EXPECT_EQ(entry.GetID(), 7);
    EXPECT_TRUE(entry.IsMultiplied());
}
