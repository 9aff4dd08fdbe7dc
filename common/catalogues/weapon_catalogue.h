#pragma once
// The weapon catalogue: one record per weapon of weapons.dat, the list of weapons
// that pass the current filter, usage counts, a small loadout, and the lookups by
// weapon id and name that the cards, the force document and the design rules use.
//
// Both programs use this one class. The force manager filters with six values and
// sorts by a grid column; the construction program filters with a seventh value
// (Quad ZEK) and sorts by list order only. Both forms are here as overloads.

#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "catalogues/name_index.h"
#include "io/data_file.h"
#include "ui/app_kind.h"

// One weapon. Its id is its position in weapons.dat and never changes.
class WeaponRecord {
public:
    static constexpr int SA_SLOTS = 6;

    WeaponRecord();

    // Every field at once, in field order, the six weapon-SA slots after cardText.
    void Set(int id, const wxString& name, float ravFloor, int range, bool hasRAV, int rav1, int rav2,
             const wxString& cardText, int sa1, int sa2, int sa3, int sa4, int sa5, int sa6, float hardPoints,
             int cardOrder, int sizeClass, bool forAircraft, bool forZEK, bool forQuadZEK, bool forVehicle,
             bool forInfantry, bool forPoweredArmor, bool cannotBeAmped, int maxCount, int tv, bool usesAmmo,
             int grantedSA, bool purchasable, int listOrder);
    // The construction program's form: no weapon-SA slots (they are left empty).
    void Set(int id, const wxString& name, float ravFloor, int range, bool hasRAV, int rav1, int rav2,
             const wxString& cardText, float hardPoints, int cardOrder, int sizeClass, bool forAircraft,
             bool forZEK, bool forQuadZEK, bool forVehicle, bool forInfantry, bool forPoweredArmor,
             bool cannotBeAmped, int maxCount, int tv, bool usesAmmo, int grantedSA, bool purchasable,
             int listOrder);
    void SetID(int newID) { id = newID; }

    int GetID() const { return id; }
    const wxString& GetName() const { return name; }
    float GetRAVFloor() const { return ravFloor; }
    int GetRange() const { return range; }
    bool HasRAV() const { return hasRAV; }
    int GetRAV1() const { return rav1; }
    int GetRAV2() const { return rav2; }
    wxString GetCardText() const { return cardText; }
    float GetHardPoints() const { return hardPoints; }
    int GetCardOrder() const { return cardOrder; }
    int GetSizeClass() const { return sizeClass; }
    bool IsForAircraft() const { return forAircraft; }
    bool IsForZEK() const { return forZEK; }
    bool IsForQuadZEK() const { return forQuadZEK; }
    bool IsForVehicle() const { return forVehicle; }
    bool IsForInfantry() const { return forInfantry; }
    bool IsForPoweredArmor() const { return forPoweredArmor; }
    bool CannotBeAmped() const { return cannotBeAmped; }
    int GetMaxCount() const { return maxCount; }
    int GetTV() const { return tv; }
    bool UsesAmmo() const { return usesAmmo; }
    int GetGrantedSA() const { return grantedSA; }
    bool IsPurchasable() const { return purchasable; }
    int GetListOrder() const { return listOrder; }

    // Slot 1 to 6; -1 for any other slot number. A negative index is an empty slot.
    int GetWeaponSA(int slot) const;
    // rav1 / rav2 when the weapon has RAV values, else 0.
    int GetRAV1IfAny() const { return hasRAV ? rav1 : 0; }
    int GetRAV2IfAny() const { return hasRAV ? rav2 : 0; }

    wxString GetTVText() const;
    wxString GetHardPointsText() const;
    // "na" when both values are -100, else "a/b" with "-" standing for -100.
    wxString GetRAVText() const;

private:
    int id = 0;
    wxString name;
    float ravFloor = 0.0f;
    int range = 0;
    bool hasRAV = false;
    int rav1 = 0;
    int rav2 = 0;
    wxString cardText;
    std::array<int, SA_SLOTS> weaponSA;
    float hardPoints = 0.0f;
    int cardOrder = 0;
    int sizeClass = 0;
    bool forAircraft = false;
    bool forZEK = false;
    bool forQuadZEK = false;
    bool forVehicle = false;
    bool forInfantry = false;
    bool forPoweredArmor = false;
    bool cannotBeAmped = false;
    int maxCount = 0;
    int tv = 0;
    bool usesAmmo = false;
    int grantedSA = -1;
    bool purchasable = false;
    int listOrder = 0;
};

