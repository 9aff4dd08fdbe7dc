// The Support page (support bought and available, the requirement status) and
// the Bunkers page (the bunkers, the weapons they may mount, the selected
// bunker's details); and their event connections.
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "window/page_look.h"
#include "window/vosku_frame.h"

namespace {

constexpr long READ_ONLY = wxTE_READONLY | wxTE_CENTRE;
constexpr int FIELD_HEIGHT = 21;

wxButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos)
{
    return new wxButton(parent, id, label, pos, wxSize(80, 24), 0, wxDefaultValidator, DRAMIKFrame::IdName(id));
}

// A one-line list: the page refresh puts a single item into it for the player to act on.
wxListBox* MakeOneLineList(wxWindow* parent, wxWindowID id, const wxPoint& pos, int width)
{
    return new wxListBox(parent, id, pos, wxSize(width, FIELD_HEIGHT), 0, nullptr, 0, wxDefaultValidator,
                         DRAMIKFrame::IdName(id));
}

}  // namespace

void DRAMIKFrame::BuildSupportPage()
{
    panel5 = new wxPanel(notebook1, ID_PANEL5, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, IdName(ID_PANEL5));
    wxPanel* p = panel5;
    grid7 = MakeGrid(p, ID_GRID7, {0, 24}, {368, 488}, 0, {"Selected Support", "#", "TV"}, 50);
    grid8 = MakeGrid(p, ID_GRID8, {368, 24}, {416, 488}, 0, {"Available Support", "Rng", "RAV", "TPR", "TV"}, 50);
    textCtrl44 = MakeTextBox(p, ID_TEXTCTRL44, "OK", {240, 0}, {304, FIELD_HEIGHT}, READ_ONLY);
}

void DRAMIKFrame::BuildBunkersPage()
{
    panel6 = new wxPanel(notebook1, ID_PANEL6, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, IdName(ID_PANEL6));
    wxPanel* p = panel6;
    grid9 = MakeGrid(p, ID_GRID9, {0, 0}, {520, 416}, 0, {"Name", "Spaces", "Weapon", "TV"}, 50);
    grid10 = MakeGrid(p, ID_GRID10, {520, 72}, {264, 440}, 0, {"Name", "RAV", "TV"}, 50);
    staticBox3 = new wxStaticBox(p, ID_STATICBOX3, "Info", wxPoint(-8, 416), wxSize(528, 96), 0,
                                 IdName(ID_STATICBOX3));
    KeepFrameLabelInView(staticBox3);
    button4 = MakeButton(p, ID_BUTTON4, "Add", {624, 8});
    button5 = MakeButton(p, ID_BUTTON5, "Remove", {704, 8});
    button6 = MakeButton(p, ID_BUTTON6, "Rename", {704, 40});
    staticText28 = MakeLabel(p, ID_STATICTEXT28, "Available Weapons", {520, 48}, {184, 16}, wxALIGN_CENTRE);

    // The bunker details wait, disabled, for the force's first bunker.
    textCtrl46 = MakeTextBox(p, ID_TEXTCTRL46, "", {0, 432}, {240, FIELD_HEIGHT}, READ_ONLY);
    textCtrl46->Disable();
    spinButton1 = new wxSpinButton(p, ID_SPINBUTTON1, wxPoint(80, 456), wxSize(25, FIELD_HEIGHT),
                                   wxSP_VERTICAL | wxSP_ARROW_KEYS, IdName(ID_SPINBUTTON1));
    spinButton1->SetRange(0, 100);
    FitSpinButtonArrows(spinButton1);
    // Each arrow click counts as one space more or less; the position itself means
    // nothing. It rests mid-range and every click is turned back (vetoed), so the
    // button never reaches an end of its range, where the toolkit would swallow
    // the next click on that arrow. The event still goes on to the frame's handler.
    spinButton1->SetValue(BUNKER_SPIN_REST);
    auto turnBack = [](wxSpinEvent& event) {
        event.Veto();
        event.Skip();
    };
    spinButton1->Bind(wxEventTypeTag<wxSpinEvent>(wxEVT_SCROLL_LINEUP), turnBack);
    spinButton1->Bind(wxEventTypeTag<wxSpinEvent>(wxEVT_SCROLL_LINEDOWN), turnBack);
    spinButton1->Disable();
    // GTK cannot show a radio group with no button chosen: "No Turret" stays chosen
    // (greyed) while the force has no bunker, which is also what a new bunker gets.
    radioButton3 = new wxRadioButton(p, ID_RADIOBUTTON3, "No Turret", wxPoint(264, 440), wxSize(72, 16), 0,
                                     wxDefaultValidator, IdName(ID_RADIOBUTTON3));
    radioButton3->SetValue(true);
    radioButton3->Disable();
    radioButton4 = new wxRadioButton(p, ID_RADIOBUTTON4, "Turret", wxPoint(264, 456), wxSize(72, 16), 0,
                                     wxDefaultValidator, IdName(ID_RADIOBUTTON4));
    radioButton4->Disable();
    staticText35 = MakeLabel(p, ID_STATICTEXT35, "TV", {408, 464}, {104, 16}, wxALIGN_CENTRE);
    staticText35->Disable();
    textCtrl49 = MakeTextBox(p, ID_TEXTCTRL49, "", {0, 480}, {104, FIELD_HEIGHT}, READ_ONLY);
    textCtrl49->Disable();
    textCtrl50 = MakeTextBox(p, ID_TEXTCTRL50, "", {112, 480}, {128, FIELD_HEIGHT}, READ_ONLY);
    textCtrl50->Disable();
    textCtrl51 = MakeTextBox(p, ID_TEXTCTRL51, "", {248, 480}, {104, FIELD_HEIGHT}, READ_ONLY);
    textCtrl51->Disable();
    textCtrl52 = MakeTextBox(p, ID_TEXTCTRL52, "", {408, 480}, {104, FIELD_HEIGHT}, READ_ONLY);
    textCtrl52->Disable();
    listBox7 = MakeOneLineList(p, ID_LISTBOX7, {112, 456}, 128);
    listBox7->Disable();
    listBox8 = MakeOneLineList(p, ID_LISTBOX8, {0, 456}, 80);
    listBox8->Disable();
}

