/*
 * Exercises SaveModelFile against a throwaway base folder. Each test prepares the design through
 * DesignFixture and saves, either through the fixture's Save helper or directly with a
 * BackgroundWriter. It then inspects the returned outcome, file name and path, the bytes on disk,
 * and the message boxes caught by BoxRecorder. It also checks how often the overwrite question was
 * asked. Queued batch saves are completed with FinishQueuedSave before anything on disk is
 * examined, since the write happens on the writer.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "design_fixture.h"
#include "files/model_file_names.h"
#include "files/model_file_writer.h"
#include "io/data_stream.h"
#include "temp_base_folder.h"

namespace {

// Every test starts from a fresh temporary base folder and design, so files written by one test
// never reach another.
struct SaveTest : ::testing::Test {
    TempBaseFolder base;
    DesignFixture d;
    // Counts each call of the overwrite callback, letting tests show that batch mode and refusals
    // never ask.
    int questions = 0;
    // The reply the overwrite callback gives: true overwrites, false declines.
    bool answer = true;

    // The base folder is set at construction, before any save, because result paths are built
    // below it, for example base/models/user/Scout.zmd.
    SaveTest() { d.state.SetBaseFolder(base.Path()); }

    ModelSaveResult Save(bool batch = false)
    {
        // The lambda captures this, so the question count and the scripted reply live in the
        // fixture across several saves within one test.
        return SaveModelFile(d.View(), batch, [this] {
            ++questions;
            return answer;
        });
    }

    std::string Read(const wxString& relative) const
    {
        std::string bytes;
        // A failed read counts as a test failure naming the path and returns an empty string, so
        // the comparison that follows fails as well.
        EXPECT_TRUE(ReadWholeFile(base.File(relative), bytes)) << relative;
        return bytes;
    }

    // The names of the files below a folder, to see that no temporary file stays behind.
    std::vector<wxString> Listing(const wxString& relative) const
    {
        wxArrayString found;
        // wxDIR_DEFAULT includes subfolders and hidden files, so a leftover temporary file
        // anywhere below the folder would appear in the list.
        wxDir::GetAllFiles(base.File(relative), &found, wxEmptyString, wxDIR_DEFAULT);
        std::vector<wxString> names;
        for (const wxString& path : found)
            names.push_back(wxFileName(path).GetFullName());
        // Sorted so the result compares with a fixed list whatever order the folder returns.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(SaveTest, NewModelGoesIntoTheUserFolderCreatingIt)
{
    // Removing the whole models tree shows that the save creates the missing folders itself.
    wxFileName::Rmdir(base.File("models"), wxPATH_RMDIR_RECURSIVE);
    BoxRecorder boxes;
    const ModelSaveResult result = Save();
    EXPECT_EQ(result.outcome, ModelSaveOutcome::Saved);
    EXPECT_EQ(result.fileName, "Scout.zmd");
    // The path is the base folder, then models/user, then the model's name with .zmd added.
    EXPECT_EQ(result.path, base.Path() + "/models/user/Scout.zmd");
    EXPECT_EQ(Read("models/user/Scout.zmd"), BuildModelFileBytes(d.View()));
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SaveTest, OfficialModeWritesTheOfficialFolderWithTheOfficialBit)
{
    // Official mode sends the file to models/official instead of models/user.
    d.state.SetOfficialMode(true);
    ASSERT_EQ(Save().outcome, ModelSaveOutcome::Saved);
    const std::string bytes = Read("models/official/Scout.zmd");
    DataReader reader(bytes);
    std::int32_t word = 0;
    ASSERT_TRUE(reader.ReadInt32(word));
    // The first 32-bit word of the file carries the official flag as its bit of value 2; the other
    // bits of the word are not checked.
    EXPECT_EQ(word & 2, 2);
    EXPECT_FALSE(wxFileExists(base.File("models/user/Scout.zmd")));
}

TEST_F(SaveTest, OverwriteAsksOutsideBatchAndNoKeepsTheOldFile)
{
    // An existing file of the same name is what makes a save outside batch mode ask first.
    base.Write("models/user/Scout.zmd", "old");
    answer = false;
    // Declining returns OverwriteDeclined and keeps the three old bytes untouched.
    EXPECT_EQ(Save().outcome, ModelSaveOutcome::OverwriteDeclined);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Read("models/user/Scout.zmd"), "old");

    answer = true;
    EXPECT_EQ(Save().outcome, ModelSaveOutcome::Saved);
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(Read("models/user/Scout.zmd"), BuildModelFileBytes(d.View()));

    base.Write("models/user/Scout.zmd", "old");
    EXPECT_EQ(Save(true).outcome, ModelSaveOutcome::Saved);
    EXPECT_EQ(questions, 2);  // batch mode overwrites without asking
    EXPECT_EQ(Read("models/user/Scout.zmd"), BuildModelFileBytes(d.View()));
}

TEST_F(SaveTest, ReadOnlyFileIsRefusedAndLeftAlone)
{
    base.Write("models/user/Scout.zmd", "old");
    // Mode 0444 removes write permission for everyone.
    ASSERT_EQ(chmod(base.File("models/user/Scout.zmd").fn_str(), 0444), 0);
    {
        BoxRecorder boxes;
        // The save reports ReadOnlyFile rather than WriteFailed, and the old contents survive.
        EXPECT_EQ(Save().outcome, ModelSaveOutcome::ReadOnlyFile);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, "Scout.zmd is Read-Only!\nModel write operation failed!");
        EXPECT_EQ(boxes.boxes[0].caption, "DRAMK Alert!");
    }
    {
        BoxRecorder boxes;
        // Batch mode refuses the read-only file the same way but shows no box.
        EXPECT_EQ(Save(true).outcome, ModelSaveOutcome::ReadOnlyFile);
        EXPECT_TRUE(boxes.boxes.empty());
    }
    // A read-only target is refused without the overwrite question in either mode.
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(Read("models/user/Scout.zmd"), "old");
}

TEST_F(SaveTest, FailedWriteReportsAndLeavesWhatWasThere)
{
    // A folder where the file should go: the rename over it fails for root too.
    base.Write("models/user/Scout.zmd/keep.txt", "kept");
    BoxRecorder boxes;
    const ModelSaveResult result = Save();
    EXPECT_EQ(result.outcome, ModelSaveOutcome::WriteFailed);
    EXPECT_EQ(result.fileName, "Scout.zmd");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The expected text comes from SaveFailedMessage, so this test follows its wording instead of
    // repeating it.
    EXPECT_EQ(boxes.boxes[0].message, SaveFailedMessage("Scout.zmd"));
    EXPECT_EQ(boxes.boxes[0].caption, "DRAMIK Error!");
    // Only the icon bits of the style are compared, so other style flags may differ.
    EXPECT_EQ(boxes.boxes[0].style & wxICON_MASK, wxICON_ERROR);
    EXPECT_EQ(Read("models/user/Scout.zmd/keep.txt"), "kept");
    // Only keep.txt is listed: the failed save left no file of its own beside the target.
    EXPECT_EQ(Listing("models/user"), (std::vector<wxString>{"keep.txt"}));
}

TEST_F(SaveTest, RefusalsWriteNothing)
{
    // Each case sets a model name and the write-protected state, and expects one refusal outcome
    // plus one alert box outside batch mode.
    const struct {
        const char* name;
        bool writeProtected;
        ModelSaveOutcome outcome;
        wxString message;
    } cases[] = {
        {"Scout", true, ModelSaveOutcome::WriteProtected, "Cannot save when in read-only mode!"},
        {"", false, ModelSaveOutcome::NoName, "Cannot save without a model name!"},
        {"../Scout", false, ModelSaveOutcome::UnsafeName, UnsafeFileNameMessage()},
        {"Sub/Scout", false, ModelSaveOutcome::UnsafeName, UnsafeFileNameMessage()},
        {"Back\\Slash", false, ModelSaveOutcome::UnsafeName, UnsafeFileNameMessage()},
        {"..", false, ModelSaveOutcome::UnsafeName, UnsafeFileNameMessage()},
        {"Line\nBreak", false, ModelSaveOutcome::UnsafeName, UnsafeFileNameMessage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.model.SetName(c.name);
        // Write protection is set in every case, so a later false clears the true of the first
        // case.
        d.state.SetWriteProtected(c.writeProtected);
        BoxRecorder boxes;
        EXPECT_EQ(Save().outcome, c.outcome);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, c.message);
        EXPECT_EQ(boxes.boxes[0].caption, "DRAMIK Alert!");
        // The same BoxRecorder spans both saves, so a count still at one proves the batch save
        // added no box.
        EXPECT_EQ(Save(true).outcome, c.outcome);
        EXPECT_EQ(boxes.boxes.size(), 1u);  // nothing shown in batch mode
    }
    // After all cases nothing exists under models or as Scout.zmd in the base folder, so no
    // refused name wrote a file anywhere, including names that would leave the models folder.
    EXPECT_TRUE(Listing("models").empty());
    EXPECT_FALSE(wxFileExists(base.File("Scout.zmd")));
}

TEST_F(SaveTest, QueuedSaveWritesWhatASaveWritesOnceItsWriteFinished)
{
    BackgroundWriter writer;
    // Outside batch mode the writer is not used: the save is done at once.
    ASSERT_EQ(SaveModelFile(d.View(), false, {}, &writer).outcome, ModelSaveOutcome::Saved);
    // The old contents let the later read show that the queued write replaced them.
    base.Write("models/user/Scout.zmd", "old");

    BoxRecorder boxes;
    const ModelSaveResult result = SaveModelFile(d.View(), true, {}, &writer);
    // In batch mode with a writer, the save returns Queued with the final name and path before the
    // data is on disk.
    EXPECT_EQ(result.outcome, ModelSaveOutcome::Queued);
    EXPECT_EQ(result.fileName, "Scout.zmd");
    EXPECT_EQ(result.path, base.Path() + "/models/user/Scout.zmd");
    // FinishQueuedSave returns true once the queued write succeeded; only then is the file read
    // back.
    EXPECT_TRUE(FinishQueuedSave(writer, result));
    EXPECT_EQ(Read("models/user/Scout.zmd"), BuildModelFileBytes(d.View()));
    EXPECT_TRUE(boxes.boxes.empty());
    // An empty callback is passed, yet no question is asked, matching batch mode's rule of never
    // asking.
    EXPECT_EQ(questions, 0);
}

TEST_F(SaveTest, QueuedSaveChecksItsTargetAsTheWritesBeforeItLeaveIt)
{
    ASSERT_TRUE(MakeFolders(base.File("big")));
    BackgroundWriter writer;
    // Behind a long write, a read-only file of the model's name is still to come.
    writer.Submit(std::string(base.File("big/large.bin").fn_str()), std::string(16 * 1024 * 1024, 'x'));
    writer.Submit(std::string(base.File("models/user/Scout.zmd").fn_str()), "read-only", 0444);
    // The read-only file may not exist yet when the save is made, so the check has to take account
    // of jobs already queued on the writer.
    const ModelSaveResult result = SaveModelFile(d.View(), true, {}, &writer);
    EXPECT_EQ(result.outcome, ModelSaveOutcome::ReadOnlyFile);
    // A refused save has nothing to finish, so FinishQueuedSave returns false and the queued
    // read-only file keeps its contents.
    EXPECT_FALSE(FinishQueuedSave(writer, result));
    EXPECT_EQ(Read("models/user/Scout.zmd"), "read-only");
}

TEST_F(SaveTest, QueuedWriteThatFailsIsReportedWhenFinished)
{
    // A folder where the file should go: the rename over it fails for root too.
    base.Write("models/user/Scout.zmd/keep.txt", "kept");
    BackgroundWriter writer;
    BoxRecorder boxes;
    const ModelSaveResult result = SaveModelFile(d.View(), true, {}, &writer);
    // The folder in the way is not detected when queuing, so the outcome is still Queued.
    EXPECT_EQ(result.outcome, ModelSaveOutcome::Queued);
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(FinishQueuedSave(writer, result));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\n\nSave FAILED!!!\n\n");
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(Listing("models/user"), (std::vector<wxString>{"keep.txt"}));
}
