// The main window's root panel, header fields, statistics and allocation area.
// Every control has a fixed place in the fixed-size window; the creation order
// fixes the keyboard navigation among siblings.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "window/dramik_frame.h"

namespace {

// Height shared by every one-line field, combo box and choice built here, so controls in one row
// line up; labels sit 16 pixels above them, as the Name label at y 24 over its field at y 40.
constexpr int FIELD_HEIGHT = 21;

// Copies the texts in the order given, and that order is the selection index: in the Type list
// "-Select-" is 0, "Aircraft" 1 and "Vehicle" 4.
wxArrayString Items(std::initializer_list<const char*> texts)
{
    wxArrayString items;
    for (const char* text : texts)
        items.Add(text);
    return items;
}

}  // namespace

// The root panel comes first because every other control here is its child, the notebook exists
// before CreatePages runs, and BindEvents runs after every control made here exists.
void DRAMIKFrame::CreateControls()
{
    rootPanel = new wxPanel(this, ID_PANEL1, wxPoint(96, 72), wxSize(744, 501), wxTAB_TRAVERSAL,
                            IdName(ID_PANEL1));
    statsBox = new wxStaticBox(rootPanel, ID_STATICBOX1, "Stats", wxPoint(4, 0), wxSize(296, 280), 0,
                               IdName(ID_STATICBOX1));
    CreateHeaderFields();
    allocationBox = new wxStaticBox(rootPanel, ID_STATICBOX2, "Allocation", wxPoint(4, 280), wxSize(784, 296), 0,
                                    IdName(ID_STATICBOX2));
    notebook = new wxNotebook(rootPanel, ID_NOTEBOOK1, wxPoint(308, 8), wxSize(480, 272), 0,
                              IdName(ID_NOTEBOOK1));
    CreatePages();
    CreateHeaderLabels();
    CreateAllocationArea();
    CreateMenus();
    BindEvents();
}

wxStaticText* DRAMIKFrame::MakeLabel(wxWindow* parent, wxWindowID id, const wxString& text, int x, int y, int w,
                                     int h, long style)
{
    // The window is named with IdName(id), so each label's name follows its id.
    return new wxStaticText(parent, id, text, wxPoint(x, y), wxSize(w, h), style, IdName(id));
}

// These fields are read-only to the user; the program writes them through ShowText, which uses
// ChangeValue. The centred flag adds wxTE_CENTRE and is used for the small stat boxes.
wxTextCtrl* DRAMIKFrame::MakeReadOnlyField(wxWindow* parent, wxWindowID id, const wxString& value, int x, int y,
                                           int w, int h, bool centred)
{
    const long style = wxTE_READONLY | (centred ? wxTE_CENTRE : 0);
    return new wxTextCtrl(parent, id, value, wxPoint(x, y), wxSize(w, h), style, wxDefaultValidator, IdName(id));
}

// Two columns of 136-pixel controls at x 12 and x 156, on rows at y 40, 80 and 120: 12 + 136 = 148
// leaves an 8-pixel gap, and 156 + 136 = 292 stays inside the Stats box, which ends at x 300.
void DRAMIKFrame::CreateHeaderFields()
{
    // The name field sends no Enter event of its own: typing is what counts.
    nameField = new wxTextCtrl(rootPanel, ID_TEXTCTRL1, wxEmptyString, wxPoint(12, 40), wxSize(136, FIELD_HEIGHT), 0,
                               wxDefaultValidator, IdName(ID_TEXTCTRL1));
    nameField->SetHelpText("Name of model.");

    // wxTE_PROCESS_ENTER makes Enter raise an event on this combo instead of passing it on; the
    // list starts empty.
    affiliationCombo = new wxComboBox(rootPanel, ID_COMBOBOX2, wxEmptyString, wxPoint(12, 80),
                                      wxSize(136, FIELD_HEIGHT), wxArrayString(), wxTE_PROCESS_ENTER,
                                      wxDefaultValidator, IdName(ID_COMBOBOX2));

    manufacturerCombo = new wxComboBox(rootPanel, ID_COMBOBOX1, wxEmptyString, wxPoint(12, 120),
                                       wxSize(136, FIELD_HEIGHT), wxArrayString(), wxTE_PROCESS_ENTER,
                                       wxDefaultValidator, IdName(ID_COMBOBOX1));
    // Append returns the index of the item it adds, so the prompt, the only item, is the one
    // selected.
    manufacturerCombo->SetSelection(manufacturerCombo->Append("-Select or Enter-"));
    manufacturerCombo->Disable();

    // Selection 0 is the "-Select-" prompt, so the real types run from 1 to 4.
    typeChoice = new wxChoice(rootPanel, ID_CHOICE3, wxPoint(156, 40), wxSize(136, FIELD_HEIGHT),
                              Items({"-Select-", "Aircraft", "ZEK", "Infantry", "Vehicle"}), 0, wxDefaultValidator,
                              IdName(ID_CHOICE3));
    typeChoice->SetSelection(0);
    typeChoice->SetHelpText("Type of model.");

    taskChoice = new wxChoice(rootPanel, ID_CHOICE6, wxPoint(156, 80), wxSize(136, FIELD_HEIGHT),
                              Items({"-Select-", "Attack", "Fire Support", "Recon", "Transport", "Utility"}), 0,
                              wxDefaultValidator, IdName(ID_CHOICE6));
    taskChoice->SetSelection(0);
    taskChoice->SetHelpText("Task model designed for.");

    movementClassChoice = new wxChoice(rootPanel, ID_CHOICE4, wxPoint(156, 120), wxSize(136, FIELD_HEIGHT),
                                       Items({"-Select-"}), 0, wxDefaultValidator, IdName(ID_CHOICE4));
    movementClassChoice->SetSelection(0);
    movementClassChoice->Disable();
    movementClassChoice->SetHelpText("Movement class of model.");

    // Value 1 in a range of 1 to 12; wxSL_LABELS draws the value and both range ends.
    damageTrackSlider = new wxSlider(rootPanel, ID_SLIDER1, 1, 1, 12, wxPoint(12, 192), wxSize(280, 24),
                                     wxSL_HORIZONTAL | wxSL_LABELS, wxDefaultValidator, IdName(ID_SLIDER1));
    // The slider shows its value and its range inside 24 pixels: its texts are the smallest.
    wxFont sliderFont = GetFont();
    sliderFont.SetFractionalPointSize(6.0);
    damageTrackSlider->SetFont(sliderFont);
    damageTrackSlider->Disable();

    emphasisChoice = new wxChoice(rootPanel, ID_CHOICE5, wxPoint(12, 248), wxSize(68, FIELD_HEIGHT),
                                  Items({"Armor", "Balanced", "Move"}), 0, wxDefaultValidator, IdName(ID_CHOICE5));
    emphasisChoice->SetSelection(1);
    emphasisChoice->Disable();
}

