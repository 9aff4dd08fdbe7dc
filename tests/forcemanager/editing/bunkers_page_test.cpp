// The Bunkers page: adding, removing and renaming bunkers, their spaces by
// dialog and spin button, and the weapons and turrets they mount.
#include <vector>

#include <wx/app.h>

#include "support_bunkers_access.h"

// After the toolkit's headers, which tell which port this is.
#if defined(__WXGTK3__)
#include <gtk/gtk.h>
#endif

namespace {

// Builds one weapon entry for the fixture data. By default the weapon is of size class 12, may go
// on a ZEK and on a vehicle, and can be bought; the last four arguments let one entry break one of
// these.
WeaponFixture Weapon(const wxString& name, int tv, int listOrder, int sizeClass = 12, bool zek = true,
                     bool vehicle = true, bool purchasable = true)
{
    WeaponFixture w;
    w.name = name;
    w.tv = tv;
    w.listOrder = listOrder;
    w.sizeClass = sizeClass;
    w.forZEK = zek;
    w.forVehicle = vehicle;
    w.purchasable = purchasable;
    return w;
}

// Nine weapons, of which the weapon grid test expects only five to be listed. "Oversized" (size
// class 13), "Tank Only" (not for a ZEK), "Walker Only" (not for a vehicle) and "Not Sold" (not
// purchasable) each fail one rule. The TVs from 0 to 70 give the budget tests distinct costs.
std::vector<WeaponFixture> BunkerWeapons()
{
    return {
        Weapon("Gun 40", 40, 1),
        Weapon("Gun 70", 70, 2),
        Weapon("Oversized", 30, 3, 13),
        Weapon("Gun 60", 60, 4),
        Weapon("Tank Only", 30, 5, 4, false, true),
        Weapon("Walker Only", 30, 6, 4, true, false),
        Weapon("Not Sold", 30, 7, 4, true, true, false),
        Weapon("Gun 50", 50, 8),
        Weapon("Free Gun", 0, 9),
    };
}

// Drives the Bunkers page of the main frame by sending its controls the events a user's clicks
// would send; the helpers name the page's controls by their window ids.
class BunkersPage : public SupportBunkersPage {
protected:
    // Starts the frame with the nine weapons above and an empty second list, so each test begins
    // with no bunker.
    void SetUp() override { StartWith(BunkerWeapons(), {}); }

    wxGrid* Bunkers() { return Grid(DRAMIKFrame::ID_GRID9); }
    wxGrid* Weapons() { return Grid(DRAMIKFrame::ID_GRID10); }
    wxRadioButton* NoTurret() { return Find<wxRadioButton>(DRAMIKFrame::ID_RADIOBUTTON3); }
    wxRadioButton* Turret() { return Find<wxRadioButton>(DRAMIKFrame::ID_RADIOBUTTON4); }
    wxListBox* SpacesLine() { return Find<wxListBox>(DRAMIKFrame::ID_LISTBOX8); }
    wxListBox* WeaponLine() { return Find<wxListBox>(DRAMIKFrame::ID_LISTBOX7); }

