#pragma once
// A model of the force manager's library: the finished, read-only summary of one
// model file (identity, derived statistics, weapon systems, special abilities and
// the weapon modifications made by SA 33 and SA 44), with the small records it is
// made of. The squads, the unit filters, the generator, the upgrade catalogue and
// the data cards read models only through the accessors below.
//
// The chains of the model are kept as vectors in chain order; a model owns them
// and is a plain value (copying a model copies its chains).

#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

// Where a weapon mount sits. The order is the stored one (Front, Back, Right,
// Left, Turret, Unassigned), which is not the order the model file lists its
// location blocks in.
enum WeaponLocation {
    WL_FRONT = 0,       // F
    WL_BACK = 1,        // B
    WL_RIGHT = 2,       // R
    WL_LEFT = 3,        // L
    WL_TURRET = 4,      // T
    WL_UNASSIGNED = 5,  // U
};
constexpr int WEAPON_LOCATION_COUNT = 6;
// Unassigned mounts are flagged but not counted.
constexpr int COUNTED_LOCATION_COUNT = 5;

// One {id, value} entry of a special-ability or upgrade chain. In a model's SA
// chain id is the SA id and value is -1; a squad member's upgrade chain keeps the
// upgrade id and the SA that the upgrade gives.
struct IdValueNode {
    std::int32_t id = 0;
    std::int32_t value = 0;

    void Set(int newId, int newValue)
    {
        id = newId;
        value = newValue;
    }
};

// One weapon fitted to a model with all its mounts.
class WeaponSystem {
public:
    // The empty system: no name, id 0, no mount.
    WeaponSystem();

    // One more mount: id and name are (re)set, the count grows by one, the
    // location is flagged and, for Front to Turret, counted. A location outside
    // 0..5 changes only id, name and count.
    void AddMount(int weaponId, const wxString& weaponName, int location);

    std::int32_t GetId() const { return id; }
    wxString GetName() const { return name; }
    // Mounts over all locations.
    std::int32_t GetCount() const { return count; }
    // Whether a mount sits at the location; false outside 0..5.
    bool HasLocation(int location) const;
    // Mounts at Front to Turret; 0 for Unassigned and outside 0..4.
    std::int32_t GetLocationCount(int location) const;

private:
    std::int32_t id = 0;
    wxString name;
    std::int32_t count = 0;
    std::array<bool, WEAPON_LOCATION_COUNT> locationFlags{};
    std::array<std::int32_t, COUNTED_LOCATION_COUNT> locationCounts{};
};

// One weapon modification made by SA 33 or SA 44. The construction program's
// modification list uses the same entry; its empty entries carry SA id -1
// (construct them with WeaponModEntry(-1)), the library's carry 0.
class WeaponModEntry {
public:
    // The empty entry: no weapon name, every number 0.
    WeaponModEntry() = default;
    // The empty entry with another SA id standing for "none".
    explicit WeaponModEntry(int emptySAId) : saId(emptySAId) {}

    void Set(const wxString& newWeaponName, int newRAV1Bonus, int newRAV2Bonus, int newCost, int newSAId);

    wxString GetWeaponName() const { return weaponName; }
    std::int32_t GetSAId() const { return saId; }
    std::int32_t GetRAV1Bonus() const { return rav1Bonus; }
    std::int32_t GetRAV2Bonus() const { return rav2Bonus; }
    std::int32_t GetCost() const { return cost; }

private:
    wxString weaponName;
    std::int32_t saId = 0;
    std::int32_t rav1Bonus = 0;
    std::int32_t rav2Bonus = 0;
    std::int32_t cost = 0;
};

class Model {
public:
    // Modifications kept per kind (SA 33, SA 44); further entries are dropped.
    static constexpr int MAX_WEAPON_MODS = 4;

    // An empty model (type 0, no weapon, no SA); a placeholder, never in a library.
    Model() = default;
    // Every value in field order. The chains are taken over as given; of each
    // modification list only the first MAX_WEAPON_MODS entries are kept.
    Model(std::vector<WeaponSystem> weaponSystemChain, std::vector<IdValueNode> saChain, const wxString& modelName,
          bool isOfficial, int modelType, int modelMovementClass, int modelAffiliationId,
          const wxString& modelAffiliationName, int modelTask, int modelSize, int modelSizeClass, int modelMV,
          int modelAV, int modelDC, int modelDCModifier, int modelCloseAssaultSecond, int modelCloseAssaultFirst,
          int modelTV, std::vector<WeaponModEntry> mods33, std::vector<WeaponModEntry> mods44);