class WeaponManager {
public:
    static constexpr int CAPACITY = 1000;
    static constexpr int LOADOUT_CAPACITY = 4;

    WeaponManager();

    // Stores a copy of the record at the next position, which becomes its id (the
    // record's own id is ignored), and makes its maxCount the weapon's allowance.
    // False, storing nothing, when the catalogue already holds CAPACITY records.
    bool Add(const WeaponRecord& record);
    // The same with the record's values in field order, without the id.
    bool Add(const wxString& name, float ravFloor, int range, bool hasRAV, int rav1, int rav2,
             const wxString& cardText, int sa1, int sa2, int sa3, int sa4, int sa5, int sa6, float hardPoints,
             int cardOrder, int sizeClass, bool forAircraft, bool forZEK, bool forQuadZEK, bool forVehicle,
             bool forInfantry, bool forPoweredArmor, bool cannotBeAmped, int maxCount, int tv, bool usesAmmo,
             int grantedSA, bool purchasable, int listOrder);
    // The construction program's form, without the weapon-SA slots.
    bool Add(const wxString& name, float ravFloor, int range, bool hasRAV, int rav1, int rav2,
             const wxString& cardText, float hardPoints, int cardOrder, int sizeClass, bool forAircraft,
             bool forZEK, bool forQuadZEK, bool forVehicle, bool forInfantry, bool forPoweredArmor,
             bool cannotBeAmped, int maxCount, int tv, bool usesAmmo, int grantedSA, bool purchasable,
             int listOrder);

    // Starts afresh: no sort column, usage counts and loadout cleared, size limit 0
    // and the aircraft, ZEK, vehicle and infantry filter flags cleared. The
    // powered-armour and Quad ZEK flags keep their values. Then filters.
    void Reset();
    // The force manager's filter (no Quad ZEK rule).
    void SetFilter(int sizeLimit, bool aircraft, bool zek, bool vehicle, bool infantry, bool poweredArmor);
    // The construction program's filter: with zek and quadZek set, a weapon must be
    // for Quad ZEKs rather than for ZEKs; quadZek alone requests nothing.
    void SetFilter(int sizeLimit, bool aircraft, bool zek, bool quadZek, bool vehicle, bool infantry,
                   bool poweredArmor);
    // Rebuilds the available list from the catalogue, in catalogue order.
    void ApplyFilter();
    // The force manager's grid sort: column 0 list order, 1 RAV text, 2 TV; the same
    // column again flips the direction; another column keeps the order. Stable.
    // The available list is not rebuilt.
    void Sort(int column);
    // The construction program's sort: list order, ascending, stable. Leaves the
    // grid's sort column and direction alone.
    void Sort();

    int GetCount() const { return count; }
    int GetAvailableCount() const { return availableCount; }
    int GetSortColumn() const { return sortColumn; }
    bool IsAscending() const { return ascending; }
    // The record at a catalogue position in the current order (a default record
    // outside 0 .. count-1).
    const WeaponRecord& GetRecord(int position) const;

    // The id of available weapon i; -1 outside 0 .. availableCount-1.
    int GetAvailableID(int i) const;
    // The record of a weapon id, or null.
    const WeaponRecord* GetRecordByID(int id) const { return FindByID(id); }
    // The record the by-name lookups answer from (the first of that exact
    // name), or null.
    const WeaponRecord* GetRecordByName(const wxString& name) const { return FindByName(name); }
    // GetRecordByName(record.GetName()) for a record of this catalogue, with no
    // look-up while no two records share a name.
    const WeaponRecord* GetFirstRecordNamedAs(const WeaponRecord& record) const
    {
        return duplicateNames ? FindByName(record.GetName()) : &record;
    }
    // Available weapon i, 0 .. availableCount-1 ("" outside).
    wxString GetAvailableName(int i) const;
    wxString GetAvailableRAVText(int i) const;
    wxString GetAvailableHardPointsText(int i) const;
    wxString GetAvailableTVText(int i) const;

