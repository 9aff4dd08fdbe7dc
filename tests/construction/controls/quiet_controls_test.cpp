// The stand-ins must behave as the controls they stand for: each script below
// runs once straight on real controls and once on stand-ins, reading back
// after every step what the rules read (selection, text, items, check) and how
// many text events each control raised; both runs must read alike, and ending
// the quiet run must leave its controls as the direct run left its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "controls/control_refill.h"
#include "controls/quiet_controls.h"

namespace {

// One control of each kind, counting the text events that reach the frame.
struct Controls {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "stand-ins");
    wxComboBox* combo = new wxComboBox(frame, wxID_ANY);
    wxChoice* choice = new wxChoice(frame, wxID_ANY);
    wxTextCtrl* field = new wxTextCtrl(frame, wxID_ANY);
    wxCheckBox* check = new wxCheckBox(frame, wxID_ANY, "check");
    int comboEvents = 0;
    int fieldEvents = 0;
    // What a handler read when the combo box's event arrived.
    std::vector<std::string> seenInHandler;
    QuietControls* reader = nullptr;

    Controls()
    {
        frame->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            if (event.GetEventObject() == combo) {
                ++comboEvents;
                seenInHandler.push_back(std::to_string(reader->GetSelection(combo)) + " " +
                                        reader->GetValue(combo).ToStdString());
            } else if (event.GetEventObject() == field) {
                ++fieldEvents;
                seenInHandler.push_back(reader->GetValue(field).ToStdString());
            }
        });
    }
    ~Controls() { frame->Destroy(); }
};

using Step = std::function<void(QuietControls&, Controls&)>;

std::string Join(const std::vector<wxString>& items)
{
    std::string text;
    for (const wxString& item : items)
        text += item.ToStdString() + "|";
    return text;
}

// What the rules can read through the stand-ins, and the events so far.
std::string Observe(const QuietControls& q, const Controls& c)
{
    return "combo " + std::to_string(q.GetSelection(c.combo)) + " '" + q.GetValue(c.combo).ToStdString() + "' n" +
           std::to_string(q.GetCount(c.combo)) + " ev" + std::to_string(c.comboEvents) + "; choice " +
           std::to_string(q.GetSelection(c.choice)) + " n" + std::to_string(q.GetCount(c.choice)) + "; field '" +
           q.GetValue(c.field).ToStdString() + "' ev" + std::to_string(c.fieldEvents) + "; check " +
           std::to_string(q.IsChecked(c.check));
}

// The controls themselves, read directly.
std::string Shown(const Controls& c)
{
    return "combo " + std::to_string(c.combo->GetSelection()) + " '" + c.combo->GetValue().ToStdString() + "' " +
           Join(ItemsOf(c.combo)) + "; choice " + std::to_string(c.choice->GetSelection()) + " " +
           Join(ItemsOf(c.choice)) + "; field '" + c.field->GetValue().ToStdString() + "'; check " +
           std::to_string(c.check->IsChecked());
}

void RunAlike(const std::vector<Step>& script)
{
    Controls direct;
    Controls quiet;
    QuietControls straight;
    QuietControls standIns;
    direct.reader = &straight;
    quiet.reader = &standIns;
    // Both start from the same state, set before any copy is taken.
    for (Controls* c : {&direct, &quiet}) {
        c->combo->Append("Aldar");
        c->combo->Append("Borun");
        c->combo->SetSelection(1);
        c->choice->Append("None");
        c->choice->SetSelection(0);
        c->field->ChangeValue("start");
        c->comboEvents = c->fieldEvents = 0;
    }
    standIns.Begin();
    for (std::size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        script[i](straight, direct);
        script[i](standIns, quiet);
        ASSERT_EQ(Observe(standIns, quiet), Observe(straight, direct));
    }
    EXPECT_EQ(quiet.seenInHandler, direct.seenInHandler);
    standIns.End();
    EXPECT_FALSE(standIns.IsActive());
    EXPECT_EQ(Shown(quiet), Shown(direct));
}

const std::vector<wxString> FACTIONS = {"Aldar", "Borun", "Cestra"};
const std::vector<wxString> MAKERS = {"Forge", "Works"};

}  // namespace

TEST(QuietControlsTest, ComboBoxSelectionsTextsAndRefills)
{
    RunAlike({
        [](QuietControls& q, Controls& c) { q.RefillSelectFirst(c.combo, FACTIONS); },
        [](QuietControls& q, Controls& c) { q.SetSelection(c.combo, 2); },
        // The same items again: the first is selected again.
        [](QuietControls& q, Controls& c) { q.RefillSelectFirst(c.combo, FACTIONS); },
        // A typed name, even an item's, unselects; each raises one event.
        [](QuietControls& q, Controls& c) { q.SetValue(c.combo, "Borun"); },
        [](QuietControls& q, Controls& c) { q.SetValue(c.combo, "Freeport League"); },
        [](QuietControls& q, Controls& c) { q.SetValue(c.combo, "Freeport League"); },
        // Unselecting keeps the text; selecting shows the item's.
        [](QuietControls& q, Controls& c) { q.SetSelection(c.combo, 1); },
        [](QuietControls& q, Controls& c) { q.SetSelection(c.combo, wxNOT_FOUND); },
        [](QuietControls& q, Controls& c) { q.RefillSelectFirst(c.combo, MAKERS); },
        [](QuietControls& q, Controls& c) { q.SetValue(c.combo, ""); },
        // After a typed text, the same items select the first again.
        [](QuietControls& q, Controls& c) { q.RefillSelectFirst(c.combo, MAKERS); },
        // No items: no selection and no text.
        [](QuietControls& q, Controls& c) { q.RefillSelectFirst(c.combo, {}); },
        [](QuietControls& q, Controls& c) { q.SetValue(c.combo, "Harbor Forge"); },
    });
}

TEST(QuietControlsTest, ChoiceFieldAndCheckBox)
{
    RunAlike({
        [](QuietControls& q, Controls& c) { q.SetItems(c.choice, FACTIONS); },
        [](QuietControls& q, Controls& c) { q.SetSelection(c.choice, 2); },
        // The same items: kept, and none selected.
        [](QuietControls& q, Controls& c) { q.SetItems(c.choice, FACTIONS); },
        [](QuietControls& q, Controls& c) { q.SetSelection(c.choice, 1); },
        [](QuietControls& q, Controls& c) { q.SetSelection(c.choice, wxNOT_FOUND); },
        [](QuietControls& q, Controls& c) { q.SetSelection(c.choice, 0); },
        // SetValue raises its event even for the same text; ChangeValue never;
        // Clear only when there is text to clear.
        [](QuietControls& q, Controls& c) { q.SetValue(c.field, "U-Hammer"); },
        [](QuietControls& q, Controls& c) { q.SetValue(c.field, "U-Hammer"); },
        [](QuietControls& q, Controls& c) { q.ChangeValue(c.field, "Anvil"); },
        [](QuietControls& q, Controls& c) { q.Clear(c.field); },
        [](QuietControls& q, Controls& c) { q.Clear(c.field); },
        [](QuietControls& q, Controls& c) { q.SetValue(c.check, true); },
        [](QuietControls& q, Controls& c) { q.SetValue(c.check, false); },
        [](QuietControls& q, Controls& c) { q.SetValue(c.check, true); },
    });
}
