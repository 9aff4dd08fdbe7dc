/*
 * Tests the support catalogue: support.dat bytes, written by hand or by SupportFileBytes, are
 * loaded by LoadSupportFile into a SupportManager, and records also come in through Add. The
 * checks cover: ids following file position, which flag bit sets each field, failed loads storing
 * nothing, Sort placing listed records by a column with unlisted ones after them, and by-id
 * fall-backs for unknown ids. A purchase list is tested to keep first-purchase order and drop an
 * entry when its quantity becomes exactly zero. A scoped message-box handler records the alert
 * that GetItemID raises for a position past the end.
 */
#include <gtest/gtest.h>

#include <wx/msgdlg.h>

#include "catalogues/support_catalogue.h"
#include "fixtures/support_fixture.h"
#include "io/data_file.h"
#include "temp_base_folder.h"
#include "ui/message_box.h"

namespace {

wxString SupportPath(const TempBaseFolder& base)
{
    return DataFilePath(base.Path(), DataFile::Support);
}

// Adds a record that only the sort and the lookups care about.
void AddItem(SupportManager& m, int id, const wxString& name, bool listed, const wxString& range,
             const wxString& rav, const wxString& tpr, int tv)
{
    // An ASSERT inside a void helper returns only from the helper, so a refused Add fails the test
    // but lets the caller go on.
    ASSERT_TRUE(m.Add(id, name, listed, range, "", tpr, rav, tv, false, false, false, false, "", "", ""));
}

// Returns the ids in their current positions, which is how the sort tests read the order.
std::vector<int> Order(const SupportManager& m)
{
    std::vector<int> ids;
    for (int i = 0; i < m.GetRecordCount(); ++i)
        ids.push_back(m.GetID(i));
    return ids;
}

// Returns (id, quantity) pairs in list order; each quantity is looked up by id.
std::vector<std::pair<int, int>> Purchases(const SupportManager& m)
{
    std::vector<std::pair<int, int>> entries;
    for (int r = 0; r < m.GetPurchaseCount(); ++r) {
        const int id = m.GetItemID(r);
        entries.emplace_back(id, m.GetPurchasedQuantity(id));
    }
    return entries;
}

// Holds the three arguments of each captured message-box call.
struct BoxCall {
    wxString message;
    wxString caption;
    long style;
};

}  // namespace

// Flag word 27 is 1 + 2 + 8 + 16, which sets bits 0, 1, 3 and 4: listed, engineer, one per squad
// and print. Bit 2, FIST, is left clear.
TEST(SupportFile, HandWrittenBytesMatchTheWriterAndRead)
{
    const char bytes[] =
        "\x06\x00\x00\x00"              // version 6
        "\x01\x00\x00\x00"              // one record
        "\x06\x00\x00\x00" "Mortar"     // name
        "\x04\x00\x00\x00" "6-24"       // range
        "\x02\x00\x00\x00" "xt"         // extra text
        "\x01\x00\x00\x00" "-"          // TPR
        "\x01\x00\x00\x00" "3"          // RAV
        "\x96\x00\x00\x00"              // TV 150
        "\x05\x00\x00\x00" "Title"      // description title
        "\x00\x00\x00\x00"              // empty description text
        "\x02\x00\x00\x00" "MT"         // description code
        "\x1B\x00\x00\x00";             // flags 27: listed, engineer, one per squad, printed
    // The size comes from sizeof minus the terminator, so the embedded zero bytes stay in the
    // string.
    const std::string expected(bytes, sizeof bytes - 1);
    // Record fields in order are name, range, extra text, TPR, RAV, TV, title, text, code and flag
    // word.
    EXPECT_EQ(SupportFileBytes({{"Mortar", "6-24", "xt", "-", "3", 150, "Title", "", "MT", 27}}), expected);

    TempBaseFolder base;
    base.Write("data/support.dat", expected);
    SupportManager m;
    ASSERT_EQ(LoadSupportFile(SupportPath(base), m), DataFileStatus::Ok);
    ASSERT_EQ(m.GetRecordCount(), 1);
    // GetCount counts listed records only, while GetRecordCount counts them all.
    EXPECT_EQ(m.GetCount(), 1);
    EXPECT_EQ(m.GetID(0), 0);
    EXPECT_EQ(m.GetNameByID(0), "Mortar");
    EXPECT_EQ(m.GetRangeByID(0), "6-24");
    EXPECT_EQ(m.GetTPRByID(0), "-");
    EXPECT_EQ(m.GetRAVByID(0), "3");
    EXPECT_EQ(m.GetTVByID(0), 150);
    EXPECT_EQ(m.GetDescriptionTitleByID(0), "Title");
    EXPECT_EQ(m.GetDescriptionTextByID(0), "");
    EXPECT_EQ(m.GetDescriptionCodeByID(0), "MT");
    EXPECT_TRUE(m.NeedsCombatEngineerByID(0));
    EXPECT_FALSE(m.NeedsFISTByID(0));
    EXPECT_TRUE(m.IsOnePerSquadByID(0));
    EXPECT_TRUE(m.GetPrintDescriptionByID(0));
}

