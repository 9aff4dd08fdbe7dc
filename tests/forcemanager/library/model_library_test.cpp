/*
 * Tests how the model library loads .zmd files from a temporary base folder: official models come
 * first, then user models, and accepted ones go into a ModelList. Refused files are written to a
 * load log and produce a single error box. The fixture builds the reader from catalogues read out
 * of that folder. It also swaps message boxes for a handler that records each box together with
 * the library count at the moment it appeared. Each test writes files, calls LoadLibrary, then
 * checks the model names, the failed flag, the log bytes and the recorded boxes. The last test
 * runs the same load through main window start-up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "io/data_stream.h"
#include "library/model_file_reader.h"
#include "library/model_library.h"
#include "library/model_list.h"
#include "model_file_catalogues.h"
#include "named_pipe.h"
#include "sample_base/sample_base.h"
#include "saved_files/model_file_fixture.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "ui/message_box.h"
#include "window/vosku_frame.h"

using namespace reader_catalogues;

namespace {

// Expected text of the one error box, checked both by the fixture tests and by the start-up test
// through ExpectMessageBox.
const char* const BOX_TEXT = "Model(s) failed to load.\nSee VOSKU_Load_log.txt for details.";

struct RecordedBox {
    wxString message;
    wxString caption;
    long style;
    // Library count when the box appeared; a value equal to the final count shows the box came
    // only after every file was read.
    int modelsLoadedBefore;
};

// Type 0 is the case the tests expect to be logged as "Type not selected."
ModelFileFixture Refused()
{
    ModelFileFixture m;
    m.type = 0;
    return m;
}

// Task 5 models are read without error but are neither kept in the library nor logged, and they do
// not set failed.
ModelFileFixture Utility()
{
    ModelFileFixture m;
    m.task = 5;
    return m;
}

class ModelLibraryTest : public ::testing::Test {
protected:
    void WriteModel(const wxString& relative, const ModelFileFixture& model)
    {
        base.Write(relative, ModelFileBytes(model));
    }

    // The loader does not clear failed here, so the test that loads twice resets the flag itself.
    void LoadLibrary() { LoadModelLibrary(base.Path(), reader, library, failed); }

    std::vector<wxString> LibraryNames() const
    {
        std::vector<wxString> names;
        for (int i = 0; i < library.GetLibraryCount(); ++i)
            names.push_back(library.GetLibraryModel(i)->GetName());
        return names;
    }

    wxString LogPath() const { return base.File("data/logs/VOSKU_Load_log.txt"); }

    std::string LogBytes() const
    {
        std::string bytes;
        // EXPECT rather than ASSERT, so a missing log fails the test but still returns an empty
        // string for the comparison.
        EXPECT_TRUE(ReadWholeFile(LogPath(), bytes));
        return bytes;
    }

    // Members initialise in declaration order: catalogues read from base, and reader borrows
    // catalogues' weapons and sas, so this order must stay.
    TempBaseFolder base;
    Catalogues catalogues{base};
    ModelFileReader reader{*catalogues.weapons, *catalogues.sas, catalogues.factions->GetFactionCount()};
    ModelList library;
    bool failed = false;
    std::vector<RecordedBox> boxes;
    // Returning wxOK stands in for the user pressing OK, so no real dialog blocks the test.
    ScopedMessageBoxHandler boxHandler{[this](const wxString& message, const wxString& caption, long style) {
        boxes.push_back({message, caption, style, library.GetLibraryCount()});
        return wxOK;
    }};
};

}  // namespace

TEST_F(ModelLibraryTest, WithoutModelFoldersTheLibraryStaysEmptyAndSilent)
{
    ASSERT_TRUE(wxFileName::Rmdir(base.File("models"), wxPATH_RMDIR_RECURSIVE));
    // A log left by an earlier run must be removed even when there is no models folder to read.
    base.Write("data/logs/VOSKU_Load_log.txt", "VOSKU 1.3.34 Log File\r\nOld - Type not selected.\r\n");
    LoadLibrary();
    EXPECT_EQ(library.GetLibraryCount(), 0);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(wxFileExists(LogPath()));  // the earlier start's log is gone too
}

TEST_F(ModelLibraryTest, RefusalsAreLoggedAndReportedOnceAfterEveryFile)
{
    WriteModel("models/official/good.zmd", ModelFileFixture());
    WriteModel("models/official/utility.zmd", Utility());
    WriteModel("models/user/broken.zmd", Refused());
    base.Write("models/user/empty.zmd", "");
    WriteModel("models/user/zz top.zmd", ModelFileFixture());
    // The old log is longer than the new one, so an exact byte match proves the file is replaced
    // rather than partly overwritten.
    base.Write("data/logs/VOSKU_Load_log.txt", "an older log that is longer than the new one\r\n\r\n\r\n\r\n");

    LoadLibrary();

    // Names come from file names with the first letter of each word raised ("zz top" becomes "Zz
    // Top"); the utility, broken and empty files are missing.
    EXPECT_EQ(LibraryNames(), (std::vector<wxString>{"Good", "Zz Top"}));
    EXPECT_TRUE(failed);
    EXPECT_EQ(LogBytes(), "VOSKU 1.3.34 Log File\r\n"
                          "Broken - Type not selected.\r\n"
                          "Empty - File damaged or incomplete.\r\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, BOX_TEXT);
    EXPECT_EQ(boxes[0].caption, "VOSKU Error!");
    EXPECT_EQ(boxes[0].style, wxOK | wxICON_ERROR);
    // Two is the final count (Good, Zz Top), so the box was raised after the last user file.
    EXPECT_EQ(boxes[0].modelsLoadedBefore, 2);
}

TEST_F(ModelLibraryTest, LogIsDeletedWhenNothingFails)
{
    base.Write("data/logs/VOSKU_Load_log.txt", "VOSKU 1.3.34 Log File\r\nOld - Type not selected.\r\n");
    WriteModel("models/official/good.zmd", ModelFileFixture());
    WriteModel("models/user/utility.zmd", Utility());
    LoadLibrary();
    EXPECT_EQ(LibraryNames(), (std::vector<wxString>{"Good"}));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(wxFileExists(LogPath()));
}

TEST_F(ModelLibraryTest, MissingLogsFolderIsMadeButNotItsParents)
{
    WriteModel("models/user/broken.zmd", Refused());
    // Only logs is removed; the loader must recreate it under the existing data folder.
    ASSERT_TRUE(wxFileName::Rmdir(base.File("data/logs"), wxPATH_RMDIR_RECURSIVE));
    LoadLibrary();
    EXPECT_EQ(LogBytes(), "VOSKU 1.3.34 Log File\r\nBroken - Type not selected.\r\n");
    EXPECT_EQ(boxes.size(), 1u);

    // Without the data folder no log can be written; the box still comes.
    boxes.clear();
    ASSERT_TRUE(wxFileName::Rmdir(base.File("data"), wxPATH_RMDIR_RECURSIVE));
    failed = false;
    LoadLibrary();
    EXPECT_FALSE(wxDirExists(base.File("data")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, BOX_TEXT);
}

TEST_F(ModelLibraryTest, ModelFilesAreListedByNameWhateverTheCaseOfTheirExtension)
{
    for (const char* name : {"b.ZMD", "a.zmd", "C.Zmd", "notes.txt", ".hidden.zmd", "zmd", "a.zmd.bak"})
        base.Write(wxString("models/official/") + name, "x");
    base.Write("models/official/folder.zmd/inner.zmd", "x");
    // Order is by character code, so "C" (0x43) sorts before "a" (0x61). The hidden file, the
    // folder named .zmd, "zmd" with no dot and the .bak file are all skipped.
    EXPECT_EQ(ListModelFiles(base.File("models/official")), (std::vector<wxString>{"C.Zmd", "a.zmd", "b.ZMD"}));
    EXPECT_TRUE(ListModelFiles(base.File("models/none")).empty());
}

TEST_F(ModelLibraryTest, NamesBeyondAsciiAreListedAsConvertedAndInCharacterOrder)
{
    const wxString upper = wxString::FromUTF8("\xc3\x9c" "ber.zmd");   // U+00DC
    const wxString lower = wxString::FromUTF8("\xc3\xa4rger.ZMD");     // U+00E4
    const wxString mixed = wxString::FromUTF8("zeta \xe2\x80\x93 2.zmd");  // U+2013 inside
    for (const wxString& name : {lower, mixed, upper, wxString("plain.zmd")})
        WriteModel("models/user/" + name, ModelFileFixture());
    // Code-point order: 'p' (0x70) < 'z' (0x7A) < U+00DC < U+00E4, whatever the case of the
    // extension.
    EXPECT_EQ(ListModelFiles(base.File("models/user")), (std::vector<wxString>{"plain.zmd", mixed, upper, lower}));
    LoadLibrary();
    EXPECT_EQ(library.GetLibraryCount(), 4);
    EXPECT_FALSE(failed);
}

TEST_F(ModelLibraryTest, NamedPipeIsPassedOverAndAnOversizedFileRefused)
{
    WriteModel("models/official/good.zmd", ModelFileFixture());
    NamedPipeGuard pipe(base.File("models/official/pipe.zmd"));
    ASSERT_TRUE(pipe.Created());
    const std::string bytes = ModelFileBytes(ModelFileFixture());
    // A valid model padded with zero bytes to exactly one byte over MAX_MODEL_FILE_BYTES must be
    // refused as damaged.
    base.Write("models/user/huge.zmd", bytes + std::string(MAX_MODEL_FILE_BYTES + 1 - bytes.size(), '\0'));
    LoadLibrary();
    // Opening a pipe with no writer would block, so the guard reports whether the loader ever
    // waited on it.
    EXPECT_FALSE(pipe.ReaderWaited()) << "the library waited on the pipe for a writer";
    EXPECT_EQ(LibraryNames(), (std::vector<wxString>{"Good"}));
    EXPECT_TRUE(failed);
    EXPECT_EQ(LogBytes(), "VOSKU 1.3.34 Log File\r\nHuge - File damaged or incomplete.\r\n");
}

TEST_F(ModelLibraryTest, OfficialModelsComeFirstThenUserModelsEachInNameOrder)
{
    for (const char* name : {"models/user/delta.zmd", "models/user/Charlie.ZMD", "models/official/bravo.zmd",
                             "models/official/alpha.Zmd"})
        WriteModel(name, ModelFileFixture());
    LoadLibrary();
    EXPECT_EQ(LibraryNames(), (std::vector<wxString>{"Alpha", "Bravo", "Charlie", "Delta"}));
    EXPECT_TRUE(boxes.empty());
}

TEST(VoskuModelLibrary, MainWindowLoadsTheLibraryAtStart)
{
    TempBaseFolder base;
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    base.Write("models/official/sample walker.zmd", ModelFileBytes(ModelFileFixture()));
    base.Write("models/user/broken.zmd", ModelFileBytes(Refused()));

    DRAMIKFrame* frame = nullptr;
    // The error box is expected during window creation; wxTEST_DIALOG answers it so that start-up
    // can finish.
    wxTEST_DIALOG(frame = CreateMainWindow<DRAMIKFrame>(), ExpectMessageBox(BOX_TEXT, "VOSKU Error!", wxICON_ERROR));
    ASSERT_NE(frame, nullptr);
    const ModelList& library = frame->GetModelList();
    // The sample official models plus Sample Walker; the refused user file adds nothing.
    ASSERT_EQ(library.GetLibraryCount(), 1 + static_cast<int>(SampleOfficialModelFiles().size()));
    bool found = false;
    for (int i = 0; i < library.GetLibraryCount(); ++i)
        found = found || library.GetLibraryModel(i)->GetName() == "Sample Walker";
    EXPECT_TRUE(found);
    std::string log;
    ASSERT_TRUE(ReadWholeFile(base.File("data/logs/VOSKU_Load_log.txt"), log));
    EXPECT_EQ(log, "VOSKU 1.3.34 Log File\r\nBroken - Type not selected.\r\n");
    // Top-level windows are closed so that later tests do not inherit this frame.
    DestroyAllTopLevelWindows();
}
