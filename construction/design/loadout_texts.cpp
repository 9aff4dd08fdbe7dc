/*
 * Turns the fitted-weapon list and the two weapon-mod lists into the texts of up to four
 * side-by-side loadout columns. BuildLoadoutColumns walks the fitted entries in list order. For
 * each weapon it looks up the modifying SA in both mod lists by weapon name. It passes those SA
 * names to GetWeaponHPText and GetWeaponTVText, which read the weapon and SA catalogues. The
 * damage track only affects the value text.
 */
#include "design/loadout_texts.h"

#include "cards/card_texts.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "design/edited_model.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_mod_list.h"
#include "io/number_text.h"
#include "lists/sa_entry_list.h"

wxString GetWeaponTVText(const WeaponManager& weapons, const SAManager& sas, const wxString& weaponName,
                         const wxString& sa1, const wxString& sa2, int count, int damageTrack)
{
    // The weapon's own TV is added once, while both SA values are multiplied by count. For
    // example, weapon TV 10, count 2 and SA TVs 3 and 1 give 10 + 2 * 4 = 18 before the
    // damage-track scaling.
    const float x = static_cast<float>(weapons.GetTVByName(weaponName) +
                                       count * (sas.GetTVByName(sa1) + sas.GetTVByName(sa2)));
    return IntText(ScaleByDamageTrack(damageTrack, x));
}

wxString GetWeaponHPText(const WeaponManager& weapons, const SAManager& sas, const wxString& weaponName,
                         const wxString& sa1, const wxString& sa2, int count)
{
    // This is the reverse of the value text: hard points scale with count, while each SA adds only
    // once. For example, weapon 1.5, count 2 and SAs 0.5 and 0 give 3.5.
    float h = weapons.GetHardPointsByName(weaponName) * static_cast<float>(count);
    h = h + sas.GetHardPointsByName(sa1);
    h = h + sas.GetHardPointsByName(sa2);
    return HardPointsText(h);
}

std::array<LoadoutColumn, LOADOUT_COLUMNS> BuildLoadoutColumns(const SAEntryList& fittedWeapons,
                                                              const WeaponLocations& locations,
                                                              const WeaponManager& weapons, const SAManager& sas,
                                                              const WeaponModList& mods33,
                                                              const WeaponModList& mods44, int damageTrack)
{
    std::array<LoadoutColumn, LOADOUT_COLUMNS> columns;
    // Stops at four columns or at the end of the list, whichever comes first; columns past the
    // list keep their default-constructed empty texts.
    for (int k = 0; k < LOADOUT_COLUMNS && k < fittedWeapons.GetCount(); ++k) {
        LoadoutColumn& column = columns[static_cast<std::size_t>(k)];
        const wxString weapon = fittedWeapons.GetName(k);
        const int quantity = fittedWeapons.GetQuantity(k);
        const bool modded33 = mods33.ContainsWeapon(weapon);
        const bool modded44 = mods44.ContainsWeapon(weapon);
        // Both SA names are looked up even when the weapon is in neither mod list. The HP and TV
        // texts below use them either way, and only the mod text consults the Contains flags.
        const wxString sa33 = sas.GetNameByID(mods33.GetSAIdByWeapon(weapon));
        const wxString sa44 = sas.GetNameByID(mods44.GetSAIdByWeapon(weapon));
        column.name = weapon;
        column.number = IntText(quantity);
        column.location = GetWeaponLocationText(locations, weapon);
        column.rav = FormatCardRAV(GetDesignCardRAV1(fittedWeapons, weapons, mods33, mods44, k),
                                   GetDesignCardRAV2(fittedWeapons, weapons, mods33, mods44, k));
        column.hp = GetWeaponHPText(weapons, sas, weapon, sa33, sa44, quantity);
        column.tv = GetWeaponTVText(weapons, sas, weapon, sa33, sa44, quantity, damageTrack);
        // When both mods apply, the column shows both names joined by a comma. Otherwise it shows
        // the 33 name when that list holds the weapon, else the 44 name as looked up.
        if (modded33 && modded44)
            column.mod = sa33 + ", " + sa44;
        else if (modded33)
            column.mod = sa33;
        else
            column.mod = sa44;
        column.cardText = weapons.GetCardTextByName(weapon);
    }
    return columns;
}
