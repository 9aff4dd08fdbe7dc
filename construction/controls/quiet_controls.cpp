/*
 * Keeps a map from each control written during a replay to a Copy of its content. The Of overloads
 * create that Copy at the control's first write, and Find looks it up. Each getter returns the
 * copy while a replay is active and one exists, and otherwise returns the control's own value.
 * Each setter outside a replay calls the control directly. Begin and End must pair around one
 * replay: End clears the flag, writes each copy back through WriteBack and empties the map.
 */
#include "controls/quiet_controls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include "controls/control_refill.h"

namespace {

// The text event a text field or combo box sends when its text is set.
void SendTextEvent(wxWindow* control, const wxString& text)
{
    // Built with the control's id, the control as source and the new text, so handlers that check
    // the id or the string treat it as the control's own event.
    wxCommandEvent event(wxEVT_TEXT, control->GetId());
    event.SetEventObject(control);
    event.SetString(text);
    // HandleWindowEvent dispatches at once, so the window's handlers run before the setter returns
    // and read the copy it has just updated.
    control->HandleWindowEvent(event);
}

}  // namespace

void QuietControls::Begin()
{
    // Copies are not cleared here; End is what empties the map, so each replay starts from the
    // controls' current content.
    active = true;
}

void QuietControls::End()
{
    // Cleared before the write-back, so any read made while the controls are being restored goes
    // to the controls and not to the copies.
    active = false;
    for (const auto& [control, copy] : copies)
        WriteBack(control, copy);
    copies.clear();
}

void QuietControls::WriteBack(wxWindow* control, const Copy& copy)
{
    // Each static_cast holds because kind was set by the Of overload taking that control's own
    // type.
    switch (copy.kind) {
    case Kind::Choice: {
        auto* choice = static_cast<wxChoice*>(control);
        SetChoiceItems(choice, copy.items);
        choice->SetSelection(copy.selection);
        break;
    }
    case Kind::Combo: {
        auto* combo = static_cast<wxComboBox*>(control);
        // Each text event was raised when the copy changed.
        wxEventBlocker quiet(combo);
        // An unchanged item list is left in place, sparing a clear and refill that the toolkit
        // would lay out again.
        if (!HasItems(combo, copy.items)) {
            combo->Clear();
            for (unsigned int i = 0; i < copy.items.size(); ++i)
                combo->Insert(copy.items[i], i);
        }
        combo->SetSelection(copy.selection);
        // With no item selected, the free text typed or set during the replay is restored, since
        // SetSelection alone would not bring it back.
        if (copy.selection == wxNOT_FOUND)
            combo->ChangeValue(copy.text);
        break;
    }
    case Kind::Field: {
        auto* field = static_cast<wxTextCtrl*>(control);
        // Only a changed text is written, so unchanged fields cost nothing when the replay ends.
        if (field->GetValue() != copy.text)
            field->ChangeValue(copy.text);
        break;
    }
    case Kind::Check:
        static_cast<wxCheckBox*>(control)->SetValue(copy.checked);
        break;
    }
}

const QuietControls::Copy* QuietControls::Find(const wxWindow* control) const
{
    // Outside a replay every read goes to the control, even if copies were left in the map.
    if (!active)
        return nullptr;
    // The map's key is a non-const pointer; the cast is used only for the lookup.
    const auto found = copies.find(const_cast<wxWindow*>(control));
    return found == copies.end() ? nullptr : &found->second;
}

QuietControls::Copy& QuietControls::Of(wxChoice* choice)
{
    // Only the first write snapshots the control's current state; later writes in the same replay
    // reuse and change that same copy.
    const auto [at, added] = copies.try_emplace(choice);
    if (added) {
        at->second.kind = Kind::Choice;
        at->second.items = ItemsOf(choice);
        at->second.selection = choice->GetSelection();
    }
    return at->second;
}

QuietControls::Copy& QuietControls::Of(wxComboBox* combo)
{
    const auto [at, added] = copies.try_emplace(combo);
    if (added) {
        at->second.kind = Kind::Combo;
        at->second.items = ItemsOf(combo);
        at->second.selection = combo->GetSelection();
        at->second.text = combo->GetValue();
    }
    return at->second;
}

QuietControls::Copy& QuietControls::Of(wxTextCtrl* field)
{
    const auto [at, added] = copies.try_emplace(field);
    if (added) {
        at->second.kind = Kind::Field;
        at->second.text = field->GetValue();
    }
    return at->second;
}

QuietControls::Copy& QuietControls::Of(wxCheckBox* check)
{
    const auto [at, added] = copies.try_emplace(check);
    if (added) {
        at->second.kind = Kind::Check;
        at->second.checked = check->IsChecked();
    }
    return at->second;
}

