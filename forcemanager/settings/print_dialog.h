#pragma once
// "VOSKU Print Options": a card for every model, the squad breakdown's detail
// and the reference pages. The controls are the dialog's only state; the caller
// reads them back after OK.

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxPanel;
class wxRadioButton;
class wxStaticBox;

// The three print options as the main window keeps them.
struct PrintOptions {
    bool printEveryModel = true;
    int printDetail = 1;  // 2 high, 1 low, 0 no squad breakdown
    bool printReference = true;
};

// What the dialog's controls show, so that its rules can be run without a window.
struct PrintOptionsState {
    bool everyModel = true;
    bool highDetail = false;
    bool lowDetail = true;
    bool dontPrint = false;
    bool reference = true;
};

// After the player clicked "Print card for every model": one card per distinct
// model goes only with "High detail".
void ApplyEveryModelRule(PrintOptionsState& state);
// After the player selected "Low detail" or "Don't print": a card for every model.
void ApplyDetailRule(PrintOptionsState& state);
// What SetOptions shows; a detail level other than 0, 1 or 2 leaves the radio
// buttons as they are. Neither rule applies.
void ApplyOptions(PrintOptionsState& state, const PrintOptions& options);
// The read-back: 2 when "High detail" is selected, else 1 for "Low detail", else 0.
PrintOptions OptionsOf(const PrintOptionsState& state);

class PrintDialog : public wxDialog {
public:
    // The id is not used: the dialog takes wxID_ANY, centred on the screen or parent.
    explicit PrintDialog(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~PrintDialog() override;

    void SetOptions(bool printEveryModel, int printDetail, bool printReference);
    // The options the controls show now, read as the caller reads them.
    PrintOptions ReadOptions() const;

    static const long ID_STATICBOX1;
    static const long ID_STATICBOX2;
    static const long ID_STATICBOX3;
    static const long ID_CHECKBOX1;
    static const long ID_RADIOBUTTON1;
    static const long ID_RADIOBUTTON2;
    static const long ID_RADIOBUTTON3;
    static const long ID_CHECKBOX2;
    static const long ID_BUTTON1;
    static const long ID_BUTTON2;
    static const long ID_PANEL1;

    // The controls, read by the caller.
    wxRadioButton* RadioButton2 = nullptr;  // "Low detail"
    wxCheckBox* CheckBox1 = nullptr;        // "Print card for every model"
    wxRadioButton* RadioButton1 = nullptr;  // "High detail"
    wxButton* Button1 = nullptr;            // "OK"
    wxPanel* Panel1 = nullptr;
    wxStaticBox* StaticBox1 = nullptr;      // "Model Print Options"
    wxStaticBox* StaticBox2 = nullptr;      // "Squad Breakdown Print Options"
    wxCheckBox* CheckBox2 = nullptr;        // "Print reference"
    wxButton* Button2 = nullptr;            // "Cancel"
    wxRadioButton* RadioButton3 = nullptr;  // "Don't print"
    wxStaticBox* StaticBox3 = nullptr;      // "Reference Print Options"

private:
    void OnCheckBoxEveryModelClick(wxCommandEvent& event);
    void OnRadioButtonLowDetailSelect(wxCommandEvent& event);
    void OnRadioButtonDontPrintSelect(wxCommandEvent& event);
    void OnButtonOKClick(wxCommandEvent& event);
    void OnButtonCancelClick(wxCommandEvent& event);

    PrintOptionsState ReadState() const;
    void ShowState(const PrintOptionsState& state);

    wxDECLARE_EVENT_TABLE();
};
