// The Support page: the available items and their sorting, buying and changing
// numbers within the limits, and the support requirement status.
#include <vector>

#include "saved_files/model_builder.h"
#include "support_bunkers_access.h"

namespace {

// Builds one catalogue record with range "24" and the given TV, RAV and TPR. The requirement flags
// come from `ce`, `fist` and `onePerSquad`; the last two tests show which status text each one
// brings.
SupportFileRecord Item(const wxString& name, int tv, const wxString& rav, const wxString& tpr, bool ce = false,
                       bool fist = false, bool onePerSquad = false)
{
    SupportFileRecord r;
    r.name = name;
    r.range = "24";
    r.rav = rav;
    r.tpr = tpr;
    r.tv = tv;
    // SupportFlagWord packs the flags. In the tests below, Mines (ce) calls for a combat engineer,
    // Uplink (fist) calls for FIST, and Strike and Drone (onePerSquad) call for more squads.
    r.flagWord = SupportFlagWord(true, ce, fist, onePerSquad, false);
    return r;
}

// In file order; by name: Beacon, Drone, Flare, Mines, Mortar, Smoke, Strike, Uplink.
std::vector<SupportFileRecord> SupportItems()
{
    // The file order differs from the name order, so the first test can see the grid sort by name.
    // All the TVs differ, so a TV sort has only one right answer. The RAV and TPR texts include
    // "10" to show that those columns sort as text.
    return {
        Item("Mortar", 400, "9", "3"),
        Item("Smoke", 100, "10", "2"),
        Item("Flare", 50, "2", "10"),
        Item("Mines", 60, "3", "1", true),
        Item("Strike", 10, "4", "4", false, false, true),
        Item("Drone", 20, "5", "5", false, false, true),
        Item("Beacon", 0, "1", "6"),
        Item("Uplink", 30, "6", "7", false, true),
    };
}

class SupportPage : public SupportBunkersPage {
protected:
    // No weapons; the catalogue holds only these eight support items.
    void SetUp() override { StartWith({}, SupportItems()); }

    // The row of ID_GRID8 that shows this item.
    int AvailableRow(const wxString& name)
    {
        // Scans column 0 row by row. On a miss it records a non-fatal failure and returns row 0,
        // so the test goes on with whatever item sits first.
        wxGrid* grid = Grid(DRAMIKFrame::ID_GRID8);
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            if (grid->GetCellValue(r, 0) == name)
                return r;
        ADD_FAILURE() << "no row " << name;
        return 0;
    }
    // Answers the next number dialog with `n`, then double-clicks the item's row. An ASSERT here
    // ends only this helper, not the calling test.
    void Buy(const wxString& name, int n)
    {
        // The answer must be queued before the double click opens the dialog. The object's scope
        // ends when the helper returns.
        ScopedEntryDialogs dialogs;
        dialogs.AnswerNumber(n);
        GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow(name));
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
    }
    // Two squads in the roster and the Units page's selector; the second holds the given models.
    void AddSquads(int n, const std::vector<const Model*>& lastSquadModels = {})
    {
        // Each new squad's name is also appended to the selector. Models go into squad `n - 1`, so
        // `n` must be at least 1 whenever models are passed.
        for (int i = 0; i < n; ++i) {
            const int index = Access::Roster(frame).AddSquad(0, 1);
            ASSERT_GE(index, 0);
            Access::SquadSelector(frame)->Append(Access::Roster(frame).GetSquadName(index));
        }
        for (const Model* model : lastSquadModels)
            ASSERT_NE(Access::Roster(frame).GetSquad(n - 1)->AddModel(model), nullptr);
    }

    // The grid of bought items: name in column 0, quantity in column 1 and total TV in column 2.
    wxGrid* Selected() { return Grid(DRAMIKFrame::ID_GRID7); }
};

}  // namespace

TEST_F(SupportPage, ListsTheCatalogueByNameAndSortsByTheClickedColumn)
{
    wxGrid* grid = Grid(DRAMIKFrame::ID_GRID8);
    using Names = std::vector<wxString>;
    // Rows start in ascending name order, not file order.
    EXPECT_EQ(Column(grid, 0), (Names{"Beacon", "Drone", "Flare", "Mines", "Mortar", "Smoke", "Strike", "Uplink"}));
    // Row 4 is Mortar: range, RAV, TPR and TV sit in columns 1 to 4.
    EXPECT_EQ(grid->GetCellValue(4, 1), "24");
    EXPECT_EQ(grid->GetCellValue(4, 2), "9");
    EXPECT_EQ(grid->GetCellValue(4, 3), "3");
    EXPECT_EQ(grid->GetCellValue(4, 4), "400");

    // The grid is already ascending by name, so a click on that column's label reverses it.
    GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 0);
    EXPECT_EQ(Column(grid, 0), (Names{"Uplink", "Strike", "Smoke", "Mortar", "Mines", "Flare", "Drone", "Beacon"}));
    // TV as a number, cheapest first, then the same column reverses.
    GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 4);
    // Sorted as numbers: "100" and "400" come after "60".
    EXPECT_EQ(Column(grid, 4), (Names{"0", "10", "20", "30", "50", "60", "100", "400"}));
    GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 4);
    EXPECT_EQ(Column(grid, 4), (Names{"400", "100", "60", "50", "30", "20", "10", "0"}));
    // RAV and TPR as text: "10" before "9".
    GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 2);
    EXPECT_EQ(Column(grid, 2), (Names{"1", "10", "2", "3", "4", "5", "6", "9"}));
    GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_LABEL_LEFT_CLICK, -1, 3);
    EXPECT_EQ(Column(grid, 3), (Names{"1", "10", "2", "3", "4", "5", "6", "7"}));
    // Every row still shows one item whole.
    EXPECT_EQ(grid->GetNumberRows(), 8);
    EXPECT_EQ(grid->GetCellValue(1, 0), "Flare");
    EXPECT_EQ(grid->GetCellValue(1, 4), "50");
    // Sorting is only a view, so the force is not marked changed.
    EXPECT_FALSE(Access::Dirty(frame));
}

