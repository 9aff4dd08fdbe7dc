// Every change that the force file keeps marks a saved force unsaved where the
// player makes it, the player details typed in Player Info included: File >
// Quit then asks before the force is lost, and after Save it closes without a
// question. Opening a force and New leave it saved.
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menuitem.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "saved_force.h"
#include "settings/print_dialog.h"
#include "ui/entry_dialogs.h"
#include "ui/message_box.h"

using namespace saved_force;

namespace {

// Must match the box text exactly, including the newline and the double space; the Yes and Cancel
// tests share it.
const wxString DOCTRINE_QUESTION = "Selecting a doctrine may result in non-faction\n models being removed.  Continue?";

// Fixture helpers that act as the player: each sends the event the control would send and lets the
// frame's handlers run at once.
class UnsavedChanges : public SavedForce {
protected:
    // Compares column 0 exactly; when no row matches it records a failure and returns row 0, so
    // the test goes on.
    int RowNamed(wxWindowID id, const wxString& name)
    {
        const wxGrid* grid = Grid(id);
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            if (grid->GetCellValue(r, 0) == name)
                return r;
        ADD_FAILURE() << "no row " << name << " in " << DRAMIKFrame::IdName(id);
        return 0;
    }
    void Click(wxWindowID grid, int row) { GridEvent(grid, wxEVT_GRID_CELL_LEFT_CLICK, row); }
    void DoubleClick(wxWindowID grid, int row) { GridEvent(grid, wxEVT_GRID_CELL_LEFT_DCLICK, row); }
    // The handler reads the line from the event's int, so the line is set there; the list's own
    // selection is not changed.
    void ListDoubleClick(wxWindowID id, int line)
    {
        auto* list = Find<wxListBox>(id);
        wxCommandEvent event(wxEVT_LISTBOX_DCLICK, list->GetId());
        event.SetEventObject(list);
        event.SetInt(line);
        list->GetEventHandler()->ProcessEvent(event);
    }
    // A squads grid row chosen for Rename, Remove or Duplicate.
    void SelectSquadRow(int row)
    {
        // Both the grid's visible selection and the frame's own selected squad index are set,
        // because the buttons here read the frame's index.
        Grid(DRAMIKFrame::ID_GRID1)->SelectRow(row);
        Access::SelectedSquad(frame) = row;
    }
    // Sends the arrow step itself; the spin button's value is not changed.
    void Spin(bool up)
    {
        auto* spin = Find<wxSpinButton>(DRAMIKFrame::ID_SPINBUTTON1);
        wxSpinEvent event(up ? wxEVT_SCROLL_LINEUP : wxEVT_SCROLL_LINEDOWN, spin->GetId());
        event.SetEventObject(spin);
        spin->GetEventHandler()->ProcessEvent(event);
    }
    void ChooseTurret(bool on)
    {
        // ID_RADIOBUTTON4 stands for a turret and ID_RADIOBUTTON3 for none; SetValue sends no
        // event, so Command reports the choice.
        const wxWindowID id = on ? DRAMIKFrame::ID_RADIOBUTTON4 : DRAMIKFrame::ID_RADIOBUTTON3;
        Find<wxRadioButton>(id)->SetValue(true);
        Command(id, wxEVT_RADIOBUTTON);
    }
    // Choosing a check item of the Options menu: the toolkit flips its mark, then reports it.
    void Toggle(wxMenuItem* item)
    {
        // Flips the mark first, as the toolkit would, so the handler reads the new state.
        item->Check(!item->IsChecked());
        SendMenu(frame, item->GetId());
    }
    // A text typed into a box of the force header.
    void Type(const char* box, const wxString& text) { NamedBox(frame, box)->SetValue(text); }
    // The squad's member of this model, on the Upgrades page.
    int Member(const wxString& model) { return Access::Roster(frame).FindMemberByName(0, model); }
    // Counts upgrades of that model's member in squad 0.
    int UpgradeCount(const wxString& model)
    {
        return Access::Roster(frame).GetMember(0, Member(model))->GetUpgradeCount();
    }
    void ClickOnUpgradesPage(const wxString& model)
    {
        // Picks the first squad on the Upgrades page; the member's index in that squad is used as
        // the grid row, so the grid lists members in roster order.
        ChoiceEvent(DRAMIKFrame::ID_CHOICE3, 0);
        Click(DRAMIKFrame::ID_GRID5, Member(model));
    }
};

// One change the player makes to the saved force.
struct Change {
    // Label of the change; it also gives the name of the test case.
    const char* what;
    // Makes the change on the running fixture and checks that it took effect.
    std::function<void(class ForceChange&)> make;
};

// Lets googletest show the label of a failing case instead of the object's bytes.
void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.what;
}