    void Add() { Command(DRAMIKFrame::ID_BUTTON4, wxEVT_BUTTON); }
    void Remove() { Command(DRAMIKFrame::ID_BUTTON5, wxEVT_BUTTON); }
    void Rename() { Command(DRAMIKFrame::ID_BUTTON6, wxEVT_BUTTON); }
    void ClickBunker(int row) { GridEvent(DRAMIKFrame::ID_GRID9, wxEVT_GRID_CELL_LEFT_CLICK, row); }
    // Finds a weapon's row by the name in column 0. The grid can be re-sorted, so rows are looked
    // up rather than fixed; an unknown name records a failure and falls back to row 0.
    int WeaponRow(const wxString& name)
    {
        for (int r = 0; r < Weapons()->GetNumberRows(); ++r)
            if (Weapons()->GetCellValue(r, 0) == name)
                return r;
        ADD_FAILURE() << "no weapon row " << name;
        return 0;
    }
    // Mounting is a double click on the weapon's row, and it goes to the bunker currently
    // selected.
    void Mount(const wxString& name) { GridEvent(DRAMIKFrame::ID_GRID10, wxEVT_GRID_CELL_LEFT_DCLICK, WeaponRow(name)); }
    void ChooseTurret(bool on)
    {
        // A click on a radio button chooses it first, then reports it.
        (on ? Turret() : NoTurret())->SetValue(true);
        Command(on ? DRAMIKFrame::ID_RADIOBUTTON4 : DRAMIKFrame::ID_RADIOBUTTON3, wxEVT_RADIOBUTTON);
    }
    // A click (wxEVT_LISTBOX) or double click on the spaces line; the dialog it
    // asks for opens once the events of the click have run.
    void ClickSpacesLine(wxEventType type)
    {
        // The handler only queues the dialog, so without running the pending events here the
        // caller would count its requests before any was made.
        Command(DRAMIKFrame::ID_LISTBOX8, type);
        wxTheApp->ProcessPendingEvents();
    }
    // Sets a bunker's spaces through the dialog a single click asks for, answering it with n, and
    // requires that exactly one dialog was asked for.
    void SetSpaces(int n)
    {
        ScopedEntryDialogs dialogs;
        dialogs.AnswerNumber(n);
        ClickSpacesLine(wxEVT_LISTBOX);
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
    }
    // The four columns of a bunker row are name, spaces, mounted weapon and value, e.g.
    // {"B001-Bunker", "1", "", "25"} for a new bunker.
    std::vector<wxString> Row(int r)
    {
        std::vector<wxString> cells;
        for (int c = 0; c < 4; ++c)
            cells.push_back(Bunkers()->GetCellValue(r, c));
        return cells;
    }
    using Cells = std::vector<wxString>;
};

}  // namespace

// A new bunker has one space at 25, so three cost 75. The panel keeps showing the first bunker
// while rows are added after it.
TEST_F(BunkersPage, AddingKeepsTheFirstBunkerInThePanel)
{
    Add();
    Add();
    Add();
    ASSERT_EQ(Bunkers()->GetNumberRows(), 3);
    EXPECT_EQ(Row(0), (Cells{"B001-Bunker", "1", "", "25"}));
    EXPECT_EQ(Row(1), (Cells{"B002-Bunker", "1", "", "25"}));
    EXPECT_EQ(Row(2), (Cells{"B003-Bunker", "1", "", "25"}));
    EXPECT_EQ(SupportSpent(), 75);
    EXPECT_TRUE(Access::Dirty(frame));
    EXPECT_EQ(Access::SelectedBunker(frame), 0);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL46), "B001-Bunker");
    EXPECT_EQ(Bunkers()->GetSelectedRows(), wxArrayInt(1, 0));
    ASSERT_EQ(SpacesLine()->GetCount(), 1u);
    EXPECT_EQ(SpacesLine()->GetString(0), "1");
    EXPECT_TRUE(SpacesLine()->IsThisEnabled());
    EXPECT_TRUE(Find<wxSpinButton>(DRAMIKFrame::ID_SPINBUTTON1)->IsThisEnabled());
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL49), "25");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL50), "0");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL51), "0");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL52), "25");
    // Without a weapon the turret choice stays greyed on "No Turret".
    EXPECT_FALSE(Turret()->IsThisEnabled());
    EXPECT_TRUE(NoTurret()->GetValue());
    EXPECT_EQ(WeaponLine()->GetCount(), 0u);
}

TEST_F(BunkersPage, RemovingRenumbersAutomaticNamesAndKeepsThePlayers)
{
    for (int i = 0; i < 4; ++i)
        Add();
    // The fourth bunker is given a name of the player's own in the bunker data, and its row is
    // redrawn, so the removal can show that such a name is kept.
    Access::Bunkers(frame).SetName(3, "Hill Fort");
    Access::ShowBunkerRow(frame);
    ClickBunker(1);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL46), "B002-Bunker");
    // Cleared so that the check after Remove shows the removal itself marks the force changed.
    Access::Dirty(frame) = false;
    Remove();
    ASSERT_EQ(Bunkers()->GetNumberRows(), 3);
    // Removing B002 renumbers the old B003 to B002, while "Hill Fort" keeps its name; the three
    // bunkers left cost 3 × 25 = 75.
    EXPECT_EQ(Row(1)[0], "B002-Bunker");
    EXPECT_EQ(Row(2)[0], "Hill Fort");
    EXPECT_EQ(SupportSpent(), 75);
    EXPECT_TRUE(Access::Dirty(frame));
    // The same position now shows the next bunker; removing the last leaves the new last one.
    EXPECT_EQ(Access::SelectedBunker(frame), 1);
    ClickBunker(2);
    Remove();
    EXPECT_EQ(Access::SelectedBunker(frame), 1);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL46), "B002-Bunker");
    EXPECT_EQ(Bunkers()->GetSelectedRows(), wxArrayInt(1, 1));
}