// Bits 0 to 4 are listed, engineer, FIST, one per squad and print. Any word with a higher bit set,
// such as 32, 33 or -1, sets none of them. Ids are positions 0 to 8.
TEST(SupportFile, FlagWordsAndIdsByPosition)
{
    struct Case {
        std::int32_t word;
        bool listed, engineer, fist, onePerSquad, print;
    };
    const Case cases[] = {
        {0, false, false, false, false, false},  {1, true, false, false, false, false},
        {17, true, false, false, false, true},   {30, false, true, true, true, true},
        {31, true, true, true, true, true},      {4, false, false, true, false, false},
        {32, false, false, false, false, false}, {33, false, false, false, false, false},
        {-1, false, false, false, false, false},
    };
    std::vector<SupportFileRecord> records;
    for (const Case& c : cases)
        records.push_back({wxString::Format("item %i", c.word), "", "", "", "", 1, "", "", "", c.word});
    TempBaseFolder base;
    base.Write("data/support.dat", SupportFileBytes(records));
    SupportManager m;
    ASSERT_EQ(LoadSupportFile(SupportPath(base), m), DataFileStatus::Ok);
    EXPECT_EQ(m.GetRecordCount(), 9);
    // The words 1, 17 and 31 are the only ones with bit 0 set.
    EXPECT_EQ(m.GetCount(), 3);  // only listed items count
    for (int id = 0; id < 9; ++id) {
        const Case& c = cases[id];
        EXPECT_EQ(m.GetNameByID(id), wxString::Format("item %i", c.word));
        EXPECT_EQ(m.NeedsCombatEngineerByID(id), c.engineer) << c.word;
        EXPECT_EQ(m.NeedsFISTByID(id), c.fist) << c.word;
        EXPECT_EQ(m.IsOnePerSquadByID(id), c.onePerSquad) << c.word;
        EXPECT_EQ(m.GetPrintDescriptionByID(id), c.print) << c.word;
    }
    // Listed-ness shows in the sort: the listed words 1, 17 and 31 come first.
    m.Sort(0);
    // The listed records have ids 1, 2 and 4, with names "item 1" < "item 17" < "item 31". The
    // unlisted records follow in id order.
    EXPECT_EQ(Order(m), (std::vector<int>{1, 2, 4, 0, 3, 5, 6, 7, 8}));
}

