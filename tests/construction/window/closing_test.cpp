/*
 * Drives the main frame's close, quit and discard paths and its buy-miniatures button through the
 * DramikFrameTest fixture. With a dirty model, Close, the Quit menu and ConfirmDiscardChanges ask
 * one yes/no question. No, or Cancel by Escape on a real box, keeps the window, the model and the
 * temporary PDF. Yes, or a clean model, lets the frame close, and the temporary PDF is gone
 * afterwards. The browser test installs a launch hook per case and checks both what reached the
 * hook and whether the failure box appeared.
 */
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include "dramik_frame_fixture.h"
#include "expect_message_box.h"
#include "real_input.h"
#include "ui/platform_launch.h"

namespace {

// Matched exactly against the box text, including the two spaces after the exclamation mark.
const char UNSAVED[] = "Unsaved changes will be lost!  Continue anyway?";

// True only for a window still listed as top-level, not marked for deletion and shown; a closed
// frame can stay in the list until idle time, so being listed alone is not enough.
bool IsOpen(const wxWindow* window)
{
    for (const wxWindow* w : wxTopLevelWindows)
        if (w == window)
            return !w->IsBeingDeleted() && w->IsShown();
    return false;
}

}  // namespace

TEST_F(DramikFrameTest, ClosingAnUnchangedModelAsksNothing)
{
    ASSERT_NE(Start(), nullptr);
    // Written before closing so the test can see whether the close removed it.
    base.Write("data/temp/temp3.pdf", "%PDF");
    EXPECT_NO_DIALOG(EXPECT_TRUE(frame->Close(false)));
    // Idle processing is where wxWidgets destroys closed top-level windows, so it runs before
    // checking that none is shown.
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(AnyTopLevelWindowShown());
    EXPECT_FALSE(wxFileExists(base.File("data/temp/temp3.pdf")));
}

TEST_F(DramikFrameTest, ClosingAChangedModelAsksAndNoKeepsWindowAndModel)
{
    ASSERT_NE(Start(), nullptr);
    // Naming the model changes it.
    auto* name = Find<wxTextCtrl>("ID_TEXTCTRL1");
    name->SetValue("Scout");
    ASSERT_TRUE(frame->GetModel().IsDirty());
    base.Write("data/temp/temp3.pdf", "%PDF");

    // wxTEST_DIALOG answers the expected question with No instead of showing it; the name keeps
    // the [U] prefix the name field added.
    wxTEST_DIALOG(frame->Close(false), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO));
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(IsOpen(frame));
    EXPECT_TRUE(frame->GetModel().IsDirty());
    EXPECT_EQ(frame->GetModel().GetName(), "[U] Scout");
    EXPECT_EQ(name->GetValue(), "[U] Scout");
    EXPECT_TRUE(wxFileExists(base.File("data/temp/temp3.pdf")));

    // Quit from the menu goes through the same question.
    wxCommandEvent quit(wxEVT_MENU, DRAMIKFrame::ID_MENUITEM_QUIT);
    wxTEST_DIALOG(frame->ProcessWindowEvent(quit), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO));
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(IsOpen(frame));

    // The same menu event answered Yes: the frame closes and the temporary PDF is removed.
    wxTEST_DIALOG(frame->ProcessWindowEvent(quit), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_YES));
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(AnyTopLevelWindowShown());
    EXPECT_FALSE(wxFileExists(base.File("data/temp/temp3.pdf")));
}

// The real box with the real key, as a player presses it: Escape answers the
// box with Cancel, and Cancel keeps the window and the model.
TEST_F(DramikFrameTest, EscapeOnTheRealUnsavedChangesQuestionKeepsTheWindow)
{
    ASSERT_TRUE(HaveXdotool()) << "xdotool is needed (scripts/install-deps installs it)";
    ASSERT_NE(Start(), nullptr);
    Find<wxTextCtrl>("ID_TEXTCTRL1")->SetValue("Scout");
    base.Write("data/temp/temp3.pdf", "%PDF");

    // The lambda runs Close while xdotool sends the real Escape key to the box titled "Please
    // confirm".
    EXPECT_TRUE(PressKeysInModal("Please confirm", {"Escape"}, [this] { frame->Close(false); }));
    wxTheApp->ProcessIdle();
    ASSERT_TRUE(IsOpen(frame));
    EXPECT_TRUE(frame->GetModel().IsDirty());
    EXPECT_EQ(frame->GetModel().GetName(), "[U] Scout");
    EXPECT_TRUE(wxFileExists(base.File("data/temp/temp3.pdf")));
}

TEST_F(DramikFrameTest, ConfirmDiscardChangesAnswersForTheCaller)
{
    ASSERT_NE(Start(), nullptr);
    // A clean model returns true at once without any box.
    EXPECT_NO_DIALOG(EXPECT_TRUE(frame->ConfirmDiscardChanges()));
    Find<wxTextCtrl>("ID_TEXTCTRL1")->SetValue("Scout");
    bool answer = true;
    wxTEST_DIALOG(answer = frame->ConfirmDiscardChanges(),
                  ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO));
    EXPECT_FALSE(answer);
    wxTEST_DIALOG(answer = frame->ConfirmDiscardChanges(),
                  ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_YES));
    EXPECT_TRUE(answer);
}

TEST_F(DramikFrameTest, BuyMiniHandsOnlyWebAddressesToTheBrowser)
{
    struct Case {
        const char* url;
        bool launched;      // the browser hook is called with the address
        bool hookSucceeds;
        bool refusal;       // "Opening browser failed!" is shown
    };
    // Only http or https addresses, in either case, with a host and no space reach the hook; an
    // empty field does nothing silently; any other address shows the box without calling the hook,
    // and a hook returning false also shows it.
    const Case cases[] = {
        {"", false, true, false},
        {"https://shop.example/minis/zk-1042", true, true, false},
        {"HTTP://shop.example/", true, true, false},
        {"https://shop.example/", true, false, true},
        {"file:///etc/passwd", false, true, true},
        {"javascript:alert(1)", false, true, true},
        {"--new-window", false, true, true},
        {"/usr/bin/xterm", false, true, true},
        {"https://shop.example/a b", false, true, true},
        {"https:///no-host", false, true, true},
    };
    ASSERT_NE(Start(), nullptr);
    auto* url = Find<wxTextCtrl>("ID_TEXTCTRL11");
    wxWindow* button = Find("ID_BUTTON1");
    ASSERT_NE(url, nullptr);
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<wxString> launched;
        bool succeed = c.hookSucceeds;
        // The lambda captures launched and succeed by reference; both live inside the loop body,
        // as does the hook.
        ScopedLaunchHook hook([&](LaunchKind kind, const wxString& target) {
            EXPECT_EQ(kind, LaunchKind::Browser);
            launched.push_back(target);
            return succeed;
        });
        // ChangeValue sets the text without a text event, so only the click runs the handler.
        url->ChangeValue(c.url);
        wxCommandEvent click(wxEVT_BUTTON, DRAMIKFrame::ID_BUTTON1);
        click.SetEventObject(button);
        if (c.refusal) {
            wxTEST_DIALOG(button->ProcessWindowEvent(click),
                          ExpectMessageBox("Opening browser failed!", "DRAMIK Alert!", wxICON_EXCLAMATION));
        } else {
            EXPECT_NO_DIALOG(button->ProcessWindowEvent(click));
        }
        // Either exactly one call carrying the field's text, or none at all.
        EXPECT_EQ(launched, c.launched ? std::vector<wxString>{c.url} : std::vector<wxString>{});
    }
}
