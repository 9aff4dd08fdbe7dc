/*
 * Holds the SA records loaded from sa.dat and answers lookups by name, by id and through a
 * filtered list of available records. LoadSAFile reads the whole file first, then appends each
 * record through SAManager::Add, which gives it an id equal to its insertion position, and finally
 * calls ResetUsage and SortByName. Sorting moves records but never changes ids. positionOfId_ maps
 * an id to its current position, and names_ maps a name to the first position holding it. The
 * available list, its by-id flags and the allowance and usage arrays are all indexed by id.
 * ApplyFilter rebuilds the available list from the kind and size filter and caches results per
 * filter; Add and SortByName drop that cache.
 */
#include "catalogues/sa_catalogue.h"

#include <algorithm>

#include "io/number_text.h"
#include "io/text_order.h"

namespace {

// Passed to ReadDataRecords as the version this reader expects.
constexpr std::int32_t SA_FILE_VERSION = 12;
// Bits 0 to 23 of each record's flag word; ReadSARecord maps them in order onto Set's boolean
// arguments.
constexpr int SA_FLAG_COUNT = 24;

}  // namespace

// Overwrites every field. The id comes from the caller: ReadSARecord passes 0, and Add passes the
// record's insertion position.
void SARecord::Set(std::int32_t id, const wxString& name, float hardPoints, bool onCard, std::int32_t cardOrder,
                   bool forAircraft, bool forFixedWing, bool forZEK, bool forQuadZEK, bool forVehicle,
                   bool forGravVehicle, bool forInfantry, bool forPoweredArmor, std::int32_t maxCount,
                   std::int32_t tv, std::int32_t avBonus, std::int32_t mvBonus, std::int32_t dcBonus,
                   std::int32_t rav1Bonus, std::int32_t rav2Bonus, std::int32_t prerequisiteSA,
                   std::int32_t grantedSA1, std::int32_t grantedSA2, std::int32_t grantedSA3,
                   bool isActivePhasedArray, bool needsAmmoWeapon, bool isArmorSA, bool isECM, bool isFireproof,
                   bool isChassisModification, bool isTargetingComputer, bool isReinforced, bool isCombatEngineer,
                   bool isFIST, bool flag19, bool isAntiAircraft, bool purchasable, bool multiplied,
                   std::int32_t sizeBonus, std::int32_t extraValue, std::int32_t minSize, bool printDescription,
                   const wxString& descriptionTitle, const wxString& descriptionText,
                   const wxString& descriptionCode)
{
    id_ = id;
    name_ = name;
    hardPoints_ = hardPoints;
    onCard_ = onCard;
    cardOrder_ = cardOrder;
    forAircraft_ = forAircraft;
    forFixedWing_ = forFixedWing;
    forZEK_ = forZEK;
    forQuadZEK_ = forQuadZEK;
    forVehicle_ = forVehicle;
    forGravVehicle_ = forGravVehicle;
    forInfantry_ = forInfantry;
    forPoweredArmor_ = forPoweredArmor;
    maxCount_ = maxCount;
    tv_ = tv;
    avBonus_ = avBonus;
    mvBonus_ = mvBonus;
    dcBonus_ = dcBonus;
    rav1Bonus_ = rav1Bonus;
    rav2Bonus_ = rav2Bonus;
    prerequisiteSA_ = prerequisiteSA;
    grantedSA1_ = grantedSA1;
    grantedSA2_ = grantedSA2;
    grantedSA3_ = grantedSA3;
    isActivePhasedArray_ = isActivePhasedArray;
    needsAmmoWeapon_ = needsAmmoWeapon;
    isArmorSA_ = isArmorSA;
    isECM_ = isECM;
    isFireproof_ = isFireproof;
    isChassisModification_ = isChassisModification;
    isTargetingComputer_ = isTargetingComputer;
    isReinforced_ = isReinforced;
    isCombatEngineer_ = isCombatEngineer;
    isFIST_ = isFIST;
    flag19_ = flag19;
    isAntiAircraft_ = isAntiAircraft;
    purchasable_ = purchasable;
    multiplied_ = multiplied;
    sizeBonus_ = sizeBonus;
    extraValue_ = extraValue;
    minSize_ = minSize;
    printDescription_ = printDescription;
    descriptionTitle_ = descriptionTitle;
    descriptionText_ = descriptionText;
    descriptionCode_ = descriptionCode;
}

