/*
 * Tests the special-ability catalogue: sa.dat bytes are built by hand or with SAFileBytes from
 * SAFixture values, written into a temporary base folder, and loaded by LoadSAFile into an
 * SAManager. The loaded catalogue is then checked through its by-ID, by-name, filter and usage
 * queries. The helpers gather a record's 24 flags into one word and every by-name answer into one
 * labelled table, so a single comparison checks a whole record or all of its fall-backs. The tests
 * cover the exact byte layout, which field each flag bit sets, refused files leaving an earlier
 * catalogue untouched, the 1000-record capacity, sorting by UTF-16 code units, duplicate names,
 * the availability filter and usage counting.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogues/sa_catalogue.h"
#include "fixtures/sa_fixture.h"
#include "io/data_file.h"
#include "io/data_stream.h"
#include "saved_files/file_mutations.h"
#include "temp_base_folder.h"

namespace {

// Overwrites data/sa.dat and loads from the path DataFilePath gives for the special-ability file.
// The tests rely on that path naming the same file, as the NotFound case shows once the file is
// removed. Because the file is overwritten, one folder can be reused across cases.
DataFileStatus LoadBytes(const TempBaseFolder& base, const std::string& bytes, SAManager& manager)
{
    base.Write("data/sa.dat", bytes);
    return LoadSAFile(DataFilePath(base.Path(), DataFile::SpecialAbilities), manager);
}

// Writes only the two leading int32 fields, version and record count, with no records after them.
// This lets a test try a count of zero, a negative count or one above capacity without building
// any records.
std::string HeaderOnly(std::int32_t version, std::int32_t count)
{
    DataWriter writer;
    writer.WriteInt32(version);
    writer.WriteInt32(count);
    return writer.Bytes();
}

// The 24 flags of a record as a word, bit k being flag k of sa.dat.
std::uint32_t FlagBits(const SARecord& r)
{
    // The array is indexed by bit position, so reordering it would shift every expected word in
    // the tests.
    const bool flags[24] = {
        r.IsOnCard(), r.IsForAircraft(), r.IsForFixedWing(), r.IsForZEK(),
        r.IsForQuadZEK(), r.IsForVehicle(), r.IsForGravVehicle(), r.IsForInfantry(),
        r.IsForPoweredArmor(), r.IsActivePhasedArray(), r.NeedsAmmoWeapon(), r.IsArmorSA(),
        r.IsECM(), r.IsFireproof(), r.IsChassisModification(), r.IsTargetingComputer(),
        r.IsReinforced(), r.IsCombatEngineer(), r.IsFIST(), r.GetFlag19(),
        r.IsAntiAircraft(), r.IsPurchasable(), r.IsMultiplied(), r.GetPrintDescription(),
    };
    // Example: a record with only on-card and needs-ammo set gives 1 | 1 << 10, which is 1025.
    std::uint32_t word = 0;
    for (int k = 0; k < 24; ++k)
        if (flags[k])
            word |= 1u << k;
    return word;
}

using Answers = std::vector<std::pair<std::string, double>>;

// Every by-name lookup of the catalogue, labelled, so one table compares them all.
Answers ByNameAnswers(const SAManager& m, const wxString& n)
{
    // Each bool converts to 0 or 1 as a double, so comparing two tables checks labels and values
    // together. When a comparison fails, gtest prints the label next to the value that differs.
    return {
        {"id", m.GetIDByName(n)},
        {"hardPoints", m.GetHardPointsByName(n)},
        {"tv", m.GetTVByName(n)},
        {"av", m.GetAVBonusByName(n)},
        {"mv", m.GetMVBonusByName(n)},
        {"dc", m.GetDCBonusByName(n)},
        {"rav1", m.GetRAV1BonusByName(n)},
        {"rav2", m.GetRAV2BonusByName(n)},
        {"prerequisite", m.GetPrerequisiteSAByName(n)},
        {"granted1", m.GetGrantedSA1ByName(n)},
        {"granted2", m.GetGrantedSA2ByName(n)},
        {"granted3", m.GetGrantedSA3ByName(n)},
        {"maxCount", m.GetMaxCountByName(n)},
        {"cardOrder", m.GetCardOrderByName(n)},
        {"sizeBonus", m.GetSizeBonusByName(n)},
        {"extraValue", m.GetExtraValueByName(n)},
        {"onCard", m.IsOnCardByName(n)},
        {"multiplied", m.IsMultipliedByName(n)},
        {"activePhasedArray", m.IsActivePhasedArrayByName(n)},
        {"needsAmmo", m.NeedsAmmoWeaponByName(n)},
        {"armor", m.IsArmorSAByName(n)},
        {"ecm", m.IsECMByName(n)},
        {"fireproof", m.IsFireproofByName(n)},
        {"chassisMod", m.IsChassisModificationByName(n)},
        {"targeting", m.IsTargetingComputerByName(n)},
        {"reinforced", m.IsReinforcedByName(n)},
        {"engineer", m.IsCombatEngineerByName(n)},
        {"fist", m.IsFISTByName(n)},
        {"antiAircraft", m.IsAntiAircraftByName(n)},
        {"flag19", m.GetFlag19ByName(n)},
        {"purchasable", m.IsPurchasableByName(n)},
    };
}

// These are the answers every by-name lookup gives for a name the catalogue lacks: 0 for the id,
// the numeric fields and the flags, and -1 for the prerequisite, granted abilities, max count and
// card order. Because the fall-back id is 0, the same id as the first record, an id of 0 alone
// does not prove that a name was found.
const Answers& FallBacks()
{
    static const Answers answers = {
        {"id", 0},           {"hardPoints", 0},  {"tv", 0},          {"av", 0},
        {"mv", 0},           {"dc", 0},          {"rav1", 0},        {"rav2", 0},
        {"prerequisite", -1}, {"granted1", -1},  {"granted2", -1},   {"granted3", -1},
        {"maxCount", -1},    {"cardOrder", -1},  {"sizeBonus", 0},   {"extraValue", 0},
        {"onCard", 0},       {"multiplied", 0},  {"activePhasedArray", 0}, {"needsAmmo", 0},
        {"armor", 0},        {"ecm", 0},         {"fireproof", 0},   {"chassisMod", 0},
        {"targeting", 0},    {"reinforced", 0},  {"engineer", 0},    {"fist", 0},
        {"antiAircraft", 0}, {"flag19", 0},      {"purchasable", 0},
    };
    return answers;
}

// Returns the available list in the order the last SetFilter left it; an empty vector means no
// record passed the filter.
std::vector<wxString> AvailableNames(const SAManager& m)
{
    std::vector<wxString> names;
    for (int i = 0; i < m.GetAvailableCount(); ++i)
        names.push_back(m.GetAvailableName(i));
    return names;
}

// Only forAircraft is set beyond the name, so a filter that selects the aircraft kind alone offers
// the record. Everything else keeps the fixture defaults, which the filter tests show include
// being purchasable.
SAFixture Named(const wxString& name)
{
    SAFixture sa;
    sa.name = name;
    sa.forAircraft = true;
    return sa;
}

// A record that differs from the defaults only in its name, hard points and TV.
SARecord RecordWith(float hardPoints, std::int32_t tv)
{
    // Set takes every field positionally. Apart from hard points and TV, the values passed
    // reproduce what a fresh SARecord reports.
    SARecord r;
    r.Set(0, "X", hardPoints, false, 0, false, false, false, false, false, false, false, false, 0, tv, 0, 0, 0, 0, 0,
          -1, -1, -1, -1, false, false, false, false, false, false, false, false, false, false, false, false,
          false, false, 0, 0, 0);
    return r;
}

bool AddNamed(SAManager& m, const wxString& name)
{
    // Returns Add's result, which is false once the catalogue holds its capacity. A record added
    // this way is offered by the aircraft-only filter, as the filter tests rely on.
    return m.Add(name, 0.0f, false, 0, true, false, false, false, false, false, false, false, 1, 0, 0, 0, 0, 0, 0,
                 -1, -1, -1, -1, false, false, false, false, false, false, false, false, false, false, false, false,
                 true, false, 0, 0, 0);
}

}  // namespace

// Pins the layout in both directions. The fixture writer must produce exactly these bytes, and the
// loader must read every field back: the name as length-prefixed UTF-8, int32 numbers, three
// length-prefixed description strings and a final flag word.
TEST(SAFile, HandWrittenRecordPinsTheFormat)
{
    const unsigned char bytes[] = {
        0x0C, 0x00, 0x00, 0x00,                                // version 12
        0x01, 0x00, 0x00, 0x00,                                // one record
        0x06, 0x00, 0x00, 0x00, 'J', 0xC3, 0xA4, 'g', 'e', 'r',  // name, 6 bytes of UTF-8
        0x3F, 0xFF, 0xC0, 0, 0, 0, 0, 0, 0, 0,                  // hard points 1.5
        0x07, 0x00, 0x00, 0x00,                                // card order 7
        0x03, 0x00, 0x00, 0x00,                                // max count 3
        0xE2, 0x04, 0x00, 0x00,                                // tv 1250
        0x01, 0x00, 0x00, 0x00,                                // av +1
        0xFE, 0xFF, 0xFF, 0xFF,                                // mv -2
        0x03, 0x00, 0x00, 0x00,                                // dc +3
        0x04, 0x00, 0x00, 0x00,                                // rav1 +4
        0x05, 0x00, 0x00, 0x00,                                // rav2 +5
        0x06, 0x00, 0x00, 0x00,                                // prerequisite 6
        0x08, 0x00, 0x00, 0x00,                                // granted 8
        0x09, 0x00, 0x00, 0x00,                                // granted 9
        0x0A, 0x00, 0x00, 0x00,                                // granted 10
        0x02, 0x00, 0x00, 0x00,                                // size bonus 2
        0x0B, 0x00, 0x00, 0x00,                                // extra value 11
        0x04, 0x00, 0x00, 0x00,                                // min size 4
        0x01, 0x00, 0x00, 0x00, 'T',                           // description title
        0x00, 0x00, 0x00, 0x00,                                // empty description text
        0x02, 0x00, 0x00, 0x00, 'A', 'B',                      // description code
        0x11, 0x04, 0xA8, 0x00,  // flags 0, 4, 10, 19, 21, 23
    };
    // sizeof counts the array itself, so every byte is kept and no terminator is added.
    const std::string file(reinterpret_cast<const char*>(bytes), sizeof bytes);

    SAFixture sa;
    // FromUTF8 takes the two bytes of ä as UTF-8, matching how the file stores the name.
    sa.name = wxString::FromUTF8("Jäger");
    sa.hardPoints = 1.5;
    sa.cardOrder = 7;
    sa.maxCount = 3;
    sa.tv = 1250;
    sa.avBonus = 1;
    sa.mvBonus = -2;
    sa.dcBonus = 3;
    sa.rav1Bonus = 4;
    sa.rav2Bonus = 5;
    sa.prerequisiteSA = 6;
    sa.grantedSA1 = 8;
    sa.grantedSA2 = 9;
    sa.grantedSA3 = 10;
    sa.sizeBonus = 2;
    sa.extraValue = 11;
    sa.minSize = 4;
    sa.descriptionTitle = "T";
    sa.descriptionCode = "AB";
    sa.onCard = true;
    sa.forQuadZEK = true;
    sa.needsAmmoWeapon = true;
    sa.flag19 = true;
    sa.purchasable = true;
    sa.printDescription = true;
    // Checking the writer against the hand bytes lets the other tests trust SAFileBytes for the
    // same layout.
    EXPECT_EQ(SAFileBytes({sa}), file);

    TempBaseFolder base;
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, file, manager), DataFileStatus::Ok);
    ASSERT_EQ(manager.GetCount(), 1);
    const SARecord* r = manager.FindByID(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetName(), wxString::FromUTF8("Jäger"));
    // Six stored bytes give a five-character name, which shows the loader decodes UTF-8 rather
    // than copying bytes.
    EXPECT_EQ(r->GetName().length(), 5u);
    // An exact float comparison is fine here because 1.5 is exactly representable.
    EXPECT_EQ(r->GetHardPoints(), 1.5f);
    EXPECT_EQ(r->GetMinSize(), 4);
    EXPECT_EQ(FlagBits(*r), (1u << 0) | (1u << 4) | (1u << 10) | (1u << 19) | (1u << 21) | (1u << 23));
    EXPECT_EQ(manager.GetDescriptionTitleByID(0), "T");
    EXPECT_EQ(manager.GetDescriptionTextByID(0), "");
    EXPECT_EQ(manager.GetDescriptionCodeByID(0), "AB");
    EXPECT_TRUE(manager.GetPrintDescriptionByID(0));

    const Answers expected = {
        {"id", 0},          {"hardPoints", 1.5}, {"tv", 1250},       {"av", 1},
        {"mv", -2},         {"dc", 3},           {"rav1", 4},        {"rav2", 5},
        {"prerequisite", 6}, {"granted1", 8},    {"granted2", 9},    {"granted3", 10},
        {"maxCount", 3},    {"cardOrder", 7},    {"sizeBonus", 2},   {"extraValue", 11},
        {"onCard", 1},      {"multiplied", 0},   {"activePhasedArray", 0}, {"needsAmmo", 1},
        {"armor", 0},       {"ecm", 0},          {"fireproof", 0},   {"chassisMod", 0},
        {"targeting", 0},   {"reinforced", 0},   {"engineer", 0},    {"fist", 0},
        {"antiAircraft", 0}, {"flag19", 1},      {"purchasable", 1},
    };
    // The by-name answers repeat the loaded field values. The flag entries match the bits checked
    // through FlagBits above.
    EXPECT_EQ(ByNameAnswers(manager, wxString::FromUTF8("Jäger")), expected);
    // With nothing used yet, the remaining count equals the max count of 3.
    EXPECT_EQ(manager.GetRemainingByName(wxString::FromUTF8("Jäger")), 3);

    // Offered to a quad ZEK of size 4, not of size 3, not to a walker.
    manager.SetFilter(false, false, false, true, false, false, false, false, 4);
    // A quad-ZEK filter (fourth kind) with size 4 meets the record's min size of 4, so the record
    // is offered, and its texts print as shown.
    EXPECT_EQ(manager.GetAvailableCount(), 1);
    EXPECT_EQ(manager.GetAvailableHardPointsText(0), "1.5");
    EXPECT_EQ(manager.GetAvailableTVText(0), "1250");
    manager.SetFilter(false, false, false, true, false, false, false, false, 3);
    EXPECT_EQ(manager.GetAvailableCount(), 0);
    // Selecting only the third kind, the walker, drops the record because it does not set forZEK.
    manager.SetFilter(false, false, true, false, false, false, false, false, 4);
    EXPECT_EQ(manager.GetAvailableCount(), 0);
}

// Each single bit below 24 must set exactly its own flag. A word at 1 << 24 or above, or a
// negative word, sets no flag at all; for -1 this holds even though its low 24 bits are all set.
TEST(SAFile, EachFlagBitReachesItsOwnField)
{
    struct Case {
        std::int32_t word;
        std::uint32_t flags;
    };
    std::vector<Case> cases;
    for (int k = 0; k < 24; ++k)
        cases.push_back({std::int32_t(1) << k, 1u << k});
    cases.push_back({(1 << 23) + 1, (1u << 23) | 1u});  // description and on-card only
    cases.push_back({(1 << 24) - 1, (1u << 24) - 1});
    cases.push_back({1 << 24, 0});
    cases.push_back({-1, 0});

    TempBaseFolder base;
    for (const Case& c : cases) {
        SAFixture sa = Named("Flagged");
        // rawFlagWord replaces the fixture's flags, so Named's forAircraft does not appear in the
        // result; for bit 0 the expected word is just 1.
        sa.rawFlagWord = c.word;
        SAManager manager;
        ASSERT_EQ(LoadBytes(base, SAFileBytes({sa}), manager), DataFileStatus::Ok);
        // FindByID is not null-checked here because the load was asserted to succeed with one
        // record.
        EXPECT_EQ(FlagBits(*manager.FindByID(0)), c.flags) << "word " << c.word;
    }
}

// A count of zero and a negative count both load as Ok and leave the catalogue empty.
TEST(SAFile, NoRecordsGiveAnEmptyCatalogue)
{
    TempBaseFolder base;
    for (std::int32_t count : {0, -5}) {
        SAManager manager;
        ASSERT_EQ(LoadBytes(base, HeaderOnly(12, count), manager), DataFileStatus::Ok) << count;
        EXPECT_EQ(manager.GetCount(), 0);
        // An id with no record answers "None" for its texts, false for print, and null from
        // FindByID.
        EXPECT_EQ(manager.GetNameByID(0), "None");
        EXPECT_EQ(manager.GetDescriptionTitleByID(0), "None");
        EXPECT_EQ(manager.GetDescriptionTextByID(0), "None");
        EXPECT_EQ(manager.GetDescriptionCodeByID(0), "None");
        EXPECT_FALSE(manager.GetPrintDescriptionByID(0));
        EXPECT_EQ(manager.FindByID(0), nullptr);
        EXPECT_EQ(ByNameAnswers(manager, ""), FallBacks());
        // Even with every kind selected and a size of 100, an empty catalogue offers nothing.
        manager.SetFilter(true, true, true, true, true, true, true, true, 100);
        EXPECT_EQ(manager.GetAvailableCount(), 0);
    }
}

// Every refused file returns its own status and keeps the record added before the load. After
// that, a missing file answers NotFound.
TEST(SAFile, RefusedFilesLeaveTheCatalogueAlone)
{
    std::string truncated = SAFileBytes({Named("One"), Named("Two")});
    // Dropping the last byte cuts into the flag word of the second record, so the failure comes
    // after one whole record has been read.
    truncated.pop_back();
    struct Case {
        const char* what;
        std::string bytes;
        DataFileStatus status;
    };
    // Only version 12 is accepted. A count above 1000 is refused from the header alone, and 1001
    // real records are refused too.
    const Case cases[] = {
        {"version 11", SAFileBytes({Named("One")}, 11), DataFileStatus::WrongVersion},
        {"version 13", SAFileBytes({Named("One")}, 13), DataFileStatus::WrongVersion},
        {"truncated", truncated, DataFileStatus::Damaged},
        {"count 1001", HeaderOnly(12, 1001), DataFileStatus::Damaged},
        {"1001 records", SAFileBytes(std::vector<SAFixture>(1001, Named("Many"))), DataFileStatus::Damaged},
        {"a name above U+10FFFF",
         WithRawBytes(SAFileBytes({Named("One"), Named("Two@#@#")}), "@#@#", "\xF4\x90\x80\x80"),
         DataFileStatus::Damaged},
    };
    TempBaseFolder base;
    for (const Case& c : cases) {
        SAManager manager;
        // The record added beforehand shows whether a refused load cleared or replaced the
        // catalogue.
        ASSERT_TRUE(AddNamed(manager, "Kept"));
        EXPECT_EQ(LoadBytes(base, c.bytes, manager), c.status) << c.what;
        EXPECT_EQ(manager.GetCount(), 1) << c.what;
        EXPECT_EQ(manager.GetNameByID(0), "Kept") << c.what;
        // With exactly one record, id 1 has nothing behind it and answers "None".
        EXPECT_EQ(manager.GetNameByID(1), "None") << c.what;
    }

    SAManager manager;
    // The file is removed so the same path now points at nothing.
    base.Remove("data/sa.dat");
    EXPECT_EQ(LoadSAFile(DataFilePath(base.Path(), DataFile::SpecialAbilities), manager), DataFileStatus::NotFound);
    EXPECT_EQ(manager.GetCount(), 0);
}

// Exactly 1000 records load. Of the 999 records named "Same", the lookup answers with the first,
// id 0, and the last record gets id 999.
TEST(SAFile, FullCatalogueLoads)
{
    TempBaseFolder base;
    std::vector<SAFixture> records(1000, Named("Same"));
    records.back().name = "Last";
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, SAFileBytes(records), manager), DataFileStatus::Ok);
    EXPECT_EQ(manager.GetCount(), 1000);
    EXPECT_EQ(manager.GetIDByName("Last"), 999);
    EXPECT_EQ(manager.GetIDByName("Same"), 0);
    // A full catalogue refuses Add and its count stays at 1000.
    EXPECT_FALSE(AddNamed(manager, "Extra"));
    EXPECT_EQ(manager.GetCount(), 1000);
    EXPECT_EQ(manager.GetNameByID(1000), "None");
}

// Adding CAPACITY records one by one must succeed, and the count check shows CAPACITY is 1000.
TEST(SACatalogue, AddRefusesBeyondCapacity)
{
    SAManager manager;
    for (int i = 0; i < SAManager::CAPACITY; ++i)
        ASSERT_TRUE(AddNamed(manager, wxString::Format("SA %d", i)));
    EXPECT_FALSE(AddNamed(manager, "One too many"));
    EXPECT_EQ(manager.GetCount(), 1000);
    // The refused name cannot be found, so it answers the max-count fall-back of -1.
    EXPECT_EQ(manager.GetMaxCountByName("One too many"), -1);
    EXPECT_EQ(manager.GetNameByID(999), "SA 999");
}

// Ids follow file position (Zeta 0, Alpha 1, Mid 2) and stay with their records when the available
// list is sorted by name.
TEST(SACatalogue, IdsStayWithTheirRecordsAfterSorting)
{
    TempBaseFolder base;
    SAFixture zeta = Named("Zeta"), alpha = Named("Alpha"), mid = Named("Mid");
    zeta.maxCount = 3;
    alpha.maxCount = 2;
    mid.tv = 40;
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, SAFileBytes({zeta, alpha, mid}), manager), DataFileStatus::Ok);

    EXPECT_EQ(manager.GetNameByID(0), "Zeta");
    EXPECT_EQ(manager.GetNameByID(1), "Alpha");
    EXPECT_EQ(manager.GetNameByID(2), "Mid");
    EXPECT_EQ(manager.GetNameByID(3), "None");
    EXPECT_EQ(manager.GetIDByName("Alpha"), 1);
    EXPECT_EQ(manager.GetTVByName("Mid"), 40);
    manager.SetFilter(true, false, false, false, false, false, false, false, 0);
    EXPECT_EQ(AvailableNames(manager), (std::vector<wxString>{"Alpha", "Mid", "Zeta"}));

    // Purchases are counted by id: Alpha sits at position 0 but has id 1.
    manager.AddUsageByName("Alpha", 1);
    manager.AddUsageByName("Alpha", 1);
    // Alpha's max count is 2, so two uses leave 0. Adding -1 then gives one back.
    EXPECT_EQ(manager.GetRemainingByName("Alpha"), 0);
    EXPECT_EQ(manager.GetRemainingByName("Zeta"), 3);
    manager.AddUsageByName("Alpha", -1);
    EXPECT_EQ(manager.GetRemainingByName("Alpha"), 1);
    // Zeta's three uses are checked only through the later ResetUsage, which must clear them.
    manager.AddUsageByName("Zeta", 3);

    // A name the catalogue lacks neither counts nor has anything left.
    manager.AddUsageByName("Nobody", 1);
    // The unknown name has no record, so nothing is counted for it and nothing remains.
    EXPECT_EQ(manager.GetRemainingByName("Nobody"), 0);

    // After ResetUsage the remaining count is each record's max count again: Alpha 2, Zeta 3, and
    // Mid the fixture default of 1.
    manager.ResetUsage();
    EXPECT_EQ(manager.GetRemainingByName("Alpha"), 2);
    EXPECT_EQ(manager.GetRemainingByName("Zeta"), 3);
    EXPECT_EQ(manager.GetRemainingByName("Mid"), 1);
}

// File order is Zulu 0, Twin with tv 5 at 1, Aardvark 2, Twin with tv 9 at 3. Name lookups answer
// from id 1, yet id 3 still keeps the name Twin.
TEST(SACatalogue, DuplicateNamesAnswerFromTheEarlierRecord)
{
    TempBaseFolder base;
    SAFixture later = Named("Twin"), first = Named("Twin"), other = Named("Aardvark");
    first.tv = 5;
    later.tv = 9;
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, SAFileBytes({Named("Zulu"), first, other, later}), manager), DataFileStatus::Ok);
    EXPECT_EQ(manager.GetIDByName("Twin"), 1);
    EXPECT_EQ(manager.GetTVByName("Twin"), 5);
    EXPECT_EQ(manager.GetNameByID(3), "Twin");

    // The shortcut from a record to the first of its name answers as the
    // look-up by name, here and once sorting has moved the records.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 checks file order and pass 1 checks after SortByName. In both passes the pointer
        // from FindFirstNamedAs must equal the one FindByName returns for the same name.
        for (int id = 0; id < manager.GetCount(); ++id) {
            const SARecord* record = manager.FindByID(id);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(manager.FindFirstNamedAs(*record), manager.FindByName(record->GetName())) << pass << " " << id;
        }
        // The later Twin, id 3, leads to the earlier one, id 1.
        EXPECT_EQ(manager.FindFirstNamedAs(*manager.FindByID(3))->GetID(), 1);
        manager.SortByName();
    }

    // Without a shared name each record is the first of its own.
    SAManager unique;
    // The same fixtures without the later Twin give every record itself as the first of its name.
    ASSERT_EQ(LoadBytes(base, SAFileBytes({Named("Zulu"), first, other}), unique), DataFileStatus::Ok);
    for (int id = 0; id < unique.GetCount(); ++id)
        EXPECT_EQ(unique.FindFirstNamedAs(*unique.FindByID(id)), unique.FindByID(id)) << id;
}

TEST(SACatalogue, AvailabilityOfTheFirstRecordOfANameFollowsTheNamedLookUp)
{
    TempBaseFolder base;
    // Two records share a name; only the later one suits an aircraft.
    SAFixture ground = Named("Twin"), air = Named("Twin"), plain = Named("Plain");
    // The ground record comes first in the file, so it is the first of its name, and it does not
    // suit an aircraft.
    ground.forAircraft = false;
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, SAFileBytes({ground, air, plain}), manager), DataFileStatus::Ok);
    for (const bool aircraft : {true, false}) {
        manager.SetFilter(aircraft, false, false, false, false, false, false, false, 0);
        // Under the aircraft filter, record 0 answers true even though it is not for aircraft. The
        // answer goes by its name, which the later air record makes available.
        EXPECT_EQ(manager.IsFirstOfNameAvailable(*manager.FindByID(0)), aircraft) << "through the later record";
        for (const wxString name : {"Twin", "Plain"}) {
            const SARecord* first = manager.FindByName(name);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(manager.IsFirstOfNameAvailable(*first), manager.IsAvailableByName(name)) << aircraft << name;
        }
    }
}

// Names compare by UTF-16 code units. That puts the space before digits, "10" before "9", capitals
// before small letters and "A b" before "Ab". The emoji's lead unit D83D sorts below FF01, so it
// precedes the full-width sign even though its code point is larger.
TEST(SACatalogue, SortsByUtf16CodeUnits)
{
    const wxString emoji = wxString::FromUTF8("\xF0\x9F\x98\x80");      // U+1F600, lead unit D83D
    const wxString fullWidth = wxString::FromUTF8("\xEF\xBC\x81");      // U+FF01
    const wxString accented = wxString::FromUTF8("\xC3\xA9");           // U+00E9
    const std::vector<wxString> fileOrder = {"b", fullWidth, "B", "a", "Ab", emoji, "A", " A", accented,
                                             "9", "A b", "10", "1"};
    const std::vector<wxString> sorted = {" A", "1", "10", "9", "A", "A b", "Ab", "B", "a", "b",
                                          accented, emoji, fullWidth};
    std::vector<SAFixture> records;
    for (const wxString& name : fileOrder)
        records.push_back(Named(name));

    TempBaseFolder base;
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, SAFileBytes(records), manager), DataFileStatus::Ok);
    // All thirteen records suit an aircraft, so this filter lists every name, in sorted order.
    manager.SetFilter(true, false, false, false, false, false, false, false, 0);
    EXPECT_EQ(AvailableNames(manager), sorted);
}

// A record is offered only if it is purchasable, suits every selected kind, and has a min size no
// larger than the size given. With no kind selected nothing is offered. Example: at size 5 "Fits"
// (min 6) drops out while "Both" (min -3) stays.
TEST(SACatalogue, FilterNeedsPurchasableKindAndSize)
{
    auto quad = [](const wxString& name, std::int32_t minSize) {
        SAFixture sa;
        sa.name = name;
        sa.forQuadZEK = true;
        sa.minSize = minSize;
        return sa;
    };
    SAFixture notForSale = quad("Not For Sale", 0);
    notForSale.purchasable = false;
    SAFixture walker;
    walker.name = "Walker Only";
    walker.forZEK = true;
    SAFixture both = quad("Both", -3);
    both.forZEK = true;

    TempBaseFolder base;
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, SAFileBytes({quad("Fits", 6), quad("Small", 0), quad("Too Big", 7), notForSale,
                                           walker, both}),
                        manager),
              DataFileStatus::Ok);

    struct Case {
        const char* what;
        bool kinds[8];
        std::int32_t size;
        std::vector<wxString> names;
    };
    // "walker and quad" keeps only "Both", because a record must suit each selected kind, not just
    // one of them.
    const Case cases[] = {
        {"no kind", {}, 6, {}},
        {"quad size 6", {false, false, false, true}, 6, {"Both", "Fits", "Small"}},
        {"quad size 5", {false, false, false, true}, 5, {"Both", "Small"}},
        {"walker", {false, false, true}, 6, {"Both", "Walker Only"}},
        {"walker and quad", {false, false, true, true}, 6, {"Both"}},
        {"powered armor", {false, false, false, false, false, false, false, true}, 6, {}},
    };
    for (const Case& c : cases) {
        const bool* k = c.kinds;
        manager.SetFilter(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], c.size);
        EXPECT_EQ(AvailableNames(manager), c.names) << c.what;
        // The construction program's form only adds the affiliation.
        manager.SetFilter(4, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], c.size);
        EXPECT_EQ(AvailableNames(manager), c.names) << c.what;
    }
    // The ten-argument SetFilter stores its leading affiliation, which GetAffiliation then
    // reports.
    EXPECT_EQ(manager.GetAffiliation(), 4);

    manager.SetFilter(false, false, false, true, false, false, false, false, 6);
    EXPECT_TRUE(manager.IsAvailableByName("Fits"));
    EXPECT_FALSE(manager.IsAvailableByName("Too Big"));
    // Name matching is case-sensitive, so "fits" is not available.
    EXPECT_FALSE(manager.IsAvailableByName("fits"));
    // With three names listed, position 3 and position -1 lie outside the list and answer empty
    // texts.
    EXPECT_EQ(manager.GetAvailableName(3), "");
    EXPECT_EQ(manager.GetAvailableName(-1), "");
    EXPECT_EQ(manager.GetAvailableTVText(3), "");
}

// Each SetFilter call rebuilds the available list from the records as they stand at that moment.
// Records added with Add keep their insertion order in the list until SortByName reorders them.
TEST(SACatalogue, FilterAskedAgainFollowsRecordsAddedOrSortedSince)
{
    SAManager manager;
    ASSERT_TRUE(AddNamed(manager, "Zeta"));
    ASSERT_TRUE(AddNamed(manager, "Mid"));
    const auto aircraft = [&manager] { manager.SetFilter(true, false, false, false, false, false, false, false, 0); };
    aircraft();
    EXPECT_EQ(AvailableNames(manager), (std::vector<wxString>{"Zeta", "Mid"}));
    // Another filter and back: the same list.
    manager.SetFilter(false, true, false, false, false, false, false, false, 0);
    // No record added here is for the second kind, so this filter lists nothing.
    EXPECT_TRUE(AvailableNames(manager).empty());
    aircraft();
    EXPECT_EQ(AvailableNames(manager), (std::vector<wxString>{"Zeta", "Mid"}));

    ASSERT_TRUE(AddNamed(manager, "Alpha"));
    aircraft();
    // Alpha appears only because the filter was set again after it was added.
    EXPECT_EQ(AvailableNames(manager), (std::vector<wxString>{"Zeta", "Mid", "Alpha"}));
    manager.SortByName();
    aircraft();
    EXPECT_EQ(AvailableNames(manager), (std::vector<wxString>{"Alpha", "Mid", "Zeta"}));
    EXPECT_TRUE(manager.IsAvailableByName("Alpha"));
    manager.SetFilter(false, true, false, false, false, false, false, false, 0);
    // IsAvailableByName follows the current filter, not an earlier one.
    EXPECT_FALSE(manager.IsAvailableByName("Alpha"));
}

// Judged by its effect on the list, ResetUsage keeps the size and the eighth kind, powered armor,
// but clears the other kinds.
TEST(SACatalogue, ResetUsageClearsAllButTheLastKind)
{
    SAFixture infantry = Named("Infantry Kit"), powered = Named("Powered Kit");
    infantry.forInfantry = true;
    powered.forPoweredArmor = true;
    powered.minSize = 5;
    TempBaseFolder base;
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, SAFileBytes({infantry, powered}), manager), DataFileStatus::Ok);

    manager.SetFilter(false, false, false, false, false, false, false, true, 5);
    manager.ResetUsage();
    // Powered Kit needs size 5, so it stays listed only because the size of 5 survives the reset.
    EXPECT_EQ(AvailableNames(manager), std::vector<wxString>{"Powered Kit"});  // the size stays too
    manager.SetFilter(false, false, false, false, false, false, true, false, 5);
    ASSERT_EQ(manager.GetAvailableCount(), 1);
    manager.ResetUsage();
    // The infantry selection is cleared by the reset and powered armor was not selected, so the
    // list is empty.
    EXPECT_EQ(manager.GetAvailableCount(), 0);
}

TEST(SACatalogue, MissingNamesAnswerTheirFallBacks)
{
    // Every field and all 24 flags are non-default, so if a near-miss name ever matched "Armor",
    // its answers would differ from the fall-backs.
    SAFixture armor = Named("Armor");
    armor.tv = 7;
    armor.maxCount = 2;
    armor.cardOrder = 3;
    armor.prerequisiteSA = 0;
    armor.grantedSA1 = armor.grantedSA2 = armor.grantedSA3 = 0;
    armor.avBonus = armor.mvBonus = armor.dcBonus = armor.rav1Bonus = armor.rav2Bonus = 1;
    armor.sizeBonus = armor.extraValue = 1;
    armor.hardPoints = 1;
    armor.rawFlagWord = (1 << 24) - 1;
    TempBaseFolder base;
    SAManager manager;
    ASSERT_EQ(LoadBytes(base, SAFileBytes({Named("Alpha"), armor}), manager), DataFileStatus::Ok);

    // A different case, a trailing space, a prefix and an empty name all miss, because lookups
    // need an exact match.
    for (const char* name : {"Nope", "armor", "ARMOR", "Armor ", "Armo", ""})
        EXPECT_EQ(ByNameAnswers(manager, name), FallBacks()) << '"' << name << '"';
    // The exact name still finds the record at id 1, with its max count of 2.
    EXPECT_EQ(manager.GetIDByName("Armor"), 1);
    EXPECT_EQ(manager.GetMaxCountByName("Armor"), 2);
}

TEST(SARecord, DefaultsTextsAndCopies)
{
    // A fresh record has -1 for the prerequisite and all granted abilities, zeros elsewhere, no
    // flags and empty texts.
    const SARecord fresh;
    EXPECT_EQ(fresh.GetPrerequisiteSA(), -1);
    EXPECT_EQ(fresh.GetGrantedSA1(), -1);
    EXPECT_EQ(fresh.GetGrantedSA2(), -1);
    EXPECT_EQ(fresh.GetGrantedSA3(), -1);
    EXPECT_EQ(fresh.GetID(), 0);
    EXPECT_EQ(fresh.GetMaxCount(), 0);
    EXPECT_EQ(fresh.GetHardPoints(), 0.0f);
    EXPECT_EQ(fresh.GetMinSize(), 0);
    EXPECT_EQ(FlagBits(fresh), 0u);
    EXPECT_TRUE(fresh.GetName().empty());
    EXPECT_TRUE(fresh.GetDescriptionTitle().empty());

    const struct {
        float hardPoints;
        const char* text;
    } hardPointCases[] = {
        {2.0f, "2"}, {1.5f, "1.5"}, {0.5f, "0.5"}, {1.75f, "1"}, {1.55f, "1.5"}, {0.25f, "0"}, {-1.5f, "-1.5"},
    };
    for (const auto& c : hardPointCases)
        EXPECT_EQ(RecordWith(c.hardPoints, 0).GetHardPointsText(), c.text) << c.hardPoints;
    EXPECT_EQ(RecordWith(0, 0).GetTVText(), "0");
    EXPECT_EQ(RecordWith(0, 1250).GetTVText(), "1250");

    SARecord source = RecordWith(1, 2);
    // This longer Set overload also takes the print flag and the three description texts.
    source.Set(17, "Copied", 1, true, 0, false, false, false, false, false, false, false, false, 0, 0, 0, 0, 0, 0,
               0, -1, -1, -1, -1, false, false, false, false, false, false, false, false, false, false, false,
               false, false, false, 0, 0, 0, true, "Title", "Text", "C");
    SARecord copy;
    // Copy assignment must carry the id and the description fields along with the rest.
    copy = source;
    EXPECT_EQ(copy.GetID(), 17);
    EXPECT_EQ(copy.GetDescriptionCode(), "C");
    EXPECT_TRUE(copy.GetPrintDescription());
}
