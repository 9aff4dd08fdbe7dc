#pragma once
// "Player Info": the player name, handle and e-mail address a force carries,
// with a default set of the three that can be kept ("Set Default") or recalled
// ("Load Default"). The dialog checks nothing and stores nothing itself.

#include <wx/dialog.h>

class wxButton;
class wxPanel;
class wxStaticBox;
class wxTextCtrl;

class NameDialog : public wxDialog {
public:
    // Only the parent is used: the dialog takes wxID_ANY and the default place.
    NameDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);
    ~NameDialog() override;

    // The three texts shown, then the three defaults the dialog keeps.
    void SetValues(const wxString& playerName, const wxString& playerHandle, const wxString& email,
                   const wxString& defaultName, const wxString& defaultHandle, const wxString& defaultMail);

    wxString GetPlayerName() const;
    wxString GetPlayerHandle() const;
    wxString GetEmail() const;
    wxString GetDefaultPlayerName() const { return defaultPlayerName; }
    wxString GetDefaultPlayerHandle() const { return defaultPlayerHandle; }
    wxString GetDefaultEmail() const { return defaultEmail; }

    static const long ID_STATICBOX1;
    static const long ID_STATICBOX2;
    static const long ID_STATICBOX3;
    static const long ID_BUTTON1;
    static const long ID_BUTTON2;
    static const long ID_BUTTON3;
    static const long ID_TEXTCTRL1;
    static const long ID_TEXTCTRL2;
    static const long ID_TEXTCTRL3;
    static const long ID_BUTTON4;
    static const long ID_PANEL1;

private:
    void OnButtonOKClick(wxCommandEvent& event);
    void OnButtonSetDefaultClick(wxCommandEvent& event);
    void OnButtonCancelClick(wxCommandEvent& event);
    void OnButtonLoadDefaultClick(wxCommandEvent& event);

    wxTextCtrl* TextCtrl2 = nullptr;  // player handle
    wxButton* Button4 = nullptr;      // "Load Default"
    wxButton* Button1 = nullptr;      // "OK"
    wxPanel* Panel1 = nullptr;
    wxStaticBox* StaticBox1 = nullptr;  // "Player Name"
    wxStaticBox* StaticBox2 = nullptr;  // "Player Handle"
    wxButton* Button3 = nullptr;        // "Cancel"
    wxStaticBox* StaticBox3 = nullptr;  // "Email Address"
    wxTextCtrl* TextCtrl1 = nullptr;    // player name
    wxTextCtrl* TextCtrl3 = nullptr;    // e-mail address
    wxButton* Button2 = nullptr;        // "Set Default"
    wxString defaultPlayerName;
    wxString defaultPlayerHandle;
    wxString defaultEmail;

    wxDECLARE_EVENT_TABLE();
};
