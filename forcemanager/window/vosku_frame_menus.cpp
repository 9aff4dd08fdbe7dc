// The notebook's pages, the menu bar, the About box and every event connection.
#include <wx/accel.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include "ui/message_box.h"
#include "vosku_constants.h"
#include "window/vosku_frame.h"

// Adds the six notebook pages, builds the menu bar and an accelerator table, and binds every event
// through VOSKU_CONNECT. ConnectEvents calls one connector per part of the window, then adds the
// C3 bonus box, the menus and the close event. AddNotebookPages needs notebook1 from
// BuildForceHeader, and it needs all six page panels to exist already. The Options items only mark
// the force dirty when chosen; their check marks are kept on the stored menu items.
void DRAMIKFrame::AddNotebookPages()
{
    // No page is selected explicitly: the first one added is shown at start.
    notebook1->AddPage(panel2, "Squads", false);
    notebook1->AddPage(panel3, "Units", false);
    // The Upgrades to Generation panels are found by id among the frame's child windows.
    // static_cast does no checking, so these panels must be built before this runs.
    notebook1->AddPage(static_cast<wxPanel*>(FindWindow(ID_PANEL4)), "Upgrades", false);
    notebook1->AddPage(static_cast<wxPanel*>(FindWindow(ID_PANEL5)), "Support", false);
    notebook1->AddPage(static_cast<wxPanel*>(FindWindow(ID_PANEL6)), "Bunkers", false);
    notebook1->AddPage(static_cast<wxPanel*>(FindWindow(ID_PANEL7)), "Generation", false);
}

void DRAMIKFrame::BuildMenus()
{
    auto* menuBar = new wxMenuBar();
    auto* fileMenu = new wxMenu();
    // The text after the tab is the item's accelerator, shown in the menu and active while the
    // menu bar is set.
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM_NEW, "New\tAlt-N", "New force", wxITEM_NORMAL));
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM_OPEN, "Open\tAlt-O", "Open existing force", wxITEM_NORMAL));
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM_SAVE, "Save\tAlt-S", "Save force", wxITEM_NORMAL));
    fileMenu->AppendSeparator();
    fileMenu->Append(
        new wxMenuItem(fileMenu, ID_MENUITEM_EXPORTPDF, "Export PDF\tAlt-X", "Export force as PDF", wxITEM_NORMAL));
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM_PRINT, "Print\tAlt-P", "Print force", wxITEM_NORMAL));
    fileMenu->AppendSeparator();
    // Quit goes through OnQuit, so it follows the same close path as the window's own close
    // button.
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENUITEM_QUIT, "Quit\tAlt-F4", "Quit the application", wxITEM_NORMAL));
    menuBar->Append(fileMenu, "&File");

    // The three check marks are the force's global switches; nothing else stores them.
    auto* optionsMenu = new wxMenu();
    hardLimitTVPItem = new wxMenuItem(optionsMenu, ID_MENUITEM_HARDLIMITTVP, "Hard Limit TVP", "", wxITEM_CHECK);
    optionsMenu->Append(hardLimitTVPItem);
    // Each of the three items starts checked, so a new frame begins with both hard limits and user
    // models on.
    hardLimitTVPItem->Check(true);
    hardLimitSquadsItem =
        new wxMenuItem(optionsMenu, ID_MENUITEM_HARDLIMITSQUADS, "Hard Limit Squads", "", wxITEM_CHECK);
    optionsMenu->Append(hardLimitSquadsItem);
    hardLimitSquadsItem->Check(true);
    userModelsItem = new wxMenuItem(optionsMenu, ID_MENUITEM_USERMODELS, "User Models", "", wxITEM_CHECK);
    optionsMenu->Append(userModelsItem);
    userModelsItem->Check(true);
    menuBar->Append(optionsMenu, "&Options");

    auto* helpMenu = new wxMenu();
    helpMenu->Append(new wxMenuItem(helpMenu, ID_MENUITEM_ABOUT, "About\tF1", "Show info about this application",
                                    wxITEM_NORMAL));
    // Unlike File and Options, Help has no & letter, so it has no Alt mnemonic.
    menuBar->Append(helpMenu, "Help");
    SetMenuBar(menuBar);

    // Under GTK the letter of "&Options" takes Alt+O before the Open item's
    // accelerator is looked at. The window's own table is asked first, while
    // the key is still with the focused control, so Alt+O opens a force.
    wxAcceleratorEntry open(wxACCEL_ALT, 'O', ID_MENUITEM_OPEN);
    // The table holds only this single entry, and it replaces any table the frame had before.
    SetAcceleratorTable(wxAcceleratorTable(1, &open));
}

