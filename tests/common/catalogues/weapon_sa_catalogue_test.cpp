/*
 * Tests the weapon special-ability data file and its catalogue together. Hand-written bytes are
 * first compared with the WeaponSAFileBytes writer helper, then written to data/weapon_sa.dat in a
 * temporary base folder and loaded through LoadWeaponSAFile into a WeaponSAManager. As the bytes
 * show, the file holds a version word and a record count, then for each record three
 * length-prefixed strings and a print word. Any failed load must leave the manager empty, and
 * every lookup outside the stored records answers "ERROR" or false. Capacity is tested from both
 * sides: a full file loads, one record more is Damaged, and Add refuses past it.
 */
#include <gtest/gtest.h>

#include "catalogues/weapon_sa_catalogue.h"
#include "fixtures/weapon_sa_fixture.h"
#include "io/data_file.h"
#include "temp_base_folder.h"

namespace {

// Builds the string from byte values so that bytes above 0x7F and zero bytes can be written inline
// without escape sequences.
std::string Bytes(std::initializer_list<unsigned char> list)
{
    return std::string(list.begin(), list.end());
}

// The tests write to "data/weapon_sa.dat" relative to the base folder and load from this path, so
// the two must name the same file.
wxString WeaponSAPath(const TempBaseFolder& base)
{
    return DataFilePath(base.Path(), DataFile::WeaponSA);
}

}  // namespace

TEST(WeaponSAFile, HandWrittenBytesMatchTheWriterAndRead)
{
    // Each 32-bit word is little-endian (0x02 0x00 0x00 0x00 is 2), and a string prefix counts
    // bytes rather than characters.
    const std::string bytes = Bytes({
        0x02, 0x00, 0x00, 0x00,                                           // version 2
        0x02, 0x00, 0x00, 0x00,                                           // two records
        0x03, 0x00, 0x00, 0x00, 'A', 'r', 'c',                            // name
        0x04, 0x00, 0x00, 0x00, 'Z', 'a', 'p', '.',                       // text
        0x02, 0x00, 0x00, 0x00, 'A', 'R',                                 // code
        0x01, 0x00, 0x00, 0x00,                                           // printed
        0x03, 0x00, 0x00, 0x00, 'G', 0xC3, 0xA9,                          // "Gé": three bytes
        0x00, 0x00, 0x00, 0x00,                                           // empty text
        0x01, 0x00, 0x00, 0x00, 'G',                                      //
        0x02, 0x00, 0x00, 0x00,                                           // 2 is not 1: not printed
    });
    // Records are given as {name, text, code, print word}, in the order their fields appear in the
    // bytes. Matching the writer byte for byte pins the exact layout that the loader reads below.
    EXPECT_EQ(WeaponSAFileBytes({{"Arc", "Zap.", "AR", 1}, {wxString::FromUTF8("Gé"), "", "G", 2}}), bytes);

    TempBaseFolder base;
    base.Write("data/weapon_sa.dat", bytes);
    WeaponSAManager manager;
    // ASSERT rather than EXPECT, so that a failed load stops the test before the lookups index
    // into an empty catalogue.
    ASSERT_EQ(LoadWeaponSAFile(WeaponSAPath(base), manager), DataFileStatus::Ok);
    ASSERT_EQ(manager.GetCount(), 2);
    EXPECT_EQ(manager.GetName(0), "Arc");
    EXPECT_EQ(manager.GetDescriptionText(0), "Zap.");
    EXPECT_EQ(manager.GetDescriptionCode(0), "AR");
    EXPECT_TRUE(manager.GetPrintDescription(0));
    EXPECT_EQ(manager.GetName(1), wxString::FromUTF8("Gé"));
    EXPECT_EQ(manager.GetDescriptionText(1), "");
    EXPECT_EQ(manager.GetDescriptionCode(1), "G");
    EXPECT_FALSE(manager.GetPrintDescription(1));
}

// Only the exact word 1 means printed: 0, 2, -1 and 3 all read as false, so the word is not
// treated as "any nonzero".
TEST(WeaponSAFile, PrintFlagIsTrueOnlyForOne)
{
    const std::int32_t words[] = {1, 0, 2, -1, 3};
    std::vector<WeaponSAFileRecord> records;
    for (std::int32_t w : words)
        records.push_back({"n", "t", "c", w});
    TempBaseFolder base;
    base.Write("data/weapon_sa.dat", WeaponSAFileBytes(records));
    WeaponSAManager manager;
    ASSERT_EQ(LoadWeaponSAFile(WeaponSAPath(base), manager), DataFileStatus::Ok);
    // Index i lines up with words[i] because records are stored in the order they appear in the
    // file.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(manager.GetPrintDescription(i), words[i] == 1) << words[i];
}

