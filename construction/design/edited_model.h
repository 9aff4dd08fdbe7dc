#pragma once
// The one model under design: its header choices, the values the construction
// rules derive for it and the running totals they keep, from which it computes
// its value (TV), close assault (CA) and damage control (DC) and their texts.
//
// It checks nothing and shows nothing; the rules decide and call its setters.
// The fitted weapons and the bought special abilities live in the main window's
// lists, not here.

#include <array>
#include <cstdint>

#include <wx/string.h>

class EditedModel {
public:
    static constexpr int CHASSIS_CLASS_COUNT = 5;

    EditedModel();

    // Back to an empty model: nothing chosen, Balanced emphasis, damage track 1,
    // every total 0, class 0 soft and classes 1 to 4 hard, not dirty.
    void Reset();

    wxString GetName() const { return name; }
    wxString GetStoredName() const { return storedName; }
    std::int32_t GetAffiliationId() const { return affiliationId; }
    wxString GetAffiliationName() const { return affiliationName; }
    std::int32_t GetManufacturerId() const { return manufacturerId; }
    wxString GetManufacturerName() const { return manufacturerName; }
    std::int32_t GetTask() const { return task; }
    std::int32_t GetType() const { return type; }
    std::int32_t GetMovementClass() const { return movementClass; }
    std::int32_t GetChassisClass() const { return chassisClass; }
    std::int32_t GetEmphasis() const { return emphasis; }
    std::int32_t GetDamageTrack() const { return damageTrack; }
    std::int32_t GetArmor() const { return armor; }
    std::int32_t GetMove() const { return move; }
    float GetHardPointsLeft() const { return hardPointsLeft; }
    std::int32_t GetCloseAssault1() const { return closeAssault1; }
    std::int32_t GetCloseAssault2() const { return closeAssault2; }
    std::int32_t GetArmorBonus() const { return armorBonus; }
    std::int32_t GetMoveBonus() const { return moveBonus; }
    std::int32_t GetDCBonus() const { return dcBonus; }
    bool IsDirty() const { return dirty; }
    bool IsSoft() const { return soft; }
    bool IsHard() const { return hard; }
    bool HasAutoSA9() const { return autoSA9; }
    bool HasAutoSA35() const { return autoSA35; }
    bool HasAutoSA55() const { return autoSA55; }

    // Header choices: each marks the model changed.
    void SetName(const wxString& newName);
    void SetStoredName(const wxString& newStoredName);
    void SetAffiliation(std::int32_t id, const wxString& newName);
    void SetManufacturerId(std::int32_t id);
    void SetManufacturerName(const wxString& newName);
    void SetTask(std::int32_t newTask);
    void SetType(std::int32_t newType);
    void SetMovementClass(std::int32_t newClass);
    void SetChassisClass(std::int32_t newClass);
    void SetEmphasis(std::int32_t newEmphasis);

    // Values that enter the TV: each marks the model changed and recomputes it.
    void SetArmor(std::int32_t newArmor);
    void SetMove(std::int32_t newMove);
    void SetDamageTrack(std::int32_t newTrack);

    // equipmentCost += delta, then the value is recomputed; not a change mark,
    // so that fitting and moves alone leave the flag as it was.
    void AddEquipmentCost(std::int32_t delta);

    // Running totals; none of these marks the model changed.
    // The hard points already used stay used: left moves by the same amount.
    void SetHardPoints(std::int32_t total);
    // left -= amount; a negative amount gives hard points back.
    void SpendHardPoints(float amount);
    // Counts weapons into (+) or out of (-) the turret and charges or refunds the
    // turret's own hard points: 0.5 for every started two turret weapons.
    void AddTurretWeapons(std::int32_t delta);
    void AddMatchedPairs(std::int32_t delta);
    void AddArmorBonus(std::int32_t delta);
    void AddMoveBonus(std::int32_t delta);
    void AddDCBonus(std::int32_t delta);
    void SetCloseAssaultWeapons1(std::int32_t total);
    void SetCloseAssaultWeapons2(std::int32_t total);
    void SetWeaponModCost(std::int32_t cost);
    void SetSoft(bool on) { soft = on; }
    void SetHard(bool on) { hard = on; }
    void SetAutoSA9(bool on) { autoSA9 = on; }
    void SetAutoSA35(bool on) { autoSA35 = on; }
    void SetAutoSA55(bool on) { autoSA55 = on; }
    // A class outside 0..4 is ignored.
    void SetHardForChassisClass(int chassis, bool isHard);