void DRAMIKFrame::ConnectEvents()
{
    ConnectHeader();
    ConnectSquadsPage();
    ConnectUnitsPage();
    ConnectUpgradesPage();
    ConnectSupportPage();
    ConnectBunkersPage();
    ConnectGenerationPage();
    // The C3 bonus box sits on panel1 but is bound here, apart from ConnectHeader.
    VOSKU_CONNECT(ID_TEXTCTRL6, wxEVT_TEXT, OnTextCtrlC3BonusText);
    ConnectMenus();
    // With wxID_ANY, every close request reaches OnClose: the window's close button and
    // Close(false) from OnQuit.
    VOSKU_CONNECT(wxID_ANY, wxEVT_CLOSE_WINDOW, OnClose);
}

void DRAMIKFrame::ConnectHeader()
{
    VOSKU_CONNECT(ID_CHOICE1, wxEVT_CHOICE, OnChoiceDoctrineSelect);
    VOSKU_CONNECT(ID_COMBOBOX1, wxEVT_COMBOBOX, OnComboBoxFactionSelected);
    // The faction box is bound twice, once for a pick from its list and once for typed text.
    VOSKU_CONNECT(ID_COMBOBOX1, wxEVT_TEXT, OnComboBoxFactionTextUpdated);
    VOSKU_CONNECT(ID_TEXTCTRL2, wxEVT_TEXT, OnTextCtrlTVPText);
    VOSKU_CONNECT(ID_TEXTCTRL1, wxEVT_TEXT, OnTextCtrlForceNameText);
}

void DRAMIKFrame::ConnectSquadsPage()
{
    // A right click on a squad selects it just as a left click does.
    VOSKU_CONNECT(ID_GRID1, wxEVT_GRID_CELL_LEFT_CLICK, OnGridSquadsCellClick);
    VOSKU_CONNECT(ID_GRID1, wxEVT_GRID_CELL_RIGHT_CLICK, OnGridSquadsCellClick);
    // A double click goes to the same handler as the single clicks.
    VOSKU_CONNECT(ID_GRID1, wxEVT_GRID_CELL_LEFT_DCLICK, OnGridSquadsCellClick);
    VOSKU_CONNECT(ID_BUTTON1, wxEVT_BUTTON, OnButtonAddSquadClick);
    VOSKU_CONNECT(ID_BUTTON2, wxEVT_BUTTON, OnButtonRemoveSquadClick);
    VOSKU_CONNECT(ID_BUTTON3, wxEVT_BUTTON, OnButtonRenameSquadClick);
    VOSKU_CONNECT(ID_RADIOBUTTON1, wxEVT_RADIOBUTTON, OnRadioButtonPrimarySelect);
    VOSKU_CONNECT(ID_RADIOBUTTON2, wxEVT_RADIOBUTTON, OnRadioButtonSecondarySelect);
    VOSKU_CONNECT(ID_BUTTON8, wxEVT_BUTTON, OnButtonDuplicateSquadClick);
}