// Kind numbers 0 to 7 follow the order of Set's eight for-arguments, flag bits 1 to 8 of the file
// and SetFilter's arguments, so filterKinds_[k] and IsForKind(k) speak of the same kind; any other
// k answers false.
bool SARecord::IsForKind(int k) const
{
    switch (k) {
    case 0: return forAircraft_;
    case 1: return forFixedWing_;
    case 2: return forZEK_;
    case 3: return forQuadZEK_;
    case 4: return forVehicle_;
    case 5: return forGravVehicle_;
    case 6: return forInfantry_;
    case 7: return forPoweredArmor_;
    default: return false;
    }
}

wxString SARecord::GetHardPointsText() const
{
    return HardPointsText(hardPoints_);
}

wxString SARecord::GetTVText() const
{
    return IntText(tv_);
}

// Every id-indexed array is sized to CAPACITY up front, and positionOfId_ starts at -1 for ids not
// yet added. With no records yet, the available list comes out empty and the name index holds
// nothing.
SAManager::SAManager()
    : catalogue_(CAPACITY), available_(CAPACITY, 0), availableById_(CAPACITY, 0), positionOfId_(CAPACITY, -1),
      used_(CAPACITY, 0), allowance_(CAPACITY, 0)
{
    ResetUsage();
    SortByName();
}

bool SAManager::Add(const wxString& name, float hardPoints, bool onCard, std::int32_t cardOrder, bool forAircraft,
                    bool forFixedWing, bool forZEK, bool forQuadZEK, bool forVehicle, bool forGravVehicle,
                    bool forInfantry, bool forPoweredArmor, std::int32_t maxCount, std::int32_t tv,
                    std::int32_t avBonus, std::int32_t mvBonus, std::int32_t dcBonus, std::int32_t rav1Bonus,
                    std::int32_t rav2Bonus, std::int32_t prerequisiteSA, std::int32_t grantedSA1,
                    std::int32_t grantedSA2, std::int32_t grantedSA3, bool isActivePhasedArray,
                    bool needsAmmoWeapon, bool isArmorSA, bool isECM, bool isFireproof, bool isChassisModification,
                    bool isTargetingComputer, bool isReinforced, bool isCombatEngineer, bool isFIST, bool flag19,
                    bool isAntiAircraft, bool purchasable, bool multiplied, std::int32_t sizeBonus,
                    std::int32_t extraValue, std::int32_t minSize, bool printDescription,
                    const wxString& descriptionTitle, const wxString& descriptionText,
                    const wxString& descriptionCode)
{
    // A full catalogue refuses the record and returns false without changing anything.
    if (count_ >= CAPACITY)
        return false;
    // The id is count_, the position the record takes now; it keeps that id after sorting moves
    // it, and the id indexes allowance_ and used_.
    catalogue_[count_].Set(count_, name, hardPoints, onCard, cardOrder, forAircraft, forFixedWing, forZEK,
                           forQuadZEK, forVehicle, forGravVehicle, forInfantry, forPoweredArmor, maxCount, tv,
                           avBonus, mvBonus, dcBonus, rav1Bonus, rav2Bonus, prerequisiteSA, grantedSA1, grantedSA2,
                           grantedSA3, isActivePhasedArray, needsAmmoWeapon, isArmorSA, isECM, isFireproof,
                           isChassisModification, isTargetingComputer, isReinforced, isCombatEngineer, isFIST,
                           flag19, isAntiAircraft, purchasable, multiplied, sizeBonus, extraValue, minSize,
                           printDescription, descriptionTitle, descriptionText, descriptionCode);
    // The allowance starts at the record's maxCount and usage at 0.
    allowance_[count_] = maxCount;
    used_[count_] = 0;
    IndexRecord(count_);
    ++count_;
    // Cached filter lists were built without this record, so they are dropped; the current
    // available list is not recomputed until ApplyFilter runs again.
    filterLists_.clear();
    return true;
}

void SAManager::IndexRecord(int position)
{
    const SARecord& record = catalogue_[position];
    // Ids from Add run from 0 to CAPACITY - 1, so they index positionOfId_ directly.
    positionOfId_[record.GetID()] = position;
    // names_ keeps the first position of a name; a repeat sets duplicateNames_, which makes
    // IsFirstOfNameAvailable look further.
    if (!names_.Add(record.GetName(), position))
        duplicateNames_ = true;
}

