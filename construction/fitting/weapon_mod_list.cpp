/*
 * Keeps up to CAPACITY modification entries in a fixed array, with the first count entries live
 * and in insertion order. Add appends at the end, Remove closes the gap it leaves, and each lookup
 * scans from the front, so the earliest entry for a weapon decides every ByWeapon answer.
 */
#include "fitting/weapon_mod_list.h"

void WeaponModList::Add(const wxString& weaponName, std::int32_t rav1Bonus, std::int32_t rav2Bonus,
                        std::int32_t cost, std::int32_t saId)
{
    // A full list drops the new entry, so a fifth Add leaves count at 4 and tells the caller
    // nothing.
    if (count >= CAPACITY)
        return;
    entries[static_cast<std::size_t>(count)].Set(weaponName, rav1Bonus, rav2Bonus, cost, saId);
    ++count;
}

void WeaponModList::Remove(const wxString& weaponName)
{
    for (int i = 0; i < count; ++i) {
        if (entries[static_cast<std::size_t>(i)].GetWeaponName() != weaponName)
            continue;
        // Shifts the later entries down one place: removing entry 1 of 3 copies entry 2 onto it,
        // and the old last slot lies beyond count and is ignored.
        for (int j = i; j + 1 < count; ++j)
            entries[static_cast<std::size_t>(j)] = entries[static_cast<std::size_t>(j + 1)];
        --count;
        return;
    }
}

const WeaponModEntry* WeaponModList::Find(const wxString& weaponName) const
{
    for (int i = 0; i < count; ++i)
        if (entries[static_cast<std::size_t>(i)].GetWeaponName() == weaponName)
            return &entries[static_cast<std::size_t>(i)];
    return nullptr;
}

bool WeaponModList::ContainsWeapon(const wxString& weaponName) const
{
    return Find(weaponName) != nullptr;
}

bool WeaponModList::HasSAId(std::int32_t saId) const
{
    for (int i = 0; i < count; ++i)
        if (entries[static_cast<std::size_t>(i)].GetSAId() == saId)
            return true;
    return false;
}

wxString WeaponModList::GetWeaponName(int i) const
{
    if (i < 0 || i >= count)
        return wxString();
    return entries[static_cast<std::size_t>(i)].GetWeaponName();
}

std::int32_t WeaponModList::GetRAV1BonusByWeapon(const wxString& weaponName) const
{
    const WeaponModEntry* entry = Find(weaponName);
    return entry != nullptr ? entry->GetRAV1Bonus() : 0;
}

std::int32_t WeaponModList::GetRAV2BonusByWeapon(const wxString& weaponName) const
{
    const WeaponModEntry* entry = Find(weaponName);
    return entry != nullptr ? entry->GetRAV2Bonus() : 0;
}

std::int32_t WeaponModList::GetCostByWeapon(const wxString& weaponName) const
{
    const WeaponModEntry* entry = Find(weaponName);
    return entry != nullptr ? entry->GetCost() : 0;
}

std::int32_t WeaponModList::GetSAIdByWeapon(const wxString& weaponName) const
{
    const WeaponModEntry* entry = Find(weaponName);
    // -1 stands for no entry, the same SA id that the unused slots carry.
    return entry != nullptr ? entry->GetSAId() : -1;
}