TEST_F(BunkersPage, RemovingTheOnlyBunkerEmptiesAndDisablesThePanel)
{
    Add();
    SetSpaces(4);
    Mount("Gun 60");
    ChooseTurret(true);
    // Value traced: 4 spaces × 25 = 100, plus the weapon's TV 60 and 50 more with it, plus 25 for
    // the turret, gives 235.
    EXPECT_EQ(Row(0), (Cells{"B001-Bunker", "4", "Gun 60", "235"}));
    EXPECT_EQ(SupportSpent(), 235);
    Remove();
    EXPECT_EQ(SupportSpent(), 0);
    EXPECT_EQ(Bunkers()->GetNumberRows(), 0);
    // No row to select: neither a selection nor a grid cursor.
    EXPECT_EQ(Access::SelectedBunker(frame), -1);
    EXPECT_TRUE(Bunkers()->GetSelectedRows().empty());
    // Every field of the panel is emptied and greyed out once no bunker is left.
    for (wxWindowID id : {DRAMIKFrame::ID_TEXTCTRL46, DRAMIKFrame::ID_TEXTCTRL49, DRAMIKFrame::ID_TEXTCTRL50,
                          DRAMIKFrame::ID_TEXTCTRL51, DRAMIKFrame::ID_TEXTCTRL52}) {
        SCOPED_TRACE(DRAMIKFrame::IdName(id));
        EXPECT_EQ(Text(id), "");
        EXPECT_FALSE(Find<wxWindow>(id)->IsThisEnabled());
    }
    for (wxWindowID id : {DRAMIKFrame::ID_SPINBUTTON1, DRAMIKFrame::ID_LISTBOX7, DRAMIKFrame::ID_LISTBOX8,
                          DRAMIKFrame::ID_STATICTEXT35, DRAMIKFrame::ID_RADIOBUTTON3, DRAMIKFrame::ID_RADIOBUTTON4})
        EXPECT_FALSE(Find<wxWindow>(id)->IsThisEnabled()) << DRAMIKFrame::IdName(id);
    EXPECT_EQ(SpacesLine()->GetCount(), 0u);
    EXPECT_EQ(WeaponLine()->GetCount(), 0u);
    EXPECT_TRUE(NoTurret()->GetValue());
    EXPECT_FALSE(Turret()->GetValue());
    // The next bunker becomes the selected one.
    Add();
    EXPECT_EQ(Access::SelectedBunker(frame), 0);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL46), "B001-Bunker");
}

TEST_F(BunkersPage, RefusalsChangeNothing)
{
    // With no bunker every action is refused by a message box; wxTEST_DIALOG checks that the box
    // is shown and answers it.
    wxTEST_DIALOG(Remove(), Refusal("No bunkers to Remove."));
    wxTEST_DIALOG(Rename(), Refusal("No bunkers to Rename."));
    wxTEST_DIALOG(Mount("Gun 40"), Refusal("No bunkers to mount weapons on."));
    Access::SetHardLimitTVP(frame, true);
    // With the hard limit on and no room, even one bunker's 25 is too much.
    SetRoom(0);
    wxTEST_DIALOG(Add(), Refusal("Not enough Support TVP."));
    EXPECT_EQ(Bunkers()->GetNumberRows(), 0);
    EXPECT_FALSE(Access::Dirty(frame));

    // 999 bunkers: the limit, but the budget is asked first.
    for (int i = 0; i < 999; ++i)
        Access::Bunkers(frame).Add();
    // The 999 bunkers are added to the data directly, so the grid is given matching rows, and the
    // first one is selected and shown by hand.
    Bunkers()->AppendRows(999);
    Access::SelectedBunker(frame) = 0;
    Access::ShowBunkerRow(frame);
    Access::RefreshBunkersPage(frame);
    const int spent = SupportSpent();
    // With the hard limit still on and no room, the budget refusal comes before the limit; only
    // with the limit off is "Bunker limit reached." shown.
    wxTEST_DIALOG(Add(), Refusal("Not enough Support TVP."));
    Access::SetHardLimitTVP(frame, false);
    wxTEST_DIALOG(Add(), Refusal("Bunker limit reached."));
    EXPECT_EQ(Bunkers()->GetNumberRows(), 999);
    EXPECT_EQ(SupportSpent(), spent);
    EXPECT_FALSE(Access::Dirty(frame));
}

