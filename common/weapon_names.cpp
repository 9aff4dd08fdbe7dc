/*
 * Turns a stored weapon reference into a catalogue name, either from a legacy type name or from a
 * numeric code.
 */
#include "weapon_names.h"

#include "vocabulary.h"
#include "weapon_catalogue.h"

wxString GetLegacyWeaponName(const WeaponManager& weapons, const wxString& storedName)
{
    const wxString name = WeaponManager::StripBracketSuffix(storedName);
    // A name that matches no entry falls back to ID 0; when several entries match, the last one
    // wins.
    int position = 0;
    for (int k = 0; k < WEAPON_TYPE_COUNT; ++k)
        if (WEAPON_TYPE_NAMES[k] == name)
            position = k;
    return weapons.GetNameByID(position);
}

wxString GetWeaponNameByCode(const WeaponManager& weapons, int code)
{
    // 100003 gives the name of ID 3 with " (S)", 10007 gives ID 7 with " (M)", and 9999 gives ID
    // 9999 unmarked.
    if (code > 99999)
        return weapons.GetNameByID(code - 100000) + " (S)";
    if (code > 9999)
        return weapons.GetNameByID(code - 10000) + " (M)";
    return weapons.GetNameByID(code);
}
