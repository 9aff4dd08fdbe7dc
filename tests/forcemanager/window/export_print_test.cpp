// Export PDF and Print on the main window: the overwrite question before the
// print options, the options stored and settings.dat rewritten on every OK,
// Cancel, the print file choice, unwritable targets, the viewer step.
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "expect_message_box.h"
#include "frame_fixture.h"
#include "io/temp_pdfs.h"
#include "sample_base/sample_base.h"
#include "saved_files/force_file_fixture.h"
#include "settings/dialog_expectation.h"
#include "settings/name_dialog.h"
#include "settings/print_dialog.h"
#include "settings/settings_file.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "ui/platform_launch.h"
#include "window/vosku_frame.h"

namespace {

// Reads the whole file in binary, 4096 bytes at a time, into one string. A file that cannot be
// opened gives an empty string, so a missing file never matches stored bytes such as "old export"
// or settingsBefore.
std::string FileBytes(const wxString& path)
{
    std::string bytes;
    // Binary mode keeps the settings and PDF bytes exactly as they are on disk, with no
    // line-ending changes.
    if (FILE* f = std::fopen(path.fn_str(), "rb")) {
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
            bytes.append(buffer.data(), n);
        std::fclose(f);
    }
    return bytes;
}

// Runs a shell command with its error output merged into what is captured, so a tool's complaints
// show up in the failure message. A pipe that cannot be opened gives an empty string.
std::string RunTool(const std::string& command)
{
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        out += buffer.data();
    // A nonzero exit status marks the output with "[failed]", which the structure check searches
    // for. This also happens when the tool is not installed.
    if (pclose(pipe) != 0)
        out += "\n[failed]";
    return out;
}

// rfind starting at position 0 can only match at the start, so only a file that begins with the
// PDF header passes. "old export", an empty file and a missing file all give false.
bool IsPdf(const wxString& path)
{
    return FileBytes(path).rfind("%PDF-", 0) == 0;
}

// The overwrite question: its texts, its buttons and icon, and the main window as parent.
class ExpectOverwrite : public wxExpectModalBase<wxMessageDialog, ExpectOverwrite> {
public:
    // answer is handed back as the question's result. For example, wxID_NO ends the export before
    // the options dialog.
    ExpectOverwrite(const wxWindow* parent, int answer) : parent_(parent), answer_(answer) {}

protected:
    // Each check records its own failure and does not stop the dialog, so the answer is still
    // returned and the command under test goes on.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "Overwrite existing file?");
        EXPECT_EQ(dialog->GetTitle(), "VOSKU Alert!");
        const long style = dialog->GetMessageDialogStyle();
        EXPECT_EQ(style & wxICON_MASK, wxICON_QUESTION);
        // Masking with Yes/No, OK and Cancel at once demands exactly the Yes/No pair. A dialog
        // that also offered Cancel, or used OK, would fail.
        EXPECT_EQ(style & (wxYES_NO | wxOK | wxCANCEL), wxYES_NO);
        EXPECT_EQ(dialog->GetParent(), parent_);
        return answer_;
    }
    wxString GetDefaultDescription() const override { return "the overwrite question"; }

private:
    const wxWindow* parent_;
    int answer_;
};

// Any refusal of the force check: which rule refuses is the check's business.
class ExpectForceCheckRefusal : public wxExpectModalBase<wxMessageDialog, ExpectForceCheckRefusal> {
protected:
    // Only the caption and the exclamation icon are checked, not the message, so any of the
    // check's refusals passes. OK dismisses it.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetTitle(), "VOSKU Alert!");
        EXPECT_EQ(dialog->GetMessageDialogStyle() & wxICON_MASK, wxICON_EXCLAMATION);
        return wxID_OK;
    }
    wxString GetDefaultDescription() const override { return "a refusal of the force check"; }
};

