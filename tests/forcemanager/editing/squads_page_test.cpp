// The Squads page on the real window: adding and selecting squads, the task
// filters, renaming, removing and duplicating, the squad check and ratio.
#include <string>
#include <vector>

#include "squads_access.h"

namespace {

using namespace squads_test;

std::vector<wxString> Texts(std::initializer_list<const char*> texts)
{
    return {texts.begin(), texts.end()};
}

// Both selectors stay disabled until the first squad exists. A new squad's row goes after the rows
// of its own class and task, and the selection follows it. Here the fifth add, a third Attack
// squad, lands at row 2 ahead of 001IN, so the selection moves from 3 to 2 and the code 003AT is
// taken.
TEST_F(SquadsPage, AddedSquadsTakeTheirRosterRowsInGridAndBothSelectors)
{
    EXPECT_FALSE(Find<wxChoice>(DRAMIKFrame::ID_CHOICE2)->IsEnabled());
    EXPECT_FALSE(Find<wxChoice>(DRAMIKFrame::ID_CHOICE3)->IsEnabled());
    AddSquad(PRIMARY, 1);
    EXPECT_TRUE(Find<wxChoice>(DRAMIKFrame::ID_CHOICE2)->IsEnabled());
    EXPECT_TRUE(Find<wxChoice>(DRAMIKFrame::ID_CHOICE3)->IsEnabled());
    // Adding a squad must mark the force as changed.
    EXPECT_TRUE(Access::Dirty(frame));
    AddSquad(PRIMARY, 1);
    AddSquad(PRIMARY, 2);
    AddSquad(SECONDARY, 1);
    // The fourth add is the Fire Support squad, last in the grid, so index 3 is the squad just
    // added.
    EXPECT_EQ(Access::SelectedSquad(frame), 3);
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 0), Texts({"001AT", "002AT", "001IN", "001FS"}));

    AddSquad(PRIMARY, 1);
    EXPECT_EQ(Access::SelectedSquad(frame), 2);
    const auto labels = Texts({"001AT-Attack", "002AT-Attack", "003AT-Attack", "001IN-Infantry", "001FS-Fire Support"});
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 0), Texts({"001AT", "002AT", "003AT", "001IN", "001FS"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 1), labels);
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 2), Texts({"Pri.", "Pri.", "Pri.", "Pri.", "Sec."}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 3), Texts({"Attack", "Attack", "Attack", "Infantry", "Fire Support"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 4), Texts({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(Entries(DRAMIKFrame::ID_CHOICE2), labels);
    EXPECT_EQ(Entries(DRAMIKFrame::ID_CHOICE3), labels);
    EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE2)->GetSelection(), 2);
    EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE3)->GetSelection(), 2);
    // The grid row selection, both selectors and the selected index must all agree on row 2.
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetSelectedRows(), wxArrayInt(1, 2));
    EXPECT_EQ(Access::PrimaryCount(frame), 4);
    EXPECT_EQ(Access::SecondaryCount(frame), 1);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL7), "5");  // one C3 point per squad
    // Four primary squads and one secondary squad, written as primary/secondary.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL8), "4/1");
    // The ratio verdict passes when primaries at least match secondaries: 3/3 passes and 2/3 fails
    // in RatioCountsAndVerdict.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL45), "OK");
    // A new squad is judged at once: an empty Attack squad is too small.
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(2, 7), "ERR");
    // Both text controls show the selected squad's check message.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL9), "ERR: Min Size 4");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL30), "ERR: Min Size 4");
}

TEST_F(SquadsPage, AddRefusalsChangeNothing)
{
    // The primary type list is chosen, and index 0 is the "-Select-" entry, so Add has no task to
    // use.
    ChooseKind(true);
    Find<wxComboBox>(DRAMIKFrame::ID_COMBOBOX2)->SetSelection(0);
    wxTEST_DIALOG(Click(DRAMIKFrame::ID_BUTTON1), Alert("Must select task for squad."));
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetNumberRows(), 0);
    EXPECT_FALSE(Access::Dirty(frame));

    // A Specialist squad (task 4) is allowed once, so the second one hits the squad limit.
    AddSquad(PRIMARY, 4);
    // The flag is cleared here so the final check shows that the refused add set nothing.
    Access::Dirty(frame) = false;
    wxTEST_DIALOG(AddSquad(PRIMARY, 4), Alert("Squad limit reached."));
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetNumberRows(), 1);
    EXPECT_EQ(Entries(DRAMIKFrame::ID_CHOICE2).size(), 1u);
    EXPECT_EQ(Access::PrimaryCount(frame), 1);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL7), "1");
    EXPECT_FALSE(Access::Dirty(frame));
}

