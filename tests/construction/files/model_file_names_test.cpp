/*
 * Checks the model-file helpers against a temporary base folder. ListModelFolder returns the
 * sorted names of files ending in .zmd in any case, an empty list for an empty folder and no value
 * for a missing folder. IsReadOnlyUserModel is true only for a read-only file in the user folder
 * when official mode is off.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "dramik_constants.h"
#include "files/model_file_names.h"
#include "temp_base_folder.h"

TEST(FileNames, ModelFolderListsModelFilesOfAnyCaseSorted)
{
    TempBaseFolder base;
    for (const char* name : {"delta.zmd", "Alpha.ZMD", "charlie.Zmd", "bravo.zmd", "notes.txt", "old.zmdx", "zmd"})
        base.Write(wxString("models/user/") + name, "x");
    // A folder whose name has the extension is not listed.
    MakeFolders(base.File("models/user/folder.zmd"));

    const auto names = ListModelFolder(base.File("models/user"));
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (std::vector<wxString>{"Alpha.ZMD", "bravo.zmd", "charlie.Zmd", "delta.zmd"}));

    const auto empty = ListModelFolder(base.File("models/official"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());

    EXPECT_FALSE(ListModelFolder(base.File("models/none")).has_value());
}

TEST(FileNames, ReadOnlyUserModelOnlyInTheUserFolderOutsideOfficialMode)
{
    TempBaseFolder base;
    base.Write("models/user/a.zmd", "x");
    base.Write("models/user/b.zmd", "x");
    // 0444 removes every write permission.
    ASSERT_EQ(chmod(base.File("models/user/a.zmd").fn_str(), 0444), 0);
    const wxString readOnly = base.File("models/user/a.zmd");
    const wxString writable = base.File("models/user/b.zmd");

    EXPECT_TRUE(IsReadOnlyUserModel(readOnly, USER_MODELS_FOLDER, false));
    EXPECT_FALSE(IsReadOnlyUserModel(readOnly, USER_MODELS_FOLDER, true));
    EXPECT_FALSE(IsReadOnlyUserModel(readOnly, OFFICIAL_MODELS_FOLDER, false));
    EXPECT_FALSE(IsReadOnlyUserModel(writable, USER_MODELS_FOLDER, false));
}
