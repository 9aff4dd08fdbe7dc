/*
 * Applies the damage-track size rules to the edited model. ApplyDamageTrackRules clamps the slider
 * value into the range GetDamageTrackRange gives for the Type selection. It then writes the track,
 * hard points, chassis class, softness and automatic SA 9 into the model, and fills a
 * DamageTrackResult that the caller copies into its controls. It also clears the editor state's
 * heavy-weapon name once the track reaches that weapon's size class. The per-type chassis helpers
 * map a track to a class index, which also indexes the matching size-name vocabulary.
 */
#include "design/model_rules.h"

#include <algorithm>

#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "design/edited_model.h"
#include "design/editor_state.h"

namespace {

constexpr int FIXED_WING_CLASS = 3;
constexpr int QUAD_ZEK_CLASS = 2;
constexpr int POWERED_INFANTRY_CLASS = 3;

// Indexed by Type selection, with the MT_NONE entry used as the fallback. The {3, 3} entry pins
// infantry's slider to a single track.
constexpr DamageTrackRange TRACK_RANGES[] = {{1, 12}, {2, 6}, {3, 12}, {3, 3}, {1, 8}};

int AircraftChassisClass(int track)
{
    // A track of 2 or less gives class 0, each step up adds 1, and 6 or more gives 4. For example,
    // track 5 gives class 3.
    return std::clamp(track - 2, 0, 4);
}

int ZEKChassisClass(int track)
{
    // Two tracks per class by integer division: tracks 3 to 4 give 0, 5 to 6 give 1, and 11 and up
    // give 4. Track 1 gives -2 / 2 = -1, which clamps to 0.
    return std::clamp((track - 3) / 2, 0, 4);
}

int VehicleChassisClass(int track)
{
    // Tracks 1 to 2 give class 0, 3 to 4 give 1, 5 to 6 give 2, and 7 and up give 3.
    if (track >= 7)
        return 3;
    if (track >= 5)
        return 2;
    if (track >= 3)
        return 1;
    return 0;
}

void SetSoftness(EditedModel& model, bool soft)
{
    // Soft and hard are always set opposite, so exactly one of them holds afterwards.
    model.SetSoft(soft);
    model.SetHard(!soft);
}

void ApplyVehicleHardness(EditedModel& model, int track, bool hardnessFree, DamageTrackResult& result)
{
    const int chassis = VehicleChassisClass(track);
    model.SetChassisClass(chassis);
    model.SetAutoSA9(chassis == 3);
    // For chassis 1, or when hardness is free, the model's stored choice for that class is kept.
    // Otherwise class 0 is forced soft and classes 2 and 3 are forced hard.
    if (chassis == 1 || hardnessFree) {
        // Medium vehicles are the user's choice; the rest only in official mode
        // with the limits ignored.
        result.hardnessEnabled = true;
    } else {
        model.SetHardForChassisClass(chassis, chassis != 0);
    }
    // Reads back the stored value whether forced or chosen, so the model's soft/hard flags and the
    // Hardness selection agree.
    const bool hard = model.IsHardForChassisClass(chassis);
    SetSoftness(model, !hard);
    result.hardnessSelection = hard ? HS_HARD : HS_SOFT;
    result.chassisText = VocabText(VEHICLE_SIZE_NAMES, chassis);
}

}  // namespace

DamageTrackRange GetDamageTrackRange(int typeSelection)
{
    // An out-of-range selection gets the {1, 12} range of none, which also keeps the array index
    // in bounds.
    if (typeSelection < MT_NONE || typeSelection > MT_VEHICLE)
        return TRACK_RANGES[MT_NONE];
    return TRACK_RANGES[typeSelection];
}

DamageTrackResult ApplyDamageTrackRules(EditedModel& model, EditorState& state, const WeaponManager& weapons,
                                        int typeSelection, int movementClassSelection, int sliderValue,
                                        bool ignoreLimits)
{
    DamageTrackResult result;
    result.range = GetDamageTrackRange(typeSelection);
    // For example, infantry with slider value 7 has the range {3, 3}, so the track is clamped to
    // 3.
    int track = sliderValue;
    if (track < result.range.minimum)
        track = result.range.minimum;
    if (track > result.range.maximum)
        track = result.range.maximum;
    result.damageTrack = track;

    model.SetDamageTrack(track);
    const int type = model.GetType();
    const int movementClass = model.GetMovementClass();
    // Read from the model, not from the selection arguments. For example, a quad ZEK at track 6
    // gets 7 hard points.
    const bool extraHardPoint = (type == MT_ZEK && movementClass == QUAD_ZEK_CLASS) ||
                                (type == MT_AIRCRAFT && movementClass == FIXED_WING_CLASS);
    model.SetHardPoints(extraHardPoint ? track + 1 : track);

    result.hardnessEnabled = false;
    switch (type) {
    case MT_AIRCRAFT: {
        SetSoftness(model, true);
        model.SetAutoSA9(false);
        const int chassis = AircraftChassisClass(track);
        model.SetChassisClass(chassis);
        result.chassisText = VocabText(AIRCRAFT_SIZE_NAMES, chassis);
        result.hardnessSelection = HS_SOFT;
        break;
    }
    case MT_ZEK: {
        SetSoftness(model, false);
        const int chassis = ZEKChassisClass(track);
        model.SetChassisClass(chassis);
        model.SetAutoSA9(chassis == 4);
        result.chassisText = VocabText(ZEK_SIZE_NAMES, chassis);
        result.hardnessSelection = HS_HARD;
        break;
    }
    case MT_INFANTRY:
        SetSoftness(model, true);
        model.SetAutoSA9(movementClassSelection == POWERED_INFANTRY_CLASS);
        result.chassisText.clear();
        result.hardnessSelection = HS_SOFT;
        break;
    case MT_VEHICLE:
        // Hardness is free only when the limits are ignored and the state is in official mode;
        // both must hold.
        ApplyVehicleHardness(model, track, ignoreLimits && state.IsOfficialMode(), result);
        break;
    // With no type, soft, hard and SA 9 are cleared, and the hard points set from the track above
    // are overwritten with 0.
    default:
        model.SetSoft(false);
        model.SetHard(false);
        model.SetAutoSA9(false);
        result.chassisText.clear();
        model.SetHardPoints(0);
        result.hardnessSelection = HS_NONE;
        break;
    }

    const wxString heavy = state.GetHeavyWeaponName();
    // An empty name skips the catalogue lookup. The record is dropped once the track is at least
    // the weapon's size class.
    if (!heavy.empty() && track >= weapons.GetSizeClassByName(heavy))
        state.SetHeavyWeaponName(wxString());
    return result;
}

wxString GetHardPointsDisplayText(const EditedModel& model, bool ignoreLimits)
{
    // A negative remainder while the limits are ignored shows "0/0" instead of the model's
    // left/total text.
    if (model.GetHardPointsLeft() < 0.0f && ignoreLimits)
        return "0/0";
    return model.GetHardPointsText();
}
