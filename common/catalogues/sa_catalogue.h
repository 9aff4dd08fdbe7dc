#pragma once
// Special abilities (SA): the record of one SA, the catalogue that both programs
// fill from sa.dat, and the reader of that file.
//
// One record and one catalogue serve both programs: the construction program
// ignores the description fields and the affiliation it passes to SetFilter;
// the force manager never counts usage.

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "catalogues/name_index.h"
#include "io/data_file.h"

class SARecord {
public:
    // Number of model kinds an SA can be offered to (flag bits 1 to 8).
    static constexpr int KIND_COUNT = 8;

    SARecord() = default;

    // Sets every field at once, in declaration order (not the file order).
    void Set(std::int32_t id, const wxString& name, float hardPoints, bool onCard, std::int32_t cardOrder,
             bool forAircraft, bool forFixedWing, bool forZEK, bool forQuadZEK, bool forVehicle, bool forGravVehicle,
             bool forInfantry, bool forPoweredArmor, std::int32_t maxCount, std::int32_t tv, std::int32_t avBonus,
             std::int32_t mvBonus, std::int32_t dcBonus, std::int32_t rav1Bonus, std::int32_t rav2Bonus,
             std::int32_t prerequisiteSA, std::int32_t grantedSA1, std::int32_t grantedSA2, std::int32_t grantedSA3,
             bool isActivePhasedArray, bool needsAmmoWeapon, bool isArmorSA, bool isECM, bool isFireproof,
             bool isChassisModification, bool isTargetingComputer, bool isReinforced, bool isCombatEngineer,
             bool isFIST, bool flag19, bool isAntiAircraft, bool purchasable, bool multiplied,
             std::int32_t sizeBonus, std::int32_t extraValue, std::int32_t minSize, bool printDescription = false,
             const wxString& descriptionTitle = wxString(), const wxString& descriptionText = wxString(),
             const wxString& descriptionCode = wxString());

    std::int32_t GetID() const { return id_; }
    const wxString& GetName() const { return name_; }
    float GetHardPoints() const { return hardPoints_; }
    bool IsOnCard() const { return onCard_; }
    std::int32_t GetCardOrder() const { return cardOrder_; }
    bool IsForAircraft() const { return forAircraft_; }
    bool IsForFixedWing() const { return forFixedWing_; }
    bool IsForZEK() const { return forZEK_; }
    bool IsForQuadZEK() const { return forQuadZEK_; }
    bool IsForVehicle() const { return forVehicle_; }
    bool IsForGravVehicle() const { return forGravVehicle_; }
    bool IsForInfantry() const { return forInfantry_; }
    bool IsForPoweredArmor() const { return forPoweredArmor_; }
    // Kind k from 0 to 7 in the order of the kind flags; false outside that range.
    bool IsForKind(int k) const;
    std::int32_t GetMaxCount() const { return maxCount_; }
    std::int32_t GetTV() const { return tv_; }
    std::int32_t GetAVBonus() const { return avBonus_; }
    std::int32_t GetMVBonus() const { return mvBonus_; }
    std::int32_t GetDCBonus() const { return dcBonus_; }
    std::int32_t GetRAV1Bonus() const { return rav1Bonus_; }
    std::int32_t GetRAV2Bonus() const { return rav2Bonus_; }
    std::int32_t GetPrerequisiteSA() const { return prerequisiteSA_; }
    std::int32_t GetGrantedSA1() const { return grantedSA1_; }
    std::int32_t GetGrantedSA2() const { return grantedSA2_; }
    std::int32_t GetGrantedSA3() const { return grantedSA3_; }
    bool IsActivePhasedArray() const { return isActivePhasedArray_; }
    bool NeedsAmmoWeapon() const { return needsAmmoWeapon_; }
    bool IsArmorSA() const { return isArmorSA_; }
    bool IsECM() const { return isECM_; }
    bool IsFireproof() const { return isFireproof_; }
    bool IsChassisModification() const { return isChassisModification_; }
    bool IsTargetingComputer() const { return isTargetingComputer_; }
    bool IsReinforced() const { return isReinforced_; }
    bool IsCombatEngineer() const { return isCombatEngineer_; }
    bool IsFIST() const { return isFIST_; }
    bool GetFlag19() const { return flag19_; }
    bool IsAntiAircraft() const { return isAntiAircraft_; }
    bool IsPurchasable() const { return purchasable_; }
    bool IsMultiplied() const { return multiplied_; }
    std::int32_t GetSizeBonus() const { return sizeBonus_; }
    std::int32_t GetExtraValue() const { return extraValue_; }
    std::int32_t GetMinSize() const { return minSize_; }
    bool GetPrintDescription() const { return printDescription_; }
    wxString GetDescriptionTitle() const { return descriptionTitle_; }
    wxString GetDescriptionText() const { return descriptionText_; }
    wxString GetDescriptionCode() const { return descriptionCode_; }