// The stat row has labels at y 232 over fields at y 248, with the fields at x 140 (AV), 164 (MV),
// 188 (CA), 228 (DC) and 252 (TV).
void DRAMIKFrame::CreateHeaderLabels()
{
    nameLabel = MakeLabel(rootPanel, ID_STATICTEXT1, "Name", 12, 24, 32, 16);
    manufacturerLabel = MakeLabel(rootPanel, ID_STATICTEXT2, "Manufacturer", 12, 104, 80, 13);
    affiliationLabel = MakeLabel(rootPanel, ID_STATICTEXT3, "Affiliation", 12, 64, 56, 13);
    typeLabel = MakeLabel(rootPanel, ID_STATICTEXT4, "Type", 156, 24, 48, 16);
    taskLabel = MakeLabel(rootPanel, ID_STATICTEXT5, "Task", 156, 64, 32, 13);
    movementClassLabel = MakeLabel(rootPanel, ID_STATICTEXT6, "Movement Class", 156, 104, 88, 13);
    damageTrackLabel = MakeLabel(rootPanel, ID_STATICTEXT7, "Damage Track:", 12, 184, 80, 16);
    avLabel = MakeLabel(rootPanel, ID_STATICTEXT8, "AV", 136, 232, 32, 13, wxALIGN_CENTRE_HORIZONTAL);
    mvLabel = MakeLabel(rootPanel, ID_STATICTEXT9, "MV", 160, 232, 32, 13, wxALIGN_CENTRE_HORIZONTAL);
    mvField = MakeReadOnlyField(rootPanel, ID_TEXTCTRL2, "0", 164, 248, 24, FIELD_HEIGHT, true);
    avField = MakeReadOnlyField(rootPanel, ID_TEXTCTRL3, "0", 140, 248, 24, FIELD_HEIGHT, true);
    emphasisLabel = MakeLabel(rootPanel, ID_STATICTEXT10, "Emphasis", 12, 232, 68, 16);
    caLabel = MakeLabel(rootPanel, ID_STATICTEXT11, "CA", 184, 232, 48, 16, wxALIGN_CENTRE_HORIZONTAL);
    // Though hidden, caField is still written through ShowText, so its text is current whenever it
    // is shown.
    caLabel->Hide();
    caField = MakeReadOnlyField(rootPanel, ID_TEXTCTRL4, "0/0", 188, 248, 40, FIELD_HEIGHT, true);
    caField->Hide();
    tvField = MakeReadOnlyField(rootPanel, ID_TEXTCTRL5, "0", 252, 248, 36, FIELD_HEIGHT, true);
    tvLabel = MakeLabel(rootPanel, ID_STATICTEXT12, "TV", 252, 232, 36, 13, wxALIGN_CENTRE_HORIZONTAL);
    dcLabel = MakeLabel(rootPanel, ID_STATICTEXT13, "DC", 224, 232, 32, 13, wxALIGN_CENTRE_HORIZONTAL);
    dcField = MakeReadOnlyField(rootPanel, ID_TEXTCTRL6, "-", 228, 248, 24, FIELD_HEIGHT, true);
    // Left-aligned and empty until ApplyDamageTrack writes the chassis text from its rule result.
    chassisField = MakeReadOnlyField(rootPanel, ID_TEXTCTRL7, wxEmptyString, 156, 160, 136, FIELD_HEIGHT, false);
    chassisLabel = MakeLabel(rootPanel, ID_STATICTEXT14, "Chassis", 156, 144, 80, 13);
    hardPointsLabel = MakeLabel(rootPanel, ID_STATICTEXT15, "Hard Points", 12, 144, 136, 16);
    hardPointsField = MakeReadOnlyField(rootPanel, ID_TEXTCTRL8, "0/0", 12, 160, 136, FIELD_HEIGHT, false);
}

