#pragma once
// Upgrades: extras the force manager buys for one unit of a force. The record of
// one upgrade of upgrades.dat, the catalogue that offers upgrades to a unit,
// prices them and answers every lookup, and the reader of the file.

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "io/data_file.h"

class Model;
class SAManager;
class WeaponManager;

constexpr std::int32_t UPGRADES_FILE_VERSION = 4;
constexpr int UPGRADE_FLAG_COUNT = 24;

class UpgradeRecord {
public:
    UpgradeRecord() = default;

    // Every field at once in declaration order, except that flag13 comes before
    // isPilot.
    void Set(int id_, const wxString& name_, bool flag0_, const wxString& cardLabel_, int value3_, float costFactor_,
             int maxCount_, bool forAircraft_, bool forZEK_, bool forInfantry_, bool forPoweredArmor_,
             bool forVehicle_, bool purchasable_, int value6_, int value7_, int value8_, int value9_, int value10_,
             int value11_, int value12_, bool isAmp_, bool isArmor_, bool isFIST_, bool isFireproof_,
             bool isMovement_, bool isCombatEngineer_, bool flag14_, bool flag13_, bool isPilot_, bool flag16_,
             bool flag17_, int command_, bool flag18_, bool flag19_, bool flag20_, int value14_, int value15_,
             int value16_, bool flag21_, bool flag22_, int value17_, bool printDescription_,
             const wxString& descriptionTitle_, const wxString& descriptionText_,
             const wxString& descriptionCode_);

    std::int32_t GetID() const { return id; }
    wxString GetName() const { return name; }
    bool GetFlag0() const { return flag0; }
    // The raw label; GetCardLabel falls back to the name.
    wxString GetCardLabelField() const { return cardLabel; }
    // The card label, or the name when the label is empty.
    wxString GetCardLabel() const { return cardLabel.empty() ? name : cardLabel; }
    std::int32_t GetValue3() const { return value3; }
    float GetCostFactor() const { return costFactor; }
    std::int32_t GetMaxCount() const { return maxCount; }
    bool IsForAircraft() const { return forAircraft; }
    bool IsForZEK() const { return forZEK; }
    bool IsForInfantry() const { return forInfantry; }
    bool IsForPoweredArmor() const { return forPoweredArmor; }
    bool IsForVehicle() const { return forVehicle; }
    bool IsPurchasable() const { return purchasable; }
    std::int32_t GetValue6() const { return value6; }
    std::int32_t GetValue7() const { return value7; }
    std::int32_t GetValue8() const { return value8; }
    std::int32_t GetValue9() const { return value9; }
    std::int32_t GetValue10() const { return value10; }
    std::int32_t GetValue11() const { return value11; }
    std::int32_t GetValue12() const { return value12; }
    bool IsAmp() const { return isAmp; }
    bool IsArmor() const { return isArmor; }
    bool IsFIST() const { return isFIST; }
    bool IsFireproof() const { return isFireproof; }
    bool IsMovement() const { return isMovement; }
    bool IsCombatEngineer() const { return isCombatEngineer; }
    bool GetFlag14() const { return flag14; }
    bool IsPilot() const { return isPilot; }
    bool GetFlag13() const { return flag13; }
    bool GetFlag16() const { return flag16; }
    bool GetFlag17() const { return flag17; }
    std::int32_t GetCommand() const { return command; }
    bool GetFlag18() const { return flag18; }
    bool GetFlag19() const { return flag19; }
    bool GetFlag20() const { return flag20; }
    std::int32_t GetValue14() const { return value14; }
    std::int32_t GetValue15() const { return value15; }
    std::int32_t GetValue16() const { return value16; }
    bool GetFlag21() const { return flag21; }
    bool GetFlag22() const { return flag22; }
    std::int32_t GetValue17() const { return value17; }
    bool GetPrintDescription() const { return printDescription; }
    wxString GetDescriptionTitle() const { return descriptionTitle; }
    wxString GetDescriptionText() const { return descriptionText; }
    wxString GetDescriptionCode() const { return descriptionCode; }

private:
    std::int32_t id = 0;  // position in upgrades.dat; travels with the record when sorted
    wxString name;
    bool flag0 = false;  // shown on data cards
    wxString cardLabel;
    std::int32_t value3 = 0;  // sort key of the card-text entry
    float costFactor = 0.0f;
    std::int32_t maxCount = 0;
    bool forAircraft = false;
    bool forZEK = false;
    bool forInfantry = false;      // Light and Heavy infantry
    bool forPoweredArmor = false;  // Powered infantry
    bool forVehicle = false;
    bool purchasable = false;
    std::int32_t value6 = -1;  // SA the upgrade gives its unit
    std::int32_t value7 = 0;   // armor modifier
    std::int32_t value8 = 0;   // movement modifier
    std::int32_t value9 = 0;   // C3 value
    std::int32_t value10 = 0;  // Amp: first RAV bonus
    std::int32_t value11 = 0;  // Amp: second RAV bonus
    std::int32_t value12 = 0;  // transport mode
    bool isAmp = false;
    bool isArmor = false;
    bool isFIST = false;
    bool isFireproof = false;
    bool isMovement = false;
    bool isCombatEngineer = false;
    bool flag14 = false;  // makes its unit the force's officer
    bool isPilot = false;
    bool flag13 = false;  // officer form of the command rule
    bool flag16 = false;  // Active Phased Array kind
    bool flag17 = false;  // ECM kind
    std::int32_t command = 0;  // damage-track threshold
    bool flag18 = false;       // squad-wide
    bool flag19 = false;       // refused with an aircraft in the squad
    bool flag20 = false;       // refused with a vehicle in the squad
    std::int32_t value14 = -1;  // SA that excludes the upgrade
    std::int32_t value15 = -1;  // weapon bought per mount
    std::int32_t value16 = -1;  // weapon whose mounts multiply the cost
    bool flag21 = false;        // needs a weapon that uses ammo
    bool flag22 = false;        // needs Active Phased Array or ECM
    std::int32_t value17 = -1;  // SA the unit must have
    bool printDescription = false;
    wxString descriptionTitle;
    wxString descriptionText;  // printed in parentheses after the description title
    wxString descriptionCode;  // the rule text, printed as the wrapped body
};

