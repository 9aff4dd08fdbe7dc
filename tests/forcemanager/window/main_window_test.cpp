// The force manager's main window as built: start-up state of every page, the
// menus and About box, every event connection, the grids and the start-up with
// a missing or damaged Generation table.
#include <chrono>
#include <set>
#include <thread>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "expect_message_box.h"
#include "fixtures/generation_fixture.h"
#include "frame_fixture.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

namespace {

// A complete base folder: the sample data with a Generation table of our own.
void WriteFixtureBase(const TempBaseFolder& base)
{
    // A fatal failure here returns only from this helper, so the Generation table below is never
    // written into a folder whose sample data failed to appear.
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    // The sample's own Generation table is replaced so that start-up reads the fixture's values.
    // The start-up tests further down then remove or overwrite this same file to make the start
    // fail.
    base.Write("data/Generation.dat", GenerationFileBytes(GenerationFixture()));
}

// Looks the control up by window name, not by numeric id, anywhere under the frame. It answers
// null when no control has that name, and every caller asserts against that.
wxWindow* Control(DRAMIKFrame* frame, const char* name)
{
    return wxWindow::FindWindowByName(name, frame);
}

// The handler names that connected events reported, in order. While `swallow`
// is set the handlers' bodies do not run.
std::vector<std::string> g_handlersRun;
// Read only through RecordHandler. The frame calls that function only while a ScopedHandlerProbe
// has installed it, and each probe sets this flag afresh.
bool g_swallow = true;
// Matches the frame's HandlerProbe hook: the handler's name comes in, and the frame is told
// whether to skip the body. Every call appends, so one event that reaches two handlers shows up as
// two names.
bool RecordHandler(const char* handler)
{
    g_handlersRun.emplace_back(handler);
    return g_swallow;
}

// Installs RecordHandler as the frame's static probe for the probe's lifetime and empties the
// recorded names. Because the hook is static, it also covers a frame built while the probe lives,
// which is what the start-up sequence test relies on.
class ScopedHandlerProbe {
public:
    explicit ScopedHandlerProbe(bool swallow)
    {
        // Cleared here and again by Send before each event, so names gathered during construction
        // or set-up do not carry over into a later check.
        g_handlersRun.clear();
        g_swallow = swallow;
        DRAMIKFrame::HandlerProbe = &RecordHandler;
    }
    // Only the hook is reset. g_handlersRun and g_swallow keep their last values until the next
    // probe or Send.
    ~ScopedHandlerProbe() { DRAMIKFrame::HandlerProbe = nullptr; }
};

// Fixture for the window tests that use the fixture base folder. The start-up sequence tests
// further down build their frames themselves and do not use it.
class VoskuMainWindow : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        WriteFixtureBase(base);
        // The frame is built only after the base folder exists, because construction reads the
        // catalogues and the Generation table from it.
        ASSERT_NO_FATAL_FAILURE(StartFrame());
    }
};

// What a start-up state row checks of its control.
enum class Expect { Text, Enabled, Disabled, Hidden, Ticked, Clear, Value };
// The squad ratio's label: primary / secondary, the specialist squads in
// brackets, each kind's name cut short.
const std::string SQUAD_RATIO_TEXT = "Pri. / Sec. (" + std::string("Specialist").substr(0, 4) + ".)";

// One check of one named control. text is read only by Text rows and value only by Value rows, so
// other rows leave them at their defaults. A control appears in several rows to have several
// things checked.
struct StateRow {
    const char* control;
    Expect expect;
    const char* text = "";
    int value = 0;
};

// Text controls answer their contents; every other window, including static texts and buttons,
// answers its label.
wxString ControlText(wxWindow* window)
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
        return text->GetValue();
    return window->GetLabel();
}

// Only check boxes and radio buttons have a ticked state. Any other control named in a Ticked or
// Clear row is reported as a failure and reads as not ticked, so a wrong-kind Clear row still
// fails, once.
bool IsTicked(wxWindow* window)
{
    if (auto* box = dynamic_cast<wxCheckBox*>(window))
        return box->GetValue();
    if (auto* radio = dynamic_cast<wxRadioButton*>(window))
        return radio->GetValue();
    ADD_FAILURE() << "no check box: " << window->GetName();
    return false;
}

}  // namespace

