#pragma once
// What the model designer remembers besides the model itself: the official mode,
// write protection, the program folder, the one-per-model special-ability kinds
// the model already carries, the ammunition flag, the chassis size bonus, the
// one weapon fitted above the damage track through that bonus, and whether the
// program itself is taking special abilities away or putting them back.
//
// It only stores; the rules that set and read it live elsewhere.

#include <cstdint>

#include <wx/string.h>

class EditorState {
public:
    // Official mode off, no base folder, then Reset.
    EditorState();

    // Clears everything except the official mode and the base folder.
    void Reset();

    bool IsWriteProtected() const { return writeProtected; }
    void SetWriteProtected(bool on) { writeProtected = on; }
    bool IsOfficialMode() const { return officialMode; }
    void SetOfficialMode(bool on) { officialMode = on; }

    // The one-per-model kinds, in the order the purchase checks them.
    bool HasActivePhasedArray() const { return hasActivePhasedArray; }
    void SetActivePhasedArray(bool on) { hasActivePhasedArray = on; }
    bool HasArmorSA() const { return hasArmorSA; }
    void SetArmorSA(bool on) { hasArmorSA = on; }
    bool HasECM() const { return hasECM; }
    void SetECM(bool on) { hasECM = on; }
    bool HasFireproof() const { return hasFireproof; }
    void SetFireproof(bool on) { hasFireproof = on; }
    bool HasChassisModification() const { return hasChassisModification; }
    void SetChassisModification(bool on) { hasChassisModification = on; }
    bool HasAdvancedTargetingComputer() const { return hasAdvancedTargetingComputer; }
    void SetAdvancedTargetingComputer(bool on) { hasAdvancedTargetingComputer = on; }
    bool HasReinforced() const { return hasReinforced; }
    void SetReinforced(bool on) { hasReinforced = on; }
    bool HasFIST() const { return hasFIST; }
    void SetFIST(bool on) { hasFIST = on; }
    bool HasCombatEngineer() const { return hasCombatEngineer; }
    void SetCombatEngineer(bool on) { hasCombatEngineer = on; }
    bool HasAntiAircraft() const { return hasAntiAircraft; }
    void SetAntiAircraft(bool on) { hasAntiAircraft = on; }

    bool HasAmmoWeapon() const { return hasAmmoWeapon; }
    void SetHasAmmoWeapon(bool on) { hasAmmoWeapon = on; }
    bool IsAutoRemoving() const { return autoRemoving; }
    void SetAutoRemoving(bool on) { autoRemoving = on; }

    wxString GetBaseFolder() const { return baseFolder; }
    void SetBaseFolder(const wxString& folder);
    std::int32_t GetChassisSizeBonus() const { return chassisSizeBonus; }
    void SetChassisSizeBonus(std::int32_t bonus) { chassisSizeBonus = bonus; }
    // The weapon fitted above the damage track through the chassis size bonus; "" when none.
    wxString GetHeavyWeaponName() const { return heavyWeaponName; }
    void SetHeavyWeaponName(const wxString& weaponName);

private:
    bool writeProtected = false;
    bool officialMode = false;
    bool hasActivePhasedArray = false;
    bool hasArmorSA = false;
    bool hasECM = false;
    bool hasFireproof = false;
    bool hasChassisModification = false;
    bool hasAdvancedTargetingComputer = false;
    bool hasReinforced = false;
    bool hasFIST = false;
    bool hasCombatEngineer = false;
    bool hasAntiAircraft = false;
    bool hasAmmoWeapon = false;
    bool autoRemoving = false;
    wxString baseFolder;
    std::int32_t chassisSizeBonus = 0;
    wxString heavyWeaponName;
};

// Sets the automatic flag for a scope and puts the value before it back
// however the scope ends, so that no early return leaves it set.
class ScopedAutoRemoving {
public:
    ScopedAutoRemoving(EditorState& state, bool on) : state_(state), previous_(state.IsAutoRemoving())
    {
        state_.SetAutoRemoving(on);
    }
    ~ScopedAutoRemoving() { state_.SetAutoRemoving(previous_); }
    ScopedAutoRemoving(const ScopedAutoRemoving&) = delete;
    ScopedAutoRemoving& operator=(const ScopedAutoRemoving&) = delete;

private:
    EditorState& state_;
    bool previous_;
};
