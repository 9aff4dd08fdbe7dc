/*
 * Checks NameIdList, a fixed-capacity list of name, id and flag entries, only through its public
 * calls. Fill builds a list by calling Add in input order, and Names and Ids read it back by
 * position so that whole-list results compare as vectors. SortByName keeps entry 0 in place and
 * orders the rest by case-sensitive UTF-16 code units, with ties kept in input order. Flagged
 * entries and the sixteen-Z sentinel name go after the ordered names, in input order. Lookups by
 * id or by position fall back to -1 or an empty name, and Add refuses entries past CAPACITY.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/name_id_list.h"

namespace {

struct Item {
    const char* name;
    std::int32_t id;
    bool flag;
};

// EXPECT_TRUE lets the loop go on after a refused Add, so a failing case reports both the refusal
// and the wrong contents.
NameIdList Fill(const std::vector<Item>& items)
{
    NameIdList list;
    for (const Item& item : items)
        EXPECT_TRUE(list.Add(wxString::FromUTF8(item.name), item.id, item.flag));
    return list;
}

// Reads names by index up to GetCount and converts them through UTF-8, so the non-ASCII case
// compares the same bytes it was filled with.
std::vector<std::string> Names(const NameIdList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetName(i).ToStdString(wxConvUTF8));
    return names;
}

std::vector<std::int32_t> Ids(const NameIdList& list)
{
    std::vector<std::int32_t> ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids.push_back(list.GetID(i));
    return ids;
}

}  // namespace

TEST(NameIdList, SortByNameKeepsTheFirstEntryAndPutsTheRestAfterTheOrderedNames)
{
    // Sixteen Z characters; the case below shows this exact name going behind the ordered names,
    // while the shorter ZZZ sorts normally.
    const std::string sentinel = "ZZZZZZZZZZZZZZZZ";
    struct Case {
        const char* what;
        std::vector<Item> items;
        std::vector<std::string> sorted;
    };
    const Case cases[] = {
        {"empty", {}, {}},
        {"one entry", {{"Zulu", 0, true}}, {"Zulu"}},
        {"lower case and flagged stay behind",
         {{"Any", 0, false}, {"Delta", 1, false}, {"alpha", 2, false}, {"Bravo", 3, false}, {"Charlie", 4, true}},
         {"Any", "Bravo", "Delta", "alpha", "Charlie"}},
        {"first entry is never moved",
         {{"~last", 0, true}, {"Beta", 1, false}, {"Alpha", 2, false}},
         {"~last", "Alpha", "Beta"}},
        {"sentinel name counts as flagged",
         {{"All", 0, false}, {sentinel.c_str(), 1, false}, {"ZZZ", 2, false}, {"Mid", 3, true}, {"B", 4, false}},
         {"All", "B", "ZZZ", sentinel, "Mid"}},
        {"prefix first, case-sensitive",
         {{"x", 0, false}, {"Ab", 1, false}, {"A", 2, false}, {"AB", 3, false}},
         {"x", "A", "AB", "Ab"}},
        // By UTF-16 units a character beyond U+FFFF (a surrogate pair) sorts
        // below U+E000, unlike code point order.
        {"UTF-16 order",
         {{"-", 0, false}, {"A\xEE\x80\x80", 1, false}, {"A\xF0\x9F\x98\x80", 2, false}},
         {"-", "A\xF0\x9F\x98\x80", "A\xEE\x80\x80"}},
    };
    // Each case builds a fresh list, and its description is streamed into any failure message.
    for (const Case& c : cases) {
        NameIdList list = Fill(c.items);
        list.SortByName();
        EXPECT_EQ(Names(list), c.sorted) << c.what;
    }
}

TEST(NameIdList, SortMovesWholeEntriesAndKeepsEqualNamesInOrder)
{
    // Entry 0 is flagged yet stays first, and the two Same entries keep ids 1 then 3; so the sort
    // is stable and moves each id with its name.
    NameIdList list =
        Fill({{"First", 9, true}, {"Same", 1, false}, {"Other", 2, true}, {"Same", 3, false}, {"Apple", 4, false}});
    list.SortByName();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"First", "Apple", "Same", "Same", "Other"}));
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{9, 4, 1, 3, 2}));
    EXPECT_EQ(list.GetCount(), 5);
}

TEST(NameIdList, LookupsByIdAndPositionWithTheirFallBacks)
{
    // Id 5 is held twice, so FindByID must return the first match, index 0, not 2.
    NameIdList list = Fill({{"A", 5, false}, {"B", 7, false}, {"C", 5, false}});
    EXPECT_EQ(list.FindByID(5), 0);
    EXPECT_EQ(list.GetNameByID(5), "A");
    EXPECT_EQ(list.FindByID(7), 1);
    EXPECT_EQ(list.FindByID(6), -1);
    EXPECT_EQ(list.GetNameByID(6), "");
    // -1, the count itself and far larger indexes all take the out-of-range path.
    for (int i : {-1, 3, 100, 1000}) {
        EXPECT_EQ(list.GetName(i), "") << i;
        EXPECT_EQ(list.GetID(i), -1) << i;
    }
    EXPECT_EQ(NameIdList().FindByID(0), -1);

    // Clear leaves no old entry findable by id or position, and the next Add goes into slot 0.
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.FindByID(5), -1);
    EXPECT_EQ(list.GetName(0), "");  // old slots are not read once cleared
    ASSERT_TRUE(list.Add("New", 8, false));
    EXPECT_EQ(list.GetName(0), "New");
    EXPECT_EQ(list.FindByID(8), 0);
    EXPECT_EQ(list.FindByID(7), -1);
}

TEST(NameIdList, RefusesTheHundredAndFirstEntry)
{
    NameIdList list;
    // CAPACITY equals 100 here, as the count check after the refused Add shows.
    for (int i = 0; i < NameIdList::CAPACITY; ++i)
        ASSERT_TRUE(list.Add(wxString::Format("N%d", i), i, false));
    // The refused entry leaves the count and the contents unchanged, and sorting and clearing
    // still work on a full list.
    EXPECT_FALSE(list.Add("Over", 100, false));
    EXPECT_EQ(list.GetCount(), 100);
    EXPECT_EQ(list.FindByID(100), -1);
    EXPECT_EQ(list.GetName(99), "N99");
    list.SortByName();
    EXPECT_EQ(list.GetCount(), 100);
    list.Clear();
    EXPECT_TRUE(list.Add("Again", 1, false));
}

TEST(NameIdEntry, StartsEmptyAndStoresAllFields)
{
    // A default entry has an empty name, id 0 and no flag; Set replaces all three and stores a
    // negative id as given.
    NameIdEntry entry;
    EXPECT_EQ(entry.GetName(), "");
    EXPECT_EQ(entry.GetID(), 0);
    EXPECT_FALSE(entry.IsFlagged());
    entry.Set("X", -4, true);
    EXPECT_EQ(entry.GetName(), "X");
    EXPECT_EQ(entry.GetID(), -4);
    EXPECT_TRUE(entry.IsFlagged());
}