TEST_F(SquadsPage, KindButtonsRefillTheTypeListOnlyOnAChange)
{
    auto* types = Find<wxComboBox>(DRAMIKFrame::ID_COMBOBOX2);
    // The primary type list has five entries. The secondary list has six, with Transport at index
    // 5.
    EXPECT_EQ(types->GetCount(), 5u);
    types->SetSelection(3);
    // Choosing the kind that is already active leaves the list and its selection alone. Switching
    // kinds refills the list and resets the selection to index 0.
    ChooseKind(true);  // already primary: the choice stays
    EXPECT_EQ(types->GetSelection(), 3);
    ChooseKind(false);
    ASSERT_EQ(types->GetCount(), 6u);
    EXPECT_EQ(types->GetString(5), "Transport");
    EXPECT_EQ(types->GetSelection(), 0);
    types->SetSelection(2);
    ChooseKind(false);
    EXPECT_EQ(types->GetSelection(), 2);
    ChooseKind(true);
    EXPECT_EQ(types->GetCount(), 5u);
    EXPECT_EQ(types->GetString(0), "-Select-");
}

TEST_F(SquadsPage, TaskFiltersFollowTheSquadType)
{
    // One row per squad type: which of the four filter boxes stay enabled, and which single box,
    // if any, is forced on.
    struct Case {
        int squadClass, task;
        const char* typeName;
        bool enabled[4];
        int checked;  // -1 none
    };
    // The cases are listed in grid order, primaries by task and then secondaries by task. Each add
    // therefore lands at the end, and selector index i is case i.
    const Case cases[] = {
        {PRIMARY, 1, "Attack", {true, true, true, false}, -1},
        {PRIMARY, 2, "Infantry", {false, false, false, false}, 0},
        {PRIMARY, 3, "Mech. Infantry", {true, false, false, true}, -1},
        {PRIMARY, 4, "Specialist", {true, true, true, true}, -1},
        {SECONDARY, 1, "Fire Support", {true, true, true, false}, -1},
        {SECONDARY, 2, "Flight", {true, true, true, false}, -1},
        {SECONDARY, 3, "Mortar", {true, true, true, true}, -1},
        {SECONDARY, 4, "Recon", {true, true, true, false}, -1},
        {SECONDARY, 5, "Transport", {false, false, false, false}, 3},
    };
    // The order of the boxes matches the enabled[] flags and the checked index.
    const wxWindowID boxes[4] = {DRAMIKFrame::ID_CHECKBOX1, DRAMIKFrame::ID_CHECKBOX2, DRAMIKFrame::ID_CHECKBOX3,
                                 DRAMIKFrame::ID_CHECKBOX5};
    for (const Case& c : cases)
        AddSquad(c.squadClass, c.task);
    for (int i = 0; i < 9; ++i) {
        const Case& c = cases[i];
        // SCOPED_TRACE comes after the selection so that each failure below carries the type name
        // of the case.
        ChoiceEvent(DRAMIKFrame::ID_CHOICE2, i);
        SCOPED_TRACE(c.typeName);
        // Both text controls show the task name of the selected squad.
        EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL20), c.typeName);
        EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL28), c.typeName);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Find<wxCheckBox>(boxes[k])->IsEnabled(), c.enabled[k]) << k;
            EXPECT_EQ(Find<wxCheckBox>(boxes[k])->GetValue(), k == c.checked) << k;
        }
    }
}

TEST_F(SquadsPage, AnyClickOnTheGridOrEitherSelectorSelectsTheSquad)
{
    AddSquad(PRIMARY, 1);
    AddSquad(PRIMARY, 2);
    AddSquad(SECONDARY, 5);
    struct Case {
        wxEventType type;
        int row;
        int selected;
    };
    // Left, right and double clicks all select the clicked row. A click at row -1, outside any
    // row, falls back to row 0.
    const Case clicks[] = {
        {wxEVT_GRID_CELL_LEFT_CLICK, 1, 1},
        {wxEVT_GRID_CELL_RIGHT_CLICK, 2, 2},
        {wxEVT_GRID_CELL_LEFT_DCLICK, 0, 0},
        {wxEVT_GRID_CELL_LEFT_CLICK, -1, 0},
    };
    for (const Case& c : clicks) {
        // Each case starts from row 1, so the row selected afterwards comes from the grid event
        // alone.
        ChoiceEvent(DRAMIKFrame::ID_CHOICE2, 1);
        GridEvent(DRAMIKFrame::ID_GRID1, c.type, c.row);
        EXPECT_EQ(Access::SelectedSquad(frame), c.selected) << c.row;
        EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE3)->GetSelection(), c.selected);
        EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetSelectedRows(), wxArrayInt(1, c.selected));
    }
    // Choosing in the second selector moves the first selector and the grid row as well. Row 2 is
    // the Transport squad, so its task name shows.
    ChoiceEvent(DRAMIKFrame::ID_CHOICE3, 2);
    EXPECT_EQ(Access::SelectedSquad(frame), 2);
    EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE2)->GetSelection(), 2);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetSelectedRows(), wxArrayInt(1, 2));
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL20), "Transport");
}

TEST_F(SquadsPage, SelectingWithoutSquadsTouchesNoSquad)
{
    // As the force reader does at the end of a file without squads.
    Access::SelectSquad(frame, 0);
    Access::RefreshSquadGrids(frame);
    Access::FillSquadUnitsGrid(frame);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL20), "");
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID2)->GetNumberRows(), 0);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID3)->GetNumberRows(), 0);
    // Neither -1 nor index 0 may add a row when the roster is empty.
    Access::CheckSquads(frame, -1);
    Access::CheckSquads(frame, 0);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetNumberRows(), 0);
}