class UpgradeManager {
public:
    static constexpr int CAPACITY = 1000;

    UpgradeManager();

    // The catalogues the filter asks about SA kinds and ammo weapons; not owned.
    void SetCatalogues(SAManager* sa, WeaponManager* weapons);

    // Stores the upgrade at the next position, which becomes its id; its maxCount
    // becomes its allowance. Parameters as UpgradeRecord::Set without the id.
    // False, storing nothing, when the catalogue is full.
    bool Add(const wxString& name, bool flag0, const wxString& cardLabel, int value3, float costFactor, int maxCount,
             bool forAircraft, bool forZEK, bool forInfantry, bool forPoweredArmor, bool forVehicle, bool purchasable,
             int value6, int value7, int value8, int value9, int value10, int value11, int value12, bool isAmp,
             bool isArmor, bool isFIST, bool isFireproof, bool isMovement, bool isCombatEngineer, bool flag14,
             bool flag13, bool isPilot, bool flag16, bool flag17, int command, bool flag18, bool flag19,
             bool flag20, int value14, int value15, int value16, bool flag21, bool flag22, int value17,
             bool printDescription, const wxString& descriptionTitle, const wxString& descriptionText,
             const wxString& descriptionCode);

    // Sort column 0, ascending, usage cleared, no unit. The available list is
    // left as it is until the next filter.
    void ResetUsage();
    std::int32_t GetCount() const { return count; }
    // The record at a catalogue position in the current order (a default record
    // outside 0 .. count-1).
    const UpgradeRecord& GetRecord(int position) const;
    // The record with this id, or null.
    const UpgradeRecord* FindByID(int id) const;

    // The same column again flips the direction; another column sorts ascending.
    // Column 0 sorts by name, a positive column by cost factor, a negative one
    // not at all. The available list is not rebuilt.
    void Sort(int column);
    void ApplySort();
    // Stable, in the current direction: names by UTF-16 code units (case-
    // sensitive, a prefix first), factors as floats.
    void SortByName();
    void SortByFactor();
    std::int32_t GetSortColumn() const { return sortColumn; }
    bool IsAscending() const { return ascending; }

    // Stores the unit (not owned; null for none) and rebuilds the available list.
    void SetModel(const Model* unit);
    const Model* GetModel() const { return model; }
    // Lists, in catalogue order, the upgrades the stored unit may be offered;
    // nothing without a unit.
    void FilterForModel();

