// The menu bar and the run-time bindings of every handler. Every binding is made
// on the frame for a control's identifier: the events reach the frame from the control.
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>

#include "window/dramik_frame.h"

// Builds the File and Help menus. The File items are kept in members so other code can switch
// them; CheckOfficialMode disables batchExportMenuItem when official mode stays locked. The
// ID_MENUITEM_* identifiers appended here are the ones BindEvents routes to the OnMenu handlers.
void DRAMIKFrame::CreateMenus()
{
    auto* fileMenu = new wxMenu;
    newMenuItem = fileMenu->Append(ID_MENUITEM_NEW, "New", "New model");
    openOfficialMenuItem = fileMenu->Append(ID_MENUITEM_OPEN_OFFICIAL, "Open Official File...",
                                            "Open existing official model");
    openUserMenuItem = fileMenu->Append(ID_MENUITEM_OPEN_USER, "Open User File...", "Open existing user model");
    saveMenuItem = fileMenu->Append(ID_MENUITEM_SAVE, "Save", "Save model");
    fileMenu->AppendSeparator();
    batchUpdateMenuItem = fileMenu->Append(ID_MENUITEM_BATCH_UPDATE, "Batch Update", wxEmptyString);
    fileMenu->AppendSeparator();
    exportPDFMenuItem = fileMenu->Append(ID_MENUITEM_EXPORT_PDF, "Export PDF", "Export model as PDF file");
    batchExportMenuItem = fileMenu->Append(ID_MENUITEM_BATCH_EXPORT, "Batch Export Official PDFs", wxEmptyString);
    printMenuItem = fileMenu->Append(ID_MENUITEM_PRINT, "Print", "Print model");
    fileMenu->AppendSeparator();
    // Quit is the one File item with no member pointer kept; the text after the tab is its
    // accelerator, Alt-F4.
    fileMenu->Append(ID_MENUITEM_QUIT, "Quit\tAlt-F4", "Quit the application");

    auto* helpMenu = new wxMenu;
    // F1 opens About through the accelerator in the item text.
    helpMenu->Append(ID_MENUITEM_ABOUT, "About\tF1", "Show info about this application");

    auto* menuBar = new wxMenuBar;
    // The ampersand makes F the File menu's mnemonic; Help has none.
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(helpMenu, "Help");
    // The frame takes ownership of the menu bar, and the bar owns both menus, so none of them is
    // deleted here.
    SetMenuBar(menuBar);
}