TEST_F(VoskuMainWindow, StartsWithEveryPageInItsFirstState)
{
    // Rows are checked in table order. A name that finds no control stops the whole test at that
    // row through the ASSERT below.
    const StateRow rows[] = {
        // Force header.
        {"ID_TEXTCTRL2", Expect::Text, "3000"},
        {"ID_TEXTCTRL6", Expect::Text, "0"},
        {"ID_TEXTCTRL7", Expect::Text, "0"},
        {"ID_TEXTCTRL1", Expect::Text, ""},
        // Squads page.
        {"ID_RADIOBUTTON1", Expect::Ticked},
        {"ID_RADIOBUTTON2", Expect::Clear},
        {"ID_TEXTCTRL8", Expect::Text, "0/0"},
        {"ID_TEXTCTRL45", Expect::Text, "OK"},
        {"ID_STATICTEXT5", Expect::Text, SQUAD_RATIO_TEXT.c_str()},
        // Units page: squad selector and task boxes wait for a squad.
        {"ID_CHOICE2", Expect::Disabled},
        {"ID_CHECKBOX1", Expect::Disabled},
        {"ID_CHECKBOX2", Expect::Disabled},
        {"ID_CHECKBOX3", Expect::Disabled},
        {"ID_CHECKBOX5", Expect::Disabled},
        {"ID_CHECKBOX1", Expect::Clear},
        {"ID_CHECKBOX6", Expect::Enabled},
        {"ID_CHECKBOX6", Expect::Clear},
        {"ID_CHECKBOX69", Expect::Clear},
        {"ID_CHECKBOX4", Expect::Clear},
        {"ID_TEXTCTRL16", Expect::Text, "1"},
        {"ID_TEXTCTRL17", Expect::Text, "9999"},
        {"ID_TEXTCTRL18", Expect::Text, "1"},
        {"ID_TEXTCTRL19", Expect::Text, "12"},
        {"ID_TEXTCTRL27", Expect::Text, "0"},
        {"ID_STATICTEXT109", Expect::Text, "BULKY = Transport (2)"},
        // Upgrades page.
        {"ID_CHOICE3", Expect::Disabled},
        {"ID_TEXTCTRL29", Expect::Text, "0"},
        {"ID_STATICTEXT27", Expect::Hidden},
        {"ID_TEXTCTRL43", Expect::Hidden},
        // Support page.
        {"ID_TEXTCTRL44", Expect::Text, "OK"},
        // Bunkers page: the details wait for a bunker.
        {"ID_TEXTCTRL46", Expect::Disabled},
        {"ID_SPINBUTTON1", Expect::Disabled},
        {"ID_RADIOBUTTON3", Expect::Disabled},
        {"ID_RADIOBUTTON4", Expect::Disabled},
        {"ID_STATICTEXT35", Expect::Disabled},
        {"ID_TEXTCTRL49", Expect::Disabled},
        {"ID_TEXTCTRL50", Expect::Disabled},
        {"ID_TEXTCTRL51", Expect::Disabled},
        {"ID_TEXTCTRL52", Expect::Disabled},
        {"ID_LISTBOX7", Expect::Disabled},
        {"ID_LISTBOX8", Expect::Disabled},
        {"ID_BUTTON4", Expect::Enabled},
        // Generation page: faction sliders at 14, the automatic slots greyed, TV Bias hidden.
        {"ID_SLIDER14", Expect::Value, "", 14},
        {"ID_SLIDER17", Expect::Value, "", 14},
        {"ID_SLIDER20", Expect::Value, "", 14},
        {"ID_SLIDER32", Expect::Value, "", 0},
        {"ID_SLIDER1", Expect::Value, "", 10},
        {"ID_SLIDER2", Expect::Value, "", 50},
        {"ID_STATICTEXT53", Expect::Text, "50% / 50%"},
        {"ID_SLIDER8", Expect::Disabled},
        {"ID_SLIDER13", Expect::Disabled},
        {"ID_SLIDER28", Expect::Disabled},
        {"ID_SLIDER29", Expect::Disabled},
        {"ID_SLIDER31", Expect::Disabled},
        {"ID_SLIDER32", Expect::Disabled},
        {"ID_CHECKBOX60", Expect::Disabled},
        {"ID_CHECKBOX32", Expect::Enabled},
        {"ID_CHECKBOX32", Expect::Clear},
        {"ID_CHECKBOX25", Expect::Ticked},
        {"ID_SLIDER14", Expect::Enabled},
        {"ID_SLIDER3", Expect::Hidden},
        {"ID_STATICTEXT32", Expect::Hidden},
        {"ID_STATICTEXT56", Expect::Hidden},
    };
    for (const StateRow& row : rows) {
        SCOPED_TRACE(row.control);
        wxWindow* window = Control(frame, row.control);
        ASSERT_NE(window, nullptr);
        switch (row.expect) {
        case Expect::Text: EXPECT_EQ(ControlText(window), row.text); break;
        // IsEnabled, unlike IsThisEnabled, also reports false when a parent is disabled, so a
        // control under a disabled panel counts as disabled here.
        case Expect::Enabled: EXPECT_TRUE(window->IsEnabled()); break;
        case Expect::Disabled: EXPECT_FALSE(window->IsEnabled()); break;
        // IsShown reports the control's own flag, so controls on tabs that are not in front still
        // count as shown; only a control hidden itself passes a Hidden row.
        case Expect::Hidden: EXPECT_FALSE(window->IsShown()); break;
        case Expect::Ticked: EXPECT_TRUE(IsTicked(window)); break;
        case Expect::Clear: EXPECT_FALSE(IsTicked(window)); break;
        // A Value row must name a slider; any other control ends the test here.
        case Expect::Value: {
            auto* slider = dynamic_cast<wxSlider*>(window);
            ASSERT_NE(slider, nullptr);
            EXPECT_EQ(slider->GetValue(), row.value);
            break;
        }
        }
    }
    auto* notebook = dynamic_cast<wxNotebook*>(Control(frame, "ID_NOTEBOOK1"));
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->GetSelection(), 0);
    // Asserted, not expected, so the loop below can safely ask for the text of six pages.
    ASSERT_EQ(notebook->GetPageCount(), 6u);
    const char* tabs[] = {"Squads", "Units", "Upgrades", "Support", "Bunkers", "Generation"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(notebook->GetPageText(i), tabs[i]);
    // The three Options items are checked; the Help menu has no mnemonic.
    wxMenuBar* menus = frame->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    // All three Options check items must start checked.
    for (wxWindowID id :
         {DRAMIKFrame::ID_MENUITEM_HARDLIMITTVP, DRAMIKFrame::ID_MENUITEM_HARDLIMITSQUADS, DRAMIKFrame::ID_MENUITEM_USERMODELS})
        EXPECT_TRUE(menus->IsChecked(id));
    ASSERT_EQ(menus->GetMenuCount(), 3u);
    EXPECT_EQ(menus->GetMenuLabel(0), "&File");
    EXPECT_EQ(menus->GetMenuLabel(1), "&Options");
    EXPECT_EQ(menus->GetMenuLabel(2), "Help");
    EXPECT_EQ(menus->FindItem(DRAMIKFrame::ID_MENUITEM_QUIT)->GetItemLabel(), "Quit\tAlt-F4");
    EXPECT_EQ(menus->FindItem(DRAMIKFrame::ID_MENUITEM_ABOUT)->GetItemLabel(), "About\tF1");
    // New, Open, Save | Export PDF, Print | Quit.
    EXPECT_EQ(menus->GetMenu(0)->GetMenuItemCount(), 8u);
    EXPECT_TRUE(menus->GetMenu(0)->FindItemByPosition(3)->IsSeparator());
    EXPECT_TRUE(menus->GetMenu(0)->FindItemByPosition(6)->IsSeparator());
}