// Zero and negative counts load as Ok with nothing stored.
TEST(SupportFile, EmptyOrNegativeCountIsAnEmptyCatalogue)
{
    for (std::int32_t count : {0, -5}) {
        DataWriter writer;
        writer.WriteInt32(6);
        writer.WriteInt32(count);
        TempBaseFolder base;
        base.Write("data/support.dat", writer.Bytes());
        SupportManager m;
        EXPECT_EQ(LoadSupportFile(SupportPath(base), m), DataFileStatus::Ok) << count;
        EXPECT_EQ(m.GetRecordCount(), 0);
        EXPECT_EQ(m.GetCount(), 0);
    }
}

// Every failing case leaves the catalogue empty. Only version 6 is accepted, a cut flag word or a
// file holding only the version is Damaged, and CAPACITY + 1 records are refused.
TEST(SupportFile, FailedReadsStoreNothing)
{
    const std::vector<SupportFileRecord> one{{"Mortar", "6-24", "", "2", "3", 150, "T", "X", "MT", 1}};
    const std::string good = SupportFileBytes(one);
    const std::vector<SupportFileRecord> tooMany(SupportManager::CAPACITY + 1, one.front());
    struct Case {
        const char* what;
        bool write;
        std::string bytes;
        DataFileStatus status;
    };
    const Case cases[] = {
        {"missing", false, "", DataFileStatus::NotFound},
        {"version 5", true, SupportFileBytes(one, 5), DataFileStatus::WrongVersion},
        {"version 7", true, SupportFileBytes(one, 7), DataFileStatus::WrongVersion},
        {"flag word cut", true, good.substr(0, good.size() - 2), DataFileStatus::Damaged},
        {"only a version", true, good.substr(0, 4), DataFileStatus::Damaged},
        {"more than the catalogue holds", true, SupportFileBytes(tooMany), DataFileStatus::Damaged},
    };
    for (const Case& c : cases) {
        TempBaseFolder base;
        if (c.write)
            base.Write("data/support.dat", c.bytes);
        SupportManager m;
        EXPECT_EQ(LoadSupportFile(SupportPath(base), m), c.status) << c.what;
        EXPECT_EQ(m.GetRecordCount(), 0) << c.what;
        EXPECT_EQ(m.GetNameByID(0), "None") << c.what;
    }

    // Exactly CAPACITY records load, with the last id equal to its position.
    std::vector<SupportFileRecord> full(SupportManager::CAPACITY, one.front());
    TempBaseFolder base;
    base.Write("data/support.dat", SupportFileBytes(full));
    SupportManager m;
    EXPECT_EQ(LoadSupportFile(SupportPath(base), m), DataFileStatus::Ok);
    EXPECT_EQ(m.GetCount(), SupportManager::CAPACITY);
    EXPECT_EQ(m.GetID(SupportManager::CAPACITY - 1), SupportManager::CAPACITY - 1);
}

// All records added here are unlisted, so GetCount stays 0. The refused listed record adds nothing
// to either count.
TEST(SupportManager, AddRefusesBeyondCapacity)
{
    SupportManager m;
    for (int i = 0; i < SupportManager::CAPACITY; ++i)
        AddItem(m, i, "n", false, "", "", "", 0);
    EXPECT_FALSE(m.Add(1000, "late", true, "", "", "", "", 5, false, false, false, false, "", "", ""));
    EXPECT_EQ(m.GetRecordCount(), SupportManager::CAPACITY);
    EXPECT_EQ(m.GetCount(), 0);  // the refused listed record is not counted either
    EXPECT_EQ(m.GetNameByID(1000), "None");
}

// Ten records, three of them unlisted; an unlisted one stands first with the
// smallest key of every column.
static void AddSample(SupportManager& m)
{
    // Arguments after listed are range, RAV, TPR and TV, the keys of columns 1 to 4; column 0 is
    // the name.
    AddItem(m, 0, "AAA", false, "0", "0", "0", 0);
    AddItem(m, 1, "Mortar", true, "24", "3", "2", 150);
    AddItem(m, 2, "drone", true, "12", "1", "4", 80);
    AddItem(m, 3, "Battery", true, "36", "5", "1", 150);
    AddItem(m, 4, "Mine", false, "-", "-", "-", 5);
    AddItem(m, 5, "Barrage", true, "36-48", "4", "3", 300);
    AddItem(m, 6, "Flare", true, "6", "0", "0", 20);
    AddItem(m, 7, "Bar", true, "-", "2", "2", 150);
    AddItem(m, 8, "Ammo", false, "", "", "", 1);
    AddItem(m, 9, "Relay", true, "12", "1", "5", 80);
}