TEST_F(BunkersPage, RenameTakesTheAnswerAndCancelRestoresTheAutomaticName)
{
    Add();
    Add();
    {
        ScopedEntryDialogs dialogs;
        dialogs.AnswerText("Hill Fort");
        Rename();
        ASSERT_EQ(dialogs.TextRequests().size(), 1u);
        const TextEntryRequest& r = dialogs.TextRequests()[0];
        // The rename dialog names the bunker in its message, offers its current name, has no
        // parent and is centred.
        EXPECT_EQ(r.message, "New Name for B001-Bunker");
        EXPECT_EQ(r.caption, "VOSKU");
        EXPECT_EQ(r.defaultValue, "B001-Bunker");
        EXPECT_EQ(r.parent, nullptr);
        EXPECT_TRUE(r.centre);
    }
    EXPECT_EQ(Row(0)[0], "Hill Fort");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL46), "Hill Fort");
    Access::Dirty(frame) = false;
    {
        ScopedEntryDialogs dialogs;
        dialogs.CancelText();
        Rename();
        ASSERT_EQ(dialogs.TextRequests().size(), 1u);
        EXPECT_EQ(dialogs.TextRequests()[0].message, "New Name for Hill Fort");
    }
    // Cancel does not keep the old "Hill Fort": the bunker gets back its automatic name, and that
    // counts as a change.
    EXPECT_EQ(Row(0)[0], "B001-Bunker");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL46), "B001-Bunker");
    EXPECT_TRUE(Access::Dirty(frame));

    ScopedEntryDialogs dialogs;
    // Renaming needs exactly one selected row. No row and two rows are each refused, and neither
    // case asks for a name.
    Bunkers()->ClearSelection();
    wxTEST_DIALOG(Rename(), Refusal("Must select a bunker to Rename."));
    Bunkers()->SelectRow(0);
    Bunkers()->SelectRow(1, true);
    wxTEST_DIALOG(Rename(), Refusal("Must select ONLY one bunker to Rename."));
    EXPECT_TRUE(dialogs.TextRequests().empty());
}

TEST_F(BunkersPage, SpacesDialogAndItsLimits)
{
    Add();
    {
        ScopedEntryDialogs dialogs;
        dialogs.AnswerNumber(3);
        ClickSpacesLine(wxEVT_LISTBOX_DCLICK);
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
        // The request carries the bunker's name, the prompt, the caption, the current value 1, the
        // range 1 to 999 and the frame as parent.
        ExpectNumberRequest(dialogs.NumberRequests()[0],
                            {"B001-Bunker", "Number of spaces:", "VOSKU Bunker Spaces", 1, 1, 999, frame});
    }
    // Three spaces at 25 each make the bunker worth 75.
    EXPECT_EQ(Row(0), (Cells{"B001-Bunker", "3", "", "75"}));
    EXPECT_EQ(SpacesLine()->GetString(0), "3");
    EXPECT_EQ(SupportSpent(), 75);

    Access::SetHardLimitTVP(frame, true);
    struct Case {
        int room;
        int max;
    };
    // Under the hard limit the dialog's maximum follows the room. With 60 free, two more spaces of
    // 25 fit, so 3 + 2 = 5; with the budget 60 over, no space may be added and the maximum stays
    // at the current 3.
    for (const Case& c : {Case{60, 5}, Case{-60, 3}}) {
        SCOPED_TRACE(c.room);
        SetRoom(c.room);
        ScopedEntryDialogs dialogs;
        dialogs.CancelNumber();
        // Cancelling the dialog must leave the force unchanged, so the flag is cleared before each
        // click.
        Access::Dirty(frame) = false;
        ClickSpacesLine(wxEVT_LISTBOX_DCLICK);
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
        EXPECT_EQ(dialogs.NumberRequests()[0].min, 1);
        EXPECT_EQ(dialogs.NumberRequests()[0].max, c.max);
        EXPECT_FALSE(Access::Dirty(frame));
    }
    // Keeping the number still marks the force changed.
    const int spent = SupportSpent();
    SetSpaces(3);
    EXPECT_TRUE(Access::Dirty(frame));
    EXPECT_EQ(SupportSpent(), spent);
}