// Runs the unsaved-changes check once for each change in All().
class ForceChange : public UnsavedChanges, public ::testing::WithParamInterface<Change> {
public:
    static std::vector<Change> All();
};

std::vector<Change> ForceChange::All()
{
    // Each entry starts from the fixture's saved force, and its checks depend on that force: squad
    // 0 holds two members, there are two squads and three bunkers, bunker 0 has two spaces and a
    // turret, and bunker 1 has no turret.
    return {
        {"a unit bought",
         [](ForceChange& t) {
             // Chooses the first squad on the units page before buying into it.
             t.ChoiceEvent(DRAMIKFrame::ID_CHOICE2, 0);
             t.DoubleClick(DRAMIKFrame::ID_GRID4, t.RowNamed(DRAMIKFrame::ID_GRID4, "Ridgeback"));
             EXPECT_EQ(Access::Roster(t.frame).GetMemberCount(0), 3);
         }},
        {"a unit removed",
         [](ForceChange& t) {
             t.ChoiceEvent(DRAMIKFrame::ID_CHOICE2, 0);
             // A double click on a member row removes that unit, taking squad 0 from 2 members to
             // 1.
             t.DoubleClick(DRAMIKFrame::ID_GRID3, 1);
             EXPECT_EQ(Access::Roster(t.frame).GetMemberCount(0), 1);
         }},
        {"an upgrade bought",
         [](ForceChange& t) {
             t.ClickOnUpgradesPage("Ridgeback");
             t.DoubleClick(DRAMIKFrame::ID_GRID6, t.RowNamed(DRAMIKFrame::ID_GRID6, "Elite Crew"));
             EXPECT_EQ(t.UpgradeCount("Ridgeback"), 1);
         }},
        {"an upgrade sold",
         [](ForceChange& t) {
             t.ClickOnUpgradesPage("Mule");
             t.ListDoubleClick(DRAMIKFrame::ID_LISTBOX6, 0);
             EXPECT_EQ(t.UpgradeCount("Mule"), 0);
         }},
        {"a squad added",
         [](ForceChange& t) {
             // SetValue and SetSelection send no event, so the radio choice is reported through
             // Command and the combo box is read when the button is pressed.
             t.Find<wxRadioButton>(DRAMIKFrame::ID_RADIOBUTTON1)->SetValue(true);
             t.Command(DRAMIKFrame::ID_RADIOBUTTON1, wxEVT_RADIOBUTTON);
             t.Find<wxComboBox>(DRAMIKFrame::ID_COMBOBOX2)->SetSelection(1);
             t.Command(DRAMIKFrame::ID_BUTTON1, wxEVT_BUTTON);
             EXPECT_EQ(Access::Roster(t.frame).GetSquadCount(), 3);
         }},
        {"a squad renamed",
         [](ForceChange& t) {
             t.SelectSquadRow(1);
             // Answers the text prompt that the button opens; the answer lasts only while this
             // object lives.
             ScopedEntryDialogs dialogs;
             dialogs.AnswerText("Reserve");
             t.Command(DRAMIKFrame::ID_BUTTON3, wxEVT_BUTTON);
             EXPECT_EQ(Access::Roster(t.frame).GetSquadLabel(1), "Reserve");
         }},
        {"a squad duplicated",
         [](ForceChange& t) {
             t.SelectSquadRow(0);
             t.Command(DRAMIKFrame::ID_BUTTON8, wxEVT_BUTTON);
             EXPECT_EQ(Access::Roster(t.frame).GetSquadCount(), 3);
         }},
        {"a squad removed",
         [](ForceChange& t) {
             t.SelectSquadRow(1);
             t.Command(DRAMIKFrame::ID_BUTTON2, wxEVT_BUTTON);
             EXPECT_EQ(Access::Roster(t.frame).GetSquadCount(), 1);
         }},
        {"support bought",
         [](ForceChange& t) {
             ScopedEntryDialogs dialogs;
             dialogs.AnswerNumber(1);
             // Row 1 of the support catalogue bought with quantity 1 adds a second purchase.
             t.DoubleClick(DRAMIKFrame::ID_GRID8, 1);
             EXPECT_EQ(Access::Support(t.frame).GetPurchaseCount(), 2);
         }},
        {"support changed",
         [](ForceChange& t) {
             ScopedEntryDialogs dialogs;
             dialogs.AnswerNumber(5);
             // Double-clicking purchased row 0 asks for a quantity, and 5 replaces the one held.
             t.DoubleClick(DRAMIKFrame::ID_GRID7, 0);
             const SupportManager& support = Access::Support(t.frame);
             EXPECT_EQ(support.GetPurchasedQuantity(support.GetItemID(0)), 5);
         }},
        {"a bunker added",
         [](ForceChange& t) {
             t.Command(DRAMIKFrame::ID_BUTTON4, wxEVT_BUTTON);
             EXPECT_EQ(Access::Bunkers(t.frame).GetCount(), 4);
         }},
        {"a bunker removed",
         [](ForceChange& t) {
             // The click makes bunker 0 current before the button removes it: 3 bunkers become 2.
             t.Click(DRAMIKFrame::ID_GRID9, 0);
             t.Command(DRAMIKFrame::ID_BUTTON5, wxEVT_BUTTON);
             EXPECT_EQ(Access::Bunkers(t.frame).GetCount(), 2);
         }},
        {"a bunker renamed",
         [](ForceChange& t) {
             // Rename reads the grid's selection, so the row is selected rather than clicked.
             t.Grid(DRAMIKFrame::ID_GRID9)->SelectRow(0);
             ScopedEntryDialogs dialogs;
             dialogs.AnswerText("Keep");
             t.Command(DRAMIKFrame::ID_BUTTON6, wxEVT_BUTTON);
             EXPECT_EQ(Access::Bunkers(t.frame).GetName(0), "Keep");
         }},
        {"a bunker space added",
         [](ForceChange& t) {
             t.Click(DRAMIKFrame::ID_GRID9, 0);
             // Bunker 0 starts with 2 spaces, so one step up gives 3 and one step down gives 1.
             t.Spin(true);
             EXPECT_EQ(Access::Bunkers(t.frame).GetSpaces(0), 3);
         }},
        {"a bunker space taken away",
         [](ForceChange& t) {
             t.Click(DRAMIKFrame::ID_GRID9, 0);
             t.Spin(false);
             EXPECT_EQ(Access::Bunkers(t.frame).GetSpaces(0), 1);
         }},
        {"a number of bunker spaces typed",
         [](ForceChange& t) {
             t.Click(DRAMIKFrame::ID_GRID9, 0);
             ScopedEntryDialogs dialogs;
             dialogs.AnswerNumber(4);
             // The dialog answer is still in force when the queued event runs below, since both
             // happen inside this lambda.
             t.Command(DRAMIKFrame::ID_LISTBOX8, wxEVT_LISTBOX_DCLICK);
             // The dialog opens once the list has finished with the click.
             wxTheApp->ProcessPendingEvents();
             EXPECT_EQ(Access::Bunkers(t.frame).GetSpaces(0), 4);
         }},
        {"a bunker turret taken away",
         [](ForceChange& t) {
             t.Click(DRAMIKFrame::ID_GRID9, 0);
             // Bunker 0 starts with a turret and bunker 1 without one, so each case is a real
             // change.
             t.ChooseTurret(false);
             EXPECT_FALSE(Access::Bunkers(t.frame).HasTurret(0));
         }},
        {"a bunker turret bought",
         [](ForceChange& t) {
             t.Click(DRAMIKFrame::ID_GRID9, 1);
             t.ChooseTurret(true);
             EXPECT_TRUE(Access::Bunkers(t.frame).HasTurret(1));
         }},
        {"a bunker weapon replaced after Yes",
         [](ForceChange& t) {
             t.Click(DRAMIKFrame::ID_GRID9, 0);
             const int before = Access::Bunkers(t.frame).GetWeaponId(0);
             // Mounting a different weapon over an existing one asks first; Yes lets the
             // replacement happen.
             wxTEST_DIALOG(t.DoubleClick(DRAMIKFrame::ID_GRID10, t.OtherWeaponRow()),
                           ExpectMessageBox("Replace existing weapon?", ALERT, wxICON_QUESTION, wxID_YES));
             EXPECT_NE(Access::Bunkers(t.frame).GetWeaponId(0), before);
         }},
        {"a bunker weapon taken away",
         [](ForceChange& t) {
             t.Click(DRAMIKFrame::ID_GRID9, 0);
             t.ListDoubleClick(DRAMIKFrame::ID_LISTBOX7, 0);
             // Weapon id -1 means an empty mount.
             EXPECT_EQ(Access::Bunkers(t.frame).GetWeaponId(0), -1);
         }},
        {"a bunker weapon mounted",
         [](ForceChange& t) {
             // Bunker 2 starts with an empty mount, so row 0 of the weapon grid goes straight on
             // without a question.
             t.Click(DRAMIKFrame::ID_GRID9, 2);
             t.DoubleClick(DRAMIKFrame::ID_GRID10, 0);
             EXPECT_GE(Access::Bunkers(t.frame).GetWeaponId(2), 0);
         }},
        {"the TVP typed",
         [](ForceChange& t) {
             // Type uses SetValue, which sends a text event, so the frame parses the box: "50000"
             // becomes a budget total of 50000.
             t.Type("ID_TEXTCTRL2", "50000");
             EXPECT_EQ(Access::Budget(t.frame).GetTotal(), 50000);
         }},
        {"the C3 bonus typed",
         [](ForceChange& t) {
             t.Type("ID_TEXTCTRL6", "5");
             EXPECT_EQ(Access::C3(t.frame).GetBonus(), 5);
         }},
        {"the force name typed", [](ForceChange& t) { t.Type("ID_TEXTCTRL1", "Iron Tide II"); }},
        {"Hard Limit TVP chosen", [](ForceChange& t) { t.Toggle(Access::HardLimitTVP(t.frame)); }},
        {"Hard Limit Squads chosen", [](ForceChange& t) { t.Toggle(Access::HardLimitSquads(t.frame)); }},
        {"User Models chosen", [](ForceChange& t) { t.Toggle(Access::UserModels(t.frame)); }},
        {"a faction typed",
         [](ForceChange& t) {
             // A name not in the faction list marks the faction as custom.
             Access::FactionBox(t.frame)->SetValue("Raiders");
             EXPECT_TRUE(Access::CustomFaction(t.frame));
         }},
        {"a faction chosen from the list",
         [](ForceChange& t) {
             // SetSelection sends no event, so the choice is reported through Command, which
             // clears the custom flag.
             Access::FactionBox(t.frame)->SetSelection(1);
             t.Command(DRAMIKFrame::ID_COMBOBOX1, wxEVT_COMBOBOX);
             EXPECT_FALSE(Access::CustomFaction(t.frame));
         }},
        {"a doctrine chosen after Yes",
         [](ForceChange& t) {
             // Doctrine 1 is kept only because the question is answered OK.
             wxTEST_DIALOG(t.ChoiceEvent(DRAMIKFrame::ID_CHOICE1, 1),
                           ExpectMessageBox(DOCTRINE_QUESTION, ALERT, wxICON_QUESTION, wxID_OK));
             EXPECT_EQ(Access::DoctrineChoice(t.frame)->GetSelection(), 1);
         }},
    };
}

