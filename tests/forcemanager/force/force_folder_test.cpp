// The forces folder as the chooser lists it, force names from file names, and
// the header lists' entry counts a force file's selections are checked against.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include "catalogues/faction_table.h"
#include "fixtures/factions_fixture.h"
#include "force/force_folder.h"
#include "temp_base_folder.h"
#include "ui/app_kind.h"

// The cases pin down the name rule: the ".zfl" suffix matches in any case but must end the name,
// so "army.zfl.bak" fails, and at least one character must come before it, so a bare ".zfl" is
// refused. ForceNameFromFileName drops the suffix whatever its case, and a bare ".zfl" leaves an
// empty name.
TEST(ForceFolder, ForceFileNamesEndInZflInAnyCase)
{
    struct Case {
        const char* name;
        bool expected;
    };
    const Case cases[] = {
        {"army.zfl", true}, {"Army.ZFL", true}, {"a.Zfl", true},  {".zfl", false},
        {"army.zfl.bak", false}, {"army.zf", false}, {"armyzfl", false}, {"army.zmd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsForceFileName(c.name), c.expected) << c.name;
    EXPECT_EQ(ForceNameFromFileName("Iron Tide.zfl"), "Iron Tide");
    EXPECT_EQ(ForceNameFromFileName("Iron Tide.ZFL"), "Iron Tide");
    EXPECT_EQ(ForceNameFromFileName(".zfl"), "");
}

TEST(ForceFolder, TheListingIsSortedWithoutHiddenFilesOrFolders)
{
    TempBaseFolder base;
    // Of these six names only the three plain force files should be listed. The expected order
    // "Bravo.ZFL", "alpha.Zfl", "zulu.zfl" shows the sort is case-sensitive, with uppercase 'B'
    // ahead of lowercase letters.
    for (const char* name : {"zulu.zfl", "Bravo.ZFL", "alpha.Zfl", ".hidden.zfl", "notes.txt", "x.zfl.tmpAB12"})
        base.Write(wxString("forces/") + name, "x");
    // A folder whose name passes IsForceFileName must still be left out of the listing.
    ASSERT_TRUE(MakeFolders(base.File("forces/folder.zfl")));
    EXPECT_EQ(ListForceFiles(base.File("forces")), (std::vector<wxString>{"Bravo.ZFL", "alpha.Zfl", "zulu.zfl"}));
    // A folder that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(ListForceFiles(base.File("missing")).empty());
}

TEST(ForceFolder, TheListingStopsAt9999Files)
{
    TempBaseFolder base;
    ASSERT_TRUE(MakeFolders(base.File("forces")));
    // The loop runs one past the limit, writing MAX_LISTED_FORCE_FILES + 1 empty files. Their
    // five-digit zero-padded names make name order match creation order.
    for (int i = 0; i <= MAX_LISTED_FORCE_FILES; ++i) {
        wxFFile file(base.File(wxString::Format("forces/%05d.zfl", i)), "w");
        ASSERT_TRUE(file.IsOpened());
    }
    const std::vector<wxString> names = ListForceFiles(base.File("forces"));
    ASSERT_EQ(names.size(), static_cast<std::size_t>(MAX_LISTED_FORCE_FILES));
    EXPECT_EQ(names.front(), "00000.zfl");
    // 00000 to 09998 make 9999 entries, so the file dropped is the last in name order, 09999.zfl.
    EXPECT_EQ(names.back(), "09998.zfl");
}

TEST(ForceFolder, HeaderEntriesFollowTheFactionTable)
{
    TempBaseFolder base;
    // Ten factions: 3 hidden, 9 never offered; 7's doctrines stand in for none and typed factions.
    std::vector<FactionFixture> factions(10);
    const char* names[] = {"None", "Zeta", "Alpha", "Hidden", "Mid", "Beta", "Gamma", "Independent", "Eta", "Nine"};
    for (int f = 0; f < 10; ++f)
        factions[static_cast<std::size_t>(f)].name = names[f];
    factions[3].hidden = true;
    const auto doctrine = [](const char* name, bool hidden = false) {
        DoctrineFixture d;
        d.name = name;
        d.hidden = hidden;
        return d;
    };
    factions[7].doctrines = {doctrine("None"), doctrine("Raiders"), doctrine("Secret", true)};
    factions[1].doctrines = {doctrine("None"), doctrine("Swarm"), doctrine("Wall"), doctrine("Storm")};
    base.Write("data/factions.dat", FactionsFileBytes(factions));
    FactionTable table;
    ASSERT_EQ(LoadFactionsFile(base.File("data/factions.dat"), table, AppKind::ForceManager), DataFileStatus::Ok);

    // Ten factions less faction 3 and faction 9 give entries 0 to 7, so entry 8 is already outside
    // and maps to -1.
    EXPECT_EQ(FactionEntryCount(table), 8);
    // Entry 0 stays first; the others in name order, faction 7 (flagged) last.
    EXPECT_EQ(FactionIdOfEntry(table, 0), 0);
    EXPECT_EQ(FactionIdOfEntry(table, 1), 2);  // Alpha
    // In name order entries 1 to 6 are Alpha, Beta, Eta, Gamma, Mid and Zeta. "Independent" would
    // fall between Gamma and Mid, yet faction 7 still takes entry 7.
    EXPECT_EQ(FactionIdOfEntry(table, 7), 7);
    EXPECT_EQ(FactionIdOfEntry(table, 8), -1);
    // Counts include "None" but not hidden doctrines. Faction 1 has four visible ones; faction 7
    // has three, with "Secret" hidden, so 2. Faction 2 defines none and gets 0.
    EXPECT_EQ(DoctrineEntryCount(table, 1), 4);
    EXPECT_EQ(DoctrineEntryCount(table, 7), 2);
    EXPECT_EQ(DoctrineEntryCount(table, 0), 2);   // no faction: faction 7's
    EXPECT_EQ(DoctrineEntryCount(table, -1), 2);  // typed: faction 7's
    EXPECT_EQ(DoctrineEntryCount(table, 2), 0);
}
