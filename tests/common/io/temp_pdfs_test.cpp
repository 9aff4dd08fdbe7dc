/*
 * Tests DeleteTempPDFs(base), which deletes print files in data/temp under the base folder and
 * removes that folder once it is empty. In these cases temp0, temp1, temp5 and temp19 are deleted,
 * while temp20 and files with other names stay. Any file left behind keeps the folder, and a
 * read-only file is neither deleted nor made writable.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "io/temp_pdfs.h"
#include "temp_base_folder.h"

namespace {
bool Exists(const TempBaseFolder& base, const char* relative)
{
    return wxFileExists(base.File(relative));
}
}  // namespace

// The second call, with data/temp already gone, must do nothing, and the data folder above it must
// survive.
TEST(TempPDFs, RemovesPrintFilesAndThenTheEmptyFolder)
{
    TempBaseFolder base;
    base.Write("data/temp/temp0.pdf", "%PDF");
    base.Write("data/temp/temp5.pdf", "%PDF");
    base.Write("data/temp/temp19.pdf", "%PDF");
    DeleteTempPDFs(base.Path());
    EXPECT_FALSE(Exists(base, "data/temp/temp0.pdf"));
    EXPECT_FALSE(Exists(base, "data/temp/temp5.pdf"));
    EXPECT_FALSE(Exists(base, "data/temp/temp19.pdf"));
    EXPECT_FALSE(wxDirExists(base.File("data/temp")));
    // No folder any more: nothing happens.
    DeleteTempPDFs(base.Path());
    EXPECT_TRUE(wxDirExists(base.File("data")));
}

// temp0 is deleted while the read-only temp3 stays with its 0444 mode unchanged, and data/temp
// stays because it is not empty.
TEST(TempPDFs, ReadOnlyFileStaysWithItsFolderEvenForRoot)
{
    TempBaseFolder base;
    base.Write("data/temp/temp0.pdf", "%PDF");
    base.Write("data/temp/temp3.pdf", "%PDF");
    ASSERT_EQ(chmod(base.File("data/temp/temp3.pdf").fn_str(), 0444), 0);
    DeleteTempPDFs(base.Path());
    EXPECT_FALSE(Exists(base, "data/temp/temp0.pdf"));
    EXPECT_TRUE(Exists(base, "data/temp/temp3.pdf"));
    struct stat st {};
    ASSERT_EQ(stat(base.File("data/temp/temp3.pdf").fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);  // never made writable
    EXPECT_TRUE(wxDirExists(base.File("data/temp")));
}

// temp1 is deleted, but temp20 and notes.txt stay, so the folder is kept.
TEST(TempPDFs, OtherFilesAreLeftAndKeepTheFolder)
{
    TempBaseFolder base;
    base.Write("data/temp/temp1.pdf", "%PDF");
    base.Write("data/temp/temp20.pdf", "%PDF");
    base.Write("data/temp/notes.txt", "x");
    DeleteTempPDFs(base.Path());
    EXPECT_FALSE(Exists(base, "data/temp/temp1.pdf"));
    EXPECT_TRUE(Exists(base, "data/temp/temp20.pdf"));
    EXPECT_TRUE(Exists(base, "data/temp/notes.txt"));
    EXPECT_TRUE(wxDirExists(base.File("data/temp")));
}
