/*
 * Tests RunBatch through callbacks that record what they do. Each test lays out model files under
 * a temporary base folder, runs a Batch Update or Batch PDF Export, and checks the log file, the
 * summary and the message boxes against those records. The callbacks share state: loadModel
 * appends to loaded, while saveModel and exportPdf act on the last entry of loaded, so they rely
 * on the batch calling them only after a load. The answer to every confirmation comes from answer,
 * and each question asked is kept in questions. The last test replaces plain saves with saves
 * queued on a background writer and checks the order in which files are written and read.
 */
#include <sys/stat.h>

#include <map>
#include <tuple>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "design_fixture.h"
#include "dramik_constants.h"
#include "files/batch_commands.h"
#include "io/data_stream.h"
#include "saved_files/model_file_fixture.h"
#include "temp_base_folder.h"

namespace {

// Stands in for the window: the loader reads the file's header the way the
// real loader begins, so a damaged fixture file fails as it would there.
struct BatchTest : ::testing::Test {
    TempBaseFolder base;
    // Every question the batch asks, in order; tests compare it against the exact text they
    // expect, or check that it is empty.
    std::vector<wxString> questions;
    // The reply given to every question; setting it to false checks that a refused batch does
    // nothing at all.
    bool answer = true;
    std::vector<wxString> loaded;
    std::vector<wxString> saved;
    std::vector<wxString> exported;
    // Matched with EndsWith against the current path, so a bare file name is enough.
    std::vector<wxString> refuseExport;  // file names whose card is not written
    // Counts calls to newModel; a completed run is expected to make exactly one, and a refused run
    // none.
    int newModels = 0;

    BatchCallbacks Callbacks()
    {
        BatchCallbacks callbacks;
        callbacks.confirm = [this](const wxString& question) {
            questions.push_back(question);
            return answer;
        };
        // Records folder plus file name. The folder constants start with a separator, so the
        // recorded paths look like "/models/user/a.zmd".
        callbacks.loadModel = [this](const wxString& folder, const wxString& fileName) -> wxString {
            loaded.push_back(folder + fileName);
            std::string bytes;
            // An unreadable file reports the same text as a bad header, so either case is logged
            // as a version mismatch.
            if (!ReadWholeFile(base.Path() + folder + fileName, bytes))
                return "ERR - File version mismatch";
            DataReader reader(bytes);
            ModelFileHeader header;
            return ReadModelFileHeader(reader, header) == ModelHeaderStatus::Ok ? wxString("OK")
                                                                                 : "ERR - File version mismatch";
        };
        callbacks.saveModel = [this] {
            // Saves whatever was loaded last; this throws away nothing only because the batch
            // saves right after a successful load.
            saved.push_back(loaded.back());
            return true;
        };
        callbacks.exportPdf = [this] {
            // Which card is written depends only on the last load, as it does for saves.
            const wxString current = loaded.back();
            for (const wxString& name : refuseExport)
                if (current.EndsWith(name))
                    return false;
            exported.push_back(current);
            return true;
        };
        callbacks.newModel = [this] { ++newModels; };
        return callbacks;
    }

    void WriteModel(const wxString& relative, int version = MODEL_FILE_VERSION)
    {
        // The version defaults to the current one; the first test writes version 2 to show that an
        // older file still loads OK.
        base.Write(relative, ModelFileBytes(ModelFileFixture(), version));
    }

    void WriteDamaged(const wxString& relative)
    {
        ModelFileFixture damaged;
        // A zeroed header word makes ReadModelFileHeader fail, so the loader returns the
        // version-mismatch error for this file.
        damaged.rawHeaderWord = 0;
        base.Write(relative, ModelFileBytes(damaged));
    }

    std::string Log(BatchCommand command) const
    {
        std::string bytes;
        // The result of the read is ignored: a missing log gives an empty string, which tests use
        // to mean that no log was written.
        ReadWholeFile(BatchLogPath(command, base.Path()), bytes);
        return bytes;
    }
};

}  // namespace