// Answers the Player Info dialog without touching its fields. wxID_CANCEL makes the menu command
// stop there.
ExpectDialog<NameDialog> PlayerInfoAnswered(int answer)
{
    return ExpectDialog<NameDialog>([answer](NameDialog*) { return answer; });
}

using PlayerAct = std::function<void(PrintDialog*)>;

// The Print Options dialog, answered after the player's clicks.
ExpectDialog<PrintDialog> PrintOptionsAnswered(int answer, PlayerAct player = nullptr)
{
    // The player's clicks run first, so the value the dialog reads back reflects them. A null
    // player leaves the dialog exactly as it was shown.
    return ExpectDialog<PrintDialog>([answer, player](PrintDialog* d) {
        if (player)
            player(d);
        return answer;
    });
}

// Counts the viewer launches instead of starting one.
struct ViewerLaunches {
    // The launch is recorded and true is returned, as if a viewer had started. A launch of any
    // other kind fails the test. The hook is a member, so it lives exactly as long as the
    // ViewerLaunches object.
    ViewerLaunches()
        : hook([this](LaunchKind kind, const wxString& target) {
              EXPECT_EQ(kind, LaunchKind::PdfViewer);
              targets.push_back(target);
              return true;
          })
    {
    }
    // Targets are kept in launch order. An empty vector means no viewer was asked for.
    std::vector<wxString> targets;
    ScopedLaunchHook hook;
};

const wxString FORCE_NAME = "Iron Tide";
// The box expected when the chosen print file cannot be written.
const wxString NOT_WRITTEN = "Print preview could not be written!\nPDF write operation failed!";

class ExportPrint : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        // The sample base must exist before settings.dat is written into it and before the window
        // starts on it.
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        // Options that differ from the start values, so that the dialog shows
        // what the window read: every model off, high detail, reference on.
        VoskuSettings start;
        start.printEveryModel = false;
        start.printDetail = 2;
        start.printReference = true;
        start.defaultPlayerName = "Ann Marlow";
        // The settings are written before StartFrame, so the window reads them at start-up.
        // settingsBefore keeps the exact bytes, so later tests can prove the file was not
        // rewritten.
        const std::vector<std::uint8_t> bytes = EncodeSettings(start);
        base.Write("data/settings.dat", std::string(bytes.begin(), bytes.end()));
        settingsBefore = FileBytes(SettingsPath());
        ASSERT_NO_FATAL_FAILURE(StartFrame());
        // ChangeValue sets the text without sending a text event. ExportPath depends on this name.
        NameBox()->ChangeValue(FORCE_NAME);
    }

    wxTextCtrl* NameBox() const
    {
        // Returns null when no window has that name or when it is not a text control.
        return dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("ID_TEXTCTRL1", frame));
    }
    wxString SettingsPath() const { return base.File("data/settings.dat"); }
    wxString ExportPath() const { return base.File("pdf/forces/" + FORCE_NAME + ".pdf"); }
    // The i-th temporary print file path under the base folder. The print chooses among
    // TEMP_PDF_COUNT of these.
    wxString PrintFile(int i) const { return TempPDFPath(base.Path(), i); }
    // The settings file as the program would read it now.
    VoskuSettings StoredSettings() const
    {
        const std::string bytes = FileBytes(SettingsPath());
        VoskuSettings s;
        EXPECT_EQ(DecodeSettings(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), s),
                  SettingsReadResult::Current);
        return s;
    }
    // Mode 0444 removes write permission through the mode bits, which stands in for a file held
    // open by a viewer.
    void WriteReadOnly(const wxString& relative, const std::string& bytes) const
    {
        base.Write(relative, bytes);
        ASSERT_EQ(chmod(base.File(relative).fn_str(), 0444), 0);
    }

    // The settings.dat bytes as written in SetUp, before the window started.
    std::string settingsBefore;
};

}  // namespace

