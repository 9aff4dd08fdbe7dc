// The Print Options dialog: its rules as plain functions, its controls, and the
// player's clicks on the real dialog with what the caller reads back.

#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include "real_input.h"
#include "settings/dialog_expectation.h"
#include "settings/print_dialog.h"

// Found by argument lookup in the options' own (global) namespace; local to this file.
static bool operator==(const PrintOptions& a, const PrintOptions& b)
{
    // Compares all three options, so EXPECT_EQ can take whole PrintOptions values.
    return a.printEveryModel == b.printEveryModel && a.printDetail == b.printDetail &&
           a.printReference == b.printReference;
}

// Prints as (every model, detail, reference). Detail is the number 2, 1 or 0 for High, Low and
// Don't print.
static std::ostream& operator<<(std::ostream& out, const PrintOptions& o)
{
    return out << "(" << o.printEveryModel << ", " << o.printDetail << ", " << o.printReference << ")";
}

namespace {

// Builds a state from the numeric detail: 2 sets High, 1 Low and 0 Don't print. Any other number
// sets none of the three flags.
PrintOptionsState State(bool every, int detail, bool reference)
{
    PrintOptionsState s;
    s.everyModel = every;
    s.highDetail = detail == 2;
    s.lowDetail = detail == 1;
    s.dontPrint = detail == 0;
    s.reference = reference;
    return s;
}

// What the caller reads back, straight from the public controls.
PrintOptions ReadBack(const PrintDialog& d)
{
    PrintOptions o;
    o.printEveryModel = d.CheckBox1->GetValue();
    o.printDetail = d.RadioButton1->GetValue() ? 2 : d.RadioButton2->GetValue() ? 1 : 0;
    o.printReference = d.CheckBox2->GetValue();
    return o;
}

// Number of selected radio buttons. The dialog must always show exactly one.
int SelectedCount(const PrintDialog& d)
{
    return int(d.RadioButton1->GetValue()) + int(d.RadioButton2->GetValue()) + int(d.RadioButton3->GetValue());
}

}  // namespace

TEST(PrintOptionRules, EveryModelOffGoesOnlyWithHighDetail)
{
    struct Case {
        // The check box already holds its new value. The rule is what runs after the click.
        PrintOptionsState before;  // after the player's click on the check box
        PrintOptions after;
    };
    // With every model off, Low and Don't print both become High. With it on, the state is left
    // alone, and reference never changes.
    const Case cases[] = {
        {State(false, 1, true), {false, 2, true}},   // Low detail turns into High
        {State(false, 0, false), {false, 2, false}},  // so does Don't print
        {State(false, 2, true), {false, 2, true}},   // High stays
        {State(true, 1, true), {true, 1, true}},     // checking changes nothing else
        {State(true, 0, false), {true, 0, false}},
    };
    for (const Case& c : cases) {
        PrintOptionsState s = c.before;
        ApplyEveryModelRule(s);
        EXPECT_EQ(OptionsOf(s), c.after) << OptionsOf(c.before);
        // After the rule exactly one detail flag is set. Two set flags would read back as the
        // first one alone.
        EXPECT_EQ(int(s.highDetail) + int(s.lowDetail) + int(s.dontPrint), 1);
    }
}

TEST(PrintOptionRules, LowDetailOrDontPrintBringsBackEveryModel)
{
    // Low and Don't print, each with both reference values and both starting values of every
    // model. In every case every model ends on, and detail and reference are kept.
    for (int detail : {0, 1}) {
        for (bool reference : {false, true}) {
            PrintOptionsState s = State(false, detail, reference);
            ApplyDetailRule(s);
            EXPECT_EQ(OptionsOf(s), (PrintOptions{true, detail, reference}));
            s = State(true, detail, reference);
            ApplyDetailRule(s);
            EXPECT_EQ(OptionsOf(s), (PrintOptions{true, detail, reference}));
        }
    }
}

TEST(PrintOptionRules, OptionsAreShownAsGivenAndAnUnknownDetailLeavesTheRadioButtons)
{
    struct Case {
        PrintOptions given;
        PrintOptions shown;  // from a fresh dialog's state
    };
    // ApplyOptions does not run the rules. Every model off with Low stays that way, although a
    // click would turn it into High.
    const Case cases[] = {
        {{false, 1, false}, {false, 1, false}},  // no rule applies
        {{false, 0, true}, {false, 0, true}},
        {{true, 2, false}, {true, 2, false}},
        {{true, 3, true}, {true, 1, true}},
        {{false, -1, true}, {false, 1, true}},
    };
    for (const Case& c : cases) {
        PrintOptionsState s;
        ApplyOptions(s, c.given);
        EXPECT_EQ(OptionsOf(s), c.shown) << c.given;
    }
}