TEST_F(SupportPage, BuyDialogOffersWhatTheItemsBoundsAllow)
{
    {
        ScopedEntryDialogs dialogs;
        dialogs.AnswerNumber(3);
        GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow("Mortar"));
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
        // The first request offers the whole bound: start value 1, minimum 0, maximum 7500, with
        // the frame as parent.
        ExpectNumberRequest(dialogs.NumberRequests()[0],
                            {"Mortar", "Add:", "VOSKU Support Transaction", 1, 0, 7500, frame});
    }
    EXPECT_EQ(Selected()->GetNumberRows(), 1);
    EXPECT_EQ(Selected()->GetCellValue(0, 0), "Mortar");
    EXPECT_EQ(Selected()->GetCellValue(0, 1), "3");
    // Three Mortars at TV 400 cost 1,200, shown with a thousands separator.
    EXPECT_EQ(Selected()->GetCellValue(0, 2), "1,200");
    EXPECT_EQ(SupportSpent(), 1200);
    EXPECT_TRUE(Access::Dirty(frame));

    struct Case {
        const char* item;
        int max;
    };
    // 7,500 of TV 400 in all, 3 bought; TV 100 stops at 9,999; TV 0 divides nothing.
    for (const Case& c : {Case{"Mortar", 7497}, Case{"Smoke", 9999}, Case{"Beacon", 9999}}) {
        SCOPED_TRACE(c.item);
        ScopedEntryDialogs dialogs;
        dialogs.CancelNumber();
        GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow(c.item));
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
        // Mortar: 7500 - 3 already bought = 7497. Smoke and Beacon both get 9999.
        EXPECT_EQ(dialogs.NumberRequests()[0].max, c.max);
    }
    // A cancelled dialog buys nothing, so spending stays at the first purchase.
    EXPECT_EQ(SupportSpent(), 1200);
}

TEST_F(SupportPage, CancelAndZeroBuyNothing)
{
    ScopedEntryDialogs dialogs;
    // Queued answers are used in order: the first double click is cancelled, and the second is
    // answered with 0.
    dialogs.CancelNumber();
    dialogs.AnswerNumber(0);
    GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow("Flare"));
    GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow("Flare"));
    // Both clicks open a dialog, yet neither adds a row, changes spending or marks the force
    // changed.
    EXPECT_EQ(dialogs.NumberRequests().size(), 2u);
    EXPECT_EQ(Selected()->GetNumberRows(), 0);
    EXPECT_EQ(Access::Support(frame).GetPurchaseCount(), 0);
    EXPECT_EQ(SupportSpent(), 0);
    EXPECT_FALSE(Access::Dirty(frame));
}

TEST_F(SupportPage, HardLimitBoundsTheBuyDialogByTheRoom)
{
    Access::SetHardLimitTVP(frame, true);
    // With the hard limit on, the room bounds the maximum: 130 / 50 (Flare's TV) = 2, the
    // remainder dropped.
    SetRoom(130);
    {
        ScopedEntryDialogs dialogs;
        dialogs.CancelNumber();
        GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow("Flare"));
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
        EXPECT_EQ(dialogs.NumberRequests()[0].max, 2);
    }
    // 30 points of room is less than one Flare at 50, so the page refuses before any dialog opens.
    SetRoom(30);
    const int spent = SupportSpent();
    ScopedEntryDialogs dialogs;
    wxTEST_DIALOG(GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow("Flare")),
                  Refusal("Cannot add more."));
    EXPECT_TRUE(dialogs.NumberRequests().empty());
    EXPECT_EQ(SupportSpent(), spent);
    EXPECT_EQ(Access::Support(frame).GetPurchaseCount(), 0);
    EXPECT_FALSE(Access::Dirty(frame));
    // An item of TV 0 costs nothing, so no room bounds it.
    dialogs.CancelNumber();
    GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow("Beacon"));
    ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
    EXPECT_EQ(dialogs.NumberRequests()[0].max, 9999);
}