// A count of zero or below is a valid empty catalogue (Ok), not Damaged. Each pass uses a fresh
// folder and manager, and index 0 then falls outside the records, so it answers with the
// sentinels.
TEST(WeaponSAFile, EmptyOrNegativeCountIsAnEmptyCatalogue)
{
    for (std::int32_t count : {0, -5}) {
        // DataWriter is used directly because a header with no records cannot be expressed as a
        // list of records.
        DataWriter writer;
        writer.WriteInt32(2);
        writer.WriteInt32(count);
        TempBaseFolder base;
        base.Write("data/weapon_sa.dat", writer.Bytes());
        WeaponSAManager manager;
        EXPECT_EQ(LoadWeaponSAFile(WeaponSAPath(base), manager), DataFileStatus::Ok) << count;
        EXPECT_EQ(manager.GetCount(), 0);
        EXPECT_EQ(manager.GetName(0), "ERROR");
        EXPECT_EQ(manager.GetDescriptionText(0), "ERROR");
        EXPECT_EQ(manager.GetDescriptionCode(0), "ERROR");
        EXPECT_FALSE(manager.GetPrintDescription(0));
    }
}

// Whatever the failure status, the manager keeps nothing: GetCount stays 0 and index 0 answers
// "ERROR", even when some records were readable before the fault.
TEST(WeaponSAFile, FailedReadsStoreNothing)
{
    const std::vector<WeaponSAFileRecord> one{{"Arc", "Zap.", "AR", 1}};
    const std::string good = WeaponSAFileBytes(one);
    // CAPACITY + 1 records, one more than the catalogue holds, so the file must be refused as
    // Damaged instead of being cut short.
    std::vector<WeaponSAFileRecord> tooMany(WeaponSAManager::CAPACITY + 1, {"n", "t", "c", 1});
    struct Case {
        const char* what;
        bool write;
        std::string bytes;
        DataFileStatus status;
    };
    // "count without records" keeps only the first 8 bytes, the version and count words, so the
    // count promises one record that is absent. "missing" writes no file at all and must give
    // NotFound.
    const Case cases[] = {
        {"missing", false, "", DataFileStatus::NotFound},
        {"version 1", true, WeaponSAFileBytes(one, 1), DataFileStatus::WrongVersion},
        {"version 3", true, WeaponSAFileBytes(one, 3), DataFileStatus::WrongVersion},
        {"last byte cut", true, good.substr(0, good.size() - 1), DataFileStatus::Damaged},
        {"count without records", true, good.substr(0, 8), DataFileStatus::Damaged},
        {"more than the catalogue holds", true, WeaponSAFileBytes(tooMany), DataFileStatus::Damaged},
    };
    for (const Case& c : cases) {
        TempBaseFolder base;
        if (c.write)
            base.Write("data/weapon_sa.dat", c.bytes);
        WeaponSAManager manager;
        EXPECT_EQ(LoadWeaponSAFile(WeaponSAPath(base), manager), c.status) << c.what;
        EXPECT_EQ(manager.GetCount(), 0) << c.what;
        EXPECT_EQ(manager.GetName(0), "ERROR") << c.what;
    }
}

TEST(WeaponSAFile, AFullCatalogueReads)
{
    // Exactly CAPACITY records, with a distinct name in the last one to show that the final slot
    // is filled and not dropped.
    std::vector<WeaponSAFileRecord> records(WeaponSAManager::CAPACITY, {"n", "t", "c", 0});
    records.back().name = "last";
    TempBaseFolder base;
    base.Write("data/weapon_sa.dat", WeaponSAFileBytes(records));
    WeaponSAManager manager;
    ASSERT_EQ(LoadWeaponSAFile(WeaponSAPath(base), manager), DataFileStatus::Ok);
    EXPECT_EQ(manager.GetCount(), WeaponSAManager::CAPACITY);
    EXPECT_EQ(manager.GetName(WeaponSAManager::CAPACITY - 1), "last");
}

// Add takes its arguments as name, print flag, text, code, which is not the order of the file's
// record fields. The probes cover one past the last record (3), a negative index and CAPACITY.
TEST(WeaponSAManager, LookupsAnswerOnlyInsideTheStoredRecords)
{
    WeaponSAManager manager;
    manager.Add("First", false, "one", "F");
    manager.Add("Second", true, "two", "S");
    manager.Add("Third", true, "three", "T");
    EXPECT_EQ(manager.GetName(2), "Third");
    EXPECT_EQ(manager.GetDescriptionText(2), "three");
    EXPECT_EQ(manager.GetDescriptionCode(2), "T");
    EXPECT_TRUE(manager.GetPrintDescription(2));
    for (int i : {3, -1, WeaponSAManager::CAPACITY}) {
        EXPECT_EQ(manager.GetName(i), "ERROR") << i;
        EXPECT_EQ(manager.GetDescriptionText(i), "ERROR") << i;
        EXPECT_EQ(manager.GetDescriptionCode(i), "ERROR") << i;
        EXPECT_FALSE(manager.GetPrintDescription(i)) << i;
    }
}

// Add returns false once CAPACITY records are stored, and the refused record changes neither the
// count nor the last entry.
TEST(WeaponSAManager, AddRefusesBeyondCapacity)
{
    WeaponSAManager manager;
    for (int i = 0; i < WeaponSAManager::CAPACITY; ++i)
        ASSERT_TRUE(manager.Add(wxString::Format("%i", i), false, "", ""));
    EXPECT_FALSE(manager.Add("overflow", true, "", ""));
    EXPECT_EQ(manager.GetCount(), WeaponSAManager::CAPACITY);
    // Names are the decimal indices, so the last slot holds "999"; the check therefore holds only
    // when CAPACITY is 1000.
    EXPECT_EQ(manager.GetName(WeaponSAManager::CAPACITY - 1), "999");
}