void DRAMIKFrame::ConnectSupportPage()
{
    VOSKU_CONNECT(ID_GRID7, wxEVT_GRID_CELL_LEFT_DCLICK, OnGridSelectedSupportCellLeftDClick);
    VOSKU_CONNECT(ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, OnGridAvailableSupportCellLeftDClick);
    VOSKU_CONNECT(ID_GRID8, wxEVT_GRID_LABEL_LEFT_CLICK, OnGridAvailableSupportLabelLeftClick);
}

void DRAMIKFrame::ConnectBunkersPage()
{
    // Either button, single or double click: each selects the bunker.
    VOSKU_CONNECT(ID_GRID9, wxEVT_GRID_CELL_LEFT_CLICK, OnGridBunkersCellClick);
    VOSKU_CONNECT(ID_GRID9, wxEVT_GRID_CELL_RIGHT_CLICK, OnGridBunkersCellClick);
    VOSKU_CONNECT(ID_GRID9, wxEVT_GRID_CELL_LEFT_DCLICK, OnGridBunkersCellClick);
    VOSKU_CONNECT(ID_GRID9, wxEVT_GRID_CELL_RIGHT_DCLICK, OnGridBunkersCellClick);
    VOSKU_CONNECT(ID_GRID10, wxEVT_GRID_CELL_LEFT_DCLICK, OnGridBunkerWeaponsCellLeftDClick);
    VOSKU_CONNECT(ID_GRID10, wxEVT_GRID_LABEL_LEFT_CLICK, OnGridBunkerWeaponsLabelLeftClick);
    VOSKU_CONNECT(ID_BUTTON4, wxEVT_BUTTON, OnButtonAddBunkerClick);
    VOSKU_CONNECT(ID_BUTTON5, wxEVT_BUTTON, OnButtonRemoveBunkerClick);
    VOSKU_CONNECT(ID_BUTTON6, wxEVT_BUTTON, OnButtonRenameBunkerClick);
    // The spin button sends its arrow clicks as spin events under the scroll event types.
    VOSKU_CONNECT(ID_SPINBUTTON1, wxEventTypeTag<wxSpinEvent>(wxEVT_SCROLL_LINEUP), OnSpinButtonBunkerSpacesChangeUp);
    VOSKU_CONNECT(ID_SPINBUTTON1, wxEventTypeTag<wxSpinEvent>(wxEVT_SCROLL_LINEDOWN),
                  OnSpinButtonBunkerSpacesChangeDown);
    VOSKU_CONNECT(ID_RADIOBUTTON3, wxEVT_RADIOBUTTON, OnRadioButtonNoTurretSelect);
    VOSKU_CONNECT(ID_RADIOBUTTON4, wxEVT_RADIOBUTTON, OnRadioButtonTurretSelect);
    VOSKU_CONNECT(ID_LISTBOX7, wxEVT_LISTBOX_DCLICK, OnListBoxBunkerWeaponDClick);
    VOSKU_CONNECT(ID_LISTBOX8, wxEVT_LISTBOX, OnListBoxBunkerSpacesSelect);
    VOSKU_CONNECT(ID_LISTBOX8, wxEVT_LISTBOX_DCLICK, OnListBoxBunkerSpacesSelect);
}
