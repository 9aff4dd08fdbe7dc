// The six notebook pages: the weapon and SA catalogues, the loadout table, the
// automatic special abilities, the official fields and the model's picture.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "controls/image_panel.h"
#include "ui/grid_selection.h"
#include "window/dramik_frame.h"

namespace {

// Height of every loadout field, on both the first and the second line of a row.
constexpr int FIELD_HEIGHT = 21;

}  // namespace

// Creates the six page panels with the notebook as their parent and fills each one before any page
// is added. The pages are then added in a fixed order, so the Weapons page is index 0 and the Kyt
// page is index 5 until CheckOfficialMode removes the Official page.
void DRAMIKFrame::CreatePages()
{
    // Each page is named after its identifier through IdName, like every other control here.
    auto makePage = [this](wxWindowID id) {
        return new wxPanel(notebook, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, IdName(id));
    };
    weaponsPage = makePage(ID_PANEL2);
    CreateWeaponsPage();
    saPage = makePage(ID_PANEL4);
    CreateSAPage();
    loadoutPage = makePage(ID_PANEL5);
    CreateLoadoutPage();
    autoSAPage = makePage(ID_PANEL6);
    CreateAutoSAPage();
    officialPage = makePage(ID_PANEL3);
    CreateOfficialPage();
    kytPage = makePage(ID_PANEL7);
    CreateKytPage();

    // Only the first page is added as the selected one.
    notebook->AddPage(weaponsPage, "Weapons", true);
    notebook->AddPage(saPage, "SA", false);
    notebook->AddPage(loadoutPage, "Loadout", false);
    notebook->AddPage(autoSAPage, "Auto SA", false);
    // CheckOfficialMode may take this page out again. officialPage still points to it after that,
    // because the page is hidden rather than destroyed.
    notebook->AddPage(officialPage, "Official", false);
    notebook->AddPage(kytPage, "Kyt", false);
}

// Makes a read-only catalogue grid that starts with no rows and has columnCount columns. Only the
// first columnCount entries of columns are used as labels, so a shorter grid can pass an empty
// fourth label. It sits at y = 32, below the check boxes at y = 8 on the Weapons page.
wxGrid* DRAMIKFrame::MakeCatalogueGrid(wxWindow* parent, wxWindowID id, const std::array<const char*, 4>& columns,
                                       int columnCount)
{
    auto* grid = new wxGrid(parent, id, wxPoint(0, 32), wxSize(472, 216), wxVSCROLL, IdName(id));
    // The grid starts with zero rows; its rows are added elsewhere.
    grid->CreateGrid(0, columnCount, wxGrid::wxGridSelectCells);
    // The horizontal scroll bar never shows, and the vertical one appears as needed.
    grid->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
    // Editing is off because the grids are used only through double-clicks, which buy the row's
    // item.
    grid->EnableEditing(false);
    grid->EnableGridLines(false);
    // The grid's own texts follow the window's font, not the toolkit's default.
    grid->SetDefaultCellFont(GetFont());
    grid->SetLabelFont(GetFont().Bold());
    grid->SetColLabelSize(20);
    // A row label width of 1 leaves the row labels practically invisible.
    grid->SetRowLabelSize(1);
    for (int c = 0; c < columnCount; ++c)
        grid->SetColLabelValue(c, columns[c]);
    UseReadableSelection(grid);
    return grid;
}

void DRAMIKFrame::CreateWeaponsPage()
{
    // The weapon grid uses all four columns.
    weaponGrid = MakeCatalogueGrid(weaponsPage, ID_GRID1, {"Name", "RAV", "HP", "TV"}, 4);
    // Both pair check boxes start unchecked and hidden. UpdateLocationAvailability later clears
    // them and shows them only when the offer has pairChecks.
    matchedWeaponsCheck = new wxCheckBox(weaponsPage, ID_CHECKBOX1, "Matched Weapons", wxPoint(8, 8),
                                         wxDefaultSize, 0, wxDefaultValidator, IdName(ID_CHECKBOX1));
    matchedWeaponsCheck->SetValue(false);
    matchedWeaponsCheck->Hide();
    sameLocationCheck = new wxCheckBox(weaponsPage, ID_CHECKBOX2, "Same Location", wxPoint(144, 8),
                                       wxSize(120, 16), 0, wxDefaultValidator, IdName(ID_CHECKBOX2));
    sameLocationCheck->SetValue(false);
    sameLocationCheck->Hide();
}

