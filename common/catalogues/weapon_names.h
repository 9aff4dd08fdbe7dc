#pragma once
// Weapon names as model files store them: a name in the oldest files, a weapon
// code (id, + 10000 for an " (M)" pair, + 100000 for an " (S)" pair) since.

#include <wx/string.h>

class WeaponManager;

// The current catalogue name of a weapon stored by its old table name (a pair
// mark is dropped); a name not in the table stands for weapon 0.
wxString GetLegacyWeaponName(const WeaponManager& weapons, const wxString& storedName);

// The current catalogue name of a coded weapon, with the pair mark the code carries.
wxString GetWeaponNameByCode(const WeaponManager& weapons, int code);