void SAManager::RebuildIndexes()
{
    // Positions change on sorting, so the name index and duplicateNames_ are rebuilt from scratch
    // in the new order.
    names_.Clear();
    duplicateNames_ = false;
    for (int i = 0; i < count_; ++i)
        IndexRecord(i);
}

void SAManager::SortByName()
{
    // stable_sort keeps records that Utf16Less ranks equal in their relative order, so among
    // records with the same name the index finds the one added first.
    std::stable_sort(catalogue_.begin(), catalogue_.begin() + count_,
                     [](const SARecord& a, const SARecord& b) { return Utf16Less(a.GetName(), b.GetName()); });
    RebuildIndexes();
    filterLists_.clear();
}

void SAManager::SetFilter(bool forAircraft, bool forFixedWing, bool forZEK, bool forQuadZEK, bool forVehicle,
                          bool forGravVehicle, bool forInfantry, bool forPoweredArmor, std::int32_t size)
{
    // Listed in IsForKind's kind order, so index k here is kind k there.
    const bool kinds[SARecord::KIND_COUNT] = {forAircraft, forFixedWing,   forZEK,      forQuadZEK,
                                              forVehicle,  forGravVehicle, forInfantry, forPoweredArmor};
    // Only the stored filter changes here; ApplyFilter then reuses a cached list or computes a new
    // one.
    std::copy(std::begin(kinds), std::end(kinds), filterKinds_);
    filterSize_ = size;
    ApplyFilter();
}

void SAManager::SetFilter(std::int32_t affiliation, bool forAircraft, bool forFixedWing, bool forZEK,
                          bool forQuadZEK, bool forVehicle, bool forGravVehicle, bool forInfantry,
                          bool forPoweredArmor, std::int32_t size)
{
    affiliation_ = affiliation;
    SetFilter(forAircraft, forFixedWing, forZEK, forQuadZEK, forVehicle, forGravVehicle, forInfantry,
              forPoweredArmor, size);
}

void SAManager::ApplyFilter()
{
    // Through local pointers: a store to the byte flags could otherwise
    // stand for any member, which would be read again at every step.
    const std::int32_t* const listed = available_.data();
    char* const flags = availableById_.data();
    // Only the flags of ids listed last time are reset, instead of all CAPACITY flags.
    for (int i = 0, n = availableCount_; i < n; ++i)
        flags[listed[i]] = 0;
    availableCount_ = 0;
    // kindMask packs the requested kinds into bits 0 to 7, e.g. aircraft and infantry give 1 + 64
    // = 65; together with filterSize_ it keys the cache.
    unsigned kindMask = 0;
    for (int k = 0; k < SARecord::KIND_COUNT; ++k)
        kindMask |= filterKinds_[k] ? 1u << k : 0u;
    // No kind requested means an empty list, and nothing is cached for it.
    if (kindMask == 0)
        return;
    // A filter asked before over the same records gives the same list: the
    // model files of a library ask for few kinds and sizes, again and again.
    for (const FilterList& list : filterLists_) {
        if (list.kindMask == kindMask && list.size == filterSize_) {
            // A cached list restores both the ordered id list and the by-id flags.
            std::copy(list.ids.begin(), list.ids.end(), available_.begin());
            for (const std::int32_t* id = list.ids.data(), *end = id + list.ids.size(); id != end; ++id)
                flags[*id] = 1;
            availableCount_ = static_cast<std::int32_t>(list.ids.size());
            return;
        }
    }
    for (int i = 0; i < count_; ++i) {
        const SARecord& record = catalogue_[i];
        // A record qualifies only if it is purchasable, its minimum size is at most filterSize_,
        // and it is for every requested kind. For example, with aircraft and vehicle both
        // requested, a record for aircraft only is left out.
        if (!record.IsPurchasable() || record.GetMinSize() > filterSize_)
            continue;
        bool fits = true;
        for (int k = 0; k < SARecord::KIND_COUNT && fits; ++k)
            fits = !filterKinds_[k] || record.IsForKind(k);
        if (fits) {
            // The list follows catalogue order, so it comes out sorted by name after SortByName;
            // it stores ids, which sorting leaves unchanged.
            available_[availableCount_++] = record.GetID();
            availableById_[record.GetID()] = 1;
        }
    }
    // Kept for a bounded number of filters, whatever sizes the files store.
    if (filterLists_.size() < MAX_KEPT_FILTERS)
        filterLists_.push_back({kindMask, filterSize_, std::vector<std::int32_t>(available_.begin(),
                                                                                 available_.begin() + availableCount_)});
}

