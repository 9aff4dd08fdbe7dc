/*
 * Fits, removes and moves weapons in the location lists, and keeps the edited model's hard points,
 * TV, matched-pair and turret counts, the catalogue's loadout and usage, and the editor state's
 * heavy weapon and ammunition flag in step with the lists. A pair is stored as two items with the
 * same marked text, and each item is found again by that text in its partner list. New weapons
 * always enter Unassigned, and MoveFittedWeapon places them from there. Removing the last copies
 * of a weapon drops its modifications and reports which SAs they freed. The remaining helpers
 * classify items for pruning and give list orders.
 */
#include "fitting/weapon_fitting.h"

#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_mod_list.h"
#include "lists/sa_entry_list.h"

namespace {

// The movement class for which GetLocationUpdateOrder uses the walker order with a ZEK.
constexpr int WALKER_ZEK_CLASS = 1;

const wxString MATCHED_MARK = " (M)";
const wxString SAME_LOCATION_MARK = " (S)";

// Heavy means a size class above the model's current damage track.
bool IsHeavyWeapon(const WeaponManager& weapons, const EditedModel& model, const wxString& name)
{
    return weapons.GetSizeClassByName(name) > model.GetDamageTrack();
}

// The list that holds the other item of a pair: a matched pair in Left or
// Right is split, every other pair stays in its list.
WeaponLocation PartnerLocation(const wxString& text, WeaponLocation location)
{
    // Example: "X (M)" in Left has its partner in Right, while "X (S)" in Left, or "X (M)" in
    // Front, has its partner in the same list.
    if (WeaponManager::HasMatchedSuffix(text)) {
        if (location == WL_LEFT)
            return WL_RIGHT;
        if (location == WL_RIGHT)
            return WL_LEFT;
    }
    return location;
}

bool IsLocation(WeaponLocation location)
{
    // Rejects values outside the array before any list is touched.
    return location >= 0 && location < WEAPON_LOCATION_COUNT;
}

// The fitted copies of a weapon, as the fitted-weapon list counts them.
int FittedCopies(const WeaponManager& weapons, const WeaponLocations& locations, const wxString& weaponName)
{
    // Rebuilds a throwaway fitted-weapon list from the current lists on each call.
    SAEntryList fitted;
    CollectFittedWeapons(fitted, weapons, locations);
    const int at = fitted.FindByName(weaponName);
    return at >= 0 ? fitted.GetQuantity(at) : 0;
}

// Drops the modifications of a weapon whose last copy is going, and names the
// SAs that made them.
void FreeModifications(const WeaponManager& weapons, const SAManager& sas, WeaponModList& mods33,
                       WeaponModList& mods44, const WeaponLocations& locations, const wxString& weaponName,
                       int lastCopies, std::vector<wxString>& freedSAs)
{
    // The callers run this before deleting the items, so copies equal to lastCopies means none
    // will remain. Example: removing a pair while a third single copy is fitted finds 3, not 2,
    // and keeps the modifications.
    if (FittedCopies(weapons, locations, weaponName) != lastCopies)
        return;
    for (WeaponModList* mods : {&mods33, &mods44}) {
        if (!mods->ContainsWeapon(weaponName))
            continue;
        // One SA name is reported for each list that held the weapon.
        freedSAs.push_back(sas.GetNameByID(mods->GetSAIdByWeapon(weaponName)));
        mods->Remove(weaponName);
    }
}

// One weapon leaves the loadout (its TV with it) and, from the turret, the turret count.
void TakeOneOut(EditedModel& model, WeaponManager& weapons, const wxString& weaponName, WeaponLocation location)
{
    // The TV goes back only when the loadout really held the weapon; each call stands for one
    // item.
    if (weapons.RemoveFromLoadout(weaponName, 1))
        model.AddEquipmentCost(-weapons.GetTVByName(weaponName));
    if (location == WL_TURRET)
        model.AddTurretWeapons(-1);
}

}  // namespace

