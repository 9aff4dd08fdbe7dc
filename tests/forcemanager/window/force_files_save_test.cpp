// Save on the real window: the name, Player Info, the overwrite question, read-
// only files and folders, unsafe names, the bytes written and opened again; the
// force check's order; Player Info's effect on settings.dat; closing.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/testing.h>

#include "expect_message_box.h"
#include "expect_single_choice.h"
#include "force/force_file.h"
#include "force_files_access.h"
#include "io/data_stream.h"
#include "saved_files/force_file_fixture.h"
#include "settings/dialog_expectation.h"
#include "settings/name_dialog.h"
#include "settings/settings_file.h"

namespace {

// Caption of the window's warning and question boxes; every ExpectMessageBox that matches a
// refusal or a question below compares it exactly, so a changed caption in the window fails those
// tests.
const wxString ALERT = "VOSKU Alert!";
// Caption of the boxes that report a failed write, shown with wxICON_ERROR; the tests check the
// caption as well as the text, so the two captions are kept apart.
const wxString ERROR_CAPTION = "VOSKU Error!";
// The exact question that closing asks while the force has unsaved changes, with two blanks after
// the exclamation mark, which the match needs.
const wxString DISCARD = "Unsaved changes will be lost!  Continue anyway?";

// Reads a whole file for a byte comparison; on a failed read the path is reported as a test
// failure and the empty string comes back, so the comparison that uses it fails too instead of the
// test stopping here.
std::string FileBytes(const wxString& path)
{
    std::string bytes;
    // EXPECT rather than ASSERT, since gtest's ASSERT returns from the enclosing function and can
    // only be used in one that returns void.
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
}

// The player's part in Player Info: optionally new texts, then a button.
ExpectDialog<NameDialog> PlayerInfo(const char* button, const wxString& name = wxString(),
                                    const wxString& handle = wxString(), const wxString& email = wxString(),
                                    bool type = false)
{
    // Captures by value: the returned expectation is run later, when the modal NameDialog opens,
    // after PlayerInfo's own parameters are gone.
    return ExpectDialog<NameDialog>([=](NameDialog* dialog) {
        ScopedEndModalOutsideLoop endModal;
        // Only when type is set are the three boxes replaced; otherwise the button is pressed on
        // the texts the dialog opened with, which is how a plain PlayerInfo(OK) keeps the force's
        // current details.
        if (type) {
            // ChangeValue sets the text without sending a text-change event.
            dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("ID_TEXTCTRL1", dialog))->ChangeValue(name);
            dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("ID_TEXTCTRL2", dialog))->ChangeValue(handle);
            dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("ID_TEXTCTRL3", dialog))->ChangeValue(email);
        }
        // The click runs the dialog's own handler for that button; the value returned next is only
        // what the test hook reports as ShowModal's result.
        Click(dynamic_cast<wxButton*>(wxWindow::FindWindowByName(button, dialog)));
        // Cancel reports wxID_CANCEL, and OK and Set Default both report wxID_OK; the Player Info
        // test relies on this, e.g. PlayerInfo(CANCEL, ...) makes PromptPlayerInfo return false.
        return wxString(button) == "ID_BUTTON3" ? wxID_CANCEL : wxID_OK;
    });
}

// Window names of the dialog's three buttons, looked up with FindWindowByName; PlayerInfo compares
// with the literal "ID_BUTTON3", so renaming CANCEL alone would give Cancel the wxID_OK result.
const char* const OK = "ID_BUTTON1";
// Set Default fills the force's player details and, when the texts differ from the stored
// defaults, writes settings.dat, as the Player Info test checks.
const char* const SET_DEFAULT = "ID_BUTTON2";
const char* const CANCEL = "ID_BUTTON3";