TEST_F(BatchTest, UpdateLogsEveryModelFileAndSavesTheLoadedOnes)
{
    WriteModel("models/user/delta.zmd");
    WriteModel("models/user/Alpha.ZMD", 2);
    WriteDamaged("models/user/bravo.zmd");
    WriteModel("models/user/charlie.zmd");
    // Read-only outside official mode: the file is logged as an error and not counted as saved.
    ASSERT_EQ(chmod(base.File("models/user/charlie.zmd").fn_str(), 0444), 0);
    // Not a model file, so it is neither counted in the total nor logged.
    base.Write("models/user/readme.txt", "not a model");
    // Removing the log folder checks that the batch creates it again, since logWritten is expected
    // to be true.
    wxFileName::Rmdir(base.File("data/logs"), wxPATH_RMDIR_RECURSIVE);

    BoxRecorder boxes;
    const BatchSummary summary =
        RunBatch(BatchCommand::Update, base.Path(), USER_MODELS_FOLDER, false, false, Callbacks());

    EXPECT_TRUE(questions.empty());  // no unsaved changes: nothing to ask
    // Lines come out sorted by name regardless of case, not in the order written, and the
    // upper-case .ZMD still counts as a model file.
    EXPECT_EQ(Log(BatchCommand::Update), "DRAMIK 1.8.18 Batch Update Log File\r\n"
                                         "Alpha.ZMD - OK\r\n"
                                         "bravo.zmd - ERR - File version mismatch\r\n"
                                         "charlie.zmd - ERR - File Read-Only\r\n"
                                         "delta.zmd - OK\r\n");
    EXPECT_EQ(saved, (std::vector<wxString>{"/models/user/Alpha.ZMD", "/models/user/delta.zmd"}));
    EXPECT_EQ(summary.totalFiles, 4);
    EXPECT_EQ(summary.failed, 2);
    EXPECT_TRUE(summary.logWritten);
    // One New ends the batch and clears the last model out of the window.
    EXPECT_EQ(newModels, 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Batch Update Summary:\n\nTotal Files: 4\nTotal Failed: 2");
    EXPECT_EQ(boxes.boxes[0].caption, "DRAMIK Info");
}

TEST_F(BatchTest, ReadOnlyFilesAreUpdatedInOfficialModeAndInTheOfficialFolder)
{
    // The loop shares one fixture, so the second pass also finds the first pass's file; it checks
    // only the last log line, which belongs to locked.zmd in both passes.
    for (const bool officialMode : {true, false}) {
        SCOPED_TRACE(officialMode);
        const wxString folder = officialMode ? USER_MODELS_FOLDER : OFFICIAL_MODELS_FOLDER;
        // Mid(1) drops the leading separator of the folder constant, because base.Write takes a
        // path relative to the base.
        WriteModel(folder.Mid(1) + "locked.zmd");
        ASSERT_EQ(chmod((base.Path() + folder + "locked.zmd").fn_str(), 0444), 0);
        BoxRecorder boxes;
        const BatchSummary summary = RunBatch(BatchCommand::Update, base.Path(), folder, officialMode, false, Callbacks());
        EXPECT_EQ(summary.failed, 0);
        EXPECT_EQ(summary.logLines.back(), "locked.zmd - OK");
    }
}

TEST_F(BatchTest, SaveThatFailsIsNotLoggedAsOK)
{
    WriteModel("models/user/a.zmd");
    BatchCallbacks callbacks = Callbacks();
    // The load succeeds, so a save that reports failure is the only reason for the FAIL below.
    callbacks.saveModel = [] { return false; };
    BoxRecorder boxes;
    const BatchSummary summary = RunBatch(BatchCommand::Update, base.Path(), USER_MODELS_FOLDER, false, false, callbacks);
    EXPECT_EQ(summary.logLines, (std::vector<wxString>{"DRAMIK 1.8.18 Batch Update Log File", "a.zmd - FAIL"}));
    EXPECT_EQ(summary.failed, 1);
}

TEST_F(BatchTest, ExportLogsFailWhenTheCardIsNotWritten)
{
    WriteModel("models/official/one.zmd");
    WriteModel("models/official/two.zmd");
    WriteDamaged("models/official/three.zmd");
    WriteModel("models/user/mine.zmd");  // the export reads the official folder only
    refuseExport = {"two.zmd"};

    BoxRecorder boxes;
    const BatchSummary summary =
        RunBatch(BatchCommand::PdfExport, base.Path(), OFFICIAL_MODELS_FOLDER, true, false, Callbacks());
    // An export asks before printing even when nothing is unsaved.
    EXPECT_EQ(questions, std::vector<wxString>{"Print all official models?"});
    EXPECT_EQ(Log(BatchCommand::PdfExport), "DRAMIK 1.8.18 Batch PDF Export Log File\r\n"
                                            "one.zmd - OK\r\n"
                                            "three.zmd - ERR - File version mismatch\r\n"
                                            "two.zmd - FAIL\r\n");
    EXPECT_EQ(exported, std::vector<wxString>{"/models/official/one.zmd"});
    EXPECT_EQ(summary.totalFiles, 3);
    EXPECT_EQ(summary.failed, 2);
    // An export never saves the models it loads.
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(boxes.Messages(), std::vector<wxString>{"Batch PDF Export Summary:\n\nTotal Files: 3\nTotal Failed: 2"});
}

TEST_F(BatchTest, QuestionsAndTheirNo)
{
    const struct {
        BatchCommand command;
        bool unsaved;
        wxString question;
    } cases[] = {
        {BatchCommand::Update, true, "Unsaved changes will be lost!  Continue anyway?"},
        {BatchCommand::PdfExport, true,
         "Unsaved changes will be lost, and all official models will be printed!  Continue anyway?"},
        {BatchCommand::PdfExport, false, "Print all official models?"},
    };
    WriteModel("models/user/a.zmd");
    WriteModel("models/official/a.zmd");
    // Every question is refused, so each case should stop before loading, showing a box or writing
    // a log.
    answer = false;
    for (const auto& c : cases) {
        questions.clear();
        BoxRecorder boxes;
        const BatchSummary summary =
            RunBatch(c.command, base.Path(), USER_MODELS_FOLDER, false, c.unsaved, Callbacks());
        EXPECT_EQ(questions, std::vector<wxString>{c.question});
        EXPECT_FALSE(summary.ran);
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_TRUE(Log(c.command).empty());
    }
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(newModels, 0);
}

TEST_F(BatchTest, MissingFolderFindsNoModelsAndEmptyFolderSumsZero)
{
    // With the folder itself gone, the batch reports no models and does not run. An empty official
    // folder still runs, writes a log holding only its header, and sums zero.
    wxFileName::Rmdir(base.File("models/user"), wxPATH_RMDIR_RECURSIVE);
    {
        BoxRecorder boxes;
        const BatchSummary summary =
            RunBatch(BatchCommand::Update, base.Path(), USER_MODELS_FOLDER, false, false, Callbacks());
        EXPECT_FALSE(summary.ran);
        EXPECT_EQ(boxes.Messages(), std::vector<wxString>{"No saved models found."});
        EXPECT_EQ(boxes.boxes[0].caption, "DRAMIK Info");
        EXPECT_TRUE(Log(BatchCommand::Update).empty());
        EXPECT_EQ(newModels, 0);
    }
    BoxRecorder boxes;
    const BatchSummary summary =
        RunBatch(BatchCommand::PdfExport, base.Path(), OFFICIAL_MODELS_FOLDER, true, false, Callbacks());
    EXPECT_TRUE(summary.ran);
    EXPECT_EQ(Log(BatchCommand::PdfExport), "DRAMIK 1.8.18 Batch PDF Export Log File\r\n");
    EXPECT_EQ(boxes.Messages(), std::vector<wxString>{"Batch PDF Export Summary:\n\nTotal Files: 0\nTotal Failed: 0"});
}

TEST_F(BatchTest, UnwritableLogIsReportedBeforeTheSummary)
{
    WriteModel("models/user/a.zmd");
    // A folder where the log should go.
    MakeFolders(BatchLogPath(BatchCommand::Update, base.Path()));
    BoxRecorder boxes;
    const BatchSummary summary = RunBatch(BatchCommand::Update, base.Path(), USER_MODELS_FOLDER, false, false, Callbacks());
    EXPECT_FALSE(summary.logWritten);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    // The error box about the log comes first; the summary still follows with the real counts.
    EXPECT_EQ(boxes.boxes[0].caption, "DRAMIK Error!");
    EXPECT_EQ(boxes.boxes[1].message, "Batch Update Summary:\n\nTotal Files: 1\nTotal Failed: 0");
}

TEST_F(BatchTest, QueuedSavesAreWrittenBeforeTheirFilesAreCheckedLoadedOrLogged)
{
    for (const char* name : {"a.zmd", "b.zmd", "c.zmd", "d.zmd"})
        WriteModel(wxString("models/user/") + name);
    // One valid model image, reused as the base of every file that the queued saves write.
    const std::string model = ModelFileBytes(ModelFileFixture());
    // What each file's save writes, and where: a's save replaces b with a long
    // file, b's leaves c read-only, d's cannot be written.
    const std::map<wxString, std::tuple<wxString, std::string, unsigned>> saves = {
        {"a.zmd", {"models/user/b.zmd", model + std::string(16 * 1024 * 1024, 'x'), 0644}},
        {"b.zmd", {"models/user/c.zmd", model, 0444}},
        {"d.zmd", {"no such folder/d.zmd", model, 0644}},
    };
    std::vector<std::size_t> loadedSizes;
    BatchCallbacks callbacks = Callbacks();
    // Kept so the wrapper can record each file's size on disk at load time and then load as usual.
    const auto load = callbacks.loadModel;
    callbacks.loadModel = [&](const wxString& folder, const wxString& fileName) {
        std::string bytes;
        ReadWholeFile(base.Path() + folder + fileName, bytes);
        loadedSizes.push_back(bytes.size());
        return load(folder, fileName);
    };
    // Once queueSave is set, a plain save must never be called.
    callbacks.saveModel = [] {
        ADD_FAILURE() << "a run with a background writer saves through it";
        return false;
    };
    // Picks the save by the name of the model loaded last and submits it to the writer. The
    // returned waiter reports whether that write succeeded, and the batch calls it before logging
    // the file.
    callbacks.queueSave = [&](BackgroundWriter& writer) -> std::function<bool()> {
        const auto save = saves.find(wxFileName(loaded.back()).GetFullName());
        if (save == saves.end()) {
            ADD_FAILURE() << loaded.back() << " was not to be saved";
            // A waiter that always fails, so an unexpected save also shows up as a FAIL in the
            // log.
            return [] { return false; };
        }
        const auto& [target, bytes, mode] = save->second;
        const BackgroundWriter::Ticket ticket = writer.Submit(std::string(base.File(target).fn_str()), bytes, mode);
        // The waiter holds the writer by reference, so it is only valid while RunBatch's writer is
        // alive.
        return [&writer, ticket] { return writer.Wait(ticket); };
    };

    BoxRecorder boxes;
    const BatchSummary summary = RunBatch(BatchCommand::Update, base.Path(), USER_MODELS_FOLDER, false, false, callbacks);
    // c is logged as read-only because b's save changed its mode before c was checked. d is logged
    // as FAIL because its write into a folder that does not exist fails when waited on.
    EXPECT_EQ(Log(BatchCommand::Update), "DRAMIK 1.8.18 Batch Update Log File\r\n"
                                         "a.zmd - OK\r\n"
                                         "b.zmd - OK\r\n"
                                         "c.zmd - ERR - File Read-Only\r\n"
                                         "d.zmd - FAIL\r\n");
    EXPECT_EQ(summary.failed, 2);
    // b was loaded as a's save left it.
    EXPECT_EQ(loadedSizes, (std::vector<std::size_t>{model.size(), model.size() + 16 * 1024 * 1024, model.size()}));
    EXPECT_EQ(boxes.Messages(), std::vector<wxString>{"Batch Update Summary:\n\nTotal Files: 4\nTotal Failed: 2"});
    EXPECT_EQ(newModels, 1);
}
