#pragma once
// Writes to item and range controls that leave a control alone when it
// already shows what it is asked to show. A model load and every model of a
// batch refill the same lists and ranges again and again; the toolkit's own
// refill of identical items costs far more than reading them back, and the
// state it leaves is the same.

#include <vector>

#include <wx/string.h>

class wxChoice;
class wxComboBox;
class wxItemContainerImmutable;
class wxSlider;

// The control's items, in order.
std::vector<wxString> ItemsOf(const wxItemContainerImmutable* control);
// Whether the control's items are exactly these strings, in this order.
bool HasItems(const wxItemContainerImmutable* control, const std::vector<wxString>& items);

// Replaces the choice's items, as wxChoice::Set does; identical items are
// kept. Either way no item is selected afterwards.
void SetChoiceItems(wxChoice* choice, const std::vector<wxString>& items);

// Replaces the combo box's items and selects the first, as clearing it (text
// included), inserting the items and selecting item 0 does; identical items
// are kept and item 0 is selected again unless it is. Sends no event.
void RefillComboSelectFirst(wxComboBox* combo, const std::vector<wxString>& items);

// Sets the slider's range; the same range is left as it is (its value lies
// inside it already).
void SetSliderRange(wxSlider* slider, int minimum, int maximum);