// An empty force under a typed faction: what the window writes without the editing pages.
ForceFileFixture HeaderOnlyForce()
{
    // Opening this and saving it again must give back ForceFileFixtureBytes of it unchanged, so
    // each field set here is one the window reads and writes back.
    ForceFileFixture f;
    f.playerName = "Bob";
    f.options = 5;
    // A selection of -1 together with customFaction is a typed faction rather than one picked from
    // the list.
    f.factionSelection = -1;
    f.customFaction = "Rebels";
    f.tvp = 4500;
    f.c3Bonus = 2;
    return f;
}

// Opens a file through the load chooser, whose expected list is listed in order; the pick is
// fileName's index in it, e.g. "B" in {"A", "B"} picks 1.
void OpenFile(DRAMIKFrame* frame, const wxString& fileName, const std::vector<wxString>& listed)
{
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, listed, frame,
                                                      static_cast<int>(std::find(listed.begin(), listed.end(),
                                                                                 fileName) -
                                                                       listed.begin())));
}

}  // namespace

TEST_F(ForceFilesWindow, AnUnnamedForceIsRefusedBeforePlayerInfo)
{
    // Marked dirty so the test shows that a refused save leaves the mark in place; no name has
    // been typed.
    Access::Dirty(frame) = true;
    // Only the box: no Player Info dialog follows.
    wxTEST_DIALOG(SaveForce(frame), ExpectMessageBox("Must name force before saving it.", ALERT, wxICON_EXCLAMATION));
    EXPECT_TRUE(Access::Dirty(frame));
    // The title gets the bracketed file name only once a save passes its questions, as the later
    // tests show; here it stays bare.
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");
}

TEST_F(ForceFilesWindow, AnUnsafeNameIsRefusedAndNothingIsWritten)
{
    // Names that would leave the forces folder, make a subfolder path or hold a control character;
    // each is refused before Player Info, so one box per name is all that is expected.
    for (const char* name : {"../outside", "a/b", "..", "tab\there"}) {
        SCOPED_TRACE(name);
        Access::NameBox(frame)->SetValue(name);
        wxTEST_DIALOG(SaveForce(frame), ExpectMessageBox("Force name cannot be used as a file name!\n"
                                                      "Remove any /, \\, .. and control characters from the name.",
                                                      ALERT, wxICON_EXCLAMATION));
        EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");
    }
    // Where "../outside" would have landed: beside the forces folder, not in it.
    EXPECT_FALSE(wxFileExists(base.File("outside.zfl")));
    EXPECT_FALSE(wxFileExists(base.File("forces/a/b.zfl")));
}

TEST_F(ForceFilesWindow, CancelInPlayerInfoWritesNothingAndABlankNameCounts)
{
    // Blanks count as a name: unlike the empty name above, the save goes on to Player Info, and
    // Cancel there stops it.
    Access::NameBox(frame)->SetValue("   ");
    Access::Dirty(frame) = true;
    wxTEST_DIALOG(SaveForce(frame), PlayerInfo(CANCEL));
    // The file name is the force name plus ".zfl", here three blanks then ".zfl".
    EXPECT_FALSE(wxFileExists(ForcePath("   .zfl")));
    EXPECT_TRUE(Access::Dirty(frame));
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");
}

