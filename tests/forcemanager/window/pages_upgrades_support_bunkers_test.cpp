// The Upgrades, Support and Bunkers pages as built: their grids' column titles,
// the bunker spin button that answers every click on either arrow, and the
// turret radio buttons while the force has no bunker.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>

#if defined(__WXGTK3__)
#include <gtk/gtk.h>
#endif

#include "frame_fixture.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

namespace {

std::vector<std::string> g_handlersReached;

// Records the handler an event reaches and keeps its body from running.
bool RecordHandler(const char* handler)
{
    g_handlersReached.emplace_back(handler);
    return true;
}

class LastPages : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        ASSERT_NO_FATAL_FAILURE(StartFrame());
        g_handlersReached.clear();
        DRAMIKFrame::HandlerProbe = &RecordHandler;
    }
    void TearDown() override
    {
        DRAMIKFrame::HandlerProbe = nullptr;
        VoskuFrameTest::TearDown();
    }
};

#if defined(__WXGTK3__)
// One click on an arrow as GTK delivers it: the button's value steps and the
// toolkit turns the change into a line-up or line-down event.
void ClickArrow(wxSpinButton* spin, bool up)
{
    gtk_spin_button_spin(GTK_SPIN_BUTTON(spin->GetHandle()), up ? GTK_SPIN_STEP_FORWARD : GTK_SPIN_STEP_BACKWARD, 1);
}
#endif

}  // namespace

TEST_F(LastPages, GridsCarryTheirColumnTitles)
{
    struct GridTitles {
        const char* grid;
        std::vector<const char*> titles;
    };
    const GridTitles grids[] = {
        {"ID_GRID5", {"ID", "Unit", "Type", "Task", "DT", "TV", "Upg"}},
        {"ID_GRID6", {"Upgrade", "Base", "Total"}},
        {"ID_GRID7", {"Selected Support", "#", "TV"}},
        {"ID_GRID8", {"Available Support", "Rng", "RAV", "TPR", "TV"}},
        {"ID_GRID9", {"Name", "Spaces", "Weapon", "TV"}},
        {"ID_GRID10", {"Name", "RAV", "TV"}},
    };
    for (const GridTitles& entry : grids) {
        SCOPED_TRACE(entry.grid);
        auto* grid = Find<wxGrid>(entry.grid);
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetNumberCols(), static_cast<int>(entry.titles.size()));
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            EXPECT_EQ(grid->GetColLabelValue(c), entry.titles[c]);
    }
}

// The grids filled at start show the sample base's support items and bunker
// weapons whole: every text fits its column, less the pixel that the cell keeps
// free on either side (a range that does not fit loses its first and last
// letters, centred as it is).
TEST_F(LastPages, SampleTextsFitTheirColumns)
{
    for (const char* name : {"ID_GRID8", "ID_GRID10"}) {
        auto* grid = Find<wxGrid>(name);
        ASSERT_GT(grid->GetNumberRows(), 0) << name;
        const wxFont font = grid->GetDefaultCellFont();
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            for (int c = 0; c < grid->GetNumberCols(); ++c) {
                const wxString text = grid->GetCellValue(r, c);
                int width = 0;
                grid->GetTextExtent(text, &width, nullptr, nullptr, nullptr, &font);
                EXPECT_LE(width, grid->GetColSize(c) - 2) << name << " \"" << text << "\" under \""
                                                          << grid->GetColLabelValue(c) << "\"";
            }
    }
}

TEST_F(LastPages, NoTurretStaysChosenWhileTheTurretChoiceIsDisabled)
{
    // GTK shows no radio group without a chosen button; the greyed group shows
    // "No Turret", which is also what a new bunker starts with.
    auto* noTurret = Find<wxRadioButton>("ID_RADIOBUTTON3");
    auto* turret = Find<wxRadioButton>("ID_RADIOBUTTON4");
    ASSERT_NE(noTurret, nullptr);
    ASSERT_NE(turret, nullptr);
    EXPECT_TRUE(noTurret->GetValue());
    EXPECT_FALSE(turret->GetValue());
    EXPECT_FALSE(noTurret->IsThisEnabled());
    EXPECT_FALSE(turret->IsThisEnabled());
}

TEST_F(LastPages, SpinButtonRestsMidRange)
{
    auto* spin = Find<wxSpinButton>("ID_SPINBUTTON1");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetMin(), 0);
    EXPECT_EQ(spin->GetMax(), 100);
    EXPECT_EQ(spin->GetValue(), 50);
    EXPECT_FALSE(spin->IsThisEnabled());
}

#if defined(__WXGTK3__)
TEST_F(LastPages, EveryArrowClickReachesItsHandlerAndTheButtonReturnsToRest)
{
    auto* spin = Find<wxSpinButton>("ID_SPINBUTTON1");
    ASSERT_NE(spin, nullptr);
    // The page enables the button once the force has a bunker.
    spin->Enable();
    // More clicks one way than the button has steps to either end of its range:
    // without the return to rest the clicks past the end would be lost.
    constexpr int CLICKS = 60;
    struct Run {
        bool up;
        const char* handler;
    };
    for (const Run& run : {Run{false, "OnSpinButtonBunkerSpacesChangeDown"}, Run{true, "OnSpinButtonBunkerSpacesChangeUp"},
                           Run{true, "OnSpinButtonBunkerSpacesChangeUp"}}) {
        SCOPED_TRACE(run.handler);
        g_handlersReached.clear();
        for (int i = 0; i < CLICKS; ++i) {
            ClickArrow(spin, run.up);
            EXPECT_EQ(spin->GetValue(), 50);
        }
        EXPECT_EQ(g_handlersReached, std::vector<std::string>(CLICKS, run.handler));
        EXPECT_EQ(gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(spin->GetHandle())), 50);
    }
}
#endif