TEST_F(VoskuMainWindow, AboutBoxShowsTheVersion)
{
    // The frame processes the menu event directly, so no menu is opened. wxTEST_DIALOG answers the
    // modal box that the handler shows, using the ExpectMessageBox expectation.
    wxCommandEvent about(wxEVT_MENU, DRAMIKFrame::ID_MENUITEM_ABOUT);
    wxTEST_DIALOG(frame->ProcessWindowEvent(about), ExpectMessageBox("VOSKU v1.3.34", "About ZEK Force Manager", 0));
}

TEST_F(VoskuMainWindow, EveryGridLeavesRoomForItsScrollBar)
{
    // The grids are named ID_GRID1 to ID_GRID10 with no gaps, and each one must exist.
    for (int n = 1; n <= 10; ++n) {
        const wxString name = wxString::Format("ID_GRID%d", n);
        SCOPED_TRACE(name);
        auto* grid = dynamic_cast<wxGrid*>(Control(frame, name.c_str()));
        ASSERT_NE(grid, nullptr);
        // The constructor fills the support and bunker weapon lists from their catalogues.
        if (n == 8)
            EXPECT_EQ(grid->GetNumberRows(), frame->GetSupportManager().GetCount());
        else if (n == 10)
            EXPECT_EQ(grid->GetNumberRows(), frame->GetWeaponManager().GetAvailableCount());
        else
            EXPECT_EQ(grid->GetNumberRows(), 0);
        // The row label plus all column widths must equal the grid's width less 17 pixels, the
        // room left for a vertical scroll bar. For example, a 400-pixel grid needs its label and
        // columns to sum to 383.
        int widths = grid->GetRowLabelSize();
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            widths += grid->GetColSize(c);
        EXPECT_EQ(widths, grid->GetSize().x - 17);
        EXPECT_EQ(grid->GetRowLabelSize(), 1);
        EXPECT_EQ(grid->GetColLabelSize(), 20);
        EXPECT_FALSE(grid->CanDragColSize(0));
        EXPECT_FALSE(grid->IsEditable());
        EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectRows);
    }
    auto* squads = dynamic_cast<wxGrid*>(Control(frame, "ID_GRID1"));
    ASSERT_NE(squads, nullptr);
    // The squad grid's first column holds the ID and is hidden, yet it still counts among the 8
    // columns.
    EXPECT_FALSE(squads->IsColShown(0));
    EXPECT_EQ(squads->GetColLabelValue(0), "ID");
    EXPECT_EQ(squads->GetNumberCols(), 8);
}