TEST_F(SquadsPage, UnitGridsShowTheSelectedSquadsUnitsInMemberOrder)
{
    AddSquad(PRIMARY, 1);
    // Members are listed in member order, not purchase order. Here Anvil comes before Brute and
    // the Vehicle comes last, though Brute was bought first.
    Buy(ModelBuilder().Name("Brute").Type(ZEK).Task(1).Size(5).TV(1250));
    Buy(ModelBuilder().Name("Archer").Type(VEHICLE).Task(2).Size(4).TV(300));
    Buy(ModelBuilder().Name("Anvil").Type(ZEK).Task(1).Size(7).TV(400));
    Access::SelectSquad(frame, 0);
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID2, 0), Texts({"1", "2", "3"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID2, 1), Texts({"Anvil", "Brute", "Archer"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID2, 2), Texts({"ZEK", "ZEK", "Vehicle"}));
    // A TV of 1250 is shown with a thousands separator as "1,250".
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID2, 4), Texts({"400", "1,250", "300"}));
    for (wxWindowID id : {DRAMIKFrame::ID_GRID3, DRAMIKFrame::ID_GRID5}) {
        EXPECT_EQ(Column(id, 1), Texts({"Anvil", "Brute", "Archer"}));
        // The units' own task 2 is named Fire Support here, while a primary squad's task 2 is
        // named Infantry.
        EXPECT_EQ(Column(id, 3), Texts({"Attack", "Attack", "Fire Support"}));
        EXPECT_EQ(Column(id, 5), Texts({"400", "1,250", "300"}));
    }
}

TEST_F(SquadsPage, CodesOutsideTheNameTablesShowNoName)
{
    // The Specialist squad accepts a type and task code that the name tables lack. The grids then
    // show blank cells rather than failing.
    AddSquad(PRIMARY, 4);  // the Specialist squad takes any type
    Buy(ModelBuilder().Name("Odd").Type(9).Task(-3).TV(10));
    Access::SelectSquad(frame, 0);
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID2, 2), Texts({""}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID3, 2), Texts({""}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID3, 3), Texts({""}));
}

// ---------------------------------------------------------------- rename

TEST_F(SquadsPage, RenameRefusesAnyTakenLabelInAnyCase)
{
    AddSquad(PRIMARY, 1);
    AddSquad(PRIMARY, 1);
    ScopedEntryDialogs dialogs;
    // A non-ASCII answer is accepted when no squad has that label.
    dialogs.AnswerText(wxString::FromUTF8("Ålpha"));
    Click(DRAMIKFrame::ID_BUTTON3);
    ASSERT_EQ(dialogs.TextRequests().size(), 1u);
    // The prompt names the selected squad's code, and the default text is its current label.
    EXPECT_EQ(dialogs.TextRequests()[0].message, "New Name for 002AT");
    EXPECT_EQ(dialogs.TextRequests()[0].caption, "VOSKU");
    EXPECT_EQ(dialogs.TextRequests()[0].defaultValue, "002AT-Attack");
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(1, 1), wxString::FromUTF8("Ålpha"));
    EXPECT_EQ(Entries(DRAMIKFrame::ID_CHOICE3)[1], wxString::FromUTF8("Ålpha"));

    // Row 0 is selected, so the renames below target 001AT.
    GridEvent(DRAMIKFrame::ID_GRID1, wxEVT_GRID_CELL_LEFT_CLICK, 0);
    Access::Dirty(frame) = false;
    // Taken in any case of any letter, not only of ASCII ones.
    for (const char* taken : {"ålpha", "ÅLPHA", "001at-attack"}) {
        dialogs.AnswerText(wxString::FromUTF8(taken));
        wxTEST_DIALOG(Click(DRAMIKFrame::ID_BUTTON3), Alert("Duplicate name."));
        // After each refusal the label and the dirty flag must be unchanged.
        EXPECT_EQ(Access::Roster(frame).GetSquadLabel(0), "001AT-Attack");
        EXPECT_FALSE(Access::Dirty(frame));
    }
}

TEST_F(SquadsPage, RenameWithCancelOrEmptyGivesTheAutomaticLabelBack)
{
    AddSquad(PRIMARY, 1);
    AddSquad(PRIMARY, 1);
    ScopedEntryDialogs dialogs;
    dialogs.AnswerText("Hammer");
    Click(DRAMIKFrame::ID_BUTTON3);
    EXPECT_EQ(Access::Roster(frame).GetSquadLabel(1), "Hammer");
    Access::Dirty(frame) = false;
    // Cancelling the prompt restores the code-task label in the roster and in the selectors. It
    // still counts as a change.
    dialogs.CancelText();
    Click(DRAMIKFrame::ID_BUTTON3);
    EXPECT_EQ(Access::Roster(frame).GetSquadLabel(1), "002AT-Attack");
    EXPECT_EQ(Entries(DRAMIKFrame::ID_CHOICE2)[1], "002AT-Attack");
    EXPECT_TRUE(Access::Dirty(frame));
    // No prompt other than the two answered ones may have been shown.
    EXPECT_EQ(dialogs.UnexpectedCount(), 0);
}

