// Selected rows on the screen: a row the program selects (a new squad, the
// bunker shown) is drawn readable in its grid, focused or not. The pixels are
// read back from the display.
#include <wx/notebook.h>

#include "frame_fixture.h"
#include "screen_loop.h"
#include "selection_contrast.h"

namespace {

constexpr double READABLE = 4.5;

class GridSelectionOnScreen : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        ASSERT_NO_FATAL_FAILURE(StartFrame());
        ASSERT_TRUE(loop.ShowOnScreen(frame));
    }

    // The focus on another control, or on the grid.
    void Focus(wxWindow* window)
    {
        window->SetFocus();
        loop.Pump(200);
    }
    // The cell's text against its background, once the window has drawn it.
    CellColours Cell(wxGrid* grid, int row, int col)
    {
        grid->Refresh();
        loop.Pump(300);
        const CellColours colours = ReadCellColours(grid, row, col);
        EXPECT_TRUE(colours.read);
        return colours;
    }

    ScreenLoop loop;
};

}  // namespace

TEST_F(GridSelectionOnScreen, NewSquadAndShownBunkerRowsAreReadableFocusedOrNot)
{
    wxGrid* squads = Grid(DRAMIKFrame::ID_GRID1);
    Access::AddSquad(frame, 0, 1);
    ASSERT_EQ(squads->GetSelectedRows(), wxArrayInt(1, 0));
    Focus(Find<wxWindow>(DRAMIKFrame::ID_BUTTON1));
    ASSERT_FALSE(squads->HasFocus());
    const CellColours unfocused = Cell(squads, 0, 1);
    EXPECT_GE(unfocused.Contrast(), READABLE) << unfocused.Describe();
    // The row is told apart from the unselected rows' white.
    EXPECT_NE(unfocused.background, *wxWHITE);

    Focus(squads);
    ASSERT_TRUE(squads->HasFocus());
    const CellColours focused = Cell(squads, 0, 1);
    EXPECT_GE(focused.Contrast(), READABLE) << focused.Describe();

    Access::Notebook(frame)->SetSelection(4);
    Command(DRAMIKFrame::ID_BUTTON4, wxEVT_BUTTON);
    wxGrid* bunkers = Grid(DRAMIKFrame::ID_GRID9);
    ASSERT_EQ(bunkers->GetSelectedRows(), wxArrayInt(1, 0));
    const CellColours bunker = Cell(bunkers, 0, 1);
    EXPECT_GE(bunker.Contrast(), READABLE) << bunker.Describe();
}