void SAManager::ResetUsage()
{
    // Usage of every loaded record goes back to 0; allowances stay as Add set them.
    std::fill(used_.begin(), used_.begin() + count_, 0);
    // The last kind stays requested; nobody reads the available list before
    // the next SetFilter, so which kinds are cleared does not show.
    std::fill(filterKinds_, filterKinds_ + SARecord::KIND_COUNT - 1, false);
    ApplyFilter();
}

int SAManager::IdIndexOfName(const wxString& name) const
{
    const SARecord* record = FindByName(name);
    // The id is checked against CAPACITY before it indexes allowance_ and used_.
    if (record == nullptr || record->GetID() < 0 || record->GetID() >= CAPACITY)
        return -1;
    return record->GetID();
}

std::int32_t SAManager::GetRemainingByName(const wxString& name) const
{
    const int id = IdIndexOfName(name);
    // Unknown names answer 0. Otherwise the result is allowance minus usage, e.g. an allowance of
    // 3 with 1 used answers 2.
    return id < 0 ? 0 : allowance_[id] - used_[id];
}

void SAManager::AddUsageByName(const wxString& name, std::int32_t delta)
{
    const int id = IdIndexOfName(name);
    // Unknown names are ignored; a negative delta gives usage back.
    if (id >= 0)
        used_[id] += delta;
}

const SARecord* SAManager::AvailableAt(int i) const
{
    // available_ holds ids, so positionOfId_ turns each into the record's current position.
    return i >= 0 && i < availableCount_ ? &catalogue_[positionOfId_[available_[i]]] : nullptr;
}

wxString SAManager::GetAvailableName(int i) const
{
    const SARecord* record = AvailableAt(i);
    return record ? record->GetName() : wxString();
}

wxString SAManager::GetAvailableHardPointsText(int i) const
{
    const SARecord* record = AvailableAt(i);
    return record ? record->GetHardPointsText() : wxString();
}

wxString SAManager::GetAvailableTVText(int i) const
{
    const SARecord* record = AvailableAt(i);
    return record ? record->GetTVText() : wxString();
}

bool SAManager::IsAvailableByName(const wxString& name) const
{
    // Checks the first record of the name, then, if names repeat anywhere, any available record of
    // that name.
    const SARecord* first = FindByName(name);
    return first && IsFirstOfNameAvailable(*first);
}

bool SAManager::IsFirstOfNameAvailable(const SARecord& first) const
{
    // Fast path: the record the index found is itself in the available list.
    if (availableById_[first.GetID()])
        return true;
    // With no repeated names there is no other record of this name to check.
    if (!duplicateNames_)
        return false;
    // Another record of the same name may be the available one.
    const wxString& name = first.GetName();
    // Linear in the available list, but reached only when some name occurs twice.
    for (int i = 0; i < availableCount_; ++i)
        if (AvailableAt(i)->GetName() == name)
            return true;
    return false;
}

const SARecord* SAManager::FindByName(const wxString& name) const
{
    const int position = names_.Find(name);
    // The index gives the first record of a name in catalogue order, so every by-name lookup below
    // answers from that record.
    return position < 0 ? nullptr : &catalogue_[position];
}

const SARecord* SAManager::FindByID(std::int32_t id) const
{
    // Ids are the positions of the file, 0 to count - 1.
    if (id < 0 || id >= count_)
        return nullptr;
    // positionOfId_ maps the id to wherever sorting left the record.
    return &catalogue_[positionOfId_[id]];
}

// Each lookup answers one field of the record found, or its own fall-back.
#define SA_LOOKUP_BY_NAME(Type, Method, Getter, FallBack)        \
    Type SAManager::Method(const wxString& name) const           \
    {                                                            \
        const SARecord* record = FindByName(name);               \
        return record ? record->Getter() : (FallBack);           \
    }