// Listed records sort by the column's text or number, and ties keep their earlier relative order,
// as ids 2 and 9 with range "12" show. The unlisted 0, 4 and 8 follow in id order. Example: range
// "36" precedes "36-48", which precedes "6".
TEST(SupportSort, ListedFirstInKeyOrderUnlistedAfterInTheirOrder)
{
    struct Case {
        int column;
        std::vector<int> ascending;
    };
    // Texts compare by code unit: "-" < digits < capitals < small letters; a prefix comes first.
    const Case cases[] = {
        {0, {7, 5, 3, 6, 1, 9, 2, 0, 4, 8}},
        {1, {7, 2, 9, 1, 3, 5, 6, 0, 4, 8}},
        {2, {6, 2, 9, 7, 1, 5, 3, 0, 4, 8}},
        {3, {6, 3, 1, 7, 5, 2, 9, 0, 4, 8}},
        {4, {6, 2, 9, 1, 3, 7, 5, 0, 4, 8}},
    };
    for (const Case& c : cases) {
        SupportManager m;
        AddSample(m);
        // A column other than the initial 1 sorts ascending at once; column 1 flips first.
        if (c.column == 1)
            m.Sort(-1);
        // Sorting by a new column starts ascending, while repeating the current column flips the
        // direction. The sort column starts at 1 and ascending, so column 1 needs a move away
        // first.
        m.Sort(c.column);
        EXPECT_EQ(m.GetCount(), 7);
        EXPECT_EQ(Order(m), c.ascending) << "column " << c.column;
        EXPECT_TRUE(m.IsAscending());
        // Descending reorders the listed part only.
        m.Sort(c.column);
        // A descending sort reorders only the listed part; the unlisted tail stays as it was.
        EXPECT_FALSE(m.IsAscending());
        const std::vector<int> descending = Order(m);
        EXPECT_EQ(std::vector<int>(descending.begin() + 7, descending.end()), (std::vector<int>{0, 4, 8}))
            << "column " << c.column;
    }
}

// The second Sort(0) yields names descending. Sort(4) then orders by TV, keeping tied records (1,
// 3, 7 at 150 and 2, 9 at 80) in that earlier order. Descending Sort(4) keeps those ties
// unreversed, giving 5, 1, 3, 7, 2, 9, 6.
TEST(SupportSort, InitialColumnIsOneSoColumnZeroStartsAscending)
{
    SupportManager m;
    AddSample(m);
    EXPECT_EQ(m.GetSortColumn(), 1);
    EXPECT_TRUE(m.IsAscending());
    m.Sort(0);
    EXPECT_EQ(Order(m), (std::vector<int>{7, 5, 3, 6, 1, 9, 2, 0, 4, 8}));
    m.Sort(0);
    EXPECT_EQ(Order(m), (std::vector<int>{2, 9, 1, 6, 3, 5, 7, 0, 4, 8}));
    // By TV ascending; equal TVs keep the order of the name-descending sort.
    m.Sort(4);
    EXPECT_EQ(Order(m), (std::vector<int>{6, 2, 9, 1, 3, 7, 5, 0, 4, 8}));
    m.Sort(4);
    EXPECT_EQ(Order(m), (std::vector<int>{5, 1, 3, 7, 2, 9, 6, 0, 4, 8}));

    SupportManager first;
    AddItem(first, 0, "x", true, "1", "", "", 0);
    AddItem(first, 1, "y", true, "2", "", "", 0);
    first.Sort(1);  // the initial column: flips to descending at once
    EXPECT_FALSE(first.IsAscending());
    EXPECT_EQ(Order(first), (std::vector<int>{1, 0}));
}

