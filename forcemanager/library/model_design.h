#pragma once
// The work object that turns the construction choices of one model file into a
// library model. A model file keeps only what the designer chose (type, class,
// size, emphasis, hardness, weapons by location, bought special abilities);
// everything else is derived here by the same construction rules the model
// designer applies, so a model shows the statistics its designer saw.
//
// Use: construct with the SA catalogue, set the header values, InitialSetup,
// then the weapon modifications, the weapons (ChargeTurretHardPoints after the
// Turret block), the SAs, then AddAutomaticSAs, ComputeValue, the checks and
// finally CreateModel.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "model/model_record.h"

class SAManager;
class SARecord;

// Emphasis of a design; any other value counts as Balanced.
enum DesignEmphasis { DE_ARMOR = 0, DE_BALANCED = 1, DE_MOVE = 2 };

class ModelDesign {
public:
    // Weapon systems one model may carry.
    static constexpr int MAX_WEAPON_SYSTEMS = 4;

    // The catalogue supplies SA names, kinds and bonuses; it is not owned and
    // must outlive the design. A null catalogue knows no SA.
    explicit ModelDesign(const SAManager* catalogue);

    void SetName(const wxString& value) { name = value; }
    void SetOfficial(bool value) { official = value; }
    void SetIgnoreLimits(bool value) { ignoreLimits = value; }
    void SetType(int value) { type = value; }
    void SetMovementClass(int value) { movementClass = value; }
    void SetAffiliation(int id, const wxString& customName);
    void SetTask(int value) { task = value; }
    // Stores the damage-track length and the first box's damage control; call
    // after SetType.
    void SetSize(int value);
    // The hardness the model file states; it wins over the derived one for vehicles.
    void SetHard(bool hardness);
    void SetEmphasis(int value) { emphasis = value; }

    // Derives the chassis, then the base statistics. False for type 0 and for a
    // ZEK or vehicle without movement class. Clears value and close assault.
    bool InitialSetup();

    // Keeps a modification of SA 33 or SA 44 (at most four of each); others are ignored.
    void AddWeaponMod(const wxString& weaponName, int rav1Bonus, int rav2Bonus, int cost, int saId);
    // One weapon mount. False when it would start a fifth weapon system; the
    // sums already include it then and the design must be abandoned. A new
    // weapon system adds the SA that its weapon grants (grantedSA >= 0).
    bool AddWeapon(int weaponId, const wxString& weaponName, int location, int tv, int rav1, int rav2,
                   float hardPoints, int grantedSA);
    // Half a hard point per two turret mounts (rounded up); once, after the Turret block.
    void ChargeTurretHardPoints();

    int GetWeaponSystemCount() const { return static_cast<int>(weaponSystems.size()); }
    // For index i (a negative index means the first); -1 or 0 past the chain.
    int GetWeaponSystemId(int i) const;
    int GetWeaponSystemMountCount(int i) const;

    bool HasReinforcedSA() const { return hasReinforced; }
    // Buys an SA. False, with nothing added or charged, when it is of a kind a
    // model may have only once and that kind is already taken.
    bool AddSA(int saId, int tv, float hardPoints);
    // Undoes AddSA for the first entry of the id. False, changing nothing, when
    // the design holds no such SA.
    bool RemoveSA(int saId, int tv, float hardPoints);

    // The SAs every model of this kind receives, the armor cost of weapon 52
    // and the SAs granted by the model's own SAs. Once, after every weapon and SA.
    void AddAutomaticSAs();
    // The extra value of modifications for every mount after the first.
    float GetWeaponModExtraTV() const;
    // Value and close assault; once, after AddAutomaticSAs.
    void ComputeValue();
    bool HasEnoughHardPoints() const;

    // The library model; it takes over the weapon systems, the SAs and the
    // modifications, which the design no longer holds afterwards.
    std::unique_ptr<Model> CreateModel();

