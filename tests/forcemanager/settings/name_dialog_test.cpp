// The Player Info dialog: its controls, and what the player's clicks return to
// the caller (texts, defaults, result), run on the real dialog.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "real_input.h"
#include "settings/dialog_expectation.h"
#include "settings/name_dialog.h"
#include "settings/print_dialog.h"
#include "settings/settings_file.h"

namespace {

// Looks a control up by its window name among the dialog's descendants. A missing control and one
// of another type both give nullptr, after a non-fatal failure that names it, so the test goes on
// to its next check.
template <class T>
T* Control(wxWindow* dialog, const char* name)
{
    T* control = dynamic_cast<T*>(wxWindow::FindWindowByName(name, dialog));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The three texts of one set, boxes or defaults, in the order the dialog's getters and SetValues
// take them.
struct Details {
    wxString name, handle, email;
};

// Lets EXPECT_EQ compare whole sets, so one check covers all three getters.
bool operator==(const Details& a, const Details& b)
{
    return a.name == b.name && a.handle == b.handle && a.email == b.email;
}

// Prints a set as UTF-8 when a comparison fails, so a name such as "Zoë Quill" shows readably.
std::ostream& operator<<(std::ostream& out, const Details& d)
{
    return out << "{" << d.name.utf8_str() << ", " << d.handle.utf8_str() << ", " << d.email.utf8_str() << "}";
}

// Clicks the named button by sending its command event through the shared Click, which lets the
// event travel up to the dialog's handler.
void Click(NameDialog* dialog, const char* button)
{
    Click(Control<wxButton>(dialog, button));
}

// ChangeValue puts the text in the box without sending a text event, as typing would. The dialog
// reads the box only when a button is clicked, as the cases below show.
void Type(NameDialog* dialog, const char* box, const wxString& text)
{
    Control<wxTextCtrl>(dialog, box)->ChangeValue(text);
}

// Three sets that differ in every field, so a swap of boxes and defaults, or of two fields, fails
// a check.
const Details TEXTS{"Mira Voss", "Ironclad", "mira@example.org"};
const Details DEFAULTS{"Dana Holt", "Warden", "dana@example.org"};
const Details EMPTY{};

// One player session: what SetValues is given, the act that answers ShowModal, the result
// expected, and what the six getters return once the dialog has ended.
struct Case {
    const char* what;
    Details texts, defaults;  // what the caller passes
    std::function<int(NameDialog*)> player;
    int result;
    // The getters read the boxes whatever the result, so textsBack holds edits even after Cancel,
    // and the caller must check the result before using them.
    Details textsBack, defaultsBack;
};

}  // namespace

TEST(NameDialog, ControlsStandWhereTheyBelongInKeyboardOrder)
{
    // Explicit default position and size, so the layout under test is the dialog's own.
    NameDialog dialog(nullptr, -1, wxDefaultPosition, wxDefaultSize);
    EXPECT_EQ(dialog.GetTitle(), "Player Info");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(248, 224));
    EXPECT_EQ(dialog.GetWindowStyleFlag() & wxRESIZE_BORDER, 0);