// Six location columns of 104 pixels at x 12 to 532, each 104 to the right of the last, so the SA
// column begins at 532 + 104 = 636; lists start at y 320 and end at y 568.
void DRAMIKFrame::CreateAllocationArea()
{
    constexpr int LABEL_Y = 304;
    constexpr int LIST_Y = 320;
    constexpr int LIST_HEIGHT = 248;
    constexpr int LOCATION_WIDTH = 104;
    // These arrays are parallel, read at the same index, in the order Front, Back, Left, Right,
    // Turret, Unassigned, which LocationListControls also returns.
    const wxWindowID labelIds[LOCATION_COUNT] = {ID_STATICTEXT16, ID_STATICTEXT17, ID_STATICTEXT18,
                                                 ID_STATICTEXT19, ID_STATICTEXT20, ID_STATICTEXT21};
    const wxWindowID listIds[LOCATION_COUNT] = {ID_LISTCTRL1, ID_LISTCTRL2, ID_LISTCTRL3,
                                                ID_LISTCTRL4, ID_LISTCTRL5, ID_LISTCTRL6};
    const char* const labels[LOCATION_COUNT] = {"Front", "Back", "Left", "Right", "Turret", "Unassigned"};
    const int xs[LOCATION_COUNT] = {12, 116, 220, 324, 428, 532};

    for (int i = 0; i < LOCATION_COUNT; ++i)
        locationLabels[i] = MakeLabel(rootPanel, labelIds[i], labels[i], xs[i], LABEL_Y, LOCATION_WIDTH, 16,
                                      wxALIGN_CENTRE_HORIZONTAL);
    saLabel = MakeLabel(rootPanel, ID_STATICTEXT23, "SA", 636, LABEL_Y, 144, 16, wxALIGN_CENTRE_HORIZONTAL);

    // wxLB_SORT keeps the entries sorted whatever order they are added in.
    saList = new wxListBox(rootPanel, ID_LISTBOX8, wxPoint(636, LIST_Y), wxSize(144, LIST_HEIGHT), wxArrayString(),
                           wxLB_SORT | wxVSCROLL | wxSIMPLE_BORDER, wxDefaultValidator, IdName(ID_LISTBOX8));

    // The named members take their lists by LOC_ constant, so these constants must index this
    // array in the label order above.
    std::array<wxListCtrl*, LOCATION_COUNT> lists{};
    for (int i = 0; i < LOCATION_COUNT; ++i)
        lists[i] = new wxListCtrl(rootPanel, listIds[i], wxPoint(xs[i], LIST_Y), wxSize(LOCATION_WIDTH, LIST_HEIGHT),
                                  wxLC_LIST | wxVSCROLL | wxSIMPLE_BORDER, wxDefaultValidator, IdName(listIds[i]));
    frontList = lists[LOC_FRONT];
    backList = lists[LOC_BACK];
    leftList = lists[LOC_LEFT];
    rightList = lists[LOC_RIGHT];
    turretList = lists[LOC_TURRET];
    unassignedList = lists[LOC_UNASSIGNED];
    // Until a type is chosen only the Unassigned list is offered.
    for (int i = 0; i < LOC_UNASSIGNED; ++i) {
        // The loop covers every index below LOC_UNASSIGNED, so it relies on Unassigned being the
        // last entry; label and list are hidden together.
        lists[i]->Hide();
        locationLabels[i]->Hide();
    }

    hardnessChoice = new wxChoice(rootPanel, ID_CHOICE1, wxPoint(80, 248), wxSize(56, FIELD_HEIGHT),
                                  Items({"Hard", "Soft"}), 0, wxDefaultValidator, IdName(ID_CHOICE1));
    // wxNOT_FOUND leaves neither Hard nor Soft chosen; ApplyDamageTrack later enables the choice
    // from its rule result.
    hardnessChoice->SetSelection(wxNOT_FOUND);
    hardnessChoice->Disable();
    hardnessLabel = MakeLabel(rootPanel, ID_STATICTEXT24, "Hardness", 80, 232, 56, 16, wxALIGN_CENTRE_HORIZONTAL);
}