    wxString GetName() const { return name; }
    int GetType() const { return type; }
    int GetTask() const { return task; }
    int GetSize() const { return size; }
    int GetSizeClass() const { return sizeClass; }
    int GetMV() const { return mv; }
    int GetAV() const { return av; }
    int GetDC() const { return dc; }
    int GetDCModifier() const { return dcModifier; }
    int GetCloseAssaultSecond() const { return closeAssaultSecond; }
    int GetCloseAssaultFirst() const { return closeAssaultFirst; }
    int GetCloseAssaultBase() const { return closeAssaultBase; }
    float GetHardPointsLeft() const { return hardPointsLeft; }
    int GetTV() const { return tv; }
    bool IsHard() const { return hard; }
    bool IsSoft() const { return soft; }
    bool HasAutoSA9() const { return autoSA9; }
    bool HasAutoSA14() const { return autoSA14; }
    bool HasAutoSA35() const { return autoSA35; }
    bool HasAutoSA55() const { return autoSA55; }
    bool HasTurretWeapon() const { return hasTurretWeapon; }
    int GetTurretMountCount() const { return turretMountCount; }
    int GetWeaponTV() const { return weaponTV; }
    int GetSATV() const { return saTV; }
    // SA entries in order of addition; an id may repeat.
    int GetSACount() const { return static_cast<int>(saList.size()); }
    int GetSAId(int i) const;
    int CountSA(int saId) const;

private:
    // The SA kinds a model may have only once, in the order they are tested.
    enum OnceKind {
        PK_ACTIVE_PHASED_ARRAY,
        PK_ARMOR,
        PK_ECM,
        PK_FIREPROOF,
        PK_CHASSIS_MODIFICATION,
        PK_TARGETING_COMPUTER,
        PK_REINFORCED,
        PK_COMBAT_ENGINEER,
        PK_FIST,
        PK_ANTI_AIRCRAFT,
        PK_COUNT
    };

    bool DeriveChassis();
    bool ComputeBaseStats();
    bool AddGrantedSA(int saId);
    void ComputeCloseAssaultBase();
    void ComputeCloseAssault();
    // Whether the named SA is of the kind, by the catalogue's flags.
    // The record the by-name lookups of an SA id answer from, or null.
    const SARecord* RecordOf(int saId) const;
    static bool IsOfKind(const SARecord* record, int kind);
    bool& KindFlag(int kind);
    void AddBonuses(const SARecord* record, int sign);
    WeaponSystem* FindWeaponSystem(const wxString& weaponName);

    wxString name;
    bool official = false;
    bool ignoreLimits = false;
    std::int32_t type = 0;
    std::int32_t movementClass = 0;
    std::int32_t affiliationId = 0;
    wxString affiliationName;
    std::int32_t task = 0;
    std::int32_t size = 0;
    std::int32_t emphasis = 0;
    std::int32_t sizeClass = 0;
    std::int32_t mv = 0;
    std::int32_t av = 0;
    std::int32_t dc = 0;
    std::int32_t dcModifier = 0;
    std::int32_t closeAssaultSecond = 0;
    std::int32_t closeAssaultFirst = 0;
    std::int32_t rav1Sum = 0;
    std::int32_t rav2Sum = 0;
    std::int32_t closeAssaultBase = 0;
    float hardPointsLeft = 0.0f;
    std::int32_t tv = 0;
    bool hasTurretWeapon = false;
    bool hard = false;
    bool soft = false;
    bool autoSA9 = false;
    bool autoSA35 = false;
    bool autoSA55 = false;
    bool autoSA14 = false;
    bool hasWeapon52 = false;
    bool hardValue = false;
    bool hardSet = false;
    bool hasActivePhasedArray = false;
    bool hasArmorSA = false;
    bool hasECM = false;
    bool hasFireproof = false;
    bool hasChassisModification = false;
    bool hasAdvancedTargetingComputer = false;
    bool hasReinforced = false;
    bool hasCombatEngineer = false;
    bool hasFIST = false;
    bool hasAntiAircraft = false;
    std::array<WeaponModEntry, Model::MAX_WEAPON_MODS> weaponMods33{};
    std::array<WeaponModEntry, Model::MAX_WEAPON_MODS> weaponMods44{};
    std::int32_t weaponMods33Count = 0;
    std::int32_t weaponMods44Count = 0;
    std::vector<WeaponSystem> weaponSystems;  // in order of first fitting
    std::int32_t turretMountCount = 0;
    std::int32_t weaponTV = 0;
    const SAManager* saCatalogue = nullptr;
    std::vector<IdValueNode> saList;  // in order of addition
    std::int32_t saTV = 0;
};
