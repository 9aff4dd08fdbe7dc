// The generator's class tables: the Generation.dat layout, its reader and the
// two fatal boxes of the start-up.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "expect_message_box.h"
#include "fixtures/generation_fixture.h"
#include "generator/generator_tables.h"
#include "temp_base_folder.h"

namespace {

// These are the message texts and the caption that Load's failure boxes must show.
const char* const NOT_FOUND = "Generation.dat Not Found!!!\n\nVOSKU exiting.";
const char* const MISMATCH = "Generation.dat file version mismatch!\nPlease re-install.\n\nVOSKU exiting.";
const char* const CAPTION = "VOSKU Fatal Error!";

// Distinct values in every cell: table t, class k, DT Bias d gives t*1000 + k*100 + d.
GenerationFixture NumberedTables()
{
    // Every cell gets its own value, so a wrong row or column offset shows up as a wrong number.
    // For example, class 3, DT Bias 6 of table 2 holds 2306.
    GenerationFixture f;
    for (int k = 1; k <= 5; ++k) {
        for (int d = 1; d <= 10; ++d) {
            f.classTable1[k - 1][d - 1] = 1000 + k * 100 + d;
            f.classTable2[k - 1][d - 1] = 2000 + k * 100 + d;
        }
    }
    return f;
}

// Without the toolkit's removal, which logs an error for a file that is not there.
void RemoveIfThere(const TempBaseFolder& base, const char* relative)
{
    std::remove(base.File(relative).fn_str());
}

// The default tables hold 1 in every cell, and a failed read must leave them that way.
void ExpectAllOnes(const GenerationClassTables& t)
{
    for (int k = 0; k < 5; ++k)
        for (int d = 0; d < 10; ++d) {
            EXPECT_EQ(t.classTable1[k][d], 1);
            EXPECT_EQ(t.classTable2[k][d], 1);
        }
}

}  // namespace