void DRAMIKFrame::CreateSAPage()
{
    // The SA grid uses three columns; the empty fourth label is never read.
    saGrid = MakeCatalogueGrid(saPage, ID_GRID3, {"Name", "HP", "TV", ""}, 3);
}

// Lays out four loadout rows under a header at y = 32. Row r starts at 48 × (r + 1), so rows sit
// at 48, 96, 144 and 192. Each row's card text goes 24 pixels lower, at 72 for the first row,
// which fits it between two rows.
void DRAMIKFrame::CreateLoadoutPage()
{
    constexpr int HEADER_Y = 32;
    constexpr int ROW_STEP = 48;
    constexpr int SECOND_LINE = 24;

    loadoutWeaponHeader = MakeLabel(loadoutPage, ID_STATICTEXT27, "Weapon", 24, HEADER_Y, 136, 16,
                                    wxALIGN_CENTRE_HORIZONTAL);
    loadoutNumberHeader = MakeLabel(loadoutPage, ID_STATICTEXT34, "#", 160, HEADER_Y, 32, 16,
                                    wxALIGN_CENTRE_HORIZONTAL);
    loadoutLocationHeader = MakeLabel(loadoutPage, ID_STATICTEXT38, "Loc", 192, HEADER_Y, 80, 16,
                                      wxALIGN_CENTRE_HORIZONTAL);
    loadoutRAVHeader = MakeLabel(loadoutPage, ID_STATICTEXT37, "RAV", 272, HEADER_Y, 40, 16,
                                 wxALIGN_CENTRE_HORIZONTAL);
    loadoutHPHeader = MakeLabel(loadoutPage, ID_STATICTEXT36, "HP", 312, HEADER_Y, 32, 16, wxALIGN_CENTRE_HORIZONTAL);
    loadoutTVHeader = MakeLabel(loadoutPage, ID_STATICTEXT35, "TV", 344, HEADER_Y, 32, 16, wxALIGN_CENTRE_HORIZONTAL);
    loadoutModHeader = MakeLabel(loadoutPage, ID_STATICTEXT29, "Mod", 376, HEADER_Y, 88, 16,
                                 wxALIGN_CENTRE_HORIZONTAL);

    // Each identifier array is indexed by row and must hold LOADOUT_ROWS entries.
    const wxWindowID rowLabelIds[LOADOUT_ROWS] = {ID_STATICTEXT30, ID_STATICTEXT31, ID_STATICTEXT32,
                                                  ID_STATICTEXT33};
    const wxWindowID nameIds[LOADOUT_ROWS] = {ID_TEXTCTRL14, ID_TEXTCTRL15, ID_TEXTCTRL16, ID_TEXTCTRL17};
    const wxWindowID modIds[LOADOUT_ROWS] = {ID_TEXTCTRL18, ID_TEXTCTRL19, ID_TEXTCTRL20, ID_TEXTCTRL21};
    const wxWindowID cardTextIds[LOADOUT_ROWS] = {ID_TEXTCTRL22, ID_TEXTCTRL23, ID_TEXTCTRL24, ID_TEXTCTRL25};
    const wxWindowID numberIds[LOADOUT_ROWS] = {ID_TEXTCTRL26, ID_TEXTCTRL27, ID_TEXTCTRL28, ID_TEXTCTRL29};
    const wxWindowID tvIds[LOADOUT_ROWS] = {ID_TEXTCTRL30, ID_TEXTCTRL31, ID_TEXTCTRL32, ID_TEXTCTRL33};
    const wxWindowID hpIds[LOADOUT_ROWS] = {ID_TEXTCTRL34, ID_TEXTCTRL35, ID_TEXTCTRL36, ID_TEXTCTRL37};
    const wxWindowID ravIds[LOADOUT_ROWS] = {ID_TEXTCTRL38, ID_TEXTCTRL39, ID_TEXTCTRL40, ID_TEXTCTRL41};
    const wxWindowID locationIds[LOADOUT_ROWS] = {ID_TEXTCTRL42, ID_TEXTCTRL43, ID_TEXTCTRL44, ID_TEXTCTRL45};

    for (int r = 0; r < LOADOUT_ROWS; ++r) {
        const int y = ROW_STEP * (r + 1);
        // Rows are labelled from 1, so row index 0 shows "1".
        loadoutRowLabels[r] = MakeLabel(loadoutPage, rowLabelIds[r], wxString::Format("%i", r + 1), 8, y, 8, 16);
        loadoutName[r] = MakeReadOnlyField(loadoutPage, nameIds[r], wxEmptyString, 24, y, 136, FIELD_HEIGHT, true);
        loadoutNumber[r] = MakeReadOnlyField(loadoutPage, numberIds[r], wxEmptyString, 160, y, 32, FIELD_HEIGHT, true);
        loadoutLocation[r] =
            MakeReadOnlyField(loadoutPage, locationIds[r], wxEmptyString, 192, y, 80, FIELD_HEIGHT, true);
        loadoutRAV[r] = MakeReadOnlyField(loadoutPage, ravIds[r], wxEmptyString, 272, y, 40, FIELD_HEIGHT, true);
        loadoutHP[r] = MakeReadOnlyField(loadoutPage, hpIds[r], wxEmptyString, 312, y, 32, FIELD_HEIGHT, true);
        loadoutTV[r] = MakeReadOnlyField(loadoutPage, tvIds[r], wxEmptyString, 344, y, 40, FIELD_HEIGHT, true);
        loadoutMod[r] = MakeReadOnlyField(loadoutPage, modIds[r], wxEmptyString, 384, y, 80, FIELD_HEIGHT, true);
        // The card text field spans the whole row width, from x = 24 to 464, on its own second
        // line.
        loadoutCardText[r] = MakeReadOnlyField(loadoutPage, cardTextIds[r], wxEmptyString, 24, y + SECOND_LINE, 440,
                                               FIELD_HEIGHT, false);
    }
}