TEST_F(ForceFilesWindow, SaveWritesTheForceAndCreatesTheFolder)
{
    // Clears the fixture's folder; base.Write makes the path again for the one file, so the
    // chooser lists only it.
    ASSERT_TRUE(wxFileName::Rmdir(base.File("forces"), wxPATH_RMDIR_RECURSIVE));
    base.Write("forces/Rebel Army.zfl", ForceFileFixtureBytes(HeaderOnlyForce()));
    OpenFile(frame, "Rebel Army.zfl", {"Rebel Army.zfl"});
    // Removed again after opening, so the save below finds no forces folder and has to make it.
    ASSERT_TRUE(wxFileName::Rmdir(base.File("forces"), wxPATH_RMDIR_RECURSIVE));

    Access::NameBox(frame)->SetValue("Second Army");
    // Marked dirty by hand, since only the name box changed; a successful save must clear the
    // mark.
    Access::Dirty(frame) = true;
    wxTEST_DIALOG(SaveForce(frame), PlayerInfo(OK));
    // An empty force: the header, then three 0 counts.
    EXPECT_EQ(FileBytes(ForcePath("Second Army.zfl")), ForceFileFixtureBytes(HeaderOnlyForce()));
    // The file name comes from the name box, yet the bytes above equal the fixture's for the
    // opened force, so the name box's text is not among the compared bytes.
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [Second Army.zfl]");
    EXPECT_FALSE(Access::Dirty(frame));
    // Saved: closing asks nothing.
    frame->Close(false);
    // Scheduled for destruction means the close went through; a question box here would fail the
    // test, since none is expected.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(ForceFilesWindow, SupportAndBunkersOpenAndSaveToTheSameBytes)
{
    // Takes the lowest id below 500 that has a weapon name; the bound keeps the search finite, and
    // the ASSERT stops the test when none is found.
    int weapon = -1;
    for (int id = 0; id < 500 && weapon < 0; ++id)
        if (!Access::Weapons(frame).GetNameByID(id).empty())
            weapon = id;
    ASSERT_GE(weapon, 0);
    ForceFileFixture f = HeaderOnlyForce();
    f.playerHandle = "Frost";
    f.playerEmail = "bob@example.org";
    f.options = 7;
    f.tvp = 12000;
    f.support = {{Access::Support(frame).GetID(0), 2}, {Access::Support(frame).GetID(1), 1}};
    // Three bunkers, one with an empty name and one with -1 where the others carry the weapon id;
    // the final comparison holds only if each is written back exactly as it was read.
    f.bunkers = {{"", 2, weapon, 1}, {"Gate", 0, -1, 0}, {"Wall", 4, weapon, 0}};
    const std::string bytes = ForceFileFixtureBytes(f);
    base.Write("forces/Full.zfl", bytes);
    OpenFile(frame, "Full.zfl", {"Full.zfl"});
    ASSERT_EQ(Access::Bunkers(frame).GetCount(), 3);

    // The force was opened from this file, so the save asks before overwriting; Yes lets it write.
    wxTEST_DIALOG(SaveForce(frame), PlayerInfo(OK),
                  ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_YES));
    EXPECT_EQ(FileBytes(ForcePath("Full.zfl")), bytes);
}

TEST_F(ForceFilesWindow, NoToOverwriteWritesNothingAndKeepsTheTitle)
{
    // Not a force file at all: with No the save must not touch it, so the bytes stay as written
    // whatever their format.
    base.Write("forces/Old.zfl", "old bytes");
    Access::NameBox(frame)->SetValue("Old");
    Access::Dirty(frame) = true;
    wxTEST_DIALOG(SaveForce(frame), PlayerInfo(OK),
                  ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(FileBytes(ForcePath("Old.zfl")), "old bytes");
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");
    // Nothing was written, so the title stays bare and the force stays dirty.
    EXPECT_TRUE(Access::Dirty(frame));
}

TEST_F(ForceFilesWindow, AReadOnlyFileOpensButIsNeverOverwritten)
{
    const std::string bytes = ForceFileFixtureBytes(HeaderOnlyForce());
    base.Write("forces/Locked.zfl", bytes);
    // Mode bits, so that the refusal holds for root as well.
    ASSERT_EQ(chmod(ForcePath("Locked.zfl").fn_str(), 0444), 0);
    // Opening a read-only file warns right after the chooser and still loads the force.
    wxTEST_DIALOG(OpenForce(frame),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", ALERT, {"Locked.zfl"}, frame, 0),
                  ExpectMessageBox("Locked.zfl is Read-Only!\nCannot over-write force.", ALERT, wxICON_EXCLAMATION));
    // A changed box and the dirty mark give the save something to write.
    NamedBox(frame, "ID_TEXTCTRL6")->ChangeValue("7");
    Access::Dirty(frame) = true;
    // The overwrite question comes first; the read-only refusal follows only after Yes, and as an
    // error box under ERROR_CAPTION, not a warning.
    wxTEST_DIALOG(SaveForce(frame), PlayerInfo(OK),
                  ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_YES),
                  ExpectMessageBox("Locked.zfl is Read-Only!\nForce write operation failed!", ERROR_CAPTION,
                                   wxICON_ERROR));
    EXPECT_EQ(FileBytes(ForcePath("Locked.zfl")), bytes);
    EXPECT_TRUE(Access::Dirty(frame));
}