TEST_F(BunkersPage, OneDoubleClickOnTheSpacesLineOpensOneDialog)
{
    Add();
    ScopedEntryDialogs dialogs;
    dialogs.AnswerNumber(2);
    // A double click: the first press selects the line, the second reports the
    // double click before the dialog asked for by the first has opened.
    Command(DRAMIKFrame::ID_LISTBOX8, wxEVT_LISTBOX);
    ClickSpacesLine(wxEVT_LISTBOX_DCLICK);
    EXPECT_EQ(dialogs.NumberRequests().size(), 1u);
    EXPECT_EQ(dialogs.UnexpectedCount(), 0);
    EXPECT_EQ(Row(0)[1], "2");
    EXPECT_EQ(SpacesLine()->GetSelection(), wxNOT_FOUND);
    // The next click is an action of its own.
    dialogs.AnswerNumber(5);
    ClickSpacesLine(wxEVT_LISTBOX);
    EXPECT_EQ(dialogs.NumberRequests().size(), 2u);
    EXPECT_EQ(Row(0)[1], "5");
    // Five spaces at 25 each give 125.
    EXPECT_EQ(SupportSpent(), 125);
}

TEST_F(BunkersPage, SpinButtonAddsAndRemovesOneSpace)
{
    Add();
    SetSpaces(3);
    // Each step of the spin button adds or takes one space. Going from 3 to 2 gives 50, and two
    // steps up then reach 4 spaces at 100, which the spaces cost field also shows.
    Access::Dirty(frame) = false;
    Spin(false);
    EXPECT_EQ(Row(0), (Cells{"B001-Bunker", "2", "", "50"}));
    EXPECT_EQ(SupportSpent(), 50);
    EXPECT_TRUE(Access::Dirty(frame));
    Spin(true);
    Spin(true);
    EXPECT_EQ(Row(0)[1], "4");
    EXPECT_EQ(SupportSpent(), 100);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL49), "100");

    SetSpaces(1);
    // At 1 space the step down is refused. At 999 the value is 25 × 999 = 24,975, shown with a
    // thousands separator, and the step up is refused by the space limit rather than the budget,
    // since the hard limit is off here.
    wxTEST_DIALOG(Spin(false), Refusal("Minimum 1 space in Bunkers."));
    SetSpaces(999);
    EXPECT_EQ(Row(0)[3], "24,975");
    // At 999 the maximum is reported even with room.
    wxTEST_DIALOG(Spin(true), Refusal("Maximum 999 spaces in Bunkers."));
    SetSpaces(10);
    Access::SetHardLimitTVP(frame, true);
    // With the hard limit on and 24 of room, one more space at 25 does not fit, so the step is
    // refused and leaves both the count and the changed flag alone.
    SetRoom(24);
    Access::Dirty(frame) = false;
    wxTEST_DIALOG(Spin(true), Refusal("Not enough Support TVP."));
    EXPECT_EQ(Row(0)[1], "10");
    EXPECT_FALSE(Access::Dirty(frame));
    // Removing a space never asks the budget.
    Spin(false);
    EXPECT_EQ(Row(0)[1], "9");
}