TEST_F(ExportPrint, OverwriteAnsweredNoShowsNoDialogAndChangesNothing)
{
    // An existing target is what makes the overwrite question appear.
    base.Write("pdf/forces/" + FORCE_NAME + ".pdf", "old export");
    // Any dialog after the question would fail the expectation list.
    wxTEST_DIALOG(frame->ExportCheckedForce(), ExpectOverwrite(frame, wxID_NO));
    // Both files are still byte for byte the same. This shows that No ends the command before the
    // options and before any settings write.
    EXPECT_EQ(FileBytes(ExportPath()), "old export");
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);
}

TEST_F(ExportPrint, OverwriteAnsweredYesGoesOnToTheOptionsAndReplacesTheFile)
{
    base.Write("pdf/forces/" + FORCE_NAME + ".pdf", "old export");
    // Yes leads on to the options, and OK there replaces the plain-text file with a PDF.
    wxTEST_DIALOG(frame->ExportCheckedForce(), ExpectOverwrite(frame, wxID_YES),
                  PrintOptionsAnswered(wxID_OK));
    EXPECT_TRUE(IsPdf(ExportPath()));
}

TEST_F(ExportPrint, ExportMakesThePdfFoldersAndWritesTheForceDocument)
{
    // The whole pdf folder is removed, so the export itself has to create pdf/forces.
    ASSERT_TRUE(wxFileName::Rmdir(base.File("pdf"), wxPATH_RMDIR_RECURSIVE));
    auto* faction = dynamic_cast<wxComboBox*>(wxWindow::FindWindowByName("ID_COMBOBOX1", frame));
    ASSERT_NE(faction, nullptr);
    // The selection is cleared before the text is set, so the faction is a typed one rather than a
    // list entry. It is expected in upper case in the document.
    faction->SetSelection(wxNOT_FOUND);
    faction->ChangeValue("Rebels");
    // No file yet: no question, straight to the options, which show what
    // settings.dat held.
    wxTEST_DIALOG(frame->ExportCheckedForce(), PrintOptionsAnswered(wxID_OK, [this](PrintDialog* d) {
                      EXPECT_EQ(d->GetParent(), frame);
                      const PrintOptions shown = d->ReadOptions();
                      EXPECT_FALSE(shown.printEveryModel);
                      EXPECT_EQ(shown.printDetail, 2);
                      EXPECT_TRUE(shown.printReference);
                  }));
    ASSERT_TRUE(IsPdf(ExportPath()));
    // The single quotes keep the space in "Iron Tide.pdf" together as one shell argument.
    const std::string path = "'" + ExportPath().ToStdString() + "'";
    const std::string text = RunTool("pdftotext -layout " + path + " -");
    // The force name and the faction are expected in upper case. On failure the missing string and
    // the full extracted text are printed.
    for (const char* expected : {"IRON TIDE", "REBELS", "Ann Marlow", "OFFICIAL MODELS", "PAGE 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The structure check exits nonzero on a damaged file, and RunTool turns that into "[failed]".
    const std::string check = RunTool("qpdf --check " + path);
    EXPECT_EQ(check.find("[failed]"), std::string::npos) << check;
}

TEST_F(ExportPrint, OkStoresTheOptionsAndRewritesTheSettingsFileEvenUnchanged)
{
    // Each case holds the clicks made in the dialog and the three options expected in the
    // rewritten file.
    struct Case {
        const char* what;
        PlayerAct player;
        bool everyModel;
        int detail;
        bool reference;
    };
    // Case one clicks nothing, so only the rewrite on OK can bring the file back. Case two expects
    // the low detail button to give detail 1 with every model on. Case three expects detail 0 and
    // the reference check box off.
    const Case cases[] = {
        {"unchanged", nullptr, false, 2, true},
        {"low detail checks every model", [](PrintDialog* d) { Click(d->RadioButton2); }, true, 1, true},
        {"no breakdown, no reference",
         [](PrintDialog* d) {
             Click(d->RadioButton3);
             Click(d->CheckBox2);
         },
         true, 0, false},
    };
    for (const Case& c : cases) {
        // Names the case in any failure inside the loop.
        SCOPED_TRACE(c.what);
        // The file goes, so that only a rewrite can bring it back.
        base.Remove("data/settings.dat");
        // A fresh counter for each case, so targets holds only this case's launch.
        ViewerLaunches viewer;
        wxTEST_DIALOG(frame->PrintCheckedForce(), PrintOptionsAnswered(wxID_OK, c.player));
        // The player name is not a print option, yet it must survive the rewrite.
        const VoskuSettings stored = StoredSettings();
        EXPECT_EQ(stored.printEveryModel, c.everyModel);
        EXPECT_EQ(stored.printDetail, c.detail);
        EXPECT_EQ(stored.printReference, c.reference);
        EXPECT_EQ(stored.defaultPlayerName, "Ann Marlow");
        // File 0 is expected in every case, although the earlier case left it behind. An existing
        // file that is writable is therefore used again.
        EXPECT_EQ(viewer.targets, std::vector<wxString>{PrintFile(0)});
        EXPECT_TRUE(IsPdf(PrintFile(0)));
        // The next showing starts from the stored options.
        wxTEST_DIALOG(frame->PrintCheckedForce(), PrintOptionsAnswered(wxID_CANCEL, [&c](PrintDialog* d) {
                          const PrintOptions shown = d->ReadOptions();
                          EXPECT_EQ(shown.printEveryModel, c.everyModel);
                          EXPECT_EQ(shown.printDetail, c.detail);
                          EXPECT_EQ(shown.printReference, c.reference);
                      }));
    }
    // The last case as bytes: version 12, then every model 1 + 2 x reference 0 + 4 x detail 0.
    const std::string bytes = FileBytes(SettingsPath());
    // Stops before substr when the file is shorter than the eight bytes compared.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x0c\0\0\0\x01\0\0\0", 8));
}

TEST_F(ExportPrint, CancelWritesNoFileKeepsTheSettingsAndStartsNoViewer)
{
    // Cancel must write no print file and launch no viewer. It must also leave the settings bytes
    // unchanged even though a radio button was clicked.
    ViewerLaunches viewer;
    wxTEST_DIALOG(frame->PrintCheckedForce(), PrintOptionsAnswered(wxID_CANCEL, [](PrintDialog* d) {
                      Click(d->RadioButton3);  // changed, then cancelled
                  }));
    EXPECT_FALSE(wxFileExists(PrintFile(0)));
    EXPECT_TRUE(viewer.targets.empty());
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);

    // No export exists yet, so the options come straight away without the overwrite question.
    wxTEST_DIALOG(frame->ExportCheckedForce(), PrintOptionsAnswered(wxID_CANCEL));
    EXPECT_FALSE(wxFileExists(ExportPath()));
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);
}