    struct Expected {
        const char* name;
        long id;
        wxString label;
        wxRect rect;
    };
    const Expected controls[] = {
        {"ID_STATICBOX1", NameDialog::ID_STATICBOX1, "Player Name", {8, 8, 232, 48}},
        {"ID_STATICBOX2", NameDialog::ID_STATICBOX2, "Player Handle", {8, 56, 232, 48}},
        {"ID_STATICBOX3", NameDialog::ID_STATICBOX3, "Email Address", {8, 104, 232, 48}},
        {"ID_BUTTON1", NameDialog::ID_BUTTON1, "OK", {8, 192, 80, 24}},
        {"ID_BUTTON2", NameDialog::ID_BUTTON2, "Set Default", {8, 160, 80, 23}},
        {"ID_BUTTON3", NameDialog::ID_BUTTON3, "Cancel", {160, 192, 80, 23}},
        {"ID_TEXTCTRL1", NameDialog::ID_TEXTCTRL1, "", {16, 28, 216, 21}},
        {"ID_TEXTCTRL2", NameDialog::ID_TEXTCTRL2, "", {16, 76, 216, 21}},
        {"ID_TEXTCTRL3", NameDialog::ID_TEXTCTRL3, "", {16, 124, 216, 21}},
        {"ID_BUTTON4", NameDialog::ID_BUTTON4, "Load Default", {160, 160, 80, 23}},
    };
    // Every control is a child of this one panel, which fills the whole client area of 248 by 224.
    wxPanel* panel = Control<wxPanel>(&dialog, "ID_PANEL1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetId(), NameDialog::ID_PANEL1);
    EXPECT_EQ(panel->GetRect(), wxRect(0, 0, 248, 224));
    const wxWindowList& children = panel->GetChildren();
    // The count must match first, or the loop below would index past the table.
    ASSERT_EQ(children.size(), std::size(controls));
    std::size_t i = 0;
    // Children come in creation order, which is also the keyboard order. The table therefore lists
    // the static boxes, OK, Set Default, Cancel, the three boxes and then Load Default, in the
    // order the dialog creates them.
    for (wxWindow* child : children) {
        const Expected& e = controls[i++];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(child->GetName(), e.name);
        EXPECT_EQ(child->GetId(), e.id);
        EXPECT_EQ(child->GetRect(), e.rect);
        // A text control's label is its value, so the boxes are checked to start empty and the
        // other controls by their label.
        if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
            EXPECT_EQ(text->GetValue(), "");
        } else {
            EXPECT_EQ(child->GetLabel(), e.label);
        }
    }
}

TEST(NameDialog, IdentifiersAreUniqueAndNoneIsAStandardOne)
{
    // The identifiers of both dialogs in one list, so any one of them that is reused, in either
    // dialog, fails the check.
    const long ids[] = {NameDialog::ID_STATICBOX1,   NameDialog::ID_STATICBOX2,   NameDialog::ID_STATICBOX3,
                        NameDialog::ID_BUTTON1,      NameDialog::ID_BUTTON2,      NameDialog::ID_BUTTON3,
                        NameDialog::ID_TEXTCTRL1,    NameDialog::ID_TEXTCTRL2,    NameDialog::ID_TEXTCTRL3,
                        NameDialog::ID_BUTTON4,      NameDialog::ID_PANEL1,       PrintDialog::ID_STATICBOX1,
                        PrintDialog::ID_STATICBOX2,  PrintDialog::ID_STATICBOX3,  PrintDialog::ID_CHECKBOX1,
                        PrintDialog::ID_RADIOBUTTON1, PrintDialog::ID_RADIOBUTTON2, PrintDialog::ID_RADIOBUTTON3,
                        PrintDialog::ID_CHECKBOX2,   PrintDialog::ID_BUTTON1,     PrintDialog::ID_BUTTON2,
                        PrintDialog::ID_PANEL1};
    std::set<long> seen;
    for (long id : ids) {
        // insert reports false for a value already seen, naming the duplicate.
        EXPECT_TRUE(seen.insert(id).second) << id;
        // An identifier inside wx's reserved standard range would let the toolkit give the button
        // a built-in meaning.
        EXPECT_FALSE(id >= wxID_LOWEST && id <= wxID_HIGHEST) << id;
    }
    // Each dialog's own are allocated in the order they are listed.
    EXPECT_LT(NameDialog::ID_STATICBOX1, NameDialog::ID_PANEL1);
    EXPECT_LT(PrintDialog::ID_STATICBOX1, PrintDialog::ID_PANEL1);
}

TEST(NameDialog, WithoutValuesShowsEmptyBoxesAndEmptyDefaults)
{
    // Only the parent is given. Before any SetValues all six getters answer empty strings.
    NameDialog dialog(nullptr);
    EXPECT_EQ((Details{dialog.GetPlayerName(), dialog.GetPlayerHandle(), dialog.GetEmail()}), EMPTY);
    EXPECT_EQ((Details{dialog.GetDefaultPlayerName(), dialog.GetDefaultPlayerHandle(), dialog.GetDefaultEmail()}),
              EMPTY);
}

