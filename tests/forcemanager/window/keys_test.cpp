// Keys of the force builder as a player uses them: Alt+O, pressed as real keys,
// opens a force as File > Open does, although the Options menu has the same
// letter; Escape ends Player Info and Print Options as their Cancel buttons
// do, and nothing is saved or written.
#include <string>

#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "expect_message_box.h"
#include "expect_single_choice.h"
#include "force_files_access.h"
#include "io/data_stream.h"
#include "io/temp_pdfs.h"
#include "real_input.h"
#include "saved_files/force_file_fixture.h"
#include "settings/dialog_expectation.h"
#include "settings/name_dialog.h"
#include "settings/print_dialog.h"
#include "ui/platform_launch.h"

namespace {

const wxString DISCARD = "Unsaved changes will be lost!  Continue anyway?";

// The player's part in a dialog: new texts in Player Info's boxes, if any, then Escape.
template <class Dialog>
ExpectDialog<Dialog> EscapeFrom()
{
    return ExpectDialog<Dialog>([](Dialog* dialog) {
        ScopedEndModalOutsideLoop endModal;
        if (auto* name = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("ID_TEXTCTRL1", dialog)))
            name->ChangeValue("Someone Else");
        return PressEscape(dialog);
    });
}

std::string Bytes(const wxString& path)
{
    std::string bytes;
    if (wxFileExists(path)) {
        EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    }
    return bytes;
}

class DialogKeys : public ForceFilesWindow {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ForceFilesWindow::SetUp());
        Access::NameBox(frame)->SetValue("Rebel Army");
        Access::SetPlayer(frame, "Bob", "Hammer", "bob@example.org");
        settings = Bytes(SettingsPath());
    }

    wxString SettingsPath() const { return base.File("data/settings.dat"); }
    void ExpectNothingWritten()
    {
        EXPECT_FALSE(wxFileExists(ForcePath("Rebel Army.zfl")));
        EXPECT_FALSE(wxFileExists(base.File("pdf/forces/Rebel Army.pdf")));
        EXPECT_FALSE(wxFileExists(TempPDFPath(base.Path(), 0)));
        EXPECT_EQ(Bytes(SettingsPath()), settings);
        EXPECT_EQ(Access::Player(frame), "Bob|Hammer|bob@example.org");
        EXPECT_TRUE(Access::Dirty(frame));
    }

    std::string settings;
};

}  // namespace

TEST_F(ForceFilesWindow, AltOPressedAsKeysOpensAForceAsFileOpenDoes)
{
    ASSERT_TRUE(HaveXdotool()) << "xdotool is needed (scripts/install-deps installs it)";
    // The Options menu keeps its letter.
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(1), "&Options");

    // Unsaved changes are asked about first; No opens nothing.
    Access::Dirty(frame) = true;
    wxTEST_DIALOG(PressKeysInWindow("ZEK Force Manager", {"alt+o"}),
                  ExpectMessageBox(DISCARD, "Please confirm", wxICON_QUESTION, wxID_NO));
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");

    // With the typing focus in the force name box, the key still opens a force.
    Access::Dirty(frame) = false;
    Access::NameBox(frame)->SetFocus();
    base.Write("forces/Rebel Army.zfl", ForceFileFixtureBytes(ForceFileFixture()));
    wxTEST_DIALOG(PressKeysInWindow("ZEK Force Manager", {"alt+o"}),
                  wxExpectModal<wxSingleChoiceDialog>("Select force to load:", "VOSKU Alert!", {"Rebel Army.zfl"},
                                                      frame, 0));
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager [Rebel Army.zfl]");
}

TEST_F(DialogKeys, EscapeInPlayerInfoEndsTheSaveAndTheExportWithNothingWritten)
{
    ASSERT_TRUE(Access::Dirty(frame));
    wxTEST_DIALOG(SaveForce(frame), EscapeFrom<NameDialog>());
    ExpectNothingWritten();
    EXPECT_EQ(frame->GetTitle(), "ZEK Force Manager");

    wxTEST_DIALOG(SendMenu(frame, DRAMIKFrame::ID_MENUITEM_EXPORTPDF), EscapeFrom<NameDialog>());
    ExpectNothingWritten();
}

TEST_F(DialogKeys, EscapeInPrintOptionsEndsTheExportAndThePrintWithNothingWritten)
{
    std::vector<wxString> launched;
    ScopedLaunchHook viewer([&launched](LaunchKind, const wxString& target) {
        launched.push_back(target);
        return true;
    });
    wxTEST_DIALOG(frame->ExportCheckedForce(), EscapeFrom<PrintDialog>());
    ExpectNothingWritten();
    wxTEST_DIALOG(frame->PrintCheckedForce(), EscapeFrom<PrintDialog>());
    ExpectNothingWritten();
    EXPECT_TRUE(launched.empty());
}
