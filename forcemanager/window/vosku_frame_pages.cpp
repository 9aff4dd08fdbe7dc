// The Squads and Units pages: every control at its place, in keyboard order.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "window/page_look.h"
#include "window/vosku_frame.h"

namespace {

// A squad kind's name cut to its first letters, as the narrow labels show it.
wxString ShortKindName(const wxString& kind, std::size_t letters)
{
    // Left returns the whole string when it is shorter than letters, and the dot is added either
    // way, so "Primary" with 3 gives "Pri." and the ratio label below reads "Pri. / Sec. (Spec.)".
    return kind.Left(letters) + ".";
}

}  // namespace

// Primary over secondary squads, the specialist squads in brackets.
const wxString DRAMIKFrame::SQUAD_RATIO_LABEL = ShortKindName("Primary", 3) + " / " +
                                                ShortKindName("Secondary", 3) + " (" +
                                                ShortKindName("Specialist", 4) + ")";

namespace {

// Style for the display boxes the program fills: the user cannot type into them, and their text is
// centred. The Units page's range boxes pass wxTE_CENTRE alone and so stay editable.
constexpr long READ_ONLY = wxTE_READONLY | wxTE_CENTRE;

// Every button is 80 by 24 and takes IdName(id) as its window name, so two buttons at x 624 and
// 704 meet edge to edge with no gap.
wxButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos)
{
    return new wxButton(parent, id, label, pos, wxSize(80, 24), 0, wxDefaultValidator, DRAMIKFrame::IdName(id));
}

// The list starts with no items (a count of 0 and a null array) and the default style, so its rows
// must be filled after creation.
wxListBox* MakeListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
{
    return new wxListBox(parent, id, pos, size, 0, nullptr, 0, wxDefaultValidator, DRAMIKFrame::IdName(id));
}

// A filter box of the Units page: created clear.
wxCheckBox* MakeFilterBox(wxWindow* parent, wxWindowID id, const wxString& label, int y, int width = 88)
{
    // x is fixed at 408, 8 inside the Filters frame that spans 400 to 504, so the default width of
    // 88 ends at 496. Callers space their rows 16 apart through y.
    auto* box = new wxCheckBox(parent, id, label, wxPoint(408, y), wxSize(width, 16), 0, wxDefaultValidator,
                               DRAMIKFrame::IdName(id));
    box->SetValue(false);
    return box;
}

// Only a labelled frame: the controls drawn inside it are its siblings on the same panel, and they
// fall within it only through their own coordinates.
wxStaticBox* MakeFrameBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                          const wxSize& size)
{
    return new wxStaticBox(parent, id, label, pos, size, 0, DRAMIKFrame::IdName(id));
}

}  // namespace

// Controls are placed by absolute coordinates, but wx takes the keyboard order from creation
// order, so moving a line here moves that control in the tab sequence without moving it on screen.
void DRAMIKFrame::BuildSquadsPage()
{
    // The Squads panel gets a fixed 800 by 511 size, while the Units panel takes the default size.
    panel2 = new wxPanel(notebook1, ID_PANEL2, wxDefaultPosition, wxSize(800, 511), wxTAB_TRAVERSAL,
                         IdName(ID_PANEL2));
    wxPanel* p = panel2;
    // The squad grid fills the left 472 pixels with eight column headings; every other control on
    // this page starts at x 472 or further right.
    grid1 = MakeGrid(p, ID_GRID1, {0, 0}, {472, 508}, wxVSCROLL, {"ID", "Name", "Type", "Task", "#", "TV", "Upg", "OK"},
                     50);
    // Read-only style: the user can only pick from the list, which starts empty.
    comboBox2 = new wxComboBox(p, ID_COMBOBOX2, "", wxPoint(480, 8), wxDefaultSize, 0, nullptr, wxCB_READONLY,
                               wxDefaultValidator, IdName(ID_COMBOBOX2));
    button1 = MakeButton(p, ID_BUTTON1, "Add", {624, 8});
    button2 = MakeButton(p, ID_BUTTON2, "Remove", {704, 8});
    button3 = MakeButton(p, ID_BUTTON3, "Rename", {704, 40});
    radioButton1 = new wxRadioButton(p, ID_RADIOBUTTON1, "Primary", wxPoint(480, 32), wxSize(104, 16), 0,
                                     wxDefaultValidator, IdName(ID_RADIOBUTTON1));
    // Primary starts selected, so one of the two kinds is always chosen when the page first shows.
    radioButton1->SetValue(true);
    radioButton2 = new wxRadioButton(p, ID_RADIOBUTTON2, "Secondary", wxPoint(480, 48), wxSize(104, 16), 0,
                                     wxDefaultValidator, IdName(ID_RADIOBUTTON2));
    // The "0/0" ratio box spans 648 to 752. Its label (552 to 648) sits to its left and the
    // 32-wide OK box begins at 752, so the three meet edge to edge.
    textCtrl8 = MakeTextBox(p, ID_TEXTCTRL8, "0/0", {648, 72}, {104, 21}, READ_ONLY);
    staticText5 = MakeLabel(p, ID_STATICTEXT5, SQUAD_RATIO_LABEL, {552, 72}, {96, 16}, 0);
    staticText8 = MakeLabel(p, ID_STATICTEXT8, "Info", {472, 72}, {40, 16}, wxALIGN_CENTRE);
    // The second grid starts at y 96, below the Info row at 72, and has five column headings.
    grid2 = MakeGrid(p, ID_GRID2, {472, 96}, {312, 424}, 0, {"ID", "Unit", "Type", "DT", "TV"}, 50);
    textCtrl45 = MakeTextBox(p, ID_TEXTCTRL45, "OK", {752, 72}, {32, 21}, READ_ONLY);
    // Duplicate sits beside Rename at y 40 but is created last, so it is the last stop in the
    // page's keyboard order.
    button8 = MakeButton(p, ID_BUTTON8, "Duplicate", {624, 40});
}