TEST_F(ForceFilesWindow, ASaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    base.Write("forces/Kept.zfl", "old bytes");
    Access::NameBox(frame)->SetValue("Kept");
    Access::Dirty(frame) = true;
    // Mode bits: root may write into such a folder, the program still refuses.
    ASSERT_EQ(chmod(base.File("forces").fn_str(), 0555), 0);
    // The overwrite question is still asked, since the old file exists; the failure then shows the
    // general Save failed! box rather than the read-only one.
    wxTEST_DIALOG(SaveForce(frame), PlayerInfo(OK),
                  ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_YES),
                  ExpectMessageBox("Save failed!", ERROR_CAPTION, wxICON_ERROR));
    // The title had already changed, as a save that passed its questions does.
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [Kept.zfl]");
    EXPECT_TRUE(Access::Dirty(frame));
    // A failed write leaves the previous content in place, while the dirty mark says the force is
    // still unsaved.
    EXPECT_EQ(FileBytes(ForcePath("Kept.zfl")), "old bytes");
    // A new file there fails the same way, and leaves nothing behind.
    Access::NameBox(frame)->SetValue("Fresh");
    // No overwrite question for a name with no file yet.
    wxTEST_DIALOG(SaveForce(frame), PlayerInfo(OK), ExpectMessageBox("Save failed!", ERROR_CAPTION, wxICON_ERROR));
    EXPECT_FALSE(wxFileExists(ForcePath("Fresh.zfl")));
    wxArrayString left;
    wxDir::GetAllFiles(base.File("forces"), &left, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    // Only Kept.zfl remains, so the failed write left no partial or temporary file; wxDIR_HIDDEN
    // counts files whose names start with a dot as well.
    EXPECT_EQ(left.size(), 1u);
    // Gives back the write bit taken by the chmod to 0555 above.
    ASSERT_EQ(chmod(base.File("forces").fn_str(), 0755), 0);
}

TEST_F(ForceFilesWindow, AForcesFolderThatCannotBeMadeGivesTheOneSaveFailedBox)
{
    // Records what the toolkit would show in a log box of its own.
    class LogRecorder : public wxLog {
    public:
        // Messages at warning level or more severe; in wx's numbering wxLOG_Error and
        // wxLOG_FatalError are below wxLOG_Warning, so the test below catches them too.
        std::vector<wxString> errors;

    protected:
        // Receives each record logged while this object is the active log target.
        void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
        {
            if (level <= wxLOG_Warning)
                errors.push_back(msg);
        }
    };

    // A plain file where the folder should be: the folder cannot be made, root or not.
    ASSERT_TRUE(wxFileName::Rmdir(base.File("forces"), wxPATH_RMDIR_RECURSIVE));
    // A plain file where the folder belongs, so making the folder fails whatever the user's
    // rights.
    base.Write("forces", "not a folder");
    Access::NameBox(frame)->SetValue("Nowhere");
    Access::Dirty(frame) = true;
    LogRecorder recorder;
    // Active only around the save, and the previous target restored after it, so the recorder sees
    // only what the save itself logs.
    wxLog* const previous = wxLog::SetActiveTarget(&recorder);
    wxTEST_DIALOG(SaveForce(frame), PlayerInfo(OK), ExpectMessageBox("Save failed!", ERROR_CAPTION, wxICON_ERROR));
    wxLog::SetActiveTarget(previous);
    // An empty list means the save showed its one box and no log box of the toolkit's; the
    // streamed front() is evaluated only when the expectation fails, that is, when the list is not
    // empty.
    EXPECT_TRUE(recorder.errors.empty()) << recorder.errors.front();
    EXPECT_TRUE(Access::Dirty(frame));
    // The plain file is left as it was.
    EXPECT_EQ(FileBytes(base.File("forces")), "not a folder");
}