// ---------------------------------------------------------------- choices and combo boxes

int QuietControls::GetSelection(const wxChoice* choice) const
{
    const Copy* copy = Find(choice);
    return copy ? copy->selection : choice->GetSelection();
}

void QuietControls::SetSelection(wxChoice* choice, int n)
{
    if (!active) {
        choice->SetSelection(n);
        return;
    }
    Copy& copy = Of(choice);
    // An index outside the copied items becomes no selection; with 3 items, n = 5 or n = -1 both
    // give wxNOT_FOUND.
    copy.selection = n >= 0 && static_cast<std::size_t>(n) < copy.items.size() ? n : wxNOT_FOUND;
}

void QuietControls::SetSelection(wxComboBox* combo, int n)
{
    if (!active) {
        combo->SetSelection(n);
        return;
    }
    // Selecting shows the item's text; unselecting leaves the text.
    Copy& copy = Of(combo);
    if (n >= 0 && static_cast<std::size_t>(n) < copy.items.size()) {
        copy.selection = n;
        // With items {"A", "B"}, n = 1 selects "B" and the copy's text becomes "B", as the box
        // would show it.
        copy.text = copy.items[static_cast<std::size_t>(n)];
    } else {
        copy.selection = wxNOT_FOUND;
    }
}

unsigned int QuietControls::GetCount(const wxChoice* choice) const
{
    const Copy* copy = Find(choice);
    return copy ? static_cast<unsigned int>(copy->items.size()) : choice->GetCount();
}

void QuietControls::SetItems(wxChoice* choice, const std::vector<wxString>& items)
{
    if (!active) {
        SetChoiceItems(choice, items);
        return;
    }
    Copy& copy = Of(choice);
    copy.items = items;
    // Matches SetChoiceItems, which leaves nothing selected after a refill.
    copy.selection = wxNOT_FOUND;
}

void QuietControls::RefillSelectFirst(wxComboBox* combo, const std::vector<wxString>& items)
{
    if (!active) {
        RefillComboSelectFirst(combo, items);
        return;
    }
    Copy& copy = Of(combo);
    if (items.empty()) {
        // Clearing the box clears its text too.
        copy.items.clear();
        copy.selection = wxNOT_FOUND;
        // An empty refill leaves no items, no selection and empty text, and sends no event.
        copy.text.clear();
        return;
    }
    copy.items = items;
    copy.selection = 0;
    copy.text = items.front();
}

wxString QuietControls::GetValue(const wxComboBox* combo) const
{
    const Copy* copy = Find(combo);
    return copy ? copy->text : combo->GetValue();
}

void QuietControls::SetValue(wxComboBox* combo, const wxString& text)
{
    if (!active) {
        combo->SetValue(text);
        return;
    }
    // A text set into the box unselects its item, even one of the same text.
    Copy& copy = Of(combo);
    copy.text = text;
    copy.selection = wxNOT_FOUND;
    // Sent after the copy changes, so a handler calling GetValue sees the new text and no
    // selection.
    SendTextEvent(combo, text);
}

// ---------------------------------------------------------------- text fields

wxString QuietControls::GetValue(const wxTextCtrl* field) const
{
    const Copy* copy = Find(field);
    return copy ? copy->text : field->GetValue();
}

void QuietControls::SetValue(wxTextCtrl* field, const wxString& text)
{
    if (!active) {
        field->SetValue(text);
        return;
    }
    Of(field).text = text;
    SendTextEvent(field, text);
}

void QuietControls::ChangeValue(wxTextCtrl* field, const wxString& text)
{
    if (!active) {
        field->ChangeValue(text);
        return;
    }
    // No event is sent, as with the control's own ChangeValue.
    Of(field).text = text;
}

void QuietControls::Clear(wxTextCtrl* field)
{
    if (!active) {
        field->Clear();
        return;
    }
    Copy& copy = Of(field);
    // Already empty text sends no event; otherwise the event carries the empty string.
    if (copy.text.empty())
        return;
    copy.text.clear();
    SendTextEvent(field, copy.text);
}

// ---------------------------------------------------------------- check boxes

bool QuietControls::IsChecked(const wxCheckBox* check) const
{
    const Copy* copy = Find(check);
    return copy ? copy->checked : check->IsChecked();
}

void QuietControls::SetValue(wxCheckBox* check, bool checked)
{
    if (!active) {
        check->SetValue(checked);
        return;
    }
    // No event is raised, as with the check box's own SetValue.
    Of(check).checked = checked;
}