namespace {

// One expected connection. control is the name DRAMIKFrame::IdName gives the id, and is empty for
// the frame's own close event. handler is the name reported to the probe.
struct Connection {
    wxString control;
    wxEventType type;
    std::string handler;
};

// Every connection in the order the window makes it, the close event last.
std::vector<Connection> ExpectedConnections()
{
    // The list is assembled in pieces and compared with GetConnections index by index, so moving
    // any entry or push changes the test.
    std::vector<Connection> c = {
        {"ID_CHOICE1", wxEVT_CHOICE, "OnChoiceDoctrineSelect"},
        {"ID_COMBOBOX1", wxEVT_COMBOBOX, "OnComboBoxFactionSelected"},
        {"ID_COMBOBOX1", wxEVT_TEXT, "OnComboBoxFactionTextUpdated"},
        {"ID_TEXTCTRL2", wxEVT_TEXT, "OnTextCtrlTVPText"},
        {"ID_TEXTCTRL1", wxEVT_TEXT, "OnTextCtrlForceNameText"},
        {"ID_GRID1", wxEVT_GRID_CELL_LEFT_CLICK, "OnGridSquadsCellClick"},
        {"ID_GRID1", wxEVT_GRID_CELL_RIGHT_CLICK, "OnGridSquadsCellClick"},
        {"ID_GRID1", wxEVT_GRID_CELL_LEFT_DCLICK, "OnGridSquadsCellClick"},
        {"ID_BUTTON1", wxEVT_BUTTON, "OnButtonAddSquadClick"},
        {"ID_BUTTON2", wxEVT_BUTTON, "OnButtonRemoveSquadClick"},
        {"ID_BUTTON3", wxEVT_BUTTON, "OnButtonRenameSquadClick"},
        {"ID_RADIOBUTTON1", wxEVT_RADIOBUTTON, "OnRadioButtonPrimarySelect"},
        {"ID_RADIOBUTTON2", wxEVT_RADIOBUTTON, "OnRadioButtonSecondarySelect"},
        {"ID_BUTTON8", wxEVT_BUTTON, "OnButtonDuplicateSquadClick"},
        {"ID_CHOICE2", wxEVT_CHOICE, "OnChoiceUnitsSquadSelect"},
        {"ID_GRID3", wxEVT_GRID_CELL_LEFT_CLICK, "OnGridSquadUnitsCellLeftClick"},
        {"ID_GRID3", wxEVT_GRID_CELL_LEFT_DCLICK, "OnGridSquadUnitsCellLeftDClick"},
        {"ID_GRID4", wxEVT_GRID_CELL_LEFT_CLICK, "OnGridAvailableUnitsCellLeftClick"},
        {"ID_GRID4", wxEVT_GRID_CELL_LEFT_DCLICK, "OnGridAvailableUnitsCellLeftDClick"},
        {"ID_GRID4", wxEVT_GRID_LABEL_LEFT_CLICK, "OnGridAvailableUnitsLabelLeftClick"},
        {"ID_TEXTCTRL16", wxEVT_TEXT, "OnTextCtrlTVMinText"},
        {"ID_TEXTCTRL17", wxEVT_TEXT, "OnTextCtrlTVMaxText"},
        {"ID_TEXTCTRL18", wxEVT_TEXT, "OnTextCtrlDTMinText"},
        {"ID_TEXTCTRL19", wxEVT_TEXT, "OnTextCtrlDTMaxText"},
    };
    // The unit filter boxes in connection order, with box 4 coming after 69 rather than between 3
    // and 5. All thirteen share one handler.
    for (int box : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 69, 4})
        c.push_back({wxString::Format("ID_CHECKBOX%d", box), wxEVT_CHECKBOX, "OnCheckBoxUnitFilterClick"});
    const std::vector<Connection> pages = {
        {"ID_GRID5", wxEVT_GRID_CELL_LEFT_CLICK, "OnGridUpgradeUnitsCellLeftClick"},
        {"ID_GRID6", wxEVT_GRID_CELL_LEFT_DCLICK, "OnGridAvailableUpgradesCellLeftDClick"},
        {"ID_GRID6", wxEVT_GRID_LABEL_LEFT_CLICK, "OnGridAvailableUpgradesLabelLeftClick"},
        {"ID_CHOICE3", wxEVT_CHOICE, "OnChoiceUpgradesSquadSelect"},
        {"ID_LISTBOX6", wxEVT_LISTBOX_DCLICK, "OnListBoxUnitUpgradesDClick"},
        {"ID_GRID7", wxEVT_GRID_CELL_LEFT_DCLICK, "OnGridSelectedSupportCellLeftDClick"},
        {"ID_GRID8", wxEVT_GRID_CELL_LEFT_DCLICK, "OnGridAvailableSupportCellLeftDClick"},
        {"ID_GRID8", wxEVT_GRID_LABEL_LEFT_CLICK, "OnGridAvailableSupportLabelLeftClick"},
        {"ID_GRID9", wxEVT_GRID_CELL_LEFT_CLICK, "OnGridBunkersCellClick"},
        {"ID_GRID9", wxEVT_GRID_CELL_RIGHT_CLICK, "OnGridBunkersCellClick"},
        {"ID_GRID9", wxEVT_GRID_CELL_LEFT_DCLICK, "OnGridBunkersCellClick"},
        {"ID_GRID9", wxEVT_GRID_CELL_RIGHT_DCLICK, "OnGridBunkersCellClick"},
        {"ID_GRID10", wxEVT_GRID_CELL_LEFT_DCLICK, "OnGridBunkerWeaponsCellLeftDClick"},
        {"ID_GRID10", wxEVT_GRID_LABEL_LEFT_CLICK, "OnGridBunkerWeaponsLabelLeftClick"},
        {"ID_BUTTON4", wxEVT_BUTTON, "OnButtonAddBunkerClick"},
        {"ID_BUTTON5", wxEVT_BUTTON, "OnButtonRemoveBunkerClick"},
        {"ID_BUTTON6", wxEVT_BUTTON, "OnButtonRenameBunkerClick"},
        {"ID_SPINBUTTON1", wxEVT_SCROLL_LINEUP, "OnSpinButtonBunkerSpacesChangeUp"},
        {"ID_SPINBUTTON1", wxEVT_SCROLL_LINEDOWN, "OnSpinButtonBunkerSpacesChangeDown"},
        {"ID_RADIOBUTTON3", wxEVT_RADIOBUTTON, "OnRadioButtonNoTurretSelect"},
        {"ID_RADIOBUTTON4", wxEVT_RADIOBUTTON, "OnRadioButtonTurretSelect"},
        {"ID_LISTBOX7", wxEVT_LISTBOX_DCLICK, "OnListBoxBunkerWeaponDClick"},
        {"ID_LISTBOX8", wxEVT_LISTBOX, "OnListBoxBunkerSpacesSelect"},
        {"ID_LISTBOX8", wxEVT_LISTBOX_DCLICK, "OnListBoxBunkerSpacesSelect"},
    };
    // The Upgrades, Support and Bunkers connections follow the unit filter boxes.
    c.insert(c.end(), pages.begin(), pages.end());

