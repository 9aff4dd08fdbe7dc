#pragma once
// The weapons fitted to the model under design, as the items of its six
// location lists, and what the rules derive from them: the fitted-weapon list
// (one entry per weapon type in card order), where each weapon sits, the extra
// cost of weapon modifications, the close-assault weapon totals and the RAV
// values with modifications.
//
// An item text is a weapon's catalogue name, or for either item of a pair that
// name followed by " (M)" (matched) or " (S)" (same location).

#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "model/model_record.h"  // WeaponLocation

class SAEntryList;
class WeaponManager;
class WeaponModList;

// The six location lists in the order the window shows them and the rules walk
// them (not the stored order of WeaponLocation).
constexpr WeaponLocation LOCATION_LIST_ORDER[WEAPON_LOCATION_COUNT] = {WL_FRONT,  WL_BACK,   WL_LEFT,
                                                                      WL_RIGHT,  WL_TURRET, WL_UNASSIGNED};

// The item texts of the six location lists; the main window mirrors its list
// controls into one of these before it asks the rules. Every access outside a
// list's items is harmless: "" or no change.
class WeaponLocations {
public:
    void Clear();
    int GetCount(WeaponLocation location) const;
    wxString GetItem(WeaponLocation location, int i) const;
    void Append(WeaponLocation location, const wxString& text);
    void Delete(WeaponLocation location, int i);
    // The first item with exactly this text, -1 when none.
    int Find(WeaponLocation location, const wxString& text) const;
    // The items whose text, a trailing pair mark cut, is the weapon name.
    int CountWeapon(WeaponLocation location, const wxString& weaponName) const;

private:
    const std::vector<wxString>* List(WeaponLocation location) const;
    std::vector<wxString>* List(WeaponLocation location);

    std::array<std::vector<wxString>, WEAPON_LOCATION_COUNT> lists;
};

// Rebuilds the fitted-weapon list: one entry per weapon name (pair mark cut)
// with its card order as id and the number of items as quantity (a pair counts
// two), sorted by card order.
void CollectFittedWeapons(SAEntryList& fittedWeapons, const WeaponManager& weapons, const WeaponLocations& locations);

// Where a weapon is fitted: "F", "L", "R", "B", "T" with the count there, then
// "N" for Unassigned, joined by "/" (F1/L2, L1/R1, T2/N); "" when nowhere.
wxString GetWeaponLocationText(const WeaponLocations& locations, const wxString& weaponName);

// The functions below read a fitted-weapon list as last collected.

// A modification is paid with its SA once; every further copy of the modified
// weapon costs the modification again.
std::int32_t ComputeWeaponModCost(const SAEntryList& fittedWeapons, const WeaponModList& mods33,
                                  const WeaponModList& mods44);

struct CloseAssaultTotals {
    std::int32_t weapons1 = 0;
    std::int32_t weapons2 = 0;
};
// The RAV values (with modifications) of the weapons that have RAV values,
// each floored at 0, times the number fitted.
CloseAssaultTotals ComputeCloseAssaultTotals(const SAEntryList& fittedWeapons, const WeaponManager& weapons,
                                             const WeaponModList& mods33, const WeaponModList& mods44);

// The first / second RAV of entry i plus the bonuses of both modification
// lists; nothing is skipped, so -100 (no value) with a bonus of 1 gives -99.
std::int32_t GetDesignCardRAV1(const SAEntryList& fittedWeapons, const WeaponManager& weapons,
                               const WeaponModList& mods33, const WeaponModList& mods44, int i);
std::int32_t GetDesignCardRAV2(const SAEntryList& fittedWeapons, const WeaponManager& weapons,
                               const WeaponModList& mods33, const WeaponModList& mods44, int i);