TEST(GenerationFile, FixtureWritesTheVersionThenBothTablesRowMajor)
{
    GenerationFixture f;
    f.classTable1[0][0] = 0x01020304;
    f.classTable1[4][9] = 7;
    f.classTable2[0][0] = -1;
    f.classTable2[2][5] = 300;  // class 3, DT Bias 6
    const std::string bytes = GenerationFileBytes(f);
    // The file is 4 bytes of version, then 2 tables × 5 classes × 10 DT Biases × 4 bytes, giving
    // 404.
    ASSERT_EQ(bytes.size(), 404u);
    const auto at = [&](std::size_t offset) { return bytes.substr(offset, 4); };
    EXPECT_EQ(at(0), std::string("\x02\0\0\0", 4));
    // Each integer is written low byte first.
    EXPECT_EQ(at(4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(at(8), std::string("\x01\0\0\0", 4));
    // Cell [4][9] is index 4×10+9 = 49 of table 1.
    EXPECT_EQ(at(4 + 4 * 49), std::string("\x07\0\0\0", 4));
    // Table 2 starts after 4 + 200 bytes.
    EXPECT_EQ(at(204), std::string("\xFF\xFF\xFF\xFF", 4));
    // Class 3, DT Bias 6 is index 2×10+5 = 25 of table 2, holding 300 low byte first.
    EXPECT_EQ(at(4 + 200 + 4 * (10 * 2 + 5)), std::string("\x2C\x01\0\0", 4));
    // The second argument sets the version field.
    EXPECT_EQ(GenerationFileBytes(f, 1).substr(0, 4), std::string("\x01\0\0\0", 4));
}

TEST(GenerationFile, ReaderTakesWholeFilesOfVersionTwoOnly)
{
    TempBaseFolder base;
    const wxString path = base.File("data/Generation.dat");
    const std::string good = GenerationFileBytes(NumberedTables());
    struct Case {
        const char* what;
        std::string bytes;  // written unless the file is to be missing
        bool write;
        GenerationFileStatus status;
    };
    // Anything shorter than 404 bytes, even an empty file or the version alone, reports
    // WrongVersion rather than NotFound.
    const Case cases[] = {
        {"a whole file", good, true, GenerationFileStatus::Ok},
        {"a longer file: the rest is not read", good + "extra", true, GenerationFileStatus::Ok},
        {"version 1 with complete tables", GenerationFileBytes(NumberedTables(), 1), true,
         GenerationFileStatus::WrongVersion},
        {"403 bytes", good.substr(0, 403), true, GenerationFileStatus::WrongVersion},
        {"the version alone", good.substr(0, 4), true, GenerationFileStatus::WrongVersion},
        {"an empty file", std::string(), true, GenerationFileStatus::WrongVersion},
        {"no file", std::string(), false, GenerationFileStatus::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a removed file, so the previous case's file never leaks into it.
        RemoveIfThere(base, "data/Generation.dat");
        if (c.write)
            base.Write("data/Generation.dat", c.bytes);
        GenerationClassTables tables;
        EXPECT_EQ(ReadGenerationFile(path, tables), c.status);
        if (c.status == GenerationFileStatus::Ok) {
            EXPECT_EQ(tables.classTable1[0][0], 1101);
            EXPECT_EQ(tables.classTable1[4][9], 1510);
            EXPECT_EQ(tables.classTable2[2][5], 2306);
            EXPECT_EQ(tables.classTable2[4][9], 2510);
        } else {
            // On any failure the tables still hold ones, even when a version-2 header was read.
            ExpectAllOnes(tables);
        }
    }
    // A folder by the file's name is no file.
    RemoveIfThere(base, "data/Generation.dat");
    // A directory at the path reports NotFound, just like a missing file.
    ASSERT_EQ(mkdir(path.fn_str(), 0755), 0);
    GenerationClassTables tables;
    EXPECT_EQ(ReadGenerationFile(path, tables), GenerationFileStatus::NotFound);
    rmdir(path.fn_str());
}

TEST(GeneratorTables, StartAsOnesAndAnswerByClassAndDTBiasFromOne)
{
    TempBaseFolder base;
    GeneratorTables tables;
    ExpectAllOnes(tables.Tables());
    base.Write("data/Generation.dat", GenerationFileBytes(NumberedTables()));
    ASSERT_TRUE(tables.Load());
    // Class and DT Bias are 1-based, so (1,1) reads cell [0][0] = 1101 and (4,10) reads [3][9] =
    // 1410.
    EXPECT_EQ(tables.VehicleClassWeight(1, 1), 1101);
    EXPECT_EQ(tables.VehicleClassWeight(4, 10), 1410);
    EXPECT_EQ(tables.VehicleClassWeight(5, 3), 1503);  // kept, though never drawn for a vehicle
    // ModelClassWeight reads table 2.
    EXPECT_EQ(tables.ModelClassWeight(5, 10), 2510);
    EXPECT_EQ(tables.ModelClassWeight(2, 7), 2207);
    // Outside the tables: no cell, weight 0.
    for (auto [k, d] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 11}, {-1, -1}}) {
        EXPECT_EQ(tables.VehicleClassWeight(k, d), 0) << k << "," << d;
        EXPECT_EQ(tables.ModelClassWeight(k, d), 0) << k << "," << d;
    }
}

TEST(GeneratorTables, LoadShowsItsFatalBoxForAMissingOrMismatchedFile)
{
    TempBaseFolder base;
    const std::string good = GenerationFileBytes(NumberedTables());
    struct Case {
        const char* what;
        std::string bytes;
        bool write;
        const char* message;
    };
    const Case cases[] = {
        {"missing", std::string(), false, NOT_FOUND},
        {"version 1", GenerationFileBytes(GenerationFixture(), 1), true, MISMATCH},
        {"403 bytes", good.substr(0, 403), true, MISMATCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveIfThere(base, "data/Generation.dat");
        if (c.write)
            base.Write("data/Generation.dat", c.bytes);
        GeneratorTables tables;
        bool loaded = true;
        // wxTEST_DIALOG runs Load and expects an error box with this message and caption.
        wxTEST_DIALOG(loaded = tables.Load(), ExpectMessageBox(c.message, CAPTION, wxICON_ERROR));
        EXPECT_FALSE(loaded);
        // A failed Load leaves the tables at ones.
        ExpectAllOnes(tables.Tables());
    }
}