// ---------------------------------------------------------------- force check

TEST_F(ForceFilesWindow, TheForceCheckAsksForThePlayerFirstAndStopsAtTheFirstFailure)
{
    // Cancel: no message at all.
    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(CANCEL));

    // No name and no squads: only the name is named.
    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(OK),
                  ExpectMessageBox("Force requires a name!", ALERT, wxICON_EXCLAMATION));
    // A name of blanks passes.
    Access::NameBox(frame)->SetValue("   ");
    // A list of two factions with item 0 picked; with that selection the check reports a missing
    // affiliation.
    Access::FactionBox(frame)->Append("None");
    Access::FactionBox(frame)->Append("Ostrel");
    Access::FactionBox(frame)->SetSelection(0);
    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(OK),
                  ExpectMessageBox("Force requires an affiliation!", ALERT, wxICON_EXCLAMATION));

    // A typed faction passes; overspending fails with Hard Limit TVP off as well as on.
    Access::FactionBox(frame)->SetValue("Rebels");
    // Typed text matching no item leaves no selection, and the check accepts it as a typed
    // faction.
    ASSERT_EQ(Access::FactionBox(frame)->GetSelection(), wxNOT_FOUND);
    // A spend of a million puts the force over its TVP; the matching negative spend below takes it
    // back out so the later steps reach the squad checks.
    Access::Budget(frame).AddSpent(1000000, 0, 0);
    // The TVP failure is shown with Hard Limit TVP off and on, so the check does not depend on
    // that option.
    for (bool hardLimit : {false, true}) {
        Access::SetOptions(frame, hardLimit, true, true);
        wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(OK),
                      ExpectMessageBox("TVP not within limits.", ALERT, wxICON_EXCLAMATION));
    }
    Access::Budget(frame).AddSpent(-1000000, 0, 0);

    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(OK),
                  ExpectMessageBox("Force requires at least 1 squad!", ALERT, wxICON_EXCLAMATION));

    // Two failing squads: only the first in roster order is named.
    ASSERT_EQ(Access::AddListedSquad(frame, 0, 1), 0);
    ASSERT_EQ(Access::AddListedSquad(frame, 1, 4), 1);
    ASSERT_EQ(Access::AddListedSquad(frame, 1, 5), 2);
    Access::Roster(frame).SetSquadLabel(2, "Movers");
    // Status 0 passes and 1 fails here: squads 1 and 2 both fail, and only squad 1, with no label
    // set, is named by the name the roster gives it.
    Access::Roster(frame).SetSquadStatus(0, 0);
    Access::Roster(frame).SetSquadStatus(1, 1);
    Access::Roster(frame).SetSquadStatus(2, 1);
    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(OK),
                  ExpectMessageBox("Squad Error:\n001RE-Recon", ALERT, wxICON_EXCLAMATION));
    // With squad 1 passing, the next failure in roster order, squad 2, is named by its label.
    Access::Roster(frame).SetSquadStatus(1, 0);
    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(OK),
                  ExpectMessageBox("Squad Error:\nMovers", ALERT, wxICON_EXCLAMATION));
}