// Fall-backs differ: -1 for the SA references, the max count and the card order, and 0 or false
// for the rest.
SA_LOOKUP_BY_NAME(std::int32_t, GetIDByName, GetID, 0)
SA_LOOKUP_BY_NAME(float, GetHardPointsByName, GetHardPoints, 0.0f)
SA_LOOKUP_BY_NAME(std::int32_t, GetTVByName, GetTV, 0)
SA_LOOKUP_BY_NAME(std::int32_t, GetAVBonusByName, GetAVBonus, 0)
SA_LOOKUP_BY_NAME(std::int32_t, GetMVBonusByName, GetMVBonus, 0)
SA_LOOKUP_BY_NAME(std::int32_t, GetDCBonusByName, GetDCBonus, 0)
SA_LOOKUP_BY_NAME(std::int32_t, GetRAV1BonusByName, GetRAV1Bonus, 0)
SA_LOOKUP_BY_NAME(std::int32_t, GetRAV2BonusByName, GetRAV2Bonus, 0)
SA_LOOKUP_BY_NAME(std::int32_t, GetPrerequisiteSAByName, GetPrerequisiteSA, -1)
SA_LOOKUP_BY_NAME(std::int32_t, GetGrantedSA1ByName, GetGrantedSA1, -1)
SA_LOOKUP_BY_NAME(std::int32_t, GetGrantedSA2ByName, GetGrantedSA2, -1)
SA_LOOKUP_BY_NAME(std::int32_t, GetGrantedSA3ByName, GetGrantedSA3, -1)
SA_LOOKUP_BY_NAME(std::int32_t, GetMaxCountByName, GetMaxCount, -1)
SA_LOOKUP_BY_NAME(std::int32_t, GetCardOrderByName, GetCardOrder, -1)
SA_LOOKUP_BY_NAME(std::int32_t, GetSizeBonusByName, GetSizeBonus, 0)
SA_LOOKUP_BY_NAME(std::int32_t, GetExtraValueByName, GetExtraValue, 0)
SA_LOOKUP_BY_NAME(bool, IsOnCardByName, IsOnCard, false)
SA_LOOKUP_BY_NAME(bool, IsMultipliedByName, IsMultiplied, false)
SA_LOOKUP_BY_NAME(bool, IsActivePhasedArrayByName, IsActivePhasedArray, false)
SA_LOOKUP_BY_NAME(bool, NeedsAmmoWeaponByName, NeedsAmmoWeapon, false)
SA_LOOKUP_BY_NAME(bool, IsArmorSAByName, IsArmorSA, false)
SA_LOOKUP_BY_NAME(bool, IsECMByName, IsECM, false)
SA_LOOKUP_BY_NAME(bool, IsFireproofByName, IsFireproof, false)
SA_LOOKUP_BY_NAME(bool, IsChassisModificationByName, IsChassisModification, false)
SA_LOOKUP_BY_NAME(bool, IsTargetingComputerByName, IsTargetingComputer, false)
SA_LOOKUP_BY_NAME(bool, IsReinforcedByName, IsReinforced, false)
SA_LOOKUP_BY_NAME(bool, IsCombatEngineerByName, IsCombatEngineer, false)
SA_LOOKUP_BY_NAME(bool, IsFISTByName, IsFIST, false)
SA_LOOKUP_BY_NAME(bool, IsAntiAircraftByName, IsAntiAircraft, false)
SA_LOOKUP_BY_NAME(bool, GetFlag19ByName, GetFlag19, false)
SA_LOOKUP_BY_NAME(bool, IsPurchasableByName, IsPurchasable, false)

#undef SA_LOOKUP_BY_NAME

wxString SAManager::GetNameByID(std::int32_t id) const
{
    // Unknown ids answer the text None, as do the description title, text and code getters below.
    const SARecord* record = FindByID(id);
    return record ? record->GetName() : wxString("None");
}

bool SAManager::GetPrintDescriptionByID(std::int32_t id) const
{
    const SARecord* record = FindByID(id);
    return record ? record->GetPrintDescription() : false;
}

wxString SAManager::GetDescriptionTitleByID(std::int32_t id) const
{
    const SARecord* record = FindByID(id);
    return record ? record->GetDescriptionTitle() : wxString("None");
}

wxString SAManager::GetDescriptionTextByID(std::int32_t id) const
{
    const SARecord* record = FindByID(id);
    return record ? record->GetDescriptionText() : wxString("None");
}

wxString SAManager::GetDescriptionCodeByID(std::int32_t id) const
{
    const SARecord* record = FindByID(id);
    return record ? record->GetDescriptionCode() : wxString("None");
}