    // Available upgrade i, 0 .. availableCount-1; outside, "" and 0.
    std::int32_t GetAvailableCount() const { return availableCount; }
    wxString GetAvailableName(int i) const;
    // The factor cut to one decimal, a trailing ".0" dropped: 1.25 "1.2", 2.0 "2".
    wxString GetAvailableFactorText(int i) const;
    bool IsAvailableByName(const wxString& name) const;
    std::int32_t GetAvailableCost(int i, int base) const;
    std::int32_t GetAvailableCostTimes(int i, int base, int n) const;

    // factor x base + 0.5 truncated, in double precision from the 32-bit factor;
    // 0 for an absent id. GetCostTimes multiplies the base by n first.
    std::int32_t GetCost(int id, int base) const;
    std::int32_t GetCostTimes(int id, int base, int n) const;

    // Lookups by id; the value after each is returned when no record has it.
    wxString GetNameByID(int id) const;              // "None"
    wxString GetCardLabelByID(int id) const;         // "None"
    wxString GetDescriptionTitleByID(int id) const;  // "ERROR"
    wxString GetDescriptionTextByID(int id) const;   // "ERROR"
    wxString GetDescriptionCodeByID(int id) const;   // "ERROR"
    std::int32_t GetMaxCountByID(int id) const;      // -1
    std::int32_t GetValue6ByID(int id) const;        // -1
    std::int32_t GetValue7ByID(int id) const;        // 0
    std::int32_t GetValue8ByID(int id) const;        // 0
    std::int32_t GetValue9ByID(int id) const;        // 0
    std::int32_t GetValue10ByID(int id) const;       // 0
    std::int32_t GetValue11ByID(int id) const;       // 0
    std::int32_t GetValue12ByID(int id) const;       // 0
    std::int32_t GetCommandByID(int id) const;       // -1
    std::int32_t GetValue15ByID(int id) const;       // -1
    std::int32_t GetValue16ByID(int id) const;       // -1
    // The flag lookups answer false for an absent id.
    bool IsAmpByID(int id) const;
    bool IsArmorUpgradeByID(int id) const;
    bool IsFISTUpgradeByID(int id) const;
    bool IsMovementUpgradeByID(int id) const;
    bool IsCombatEngineerByID(int id) const;
    bool GetFlag13ByID(int id) const;
    bool GetFlag14ByID(int id) const;
    bool IsPilotByID(int id) const;
    bool GetFlag16ByID(int id) const;
    bool GetFlag17ByID(int id) const;
    bool GetFlag18ByID(int id) const;
    bool GetFlag19ByID(int id) const;
    bool GetFlag20ByID(int id) const;
    bool GetFlag22ByID(int id) const;
    bool GetPrintDescriptionByID(int id) const;

    // Lookups by exact, case-sensitive name; the first record in the current
    // order wins.
    std::int32_t GetIDByName(const wxString& name) const;        // 0 (also the first upgrade's id)
    std::int32_t GetMaxCountByName(const wxString& name) const;  // -1
    bool GetFlag0ByName(const wxString& name) const;             // false
    std::int32_t GetValue3ByName(const wxString& name) const;    // -1

private:
    const UpgradeRecord* FindByName(const wxString& name) const;
    const UpgradeRecord* AvailableAt(int i) const;
    bool Offered(const UpgradeRecord& record) const;
    // Reorders the catalogue by repeated extraction of the smallest (or largest)
    // remaining key; before(a, b) says key a is strictly below key b.
    template <class Before>
    void SelectionSort(Before before);

    std::int32_t sortColumn = 0;
    bool ascending = true;
    std::int32_t count = 0;
    // Both record tables are made at their full size once and never resized.
    std::vector<UpgradeRecord> available;
    std::vector<UpgradeRecord> catalogue;
    std::vector<std::int32_t> used;       // by position at the time of Add
    std::vector<std::int32_t> allowance;  // by position at the time of Add
    SAManager* saManager = nullptr;
    WeaponManager* weaponManager = nullptr;
    std::int32_t availableCount = 0;
    const Model* model = nullptr;
};

// Reads upgrades.dat (version 4) into the catalogue, each record with its file
// position as id. All or nothing: a missing, mismatched, short or over-full file
// leaves the catalogue as it was. The caller sorts afterwards and shows the fatal
// box on failure.
DataFileStatus LoadUpgradesFile(const wxString& path, UpgradeManager& manager);