TEST(PrintDialog, ControlsStandWhereTheyBelongAndTheDialogIsCentred)
{
    // A parent of nullptr, which the centring check below relies on.
    PrintDialog dialog(nullptr, -1);
    EXPECT_EQ(dialog.GetTitle(), "VOSKU Print Options");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(200, 200));
    EXPECT_EQ(dialog.GetWindowStyleFlag() & wxRESIZE_BORDER, 0);

    struct Expected {
        wxWindow* control;
        const char* name;
        long id;
        const char* label;
        wxPoint position;
        // The buttons keep the toolkit's own size, so only their position is checked.
        wxSize size;  // wxDefaultSize: the toolkit's own
    };
    const Expected controls[] = {
        {dialog.StaticBox1, "ID_STATICBOX1", PrintDialog::ID_STATICBOX1, "Model Print Options", {8, 8}, {184, 40}},
        {dialog.StaticBox2, "ID_STATICBOX2", PrintDialog::ID_STATICBOX2, "Squad Breakdown Print Options", {8, 48},
         {184, 72}},
        {dialog.StaticBox3, "ID_STATICBOX3", PrintDialog::ID_STATICBOX3, "Reference Print Options", {8, 120},
         {184, 40}},
        {dialog.CheckBox1, "ID_CHECKBOX1", PrintDialog::ID_CHECKBOX1, "Print card for every model", {16, 24},
         {168, 16}},
        {dialog.RadioButton1, "ID_RADIOBUTTON1", PrintDialog::ID_RADIOBUTTON1, "High detail", {16, 64}, {160, 16}},
        {dialog.RadioButton2, "ID_RADIOBUTTON2", PrintDialog::ID_RADIOBUTTON2, "Low detail", {16, 80}, {112, 16}},
        {dialog.RadioButton3, "ID_RADIOBUTTON3", PrintDialog::ID_RADIOBUTTON3, "Don't print", {16, 96}, {128, 16}},
        {dialog.CheckBox2, "ID_CHECKBOX2", PrintDialog::ID_CHECKBOX2, "Print reference", {16, 136}, {168, 16}},
        {dialog.Button1, "ID_BUTTON1", PrintDialog::ID_BUTTON1, "OK", {8, 168}, wxDefaultSize},
        {dialog.Button2, "ID_BUTTON2", PrintDialog::ID_BUTTON2, "Cancel", {112, 168}, wxDefaultSize},
    };
    ASSERT_NE(dialog.Panel1, nullptr);
    EXPECT_EQ(dialog.Panel1->GetName(), "ID_PANEL1");
    EXPECT_EQ(dialog.Panel1->GetId(), PrintDialog::ID_PANEL1);
    EXPECT_EQ(dialog.Panel1->GetRect(), wxRect(0, 0, 200, 200));
    const wxWindowList& children = dialog.Panel1->GetChildren();
    ASSERT_EQ(children.size(), std::size(controls));
    std::size_t i = 0;
    for (wxWindow* child : children) {
        const Expected& e = controls[i++];
        SCOPED_TRACE(e.name);
        // Each child in creation order is the very control the dialog publishes under that member
        // name.
        EXPECT_EQ(child, e.control) << "creation order";
        EXPECT_EQ(child->GetName(), e.name);
        EXPECT_EQ(child->GetId(), e.id);
        EXPECT_EQ(child->GetLabel(), e.label);
        EXPECT_EQ(child->GetPosition(), e.position);
        if (e.size != wxDefaultSize) {
            EXPECT_EQ(child->GetSize(), e.size);
        }
        // The check covers every child, the radio buttons included.
        EXPECT_FALSE(child->HasFlag(wxRB_GROUP));
    }
    // Centred on the screen, as it has no parent here.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxRect rect = dialog.GetRect();
    // A tolerance of 2 pixels allows for halving odd widths and heights.
    EXPECT_NEAR(rect.x + rect.width / 2, screen.x + screen.width / 2, 2);
    EXPECT_NEAR(rect.y + rect.height / 2, screen.y + screen.height / 2, 2);
    // No standard OK or Cancel identifier, as in the identifier check with Player Info.
    EXPECT_EQ(dialog.FindWindow(wxID_OK), nullptr);
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL), nullptr);
    // Escape is pointed at "Cancel" instead.
    EXPECT_EQ(dialog.GetEscapeId(), PrintDialog::ID_BUTTON2);
}

TEST(PrintDialog, SetOptionsShowsEachCombinationAndReadsBackAsTheCallerReadsIt)
{
    struct Case {
        PrintOptions given;
        PrintOptions back;
    };
    // Each given set is shown and read back unchanged, except detail 3 and -1, which come back as
    // Low, the fresh dialog's selection.
    const Case cases[] = {
        {{false, 1, false}, {false, 1, false}}, {{false, 0, true}, {false, 0, true}},
        {{true, 2, true}, {true, 2, true}},     {{true, 0, false}, {true, 0, false}},
        {{true, 3, true}, {true, 1, true}},     {{true, -1, false}, {true, 1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.given));
        PrintDialog dialog(nullptr, -1);
        dialog.SetOptions(c.given.printEveryModel, c.given.printDetail, c.given.printReference);
        EXPECT_EQ(ReadBack(dialog), c.back);
        // ReadOptions, used by the dialog's caller, must agree with reading the controls directly.
        EXPECT_EQ(dialog.ReadOptions(), c.back);
        EXPECT_EQ(SelectedCount(dialog), 1);
    }
    // A second SetOptions replaces the first, in every direction.
    PrintDialog dialog(nullptr, -1);
    // First Don't print, then High: the earlier selection must be cleared, not added to.
    dialog.SetOptions(true, 0, true);
    dialog.SetOptions(true, 2, true);
    EXPECT_EQ(ReadBack(dialog), (PrintOptions{true, 2, true}));
    // Back to Low with every model off. SetOptions applies no rule, so this is not turned into
    // High.
    dialog.SetOptions(false, 1, false);
    EXPECT_EQ(ReadBack(dialog), (PrintOptions{false, 1, false}));
    EXPECT_EQ(SelectedCount(dialog), 1);
}

