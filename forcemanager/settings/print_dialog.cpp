#include "settings/print_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include "ui/compact_style.h"

void ApplyEveryModelRule(PrintOptionsState& state)
{
    if (state.everyModel || state.highDetail)
        return;
    state.highDetail = true;
    state.lowDetail = false;
    state.dontPrint = false;
}

void ApplyDetailRule(PrintOptionsState& state)
{
    if (!state.everyModel)
        state.everyModel = true;
}

void ApplyOptions(PrintOptionsState& state, const PrintOptions& options)
{
    state.everyModel = options.printEveryModel;
    switch (options.printDetail) {
    case 2:
        state.highDetail = true;
        state.lowDetail = false;
        state.dontPrint = false;
        break;
    case 1:
        state.highDetail = false;
        state.lowDetail = true;
        state.dontPrint = false;
        break;
    case 0:
        state.highDetail = false;
        state.lowDetail = false;
        state.dontPrint = true;
        break;
    default:
        break;
    }
    state.reference = options.printReference;
}

PrintOptions OptionsOf(const PrintOptionsState& state)
{
    PrintOptions options;
    options.printEveryModel = state.everyModel;
    options.printDetail = state.highDetail ? 2 : state.lowDetail ? 1 : 0;
    options.printReference = state.reference;
    return options;
}

// Allocated once, before the first window exists, in this order; the dialog's
// own, distinct from the Player Info dialog's identically named ones.
const long PrintDialog::ID_STATICBOX1 = wxNewId();
const long PrintDialog::ID_STATICBOX2 = wxNewId();
const long PrintDialog::ID_STATICBOX3 = wxNewId();
const long PrintDialog::ID_CHECKBOX1 = wxNewId();
const long PrintDialog::ID_RADIOBUTTON1 = wxNewId();
const long PrintDialog::ID_RADIOBUTTON2 = wxNewId();
const long PrintDialog::ID_RADIOBUTTON3 = wxNewId();
const long PrintDialog::ID_CHECKBOX2 = wxNewId();
const long PrintDialog::ID_BUTTON1 = wxNewId();
const long PrintDialog::ID_BUTTON2 = wxNewId();
const long PrintDialog::ID_PANEL1 = wxNewId();

// Every handler is bound at run time; the table stays empty.
wxBEGIN_EVENT_TABLE(PrintDialog, wxDialog)
wxEND_EVENT_TABLE()

