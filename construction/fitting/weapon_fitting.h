#pragma once
// Fitting weapons to the model under design, taking them off again and moving
// them between the location lists. The rules work on the item texts of the six
// lists (WeaponLocations); the main window copies its list controls in, lets
// a rule change the copy, and writes the copy back into the controls.
//
// What one fitted weapon or pair accounts for, and gives back when it goes:
// the model's hard points left, equipment cost, pair count and turret count,
// the catalogue's usage and loadout, and the heavy-weapon record.

#include <array>
#include <vector>

#include <wx/string.h>

#include "model/model_record.h"  // WeaponLocation

class EditedModel;
class EditorState;
class SAManager;
class WeaponLocations;
class WeaponManager;
class WeaponModList;

// The weapon that may never be fitted as a pair.
constexpr int UNPAIRABLE_WEAPON_ID = 52;

// What the "Weapons" page asks for.
struct WeaponFitRequest {
    wxString name;              // the catalogue name
    bool matched = false;       // "Matched Weapons": a pair
    bool sameLocation = false;  // "Same Location": the pair's mark " (S)" instead of " (M)"
    bool ignoreLimits = false;  // "Ignore Equipment Ratio / HP Limits"
};

struct WeaponFitResult {
    bool fitted = false;
    wxString message;   // why the weapon was refused
    wxString itemText;  // the text of the new item(s): the name, with the pair mark for a pair
    int items = 0;      // 1, or 2 for a pair
};

// Checks the weapon against the fitting rules in their order (pair of the
// unpairable weapon, hard points, heavy weapon, per-weapon maximum, fifth
// weapon type, third pair) and, when all pass, fits it: the model, the state
// and the catalogue account for it and its item(s) are appended to the
// Unassigned list. A refusal changes nothing and gives the message.
WeaponFitResult FitWeapon(EditedModel& model, EditorState& state, WeaponManager& weapons, WeaponLocations& locations,
                          const WeaponFitRequest& request);

struct WeaponRemovalResult {
    bool removed = false;
    // The SAs whose modification of this weapon went with its last copy
    // (the SA 33 list's first, then the SA 44 list's). Their first copy in the
    // model's SA list is to be removed without undoing a modification again.
    std::vector<wxString> freedSAs;
};

// Takes the weapon or pair of item out of the model with everything it
// accounted for; a pair's partner goes too (from Right or Left for a split
// matched pair). When this was the last copy of a modified weapon, its entries
// leave both modification lists. An item that is not there removes nothing.
// The ammunition flag is left to the caller, which refreshes it afterwards.
WeaponRemovalResult UnfitWeapon(EditedModel& model, EditorState& state, WeaponManager& weapons, const SAManager& sas,
                                WeaponModList& mods33, WeaponModList& mods44, WeaponLocations& locations,
                                WeaponLocation location, int item);

struct WeaponMoveResult {
    bool moved = false;
    wxString message;  // the turret's refusal
};

// Moves the weapon or pair of item from one list to the end of another. A
// matched pair put into Left or Right is split over both; a same-location pair
// stays together. Mounting in the turret costs its own hard points and is
// refused (nothing changed) when they are not there, unless the limits are
// ignored. An item that is not there moves nothing and says nothing.
WeaponMoveResult MoveFittedWeapon(EditedModel& model, WeaponLocations& locations, WeaponLocation from,
                                  WeaponLocation to, int item, bool ignoreLimits);

// Moves every weapon of a list to Unassigned (never refused).
void UnassignAllWeapons(EditedModel& model, WeaponLocations& locations, WeaponLocation location);

// Why a fitted weapon must go when its list is pruned.
enum class PruneReason {
    Keep,
    NotOffered,        // the catalogue's current filter no longer offers it
    AboveDamageTrack,  // larger than the damage track and not the recorded heavy weapon
};
PruneReason GetPruneReason(const wxString& itemText, const WeaponManager& weapons, const EditedModel& model,
                           const EditorState& state);

// The list (in list order, Front first) whose last item is the drop marker
// left by a drag, or -1 when no list ends with it.
int FindDropMarkerList(const WeaponLocations& locations, const wxString& marker);

// The order in which the location update empties or prunes the lists when the
// model's type or movement class changed (Unassigned always last): an
// aircraft empties Back first, a walker ZEK empties Turret before it prunes
// Left and Right.
std::array<WeaponLocation, WEAPON_LOCATION_COUNT> GetLocationUpdateOrder(int type, int movementClass);