#if defined(__WXGTK3__)
TEST_F(BunkersPage, FirstClickOnTheDownArrowTakesASpace)
{
    Add();
    SetSpaces(3);
    auto* spin = Find<wxSpinButton>(DRAMIKFrame::ID_SPINBUTTON1);
    ASSERT_TRUE(spin->IsThisEnabled());
    // As GTK delivers a click on the arrow.
    gtk_spin_button_spin(GTK_SPIN_BUTTON(spin->GetHandle()), GTK_SPIN_STEP_BACKWARD, 1);
    EXPECT_EQ(Row(0)[1], "2");
    gtk_spin_button_spin(GTK_SPIN_BUTTON(spin->GetHandle()), GTK_SPIN_STEP_FORWARD, 1);
    gtk_spin_button_spin(GTK_SPIN_BUTTON(spin->GetHandle()), GTK_SPIN_STEP_FORWARD, 1);
    EXPECT_EQ(Row(0)[1], "4");
    // The spaces count is 4, but the control's own value reads 50 after the three steps; the two
    // numbers are not the same.
    EXPECT_EQ(spin->GetValue(), 50);
}
#endif

TEST_F(BunkersPage, WeaponGridListsWhatBunkersMayMountAndSorts)
{
    std::vector<wxString> names;
    for (int r = 0; r < Weapons()->GetNumberRows(); ++r)
        names.push_back(Weapons()->GetCellValue(r, 0));
    // Only the five weapons that pass every rule are listed, in their list order; column 2 holds
    // the TV and column 1 is filled as well.
    EXPECT_EQ(names, (std::vector<wxString>{"Gun 40", "Gun 70", "Gun 60", "Gun 50", "Free Gun"}));
    EXPECT_EQ(Weapons()->GetCellValue(1, 2), "70");
    EXPECT_FALSE(Weapons()->GetCellValue(1, 1).empty());

    GridEvent(DRAMIKFrame::ID_GRID10, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 0);
    EXPECT_EQ(Weapons()->GetCellValue(0, 0), "Free Gun");
    EXPECT_EQ(Weapons()->GetCellValue(4, 0), "Gun 40");
    // A click on the label of column 2 sorts the rows by TV, lowest first, and the sort drops no
    // row.
    GridEvent(DRAMIKFrame::ID_GRID10, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 2);
    std::vector<wxString> tvs;
    for (int r = 0; r < Weapons()->GetNumberRows(); ++r)
        tvs.push_back(Weapons()->GetCellValue(r, 2));
    EXPECT_EQ(tvs, (std::vector<wxString>{"0", "40", "50", "60", "70"}));
    EXPECT_EQ(Weapons()->GetNumberRows(), 5);
}