TEST(PrintDialog, ThePlayersClicksFollowTheRulesAndOkOrCancelEndsIt)
{
    struct Case {
        const char* what;
        PrintOptions given;  // through SetOptions; none for a fresh dialog
        bool fresh;
        std::function<void(PrintDialog*)> player;
        int result;
        PrintOptions back;
    };
    // A fresh dialog shows every model checked, Low detail and reference checked. Its first click
    // on CheckBox1 unchecks every model, and the rule then selects High.
    const Case cases[] = {
        {"OK on a fresh dialog", {}, true, [](PrintDialog*) {}, wxID_OK, {true, 1, true}},
        {"every model unchecked while Low is selected", {}, true, [](PrintDialog* d) { Click(d->CheckBox1); },
         wxID_OK, {false, 2, true}},
        {"every model unchecked while Don't print is selected", {true, 0, true}, false,
         [](PrintDialog* d) { Click(d->CheckBox1); }, wxID_OK, {false, 2, true}},
        {"every model unchecked while High is selected", {true, 2, false}, false,
         [](PrintDialog* d) { Click(d->CheckBox1); }, wxID_OK, {false, 2, false}},
        {"every model checked again", {false, 2, true}, false, [](PrintDialog* d) { Click(d->CheckBox1); },
         wxID_OK, {true, 2, true}},
        {"OK after SetOptions(false, 1, false)", {false, 1, false}, false, [](PrintDialog*) {}, wxID_OK,
         {false, 1, false}},
        {"Don't print while every model is off", {false, 1, false}, false,
         [](PrintDialog* d) { Click(d->RadioButton3); }, wxID_OK, {true, 0, false}},
        {"Low detail while every model is off", {false, 2, true}, false,
         [](PrintDialog* d) { Click(d->RadioButton2); }, wxID_OK, {true, 1, true}},
        {"High detail never touches every model", {false, 1, true}, false,
         [](PrintDialog* d) { Click(d->RadioButton1); }, wxID_OK, {false, 2, true}},
        {"reference is independent", {false, 2, true}, false, [](PrintDialog* d) { Click(d->CheckBox2); }, wxID_OK,
         {false, 2, false}},
        {"Cancel", {}, true,
         [](PrintDialog* d) {
             // The reference change is still in the controls after Cancel. The dialog does not
             // restore them, and the caller must check the result.
             Click(d->CheckBox2);
             Click(d->Button2);
         },
         wxID_CANCEL, {true, 1, false}},
        // Escape presses "Cancel", although no button has the toolkit's Cancel identifier.
        {"Escape", {}, true,
         [](PrintDialog* d) {
             Click(d->CheckBox2);
             // PressEscape resets the return code and then lets the char hook end the dialog. The
             // code left behind is wxID_CANCEL.
             PressEscape(d);
         },
         wxID_CANCEL, {true, 1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintDialog dialog(nullptr, -1);
        // The flag, not the contents of given, decides whether SetOptions is called, since an
        // empty given is itself a valid set.
        if (!c.fresh)
            dialog.SetOptions(c.given.printEveryModel, c.given.printDetail, c.given.printReference);
        int result = 0;
        {
            ScopedEndModalOutsideLoop endModal;
            wxTEST_DIALOG(result = dialog.ShowModal(), ExpectDialog<PrintDialog>([&c](PrintDialog* d) {
                              c.player(d);
                              // A return code still 0 means no button has ended the dialog, so OK
                              // is clicked. The cases that end with Cancel or Escape keep their
                              // own result.
                              if (d->GetReturnCode() == 0)  // the player's last act is OK
                                  Click(d->Button1);
                              return d->GetReturnCode();
                          }));
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(ReadBack(dialog), c.back);
        // Whatever the clicks, exactly one radio button stays selected.
        EXPECT_EQ(SelectedCount(dialog), 1);
    }
}

// The real Escape key on the shown dialog, as a player presses it.
TEST(PrintDialog, TheEscapeKeyEndsTheShownDialogAsCancelDoes)
{
    ASSERT_TRUE(HaveXdotool()) << "xdotool is needed (scripts/install-deps installs it)";
    PrintDialog dialog(nullptr, -1);
    int result = 0;
    // Sends a real Escape key to the dialog with this title while ShowModal runs its own loop.
    EXPECT_TRUE(PressKeysInModal("VOSKU Print Options", {"Escape"}, [&] { result = dialog.ShowModal(); }));
    EXPECT_EQ(result, wxID_CANCEL);
}