WeaponFitResult FitWeapon(EditedModel& model, EditorState& state, WeaponManager& weapons, WeaponLocations& locations,
                          const WeaponFitRequest& request)
{
    WeaponFitResult result;
    const wxString& name = request.name;
    // A matched request always places two items with one shared text.
    const int copies = request.matched ? 2 : 1;
    const float hardPoints = weapons.GetHardPointsByName(name);
    const bool heavy = IsHeavyWeapon(weapons, model, name);

    if (request.matched && weapons.GetIDByName(name) == UNPAIRABLE_WEAPON_ID) {
        result.message = "Cruise Missile Launcher cannot be matched.";
        return result;
    }
    // A pair costs the hard points of one weapon.
    if (model.GetHardPointsLeft() < hardPoints && !request.ignoreLimits) {
        result.message = "Weapon requires more Hard Points than available!";
        return result;
    }
    if (heavy) {
        if (copies == 2) {
            result.message = "Improved Chassis only allows a single heavy weapon!\nNo matched pairs allowed.";
            return result;
        }
        if (!state.GetHeavyWeaponName().empty()) {
            result.message = "Improved Chassis heavy weapon already added!";
            return result;
        }
    }
    if (copies > weapons.GetRemainingByName(name)) {
        result.message = "Max number of " + name + " reached!";
        return result;
    }
    // Earlier refusals leave nothing to undo; from here on the loadout has changed.
    if (!weapons.AddToLoadout(name, copies)) {
        result.message = "Only 4 different weapon types allowed in DRAMIK!";
        return result;
    }
    if (request.matched && !model.CanAddMatchedPair()) {
        // Undoes the loadout addition, so a refused pair leaves no trace.
        weapons.RemoveFromLoadout(name, copies);
        result.message = "Maximum number of matched weapons exceeded!";
        return result;
    }

    int tv = weapons.GetTVByName(name);
    model.SpendHardPoints(hardPoints);
    weapons.AddUsageByName(name, copies);
    result.itemText = name;
    if (copies == 2) {
        model.AddMatchedPairs(1);
        // Example: a pair of a weapon with TV 10 adds 20, while its hard points are spent only
        // once.
        tv *= 2;
        result.itemText += request.sameLocation ? SAME_LOCATION_MARK : MATCHED_MARK;
    }
    model.AddEquipmentCost(tv);
    for (int i = 0; i < copies; ++i)
        locations.Append(WL_UNASSIGNED, result.itemText);
    // Only a single weapon gets this far as a heavy one.
    if (heavy)
        state.SetHeavyWeaponName(name);
    // Recomputed from the whole loadout, not only from the weapon just added.
    state.SetHasAmmoWeapon(weapons.LoadoutUsesAmmo());
    result.fitted = true;
    result.items = copies;
    return result;
}

WeaponRemovalResult UnfitWeapon(EditedModel& model, EditorState& state, WeaponManager& weapons, const SAManager& sas,
                                WeaponModList& mods33, WeaponModList& mods44, WeaponLocations& locations,
                                WeaponLocation location, int item)
{
    WeaponRemovalResult result;
    // An invalid location or index changes nothing and reports removed as false.
    if (!IsLocation(location) || item < 0 || item >= locations.GetCount(location))
        return result;
    const wxString text = locations.GetItem(location, item);

    if (WeaponManager::HasBracketSuffix(text)) {
        const wxString base = WeaponManager::StripBracketSuffix(text);
        model.AddMatchedPairs(-1);
        // Modifications are freed before any item goes, so the copy count still includes this
        // pair.
        FreeModifications(weapons, sas, mods33, mods44, locations, base, 2, result.freedSAs);
        const float hardPoints = weapons.GetHardPointsByName(base);
        // Usage drops by two, but hard points are returned once, matching what FitWeapon spent.
        weapons.AddUsageByName(base, -2);
        TakeOneOut(model, weapons, base, location);
        model.SpendHardPoints(-hardPoints);
        locations.Delete(location, item);
        const WeaponLocation partnerList = PartnerLocation(text, location);
        // The partner is found by its exact text; when it is missing, only the one item is
        // deleted.
        const int partner = locations.Find(partnerList, text);
        if (partner >= 0)
            locations.Delete(partnerList, partner);
        TakeOneOut(model, weapons, base, location);
    } else {
        FreeModifications(weapons, sas, mods33, mods44, locations, text, 1, result.freedSAs);
        model.SpendHardPoints(-weapons.GetHardPointsByName(text));
        locations.Delete(location, item);
        weapons.AddUsageByName(text, -1);
        TakeOneOut(model, weapons, text, location);
        // Only a single weapon can be the heavy one, so only this branch clears it.
        if (state.GetHeavyWeaponName() == text)
            state.SetHeavyWeaponName(wxString());
    }
    result.removed = true;
    return result;
}