TEST_F(ExportPrint, AReadOnlyPrintFileIsPassedOver)
{
    // The start-up removed the temporary folder; the print makes it again.
    EXPECT_FALSE(wxDirExists(base.File("data/temp")));
    // Writing temp0.pdf recreates data/temp. Being read-only, it stands for a preview still open
    // in a viewer.
    WriteReadOnly("data/temp/temp0.pdf", "in a viewer");
    ViewerLaunches viewer;
    wxTEST_DIALOG(frame->PrintCheckedForce(), PrintOptionsAnswered(wxID_OK));
    // The print moves on to file 1 and leaves file 0's bytes as they were.
    EXPECT_EQ(viewer.targets, std::vector<wxString>{PrintFile(1)});
    EXPECT_TRUE(IsPdf(PrintFile(1)));
    EXPECT_EQ(FileBytes(PrintFile(0)), "in a viewer");
}

TEST_F(ExportPrint, TwentyReadOnlyPrintFilesGiveTheBoxAndNoDialog)
{
    // Every one of the TEMP_PDF_COUNT files is made read-only. The expected box then names 20
    // previews.
    for (int i = 0; i < TEMP_PDF_COUNT; ++i)
        WriteReadOnly(wxString::Format("data/temp/temp%d.pdf", i), "in a viewer");
    ViewerLaunches viewer;
    // The box comes instead of the options dialog, so no options are stored and the settings bytes
    // stay the same.
    wxTEST_DIALOG(frame->PrintCheckedForce(),
                  ExpectMessageBox("20 print previews open!\nClose a print preview before trying to open a new one.",
                                   "VOSKU Alert!", wxICON_EXCLAMATION));
    EXPECT_TRUE(viewer.targets.empty());
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);
}