// Needs the squad ratio check of the Squads page (CheckSquadRatio) and the
// user-model scan of the Units page (HasUserModels) working.
TEST_F(ForceFilesWindow, AfterTheSquadsTheRatioSupportAndUserModelsAreChecked)
{
    Access::NameBox(frame)->SetValue("Army");
    Access::FactionBox(frame)->SetValue("Rebels");
    ASSERT_EQ(Access::AddListedSquad(frame, 0, 1), 0);
    ASSERT_EQ(Access::AddListedSquad(frame, 1, 4), 1);
    ASSERT_EQ(Access::AddListedSquad(frame, 1, 5), 2);
    // Every squad passes, so the check reaches the ratio.
    for (int i = 0; i < 3; ++i)
        Access::Roster(frame).SetSquadStatus(i, 0);
    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(OK),
                  ExpectMessageBox("Squad Ratio error.", ALERT, wxICON_EXCLAMATION));
    // One more squad, inserted at index 1, satisfies the ratio, and the support check is next.
    ASSERT_EQ(Access::AddListedSquad(frame, 0, 2), 1);
    Access::Roster(frame).SetSquadStatus(1, 0);
    Access::SupportMet(frame) = false;
    wxTEST_DIALOG(EXPECT_FALSE(frame->CheckForce()), PlayerInfo(OK),
                  ExpectMessageBox("Support requirements not met.", ALERT, wxICON_EXCLAMATION));
    Access::SupportMet(frame) = true;
    // Every check passes: true with no box after Player Info.
    wxTEST_DIALOG(EXPECT_TRUE(frame->CheckForce()), PlayerInfo(OK));
}

// ---------------------------------------------------------------- Player Info

TEST_F(ForceFilesWindow, PlayerInfoRewritesSettingsOnlyForNewDefaults)
{
    // settings.dat is removed below with logging silenced, so each later step shows by the file's
    // presence whether it wrote it.
    const wxString settings = SettingsFilePath(base.Path());
    Access::SetDefaults(frame, "Dana", "Warden", "dana@example.org");
    Access::SetPlayer(frame, "Bob", "", "");
    {
        // Scoped to the braces, so later errors still reach the log.
        wxLogNull quiet;
        wxRemoveFile(settings);
    }

    // OK with new texts: the force's details change, the defaults and the file do not.
    wxTEST_DIALOG(EXPECT_TRUE(frame->PromptPlayerInfo()), PlayerInfo(OK, "Mira", "Iron", "mira@x.org", true));
    // Player and Defaults read as name, handle and e-mail joined by "|".
    EXPECT_EQ(Access::Player(frame), "Mira|Iron|mira@x.org");
    EXPECT_EQ(Access::Defaults(frame), "Dana|Warden|dana@example.org");
    EXPECT_FALSE(wxFileExists(settings));

    // Set Default with the stored defaults: nothing on disk.
    wxTEST_DIALOG(EXPECT_TRUE(frame->PromptPlayerInfo()),
                  PlayerInfo(SET_DEFAULT, "Dana", "Warden", "dana@example.org", true));
    EXPECT_EQ(Access::Player(frame), "Dana|Warden|dana@example.org");
    // Set Default with texts equal to the stored defaults writes nothing.
    EXPECT_FALSE(wxFileExists(settings));

    // Set Default with other texts: new defaults, written.
    wxTEST_DIALOG(EXPECT_TRUE(frame->PromptPlayerInfo()), PlayerInfo(SET_DEFAULT, "Mira", "", "mira@x.org", true));
    // An empty handle stays empty between its separators.
    EXPECT_EQ(Access::Defaults(frame), "Mira||mira@x.org");
    VoskuSettings read;
    // Current means the file was read as the present format.
    ASSERT_EQ(ReadSettingsFile(settings, read), SettingsReadResult::Current);
    EXPECT_EQ(read.defaultPlayerName, "Mira");
    EXPECT_EQ(read.defaultPlayerHandle, "");
    EXPECT_EQ(read.defaultPlayerEmail, "mira@x.org");

    // Cancel changes nothing.
    wxTEST_DIALOG(EXPECT_FALSE(frame->PromptPlayerInfo()), PlayerInfo(CANCEL, "Zed", "Z", "z@z", true));
    // After Cancel the details are still those from the Set Default before it.
    EXPECT_EQ(Access::Player(frame), "Mira||mira@x.org");
}