    // Hard points as the grids show them ("1.5", "1"; see HardPointsText).
    wxString GetHardPointsText() const;
    // TV with "%i".
    wxString GetTVText() const;

private:
    std::int32_t id_ = 0;
    wxString name_;
    float hardPoints_ = 0.0f;
    bool onCard_ = false;
    std::int32_t cardOrder_ = 0;
    bool forAircraft_ = false;
    bool forFixedWing_ = false;
    bool forZEK_ = false;
    bool forQuadZEK_ = false;
    bool forVehicle_ = false;
    bool forGravVehicle_ = false;
    bool forInfantry_ = false;
    bool forPoweredArmor_ = false;
    std::int32_t maxCount_ = 0;
    std::int32_t tv_ = 0;
    std::int32_t avBonus_ = 0;
    std::int32_t mvBonus_ = 0;
    std::int32_t dcBonus_ = 0;
    std::int32_t rav1Bonus_ = 0;
    std::int32_t rav2Bonus_ = 0;
    std::int32_t prerequisiteSA_ = -1;
    std::int32_t grantedSA1_ = -1;
    std::int32_t grantedSA2_ = -1;
    std::int32_t grantedSA3_ = -1;
    bool isActivePhasedArray_ = false;
    bool needsAmmoWeapon_ = false;
    bool isArmorSA_ = false;
    bool isECM_ = false;
    bool isFireproof_ = false;
    bool isChassisModification_ = false;
    bool isTargetingComputer_ = false;
    bool isReinforced_ = false;
    bool isCombatEngineer_ = false;
    bool isFIST_ = false;
    bool flag19_ = false;
    bool isAntiAircraft_ = false;
    bool purchasable_ = false;
    bool multiplied_ = false;
    std::int32_t sizeBonus_ = 0;
    std::int32_t extraValue_ = 0;
    std::int32_t minSize_ = 0;
    bool printDescription_ = false;
    wxString descriptionTitle_;
    wxString descriptionText_;  // printed in parentheses after the description title
    wxString descriptionCode_;  // the rule text, printed as the wrapped body
};

// The SA catalogue: every SA of sa.dat (sorted by name after loading, each
// record keeping its file position as id), the available list of the last
// filter, and how often each SA has been taken.
class SAManager {
public:
    static constexpr int CAPACITY = 1000;

    SAManager();