TEST_F(ExportPrint, AReadOnlyExportTargetIsReportedAfterTheSettingsWereWritten)
{
    // The read-only target still raises the question. Yes and OK then lead to the write failure
    // box.
    WriteReadOnly("pdf/forces/" + FORCE_NAME + ".pdf", "old export");
    // The settings file is removed first, so its presence afterwards shows it was written before
    // the PDF write failed.
    base.Remove("data/settings.dat");
    wxTEST_DIALOG(frame->ExportCheckedForce(), ExpectOverwrite(frame, wxID_YES), PrintOptionsAnswered(wxID_OK),
                  ExpectMessageBox(FORCE_NAME + ".pdf could not be written!\nPDF write operation failed!",
                                   "VOSKU Alert!", wxICON_EXCLAMATION));
    // The failed write left the old bytes in place.
    EXPECT_EQ(FileBytes(ExportPath()), "old export");
    EXPECT_TRUE(wxFileExists(SettingsPath()));
}

TEST_F(ExportPrint, APrintFileThatCouldNotBeWrittenStartsNoViewer)
{
    ViewerLaunches viewer;
    // temp0.pdf was free when chosen; a viewer takes it read-only while the
    // options are open.
    wxTEST_DIALOG(frame->PrintCheckedForce(), PrintOptionsAnswered(wxID_OK,
                                                                   [this](PrintDialog*) {
                                                                       // Runs while the options are open, that is after the
                                                                       // print file was chosen and before it is written.
                                                                       WriteReadOnly("data/temp/temp0.pdf", "taken");
                                                                   }),
                  ExpectMessageBox(NOT_WRITTEN, "VOSKU Alert!", wxICON_EXCLAMATION));
    EXPECT_TRUE(viewer.targets.empty());
    // The file keeps the bytes written while it was read-only.
    EXPECT_EQ(FileBytes(PrintFile(0)), "taken");
}

TEST_F(ExportPrint, TheViewerStepTellsWhatTheSystemLacks)
{
    // Each case pairs what the hooked viewer lookup reports with the box expected for it.
    struct Case {
        PdfViewerLookup lookup;
        const char* message;
    };
    const Case cases[] = {
        {PdfViewerLookup::NoFileType,
         "DRAMIK unable to open print preview on this platform!\n\nTo print:\n1.  Export PDF file.\n2.  Open PDF "
         "file in reader.\n3.  Print file from reader."},
        {PdfViewerLookup::NoOpenCommand,
         "No PDF reader detected!\nPlease install PDF reader to be able to print PDF files."},
    };
    for (const Case& c : cases) {
        // temp0.pdf is removed every round, so each case writes file 0 afresh and IsPdf checks
        // this round's output.
        base.Remove("data/temp/temp0.pdf");
        ViewerLaunches viewer;
        // For this round, the lookup hook answers instead of the system's viewer query.
        ScopedPdfLookupHook lookup([&c](const wxString&) { return c.lookup; });
        wxTEST_DIALOG(frame->PrintCheckedForce(), PrintOptionsAnswered(wxID_OK),
                      ExpectMessageBox(c.message, "VOSKU Alert!", wxICON_EXCLAMATION));
        EXPECT_TRUE(viewer.targets.empty());
        // The print file is written before the lookup runs, so it is a PDF even when the viewer
        // step fails.
        EXPECT_TRUE(IsPdf(PrintFile(0))) << "the print file is written first";
    }
}

