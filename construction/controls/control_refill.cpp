#include "controls/control_refill.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/slider.h>

std::vector<wxString> ItemsOf(const wxItemContainerImmutable* control)
{
    std::vector<wxString> items;
    items.reserve(control->GetCount());
    for (unsigned int i = 0; i < control->GetCount(); ++i)
        items.push_back(control->GetString(i));
    return items;
}

bool HasItems(const wxItemContainerImmutable* control, const std::vector<wxString>& items)
{
    if (control->GetCount() != items.size())
        return false;
    for (unsigned int i = 0; i < items.size(); ++i)
        if (control->GetString(i) != items[i])
            return false;
    return true;
}

void SetChoiceItems(wxChoice* choice, const std::vector<wxString>& items)
{
    if (HasItems(choice, items))
        choice->SetSelection(wxNOT_FOUND);
    else
        choice->Set(items);
}

void RefillComboSelectFirst(wxComboBox* combo, const std::vector<wxString>& items)
{
    // The text events GTK sends while the items or the text change stay with the box.
    wxEventBlocker quiet(combo);
    if (items.empty() || !HasItems(combo, items)) {
        combo->Clear();
        for (unsigned int i = 0; i < items.size(); ++i)
            combo->Insert(items[i], i);
        if (combo->GetCount() > 0)
            combo->SetSelection(0);
    } else if (combo->GetSelection() != 0) {
        // Selecting an item writes its text, over a text typed since too. A
        // box whose first item is selected shows its text already: typing
        // unselects it.
        combo->SetSelection(0);
    }
}

void SetSliderRange(wxSlider* slider, int minimum, int maximum)
{
    if (slider->GetMin() == minimum && slider->GetMax() == maximum)
        return;
    slider->SetRange(minimum, maximum);
}