void DRAMIKFrame::ConnectUnitsPage()
{
    VOSKU_CONNECT(ID_CHOICE2, wxEVT_CHOICE, OnChoiceUnitsSquadSelect);
    VOSKU_CONNECT(ID_GRID3, wxEVT_GRID_CELL_LEFT_CLICK, OnGridSquadUnitsCellLeftClick);
    VOSKU_CONNECT(ID_GRID3, wxEVT_GRID_CELL_LEFT_DCLICK, OnGridSquadUnitsCellLeftDClick);
    VOSKU_CONNECT(ID_GRID4, wxEVT_GRID_CELL_LEFT_CLICK, OnGridAvailableUnitsCellLeftClick);
    VOSKU_CONNECT(ID_GRID4, wxEVT_GRID_CELL_LEFT_DCLICK, OnGridAvailableUnitsCellLeftDClick);
    VOSKU_CONNECT(ID_GRID4, wxEVT_GRID_LABEL_LEFT_CLICK, OnGridAvailableUnitsLabelLeftClick);
    VOSKU_CONNECT(ID_TEXTCTRL16, wxEVT_TEXT, OnTextCtrlTVMinText);
    VOSKU_CONNECT(ID_TEXTCTRL17, wxEVT_TEXT, OnTextCtrlTVMaxText);
    VOSKU_CONNECT(ID_TEXTCTRL18, wxEVT_TEXT, OnTextCtrlDTMinText);
    VOSKU_CONNECT(ID_TEXTCTRL19, wxEVT_TEXT, OnTextCtrlDTMaxText);
    // Thirteen filter boxes share one handler. The list is not in id order, but that has no effect
    // because each id is bound only once.
    for (wxWindowID id : {ID_CHECKBOX1, ID_CHECKBOX2, ID_CHECKBOX3, ID_CHECKBOX5, ID_CHECKBOX6, ID_CHECKBOX7,
                          ID_CHECKBOX8, ID_CHECKBOX9, ID_CHECKBOX10, ID_CHECKBOX11, ID_CHECKBOX12, ID_CHECKBOX69,
                          ID_CHECKBOX4})
        VOSKU_CONNECT(id, wxEVT_CHECKBOX, OnCheckBoxUnitFilterClick);
}

void DRAMIKFrame::ConnectMenus()
{
    VOSKU_CONNECT(ID_MENUITEM_NEW, wxEVT_MENU, OnMenuNewSelected);
    VOSKU_CONNECT(ID_MENUITEM_OPEN, wxEVT_MENU, OnMenuOpenSelected);
    VOSKU_CONNECT(ID_MENUITEM_SAVE, wxEVT_MENU, OnMenuSaveSelected);
    VOSKU_CONNECT(ID_MENUITEM_EXPORTPDF, wxEVT_MENU, OnMenuExportPDFSelected);
    VOSKU_CONNECT(ID_MENUITEM_PRINT, wxEVT_MENU, OnMenuPrintSelected);
    VOSKU_CONNECT(ID_MENUITEM_QUIT, wxEVT_MENU, OnQuit);
    // User Models has its own handler, unlike the two hard limit items, which share one.
    VOSKU_CONNECT(ID_MENUITEM_USERMODELS, wxEVT_MENU, OnMenuUserModelsSelected);
    VOSKU_CONNECT(ID_MENUITEM_ABOUT, wxEVT_MENU, OnAbout);
    // Their marks are read where they apply; choosing one only changes the force.
    VOSKU_CONNECT(ID_MENUITEM_HARDLIMITTVP, wxEVT_MENU, OnMenuHardLimitSelected);
    // Both hard limit items go to one handler, so it does not need to know which item was chosen.
    VOSKU_CONNECT(ID_MENUITEM_HARDLIMITSQUADS, wxEVT_MENU, OnMenuHardLimitSelected);
}

void DRAMIKFrame::OnMenuHardLimitSelected(wxCommandEvent& /*event*/)
{
    // wxWidgets toggles a check item's mark before this event arrives, so the handler only needs
    // to flag the force as changed.
    dirty = true;
}

void DRAMIKFrame::OnQuit(wxCommandEvent& /*event*/)
{
    // Passing false lets the close handler veto the close, for example to keep unsaved changes.
    Close(false);
}

void DRAMIKFrame::OnAbout(wxCommandEvent& /*event*/)
{
    ShowAbout();
}

void DRAMIKFrame::ShowAbout()
{
    // The message is the app's short name followed by " v" and the version. The box shows a single
    // OK button and is centred.
    ShowMessageBox(APP_SHORT_NAME + " v" + APP_VERSION, "About ZEK Force Manager", wxOK | wxCENTRE);
}