void DRAMIKFrame::CreateAutoSAPage()
{
    autoSALabel = MakeLabel(autoSAPage, ID_STATICTEXT40, "Auto SA", 8, 32, 144, 16, wxALIGN_CENTRE_HORIZONTAL);
    // wxLB_SORT keeps the automatic SAs in alphabetical order, whatever order they are added in.
    autoSAList = new wxListBox(autoSAPage, ID_LISTBOX1, wxPoint(8, 48), wxSize(144, 192), wxArrayString(),
                               wxLB_SORT | wxVSCROLL | wxSIMPLE_BORDER, wxDefaultValidator, IdName(ID_LISTBOX1));
}

void DRAMIKFrame::CreateOfficialPage()
{
    // AddSA, AddWeapon and MoveWeapon read this box through standIns.IsChecked, and clicks on it
    // go to OnCheckBoxIgnoreLimitsClick.
    ignoreLimitsCheck = new wxCheckBox(officialPage, ID_CHECKBOX3, "Ignore Equipment Ratio / HP Limits",
                                       wxPoint(8, 8), wxSize(208, 16), 0, wxDefaultValidator, IdName(ID_CHECKBOX3));
    ignoreLimitsCheck->SetValue(false);
    skuLabel = MakeLabel(officialPage, ID_STATICTEXT22, "SKU", 8, 32, 56, 16);
    // Every edit of the SKU goes to OnTextCtrlSKUText.
    skuField = new wxTextCtrl(officialPage, ID_TEXTCTRL10, wxEmptyString, wxPoint(8, 48), wxSize(216, 24), 0,
                              wxDefaultValidator, IdName(ID_TEXTCTRL10));
    urlField = new wxTextCtrl(officialPage, ID_TEXTCTRL11, wxEmptyString, wxPoint(8, 104), wxSize(464, 24), 0,
                              wxDefaultValidator, IdName(ID_TEXTCTRL11));
    urlLabel = MakeLabel(officialPage, ID_STATICTEXT26, "URL", 8, 88, 56, 16);
}

void DRAMIKFrame::CreateKytPage()
{
    // The picture fills the right side of the page, from x = 224 to 472, leaving the left 216
    // pixels for the SKU copy and the button.
    picturePanel = new wxImagePanel(kytPage, ID_IMAGEPANEL1, wxPoint(224, 0), wxSize(248, 248),
                                    wxRAISED_BORDER | wxTAB_TRAVERSAL, IdName(ID_IMAGEPANEL1));
    picturePanel->SetStretch(false);
    skuCopyField = MakeReadOnlyField(kytPage, ID_TEXTCTRL9, wxEmptyString, 8, 184, 208, 24, false);
    buyMiniButton = new wxButton(kytPage, ID_BUTTON1, "Buy Mini", wxPoint(8, 216), wxSize(208, 23), 0,
                                 wxDefaultValidator, IdName(ID_BUTTON1));
    // The Buy Mini button starts hidden; clicks on it go to OnButtonBuyMiniClick.
    buyMiniButton->Hide();
    skuCopyLabel = MakeLabel(kytPage, ID_STATICTEXT25, "SKU", 8, 168, 56, 16);
}
