// Every question the designer asks before it discards, overwrites or prints
// goes on only after Yes. Escape and the close box answer the toolkit's box
// with Cancel (it has no Cancel button); Cancel must leave everything as No does.
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include "dramik_constants.h"
#include "dramik_frame_fixture.h"
#include "expect_message_box.h"
#include "ui/message_box.h"

namespace {

// These texts must match the frame's boxes exactly, because ExpectQuestion compares the message
// and caption word for word.
const char UNSAVED[] = "Unsaved changes will be lost!  Continue anyway?";
const char OVERWRITE[] = "Overwrite existing file?";
const char CONFIRM[] = "Please confirm";
const char ALERT[] = "DRAMIK Alert!";

// ChangeModel must run before ExpectModelKept, because ExpectModelKept checks the window and text
// field against the changedName that ChangeModel records.
class DesignerQuestions : public DramikFrameTest {
protected:
    // Gives the model a name, which changes it.
    void ChangeModel()
    {
        // The assertion that follows proves that typing into this field marks the model dirty.
        // changedName takes the name as the model stored it, so later checks do not depend on how
        // the frame turns the typed text into a name.
        Find<wxTextCtrl>("ID_TEXTCTRL1")->SetValue("Scout");
        ASSERT_TRUE(frame->GetModel().IsDirty());
        changedName = frame->GetModel().GetName();
    }

    // Run under ASSERT_NO_FATAL_FAILURE: a closing window ends the test.
    void ExpectModelKept()
    {
        // This is a fatal assertion because the idle pass below would destroy a frame scheduled
        // for destruction, and every later use of frame would then touch a deleted window.
        ASSERT_FALSE(wxTheApp->IsScheduledForDestruction(frame)) << "the window closes";
        // The idle pass runs any work the cancelled command deferred, so a late reset or close
        // shows up before the checks.
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(frame->IsShown());
        EXPECT_TRUE(frame->GetModel().IsDirty());
        EXPECT_EQ(frame->GetModel().GetName(), changedName);
        // Both the model and the widget are checked, so a reset that changed only one of them
        // still fails the test.
        EXPECT_EQ(Find<wxTextCtrl>("ID_TEXTCTRL1")->GetValue(), changedName);
    }

    // This returns the full paths of all files under pdf/models. The folder check gives an empty
    // list, not a wxDir error, when no card has been written yet.
    std::vector<wxString> CardFiles() const
    {
        wxArrayString files;
        if (wxDirExists(base.File("pdf/models")))
            wxDir::GetAllFiles(base.File("pdf/models"), &files);
        return std::vector<wxString>(files.begin(), files.end());
    }

    wxString changedName;
};

}  // namespace

// This test uses the plain fixture because it exercises only AskYesNo and needs no dirty model.
TEST_F(DramikFrameTest, AYesNoQuestionGoesOnOnlyAfterYes)
{
    ASSERT_NE(Start(), nullptr);
    // Each pair holds a button id and what AskYesNo must return for it; only wxID_YES yields true.
    const std::pair<int, bool> answers[] = {{wxID_YES, true}, {wxID_NO, false}, {wxID_CANCEL, false}};
    for (const auto& [answer, goesOn] : answers) {
        SCOPED_TRACE(answer);
        // result starts as the opposite of the expected answer, so a call that never assigns it
        // fails the check.
        bool result = !goesOn;
        wxTEST_DIALOG(result = AskYesNo("Go on?", "Caption", frame),
                      ExpectQuestion("Go on?", "Caption", frame, answer));
        EXPECT_EQ(result, goesOn);
    }
}