    // Lookups by weapon id; the value after each is returned when no record has it.
    wxString GetNameByID(int id) const;           // ""
    int GetTVByID(int id) const;                   // 0
    int GetMaxCountByID(int id) const;             // 0
    int GetWeaponSAByID(int id, int slot) const;   // -1, also for a slot outside 1 to 6

    // Lookups by exact, case-sensitive name; the first record of a name wins.
    int GetIDByName(const wxString& name) const;             // -1
    float GetRAVFloorByName(const wxString& name) const;     // 0.0
    int GetRangeByName(const wxString& name) const;          // -1
    int GetCardOrderByName(const wxString& name) const;      // -1
    int GetGrantedSAByName(const wxString& name) const;      // -1
    int GetRAV1ByName(const wxString& name) const;           // -1
    int GetRAV2ByName(const wxString& name) const;           // -1
    bool HasRAVByName(const wxString& name) const;           // false
    int GetRAV1IfAnyByName(const wxString& name) const;      // 0
    int GetRAV2IfAnyByName(const wxString& name) const;      // 0
    float GetHardPointsByName(const wxString& name) const;   // 0.0
    int GetTVByName(const wxString& name) const;             // 0
    int GetSizeClassByName(const wxString& name) const;      // 0
    bool UsesAmmoByName(const wxString& name) const;         // false
    bool CanBeAmpedByName(const wxString& name) const;       // false
    wxString GetCardTextByName(const wxString& name) const;  // ""
    // How many more of the weapon one model may take: allowance - used.
    int GetRemainingByName(const wxString& name) const;      // 0
    // used += delta (delta may be negative); nothing for an unknown name.
    void AddUsageByName(const wxString& name, int delta);
    // True when the available list (not the catalogue) has a weapon of that name.
    bool IsAvailableByName(const wxString& name) const;

    // The loadout: at most four weapon types of the model under design.
    bool AddToLoadout(const wxString& name, int amount);
    bool RemoveFromLoadout(const wxString& name, int amount);
    bool IsInLoadout(const wxString& name) const;
    bool LoadoutUsesAmmo() const;
    int GetLoadoutCount() const { return loadoutCount; }
    wxString GetLoadoutName(int i) const;   // "" outside 0 .. loadoutCount-1
    int GetLoadoutAmount(int i) const;      // 0 outside

    // Pair marks of model-file weapon names (" (M)", " (S)"); no state is read.
    static bool HasBracketSuffix(const wxString& name);
    static bool HasMatchedSuffix(const wxString& name);
    static wxString StripBracketSuffix(const wxString& name);

private:
    const WeaponRecord* FindByID(int id) const;
    const WeaponRecord* FindByName(const wxString& name) const;
    int FindLoadout(const wxString& name) const;
    bool Passes(const WeaponRecord& record) const;
    // The lookups by id and by name, rebuilt whenever the order changes.
    void RebuildIndexes();
    void IndexRecord(int position);

    int count = 0;
    std::vector<WeaponRecord> available;   // CAPACITY records, sized once
    std::vector<WeaponRecord> catalogue;   // CAPACITY records, sized once
    std::vector<int> used;                 // per weapon id
    std::vector<int> allowance;            // per weapon id
    std::vector<int> positionOfId;         // per weapon id: where it stands in catalogue
    NameIndex names;                       // first position of each name
    bool duplicateNames = false;           // some name stands on more than one record
    int loadoutCount = 0;
    std::array<int, LOADOUT_CAPACITY> loadoutAmount{};
    std::array<wxString, LOADOUT_CAPACITY> loadoutName;
    int availableCount = 0;
    int sizeLimit = 0;
    bool filterAircraft = false;
    bool filterZEK = false;
    bool filterQuadZEK = false;
    bool filterVehicle = false;
    bool filterInfantry = false;
    bool filterPoweredArmor = false;
    int sortColumn = -1;
    bool ascending = true;
};

// Reads weapons.dat (version 5, at most CAPACITY records) into an empty manager.
// On Ok every record is added, then the manager is Reset and sorted: by column 0
// for the force manager, by list order for the construction program. On any
// other status the manager is left untouched. The caller shows the fatal box.
DataFileStatus LoadWeaponsFile(const wxString& path, WeaponManager& manager, AppKind app);
