/*
 * Turns a weapon as a model file stores it into its current catalogue name, either by finding an
 * old table name's index or by splitting a code into an id and a pair mark.
 */
#include "catalogues/weapon_names.h"

#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "model/model_file_format.h"

wxString GetLegacyWeaponName(const WeaponManager& weapons, const wxString& storedName)
{
    const wxString name = WeaponManager::StripBracketSuffix(storedName);
    // No match leaves 0, and a name listed twice takes its later index.
    int position = 0;
    for (int k = 0; k < WEAPON_TYPE_COUNT; ++k)
        if (WEAPON_TYPE_NAMES[k] == name)
            position = k;
    return weapons.GetNameByID(position);
}

wxString GetWeaponNameByCode(const WeaponManager& weapons, int code)
{
    const WeaponCodeParts parts = SplitWeaponCode(code);
    return weapons.GetNameByID(parts.id) + PairMarkText(parts.mark);
}
