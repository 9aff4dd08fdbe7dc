/*
 * Checks how LoadFactionsFile reads a version 5 factions file into a FactionTable for each of the
 * two AppKind programs. Each test writes bytes into a temporary base folder through the fixture's
 * Load, calls the loader, and compares the table field by field or through Dump, which prints a
 * whole table as text. As the tests pin it, the file holds little-endian 32-bit integers and
 * length-prefixed strings: the faction records and their flag words, then the manufacturer lists
 * and the doctrine lists, each written as all counts, then all entries, then all flag words. The
 * designer keeps only manufacturers and the force manager only doctrines, and the failed loads
 * tested here leave a prefilled table as it was.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "catalogues/faction_table.h"
#include "fixtures/factions_fixture.h"
#include "io/data_stream.h"
#include "temp_base_folder.h"

namespace {

const AppKind BOTH_APPS[] = {AppKind::Construction, AppKind::ForceManager};

const char* AppName(AppKind app)
{
    // Construction is labelled "designer" and every other kind "force manager"; the label only
    // appears in failure messages.
    return app == AppKind::Construction ? "designer" : "force manager";
}

// Everything a table holds, one line per item, so tables can be compared whole.
std::string Dump(const FactionTable& t)
{
    std::ostringstream out;
    for (int i = 0; i < t.GetFactionCount(); ++i) {
        out << "faction " << i << " '" << t.GetFactionName(i).ToUTF8().data() << "' '"
            << t.GetFactionName2(i).ToUTF8().data() << "'";
        // Squad sizes are asked for with indexes 1 through 5; the first test shows that 0 and 6
        // answer 0.
        for (int k = 1; k <= 5; ++k)
            out << " " << t.GetSquadSize(i, k);
        out << (t.IsFactionHidden(i) ? " hidden" : "") << "\n";
        for (int j = 0; j < t.GetManufacturerCount(i); ++j)
            out << "  manufacturer '" << t.GetManufacturerName(i, j).ToUTF8().data() << "'"
                << (t.IsManufacturerHidden(i, j) ? " hidden" : "") << "\n";
        for (int j = 0; j < t.GetDoctrineCount(i); ++j)
            out << "  doctrine '" << t.GetDoctrineName(i, j).ToUTF8().data() << "' " << t.GetDoctrineValue(i, j)
                << " '" << t.GetDoctrineText2(i, j).ToUTF8().data() << "' '"
                << t.GetDoctrineText3(i, j).ToUTF8().data() << "'" << (t.IsDoctrineHidden(i, j) ? " hidden" : "")
                << "\n";
    }
    return out.str();
}

class FactionsFileTest : public ::testing::Test {
protected:
    DataFileStatus Load(const std::string& bytes, FactionTable& table, AppKind app)
    {
        // Every call overwrites the same file, so one test can load several byte strings in a row
        // into one table.
        base.Write("data/factions.dat", bytes);
        return LoadFactionsFile(Path(), table, app);
    }
    wxString Path() const { return base.File("data/factions.dat"); }

    // A table that already holds something, to show that a failed read keeps it.
    void Prefill(FactionTable& table, AppKind app)
    {
        // Every field of this faction differs from the test data and all its flags are set, so a
        // Dump taken after a failed load shows at once whether anything was overwritten.
        FactionFixture old{"Old", "Old2", {9, 9, 9, 9, 9}, true, {{"OldMaker", true}}, {{"OldWay", 4, "", "", true}}};
        // An ASSERT failure here only returns from Prefill; the calling test goes on with whatever
        // the table holds.
        ASSERT_EQ(Load(FactionsFileBytes({old}), table, app), DataFileStatus::Ok);
        ASSERT_EQ(table.GetFactionCount(), 1);
    }

    TempBaseFolder base;
};

// Two factions, each with one manufacturer and one doctrine.
const std::vector<FactionFixture> TWO_FACTIONS = {
    {"Ax", "A2", {1, 2, 3, 4, 5}, false, {{"Mk", true}}, {{"Dx", 7, "t", "", false}}},
    {"By", "", {6, 0, 0, 0, -1}, true, {{"Q", false}}, {{"E", 300, "", "u", true}}},
};

std::string TwoFactionsHandWritten()
{
    // Each integer is four little-endian bytes and each string is a four-byte length followed by
    // its characters, so "Ax" is 2,0,0,0,'A','x', the empty second name of faction 1 is four zero
    // bytes, and its squad size of -1 is four 0xFF bytes. Flag word 2 sets bit 1 and hides faction
    // 1, manufacturer words 1 and 0 hide Mk but not Q, and doctrine words 0 and 1 hide E but not
    // Dx.
    const unsigned char bytes[] = {
        5, 0, 0, 0,                                                  // version
        2, 0, 0, 0,                                                  // factions
        2, 0, 0, 0, 'A', 'x', 2, 0, 0, 0, 'A', '2',                  // faction 0 names
        1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0,  // squad sizes
        2, 0, 0, 0, 'B', 'y', 0, 0, 0, 0,                            // faction 1 names
        6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
        2, 0, 0, 0,                            // faction flag word: faction 1 hidden
        1, 0, 0, 0, 1, 0, 0, 0,                // manufacturer counts
        2, 0, 0, 0, 'M', 'k', 1, 0, 0, 0, 'Q', // manufacturer names
        1, 0, 0, 0, 0, 0, 0, 0,                // manufacturer flag words
        1, 0, 0, 0, 1, 0, 0, 0,                // doctrine counts
        2, 0, 0, 0, 'D', 'x', 7, 0, 0, 0, 1, 0, 0, 0, 't', 0, 0, 0, 0,
        1, 0, 0, 0, 'E', 0x2C, 0x01, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'u',
        0, 0, 0, 0, 1, 0, 0, 0,                // doctrine flag words
    };
    // Using sizeof keeps the embedded zero bytes, which a constructor taking a C string would stop
    // at.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::vector<int> FirstN(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}

// The faction records of n factions named F0, F1, ... with the given flag words.
void WriteFactionBlock(DataWriter& out, int n, const std::vector<std::int32_t>& words)
{
    // Version 5 is the one the loader accepts; the last test shows 4 and 6 refused.
    out.WriteInt32(5);
    out.WriteInt32(n);
    for (int i = 0; i < n; ++i) {
        out.WriteString(wxString::Format("F%d", i));
        out.WriteString("");
        // Squad sizes 0 to 4 for every faction.
        for (int k = 0; k < 5; ++k)
            out.WriteInt32(k);
    }
    // Words are written as given, so the caller must pass one word per 30 factions and then append
    // the manufacturer and doctrine lists itself.
    for (std::int32_t w : words)
        out.WriteInt32(w);
}

}  // namespace

TEST_F(FactionsFileTest, HandWrittenBytesPinTheFormatForBothPrograms)
{
    const std::string bytes = TwoFactionsHandWritten();
    // The fixture writer must give exactly these bytes, which ties every other test built on
    // FactionsFileBytes to the same format.
    EXPECT_EQ(FactionsFileBytes(TWO_FACTIONS), bytes);

    const std::string factions = "faction 0 'Ax' 'A2' 1 2 3 4 5\n"
                                 "faction 1 'By' '' 6 0 0 0 -1 hidden\n";
    FactionTable designer;
    ASSERT_EQ(Load(bytes, designer, AppKind::Construction), DataFileStatus::Ok);
    // The designer's Dump holds manufacturers only, with Mk hidden by the first manufacturer word.
    EXPECT_EQ(Dump(designer), "faction 0 'Ax' 'A2' 1 2 3 4 5\n"
                              "  manufacturer 'Mk' hidden\n"
                              "faction 1 'By' '' 6 0 0 0 -1 hidden\n"
                              "  manufacturer 'Q'\n");
    EXPECT_EQ(designer.GetDoctrineCount(0), 0);

    FactionTable manager;
    ASSERT_EQ(Load(bytes, manager, AppKind::ForceManager), DataFileStatus::Ok);
    EXPECT_EQ(Dump(manager), "faction 0 'Ax' 'A2' 1 2 3 4 5\n"
                             "  doctrine 'Dx' 7 't' ''\n"
                             "faction 1 'By' '' 6 0 0 0 -1 hidden\n"
                             "  doctrine 'E' 300 '' 'u' hidden\n");
    EXPECT_EQ(manager.GetManufacturerCount(0), 0);

    // Every index outside the counts answers the empty values.
    EXPECT_EQ(manager.GetFactionName(2), "");
    EXPECT_EQ(manager.GetFactionName(-1), "");
    EXPECT_FALSE(manager.IsFactionHidden(2));
    EXPECT_EQ(manager.GetSquadSize(0, 0), 0);
    EXPECT_EQ(manager.GetSquadSize(0, 6), 0);
    EXPECT_EQ(manager.GetSquadSize(5, 1), 0);
    EXPECT_EQ(manager.GetDoctrineName(0, 1), "");
    EXPECT_EQ(manager.GetDoctrineValue(1, -1), 0);
    EXPECT_FALSE(manager.IsDoctrineHidden(1, 1));
    EXPECT_EQ(manager.GetDoctrineCount(7), 0);
    EXPECT_EQ(designer.GetManufacturerName(1, 1), "");
    EXPECT_FALSE(designer.IsManufacturerHidden(0, 1));
    EXPECT_EQ(designer.GetManufacturerCount(-1), 0);
}

// A count of zero or below is a whole file with no factions: the loader reports Ok and reads
// nothing more, not even the trailing integer.
TEST_F(FactionsFileTest, NoFactionsReadsNothingAfterTheCount)
{
    for (AppKind app : BOTH_APPS)
        for (std::int32_t n : {0, -3}) {
            FactionTable table;
            Prefill(table, app);
            DataWriter out;
            out.WriteInt32(5);
            out.WriteInt32(n);
            out.WriteInt32(100);  // would be a damaged string if anything were read
            EXPECT_EQ(Load(out.Bytes(), table, app), DataFileStatus::Ok) << AppName(app) << " " << n;
            // The prefilled faction is gone, so a successful load replaces the table rather than
            // merging into it.
            EXPECT_EQ(table.GetFactionCount(), 0);
            EXPECT_EQ(table.GetFactionName(0), "");
        }
}

// One word covers up to 30 items and bit i of word w flags item 30w+i, but a word with any bit set
// at or above the number of flags it covers hides nothing. For n = 3, word 9 sets bits 0 and 3;
// bit 3 lies beyond three flags, so even faction 0 stays visible.
TEST_F(FactionsFileTest, FactionFlagWordsCoverThirtyFactionsEach)
{
    struct Case {
        int n;
        std::vector<std::int32_t> words;
        std::vector<int> hidden;
    };
    const Case cases[] = {
        {3, {5}, {0, 2}},
        {3, {8}, {}},  // 2^3 lies outside a word of three flags
        {3, {9}, {}},  // not its low bits either
        {3, {-1}, {}},
        {3, {7}, {0, 1, 2}},
        {30, {1 << 29}, {29}},
        {30, {1 << 30}, {}},
        {31, {0, 1}, {30}},  // the second word holds one flag
        {31, {1, 0}, {0}},
        {31, {0, 3}, {}},  // the last word is decoded for its one flag
        {31, {(1 << 30) - 1, 2}, FirstN(30)},  // a one-flag word of 2 hides nothing
    };
    for (const Case& c : cases) {
        DataWriter out;
        WriteFactionBlock(out, c.n, c.words);
        // The 2n zeros are the n manufacturer counts and then the n doctrine counts; a zero count
        // brings no entries and no words.
        for (int i = 0; i < 2 * c.n; ++i)
            out.WriteInt32(0);  // no manufacturers, no doctrines
        for (AppKind app : BOTH_APPS) {
            FactionTable table;
            ASSERT_EQ(Load(out.Bytes(), table, app), DataFileStatus::Ok) << c.n << " " << AppName(app);
            ASSERT_EQ(table.GetFactionCount(), c.n);
            std::vector<int> hidden;
            for (int i = 0; i < c.n; ++i)
                if (table.IsFactionHidden(i))
                    hidden.push_back(i);
            EXPECT_EQ(hidden, c.hidden) << c.n << " factions, first word " << c.words[0];
        }
    }
}

// Faction 1's manufacturer words (1<<29)|1 and 1 hide M0, M29 and M30, and faction 2's word 1
// hides Last. Doctrine words 2 and 1 hide D1 and D30, and word 0 leaves D31 visible.
TEST_F(FactionsFileTest, ListsAreCountsThenEntriesThenWordsFactionByFaction)
{
    // Faction 0 has negative counts (no entries, no words), faction 1 has 31
    // manufacturers and 31 doctrines (two words each), faction 2 one of each.
    DataWriter out;
    // A single faction flag word of 0 covers the three factions and hides none.
    WriteFactionBlock(out, 3, {0});
    for (std::int32_t n : {-2, 31, 1})
        out.WriteInt32(n);
    for (int j = 0; j < 31; ++j)
        out.WriteString(wxString::Format("M%d", j));
    out.WriteString("Last");
    for (std::int32_t w : {(1 << 29) | 1, 1, 1})
        out.WriteInt32(w);
    for (std::int32_t n : {-1, 31, 1})
        out.WriteInt32(n);
    // 32 doctrines are 31 for faction 1 and one for faction 2; each value is j*10, so D30 holds
    // 300.
    for (int j = 0; j < 32; ++j) {
        out.WriteString(wxString::Format("D%d", j));
        out.WriteInt32(j * 10);
        out.WriteString("two");
        out.WriteString("three");
    }
    for (std::int32_t w : {2, 1, 0})
        out.WriteInt32(w);

    FactionTable designer;
    ASSERT_EQ(Load(out.Bytes(), designer, AppKind::Construction), DataFileStatus::Ok);
    EXPECT_EQ(designer.GetManufacturerCount(0), 0);
    ASSERT_EQ(designer.GetManufacturerCount(1), 31);
    EXPECT_EQ(designer.GetManufacturerName(1, 30), "M30");
    for (int j = 0; j < 31; ++j)
        EXPECT_EQ(designer.IsManufacturerHidden(1, j), j == 0 || j == 29 || j == 30) << j;
    EXPECT_EQ(designer.GetManufacturerName(2, 0), "Last");
    EXPECT_TRUE(designer.IsManufacturerHidden(2, 0));

    FactionTable manager;
    ASSERT_EQ(Load(out.Bytes(), manager, AppKind::ForceManager), DataFileStatus::Ok);
    EXPECT_EQ(manager.GetDoctrineCount(0), 0);
    ASSERT_EQ(manager.GetDoctrineCount(1), 31);
    EXPECT_EQ(manager.GetDoctrineName(1, 0), "D0");
    EXPECT_EQ(manager.GetDoctrineValue(1, 30), 300);
    EXPECT_EQ(manager.GetDoctrineText2(1, 30), "two");
    EXPECT_EQ(manager.GetDoctrineText3(1, 30), "three");
    for (int j = 0; j < 31; ++j)
        EXPECT_EQ(manager.IsDoctrineHidden(1, j), j == 1 || j == 30) << j;
    EXPECT_EQ(manager.GetDoctrineName(2, 0), "D31");
    EXPECT_FALSE(manager.IsDoctrineHidden(2, 0));
}

TEST_F(FactionsFileTest, ShortFileIsDamagedWhereTheProgramReadsIt)
{
    // The designer stops after the manufacturer lists, so a file cut inside the
    // doctrine blocks is whole to it; the force manager refuses every cut.
    std::vector<FactionFixture> factions = TWO_FACTIONS;
    factions.push_back({"Cz", "C2", {1, 1, 1, 1, 1}, false, {}, {}});
    const std::string full = FactionsFileBytes(factions);
    std::vector<FactionFixture> withoutDoctrines = factions;
    for (FactionFixture& f : withoutDoctrines)
        f.doctrines.clear();
    // Without doctrines the file ends with one zero doctrine count per faction, four bytes each
    // and with no words after them, so taking 4 * 3 = 12 bytes off gives the offset where the
    // manufacturer flag words end.
    const std::size_t manufacturersEnd = FactionsFileBytes(withoutDoctrines).size() - 4 * factions.size();

    for (AppKind app : BOTH_APPS) {
        FactionTable whole;
        ASSERT_EQ(Load(full, whole, app), DataFileStatus::Ok);
        // Every prefix shorter than the full file, from the empty file upward.
        for (std::size_t length = 0; length < full.size(); ++length) {
            FactionTable table;
            Prefill(table, app);
            const std::string before = Dump(table);
            const DataFileStatus status = Load(full.substr(0, length), table, app);
            // From that offset on the designer has read all it needs and must build the same table
            // as from the whole file.
            if (app == AppKind::Construction && length >= manufacturersEnd) {
                EXPECT_EQ(status, DataFileStatus::Ok) << length;
                EXPECT_EQ(Dump(table), Dump(whole)) << length;
            } else {
                EXPECT_EQ(status, DataFileStatus::Damaged) << AppName(app) << " cut at " << length;
                EXPECT_EQ(Dump(table), before) << AppName(app) << " cut at " << length;
            }
        }
    }
}

TEST_F(FactionsFileTest, CapacitiesOfTheTable)
{
    // Item 99 is the only hidden one, so the tests can check that the last slot of a full list
    // keeps its flag.
    auto faction = [](int manufacturers, int doctrines) {
        FactionFixture f{"F", "", {}, false, {}, {}};
        for (int j = 0; j < manufacturers; ++j)
            f.manufacturers.push_back({wxString::Format("M%d", j), j == 99});
        for (int j = 0; j < doctrines; ++j)
            f.doctrines.push_back({wxString::Format("D%d", j), j, "", "", j == 99});
        return f;
    };
    struct Case {
        const char* what;
        std::vector<FactionFixture> factions;
        DataFileStatus designer;
        DataFileStatus manager;
    };
    const Case cases[] = {
        {"50 full factions", std::vector<FactionFixture>(50, faction(100, 100)), DataFileStatus::Ok,
         DataFileStatus::Ok},
        {"51 factions", std::vector<FactionFixture>(51, faction(0, 0)), DataFileStatus::Damaged,
         DataFileStatus::Damaged},
        // Each program refuses only a list it keeps.
        {"101 doctrines", {faction(1, 0), faction(1, 101)}, DataFileStatus::Ok, DataFileStatus::Damaged},
        {"101 manufacturers", {faction(0, 1), faction(101, 1)}, DataFileStatus::Damaged, DataFileStatus::Ok},
    };
    for (const Case& c : cases)
        for (AppKind app : BOTH_APPS) {
            FactionTable table;
            Prefill(table, app);
            const std::string before = Dump(table);
            // The case holds one expected status per program because each program checks the
            // capacity of only the list it keeps.
            const DataFileStatus expected = app == AppKind::Construction ? c.designer : c.manager;
            EXPECT_EQ(Load(FactionsFileBytes(c.factions), table, app), expected) << c.what << ", " << AppName(app);
            if (expected != DataFileStatus::Ok) {
                EXPECT_EQ(Dump(table), before) << c.what << ", " << AppName(app);
            }
        }

    FactionTable full;
    // The same table is loaded once per program, the second load replacing the first.
    ASSERT_EQ(Load(FactionsFileBytes(cases[0].factions), full, AppKind::ForceManager), DataFileStatus::Ok);
    EXPECT_EQ(full.GetFactionCount(), 50);
    EXPECT_EQ(full.GetDoctrineName(49, 99), "D99");
    EXPECT_TRUE(full.IsDoctrineHidden(49, 99));
    ASSERT_EQ(Load(FactionsFileBytes(cases[0].factions), full, AppKind::Construction), DataFileStatus::Ok);
    EXPECT_EQ(full.GetManufacturerName(49, 99), "M99");
    EXPECT_TRUE(full.IsManufacturerHidden(49, 99));

    // A count far beyond any capacity in a short file.
    DataWriter huge;
    huge.WriteInt32(5);
    // A faction count far beyond the 50 allowed, with nothing after it, is Damaged for both
    // programs.
    huge.WriteInt32(0x7FFFFFFF);
    for (AppKind app : BOTH_APPS) {
        FactionTable table;
        EXPECT_EQ(Load(huge.Bytes(), table, app), DataFileStatus::Damaged);
    }
    DataWriter longList;
    WriteFactionBlock(longList, 1, {0});
    // The force manager keeps no manufacturers, yet a manufacturer count of 0x7FFFFFFF followed by
    // a single name still makes it report Damaged.
    longList.WriteInt32(0x7FFFFFFF);
    longList.WriteString("only one");
    FactionTable table;
    EXPECT_EQ(Load(longList.Bytes(), table, AppKind::ForceManager), DataFileStatus::Damaged);
}

TEST_F(FactionsFileTest, MissingFileAndOtherVersionsLeaveTheTable)
{
    for (AppKind app : BOTH_APPS) {
        FactionTable table;
        Prefill(table, app);
        const std::string before = Dump(table);
        for (int version : {4, 6}) {
            // Versions 4 and 6 are reported as WrongVersion rather than Damaged, and the table is
            // untouched.
            EXPECT_EQ(Load(FactionsFileBytes(TWO_FACTIONS, version), table, app), DataFileStatus::WrongVersion);
            EXPECT_EQ(Dump(table), before);
        }
        // With the file gone the loader reports NotFound and keeps the prefilled faction.
        base.Remove("data/factions.dat");
        EXPECT_EQ(LoadFactionsFile(Path(), table, app), DataFileStatus::NotFound);
        EXPECT_EQ(Dump(table), before);
    }
}