    // The Generation page, in the creation order of its controls. Slider n
    // serves the row named at n - 1; include box 13 + slot and the lock boxes
    // 41, 42, 43, 45 .. 68 serve slot by slot.
    const char* sliderRows[] = {
        "TVPReserve", "PrimarySecondary", "TVBias", "DTBias", "PrimaryAttack", "PrimaryInfantry",
        "PrimaryMechInfantry", "PrimarySpecialist", "SecondaryFireSupport", "SecondaryFlight", "SecondaryMortar",
        "SecondaryRecon", "SecondaryTransport", "FactionQuessa", "FactionVintaro", "FactionOstrel", "FactionDunmar",
        "FactionHalvek", "FactionSornath", "FactionKelmir", "HeavyUnitZEK", "HeavyUnitVehicle", "InfantryLight",
        "InfantryHeavy", "InfantryPowered", "TransportZEK", "TransportVehicle", "SpecialistHeavyUnit",
        "SpecialistAircraft", "TransportAircraft", "SpecialistInfantry", "FactionIndependent"};
    const char* slotRows[] = {
        "PrimaryAttack", "PrimaryInfantry", "PrimaryMechInfantry", "PrimarySpecialist", "SecondaryFireSupport",
        "SecondaryFlight", "SecondaryMortar", "SecondaryRecon", "SecondaryTransport", "SpecialistHeavyUnit",
        "SpecialistAircraft", "SpecialistInfantry", "FactionQuessa", "FactionVintaro", "FactionOstrel",
        "FactionDunmar", "FactionHalvek", "FactionSornath", "FactionKelmir", "FactionIndependent", "HeavyUnitZEK",
        "HeavyUnitVehicle", "InfantryLight", "InfantryHeavy", "InfantryPowered", "TransportZEK", "TransportVehicle",
        "TransportAircraft"};
    // Slider n takes its handler from sliderRows[n - 1], so n must lie in 1 to 32. For example,
    // slider(14) gives "OnSliderFactionQuessaCmdSliderUpdated".
    auto slider = [&](int n) {
        c.push_back({wxString::Format("ID_SLIDER%d", n), wxEVT_SLIDER,
                     std::string("OnSlider") + sliderRows[n - 1] + "CmdSliderUpdated"});
    };
    // Include box b serves slot b - 13, so b must lie in 13 to 40. For example, box 25 is slot 12,
    // "FactionQuessa", giving "OnCheckBoxFactionQuessaClick".
    auto include = [&](int box) {
        c.push_back({wxString::Format("ID_CHECKBOX%d", box), wxEVT_CHECKBOX,
                     std::string("OnCheckBox") + slotRows[box - 13] + "Click"});
    };
    // Lock box b serves slot b - 41. Box 41 is slot 0, "PrimaryAttack"; box 68 is slot 27,
    // "TransportAircraft".
    auto lock = [&](int box) {
        // No lock box for slot 3: box 44 does not exist.
        const int slot = box - 41;
        c.push_back({wxString::Format("ID_CHECKBOX%d", box), wxEVT_CHECKBOX,
                     std::string("OnCheckBox") + slotRows[slot] + "LockClick"});
    };
    // Mirrors the page's creation order: sliders 1 to 13, Generate, sliders 14 to 30, Default
    // Settings, slider 31, include boxes 13 to 39, slider 32, include box 40, then the locks. That
    // makes 32 sliders, 2 buttons, 28 include boxes and 27 lock boxes: the 89 keyboard-ordered
    // controls the Generation page test counts.
    for (int n = 1; n <= 13; ++n)
        slider(n);
    c.push_back({"ID_BUTTON9", wxEVT_BUTTON, "OnButtonGenerateForceClick"});
    for (int n = 14; n <= 30; ++n)
        slider(n);
    c.push_back({"ID_BUTTON7", wxEVT_BUTTON, "OnButtonDefaultSettingsClick"});
    slider(31);
    for (int box = 13; box <= 39; ++box)
        include(box);
    slider(32);
    include(40);
    for (int box = 41; box <= 43; ++box)
        lock(box);
    for (int box = 45; box <= 68; ++box)
        lock(box);

