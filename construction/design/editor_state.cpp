/*
 * Stores the designer's flags and settings. The constructor alone clears the official mode and
 * base folder, which Reset leaves untouched.
 */
#include "design/editor_state.h"

EditorState::EditorState()
{
    officialMode = false;
    baseFolder.clear();
    Reset();
}

void EditorState::Reset()
{
    writeProtected = false;
    hasActivePhasedArray = false;
    hasArmorSA = false;
    hasECM = false;
    hasFireproof = false;
    hasChassisModification = false;
    hasAdvancedTargetingComputer = false;
    hasReinforced = false;
    hasFIST = false;
    hasCombatEngineer = false;
    hasAntiAircraft = false;
    hasAmmoWeapon = false;
    autoRemoving = false;
    chassisSizeBonus = 0;
    heavyWeaponName.clear();
}

void EditorState::SetBaseFolder(const wxString& folder)
{
    // The assignment is skipped when the argument is this member itself; SetHeavyWeaponName does
    // the same.
    if (&folder != &baseFolder)
        baseFolder = folder;
}

void EditorState::SetHeavyWeaponName(const wxString& weaponName)
{
    if (&weaponName != &heavyWeaponName)
        heavyWeaponName = weaponName;
}