TEST_F(ExportPrint, AForceNameThatIsNoFileNameIsRefusedBeforeTheOptions)
{
    // A parent-folder part and a path separator in the name. Each is refused before the options,
    // with no file written and no settings touched.
    for (const wxString name : {"../Iron Tide", "Iron/Tide"}) {
        NameBox()->ChangeValue(name);
        wxTEST_DIALOG(frame->ExportCheckedForce(),
                      ExpectMessageBox("Force name cannot be used as a file name!\n"
                                       "Remove any /, \\, .. and control characters from the name.",
                                       "VOSKU Alert!", wxICON_EXCLAMATION));
    }
    EXPECT_FALSE(wxFileExists(base.File("pdf/Iron Tide.pdf")));
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);
}

TEST_F(ExportPrint, TheMenuItemsRunTheForceCheckFirst)
{
    // One counter covers both menu items and all four runs, so a single launch would fail the
    // test.
    ViewerLaunches viewer;
    // Unlike the direct ExportCheckedForce and PrintCheckedForce calls above, the menu items first
    // go through Player Info and the force check.
    for (const int item : {int(DRAMIKFrame::ID_MENUITEM_EXPORTPDF), int(DRAMIKFrame::ID_MENUITEM_PRINT)}) {
        wxCommandEvent menu(wxEVT_MENU, item);
        // Cancel in Player Info ends it; a force without squads is refused.
        // Either way no print options follow.
        wxTEST_DIALOG(frame->ProcessWindowEvent(menu), PlayerInfoAnswered(wxID_CANCEL));
        // The sample force has no squads, so accepting Player Info leads to a refusal of the force
        // check.
        wxTEST_DIALOG(frame->ProcessWindowEvent(menu), PlayerInfoAnswered(wxID_OK), ExpectForceCheckRefusal());
    }
    // None of the four runs wrote a file.
    EXPECT_FALSE(wxFileExists(ExportPath()));
    EXPECT_FALSE(wxFileExists(PrintFile(0)));
    EXPECT_TRUE(viewer.targets.empty());
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);
}

// Buys the file's units through the Units page's purchase routine: waits for
// the force-editing routines in branches that do not have them yet.
TEST_F(ExportPrint, AnOpenedForceIsExportedWithItsUnits)
{
    // Builds a saved force on disk with a typed faction and one squad of two identical units.
    ForceFileFixture file;
    file.factionSelection = -1;
    file.customFaction = "Rebels";
    ForceFileSquad squad;
    squad.squadClass = 0;
    squad.task = 1;
    // The model name is expected in the exported text.
    squad.units = {{"Mule", {}, {}}, {"Mule", {}, {}}};
    file.squads = {squad};
    base.Write("forces/" + FORCE_NAME + ".zfl", ForceFileFixtureBytes(file));
    wxCommandEvent open(wxEVT_MENU, DRAMIKFrame::ID_MENUITEM_OPEN);
    // Choosing index 0 picks "Iron Tide.zfl", the only force file written here.
    wxTEST_DIALOG(frame->ProcessWindowEvent(open), ExpectDialog<wxSingleChoiceDialog>([](wxSingleChoiceDialog* d) {
                      d->SetSelection(0);
                      return wxID_OK;
                  }));
    // Sets the name again, so that the export goes to ExportPath whatever the open left in the
    // box.
    NameBox()->ChangeValue(FORCE_NAME);

    // No export exists yet, so no overwrite question comes before the options.
    wxTEST_DIALOG(frame->ExportCheckedForce(), PrintOptionsAnswered(wxID_OK));
    const std::string text = RunTool("pdftotext -layout '" + ExportPath().ToStdString() + "' -");
    for (const char* expected : {"IRON TIDE", "REBELS", "SQUAD BREAKDOWN", "Attack Squads", "Mule"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}