    // The C3 bonus box is connected after the whole Generation page, not with the force header.
    c.push_back({"ID_TEXTCTRL6", wxEVT_TEXT, "OnTextCtrlC3BonusText"});
    const std::pair<wxString, const char*> menus[] = {
        {"ID_MENUITEM_NEW", "OnMenuNewSelected"},       {"ID_MENUITEM_OPEN", "OnMenuOpenSelected"},
        {"ID_MENUITEM_SAVE", "OnMenuSaveSelected"},     {"ID_MENUITEM_EXPORTPDF", "OnMenuExportPDFSelected"},
        {"ID_MENUITEM_PRINT", "OnMenuPrintSelected"},   {"ID_MENUITEM_QUIT", "OnQuit"},
        {"ID_MENUITEM_USERMODELS", "OnMenuUserModelsSelected"}, {"ID_MENUITEM_ABOUT", "OnAbout"},
        {"ID_MENUITEM_HARDLIMITTVP", "OnMenuHardLimitSelected"},
        {"ID_MENUITEM_HARDLIMITSQUADS", "OnMenuHardLimitSelected"}};
    for (const auto& [item, handler] : menus)
        c.push_back({item, wxEVT_MENU, handler});
    // The close event is connected on the frame itself with wxID_ANY, which the check below
    // compares as an empty name.
    c.push_back({"", wxEVT_CLOSE_WINDOW, "OnClose"});
    return c;
}

// Menu items are not windows, so FindWindowByName cannot find them; their ids come from the
// frame's constants instead. An unknown name answers wxID_NONE.
int MenuId(const wxString& name)
{
    // The constants are read through pointers at each lookup, not copied when the table is made.
    static const std::pair<const char*, const wxWindowID*> ids[] = {
        {"ID_MENUITEM_NEW", &DRAMIKFrame::ID_MENUITEM_NEW},
        {"ID_MENUITEM_OPEN", &DRAMIKFrame::ID_MENUITEM_OPEN},
        {"ID_MENUITEM_SAVE", &DRAMIKFrame::ID_MENUITEM_SAVE},
        {"ID_MENUITEM_EXPORTPDF", &DRAMIKFrame::ID_MENUITEM_EXPORTPDF},
        {"ID_MENUITEM_PRINT", &DRAMIKFrame::ID_MENUITEM_PRINT},
        {"ID_MENUITEM_QUIT", &DRAMIKFrame::ID_MENUITEM_QUIT},
        {"ID_MENUITEM_HARDLIMITTVP", &DRAMIKFrame::ID_MENUITEM_HARDLIMITTVP},
        {"ID_MENUITEM_HARDLIMITSQUADS", &DRAMIKFrame::ID_MENUITEM_HARDLIMITSQUADS},
        {"ID_MENUITEM_USERMODELS", &DRAMIKFrame::ID_MENUITEM_USERMODELS},
        {"ID_MENUITEM_ABOUT", &DRAMIKFrame::ID_MENUITEM_ABOUT},
    };
    for (const auto& [itemName, id] : ids)
        if (name == itemName)
            return *id;
    return wxID_NONE;
}