    // Stores the SA at the next position, whose number becomes its id. False,
    // and nothing stored, when the catalogue is full.
    bool Add(const wxString& name, float hardPoints, bool onCard, std::int32_t cardOrder, bool forAircraft,
             bool forFixedWing, bool forZEK, bool forQuadZEK, bool forVehicle, bool forGravVehicle, bool forInfantry,
             bool forPoweredArmor, std::int32_t maxCount, std::int32_t tv, std::int32_t avBonus,
             std::int32_t mvBonus, std::int32_t dcBonus, std::int32_t rav1Bonus, std::int32_t rav2Bonus,
             std::int32_t prerequisiteSA, std::int32_t grantedSA1, std::int32_t grantedSA2, std::int32_t grantedSA3,
             bool isActivePhasedArray, bool needsAmmoWeapon, bool isArmorSA, bool isECM, bool isFireproof,
             bool isChassisModification, bool isTargetingComputer, bool isReinforced, bool isCombatEngineer,
             bool isFIST, bool flag19, bool isAntiAircraft, bool purchasable, bool multiplied,
             std::int32_t sizeBonus, std::int32_t extraValue, std::int32_t minSize, bool printDescription = false,
             const wxString& descriptionTitle = wxString(), const wxString& descriptionText = wxString(),
             const wxString& descriptionCode = wxString());

    // Stable sort by name on UTF-16 code units (case-sensitive, a prefix first);
    // equal names keep their order. Ids, usage and the available list stay.
    void SortByName();

    // Requests model kinds (in the order of the kind flags) and a model size,
    // then rebuilds the available list.
    void SetFilter(bool forAircraft, bool forFixedWing, bool forZEK, bool forQuadZEK, bool forVehicle,
                   bool forGravVehicle, bool forInfantry, bool forPoweredArmor, std::int32_t size);
    // The construction program's form: the affiliation id leads; it is kept
    // but no rule reads it.
    void SetFilter(std::int32_t affiliation, bool forAircraft, bool forFixedWing, bool forZEK, bool forQuadZEK,
                   bool forVehicle, bool forGravVehicle, bool forInfantry, bool forPoweredArmor, std::int32_t size);
    // Lists the purchasable SAs that have every requested kind and a minimum
    // size not above the filter's size; no kind requested lists nothing.
    void ApplyFilter();
    // Clears every purchase and the first seven requested kinds (the size
    // stays), then rebuilds the available list.
    void ResetUsage();

    // Allowance minus purchases; 0 for a name not in the catalogue.
    std::int32_t GetRemainingByName(const wxString& name) const;
    // Adds delta to the purchases of the SA; a name not in the catalogue changes nothing.
    void AddUsageByName(const wxString& name, std::int32_t delta);

    std::int32_t GetCount() const { return count_; }
    std::int32_t GetAvailableCount() const { return availableCount_; }
    // The id of available record i; -1 outside the list.
    std::int32_t GetAvailableID(int i) const { return i >= 0 && i < availableCount_ ? available_[i] : -1; }
    // Available record i; an index outside the list gives an empty text.
    wxString GetAvailableName(int i) const;
    wxString GetAvailableHardPointsText(int i) const;
    wxString GetAvailableTVText(int i) const;
    bool IsAvailableByName(const wxString& name) const;

    std::int32_t GetAffiliation() const { return affiliation_; }

    // By-name lookups answer from the first record of that exact name in
    // catalogue order, else the fall-back noted.
    std::int32_t GetIDByName(const wxString& name) const;              // 0
    float GetHardPointsByName(const wxString& name) const;             // 0.0
    std::int32_t GetTVByName(const wxString& name) const;              // 0
    std::int32_t GetAVBonusByName(const wxString& name) const;         // 0
    std::int32_t GetMVBonusByName(const wxString& name) const;         // 0
    std::int32_t GetDCBonusByName(const wxString& name) const;         // 0
    std::int32_t GetRAV1BonusByName(const wxString& name) const;       // 0
    std::int32_t GetRAV2BonusByName(const wxString& name) const;       // 0
    std::int32_t GetPrerequisiteSAByName(const wxString& name) const;  // -1
    std::int32_t GetGrantedSA1ByName(const wxString& name) const;      // -1
    std::int32_t GetGrantedSA2ByName(const wxString& name) const;      // -1
    std::int32_t GetGrantedSA3ByName(const wxString& name) const;      // -1
    std::int32_t GetMaxCountByName(const wxString& name) const;        // -1
    std::int32_t GetCardOrderByName(const wxString& name) const;       // -1
    std::int32_t GetSizeBonusByName(const wxString& name) const;       // 0
    std::int32_t GetExtraValueByName(const wxString& name) const;      // 0
    // The flag lookups fall back to false.
    bool IsOnCardByName(const wxString& name) const;
    bool IsMultipliedByName(const wxString& name) const;
    bool IsActivePhasedArrayByName(const wxString& name) const;
    bool NeedsAmmoWeaponByName(const wxString& name) const;
    bool IsArmorSAByName(const wxString& name) const;
    bool IsECMByName(const wxString& name) const;
    bool IsFireproofByName(const wxString& name) const;
    bool IsChassisModificationByName(const wxString& name) const;
    bool IsTargetingComputerByName(const wxString& name) const;
    bool IsReinforcedByName(const wxString& name) const;
    bool IsCombatEngineerByName(const wxString& name) const;
    bool IsFISTByName(const wxString& name) const;
    bool IsAntiAircraftByName(const wxString& name) const;
    bool GetFlag19ByName(const wxString& name) const;
    bool IsPurchasableByName(const wxString& name) const;