TEST_F(BunkersPage, WeaponAndTurretChangeTheBudgetByTheBunkersValue)
{
    Add();
    SetSpaces(2);
    Access::Dirty(frame) = false;
    Mount("Gun 40");
    // Two spaces make 50, and Gun 40 adds its TV 40 plus 50 more, shown as 40 and 50 in the
    // panel's two weapon fields, so the bunker is worth 140.
    EXPECT_EQ(Row(0), (Cells{"B001-Bunker", "2", "Gun 40", "140"}));
    EXPECT_EQ(SupportSpent(), 50 + 90);
    EXPECT_TRUE(Access::Dirty(frame));
    ASSERT_EQ(WeaponLine()->GetCount(), 1u);
    EXPECT_EQ(WeaponLine()->GetString(0), "Gun 40");
    EXPECT_TRUE(Turret()->IsThisEnabled());
    EXPECT_TRUE(NoTurret()->IsThisEnabled());
    EXPECT_TRUE(NoTurret()->GetValue());
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL50), "40");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL51), "50");

    // The turret adds 25: the second weapon field goes from 50 to 75 and the value to 165.
    ChooseTurret(true);
    EXPECT_EQ(Row(0)[3], "165");
    EXPECT_EQ(SupportSpent(), 165);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL51), "75");
    // A click on the chosen button changes nothing.
    Command(DRAMIKFrame::ID_RADIOBUTTON4, wxEVT_RADIOBUTTON);
    EXPECT_EQ(SupportSpent(), 165);
    ChooseTurret(false);
    EXPECT_EQ(Row(0)[3], "140");
    EXPECT_EQ(SupportSpent(), 140);
    ChooseTurret(true);

    // Replacing asks first, over the main window; No changes nothing.
    Access::Dirty(frame) = false;
    // When a weapon is already mounted, mounting another first asks a Yes/No question with the
    // main frame as parent.
    wxTEST_DIALOG(Mount("Gun 70"), ExpectAlert("Replace existing weapon?", "VOSKU Alert!", wxICON_QUESTION, frame,
                                               wxID_NO));
    EXPECT_EQ(Row(0), (Cells{"B001-Bunker", "2", "Gun 40", "165"}));
    EXPECT_EQ(SupportSpent(), 165);
    EXPECT_FALSE(Access::Dirty(frame));
    wxTEST_DIALOG(Mount("Gun 70"), ExpectAlert("Replace existing weapon?", "VOSKU Alert!", wxICON_QUESTION, frame,
                                               wxID_YES));
    // Yes puts Gun 70 in place, worth 50 + 70 + 50 = 170, and the turret goes with the old weapon.
    EXPECT_EQ(Row(0), (Cells{"B001-Bunker", "2", "Gun 70", "170"}));
    EXPECT_EQ(SupportSpent(), 170);
    EXPECT_TRUE(NoTurret()->GetValue());
    EXPECT_FALSE(Access::Bunkers(frame).HasTurret(0));

    // Removing the weapon with its turret gives 70 + 75 back.
    ChooseTurret(true);
    EXPECT_EQ(SupportSpent(), 195);
    // A double click on the weapon line removes the weapon, and its turret with it, leaving only
    // the spaces' 50.
    Command(DRAMIKFrame::ID_LISTBOX7, wxEVT_LISTBOX_DCLICK);
    EXPECT_EQ(SupportSpent(), 50);
    EXPECT_EQ(Row(0), (Cells{"B001-Bunker", "2", "", "50"}));
    EXPECT_EQ(WeaponLine()->GetCount(), 0u);
    EXPECT_FALSE(Turret()->IsThisEnabled());
    EXPECT_TRUE(NoTurret()->GetValue());
}

TEST_F(BunkersPage, HardLimitTestsTheWeaponsOwnValueAndTheTurret)
{
    Add();
    Add();
    Access::SetHardLimitTVP(frame, true);
    SetRoom(45);
    const int spent = SupportSpent();
    // TV 40 alone fits: mounted, and the mount takes the budget 45 past its room.
    Mount("Gun 40");
    EXPECT_EQ(SupportSpent(), spent + 90);
    EXPECT_EQ(Access::Budget(frame).GetFlexibleAndSupportRemaining(), -45);
    ClickBunker(1);
    Access::Dirty(frame) = false;
    // With the room now at −45, Gun 50 is refused, and the second bunker stays without a weapon
    // and unchanged.
    wxTEST_DIALOG(Mount("Gun 50"), Refusal("Not enough Support TVP."));
    EXPECT_EQ(Row(1)[2], "");
    EXPECT_FALSE(Access::Dirty(frame));
    // A weapon of TV 0 is never refused.
    Mount("Free Gun");
    // The Free Gun on one space is worth 25 + 0 + 50 = 75.
    EXPECT_EQ(Row(1), (Cells{"B002-Bunker", "1", "Free Gun", "75"}));

    // A refused turret is taken back before the box is shown.
    ClickBunker(0);
    bool turretShown = true;
    // The callback runs while the alert is shown and records whether the turret still looked
    // chosen at that moment; this alert has no parent, unlike the replace question.
    wxTEST_DIALOG(ChooseTurret(true),
                  ExpectAlert("Not enough Support TVP.", "VOSKU Alert!", wxICON_EXCLAMATION, nullptr, wxID_OK,
                              [&] { turretShown = Turret()->GetValue() || !NoTurret()->GetValue(); }));
    EXPECT_FALSE(turretShown);
    EXPECT_FALSE(Access::Bunkers(frame).HasTurret(0));
    // Without the turret the first bunker keeps 25 + 40 + 50 = 115.
    EXPECT_EQ(Row(0)[3], "115");
}
