/*
 * Checks the refill helpers on a frame built for each test. RefillComboSelectFirst must leave a
 * combo box with the new items and the first one selected, or with no selection and no text when
 * the list is empty, whatever selection or typed text it held before. SetChoiceItems leaves the
 * new items and clears any selection, even when the items are unchanged. SetSliderRange moves the
 * value into the new range and widens a one-value range by one above.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/slider.h>

#include "controls/control_refill.h"

namespace {

// A plain frame holding one control of each kind, destroyed with the test.
struct RefillFrame {
    // The frame owns the three controls, so destroying it in the destructor removes them as well.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "refill");
    wxComboBox* combo = new wxComboBox(frame, wxID_ANY);
    wxChoice* choice = new wxChoice(frame, wxID_ANY);
    wxSlider* slider = new wxSlider(frame, wxID_ANY, 3, 1, 10);
    ~RefillFrame() { frame->Destroy(); }
};

}  // namespace

TEST(ControlRefillTest, ComboEndsAsAfterAFullRefill)
{
    RefillFrame ui;
    const std::vector<wxString> factions = {"Aldar", "Borun", "Cestra"};
    const std::vector<wxString> other = {"Aldar", "Cestra"};
    struct Case {
        const char* what;
        std::vector<wxString> before;
        int selectBefore;  // -1: a typed text instead
        std::vector<wxString> after;
    };
    const Case cases[] = {
        {"same items, the first selected", factions, 0, factions},
        {"same items, another selected", factions, 2, factions},
        {"same items, a text typed over them", factions, -1, factions},
        {"items changed", factions, 1, other},
        {"emptied", factions, 1, {}},
        {"filled from empty", {}, -1, factions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first refill puts in the earlier items, and the selection or typed text that follows
        // gives the second refill a state it must overwrite.
        RefillComboSelectFirst(ui.combo, c.before);
        if (c.selectBefore >= 0)
            ui.combo->SetSelection(c.selectBefore);
        else
            ui.combo->SetValue("Typed Name");
        // In the "items changed" case, Borun at index 1 is selected before the refill, and
        // afterwards the items are Aldar and Cestra, with Aldar selected and shown.
        RefillComboSelectFirst(ui.combo, c.after);
        EXPECT_EQ(ItemsOf(ui.combo), c.after);
        if (c.after.empty()) {
            EXPECT_EQ(ui.combo->GetSelection(), wxNOT_FOUND);
            EXPECT_EQ(ui.combo->GetValue(), "");
        } else {
            EXPECT_EQ(ui.combo->GetSelection(), 0);
            EXPECT_EQ(ui.combo->GetValue(), c.after[0]);
        }
    }
}

TEST(ControlRefillTest, ChoiceItemsReplacedOrKeptWithNoSelection)
{
    RefillFrame ui;
    const std::vector<wxString> wheeled = {"None", "Wheeled", "Tracked"};
    SetChoiceItems(ui.choice, wheeled);
    ui.choice->SetSelection(2);
    SetChoiceItems(ui.choice, wheeled);
    EXPECT_EQ(ItemsOf(ui.choice), wheeled);
    // The items are identical, but the selection made at index 2 is still dropped.
    EXPECT_EQ(ui.choice->GetSelection(), wxNOT_FOUND);

    const std::vector<wxString> legs = {"None", "Biped", "Quad"};
    ui.choice->SetSelection(1);
    SetChoiceItems(ui.choice, legs);
    EXPECT_EQ(ItemsOf(ui.choice), legs);
    EXPECT_EQ(ui.choice->GetSelection(), wxNOT_FOUND);
}

TEST(ControlRefillTest, SliderRangeAndValue)
{
    RefillFrame ui;
    // The same range keeps the value; a narrower one brings it inside.
    SetSliderRange(ui.slider, 1, 10);
    EXPECT_EQ(ui.slider->GetValue(), 3);
    SetSliderRange(ui.slider, 5, 8);
    EXPECT_EQ(ui.slider->GetMin(), 5);
    EXPECT_EQ(ui.slider->GetMax(), 8);
    // The old value 3 lies below the new minimum, so only its place inside 5 to 8 is checked, not
    // an exact value.
    EXPECT_GE(ui.slider->GetValue(), 5);
    EXPECT_LE(ui.slider->GetValue(), 8);
    // A range of one value: the slider widens it by one above, as the quiet
    // replay's copy of the damage track slider assumes.
    ui.slider->SetValue(8);
    SetSliderRange(ui.slider, 3, 3);
    EXPECT_EQ(ui.slider->GetMin(), 3);
    EXPECT_EQ(ui.slider->GetMax(), 4);
    // The value 8 lies above the widened maximum of 4, so it ends at 4.
    EXPECT_EQ(ui.slider->GetValue(), 4);
    // A second call with the same one-value range keeps the maximum at 4; the widening does not
    // add up.
    SetSliderRange(ui.slider, 3, 3);
    EXPECT_EQ(ui.slider->GetMax(), 4);
}