    // By-id lookups; the texts fall back to "None", the flag to false.
    wxString GetNameByID(std::int32_t id) const;
    bool GetPrintDescriptionByID(std::int32_t id) const;
    wxString GetDescriptionTitleByID(std::int32_t id) const;
    wxString GetDescriptionTextByID(std::int32_t id) const;
    wxString GetDescriptionCodeByID(std::int32_t id) const;
    // The record of that id, or null.
    const SARecord* FindByID(std::int32_t id) const;
    // The first record of exactly that name in catalogue order, or null: the
    // record every by-name lookup answers from.
    const SARecord* FindByName(const wxString& name) const;
    // FindByName(record.GetName()) for a record of this catalogue, with no
    // look-up while no two records share a name.
    const SARecord* FindFirstNamedAs(const SARecord& record) const
    {
        return duplicateNames_ ? FindByName(record.GetName()) : &record;
    }
    // IsAvailableByName(first.GetName()) for the first record of its name.
    bool IsFirstOfNameAvailable(const SARecord& first) const;

private:
    const SARecord* AvailableAt(int i) const;
    // Index into used_ and allowance_ of the named SA, or -1.
    int IdIndexOfName(const wxString& name) const;
    // The lookups by id and by name, rebuilt whenever the order changes.
    void RebuildIndexes();
    void IndexRecord(int position);

    std::int32_t count_ = 0;
    // The tables are made at their full size once and never resized; they
    // live on the heap because the catalogue sits inside window objects.
    std::vector<SARecord> catalogue_;
    // The available list holds ids: records never change once added, so an
    // id names the same record whatever the catalogue's order, and a filter
    // copies no record.
    std::vector<std::int32_t> available_;
    std::vector<char> availableById_;
    std::vector<std::int32_t> positionOfId_;
    NameIndex names_;               // first position of each name
    bool duplicateNames_ = false;   // some name stands on more than one record
    std::vector<std::int32_t> used_;       // by id
    std::vector<std::int32_t> allowance_;  // by id
    std::int32_t availableCount_ = 0;
    // The lists of the filters applied since the records last changed.
    struct FilterList {
        unsigned kindMask = 0;
        std::int32_t size = 0;
        std::vector<std::int32_t> ids;
    };
    static constexpr std::size_t MAX_KEPT_FILTERS = 64;
    std::vector<FilterList> filterLists_;
    bool filterKinds_[SARecord::KIND_COUNT] = {};
    std::int32_t filterSize_ = 0;
    std::int32_t affiliation_ = 0;
};

// Reads sa.dat (version 12) into an empty catalogue: every record is added in
// file order, then usage is reset and the catalogue sorted by name. On any
// status but Ok the catalogue is left as it was.
DataFileStatus LoadSAFile(const wxString& path, SAManager& manager);
