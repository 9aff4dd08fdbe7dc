#pragma once
// Stand-ins for the controls the design rules read back: choices, combo
// boxes, text fields and check boxes. While a batch replays its models the
// window works on copies of them and leaves the toolkit alone:
// each refill, selection or text the toolkit lays out and signals costs more
// than all the rules of a model. A control is copied when the replay first
// writes it (until then it is read directly) and gets its copy's items,
// selection, text or state back once, when the replay ends.
//
// Outside a replay every call goes straight to its control. Inside one each
// write behaves as the control's own does, down to the text events it raises:
// those are sent as the control sends them, so the window's handlers run as
// they would, reading the copies.

#include <map>
#include <vector>

#include <wx/string.h>

class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxTextCtrl;
class wxWindow;

class QuietControls {
public:
    bool IsActive() const { return active; }
    void Begin();
    // Gives every copied control its copy's content and forgets the copies.
    void End();

    // Choices and combo boxes (a combo box's selected item is its text).
    int GetSelection(const wxChoice* choice) const;
    void SetSelection(wxChoice* choice, int n);
    void SetSelection(wxComboBox* combo, int n);
    unsigned int GetCount(const wxChoice* choice) const;
    // As SetChoiceItems: the items replaced, none selected.
    void SetItems(wxChoice* choice, const std::vector<wxString>& items);
    // As RefillComboSelectFirst: the items replaced, the first selected, no event.
    void RefillSelectFirst(wxComboBox* combo, const std::vector<wxString>& items);

    // Combo boxes and text fields. SetValue raises the text event, always;
    // ChangeValue never; Clear when there was text to clear.
    wxString GetValue(const wxComboBox* combo) const;
    void SetValue(wxComboBox* combo, const wxString& text);
    wxString GetValue(const wxTextCtrl* field) const;
    void SetValue(wxTextCtrl* field, const wxString& text);
    void ChangeValue(wxTextCtrl* field, const wxString& text);
    void Clear(wxTextCtrl* field);

    bool IsChecked(const wxCheckBox* check) const;
    void SetValue(wxCheckBox* check, bool checked);

private:
    enum class Kind { Choice, Combo, Field, Check };
    struct Copy {
        Kind kind = Kind::Choice;
        std::vector<wxString> items;
        int selection = -1;
        wxString text;
        bool checked = false;
    };
    const Copy* Find(const wxWindow* control) const;
    Copy& Of(wxChoice* choice);
    Copy& Of(wxComboBox* combo);
    Copy& Of(wxTextCtrl* field);
    Copy& Of(wxCheckBox* check);
    static void WriteBack(wxWindow* control, const Copy& copy);

    bool active = false;
    std::map<wxWindow*, Copy> copies;
};