// The boxes take a name, handle and e-mail address of up to a fixed length;
// at that length, in characters of four UTF-8 bytes, the defaults kept are
// written within the bound settings.dat is read with, and read back whole at
// the next start.
TEST_F(ForceFilesWindow, PlayerDefaultsAtTheBoxesLengthAreReadBackAtTheNextStart)
{
    // Each text is MAX_PLAYER_TEXT_LENGTH copies of one character above U+FFFF, four bytes in
    // UTF-8, so the file holds the most bytes the boxes allow; were the length 32, each text would
    // be 128 bytes.
    const wxString texts[] = {wxString(wxUniChar(0x1F600), MAX_PLAYER_TEXT_LENGTH),
                              wxString(wxUniChar(0x1F601), MAX_PLAYER_TEXT_LENGTH),
                              wxString(wxUniChar(0x1F602), MAX_PLAYER_TEXT_LENGTH)};
    const auto fill = [&texts](NameDialog* dialog) {
        ScopedEndModalOutsideLoop endModal;
        const char* const boxes[] = {"ID_TEXTCTRL1", "ID_TEXTCTRL2", "ID_TEXTCTRL3"};
        for (int i = 0; i < 3; ++i) {
            auto* box = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(boxes[i], dialog));
            box->ChangeValue(texts[i]);
            // One more character in a full box must be dropped, which tests the box's length
            // limit.
            box->AppendText("x");
            EXPECT_EQ(box->GetValue(), texts[i]) << "a full box takes no more";
        }
        // Set Default, so the new texts become the defaults and settings.dat is written.
        Click(dynamic_cast<wxButton*>(wxWindow::FindWindowByName(SET_DEFAULT, dialog)));
        return wxID_OK;
    };
    wxTEST_DIALOG(EXPECT_TRUE(frame->PromptPlayerInfo()), ExpectDialog<NameDialog>(fill));
    const wxString kept = texts[0] + "|" + texts[1] + "|" + texts[2];
    EXPECT_EQ(Access::Defaults(frame), kept);
    const wxString settings = SettingsFilePath(base.Path());
    ASSERT_TRUE(wxFileExists(settings));
    // GetSize gives a wxULongLong, and GetValue its integer, compared with the bound settings.dat
    // is read with.
    EXPECT_LE(static_cast<std::uintmax_t>(wxFileName::GetSize(settings).GetValue()), MAX_SETTINGS_FILE_BYTES);

    DestroyAllTopLevelWindows();
    ASSERT_NO_FATAL_FAILURE(StartFrame());
    // The new frame takes its defaults from the file written above, so equality means they were
    // read back whole.
    EXPECT_EQ(Access::Defaults(frame), kept);
}

// ---------------------------------------------------------------- closing

TEST_F(ForceFilesWindow, ClosingAsksOnlyForUnsavedChanges)
{
    Access::NameBox(frame)->SetValue("Army");
    Access::Dirty(frame) = true;
    // No keeps the window, the unsaved mark and the name.
    wxTEST_DIALOG(frame->Close(false), ExpectMessageBox(DISCARD, "Please confirm", wxICON_QUESTION, wxID_NO));
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame));
    EXPECT_TRUE(Access::Dirty(frame));
    EXPECT_EQ(Access::NameBox(frame)->GetValue(), "Army");

    // Yes lets the window close with the changes unsaved.
    wxTEST_DIALOG(frame->Close(false), ExpectMessageBox(DISCARD, "Please confirm", wxICON_QUESTION, wxID_YES));
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(ForceFilesWindow, ClosingAnUnchangedForceAsksNothing)
{
    // Cleared explicitly, so the close below has nothing unsaved to ask about.
    Access::Dirty(frame) = false;
    frame->Close(false);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

TEST_F(ForceFilesWindow, TheToolkitsValidationHookIsNotTheForceCheck)
{
    // The toolkit validates the window's controls: no Player Info, no force rules.
    wxWindow* window = frame;
    // Validate is virtual, so through wxWindow* it still runs whatever the frame has for it; with
    // no dialog expected, a Player Info prompt here would fail the test.
    EXPECT_TRUE(window->Validate());
}