// Builds the test name from the label: non-alphanumeric characters are dropped and each following
// character is capitalised, so "a unit bought" gives "AUnitBought" and "the C3 bonus typed" gives
// "TheC3BonusTyped".
std::string CaseName(const ::testing::TestParamInfo<Change>& info)
{
    std::string name;
    bool upper = true;
    for (const char* c = info.param.what; *c; ++c) {
        // The cast keeps isalnum and toupper away from negative char values, which they are
        // undefined for.
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

}  // namespace

// The change must mark the force unsaved, make Quit ask, and after Save let Quit close without a
// box.
TEST_P(ForceChange, IsAskedAboutAtQuitUntilSaved)
{
    GetParam().make(*this);
    EXPECT_TRUE(Access::Dirty(frame));
    // Stops the test here if the helper failed fatally, so Save does not run on a frame in an
    // unknown state.
    ASSERT_NO_FATAL_FAILURE(ExpectQuitAsks());
    Save();
    // An unexpected box would fail the test.
    SendMenu(frame, DRAMIKFrame::ID_MENUITEM_QUIT);
    // A closing frame is only scheduled for destruction; this shows that Quit went ahead.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

// Makes one test per change, named by CaseName.
INSTANTIATE_TEST_SUITE_P(EveryChangeTheFileKeeps, ForceChange, ::testing::ValuesIn(ForceChange::All()), CaseName);

TEST_F(UnsavedChanges, ADeclinedDoctrineChangesNothing)
{
    wxTEST_DIALOG(ChoiceEvent(DRAMIKFrame::ID_CHOICE1, 1),
                  ExpectMessageBox(DOCTRINE_QUESTION, ALERT, wxICON_QUESTION, wxID_CANCEL));
    // Cancel must leave the choice at doctrine 0 and the force saved.
    EXPECT_EQ(Access::DoctrineChoice(frame)->GetSelection(), 0);
    EXPECT_FALSE(Access::Dirty(frame));
}

TEST_F(UnsavedChanges, AGenerationRunIsAskedAboutAndNewLeavesNothingToSave)
{
    // A run of the sample's size.
    Type("ID_TEXTCTRL2", "3000");
    Save();
    std::vector<wxString> boxes;
    {
        // Records every box the run shows and answers OK, so no box stops the run.
        ScopedMessageBoxHandler record([&boxes](const wxString& message, const wxString&, long) {
            boxes.push_back(message);
            return wxOK;
        });
        Command(DRAMIKFrame::ID_BUTTON9, wxEVT_BUTTON);
    }
    ASSERT_FALSE(boxes.empty());
    // On failure the last message shows why the run may not have changed the force.
    EXPECT_TRUE(Access::Dirty(frame)) << boxes.back();
    ASSERT_NO_FATAL_FAILURE(ExpectQuitAsks());

    // New discards the generated force after Yes and leaves a force with nothing to save.
    wxTEST_DIALOG(NewForce(frame), DiscardQuestion(wxID_YES));
    EXPECT_FALSE(Access::Dirty(frame));
    SendMenu(frame, DRAMIKFrame::ID_MENUITEM_QUIT);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame));
}