// A column outside 0 to 4 leaves the order alone but becomes the sort column, so the next Sort(0)
// counts as a new column and starts ascending.
TEST(SupportSort, ColumnOutsideTheGridKeepsTheOrderAndResetsTheDirection)
{
    SupportManager m;
    AddSample(m);
    m.Sort(0);
    m.Sort(0);
    const std::vector<int> before = Order(m);
    m.Sort(-1);
    EXPECT_EQ(Order(m), before);
    EXPECT_EQ(m.GetSortColumn(), -1);
    m.Sort(5);
    EXPECT_EQ(Order(m), before);
    m.Sort(0);
    EXPECT_TRUE(m.IsAscending());
    EXPECT_EQ(Order(m), (std::vector<int>{7, 5, 3, 6, 1, 9, 2, 0, 4, 8}));
}

// After sorting, GetID reads by position while the ByID lookups use the record's own id.
TEST(SupportSort, LookupsFollowTheIdNotThePosition)
{
    SupportManager m;
    AddSample(m);
    m.Sort(0);
    EXPECT_EQ(m.GetID(0), 7);
    EXPECT_EQ(m.GetNameByID(7), "Bar");
    EXPECT_EQ(m.GetNameByID(0), "AAA");
    EXPECT_EQ(m.GetTVByID(5), 300);
    EXPECT_EQ(m.GetRangeByID(5), "36-48");
    EXPECT_EQ(m.GetIDByName("Relay"), 9);
    // A name lookup needs an exact, case-sensitive match, and a miss answers 0, the same as the id
    // of "AAA".
    EXPECT_EQ(m.GetIDByName("relay"), 0);  // exact and case-sensitive
    EXPECT_EQ(m.GetIDByName("Rela"), 0);
    // A position outside 0 to 9 answers -1.
    for (int i : {-1, 10, SupportManager::CAPACITY})
        EXPECT_EQ(m.GetID(i), -1) << i;

    // Unknown ids answer "None" for texts, -1 for TV and false for flags, but "ERROR" for the
    // three description texts.
    for (int absent : {-1, 10, 99999}) {
        EXPECT_EQ(m.GetNameByID(absent), "None");
        EXPECT_EQ(m.GetRangeByID(absent), "None");
        EXPECT_EQ(m.GetRAVByID(absent), "None");
        EXPECT_EQ(m.GetTPRByID(absent), "None");
        EXPECT_EQ(m.GetTVByID(absent), -1);
        EXPECT_FALSE(m.NeedsCombatEngineerByID(absent));
        EXPECT_FALSE(m.NeedsFISTByID(absent));
        EXPECT_FALSE(m.IsOnePerSquadByID(absent));
        EXPECT_FALSE(m.GetPrintDescriptionByID(absent));
        EXPECT_EQ(m.GetDescriptionTitleByID(absent), "ERROR");
        EXPECT_EQ(m.GetDescriptionTextByID(absent), "ERROR");
        EXPECT_EQ(m.GetDescriptionCodeByID(absent), "ERROR");
    }
}

