// The force header above the notebook, and the control makers that every page uses.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/grid_selection.h"
#include "window/vosku_frame.h"

// Builds the force header row and the notebook under it on one panel, and supplies the grid, text
// box and label makers that every page uses. Each maker names its control with IdName(id).
// BuildForceHeader sets panel1 and notebook1, so it has to run before BuildC3Boxes, which puts its
// boxes on panel1, and before anything adds pages. Every position is absolute. Labels sit at y 8,
// boxes at y 24 with height 21, and the notebook starts at y 48.
wxGrid* DRAMIKFrame::MakeGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                              std::initializer_list<const char*> columns, int defaultColumnWidth)
{
    auto* grid = new wxGrid(parent, id, pos, size, style, IdName(id));
    // The grid starts with no rows and one column per title, so three titles give columns 0 to 2.
    // Selection works by cell.
    grid->CreateGrid(0, static_cast<int>(columns.size()), wxGrid::wxGridSelectCells);
    // Columns fit the width less the vertical bar: a horizontal bar is never needed.
    grid->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
    grid->EnableEditing(false);
    grid->EnableGridLines(false);
    grid->SetColLabelSize(20);
    // A row label width of 1 keeps the label column but leaves it almost invisible.
    grid->SetRowLabelSize(1);
    // Passing true also resizes the columns CreateGrid has already made. Without it, only columns
    // added later would get this width.
    grid->SetDefaultColSize(defaultColumnWidth, true);
    // Titles are applied in list order, so the first title labels column 0.
    int column = 0;
    for (const char* title : columns)
        grid->SetColLabelValue(column++, title);
    // The grid's texts follow the window's compact font, not the toolkit's default.
    grid->SetDefaultCellFont(grid->GetFont());
    grid->SetLabelFont(grid->GetFont().Bold());
    grid->SetDefaultCellTextColour(grid->GetForegroundColour());
    UseReadableSelection(grid);
    return grid;
}

wxTextCtrl* DRAMIKFrame::MakeTextBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    // Position, size and style pass through unchanged, and the window name is whatever IdName
    // returns for the id.
    return new wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, IdName(id));
}

wxStaticText* DRAMIKFrame::MakeLabel(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    return new wxStaticText(parent, id, text, pos, size, style, IdName(id));
}

void DRAMIKFrame::BuildForceHeader()
{
    panel1 = new wxPanel(this, ID_PANEL1, wxPoint(216, 152), wxDefaultSize, wxTAB_TRAVERSAL, IdName(ID_PANEL1));
    wxPanel* p = panel1;
    // Each label's x and width match the box or boxes under it. For example, the TVP label at x
    // 432, width 56, sits over textCtrl2.
    staticText1 = MakeLabel(p, ID_STATICTEXT1, "Force Name", {0, 8}, {144, 16}, wxALIGN_CENTRE);
    staticText2 = MakeLabel(p, ID_STATICTEXT2, "Faction", {152, 8}, {136, 16}, wxALIGN_CENTRE);
    staticText3 = MakeLabel(p, ID_STATICTEXT3, "Doctrine", {288, 8}, {136, 16}, wxALIGN_CENTRE);
    staticText4 = MakeLabel(p, ID_STATICTEXT4, "TVP", {432, 8}, {56, 16}, wxALIGN_CENTRE);
    // This label covers three 64-wide read-only boxes at x 496, 560 and 624. Those end at 688,
    // which is 496 plus the label's 192.
    staticText6 = MakeLabel(p, ID_STATICTEXT6, "Remainder TVP / Flexible / Bonus", {496, 8}, {192, 16},
                            wxALIGN_CENTRE);
    // This label spans the two 48-wide C3 boxes at x 696 and 744, which BuildC3Boxes makes later
    // on panel1.
    staticText7 = MakeLabel(p, ID_STATICTEXT7, "C3 Bonus / Total", {696, 8}, {96, 16}, wxALIGN_CENTRE);
    textCtrl1 = MakeTextBox(p, ID_TEXTCTRL1, "", {0, 24}, {144, 21}, 0);
    // The doctrine choice is made before the faction box that stands to its left.
    choice1 = new wxChoice(p, ID_CHOICE1, wxPoint(288, 24), wxSize(136, 21), 0, nullptr, 0, wxDefaultValidator,
                           IdName(ID_CHOICE1));
    comboBox1 = new wxComboBox(p, ID_COMBOBOX1, "", wxPoint(152, 24), wxSize(136, 21), 0, nullptr, 0,
                               wxDefaultValidator, IdName(ID_COMBOBOX1));
    // Only the TVP box in this row can be edited. The three boxes to its right are read-only and
    // also start at "0".
    textCtrl2 = MakeTextBox(p, ID_TEXTCTRL2, "0", {432, 24}, {56, 21}, wxTE_CENTRE);
    textCtrl3 = MakeTextBox(p, ID_TEXTCTRL3, "0", {496, 24}, {64, 21}, wxTE_READONLY | wxTE_CENTRE);
    textCtrl4 = MakeTextBox(p, ID_TEXTCTRL4, "0", {560, 24}, {64, 21}, wxTE_READONLY | wxTE_CENTRE);
    textCtrl5 = MakeTextBox(p, ID_TEXTCTRL5, "0", {624, 24}, {64, 21}, wxTE_READONLY | wxTE_CENTRE);
    // The notebook starts at y 48, just under the boxes, which end at 24 + 21 = 45.
    notebook1 = new wxNotebook(p, ID_NOTEBOOK1, wxPoint(0, 48), wxSize(800, 544), 0, IdName(ID_NOTEBOOK1));
}

void DRAMIKFrame::BuildC3Boxes()
{
    // The bonus box can be edited, and ConnectEvents binds its text changes. The total box beside
    // it is read-only.
    textCtrl6 = MakeTextBox(panel1, ID_TEXTCTRL6, "0", {696, 24}, {48, 21}, wxTE_CENTRE);
    textCtrl7 = MakeTextBox(panel1, ID_TEXTCTRL7, "0", {744, 24}, {48, 21}, wxTE_READONLY | wxTE_CENTRE);
}