namespace {

// Player Info answered "OK" after the player name was typed over.
ExpectDialog<NameDialog> PlayerInfoNamed(const wxString& name)
{
    // Types over the player name with ChangeValue, which sends no text event, then clicks the
    // dialog's button and returns OK as its result.
    return ExpectDialog<NameDialog>([name](NameDialog* dialog) {
        ScopedEndModalOutsideLoop endModal;
        dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName("ID_TEXTCTRL1", dialog))->ChangeValue(name);
        Click(dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON1", dialog)));
        return wxID_OK;
    });
}

ExpectDialog<PrintDialog> PrintOptionsCancelled()
{
    // Cancelling print options stops the export or print after Player Info, so nothing is written.
    return ExpectDialog<PrintDialog>([](PrintDialog*) { return wxID_CANCEL; });
}

}  // namespace

// The player details go into the force file: typed over in Player Info on the
// way to an export, a print or a save that does not happen, they are a change
// that Quit asks about. The same texts again change nothing.
TEST_F(UnsavedChanges, PlayerDetailsChangedForAnExportPrintOrSaveAreAChange)
{
    // The force check passes: the squad checks and the support status as the
    // pages would have left them for a sound force.
    const auto passCheck = [this] {
        for (int i = 0; i < Access::Roster(frame).GetSquadCount(); ++i)
            Access::Roster(frame).SetSquadStatus(i, 0);
        // Marks support as met, the last part of the force check.
        Access::SupportMet(frame) = true;
    };
    struct Route {
        const char* what;
        std::function<void(const wxString& name)> run;
    };
    // Each route passes through Player Info and stops at a later box, so only the player details
    // can change.
    const Route routes[] = {
        {"Export PDF, print options cancelled",
         [&](const wxString& name) {
             passCheck();
             wxTEST_DIALOG(SendMenu(frame, DRAMIKFrame::ID_MENUITEM_EXPORTPDF), PlayerInfoNamed(name),
                           PrintOptionsCancelled());
         }},
        {"Print, print options cancelled",
         [&](const wxString& name) {
             passCheck();
             wxTEST_DIALOG(SendMenu(frame, DRAMIKFrame::ID_MENUITEM_PRINT), PlayerInfoNamed(name),
                           PrintOptionsCancelled());
         }},
        {"Save, overwrite answered No",
         [this](const wxString& name) {
             // Answering No to the overwrite leaves the file as it was, so the new details stay
             // unsaved.
             wxTEST_DIALOG(SaveForce(frame), PlayerInfoNamed(name),
                           ExpectMessageBox("Overwrite existing file?", ALERT, wxICON_QUESTION, wxID_NO));
         }},
    };
    // Per route: "Bob", the saved name, must change nothing; "Carol" must mark the force unsaved;
    // after Save, "Carol" again must change nothing.
    for (const Route& route : routes) {
        SCOPED_TRACE(route.what);
        route.run("Bob");
        EXPECT_FALSE(Access::Dirty(frame)) << "the same details";
        route.run("Carol");
        EXPECT_EQ(Access::Player(frame), "Carol||");
        EXPECT_TRUE(Access::Dirty(frame));
        ASSERT_NO_FATAL_FAILURE(ExpectQuitAsks());
        // Saved with Carol: the next route starts from a saved force again.
        Save();
        EXPECT_FALSE(Access::Dirty(frame));
        route.run("Carol");
        EXPECT_FALSE(Access::Dirty(frame));
        // Restores Bob with empty other fields and saves, so every route starts from the same
        // saved details.
        Access::SetPlayer(frame, "Bob", "", "");
        Save();
    }
}