    void SetDirty(bool on) { dirty = on; }

    // Whether n more weapons may go into the turret: always for n <= 0, while
    // hard points are left, and at exactly 0 left only for one weapon into the
    // free second slot of an odd turret count.
    bool CanMountInTurret(int n) const;
    // At most two pairs.
    bool CanAddMatchedPair() const { return matchedPairs <= 1; }
    // False for a class outside 0..4.
    bool IsHardForChassisClass(int chassis) const;

    std::int32_t GetValue() const { return value; }
    std::int32_t GetEquipmentCost() const { return equipmentCost; }
    std::int32_t GetMatchedPairs() const { return matchedPairs; }
    std::int32_t GetTurretWeapons() const { return turretWeapons; }
    float GetHardPoints() const { return hardPoints; }
    std::int32_t GetWeaponModCost() const { return weaponModCost; }
    std::int32_t GetCloseAssaultWeapons1() const { return closeAssaultWeapons1; }
    std::int32_t GetCloseAssaultWeapons2() const { return closeAssaultWeapons2; }
    std::int32_t GetCloseAssaultBase() const { return closeAssaultBase; }

    // TV = damage track / 12 of the value basis, rounded half up in 80-bit
    // extended arithmetic (at track 7 some exact halves come out one lower).
    void UpdateValue();
    void UpdateCloseAssaultBase();
    void UpdateCloseAssault();

    // "%i" of the value, recomputed first.
    wxString GetValueText();
    // "a/b" of the two CA values, recomputed first.
    wxString GetCloseAssaultText();
    // "left/total" as the grids write hard points (2.5/6, 0/6, -1.5/8).
    wxString GetHardPointsText() const;
    // "-" without damage control, else the type's table value plus the DC bonus.
    wxString GetDCText() const;

private:
    bool dirty = false;
    wxString storedName;
    wxString name;
    std::int32_t affiliationId = 0;
    wxString affiliationName;
    std::int32_t manufacturerId = 0;
    wxString manufacturerName;
    std::int32_t task = 0;
    std::int32_t type = 0;
    std::int32_t movementClass = 0;
    std::int32_t chassisClass = 0;
    std::int32_t emphasis = 1;
    std::int32_t damageTrack = 1;
    std::int32_t armor = 0;
    std::int32_t move = 0;
    float hardPointsLeft = 0.0f;
    float hardPoints = 0.0f;
    std::int32_t matchedPairs = 0;
    std::int32_t value = 0;
    std::int32_t equipmentCost = 0;
    std::int32_t closeAssaultWeapons1 = 0;
    std::int32_t closeAssaultWeapons2 = 0;
    std::int32_t closeAssaultBase = 0;
    std::int32_t closeAssault1 = 0;
    std::int32_t closeAssault2 = 0;
    std::int32_t turretWeapons = 0;
    bool soft = false;
    bool hard = false;
    bool autoSA9 = false;
    bool autoSA35 = false;
    bool autoSA55 = false;
    std::int32_t moveBonus = 0;
    std::int32_t armorBonus = 0;
    std::int32_t dcBonus = 0;
    std::int32_t weaponModCost = 0;
    std::array<bool, CHASSIS_CLASS_COUNT> hardByChassisClass{};
};

// The share of a value basis x that a model of damage track t carries:
// (t / 12.0) * x + 0.5 in 80-bit extended arithmetic, each step rounded to that
// format, truncated toward zero. Results beyond the int32 range are clamped.
std::int32_t ScaleByDamageTrack(std::int32_t track, long double x);