// Each new id joins at the end and later purchases add to its entry. An entry leaves when its
// quantity reaches exactly zero, from the head, the middle or the tail.
TEST(SupportPurchases, EntriesKeepFirstPurchaseOrderAndLeaveAtExactlyZero)
{
    using Entries = std::vector<std::pair<int, int>>;
    SupportManager m;
    m.AddPurchase(7, 1);
    m.AddPurchase(5, 1);
    m.AddPurchase(7, 2);
    EXPECT_EQ(Purchases(m), (Entries{{7, 3}, {5, 1}}));
    EXPECT_EQ(m.GetItemID(0), 7);
    EXPECT_EQ(m.GetItemID(1), 5);
    EXPECT_EQ(m.GetItemID(-3), 7);  // a negative position answers the first entry

    // 7 held 3, so -3 brings it to exactly zero and it leaves.
    m.AddPurchase(7, -3);  // the head leaves
    EXPECT_EQ(Purchases(m), (Entries{{5, 1}}));
    m.AddPurchase(8, 2);
    m.AddPurchase(4, 1);
    m.AddPurchase(8, -2);  // a middle entry leaves
    EXPECT_EQ(Purchases(m), (Entries{{5, 1}, {4, 1}}));
    m.AddPurchase(4, -1);  // the tail leaves; the next new id follows the new tail
    m.AddPurchase(6, 1);
    EXPECT_EQ(Purchases(m), (Entries{{5, 1}, {6, 1}}));
    EXPECT_EQ(m.GetPurchasedQuantity(4), 0);

    // 1 - 5 gives -4, which is not zero, so the entry stays.
    m.AddPurchase(5, -5);  // below zero is not zero: it stays
    m.AddPurchase(9, 0);   // a new id stays even with nothing bought
    EXPECT_EQ(Purchases(m), (Entries{{5, -4}, {6, 1}, {9, 0}}));

    // Emptying from the last entry to the first, as a force reset does.
    for (int r = m.GetPurchaseCount() - 1; r >= 0; --r) {
        // The loop walks from the last entry to the first, so removing an entry never shifts a
        // position that is still to be visited.
        const int id = m.GetItemID(r);
        m.AddPurchase(id, -m.GetPurchasedQuantity(id));
    }
    // Adding 0 to the entry of 9 makes its quantity exactly 0 again: it leaves too.
    EXPECT_EQ(m.GetPurchaseCount(), 0);

    // Removing the only entry leaves an empty list, and a later purchase starts it again.
    SupportManager single;
    single.AddPurchase(5, 2);
    single.AddPurchase(5, -2);
    EXPECT_EQ(single.GetPurchaseCount(), 0);
    EXPECT_EQ(single.GetPurchasedQuantity(5), 0);
    single.AddPurchase(3, 1);
    EXPECT_EQ(Purchases(single), (Entries{{3, 1}}));
}

// On an empty list, position 0 and position -1 both raise the box; with two entries, positions 2
// and 17 do. In each case GetItemID returns -1 and shows one OK-only, centred box whose message
// ends with the position.
TEST(SupportPurchases, GetItemIDPastTheEndShowsTheBoxAndAnswersNoItem)
{
    std::vector<BoxCall> calls;
    // The handler returns wxOK as the box's answer, so no real dialog is needed.
    ScopedMessageBoxHandler handler([&calls](const wxString& message, const wxString& caption, long style) {
        calls.push_back({message, caption, style});
        return wxOK;
    });
    struct Case {
        int entries;
        int r;
        const char* tail;
    };
    const Case cases[] = {{0, 0, "0"}, {0, -1, "-1"}, {2, 2, "2"}, {2, 17, "17"}};
    for (const Case& c : cases) {
        SupportManager m;
        for (int i = 0; i < c.entries; ++i)
            m.AddPurchase(10 + i, 1);
        calls.clear();
        EXPECT_EQ(m.GetItemID(c.r), -1) << c.r;
        ASSERT_EQ(calls.size(), 1u) << c.r;
        EXPECT_EQ(calls[0].message, wxString("int SupportManager::GetItemID(int r)\n(target == NULL)\n") + c.tail);
        EXPECT_EQ(calls[0].caption, "VOSKU Alert!");
        EXPECT_EQ(calls[0].style, wxOK | wxCENTRE);
    }
    SupportManager m;
    m.AddPurchase(3, 1);
    calls.clear();
    // A valid position answers its id without any box.
    EXPECT_EQ(m.GetItemID(0), 3);
    EXPECT_TRUE(calls.empty());
}