// Binds every handler at run time on the frame, filtered by the source's identifier. A handler
// with no control of that identifier simply never fires. The close event is the frame's own, so it
// is bound without an identifier.
void DRAMIKFrame::BindEvents()
{
    Bind(wxEVT_TEXT, &DRAMIKFrame::OnTextCtrlNameText, this, ID_TEXTCTRL1);
    // The name handler runs on every keystroke as well as on Enter.
    Bind(wxEVT_TEXT_ENTER, &DRAMIKFrame::OnTextCtrlNameText, this, ID_TEXTCTRL1);
    // Picking from the list, typing and pressing Enter all reach the same affiliation handler.
    for (const auto& type : {wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER})
        Bind(type, &DRAMIKFrame::OnComboBoxAffiliationSelected, this, ID_COMBOBOX2);
    for (const auto& type : {wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER})
        Bind(type, &DRAMIKFrame::OnComboBoxManufacturerSelected, this, ID_COMBOBOX1);
    Bind(wxEVT_CHOICE, &DRAMIKFrame::OnChoiceTypeSelect, this, ID_CHOICE3);
    Bind(wxEVT_CHOICE, &DRAMIKFrame::OnChoiceTaskSelect, this, ID_CHOICE6);
    Bind(wxEVT_CHOICE, &DRAMIKFrame::OnChoiceMovementClassSelect, this, ID_CHOICE4);
    // Every kind of slider movement, including dragging the thumb and the final change, goes to
    // the one damage track handler.
    for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                             wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                             wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        Bind(type, &DRAMIKFrame::OnSliderDamageTrackCmdScroll, this, ID_SLIDER1);
    // wxEVT_SLIDER is bound as well, so one slider move may call the handler more than once.
    Bind(wxEVT_SLIDER, &DRAMIKFrame::OnSliderDamageTrackCmdScroll, this, ID_SLIDER1);
    Bind(wxEVT_CHOICE, &DRAMIKFrame::OnChoiceEmphasisSelect, this, ID_CHOICE5);
    // Double-clicking a weapon catalogue row fits that weapon; double-clicking an SA catalogue row
    // buys that SA.
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &DRAMIKFrame::OnGridWeaponsCellLeftDClick, this, ID_GRID1);
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &DRAMIKFrame::OnGridSACellLeftDClick, this, ID_GRID3);
    Bind(wxEVT_CHECKBOX, &DRAMIKFrame::OnCheckBoxIgnoreLimitsClick, this, ID_CHECKBOX3);
    Bind(wxEVT_TEXT, &DRAMIKFrame::OnTextCtrlSKUText, this, ID_TEXTCTRL10);
    Bind(wxEVT_BUTTON, &DRAMIKFrame::OnButtonBuyMiniClick, this, ID_BUTTON1);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &DRAMIKFrame::OnNotebookPageChanged, this, ID_NOTEBOOK1);
    // Double-clicking a bought SA removes it.
    Bind(wxEVT_LISTBOX_DCLICK, &DRAMIKFrame::OnListBoxSADClick, this, ID_LISTBOX8);

    using ListHandler = void (DRAMIKFrame::*)(wxListEvent&);
    // Pairs one location list's identifier with its drag and activation handlers, so all six lists
    // are bound by one loop.
    struct ListBinding {
        wxWindowID id;
        ListHandler beginDrag;
        ListHandler activated;
    };
    // The rows run front, back, left, right, turret, unassigned, one for each location list.
    const ListBinding listBindings[LOCATION_COUNT] = {
        {ID_LISTCTRL1, &DRAMIKFrame::OnListCtrlFrontBeginDrag, &DRAMIKFrame::OnListCtrlFrontItemActivated},
        {ID_LISTCTRL2, &DRAMIKFrame::OnListCtrlBackBeginDrag, &DRAMIKFrame::OnListCtrlBackItemActivated},
        {ID_LISTCTRL3, &DRAMIKFrame::OnListCtrlLeftBeginDrag, &DRAMIKFrame::OnListCtrlLeftItemActivated},
        {ID_LISTCTRL4, &DRAMIKFrame::OnListCtrlRightBeginDrag, &DRAMIKFrame::OnListCtrlRightItemActivated},
        {ID_LISTCTRL5, &DRAMIKFrame::OnListCtrlTurretBeginDrag, &DRAMIKFrame::OnListCtrlTurretItemActivated},
        {ID_LISTCTRL6, &DRAMIKFrame::OnListCtrlUnassignedBeginDrag, &DRAMIKFrame::OnListCtrlUnassignedItemActivated},
    };
    for (const ListBinding& binding : listBindings) {
        Bind(wxEVT_LIST_BEGIN_DRAG, binding.beginDrag, this, binding.id);
        Bind(wxEVT_LIST_ITEM_ACTIVATED, binding.activated, this, binding.id);
    }

    Bind(wxEVT_CHOICE, &DRAMIKFrame::OnChoiceHardnessSelect, this, ID_CHOICE1);

    // These identifiers must match those appended in CreateMenus, or the item does nothing.
    Bind(wxEVT_MENU, &DRAMIKFrame::OnMenuNewModelSelected, this, ID_MENUITEM_NEW);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnMenuOpenOfficialSelected, this, ID_MENUITEM_OPEN_OFFICIAL);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnMenuOpenUserSelected, this, ID_MENUITEM_OPEN_USER);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnMenuSaveModelSelected, this, ID_MENUITEM_SAVE);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnMenuBatchUpdateSelected, this, ID_MENUITEM_BATCH_UPDATE);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnMenuExportModelPDFSelected, this, ID_MENUITEM_EXPORT_PDF);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnMenuBatchExportSelected, this, ID_MENUITEM_BATCH_EXPORT);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnMenuPrintModelSelected, this, ID_MENUITEM_PRINT);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnQuit, this, ID_MENUITEM_QUIT);
    Bind(wxEVT_MENU, &DRAMIKFrame::OnAbout, this, ID_MENUITEM_ABOUT);

    Bind(wxEVT_CLOSE_WINDOW, &DRAMIKFrame::OnClose, this);
}
