// Bringing an existing base folder up to date adds the sample files it lacks and
// never touches a file, folder or link that is already there.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "io/data_stream.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"

namespace {

std::string Contents(const wxString& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

}  // namespace

TEST(SampleBaseUpdate, AddsWhatIsMissingAndKeepsEverythingThere)
{
    TempBaseFolder base;
    const wxString folder = base.File("older");
    ASSERT_TRUE(WriteSampleBaseFolder(folder));
    const std::string sampleGeneration = Contents(folder + "/data/Generation.dat");
    EXPECT_EQ(sampleGeneration.size(), 404u);

    // An older sample folder without the Generation table, with a weapons file,
    // a model and a settings file of the user's own and a link in a file's place.
    ASSERT_EQ(std::remove((folder + "/data/Generation.dat").fn_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(folder + "/data/weapons.dat", "user weapons"));
    ASSERT_TRUE(WriteFileAtomically(folder + "/models/official/Bastion.zmd", "user model"));
    ASSERT_TRUE(WriteFileAtomically(folder + "/data/settings.dat", "user settings", 0600));
    ASSERT_EQ(std::remove((folder + "/data/sa.dat").fn_str()), 0);
    ASSERT_EQ(symlink("nowhere", (folder + "/data/sa.dat").fn_str()), 0);
    ASSERT_EQ(std::remove((folder + "/data/support.dat").fn_str()), 0);

    ASSERT_TRUE(WriteSampleBaseFolder(folder, SampleWriteMode::AddMissing));
    EXPECT_EQ(Contents(folder + "/data/Generation.dat"), sampleGeneration);
    EXPECT_FALSE(Contents(folder + "/data/support.dat").empty());
    EXPECT_EQ(Contents(folder + "/data/weapons.dat"), "user weapons");
    EXPECT_EQ(Contents(folder + "/models/official/Bastion.zmd"), "user model");
    EXPECT_EQ(Contents(folder + "/data/settings.dat"), "user settings");
    struct stat st {};
    ASSERT_EQ(lstat((folder + "/data/sa.dat").fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "a link in a file's place is left as it is";

    // Into a new folder the update writes the whole sample folder.
    const wxString fresh = base.File("fresh");
    ASSERT_TRUE(WriteSampleBaseFolder(fresh, SampleWriteMode::AddMissing));
    EXPECT_EQ(Contents(fresh + "/data/Generation.dat"), sampleGeneration);
    EXPECT_FALSE(Contents(fresh + "/models/official/Bastion.zmd").empty());
}