TEST_F(SquadsPage, SelectionChecksOfTheThreeButtons)
{
    struct Case {
        wxWindowID button;
        const char* noRows;
        const char* noneSelected;
        const char* several;
    };
    // Rename (BUTTON3), Remove (BUTTON2) and Duplicate (BUTTON8) run the same three checks. Only
    // their wording differs, and Duplicate adds a heading line.
    const Case cases[] = {
        {DRAMIKFrame::ID_BUTTON3, "No squads to Rename.", "Must select a squad to Rename.",
         "Must select ONLY one squad to Rename."},
        {DRAMIKFrame::ID_BUTTON2, "No squads to Remove.", "Must select a squad to Remove.",
         "Must select ONLY one squad to Remove."},
        {DRAMIKFrame::ID_BUTTON8, "Cannot Duplicate!\nNo squads to Duplicate.",
         "Cannot Duplicate!\nMust select a squad to Duplicate.",
         "Cannot Duplicate!\nMust select ONLY one squad to Duplicate."},
    };
    // With an empty grid, each button gives its "no squads" alert.
    for (const Case& c : cases)
        wxTEST_DIALOG(Click(c.button), Alert(c.noRows));
    AddSquad(PRIMARY, 1);
    AddSquad(PRIMARY, 2);
    wxGrid* grid = Grid(DRAMIKFrame::ID_GRID1);
    for (const Case& c : cases) {
        grid->ClearSelection();
        wxTEST_DIALOG(Click(c.button), Alert(c.noneSelected));
        // The second SelectRow passes true to add to the selection, so two rows are selected.
        grid->SelectRow(0);
        grid->SelectRow(1, true);
        wxTEST_DIALOG(Click(c.button), Alert(c.several));
    }
    // No refused action removed a row.
    EXPECT_EQ(grid->GetNumberRows(), 2);
}

// ---------------------------------------------------------------- remove

TEST_F(SquadsPage, RemovingTheFirstOfThreeRenumbersTheRest)
{
    AddSquad(PRIMARY, 1);
    AddSquad(PRIMARY, 1);
    AddSquad(PRIMARY, 1);
    GridEvent(DRAMIKFrame::ID_GRID1, wxEVT_GRID_CELL_LEFT_CLICK, 0);
    Access::Dirty(frame) = false;
    // Removing row 0 renumbers the remaining Attack squads to 001 and 002 and rebuilds their
    // automatic labels. The counts, the C3 total and the ratio drop by one squad each.
    Click(DRAMIKFrame::ID_BUTTON2);
    EXPECT_TRUE(Access::Dirty(frame));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 0), Texts({"001AT", "002AT"}));
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 1), Texts({"001AT-Attack", "002AT-Attack"}));
    EXPECT_EQ(Entries(DRAMIKFrame::ID_CHOICE2), Texts({"001AT-Attack", "002AT-Attack"}));
    EXPECT_EQ(Entries(DRAMIKFrame::ID_CHOICE3), Texts({"001AT-Attack", "002AT-Attack"}));
    EXPECT_EQ(Access::SelectedSquad(frame), 0);
    EXPECT_EQ(Access::PrimaryCount(frame), 2);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL7), "2");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL8), "2/0");

    // Removing the last of two rows leaves the selection on row 0, the only row left.
    GridEvent(DRAMIKFrame::ID_GRID1, wxEVT_GRID_CELL_LEFT_CLICK, 1);
    Click(DRAMIKFrame::ID_BUTTON2);
    EXPECT_EQ(Access::SelectedSquad(frame), 0);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetSelectedRows(), wxArrayInt(1, 0));
}

TEST_F(SquadsPage, RemovingTheOnlySquadEmptiesAndDisablesTheSelection)
{
    // The Transport squad forces a filter box on. The checks below show that it is cleared when
    // the last squad goes.
    AddSquad(SECONDARY, 5);
    Buy(ModelBuilder().Name("Hauler").Type(VEHICLE).Task(4).TV(100));
    Access::SelectSquad(frame, 0);
    Click(DRAMIKFrame::ID_BUTTON2);
    EXPECT_EQ(Access::SelectedSquad(frame), -1);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetNumberRows(), 0);
    for (wxWindowID id : {DRAMIKFrame::ID_GRID2, DRAMIKFrame::ID_GRID3, DRAMIKFrame::ID_GRID5})
        EXPECT_EQ(Grid(id)->GetNumberRows(), 0) << DRAMIKFrame::IdName(id);
    EXPECT_FALSE(Find<wxChoice>(DRAMIKFrame::ID_CHOICE2)->IsEnabled());
    EXPECT_FALSE(Find<wxChoice>(DRAMIKFrame::ID_CHOICE3)->IsEnabled());
    for (wxWindowID id : {DRAMIKFrame::ID_CHECKBOX1, DRAMIKFrame::ID_CHECKBOX2, DRAMIKFrame::ID_CHECKBOX3,
                          DRAMIKFrame::ID_CHECKBOX5}) {
        EXPECT_FALSE(Find<wxCheckBox>(id)->IsEnabled());
        EXPECT_FALSE(Find<wxCheckBox>(id)->GetValue());
    }
    // Removing the squad refunds its 100 TV unit, so units spent returns to 0.
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), 0);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL8), "0/0");
}

