/*
 * Keeps the item texts of the weapon location lists and derives from them the values shown on the
 * card. WeaponLocations stores one vector per location, indexed by the WeaponLocation value. Each
 * per-location accessor goes through List, which gives null for an out-of-range location, so
 * callers fall back to an empty answer instead of indexing outside the array. CollectFittedWeapons
 * flattens all lists into the fitted-weapon list. The cost, close-assault and RAV functions then
 * read that list together with the two modification lists, so they reflect the lists only as of
 * the last collection.
 */
#include "fitting/fitted_weapons.h"

#include <algorithm>

#include "cards/card_texts.h"
#include "catalogues/weapon_catalogue.h"
#include "fitting/weapon_mod_list.h"
#include "io/number_text.h"
#include "lists/sa_entry_list.h"

void WeaponLocations::Clear()
{
    for (auto& list : lists)
        list.clear();
}

// Both overloads check the range the same way; the const one serves the readers, the other serves
// Append and Delete.
const std::vector<wxString>* WeaponLocations::List(WeaponLocation location) const
{
    if (location < 0 || location >= WEAPON_LOCATION_COUNT)
        return nullptr;
    return &lists[static_cast<std::size_t>(location)];
}

std::vector<wxString>* WeaponLocations::List(WeaponLocation location)
{
    if (location < 0 || location >= WEAPON_LOCATION_COUNT)
        return nullptr;
    return &lists[static_cast<std::size_t>(location)];
}

int WeaponLocations::GetCount(WeaponLocation location) const
{
    const auto* list = List(location);
    // An invalid location counts as an empty list, so loops over GetCount simply do nothing.
    return list != nullptr ? static_cast<int>(list->size()) : 0;
}

wxString WeaponLocations::GetItem(WeaponLocation location, int i) const
{
    const auto* list = List(location);
    // Both a bad location and a bad index give an empty string, which callers cannot tell apart
    // from an empty item.
    if (list == nullptr || i < 0 || i >= static_cast<int>(list->size()))
        return wxString();
    return (*list)[static_cast<std::size_t>(i)];
}

void WeaponLocations::Append(WeaponLocation location, const wxString& text)
{
    if (auto* list = List(location))
        list->push_back(text);
}

void WeaponLocations::Delete(WeaponLocation location, int i)
{
    auto* list = List(location);
    if (list != nullptr && i >= 0 && i < static_cast<int>(list->size()))
        list->erase(list->begin() + i);
}

int WeaponLocations::Find(WeaponLocation location, const wxString& text) const
{
    const auto* list = List(location);
    if (list == nullptr)
        return -1;
    const auto it = std::find(list->begin(), list->end(), text);
    // Converts the iterator to an index so callers can pass it straight to Delete or GetItem.
    return it == list->end() ? -1 : static_cast<int>(it - list->begin());
}

int WeaponLocations::CountWeapon(WeaponLocation location, const wxString& weaponName) const
{
    const auto* list = List(location);
    if (list == nullptr)
        return 0;
    // Each item counts once, so a pair stored as two items "X (M)" counts 2 for "X", the same as
    // two separate "X" items.
    return static_cast<int>(std::count_if(list->begin(), list->end(), [&](const wxString& text) {
        return WeaponManager::StripBracketSuffix(text) == weaponName;
    }));
}

void CollectFittedWeapons(SAEntryList& fittedWeapons, const WeaponManager& weapons, const WeaponLocations& locations)
{
    fittedWeapons.Clear();
    // Every item of every list goes to AddCardWeapon, including the two items of a pair, so a pair
    // adds two to its weapon's quantity.
    for (const WeaponLocation location : LOCATION_LIST_ORDER) {
        for (int i = 0; i < locations.GetCount(location); ++i) {
            wxString item = locations.GetItem(location, i);
            AddCardWeapon(fittedWeapons, weapons, item);
        }
    }
    fittedWeapons.SortByID();
}