WeaponMoveResult MoveFittedWeapon(EditedModel& model, WeaponLocations& locations, WeaponLocation from,
                                  WeaponLocation to, int item, bool ignoreLimits)
{
    WeaponMoveResult result;
    if (!IsLocation(from) || !IsLocation(to) || item < 0 || item >= locations.GetCount(from))
        return result;
    const wxString text = locations.GetItem(from, item);
    const bool pair = WeaponManager::HasBracketSuffix(text);
    const int n = pair ? 2 : 1;

    // The turret slots being left are freed first, so CanMountInTurret judges a move within the
    // turret without counting the moving items twice.
    if (from == WL_TURRET)
        model.AddTurretWeapons(-n);
    if (to == WL_TURRET) {
        if (!model.CanMountInTurret(n) && !ignoreLimits) {
            // On refusal the freed slots are taken back, leaving the count as it was.
            if (from == WL_TURRET)
                model.AddTurretWeapons(n);
            result.message = pair ? "Not enough Hard Points to mount weapons in Turret!!!"
                                  : "Not enough Hard Points to mount weapon in Turret!!!";
            return result;
        }
        model.AddTurretWeapons(n);
    }

    // Appending goes to the end, so item still indexes the same text in from.
    locations.Append(to, text);
    if (pair)
        locations.Append(PartnerLocation(text, to), text);
    // Appending leaves item where it was, also when from and to are one list.
    locations.Delete(from, item);
    if (pair) {
        // For a matched pair moved from Left, the old partner is looked up in Right.
        const WeaponLocation partnerList = PartnerLocation(text, from);
        const int partner = locations.Find(partnerList, text);
        if (partner >= 0)
            locations.Delete(partnerList, partner);
    }
    result.moved = true;
    return result;
}

void UnassignAllWeapons(EditedModel& model, WeaponLocations& locations, WeaponLocation location)
{
    // Moving Unassigned into itself would never end.
    if (!IsLocation(location) || location == WL_UNASSIGNED)
        return;
    // Each move uses index 0 with limits ignored, so no move is refused, and each deletes at least
    // the first item, so the count falls on each pass.
    while (locations.GetCount(location) > 0)
        MoveFittedWeapon(model, locations, location, WL_UNASSIGNED, 0, true);
}

PruneReason GetPruneReason(const wxString& itemText, const WeaponManager& weapons, const EditedModel& model,
                           const EditorState& state)
{
    const wxString name = WeaponManager::StripBracketSuffix(itemText);
    // An item the catalogue no longer offers is reported first, before any damage-track check.
    if (!weapons.IsAvailableByName(name))
        return PruneReason::NotOffered;
    // The recorded heavy weapon is exempt, so one weapon may stay above the damage track.
    if (IsHeavyWeapon(weapons, model, name) && name != state.GetHeavyWeaponName())
        return PruneReason::AboveDamageTrack;
    return PruneReason::Keep;
}

int FindDropMarkerList(const WeaponLocations& locations, const wxString& marker)
{
    // Only the last item of each list is compared, in LOCATION_LIST_ORDER.
    for (int i = 0; i < WEAPON_LOCATION_COUNT; ++i) {
        const WeaponLocation location = LOCATION_LIST_ORDER[i];
        const int count = locations.GetCount(location);
        if (count > 0 && locations.GetItem(location, count - 1) == marker)
            return i;
    }
    return -1;
}

std::array<WeaponLocation, WEAPON_LOCATION_COUNT> GetLocationUpdateOrder(int type, int movementClass)
{
    // Aircraft take Back first, walker ZEKs take Turret before the side lists, and every order
    // ends with Unassigned.
    if (type == MT_AIRCRAFT)
        return {WL_BACK, WL_FRONT, WL_LEFT, WL_RIGHT, WL_TURRET, WL_UNASSIGNED};
    if (type == MT_ZEK && movementClass == WALKER_ZEK_CLASS)
        return {WL_FRONT, WL_BACK, WL_TURRET, WL_LEFT, WL_RIGHT, WL_UNASSIGNED};
    return {WL_FRONT, WL_BACK, WL_LEFT, WL_RIGHT, WL_TURRET, WL_UNASSIGNED};
}