TEST_F(SquadsPage, AfterRemoveTheUnitsPageFiltersForTheSquadNowSelected)
{
    AddSquad(PRIMARY, 1);
    // The squad just added stays selected, so Remove without a click targets the Transport squad
    // at row 1.
    AddSquad(SECONDARY, 5);
    // The Transport squad pins the list to transports.
    ASSERT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL20), "Transport");
    ASSERT_TRUE(Check(DRAMIKFrame::ID_CHECKBOX5)->GetValue());
    Click(DRAMIKFrame::ID_BUTTON2);

    ASSERT_EQ(Access::SelectedSquad(frame), 0);
    EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE2)->GetStringSelection(), "001AT-Attack");
    EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE3)->GetStringSelection(), "001AT-Attack");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL20), "Attack");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL28), "Attack");
    // The Attack squad's boxes: Attack, Fire Support and Recon free, Transport off.
    const wxWindowID boxes[4] = {DRAMIKFrame::ID_CHECKBOX1, DRAMIKFrame::ID_CHECKBOX2, DRAMIKFrame::ID_CHECKBOX3,
                                 DRAMIKFrame::ID_CHECKBOX5};
    for (int k = 0; k < 4; ++k) {
        // These are the enabled flags of the Attack case in TaskFiltersFollowTheSquadType. No box
        // is forced on.
        EXPECT_EQ(Check(boxes[k])->IsEnabled(), k < 3) << k;
        EXPECT_FALSE(Check(boxes[k])->GetValue()) << k;
    }
    // The sample library has units for it: the list offers what picking the
    // squad again offers.
    const std::vector<wxString> offered = Column(DRAMIKFrame::ID_GRID4, 0);
    EXPECT_FALSE(offered.empty());
    // The count in TEXTCTRL27 must equal the number of rows offered in the unit list.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL27), wxString::Format("%d", static_cast<int>(offered.size())));
    // Picking the same squad again must give an identical list, so the removal must already have
    // refreshed it.
    ChoiceEvent(DRAMIKFrame::ID_CHOICE2, 0);
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID4, 0), offered);
}

TEST_F(SquadsPage, RemovingASquadRefundsItsValueAndC3AndForgetsItsUnits)
{
    AddSquad(PRIMARY, 1);
    SquadMember* keeper = Buy(ModelBuilder().Name("Keeper").Type(ZEK).Task(1).TV(200));
    AddSquad(PRIMARY, 1);
    SquadMember* linked = Buy(ModelBuilder().Name("Linked").Type(ZEK).Task(1).Size(6).TV(300).SA(60));
    ASSERT_NE(linked, nullptr);
    ASSERT_TRUE(Access::PurchaseUpgrade(frame, linked, C3_LINK));
    // The cost of the upgrade is read back rather than assumed, and is refunded below.
    const int upgradeCost = SquadAt(1)->GetUpgradesTV();
    EXPECT_GT(upgradeCost, 0);
    const int c3Before = Access::C3(frame).GetTotal();
    const int unitsBefore = Access::Budget(frame).GetUnitsSpent();
    const int upgradesBefore = Access::Budget(frame).GetUpgradesSpent();
    // The selected member and the officer fields are pointed into the squad about to be removed,
    // so the removal has to reset them.
    Access::SelectedMember(frame) = linked;
    Access::OfficerBought(frame) = true;
    Access::OfficerSquad(frame) = SquadAt(1);
    Access::OfficerMember(frame) = linked;

    Access::SelectSquad(frame, 1);
    Click(DRAMIKFrame::ID_BUTTON2);
    // One for the squad, one for the SA 60 entry, two for the upgrade.
    EXPECT_EQ(Access::C3(frame).GetTotal(), c3Before - 4);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL7), wxString::Format("%d", c3Before - 4));
    // Only the removed squad's 300 TV unit is refunded. Keeper's 200 stays spent.
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), unitsBefore - 300);
    EXPECT_EQ(Access::Budget(frame).GetUpgradesSpent(), upgradesBefore - upgradeCost);
    EXPECT_EQ(Access::SelectedMember(frame), nullptr);
    EXPECT_FALSE(Access::OfficerBought(frame));
    EXPECT_EQ(Access::OfficerSquad(frame), nullptr);
    EXPECT_EQ(Access::OfficerMember(frame), nullptr);
    // The other squad keeps its own member.
    EXPECT_EQ(SquadAt(0)->GetMember(0), keeper);
}

// ---------------------------------------------------------------- duplicate

