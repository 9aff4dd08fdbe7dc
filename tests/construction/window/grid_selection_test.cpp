// A selected row of the catalogue grids on the screen: readable, focused or
// not. The pixels are read back from the display.
#include <wx/grid.h>

#include "catalogues/vocabulary.h"
#include "design_frame_driver.h"
#include "screen_loop.h"
#include "selection_contrast.h"

TEST_F(DesignFrameTest, SelectedCatalogueRowIsReadableFocusedOrNot)
{
    // A tracked vehicle, so that the weapon catalogue lists what it may fit.
    constexpr int TRACKED = 3;
    ASSERT_NO_FATAL_FAILURE(StartDesign(MT_VEHICLE, TRACKED, 8));
    ScreenLoop loop;
    ASSERT_TRUE(loop.ShowOnScreen(frame));
    auto* weapons = Find<wxGrid>("ID_GRID1");
    ASSERT_GT(weapons->GetNumberRows(), 1);
    weapons->SelectRow(1);

    // Column 1, RAV: away from the grid's cursor, which stands on the first cell.
    for (bool focused : {false, true}) {
        (focused ? static_cast<wxWindow*>(weapons) : Find("ID_TEXTCTRL1"))->SetFocus();
        loop.Pump(200);
        ASSERT_EQ(weapons->HasFocus(), focused);
        weapons->Refresh();
        loop.Pump(300);
        const CellColours cell = ReadCellColours(weapons, 1, 1);
        ASSERT_TRUE(cell.read);
        EXPECT_GE(cell.Contrast(), 4.5) << (focused ? "focused: " : "unfocused: ") << cell.Describe();
    }
}
