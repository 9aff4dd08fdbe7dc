// The Upgrades page: the units of the selected squad, the upgrades the selected
// unit may take and the unit's details; and its event connections.
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "window/page_look.h"
#include "window/vosku_frame.h"

namespace {

// Value boxes on this page are display-only and centred; the player changes them only through the
// grids, lists and choice.
constexpr long READ_ONLY = wxTE_READONLY | wxTE_CENTRE;
constexpr int FIELD_HEIGHT = 21;
constexpr int LABEL_HEIGHT = 16;

// The list starts empty, and its window name comes from IdName, so each list carries the text of
// its id's name like the page's other controls.
wxListBox* MakeListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    return new wxListBox(parent, id, pos, size, 0, nullptr, 0, wxDefaultValidator, DRAMIKFrame::IdName(id));
}

}  // namespace

// The controls are placed at fixed pixel positions on panel4, a child of notebook1, which must
// already exist. ConnectUpgradesPage binds the handlers by these same ids.
void DRAMIKFrame::BuildUpgradesPage()
{
    panel4 = new wxPanel(notebook1, ID_PANEL4, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, IdName(ID_PANEL4));
    wxPanel* p = panel4;
    // Column widths are set with the other grids once the window has its size.
    grid5 = MakeGrid(p, ID_GRID5, {0, 24}, {504, 296}, 0, {"ID", "Unit", "Type", "Task", "DT", "TV", "Upg"}, 50);
    // The units grid ends at y 320 (24 + 296), where the "Info" frame starts; the upgrades grid
    // alone runs down to y 504 (24 + 480) beside both.
    grid6 = MakeGrid(p, ID_GRID6, {504, 24}, {280, 480}, 0, {"Upgrade", "Base", "Total"}, 50);
    // The "Info" frame begins 8 pixels left of the page edge, as the Units page's does.
    staticBox4 = new wxStaticBox(p, ID_STATICBOX4, "Info", wxPoint(-8, 320), wxSize(512, 192), 0,
                                 IdName(ID_STATICBOX4));
    KeepFrameLabelInView(staticBox4);
    // Enabled once the force has a squad.
    choice3 = new wxChoice(p, ID_CHOICE3, wxPoint(0, 0), wxSize(232, FIELD_HEIGHT), 0, nullptr, 0,
                           wxDefaultValidator, IdName(ID_CHOICE3));
    choice3->Disable();
    // The top row runs left to right: the squad choice (0 to 232), this box (240 to 360), then
    // textCtrl30 (368 to 488), all ending before the upgrades grid at x 504.
    textCtrl28 = MakeTextBox(p, ID_TEXTCTRL28, "", {240, 0}, {120, FIELD_HEIGHT}, READ_ONLY);
    staticText20 = MakeLabel(p, ID_STATICTEXT20, "Available Upgrades", {640, 8}, {96, LABEL_HEIGHT}, wxALIGN_CENTRE);
    // It sits right of its label and ends at x 784, the right edge of the upgrades grid (504 +
    // 280).
    textCtrl29 = MakeTextBox(p, ID_TEXTCTRL29, "0", {736, 0}, {48, FIELD_HEIGHT}, READ_ONLY);
    textCtrl30 = MakeTextBox(p, ID_TEXTCTRL30, "", {368, 0}, {120, FIELD_HEIGHT}, READ_ONLY);
    // The three lists sit side by side at y 392; their widths 136 + 168 + 200 add up to 504, the
    // width of the units grid above.
    listBox4 = MakeListBox(p, ID_LISTBOX4, {0, 392}, {136, 112});
    listBox5 = MakeListBox(p, ID_LISTBOX5, {136, 392}, {168, 112});
    listBox6 = MakeListBox(p, ID_LISTBOX6, {304, 392}, {200, 112});
    // Two rows of details at y 344 and y 368, in three columns of boxes at x 0, 112 and 200.
    textCtrl31 = MakeTextBox(p, ID_TEXTCTRL31, "", {0, 344}, {104, FIELD_HEIGHT}, READ_ONLY);
    textCtrl32 = MakeTextBox(p, ID_TEXTCTRL32, "", {0, 368}, {104, FIELD_HEIGHT}, READ_ONLY);
    textCtrl33 = MakeTextBox(p, ID_TEXTCTRL33, "", {112, 344}, {80, FIELD_HEIGHT}, READ_ONLY);
    textCtrl34 = MakeTextBox(p, ID_TEXTCTRL34, "", {112, 368}, {80, FIELD_HEIGHT}, READ_ONLY);
    textCtrl35 = MakeTextBox(p, ID_TEXTCTRL35, "", {200, 344}, {80, FIELD_HEIGHT}, READ_ONLY);
    textCtrl36 = MakeTextBox(p, ID_TEXTCTRL36, "", {200, 368}, {80, FIELD_HEIGHT}, READ_ONLY);
    // Five narrow stat boxes stand 32 pixels apart from x 296, each 24 wide; the last, wider box
    // (456 to 496) takes the TV.
    textCtrl37 = MakeTextBox(p, ID_TEXTCTRL37, "", {296, 368}, {24, FIELD_HEIGHT}, READ_ONLY);
    textCtrl38 = MakeTextBox(p, ID_TEXTCTRL38, "", {328, 368}, {24, FIELD_HEIGHT}, READ_ONLY);
    textCtrl39 = MakeTextBox(p, ID_TEXTCTRL39, "", {360, 368}, {24, FIELD_HEIGHT}, READ_ONLY);
    textCtrl40 = MakeTextBox(p, ID_TEXTCTRL40, "", {392, 368}, {24, FIELD_HEIGHT}, READ_ONLY);
    textCtrl41 = MakeTextBox(p, ID_TEXTCTRL41, "", {424, 368}, {24, FIELD_HEIGHT}, READ_ONLY);
    textCtrl42 = MakeTextBox(p, ID_TEXTCTRL42, "", {456, 368}, {40, FIELD_HEIGHT}, READ_ONLY);
    // Each label is 16 high at y 352, so it ends exactly where its box at y 368 begins.
    staticText21 = MakeLabel(p, ID_STATICTEXT21, "DT", {296, 352}, {24, LABEL_HEIGHT}, wxALIGN_CENTRE);
    staticText22 = MakeLabel(p, ID_STATICTEXT22, "AV", {328, 352}, {24, LABEL_HEIGHT}, wxALIGN_CENTRE);
    staticText23 = MakeLabel(p, ID_STATICTEXT23, "MV", {360, 352}, {24, LABEL_HEIGHT}, wxALIGN_CENTRE);
    staticText24 = MakeLabel(p, ID_STATICTEXT24, "CA", {392, 352}, {24, LABEL_HEIGHT}, wxALIGN_CENTRE);
    staticText25 = MakeLabel(p, ID_STATICTEXT25, "DC", {424, 352}, {24, LABEL_HEIGHT}, wxALIGN_CENTRE);
    staticText26 = MakeLabel(p, ID_STATICTEXT26, "TV", {456, 352}, {40, LABEL_HEIGHT}, wxALIGN_CENTRE);
    // The upgrade points exist only under the doctrine that grants them; the doctrine rules show them.
    textCtrl43 = MakeTextBox(p, ID_TEXTCTRL43, "0", {576, 0}, {64, FIELD_HEIGHT}, READ_ONLY);
    // While shown, this box and its label fill the gap between the upgrades grid's left edge (504)
    // and the "Available Upgrades" label (640).
    textCtrl43->Hide();
    staticText27 = MakeLabel(p, ID_STATICTEXT27, "Upgrade Pts.", {504, 8}, {72, LABEL_HEIGHT}, 0);
    staticText27->Hide();
}

// Only the units grid reacts to a single click; the upgrades grid takes double-clicks and label
// clicks, and among the three lists only listBox6 has a handler.
void DRAMIKFrame::ConnectUpgradesPage()
{
    VOSKU_CONNECT(ID_GRID5, wxEVT_GRID_CELL_LEFT_CLICK, OnGridUpgradeUnitsCellLeftClick);
    VOSKU_CONNECT(ID_GRID6, wxEVT_GRID_CELL_LEFT_DCLICK, OnGridAvailableUpgradesCellLeftDClick);
    VOSKU_CONNECT(ID_GRID6, wxEVT_GRID_LABEL_LEFT_CLICK, OnGridAvailableUpgradesLabelLeftClick);
    VOSKU_CONNECT(ID_CHOICE3, wxEVT_CHOICE, OnChoiceUpgradesSquadSelect);
    VOSKU_CONNECT(ID_LISTBOX6, wxEVT_LISTBOX_DCLICK, OnListBoxUnitUpgradesDClick);
}