    wxString GetName() const { return name; }
    bool IsOfficial() const { return official; }
    std::int32_t GetAffiliationId() const { return affiliationId; }
    wxString GetAffiliationName() const { return affiliationName; }
    std::int32_t GetType() const { return type; }
    std::int32_t GetTask() const { return task; }
    std::int32_t GetSizeClass() const { return sizeClass; }
    std::int32_t GetMovementClass() const { return movementClass; }
    // Damage-track length.
    std::int32_t GetSize() const { return size; }
    std::int32_t GetAV() const { return av; }
    std::int32_t GetMV() const { return mv; }
    // Computed with the weapons' first RAV values; printed before the slash.
    std::int32_t GetCloseAssaultSecond() const { return closeAssaultSecond; }
    // Computed with the weapons' second RAV values; printed after the slash.
    std::int32_t GetCloseAssaultFirst() const { return closeAssaultFirst; }
    std::int32_t GetDC() const { return dc; }
    std::int32_t GetDCModifier() const { return dcModifier; }
    std::int32_t GetTV() const { return tv; }

    // Weapon systems in the order they were first fitted. For every indexed
    // accessor a negative index means the first entry; an index at or past the
    // count (or any index of an empty chain) gives the fall-back noted.
    std::int32_t GetWeaponSystemCount() const { return static_cast<std::int32_t>(weaponSystems.size()); }
    std::int32_t GetWeaponSystemId(int i) const;         // -1
    wxString GetWeaponSystemName(int i) const;           // ""
    std::int32_t GetWeaponMountCount(int i) const;       // 0
    const WeaponSystem* GetWeaponSystem(int i) const;    // null
    // The first system with exactly this name, or null.
    const WeaponSystem* FindWeaponSystem(const wxString& weaponName) const;
    const std::vector<WeaponSystem>& GetWeaponSystems() const { return weaponSystems; }

    // SA entries in chain order; an SA may occur more than once.
    std::int32_t GetSACount() const { return static_cast<std::int32_t>(saList.size()); }
    std::int32_t GetSAId(int i) const;                   // -1
    bool HasSA(int saId) const;
    std::int32_t CountSA(int saId) const;
    const std::vector<IdValueNode>& GetSAList() const { return saList; }

    // The RAV bonus that the modifications give a weapon: the last SA 33 entry
    // naming it counts (it replaces earlier ones), and every SA 44 entry naming it
    // adds to that. 0 when none names it. Names match exactly.
    std::int32_t GetWeaponRAV1Bonus(const wxString& weaponName) const;
    std::int32_t GetWeaponRAV2Bonus(const wxString& weaponName) const;
    bool HasWeaponMod33(const wxString& weaponName) const;
    bool HasWeaponMod44(const wxString& weaponName) const;
    const std::vector<WeaponModEntry>& GetWeaponMods33() const { return weaponMods33; }
    const std::vector<WeaponModEntry>& GetWeaponMods44() const { return weaponMods44; }
    std::int32_t GetWeaponMods33Count() const { return static_cast<std::int32_t>(weaponMods33.size()); }
    std::int32_t GetWeaponMods44Count() const { return static_cast<std::int32_t>(weaponMods44.size()); }

private:
    // Position in a chain of n entries for index i, or -1 when there is none.
    static int ChainPosition(int i, std::size_t n);
    std::int32_t WeaponBonus(const wxString& weaponName, bool second) const;

    std::vector<WeaponSystem> weaponSystems;
    std::vector<IdValueNode> saList;
    wxString name;
    bool official = false;
    std::int32_t type = 0;
    std::int32_t movementClass = 0;
    std::int32_t affiliationId = 0;
    wxString affiliationName;
    std::int32_t task = 0;
    std::int32_t size = 0;
    std::int32_t sizeClass = 0;
    std::int32_t mv = 0;
    std::int32_t av = 0;
    std::int32_t dc = 0;
    std::int32_t dcModifier = 0;
    std::int32_t closeAssaultSecond = 0;
    std::int32_t closeAssaultFirst = 0;
    std::int32_t tv = 0;
    std::vector<WeaponModEntry> weaponMods33;
    std::vector<WeaponModEntry> weaponMods44;
};

// The close-assault base of a model: a ZEK by its size (11 and more 4, 9..10 3,
// 5..8 2, else 1), infantry 2 when Powered (class 3) and 1 otherwise, every other
// type 0.
int CloseAssaultBase(int type, int movementClass, int size);

// A close-assault value: base + a + b + c with a = av / 5, b = ravSum / 10 and
// c = (2 (av - 5a) + (ravSum - 10b) + 5) / 10, each quotient truncated toward
// zero. For non-negative values this is base + (2 av + ravSum + 5) / 10. A
// model's "second" value takes the sum of the mounts' positive first RAV values,
// its "first" value the sum of their positive second RAV values.
int CloseAssaultValue(int base, int av, int ravSum);