TEST_F(SquadsPage, DuplicateRefusesUniqueSquadsAndDearOnesBeforeBuying)
{
    // Only one Specialist squad is allowed (see AddRefusalsChangeNothing), so copying it hits the
    // limit.
    AddSquad(PRIMARY, 4);
    wxTEST_DIALOG(Click(DRAMIKFrame::ID_BUTTON8),
                  Alert("Cannot Duplicate!\nSquad limit reached or unique squad member."));
    AddSquad(PRIMARY, 1);
    // A member with SA 63 makes the squad refused with the same alert.
    Buy(ModelBuilder().Name("One Of A Kind").Type(ZEK).Task(1).TV(100).SA(63));
    Access::SelectSquad(frame, 0);
    wxTEST_DIALOG(Click(DRAMIKFrame::ID_BUTTON8),
                  Alert("Cannot Duplicate!\nSquad limit reached or unique squad member."));

    AddSquad(SECONDARY, 1);
    Buy(ModelBuilder().Name("Dear Gun").Type(ZEK).Task(2).TV(2000));
    // A second 2000 TV purchase cannot be afforded, so the copy is refused as a whole before
    // anything is bought.
    ASSERT_FALSE(Access::Budget(frame).CanAfford(2000, 0, 0));
    Access::Dirty(frame) = false;
    const int c3 = Access::C3(frame).GetTotal();
    wxTEST_DIALOG(Click(DRAMIKFrame::ID_BUTTON8), Alert("Cannot Duplicate!\nSquad too expensive."));
    // Refusal leaves the rows, the roster, the C3 total and the dirty flag as they were.
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetNumberRows(), 3);
    EXPECT_EQ(Access::Roster(frame).GetSquadCount(), 3);
    EXPECT_EQ(Access::C3(frame).GetTotal(), c3);
    EXPECT_FALSE(Access::Dirty(frame));
}

TEST_F(SquadsPage, DuplicateBuysTheSameUnitsAndUpgradesUnderTheAutomaticLabel)
{
    Box(DRAMIKFrame::ID_TEXTCTRL2)->SetValue("10000");
    AddSquad(PRIMARY, 1);
    SquadMember* first = Buy(ModelBuilder().Name("Bolt").Type(ZEK).Task(1).Size(5).TV(150));
    SquadMember* second = Buy(ModelBuilder().Name("Anchor").Type(ZEK).Task(1).Size(7).TV(250));
    ASSERT_TRUE(Access::PurchaseUpgrade(frame, first, PLAIN));
    ASSERT_TRUE(Access::PurchaseUpgrade(frame, second, C3_LINK));
    ScopedEntryDialogs dialogs;
    // The source squad gets a custom label, and the copy still takes the automatic label
    // 002AT-Attack.
    dialogs.AnswerText("Spearhead");
    Click(DRAMIKFrame::ID_BUTTON3);
    Access::Dirty(frame) = false;
    const int unitsBefore = Access::Budget(frame).GetUnitsSpent();

    Click(DRAMIKFrame::ID_BUTTON8);
    ASSERT_EQ(Access::Roster(frame).GetSquadCount(), 2);
    EXPECT_EQ(Access::SelectedSquad(frame), 1);
    EXPECT_EQ(Access::Roster(frame).GetSquadLabel(1), "002AT-Attack");
    EXPECT_TRUE(Access::Dirty(frame));
    const Squad* copy = SquadAt(1);
    ASSERT_EQ(copy->GetMemberCount(), 2);
    // The copy lists Anchor before Bolt, as the member grids list them. Each upgrade stays with
    // its own unit: Anchor has the C3 link, Bolt the plain upgrade.
    EXPECT_EQ(copy->GetMemberName(0), "Anchor");
    EXPECT_TRUE(copy->GetMember(0)->HasUpgrade(C3_LINK));
    EXPECT_FALSE(copy->GetMember(0)->HasUpgrade(PLAIN));
    EXPECT_EQ(copy->GetMemberName(1), "Bolt");
    EXPECT_TRUE(copy->GetMember(1)->HasUpgrade(PLAIN));
    // The copy buys its units again: 150 + 250 = 400 TV.
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), unitsBefore + 400);
    // Column 4 holds the member count of each squad: two each.
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID1, 4), Texts({"2", "2"}));
}

TEST_F(SquadsPage, DuplicateShowsTheCopysUnitsInTheUnitsAndUpgradesGrids)
{
    // Units without upgrades: no upgrade purchase refills the grids for them.
    AddSquad(PRIMARY, 1);
    Buy(ModelBuilder().Name("Bolt").Type(ZEK).Task(1).Size(5).TV(150));
    Buy(ModelBuilder().Name("Anchor").Type(ZEK).Task(1).Size(7).TV(250));

    Click(DRAMIKFrame::ID_BUTTON8);
    ASSERT_EQ(Access::SelectedSquad(frame), 1);
    for (wxWindowID grid : {DRAMIKFrame::ID_GRID3, DRAMIKFrame::ID_GRID5}) {
        // The unit and upgrade grids show the copy's units, with no upgrade purchase to refill
        // them.
        EXPECT_EQ(Column(grid, 0), Texts({"1", "2"})) << DRAMIKFrame::IdName(grid);
        EXPECT_EQ(Column(grid, 1), Texts({"Anchor", "Bolt"})) << DRAMIKFrame::IdName(grid);
        EXPECT_EQ(Column(grid, 5), Texts({"250", "150"})) << DRAMIKFrame::IdName(grid);
    }
}

