/*
 * Builds WeaponManager and SAManager catalogues for tests by passing each fixture record's fields,
 * in positional order, to the manager's Add. The id of a record is therefore its place in the call
 * sequence. FillWeapons and FillSAs call Add once for each id from 0 up to count, so ids stay
 * dense with no gaps. A filler weapon also gets its id as its card order, while a filler SA gets
 * only its name.
 */
#pragma once
// Small in-memory catalogues for the design-rule tests: weapons and special
// abilities given as fixture records, every other id up to a count filled with
// a plain record named by its id ("Weapon 7", "SA 46").

#include <map>

#include <wx/string.h>

#include "catalogues/sa_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "fixtures/sa_fixture.h"
#include "fixtures/weapons_fixture.h"

inline wxString FillerSAName(int id)
{
    return wxString::Format("SA %d", id);
}

inline wxString FillerWeaponName(int id)
{
    return wxString::Format("Weapon %d", id);
}

inline void AddTestWeapon(WeaponManager& weapons, const WeaponFixture& w)
{
    // The argument order must match the parameter order of WeaponManager::Add; ravFloor and
    // hardPoints are cast to float for it.
    weapons.Add(w.name, static_cast<float>(w.ravFloor), w.range, w.hasRAV, w.rav1, w.rav2, w.cardText,
                static_cast<float>(w.hardPoints), w.cardOrder, w.sizeClass, w.forAircraft, w.forZEK, w.forQuadZEK,
                w.forVehicle, w.forInfantry, w.forPoweredArmor, w.cannotBeAmped, w.maxCount, w.tv, w.usesAmmo,
                w.grantedSA, w.purchasable, w.listOrder);
}

inline void AddTestSA(SAManager& sas, const SAFixture& s)
{
    // Same positional rule for SAManager::Add: a field moved or added in the fixture must move
    // here too.
    sas.Add(s.name, static_cast<float>(s.hardPoints), s.onCard, s.cardOrder, s.forAircraft, s.forFixedWing, s.forZEK,
            s.forQuadZEK, s.forVehicle, s.forGravVehicle, s.forInfantry, s.forPoweredArmor, s.maxCount, s.tv,
            s.avBonus, s.mvBonus, s.dcBonus, s.rav1Bonus, s.rav2Bonus, s.prerequisiteSA, s.grantedSA1, s.grantedSA2,
            s.grantedSA3, s.isActivePhasedArray, s.needsAmmoWeapon, s.isArmorSA, s.isECM, s.isFireproof,
            s.isChassisModification, s.isTargetingComputer, s.isReinforced, s.isCombatEngineer, s.isFIST, s.flag19,
            s.isAntiAircraft, s.purchasable, s.multiplied, s.sizeBonus, s.extraValue, s.minSize);
}

// Ids 0 .. count-1; an id in special takes that record, every other a filler.
inline void FillWeapons(WeaponManager& weapons, const std::map<int, WeaponFixture>& special, int count = 60)
{
    // Ids are added in ascending order; keys in special that are negative or at least count are
    // never looked up and so are ignored.
    for (int id = 0; id < count; ++id) {
        const auto it = special.find(id);
        if (it != special.end()) {
            AddTestWeapon(weapons, it->second);
        } else {
            // A default fixture with only name and card order set, e.g. id 7 gives "Weapon 7" with
            // card order 7.
            WeaponFixture filler;
            filler.name = FillerWeaponName(id);
            filler.cardOrder = id;
            AddTestWeapon(weapons, filler);
        }
    }
}

inline void FillSAs(SAManager& sas, const std::map<int, SAFixture>& special, int count = 60)
{
    for (int id = 0; id < count; ++id) {
        const auto it = special.find(id);
        if (it != special.end()) {
            AddTestSA(sas, it->second);
        } else {
            SAFixture filler;
            filler.name = FillerSAName(id);
            AddTestSA(sas, filler);
        }
    }
}