// Sends an event of the given type as the control (or, for a menu item, the
// frame) would send it, and answers the handlers it reached.
std::vector<std::string> Send(DRAMIKFrame* frame, const wxString& control, wxEventType type)
{
    g_handlersRun.clear();
    // Menu events are sent from the frame, as the menu bar sends them, carrying the item's id.
    const bool menuItem = control.StartsWith("ID_MENUITEM");
    wxWindow* source = menuItem ? frame : wxWindow::FindWindowByName(control, frame);
    EXPECT_NE(source, nullptr) << control;
    if (!source)
        return {};
    const int id = menuItem ? MenuId(control) : source->GetId();
    // Grid events go as wxGridEvent at row 0, column 0, even for an empty grid. Spin arrows go as
    // wxSpinEvent, and everything else as a plain command event. Each event names its source as
    // the event object.
    if (type == wxEVT_GRID_CELL_LEFT_CLICK || type == wxEVT_GRID_CELL_RIGHT_CLICK ||
        type == wxEVT_GRID_CELL_LEFT_DCLICK || type == wxEVT_GRID_CELL_RIGHT_DCLICK ||
        type == wxEVT_GRID_LABEL_LEFT_CLICK) {
        wxGridEvent event(id, type, source, 0, 0);
        source->ProcessWindowEvent(event);
    } else if (type == wxEVT_SCROLL_LINEUP || type == wxEVT_SCROLL_LINEDOWN) {
        wxSpinEvent event(type, id);
        event.SetEventObject(source);
        source->ProcessWindowEvent(event);
    } else {
        wxCommandEvent event(type, id);
        event.SetEventObject(source);
        source->ProcessWindowEvent(event);
    }
    // Only the names recorded during this one event are returned, since the list was cleared at
    // the start.
    return g_handlersRun;
}

}  // namespace

TEST_F(VoskuMainWindow, EveryConnectionReachesItsHandlerOnce)
{
    const std::vector<Connection> expected = ExpectedConnections();
    // 24 header, squad and unit connections, 13 unit filter boxes, 24 for the Upgrades, Support
    // and Bunkers pages, 89 on the Generation page, the C3 box, 10 menu items and the close event
    // make 162.
    ASSERT_EQ(expected.size(), 162u);
    const std::vector<DRAMIKFrame::EventConnection>& made = frame->GetConnections();
    // Sizes are compared first so the loop below can index both lists.
    ASSERT_EQ(made.size(), expected.size());
    std::set<std::pair<int, wxEventType>> pairs;
    for (size_t i = 0; i < made.size(); ++i) {
        const Connection& want = expected[i];
        SCOPED_TRACE(want.control + " " + want.handler);
        // IdName turns the connected id back into its control name. The close event's wxID_ANY has
        // no name and is compared as empty.
        const wxString madeName = made[i].id == wxID_ANY ? wxString() : DRAMIKFrame::IdName(made[i].id);
        EXPECT_EQ(madeName, want.control);
        EXPECT_EQ(made[i].type, want.type);
        EXPECT_EQ(made[i].handler, want.handler);
        // The set of id and event type pairs catches one control's event being connected twice,
        // even to two different handlers.
        EXPECT_TRUE(pairs.insert({made[i].id, made[i].type}).second) << "connected twice";
    }

    // Each event, sent as its control sends it, reaches exactly its handler.
    ScopedHandlerProbe probe(true);
    for (const Connection& want : expected) {
        // The close event is not sent; it is checked only in the list above.
        if (want.type == wxEVT_CLOSE_WINDOW)
            continue;
        SCOPED_TRACE(want.control + " " + want.handler);
        EXPECT_EQ(Send(frame, want.control, want.type), std::vector<std::string>{want.handler});
    }
    // Events that no handler takes.
    const std::pair<const char*, wxEventType> unhandled[] = {
        {"ID_GRID6", wxEVT_GRID_CELL_LEFT_CLICK},       {"ID_GRID5", wxEVT_GRID_CELL_LEFT_DCLICK},
        {"ID_GRID7", wxEVT_GRID_CELL_LEFT_CLICK},       {"ID_GRID2", wxEVT_GRID_CELL_LEFT_CLICK},
        {"ID_COMBOBOX2", wxEVT_COMBOBOX},
    };
    for (const auto& [control, type] : unhandled) {
        SCOPED_TRACE(control);
        // An empty answer means the event reached no probed handler at all.
        EXPECT_TRUE(Send(frame, control, type).empty());
    }
}

// With swallow off, the handlers really run during construction. Exactly one probed handler, the
// TVP box's text handler, may be reached before the constructor returns.
TEST(VoskuStartupSequence, SettingTheTVPBoxRaisesItsTextEvent)
{
    TempBaseFolder base;
    WriteFixtureBase(base);
    ScopedHandlerProbe probe(false);
    // The probe is installed before the frame exists, so the events the constructor raises are
    // recorded.
    DRAMIKFrame* frame = CreateMainWindow<DRAMIKFrame>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(g_handlersRun, std::vector<std::string>{"OnTextCtrlTVPText"});
    // Destroys the frame and any other top-level window, so the next test starts with none.
    DestroyAllTopLevelWindows();
}

TEST(VoskuStartupSequence, RemovesEveryPrintFileLeftByAnEarlierRun)
{
    TempBaseFolder base;
    WriteFixtureBase(base);
    // Twenty leftover print files, temp0.pdf to temp19.pdf, each must be gone once the frame is
    // built.
    for (int n = 0; n < 20; ++n)
        base.Write(wxString::Format("data/temp/temp%d.pdf", n), "%PDF");
    DRAMIKFrame* frame = CreateMainWindow<DRAMIKFrame>();
    ASSERT_NE(frame, nullptr);
    for (int n = 0; n < 20; ++n)
        EXPECT_FALSE(wxFileExists(base.File(wxString::Format("data/temp/temp%d.pdf", n)))) << n;
    // The temp folder itself is removed as well as its files.
    EXPECT_FALSE(wxDirExists(base.File("data/temp")));
    DestroyAllTopLevelWindows();
}