// The boxes take texts of a bounded length; a longer one kept from an older
// file is shown cut to that length, by SetValues and by "Load Default" alike,
// never refused whole.
TEST(NameDialog, LongerStoredTextsAreShownCutToTheBoxesLength)
{
    // Ten characters past the bound, so the cut is visible.
    const wxString longer(wxUniChar('n'), MAX_PLAYER_TEXT_LENGTH + 10);
    const wxString cut = longer.Left(MAX_PLAYER_TEXT_LENGTH);
    NameDialog dialog(nullptr);
    // SetValues takes the three texts first and the three defaults after.
    dialog.SetValues(longer, longer, longer, longer, longer, longer);
    EXPECT_EQ((Details{dialog.GetPlayerName(), dialog.GetPlayerHandle(), dialog.GetEmail()}), (Details{cut, cut, cut}));
    // The box is emptied first, so the check below can only pass if "Load Default" put the cut
    // default back into it.
    Type(&dialog, "ID_TEXTCTRL1", "");
    Click(&dialog, "ID_BUTTON4");
    EXPECT_EQ(dialog.GetPlayerName(), cut);
}

TEST(NameDialog, ThePlayersClicksGiveTheCallerTheTextsDefaultsAndResultOfEachButton)
{
    // Name and email changed, handle kept, matching the two Type calls in the cases.
    const Details edited{"Zoë Quill", "Ironclad", "zoe@example.org"};
    const Case cases[] = {
        {"OK at once", TEXTS, DEFAULTS,
         [](NameDialog* d) {
             // The act's return becomes ShowModal's result. A button that ends the dialog leaves
             // its code in GetReturnCode.
             Click(d, "ID_BUTTON1");
             return d->GetReturnCode();
         },
         wxID_OK, TEXTS, DEFAULTS},
        {"an edited box, then OK", TEXTS, DEFAULTS,
         [](NameDialog* d) {
             Type(d, "ID_TEXTCTRL1", "Zoë Quill");
             Type(d, "ID_TEXTCTRL3", "zoe@example.org");
             Click(d, "ID_BUTTON1");
             return d->GetReturnCode();
         },
         wxID_OK, edited, DEFAULTS},
        {"an edited box, then Set Default", TEXTS, DEFAULTS,
         [](NameDialog* d) {
             Type(d, "ID_TEXTCTRL1", "Zoë Quill");
             Type(d, "ID_TEXTCTRL3", "zoe@example.org");
             // "Set Default" copies the boxes into the defaults and ends the dialog with wxID_OK.
             Click(d, "ID_BUTTON2");
             return d->GetReturnCode();
         },
         wxID_OK, edited, edited},
        {"Set Default with three empty boxes", EMPTY, DEFAULTS,
         [](NameDialog* d) {
             // Empty boxes are copied too: the defaults become empty and are not refused.
             Click(d, "ID_BUTTON2");
             return d->GetReturnCode();
         },
         wxID_OK, EMPTY, EMPTY},
        {"Load Default while the defaults are empty, then OK", TEXTS, EMPTY,
         [](NameDialog* d) {
             // With empty defaults, "Load Default" empties the boxes. The dialog stays open, so
             // the return code is still 0.
             Click(d, "ID_BUTTON4");
             EXPECT_EQ(d->GetReturnCode(), 0) << "Load Default keeps the dialog open";
             Click(d, "ID_BUTTON1");
             return d->GetReturnCode();
         },
         wxID_OK, EMPTY, EMPTY},
        {"Load Default, then Set Default", TEXTS, DEFAULTS,
         [](NameDialog* d) {
             Click(d, "ID_BUTTON4");
             Click(d, "ID_BUTTON2");
             return d->GetReturnCode();
         },
         wxID_OK, DEFAULTS, DEFAULTS},
        {"Load Default, then Cancel", TEXTS, DEFAULTS,
         [](NameDialog* d) {
             // After Load Default the boxes show the defaults, and Cancel leaves them there while
             // the defaults stay unchanged.
             Click(d, "ID_BUTTON4");
             Click(d, "ID_BUTTON3");
             return d->GetReturnCode();
         },
         wxID_CANCEL, DEFAULTS, DEFAULTS},
        {"an edited box, then Cancel", TEXTS, DEFAULTS,
         [](NameDialog* d) {
             Type(d, "ID_TEXTCTRL2", "Other");
             Click(d, "ID_BUTTON3");
             return d->GetReturnCode();
         },
         wxID_CANCEL, Details{TEXTS.name, "Other", TEXTS.email}, DEFAULTS},
        {"an edited box, then Escape", TEXTS, DEFAULTS,
         [](NameDialog* d) {
             Type(d, "ID_TEXTCTRL2", "Other");
             // Escape ends the dialog like Cancel, keeping the edited box in the getter.
             return PressEscape(d);
         },
         wxID_CANCEL, Details{TEXTS.name, "Other", TEXTS.email}, DEFAULTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh dialog for each case, so no click carries over into the next.
        NameDialog dialog(nullptr, -1, wxDefaultPosition, wxDefaultSize);
        dialog.SetValues(c.texts.name, c.texts.handle, c.texts.email, c.defaults.name, c.defaults.handle,
                         c.defaults.email);
        int result = 0;
        {
            // The handler is scoped to the session alone and restored before the checks below,
            // which leaves later assertions reported as usual.
            ScopedEndModalOutsideLoop endModal;
            // wxTEST_DIALOG runs ShowModal with the expectation in place, so ShowModal returns the
            // act's answer instead of waiting.
            wxTEST_DIALOG(result = dialog.ShowModal(), ExpectDialog<NameDialog>(c.player));
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ((Details{dialog.GetPlayerName(), dialog.GetPlayerHandle(), dialog.GetEmail()}), c.textsBack);
        EXPECT_EQ(
            (Details{dialog.GetDefaultPlayerName(), dialog.GetDefaultPlayerHandle(), dialog.GetDefaultEmail()}),
            c.defaultsBack);
    }
}

// No button carries a standard identifier, so the toolkit is told which one
// Escape and the close box of the shown dialog press: "Cancel", whose own
// identifier stays.
TEST(NameDialog, TheCloseBoxPressesCancel)
{
    NameDialog dialog(nullptr);
    // The dialog's escape identifier is Cancel's own ID_BUTTON3, and no child carries a standard
    // identifier that the toolkit could pick instead.
    EXPECT_EQ(dialog.GetEscapeId(), NameDialog::ID_BUTTON3);
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL), nullptr);
    EXPECT_EQ(dialog.FindWindow(wxID_CLOSE), nullptr);
    EXPECT_EQ(dialog.FindWindow(wxID_OK), nullptr);
    int result = 0;
    // Only this act needs the assert handler, since Close is the one call here that ends the
    // dialog outside a modal loop.
    wxTEST_DIALOG(result = dialog.ShowModal(), ExpectDialog<NameDialog>([](NameDialog* d) {
                      ScopedEndModalOutsideLoop endModal;
                      // Shown, as when the player can reach the close box.
                      d->Show();
                      // Cleared first, so the answer can only come from Close.
                      d->SetReturnCode(0);
                      // Close delivers the close event that the close box sends, and with the
                      // escape identifier on Cancel it ends the dialog with wxID_CANCEL.
                      d->Close();
                      // Hidden again so the dialog does not stay on screen after the act.
                      d->Hide();
                      return d->GetReturnCode();
                  }));
    EXPECT_EQ(result, wxID_CANCEL);
}

// The real Escape key on the shown dialog, as a player presses it.
TEST(NameDialog, TheEscapeKeyEndsTheShownDialogAsCancelDoes)
{
    // ASSERT stops this test at once when the tool that sends real keys is missing.
    ASSERT_TRUE(HaveXdotool()) << "xdotool is needed (scripts/install-deps installs it)";
    NameDialog dialog(nullptr);
    dialog.SetValues(TEXTS.name, TEXTS.handle, TEXTS.email, DEFAULTS.name, DEFAULTS.handle, DEFAULTS.email);
    int result = 0;
    // Given the dialog's title, the key and the call that shows the dialog. The key goes to the
    // real modal loop, and the check asserts it was delivered.
    EXPECT_TRUE(PressKeysInModal("Player Info", {"Escape"}, [&] { result = dialog.ShowModal(); }));
    EXPECT_EQ(result, wxID_CANCEL);
    // Escape leaves the defaults as SetValues gave them.
    EXPECT_EQ(dialog.GetDefaultPlayerName(), DEFAULTS.name);
}
