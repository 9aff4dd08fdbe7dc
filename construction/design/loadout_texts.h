#pragma once
// The texts of the "Loadout" page: up to four weapon types of the model under
// design side by side, each with its modifying SAs, card text, number fitted,
// share of the value, hard points, RAV values and locations.

#include <array>

#include <wx/string.h>

class SAEntryList;
class SAManager;
class WeaponLocations;
class WeaponManager;
class WeaponModList;

// One column of the page; every text empty for a column without a weapon.
struct LoadoutColumn {
    wxString name;
    wxString mod;
    wxString cardText;
    wxString number;
    wxString tv;
    wxString hp;
    wxString rav;
    wxString location;
};

constexpr int LOADOUT_COLUMNS = 4;

// The share of the model value that a weapon type carries: the weapon's TV plus
// count times the TV of the two modifying SAs (a name not in its catalogue
// counts 0), scaled by the damage track like the model value.
wxString GetWeaponTVText(const WeaponManager& weapons, const SAManager& sas, const wxString& weaponName,
                         const wxString& sa1, const wxString& sa2, int count, int damageTrack);

// The weapon's hard points times count plus those of the two modifying SAs
// (once), in 32-bit float steps, written like the grids write hard points.
wxString GetWeaponHPText(const WeaponManager& weapons, const SAManager& sas, const wxString& weaponName,
                         const wxString& sa1, const wxString& sa2, int count);

// The four columns from the fitted-weapon list as last collected (only its
// first four entries show).
std::array<LoadoutColumn, LOADOUT_COLUMNS> BuildLoadoutColumns(const SAEntryList& fittedWeapons,
                                                              const WeaponLocations& locations,
                                                              const WeaponManager& weapons, const SAManager& sas,
                                                              const WeaponModList& mods33,
                                                              const WeaponModList& mods44, int damageTrack);