void DRAMIKFrame::BuildUnitsPage()
{
    panel3 = new wxPanel(notebook1, ID_PANEL3, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, IdName(ID_PANEL3));
    wxPanel* p = panel3;
    // The Info frame starts at x -8 and is 512 wide, so its right edge lands at 504, where grid4
    // begins. Vertically it starts at 320, where grid3 ends (24 + 296).
    staticBox2 = MakeFrameBox(p, ID_STATICBOX2, "Info", {-8, 320}, {512, 192});
    KeepFrameLabelInView(staticBox2);
    textCtrl11 = MakeTextBox(p, ID_TEXTCTRL11, "", {112, 344}, {80, 21}, READ_ONLY);
    // The squad chooser sits at the top left, empty and disabled when created.
    choice2 = new wxChoice(p, ID_CHOICE2, wxPoint(0, 0), wxSize(232, 21), 0, nullptr, 0, wxDefaultValidator,
                           IdName(ID_CHOICE2));
    choice2->Disable();
    textCtrl9 = MakeTextBox(p, ID_TEXTCTRL9, "", {368, 0}, {120, 21}, READ_ONLY);
    // Across the page, grid3 covers x 0 to 400, the Filters frame 400 to 504 and grid4 504 to 784.
    grid3 = MakeGrid(p, ID_GRID3, {0, 24}, {400, 296}, 0, {"ID", "Unit", "Type", "Task", "DT", "TV", "Upg"}, 45);
    grid4 = MakeGrid(p, ID_GRID4, {504, 24}, {280, 488}, 0, {"Unit", "Type", "Task", "DT", "TV"}, 54);
    staticBox1 = MakeFrameBox(p, ID_STATICBOX1, "Filters", {400, 24}, {104, 304});
    textCtrl13 = MakeTextBox(p, ID_TEXTCTRL13, "", {0, 368}, {104, 21}, READ_ONLY);
    textCtrl14 = MakeTextBox(p, ID_TEXTCTRL14, "", {112, 368}, {80, 21}, READ_ONLY);
    textCtrl15 = MakeTextBox(p, ID_TEXTCTRL15, "", {200, 368}, {80, 21}, READ_ONLY);
    listBox1 = MakeListBox(p, ID_LISTBOX1, {0, 392}, {136, 112});
    listBox2 = MakeListBox(p, ID_LISTBOX2, {136, 392}, {168, 112});
    staticText9 = MakeLabel(p, ID_STATICTEXT9, "Threat Value", {408, 40}, {88, 16}, wxALIGN_CENTRE);
    // The Threat Value bounds default to 1 and 9999 and stay editable. The two 40-wide boxes at
    // 408 and 456 leave 448 to 456 for the "-" label created further down.
    textCtrl16 = MakeTextBox(p, ID_TEXTCTRL16, "1", {408, 56}, {40, 16}, wxTE_CENTRE);
    textCtrl17 = MakeTextBox(p, ID_TEXTCTRL17, "9999", {456, 56}, {40, 16}, wxTE_CENTRE);
    staticText10 = MakeLabel(p, ID_STATICTEXT10, "Damage Track", {408, 72}, {88, 16}, wxALIGN_CENTRE);
    // The Damage Track bounds default to 1 and 12 and use the same layout 32 lower.
    textCtrl18 = MakeTextBox(p, ID_TEXTCTRL18, "1", {408, 88}, {40, 16}, wxTE_CENTRE);
    textCtrl19 = MakeTextBox(p, ID_TEXTCTRL19, "12", {456, 88}, {40, 16}, wxTE_CENTRE);
    // The task boxes wait for a selected squad.
    checkBox1 = MakeFilterBox(p, ID_CHECKBOX1, "Attack", 104);
    checkBox1->Disable();
    checkBox2 = MakeFilterBox(p, ID_CHECKBOX2, "Fire Support", 120);
    checkBox2->Disable();
    checkBox3 = MakeFilterBox(p, ID_CHECKBOX3, "Recon", 136);
    checkBox3->Disable();
    checkBox5 = MakeFilterBox(p, ID_CHECKBOX5, "Transport", 152);
    checkBox5->Disable();
    // The faction boxes start at 176, 24 below the last task box at 152, which leaves a gap
    // between the two groups. Dunmar, Sornath and Kelmir are 80 wide instead of 88.
    checkBox6 = MakeFilterBox(p, ID_CHECKBOX6, "Quessa", 176);
    checkBox7 = MakeFilterBox(p, ID_CHECKBOX7, "Vintaro", 192);
    checkBox8 = MakeFilterBox(p, ID_CHECKBOX8, "Ostrel", 208);
    checkBox9 = MakeFilterBox(p, ID_CHECKBOX9, "Dunmar", 224, 80);
    checkBox10 = MakeFilterBox(p, ID_CHECKBOX10, "Halvek", 240);
    checkBox11 = MakeFilterBox(p, ID_CHECKBOX11, "Sornath", 256, 80);
    checkBox12 = MakeFilterBox(p, ID_CHECKBOX12, "Kelmir", 272, 80);
    // This box spans 240 to 360, leaving 8 pixels before textCtrl9 at 368.
    textCtrl20 = MakeTextBox(p, ID_TEXTCTRL20, "", {240, 0}, {120, 21}, READ_ONLY);
    // Six stat boxes form a strip at y 368 from x 296, 32 apart, the last one 40 wide. The DT, AV,
    // MV, CA, DC and TV labels created below match their x and width at y 352.
    textCtrl21 = MakeTextBox(p, ID_TEXTCTRL21, "", {296, 368}, {24, 21}, READ_ONLY);
    textCtrl22 = MakeTextBox(p, ID_TEXTCTRL22, "", {328, 368}, {24, 21}, READ_ONLY);
    textCtrl23 = MakeTextBox(p, ID_TEXTCTRL23, "", {360, 368}, {24, 21}, READ_ONLY);
    textCtrl24 = MakeTextBox(p, ID_TEXTCTRL24, "", {392, 368}, {24, 21}, READ_ONLY);
    textCtrl25 = MakeTextBox(p, ID_TEXTCTRL25, "", {424, 368}, {24, 21}, READ_ONLY);
    textCtrl26 = MakeTextBox(p, ID_TEXTCTRL26, "", {456, 368}, {40, 21}, READ_ONLY);
    staticText11 = MakeLabel(p, ID_STATICTEXT11, "DT", {296, 352}, {24, 16}, wxALIGN_CENTRE);
    staticText12 = MakeLabel(p, ID_STATICTEXT12, "AV", {328, 352}, {24, 16}, wxALIGN_CENTRE);
    staticText13 = MakeLabel(p, ID_STATICTEXT13, "MV", {360, 352}, {24, 16}, wxALIGN_CENTRE);
    staticText14 = MakeLabel(p, ID_STATICTEXT14, "CA", {392, 352}, {24, 16}, wxALIGN_CENTRE);
    staticText15 = MakeLabel(p, ID_STATICTEXT15, "DC", {424, 352}, {24, 16}, wxALIGN_CENTRE);
    staticText16 = MakeLabel(p, ID_STATICTEXT16, "TV", {456, 352}, {40, 16}, wxALIGN_CENTRE);
    staticText17 = MakeLabel(p, ID_STATICTEXT17, "Available Units", {640, 8}, {96, 16}, wxALIGN_CENTRE);
    // The three list boxes meet edge to edge (0–136, 136–304, 304–504) and all end at y 504.
    listBox3 = MakeListBox(p, ID_LISTBOX3, {304, 392}, {200, 112});
    staticText18 = MakeLabel(p, ID_STATICTEXT18, "-", {448, 88}, {8, 16}, wxALIGN_CENTRE);
    staticText19 = MakeLabel(p, ID_STATICTEXT19, "-", {448, 56}, {8, 16}, wxALIGN_CENTRE);
    // These two boxes complete the y 344 row with textCtrl11 but are created late, so Tab reaches
    // them only after the list boxes.
    textCtrl10 = MakeTextBox(p, ID_TEXTCTRL10, "", {0, 344}, {104, 21}, READ_ONLY);
    textCtrl12 = MakeTextBox(p, ID_TEXTCTRL12, "", {200, 344}, {80, 21}, READ_ONLY);
    textCtrl27 = MakeTextBox(p, ID_TEXTCTRL27, "0", {736, 0}, {48, 21}, READ_ONLY);
    checkBox69 = MakeFilterBox(p, ID_CHECKBOX69, "Independent", 288);
    // This text spans 504 to 624 and ends before the "Available Units" label at 640.
    staticText109 = MakeLabel(p, ID_STATICTEXT109, "BULKY = Transport (2)", {504, 8}, {120, 16}, 0);
    // Open at y 304 ends at 320, inside the Filters frame's bottom edge at 328.
    checkBox4 = MakeFilterBox(p, ID_CHECKBOX4, "Open", 304);
}