TEST_F(SquadsPage, DuplicateGivesUpgradesToTheUnitThatEachPurchaseMade)
{
    // The first unit in member order is refused in the copy (its full TV
    // exceeds the budget under Hard Limit TVP while doctrine 4 made it free in
    // the source), so the later units stand one place earlier in the copy.
    AddSquad(PRIMARY, 2);
    // The doctrine is set directly on the frame before the purchases, so it applies to them.
    Access::DoctrineId(frame) = 4;
    Buy(ModelBuilder().Name("A Giant").Type(INFANTRY).Task(1).MovementClass(1).TV(9000));
    SquadMember* b = Buy(ModelBuilder().Name("B Trooper").Type(INFANTRY).Task(1).MovementClass(1).TV(50));
    SquadMember* c = Buy(ModelBuilder().Name("C Trooper").Type(INFANTRY).Task(1).MovementClass(1).TV(40));
    ASSERT_TRUE(b && c);
    ASSERT_TRUE(Access::PurchaseUpgrade(frame, b, PLAIN));
    ASSERT_TRUE(Access::PurchaseUpgrade(frame, c, C3_LINK));
    // The source squad's units total less than A Giant's 9000 TV, which shows the giant was not
    // charged in full.
    ASSERT_LT(SquadAt(0)->GetUnitsTV(), 9000);
    Access::SetHardLimitTVP(frame, true);
    // Under the hard TVP limit the giant's full TV cannot be paid, so the copy refuses it and says
    // so.
    ASSERT_FALSE(Access::Budget(frame).CanAfford(9000, 0, 0));

    wxTEST_DIALOG(Click(DRAMIKFrame::ID_BUTTON8), Alert("TVP limit reached."));
    const Squad* copy = SquadAt(1);
    ASSERT_EQ(copy->GetMemberCount(), 2);
    // B Trooper was member 1 in the source and is member 0 in the copy. It still carries PLAIN, so
    // upgrades follow the unit, not the position.
    EXPECT_EQ(copy->GetMemberName(0), "B Trooper");
    EXPECT_TRUE(copy->GetMember(0)->HasUpgrade(PLAIN));
    EXPECT_FALSE(copy->GetMember(0)->HasUpgrade(C3_LINK));
    EXPECT_EQ(copy->GetMemberName(1), "C Trooper");
    EXPECT_TRUE(copy->GetMember(1)->HasUpgrade(C3_LINK));
}

// ---------------------------------------------------------------- squad check and ratio

TEST_F(SquadsPage, SquadCheckReadsTheChosenFactionsLimits)
{
    AddSquad(PRIMARY, 1);
    // Five members fit the default Attack sizes, so the check passes.
    for (int k = 0; k < 5; ++k)
        Buy(ModelBuilder().Name(wxString::Format("Striker %d", k)).Type(ZEK).Task(1).TV(10));
    Access::CheckSquads(frame, 0);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL9), "OK");
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(0, 7), "OK");
    EXPECT_EQ(Access::Roster(frame).GetSquadStatus(0), 0);

    // Faction 3 "Dunmar" at doctrine position 1 wants exactly 5... and 6 at the defaults.
    auto* faction = Find<wxComboBox>(DRAMIKFrame::ID_COMBOBOX1);
    faction->SetSelection(faction->FindString("Dunmar"));
    // The combo box event is sent through its handler so that the frame reacts as it would to a
    // user's pick.
    wxCommandEvent picked(wxEVT_COMBOBOX, faction->GetId());
    picked.SetEventObject(faction);
    faction->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(Access::RuleFactionId(frame), 3);
    Buy(ModelBuilder().Name("Striker 5").Type(ZEK).Task(1).TV(10));
    Access::CheckSquads(frame, 0);
    // A sixth member still passes at doctrine position 0.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL9), "OK");  // position 0: defaults 4 to 6
    auto* doctrine = Find<wxChoice>(DRAMIKFrame::ID_CHOICE1);
    doctrine->SetSelection(doctrine->FindString("Way F3"));
    Access::CheckSquads(frame, 0);
    // At "Way F3" the limit is 5, so six members fail. The squad row, both text controls and the
    // roster status (1) record the error.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL9), "ERR: Max Size 5");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL30), "ERR: Max Size 5");
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(0, 7), "ERR");
    EXPECT_EQ(Access::Roster(frame).GetSquadStatus(0), 1);
    // No doctrine entry chosen: the defaults, never a read outside the table.
    doctrine->SetSelection(wxNOT_FOUND);
    Access::CheckSquads(frame, 0);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL9), "OK");
}

