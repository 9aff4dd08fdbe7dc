#include "settings/name_dialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "settings/settings_file.h"
#include "ui/compact_style.h"

// Allocated once, before the first window exists, in this order. They are the
// dialog's own: only their uniqueness matters, not their values.
const long NameDialog::ID_STATICBOX1 = wxNewId();
const long NameDialog::ID_STATICBOX2 = wxNewId();
const long NameDialog::ID_STATICBOX3 = wxNewId();
const long NameDialog::ID_BUTTON1 = wxNewId();
const long NameDialog::ID_BUTTON2 = wxNewId();
const long NameDialog::ID_BUTTON3 = wxNewId();
const long NameDialog::ID_TEXTCTRL1 = wxNewId();
const long NameDialog::ID_TEXTCTRL2 = wxNewId();
const long NameDialog::ID_TEXTCTRL3 = wxNewId();
const long NameDialog::ID_BUTTON4 = wxNewId();
const long NameDialog::ID_PANEL1 = wxNewId();

namespace {

// A box at its length refuses a longer text whole; one kept from an older file
// is shown cut to the length instead.
void PutText(wxTextCtrl* box, const wxString& text)
{
    box->SetValue(text.Left(MAX_PLAYER_TEXT_LENGTH));
}

}  // namespace

// Every handler is bound at run time; the table stays empty.
wxBEGIN_EVENT_TABLE(NameDialog, wxDialog)
wxEND_EVENT_TABLE()

NameDialog::NameDialog(wxWindow* parent, wxWindowID /*id*/, const wxPoint& /*pos*/, const wxSize& /*size*/)
{
    Create(parent, wxID_ANY, _("Player Info"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
           "wxID_ANY");
    SetClientSize(wxSize(248, 224));
    // The layout was drawn for a small system font: as in the main window, the
    // texts get a font at which each fits its control (buttons lose their padding).
    ApplyCompactControlStyle();
    SetFont(ChooseFittingFont(this, {{"Player Handle", 232 - 16},
                                     {"Email Address", 232 - 16},
                                     {"Set Default", 80 - 12},
                                     {"Load Default", 80 - 12}}));
    Panel1 = new wxPanel(this, ID_PANEL1, wxPoint(0, 0), wxSize(248, 224), wxTAB_TRAVERSAL, "ID_PANEL1");
    StaticBox1 = new wxStaticBox(Panel1, ID_STATICBOX1, _("Player Name"), wxPoint(8, 8), wxSize(232, 48), 0,
                                 "ID_STATICBOX1");
    StaticBox2 = new wxStaticBox(Panel1, ID_STATICBOX2, _("Player Handle"), wxPoint(8, 56), wxSize(232, 48), 0,
                                 "ID_STATICBOX2");
    StaticBox3 = new wxStaticBox(Panel1, ID_STATICBOX3, _("Email Address"), wxPoint(8, 104), wxSize(232, 48), 0,
                                 "ID_STATICBOX3");
    Button1 = new wxButton(Panel1, ID_BUTTON1, _("OK"), wxPoint(8, 192), wxSize(80, 24), 0, wxDefaultValidator,
                           "ID_BUTTON1");
    Button2 = new wxButton(Panel1, ID_BUTTON2, _("Set Default"), wxPoint(8, 160), wxSize(80, 23), 0,
                           wxDefaultValidator, "ID_BUTTON2");
    Button3 = new wxButton(Panel1, ID_BUTTON3, _("Cancel"), wxPoint(160, 192), wxSize(80, 23), 0,
                           wxDefaultValidator, "ID_BUTTON3");
    TextCtrl1 = new wxTextCtrl(Panel1, ID_TEXTCTRL1, wxEmptyString, wxPoint(16, 28), wxSize(216, 21), 0,
                               wxDefaultValidator, "ID_TEXTCTRL1");
    TextCtrl2 = new wxTextCtrl(Panel1, ID_TEXTCTRL2, wxEmptyString, wxPoint(16, 76), wxSize(216, 21), 0,
                               wxDefaultValidator, "ID_TEXTCTRL2");
    TextCtrl3 = new wxTextCtrl(Panel1, ID_TEXTCTRL3, wxEmptyString, wxPoint(16, 124), wxSize(216, 21), 0,
                               wxDefaultValidator, "ID_TEXTCTRL3");
    Button4 = new wxButton(Panel1, ID_BUTTON4, _("Load Default"), wxPoint(160, 160), wxSize(80, 23), 0,
                           wxDefaultValidator, "ID_BUTTON4");

    // The defaults are kept in settings.dat, whose size is bounded.
    for (wxTextCtrl* box : {TextCtrl1, TextCtrl2, TextCtrl3})
        box->SetMaxLength(MAX_PLAYER_TEXT_LENGTH);

    // No button carries the toolkit's Cancel identifier: Escape and the close
    // box are pointed at "Cancel" itself.
    SetEscapeId(ID_BUTTON3);

    // Not centred: the dialog opens where the toolkit places a new dialog.
    Bind(wxEVT_BUTTON, &NameDialog::OnButtonOKClick, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &NameDialog::OnButtonSetDefaultClick, this, ID_BUTTON2);
    Bind(wxEVT_BUTTON, &NameDialog::OnButtonCancelClick, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &NameDialog::OnButtonLoadDefaultClick, this, ID_BUTTON4);
}

NameDialog::~NameDialog() = default;

void NameDialog::SetValues(const wxString& playerName, const wxString& playerHandle, const wxString& email,
                           const wxString& defaultName, const wxString& defaultHandle, const wxString& defaultMail)
{
    PutText(TextCtrl1, playerName);
    PutText(TextCtrl2, playerHandle);
    PutText(TextCtrl3, email);
    defaultPlayerName = defaultName;
    defaultPlayerHandle = defaultHandle;
    defaultEmail = defaultMail;
}

wxString NameDialog::GetPlayerName() const
{
    return TextCtrl1->GetValue();
}

wxString NameDialog::GetPlayerHandle() const
{
    return TextCtrl2->GetValue();
}

wxString NameDialog::GetEmail() const
{
    return TextCtrl3->GetValue();
}

void NameDialog::OnButtonOKClick(wxCommandEvent& /*event*/)
{
    EndModal(wxID_OK);
}

void NameDialog::OnButtonSetDefaultClick(wxCommandEvent& /*event*/)
{
    defaultPlayerName = TextCtrl1->GetValue();
    defaultPlayerHandle = TextCtrl2->GetValue();
    defaultEmail = TextCtrl3->GetValue();
    EndModal(wxID_OK);
}

void NameDialog::OnButtonCancelClick(wxCommandEvent& /*event*/)
{
    EndModal(wxID_CANCEL);
}

void NameDialog::OnButtonLoadDefaultClick(wxCommandEvent& /*event*/)
{
    PutText(TextCtrl1, defaultPlayerName);
    PutText(TextCtrl2, defaultPlayerHandle);
    PutText(TextCtrl3, defaultEmail);
}