namespace {

// One record of sa.dat: 21 items, the last a word of 24 flags.
bool ReadSARecord(DataReader& in, SARecord& record)
{
    wxString name, title, text, code;
    float hardPoints = 0.0f;
    std::int32_t cardOrder = 0, maxCount = 0, tv = 0, av = 0, mv = 0, dc = 0, rav1 = 0, rav2 = 0;
    std::int32_t prerequisite = -1, granted1 = -1, granted2 = -1, granted3 = -1;
    std::int32_t sizeBonus = 0, extraValue = 0, minSize = 0, word = 0;
    // The reads short-circuit, so the first failed read stops the record and leaves it unchanged.
    const bool ok = in.ReadString(name) && in.ReadFloat(hardPoints) && in.ReadInt32(cardOrder) &&
                    in.ReadInt32(maxCount) && in.ReadInt32(tv) && in.ReadInt32(av) && in.ReadInt32(mv) &&
                    in.ReadInt32(dc) && in.ReadInt32(rav1) && in.ReadInt32(rav2) && in.ReadInt32(prerequisite) &&
                    in.ReadInt32(granted1) && in.ReadInt32(granted2) && in.ReadInt32(granted3) &&
                    in.ReadInt32(sizeBonus) && in.ReadInt32(extraValue) && in.ReadInt32(minSize) &&
                    in.ReadString(title) && in.ReadString(text) && in.ReadString(code) && in.ReadInt32(word);
    if (!ok)
        return false;
    const std::uint32_t flags = DecodeFlagWord(word, SA_FLAG_COUNT);
    auto f = [flags](int bit) { return FlagSet(flags, bit); };
    // Bit 0 is onCard, bits 1 to 8 the eight kinds in IsForKind order, bits 9 to 22 the booleans
    // from isActivePhasedArray to multiplied, and bit 23 printDescription. The id 0 is not kept:
    // Add assigns its own.
    record.Set(0, name, hardPoints, f(0), cardOrder, f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), maxCount, tv,
               av, mv, dc, rav1, rav2, prerequisite, granted1, granted2, granted3, f(9), f(10), f(11), f(12), f(13),
               f(14), f(15), f(16), f(17), f(18), f(19), f(20), f(21), f(22), sizeBonus, extraValue, minSize, f(23),
               title, text, code);
    return true;
}

}  // namespace

DataFileStatus LoadSAFile(const wxString& path, SAManager& manager)
{
    std::vector<SARecord> records;
    // Reading all-or-nothing against the room left keeps a failed or oversized
    // file from leaving part of itself in the catalogue.
    const DataFileStatus status = ReadDataRecords(path, SA_FILE_VERSION, SAManager::CAPACITY - manager.GetCount(),
                                                  ReadSARecord, records);
    if (status != DataFileStatus::Ok)
        return status;
    // Add numbers each record with the next free id, so ids continue after the records already
    // loaded; e.g. a file read after 10 records starts at id 10.
    for (const SARecord& r : records) {
        manager.Add(r.GetName(), r.GetHardPoints(), r.IsOnCard(), r.GetCardOrder(), r.IsForAircraft(),
                    r.IsForFixedWing(), r.IsForZEK(), r.IsForQuadZEK(), r.IsForVehicle(), r.IsForGravVehicle(),
                    r.IsForInfantry(), r.IsForPoweredArmor(), r.GetMaxCount(), r.GetTV(), r.GetAVBonus(),
                    r.GetMVBonus(), r.GetDCBonus(), r.GetRAV1Bonus(), r.GetRAV2Bonus(), r.GetPrerequisiteSA(),
                    r.GetGrantedSA1(), r.GetGrantedSA2(), r.GetGrantedSA3(), r.IsActivePhasedArray(),
                    r.NeedsAmmoWeapon(), r.IsArmorSA(), r.IsECM(), r.IsFireproof(), r.IsChassisModification(),
                    r.IsTargetingComputer(), r.IsReinforced(), r.IsCombatEngineer(), r.IsFIST(), r.GetFlag19(),
                    r.IsAntiAircraft(), r.IsPurchasable(), r.IsMultiplied(), r.GetSizeBonus(), r.GetExtraValue(),
                    r.GetMinSize(), r.GetPrintDescription(), r.GetDescriptionTitle(), r.GetDescriptionText(),
                    r.GetDescriptionCode());
    }
    // ResetUsage reapplies the filter to the new records before the sort. Because the available
    // list holds ids, it stays valid after SortByName rebuilds the name index and drops the cached
    // lists.
    manager.ResetUsage();
    manager.SortByName();
    return DataFileStatus::Ok;
}