wxString GetWeaponLocationText(const WeaponLocations& locations, const wxString& weaponName)
{
    // The card's order, not the lists' order.
    static const struct {
        WeaponLocation location;
        const char* letter;
    } parts[] = {{WL_FRONT, "F"}, {WL_LEFT, "L"}, {WL_RIGHT, "R"}, {WL_BACK, "B"}, {WL_TURRET, "T"}};
    wxString text;
    // A "/" is added only before the second and later parts, so the result never starts with a
    // separator.
    const auto join = [&text](const wxString& part) {
        if (!text.empty())
            text += "/";
        text += part;
    };
    for (const auto& part : parts) {
        const int n = locations.CountWeapon(part.location, weaponName);
        if (n > 0)
            join(wxString(part.letter) + IntText(n));
    }
    if (locations.CountWeapon(WL_UNASSIGNED, weaponName) > 0)
        join("N");
    return text;
}

std::int32_t ComputeWeaponModCost(const SAEntryList& fittedWeapons, const WeaponModList& mods33,
                                  const WeaponModList& mods44)
{
    std::int32_t cost = 0;
    // Both lists are walked, so a weapon named in both pays for each modification separately.
    for (const WeaponModList* mods : {&mods33, &mods44}) {
        for (int i = 0; i < mods->GetCount(); ++i) {
            const wxString weapon = mods->GetWeaponName(i);
            const int at = fittedWeapons.FindByName(weapon);
            const std::int32_t n = at >= 0 ? fittedWeapons.GetQuantity(at) : 0;
            // Example: weapon fitted 3 times with a modification costing 5 adds (3 - 1) * 5 = 10;
            // a weapon fitted once, or not fitted at all (quantity 0), adds nothing.
            if (n > 1)
                cost += (n - 1) * mods->GetCostByWeapon(weapon);
        }
    }
    return cost;
}

CloseAssaultTotals ComputeCloseAssaultTotals(const SAEntryList& fittedWeapons, const WeaponManager& weapons,
                                             const WeaponModList& mods33, const WeaponModList& mods44)
{
    CloseAssaultTotals totals;
    for (int i = 0; i < fittedWeapons.GetCount(); ++i) {
        const wxString weapon = fittedWeapons.GetName(i);
        const std::int32_t quantity = fittedWeapons.GetQuantity(i);
        std::int32_t rav1 = weapons.GetRAV1IfAnyByName(weapon);
        std::int32_t rav2 = weapons.GetRAV2IfAnyByName(weapon);
        // Bonuses count only for weapons that have RAV values, so a modification never gives a
        // RAV-less weapon a close-assault value.
        if (weapons.HasRAVByName(weapon)) {
            rav1 += mods33.GetRAV1BonusByWeapon(weapon) + mods44.GetRAV1BonusByWeapon(weapon);
            rav2 += mods33.GetRAV2BonusByWeapon(weapon) + mods44.GetRAV2BonusByWeapon(weapon);
        }
        // The floor applies to the sum. Example: RAV 2 plus bonus 1, fitted twice, adds 6; RAV 1
        // with bonus -3 adds 0, not a negative amount.
        totals.weapons1 += std::max<std::int32_t>(rav1, 0) * quantity;
        totals.weapons2 += std::max<std::int32_t>(rav2, 0) * quantity;
    }
    return totals;
}

std::int32_t GetDesignCardRAV1(const SAEntryList& fittedWeapons, const WeaponManager& weapons,
                               const WeaponModList& mods33, const WeaponModList& mods44, int i)
{
    const wxString weapon = fittedWeapons.GetName(i);
    // No RAV check and no floor here, unlike ComputeCloseAssaultTotals; i goes to GetName
    // unchecked.
    return weapons.GetRAV1ByName(weapon) + mods33.GetRAV1BonusByWeapon(weapon) + mods44.GetRAV1BonusByWeapon(weapon);
}

std::int32_t GetDesignCardRAV2(const SAEntryList& fittedWeapons, const WeaponManager& weapons,
                               const WeaponModList& mods33, const WeaponModList& mods44, int i)
{
    const wxString weapon = fittedWeapons.GetName(i);
    return weapons.GetRAV2ByName(weapon) + mods33.GetRAV2BonusByWeapon(weapon) + mods44.GetRAV2BonusByWeapon(weapon);
}