TEST_F(SquadsPage, SizeLimitsOfTheWindowFollowTheFactionsFile)
{
    // Each expected value is read from the limits the window loaded.
    const SquadSizeTable& limits = Access::SizeLimits(frame);
    EXPECT_EQ(limits.Get(0, 3, 1), 5);
    EXPECT_EQ(limits.Get(8, 3, 2), 8);
    EXPECT_EQ(limits.Get(12, 3, 1), 6);
    EXPECT_EQ(limits.Get(0, 5, 1), 5);  // squad size 6, one below at position 1
    EXPECT_EQ(limits.Get(0, 5, 2), 6);
    EXPECT_EQ(limits.Get(4, 2, 2), 14);  // 12 and two more
    EXPECT_EQ(limits.Get(1, 7, 1), 6);
    EXPECT_EQ(limits.Get(5, 0, 2), 12);
}

TEST_F(SquadsPage, RatioCountsAndVerdict)
{
    AddSquad(PRIMARY, 1);
    AddSquad(PRIMARY, 1);
    // The ratio is 2 primaries to 3 secondaries, and it fails.
    AddSquad(SECONDARY, 1);
    AddSquad(SECONDARY, 2);
    AddSquad(SECONDARY, 2);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL8), "2/3");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL45), "ERR");
    // An Infantry primary brings it to 3/3, which passes.
    AddSquad(PRIMARY, 2);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL8), "3/3");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL45), "OK");

    // Doctrine 9: the Flight squads count apart, up to the primary count.
    Access::DoctrineId(frame) = 9;
    GridEvent(DRAMIKFrame::ID_GRID1, wxEVT_GRID_CELL_LEFT_CLICK, 0);
    // Removing row 0 twice drops both Attack squads. One primary is left, so only one of the two
    // Flight squads counts apart, and FS plus the other Flight make two secondaries: 1/2(1), which
    // fails.
    Click(DRAMIKFrame::ID_BUTTON2);
    GridEvent(DRAMIKFrame::ID_GRID1, wxEVT_GRID_CELL_LEFT_CLICK, 0);
    Click(DRAMIKFrame::ID_BUTTON2);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL8), "1/2(1)");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL45), "ERR");
    // The new Attack squad sits at row 0, so 001FS is now row 2.
    AddSquad(PRIMARY, 1);
    GridEvent(DRAMIKFrame::ID_GRID1, wxEVT_GRID_CELL_LEFT_CLICK, 2);  // 001FS
    Click(DRAMIKFrame::ID_BUTTON2);
    // With two primaries both Flight squads count apart and no secondaries remain: 2/0(2), which
    // passes.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL8), "2/0(2)");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL45), "OK");
}

// ---------------------------------------------------------------- the purge

TEST_F(SquadsPage, PurgeRemovesOnlyWhatFactionAndDoctrineDisallow)
{
    AddSquad(PRIMARY, 1);
    // The members carry affiliations 3, 1 and 2. Faction 3 is chosen below.
    Buy(ModelBuilder().Name("Own").Type(ZEK).Task(1).Affiliation(3).TV(100));
    SquadMember* foreign = Buy(ModelBuilder().Name("Foreign").Type(ZEK).Task(1).Affiliation(1).TV(200).SA(60));
    Buy(ModelBuilder().Name("Stranger").Type(ZEK).Task(1).Affiliation(2).TV(300));
    // The selected member is one the purge removes, so the purge must clear it.
    Access::SelectedMember(frame) = foreign;
    auto* faction = Find<wxComboBox>(DRAMIKFrame::ID_COMBOBOX1);
    faction->SetSelection(faction->FindString("Dunmar"));
    wxCommandEvent picked(wxEVT_COMBOBOX, faction->GetId());
    picked.SetEventObject(faction);
    faction->GetEventHandler()->ProcessEvent(picked);
    ASSERT_EQ(Access::RuleFactionId(frame), 3);
    auto* doctrine = Find<wxChoice>(DRAMIKFrame::ID_CHOICE1);

    // On the first doctrine entry the purge removes nothing.
    doctrine->SetSelection(0);
    Access::RemoveDisallowedUnits(frame);
    EXPECT_EQ(SquadAt(0)->GetMemberCount(), 3);

    const int c3 = Access::C3(frame).GetTotal();
    const int spent = Access::Budget(frame).GetUnitsSpent();
    doctrine->SetSelection(doctrine->FindString("Way F3"));
    // Under "Way F3" only the affiliation 3 member stays. Refunds: 200 + 300 = 500 TV, plus one C3
    // point for the SA 60 member.
    Access::RemoveDisallowedUnits(frame);
    ASSERT_EQ(SquadAt(0)->GetMemberCount(), 1);
    EXPECT_EQ(SquadAt(0)->GetMemberName(0), "Own");
    EXPECT_EQ(Access::Budget(frame).GetUnitsSpent(), spent - 500);
    EXPECT_EQ(Access::C3(frame).GetTotal(), c3 - 1);
    EXPECT_EQ(Access::SelectedMember(frame), nullptr);
    // The squad row is refreshed: one member, 100 TV, and a failed size check.
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(0, 4), "1");
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(0, 5), "100");
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(0, 7), "ERR");
}

}  // namespace