TEST_F(DesignerQuestions, CancelDiscardsAndOverwritesNothing)
{
    // The model is renamed to Scout, so saving it meets this existing user file and must ask
    // before overwriting it.
    base.Write("models/user/[U] Scout.zmd", "old model");
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_NO_FATAL_FAILURE(ChangeModel());

    struct Case {
        const char* what;
        wxWindowID menu;
        const char* question;
        const char* caption;
    };
    // Each case pairs a menu command with the exact question and caption its box must show. Only
    // Save asks about overwriting.
    const Case cases[] = {
        {"New", DRAMIKFrame::ID_MENUITEM_NEW, UNSAVED, CONFIRM},
        {"Open User File", DRAMIKFrame::ID_MENUITEM_OPEN_USER, UNSAVED, CONFIRM},
        {"Open Official File", DRAMIKFrame::ID_MENUITEM_OPEN_OFFICIAL, UNSAVED, CONFIRM},
        {"Quit", DRAMIKFrame::ID_MENUITEM_QUIT, UNSAVED, CONFIRM},
        {"Batch Update", DRAMIKFrame::ID_MENUITEM_BATCH_UPDATE, UNSAVED, CONFIRM},
        {"Save over a model file", DRAMIKFrame::ID_MENUITEM_SAVE, OVERWRITE, ALERT},
    };
    // All cases share one window in sequence, so each relies on the previous Cancel having kept
    // the model dirty and the window open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing follows the question: no choice of a file, no summary.
        wxTEST_DIALOG(Menu(c.menu), ExpectQuestion(c.question, c.caption, frame, wxID_CANCEL));
        ASSERT_NO_FATAL_FAILURE(ExpectModelKept());
        EXPECT_EQ(Read("models/user/[U] Scout.zmd"), "old model");
        // If this log file appeared, Batch Update would have started despite Cancel.
        EXPECT_FALSE(wxFileExists(base.File("data/logs/DRAMIK_Batch_Update_log.txt")));
    }
}

TEST_F(DesignerQuestions, CancelKeepsAnExistingCard)
{
    // Official models are opened as they stand in official mode.
    OfficialMode();
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const wxString file = SampleOfficialModelFiles().front();
    // LoadModel reports success by returning the string "OK".
    ASSERT_EQ(frame->LoadModel(OFFICIAL_MODELS_FOLDER, file, true), "OK");
    // The card path is built from the loaded model's name, so the card written here sits exactly
    // where Export PDF writes and triggers the overwrite question.
    const wxString card = "pdf/models/" + frame->GetModel().GetName() + ".pdf";
    base.Write(card, "old card");
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_EXPORT_PDF), ExpectQuestion(OVERWRITE, ALERT, frame, wxID_CANCEL));
    EXPECT_EQ(Read(card), "old card");
}

TEST_F(DesignerQuestions, CancelToTheBatchExportPrintsNothing)
{
    OfficialMode();
    const std::vector<wxString> models = SampleOfficialModelFiles();
    ASSERT_GE(models.size(), 2u);
    // The file name without its extension names the first model's card, so the batch will meet
    // this card and ask before overwriting it.
    const wxString oldCard = "pdf/models/" + models.front().BeforeLast('.') + ".pdf";
    base.Write(oldCard, "old card");
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(frame->IsOfficialMode());
    const wxString log = base.File("data/logs/DRAMIK_Batch_PDF_Export_log.txt");

    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_EXPORT),
                  ExpectQuestion("Print all official models?", CONFIRM, frame, wxID_CANCEL));
    EXPECT_FALSE(wxFileExists(log));
    // CardFiles returns full paths, hence base.File on the single expected entry, the pre-written
    // card.
    EXPECT_EQ(CardFiles(), std::vector<wxString>{base.File(oldCard)});

    // Once the model is dirty, the batch asks one combined question instead of the plain print
    // question.
    ASSERT_NO_FATAL_FAILURE(ChangeModel());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_EXPORT),
                  ExpectQuestion("Unsaved changes will be lost, and all official models will be printed!  "
                                 "Continue anyway?",
                                 CONFIRM, frame, wxID_CANCEL));
    ASSERT_NO_FATAL_FAILURE(ExpectModelKept());
    EXPECT_FALSE(wxFileExists(log));
    EXPECT_EQ(CardFiles(), std::vector<wxString>{base.File(oldCard)});

    // Under way, Cancel to one card's overwrite question keeps that card and
    // counts it as failed; the others are written.
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_EXPORT),
                  ExpectQuestion("Unsaved changes will be lost, and all official models will be printed!  "
                                 "Continue anyway?",
                                 CONFIRM, frame, wxID_YES),
                  ExpectQuestion(OVERWRITE, ALERT, frame, wxID_CANCEL),
                  ExpectMessageBox(wxString::Format("Batch PDF Export Summary:\n\nTotal Files: %d\nTotal Failed: 1",
                                                    static_cast<int>(models.size())),
                                   "DRAMIK Info", wxICON_INFORMATION));
    EXPECT_EQ(Read(oldCard), "old card");
    // The log marks the cancelled card by its model file name followed by " - FAIL" and CRLF.
    EXPECT_NE(Read("data/logs/DRAMIK_Batch_PDF_Export_log.txt").find((models.front() + " - FAIL\r\n").ToStdString()),
              std::string::npos);
    // There is one card per model: the kept old card plus a new card for each other model.
    EXPECT_EQ(CardFiles().size(), models.size());
}