TEST(VoskuStartupSequence, GenerationTableFailureEndsTheStartAfterTheCatalogues)
{
    // Three failing tables: no file at all (an empty byte string means remove), a file written
    // with a second argument of 1, and the fixture cut to its first 403 bytes. The last two both
    // show the version message.
    const std::pair<const char*, std::string> cases[] = {
        {"Generation.dat Not Found!!!\n\nVOSKU exiting.", ""},
        {"Generation.dat file version mismatch!\nPlease re-install.\n\nVOSKU exiting.",
         GenerationFileBytes(GenerationFixture(), 1)},
        {"Generation.dat file version mismatch!\nPlease re-install.\n\nVOSKU exiting.",
         GenerationFileBytes(GenerationFixture()).substr(0, 403)},
    };
    for (const auto& [message, bytes] : cases) {
        SCOPED_TRACE(bytes.size());
        TempBaseFolder base;
        WriteFixtureBase(base);
        if (bytes.empty())
            base.Remove("data/Generation.dat");
        else
            base.Write("data/Generation.dat", bytes);
        DRAMIKFrame* built = nullptr;
        // Built directly rather than through CreateMainWindow, so the half-started frame stays
        // available to inspect; wxTEST_DIALOG answers the fatal box.
        wxTEST_DIALOG(built = new DRAMIKFrame(nullptr, -1),
                      ExpectMessageBox(message, "VOSKU Fatal Error!", wxICON_ERROR));
        ASSERT_NE(built, nullptr);
        EXPECT_FALSE(built->IsStarted());
        // The weapon, support and faction catalogues are loaded before the Generation table fails.
        // The model libraries stay empty, because loading stops before them.
        EXPECT_GT(built->GetWeaponManager().GetCount(), 0);
        EXPECT_GT(built->GetSupportManager().GetRecordCount(), 0);
        EXPECT_GT(built->GetFactions().GetFactionCount(), 0);
        EXPECT_EQ(built->GetModelList().GetLibraryCount(), 0);
        // After pending idle work runs, no top-level window may be shown: the failed frame never
        // appears.
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(AnyTopLevelWindowShown());
        DestroyAllTopLevelWindows();
    }
}

namespace {

// The force manager program built next to this test program.
wxString ProgramPath()
{
    // One byte is kept spare because readlink does not write a terminator.
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    // A failed or empty read answers an empty path, which the test then treats as a program not
    // built.
    if (n <= 0)
        return wxString();
    wxString path(self, wxConvUTF8, static_cast<size_t>(n));
    // The program is looked for in a forcemanager folder beside the test program's own folder.
    return path.BeforeLast('/') + "/../forcemanager/vosku";
}

}  // namespace

// The program itself, started with and without arguments: both run their
// start-up to its end (the print files left behind are removed) and keep running.
TEST(VoskuProgram, StartsTheSameWithCommandLineArguments)
{
    const wxString program = ProgramPath();
    if (!wxFileExists(program))
        GTEST_SKIP() << "program not built: " << program;
    // No arguments, one unknown option, and an option followed by a file name; each must start the
    // same.
    const std::vector<std::vector<std::string>> commandLines = {{}, {"--anything"}, {"-x", "file.vfm"}};
    for (const std::vector<std::string>& arguments : commandLines) {
        SCOPED_TRACE(arguments.size());
        TempBaseFolder base;
        WriteFixtureBase(base);
        // A leftover print file whose removal shows that the child's start-up has reached its
        // cleanup.
        base.Write("data/temp/temp5.pdf", "%PDF");
        std::string path = program.utf8_string();
        std::vector<char*> argv = {path.data()};
        // Copies are made because argv needs writable char pointers that stay alive until
        // posix_spawn has run.
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        // posix_spawn requires the argument list to end with a null pointer.
        argv.push_back(nullptr);
        pid_t pid = 0;
        // The child receives this process's own environment.
        ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        bool exited = false;
        bool startedUp = false;
        // Waits up to 200 times 50 ms, about ten seconds, and stops early once the program has
        // exited or the marker file is gone.
        for (int wait = 0; wait < 200 && !exited && !startedUp; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            int status = 0;
            exited = waitpid(pid, &status, WNOHANG) == pid;
            startedUp = !wxFileExists(base.File("data/temp/temp5.pdf"));
        }
        EXPECT_TRUE(startedUp);
        int status = 0;
        // With WNOHANG, waitpid answers 0 only while the child is still running, so the program
        // must still be running after its start-up.
        EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended";
        // Killed and then reaped, so no program process outlives the test.
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}
