#pragma once
// The size rules of the model under design: the damage track decides the
// slider's range, the hard points, the chassis class and its name, soft or
// hard, and the automatic SA 9. The main window copies the result into its
// slider, chassis field and Hardness choice, then reruns what depends on size.

#include <cstdint>

#include <wx/string.h>

class EditedModel;
class EditorState;
class WeaponManager;

// Selections of the Hardness choice ("Hard", "Soft"); none shows no selection.
enum HardnessSelection { HS_NONE = -1, HS_HARD = 0, HS_SOFT = 1 };

struct DamageTrackRange {
    int minimum = 1;
    int maximum = 12;
};

// The slider range of a Type selection (0 none .. 4 vehicle); infantry is fixed
// at 3. A selection outside the table gets the range of none.
DamageTrackRange GetDamageTrackRange(int typeSelection);

struct DamageTrackResult {
    int damageTrack = 1;                // the slider's value, clamped into the range
    DamageTrackRange range;             // the slider's new range
    wxString chassisText;               // the chassis field
    bool hardnessEnabled = false;       // the Hardness choice
    int hardnessSelection = HS_NONE;
};

// Applies the damage track to the model and the editor state: clamps the
// slider value into the type's range, stores the track (marking the model
// changed), sets the hard-point total (one more for a quad ZEK and a
// fixed-wing aircraft), the chassis class, soft, hard and SA 9, forces the
// hardness of the vehicle classes the user may not choose (all are free when
// the limits are ignored in official mode) and drops the heavy-weapon record
// once the track covers that weapon.
// The Type and Movement Class selections are the controls' values; the rest
// is read from the model.
DamageTrackResult ApplyDamageTrackRules(EditedModel& model, EditorState& state, const WeaponManager& weapons,
                                        int typeSelection, int movementClassSelection, int sliderValue,
                                        bool ignoreLimits);

// The hard-points field: "0/0" while the limits are ignored and the remainder
// is negative, otherwise left/total (a negative remainder shows).
wxString GetHardPointsDisplayText(const EditedModel& model, bool ignoreLimits);