TEST_F(SupportPage, ChangeDialogSetsTheNumberAndZeroRemovesTheEntry)
{
    Buy("Flare", 4);
    Buy("Smoke", 1);
    Access::SetHardLimitTVP(frame, true);
    // -100 points of room is an overdrawn budget.
    SetRoom(-100);
    Access::Dirty(frame) = false;
    const int spent = SupportSpent();
    {
        // Overdrawn: the number can stay or go down, 0 to 4; keeping it still marks the force changed.
        ScopedEntryDialogs dialogs;
        dialogs.AnswerNumber(4);
        // Row 0 is Flare, bought first. Its maximum equals the 4 held, so the number can only stay
        // or go down.
        GridEvent(DRAMIKFrame::ID_GRID7, wxEVT_GRID_CELL_LEFT_DCLICK, 0);
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
        ExpectNumberRequest(dialogs.NumberRequests()[0],
                            {"Flare", "Number of items:", "VOSKU Support Transaction", 4, 0, 4, frame});
    }
    // The same number still marks the force changed, and spending is unchanged.
    EXPECT_TRUE(Access::Dirty(frame));
    EXPECT_EQ(SupportSpent(), spent);
    {
        ScopedEntryDialogs dialogs;
        dialogs.CancelNumber();
        Access::Dirty(frame) = false;
        // A cancel leaves the changed flag as it was reset just above.
        GridEvent(DRAMIKFrame::ID_GRID7, wxEVT_GRID_CELL_LEFT_DCLICK, 0);
        EXPECT_FALSE(Access::Dirty(frame));
    }
    {
        ScopedEntryDialogs dialogs;
        dialogs.AnswerNumber(0);
        GridEvent(DRAMIKFrame::ID_GRID7, wxEVT_GRID_CELL_LEFT_DCLICK, 0);
    }
    // Answering 0 removes the Flare row and refunds 4 × 50 = 200.
    EXPECT_EQ(SupportSpent(), spent - 200);
    ASSERT_EQ(Selected()->GetNumberRows(), 1);
    EXPECT_EQ(Selected()->GetCellValue(0, 0), "Smoke");
    // Bought again, it comes after the items bought before it.
    Access::SetHardLimitTVP(frame, false);
    // Turning the hard limit off again lets Buy go ahead despite the overdrawn room.
    Buy("Flare", 2);
    ASSERT_EQ(Selected()->GetNumberRows(), 2);
    EXPECT_EQ(Selected()->GetCellValue(1, 0), "Flare");
    EXPECT_EQ(Selected()->GetCellValue(1, 1), "2");
    // Two Flares at TV 50 cost 100.
    EXPECT_EQ(Selected()->GetCellValue(1, 2), "100");
    {
        // Without the hard limit the change dialog offers the item's whole bound.
        ScopedEntryDialogs dialogs;
        dialogs.AnswerNumber(3000);
        GridEvent(DRAMIKFrame::ID_GRID7, wxEVT_GRID_CELL_LEFT_DCLICK, 1);
        ASSERT_EQ(dialogs.NumberRequests().size(), 1u);
        EXPECT_EQ(dialogs.NumberRequests()[0].max, 9999);
    }
    EXPECT_EQ(Selected()->GetCellValue(1, 1), "3,000");
    // 3000 × 50 = 150,000, and spending rises by the same amount.
    EXPECT_EQ(Selected()->GetCellValue(1, 2), "150,000");
    EXPECT_EQ(SupportSpent(), spent - 200 + 150000);
}

TEST_F(SupportPage, StatusNamesTheLargestSquadShortfall)
{
    AddSquads(2);
    // Five Strikes with two squads fall three squads short.
    Buy("Strike", 5);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL44), "Requires More Squads (3)");
    EXPECT_FALSE(Access::SupportMet(frame));
    // Three Drones fall only one squad short, so the status keeps the larger shortfall of 3.
    Buy("Drone", 3);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL44), "Requires More Squads (3)");
    Buy("Uplink", 1);
    // Uplink's FIST requirement is named before the squad shortfall.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL44), "Requires FIST & More Squads (3)");
}

TEST_F(SupportPage, CombatEngineerRequirementIsMetByAnEngineerAnywhereInTheForce)
{
    const Model plain = ModelBuilder().Name("Walker").Build();
    const Model engineer = ModelBuilder().Name("Sapper").SA(65).Build();
    AddSquads(2, {&plain});
    // With nothing bought there is nothing to require, so the status reads "OK".
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL44), "OK");
    Buy("Mines", 1);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL44), "Requires Combat Engineer");
    EXPECT_FALSE(Access::SupportMet(frame));
    // A unit bought on the Units page: its handler ends with the status.
    ASSERT_NE(Access::Roster(frame).GetSquad(0)->AddModel(&engineer), nullptr);
    Access::ShowSupportStatus(frame);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL44), "OK");
    EXPECT_TRUE(Access::SupportMet(frame));
}