PrintDialog::PrintDialog(wxWindow* parent, wxWindowID /*id*/)
{
    Create(parent, wxID_ANY, _("VOSKU Print Options"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
           "wxID_ANY");
    SetClientSize(wxSize(200, 200));
    // The layout was drawn for a small system font: as in the main window, the
    // texts get a font at which each fits its control (a check box's or radio
    // button's indicator takes about 20 pixels, a box's frame 16).
    ApplyCompactControlStyle();
    SetFont(ChooseFittingFont(this, {{"Squad Breakdown Print Options", 184 - 16},
                                     {"Reference Print Options", 184 - 16},
                                     {"Print card for every model", 168 - 20},
                                     {"Print reference", 168 - 20},
                                     {"High detail", 160 - 20},
                                     {"Low detail", 112 - 20},
                                     {"Don't print", 128 - 20}}));
    Panel1 = new wxPanel(this, ID_PANEL1, wxPoint(0, 0), wxSize(200, 200), wxTAB_TRAVERSAL, "ID_PANEL1");
    StaticBox1 = new wxStaticBox(Panel1, ID_STATICBOX1, _("Model Print Options"), wxPoint(8, 8), wxSize(184, 40), 0,
                                 "ID_STATICBOX1");
    StaticBox2 = new wxStaticBox(Panel1, ID_STATICBOX2, _("Squad Breakdown Print Options"), wxPoint(8, 48),
                                 wxSize(184, 72), 0, "ID_STATICBOX2");
    StaticBox3 = new wxStaticBox(Panel1, ID_STATICBOX3, _("Reference Print Options"), wxPoint(8, 120),
                                 wxSize(184, 40), 0, "ID_STATICBOX3");
    CheckBox1 = new wxCheckBox(Panel1, ID_CHECKBOX1, _("Print card for every model"), wxPoint(16, 24),
                               wxSize(168, 16), 0, wxDefaultValidator, "ID_CHECKBOX1");
    CheckBox1->SetValue(true);
    // No radio button starts a group of its own: the three are the panel's one group.
    RadioButton1 = new wxRadioButton(Panel1, ID_RADIOBUTTON1, _("High detail"), wxPoint(16, 64), wxSize(160, 16), 0,
                                     wxDefaultValidator, "ID_RADIOBUTTON1");
    RadioButton2 = new wxRadioButton(Panel1, ID_RADIOBUTTON2, _("Low detail"), wxPoint(16, 80), wxSize(112, 16), 0,
                                     wxDefaultValidator, "ID_RADIOBUTTON2");
    RadioButton2->SetValue(true);
    RadioButton3 = new wxRadioButton(Panel1, ID_RADIOBUTTON3, _("Don't print"), wxPoint(16, 96), wxSize(128, 16),
                                     0, wxDefaultValidator, "ID_RADIOBUTTON3");
    CheckBox2 = new wxCheckBox(Panel1, ID_CHECKBOX2, _("Print reference"), wxPoint(16, 136), wxSize(168, 16), 0,
                               wxDefaultValidator, "ID_CHECKBOX2");
    CheckBox2->SetValue(true);
    Button1 = new wxButton(Panel1, ID_BUTTON1, _("OK"), wxPoint(8, 168), wxDefaultSize, 0, wxDefaultValidator,
                           "ID_BUTTON1");
    Button2 = new wxButton(Panel1, ID_BUTTON2, _("Cancel"), wxPoint(112, 168), wxDefaultSize, 0,
                           wxDefaultValidator, "ID_BUTTON2");
    Centre(wxBOTH);
    // No button carries the toolkit's Cancel identifier: Escape and the close
    // box are pointed at "Cancel" itself.
    SetEscapeId(ID_BUTTON2);

    Bind(wxEVT_CHECKBOX, &PrintDialog::OnCheckBoxEveryModelClick, this, ID_CHECKBOX1);
    Bind(wxEVT_RADIOBUTTON, &PrintDialog::OnRadioButtonLowDetailSelect, this, ID_RADIOBUTTON2);
    Bind(wxEVT_RADIOBUTTON, &PrintDialog::OnRadioButtonDontPrintSelect, this, ID_RADIOBUTTON3);
    Bind(wxEVT_BUTTON, &PrintDialog::OnButtonOKClick, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &PrintDialog::OnButtonCancelClick, this, ID_BUTTON2);
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::SetOptions(bool printEveryModel, int printDetail, bool printReference)
{
    PrintOptionsState state = ReadState();
    ApplyOptions(state, PrintOptions{printEveryModel, printDetail, printReference});
    ShowState(state);
}

PrintOptions PrintDialog::ReadOptions() const
{
    return OptionsOf(ReadState());
}

PrintOptionsState PrintDialog::ReadState() const
{
    PrintOptionsState state;
    state.everyModel = CheckBox1->GetValue();
    state.highDetail = RadioButton1->GetValue();
    state.lowDetail = RadioButton2->GetValue();
    state.dontPrint = RadioButton3->GetValue();
    state.reference = CheckBox2->GetValue();
    return state;
}

void PrintDialog::ShowState(const PrintOptionsState& state)
{
    // Values written from code raise no events, so the rules never run here.
    // Selecting one radio button unselects the others of the group; the
    // selected one is written last so that no port ends with none selected.
    CheckBox1->SetValue(state.everyModel);
    wxRadioButton* const radios[] = {RadioButton1, RadioButton2, RadioButton3};
    const bool selected[] = {state.highDetail, state.lowDetail, state.dontPrint};
    for (int i = 0; i < 3; ++i)
        if (!selected[i])
            radios[i]->SetValue(false);
    for (int i = 0; i < 3; ++i)
        if (selected[i])
            radios[i]->SetValue(true);
    CheckBox2->SetValue(state.reference);
}

void PrintDialog::OnCheckBoxEveryModelClick(wxCommandEvent& /*event*/)
{
    PrintOptionsState state = ReadState();
    ApplyEveryModelRule(state);
    ShowState(state);
}

void PrintDialog::OnRadioButtonLowDetailSelect(wxCommandEvent& /*event*/)
{
    PrintOptionsState state = ReadState();
    ApplyDetailRule(state);
    ShowState(state);
}

void PrintDialog::OnRadioButtonDontPrintSelect(wxCommandEvent& /*event*/)
{
    PrintOptionsState state = ReadState();
    ApplyDetailRule(state);
    ShowState(state);
}

void PrintDialog::OnButtonOKClick(wxCommandEvent& /*event*/)
{
    EndModal(wxID_OK);
}

void PrintDialog::OnButtonCancelClick(wxCommandEvent& /*event*/)
{
    EndModal(wxID_CANCEL);
}
