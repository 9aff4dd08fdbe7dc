/*
 * Loads weapons.dat into a WeaponManager and answers lookups about weapons by id, by name and by
 * position in the filtered list. LoadWeaponsFile parses every record first and only then Adds each
 * one, so a record's id is its position in the file; Reset then clears usage, the loadout and most
 * filter flags and builds the available list, and a Sort reorders the catalogue. Sorting moves
 * records but never their ids, so positionOfId maps each id to its current position, and used and
 * allowance are indexed by id so they follow a weapon across sorts. The name index and
 * positionOfId are rebuilt after every Add and Sort; the available list holds copies and changes
 * only through ApplyFilter.
 */
#include "catalogues/weapon_catalogue.h"

#include <algorithm>

#include "io/number_text.h"

namespace {

// The version passed to ReadDataRecords for weapons.dat.
constexpr int WEAPONS_VERSION = 5;
// How many flags DecodeFlagWord takes from the packed word; ParseWeapon uses flags 0 through 9.
constexpr int WEAPON_FLAGS = 10;
// The RAV value that means no value; GetRAVText shows it as "-", or "na" when both values have it.
constexpr int NO_RAV = -100;

// -100 gives "-"; any other value, such as 3, gives IntText(3).
wxString RAVPart(int value)
{
    return value == NO_RAV ? wxString("-") : IntText(value);
}

// One record of weapons.dat, in file order. The id is given when it is added.
bool ParseWeapon(DataReader& reader, WeaponRecord& record)
{
    // The locals start at zero so that a read that fails leaves defined values; the record is
    // still rejected below.
    wxString name, cardText;
    float ravFloor = 0.0f, hardPoints = 0.0f;
    std::int32_t range = 0, rav1 = 0, rav2 = 0, cardOrder = 0, sizeClass = 0, maxCount = 0, tv = 0;
    std::int32_t grantedSA = 0, listOrder = 0, word = 0;
    std::int32_t sa[WeaponRecord::SA_SLOTS] = {};
    // The reads follow the field order of weapons.dat and must not be reordered. Ok() is checked
    // once after all of them, so a failure at any field rejects the whole record.
    reader.ReadString(name);
    reader.ReadFloat(ravFloor);
    reader.ReadInt32(range);
    reader.ReadInt32(rav1);
    reader.ReadInt32(rav2);
    reader.ReadString(cardText);
    for (std::int32_t& slot : sa)
        reader.ReadInt32(slot);
    reader.ReadFloat(hardPoints);
    reader.ReadInt32(cardOrder);
    reader.ReadInt32(sizeClass);
    reader.ReadInt32(maxCount);
    reader.ReadInt32(tv);
    reader.ReadInt32(grantedSA);
    reader.ReadInt32(listOrder);
    reader.ReadInt32(word);
    if (!reader.Ok())
        return false;
    // Flag 0 is hasRAV, flags 1 to 7 are the six model kinds plus cannotBeAmped in parameter
    // order, flag 8 is usesAmmo and flag 9 is purchasable.
    const std::uint32_t flags = DecodeFlagWord(word, WEAPON_FLAGS);
    // The id passed here is 0; WeaponManager::Add replaces it with the record's position.
    record.Set(0, name, ravFloor, range, FlagSet(flags, 0), rav1, rav2, cardText, sa[0], sa[1], sa[2], sa[3],
               sa[4], sa[5], hardPoints, cardOrder, sizeClass, FlagSet(flags, 1), FlagSet(flags, 2),
               FlagSet(flags, 3), FlagSet(flags, 4), FlagSet(flags, 5), FlagSet(flags, 6), FlagSet(flags, 7),
               maxCount, tv, FlagSet(flags, 8), grantedSA, FlagSet(flags, 9), listOrder);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- WeaponRecord

WeaponRecord::WeaponRecord()
{
    // Every slot starts at -1, the empty slot, so a default record has no weapon SA; the other
    // fields take their in-class defaults.
    weaponSA.fill(-1);
}

void WeaponRecord::Set(int newID, const wxString& newName, float newRAVFloor, int newRange, bool newHasRAV,
                       int newRAV1, int newRAV2, const wxString& newCardText, int sa1, int sa2, int sa3, int sa4,
                       int sa5, int sa6, float newHardPoints, int newCardOrder, int newSizeClass,
                       bool newForAircraft, bool newForZEK, bool newForQuadZEK, bool newForVehicle,
                       bool newForInfantry, bool newForPoweredArmor, bool newCannotBeAmped, int newMaxCount,
                       int newTV, bool newUsesAmmo, int newGrantedSA, bool newPurchasable, int newListOrder)
{
    id = newID;
    name = newName;
    ravFloor = newRAVFloor;
    range = newRange;
    hasRAV = newHasRAV;
    rav1 = newRAV1;
    rav2 = newRAV2;
    cardText = newCardText;
    // The six arguments fill slots 1 to 6 in order; GetWeaponSA(1) returns sa1.
    weaponSA = {sa1, sa2, sa3, sa4, sa5, sa6};
    hardPoints = newHardPoints;
    cardOrder = newCardOrder;
    sizeClass = newSizeClass;
    forAircraft = newForAircraft;
    forZEK = newForZEK;
    forQuadZEK = newForQuadZEK;
    forVehicle = newForVehicle;
    forInfantry = newForInfantry;
    forPoweredArmor = newForPoweredArmor;
    cannotBeAmped = newCannotBeAmped;
    maxCount = newMaxCount;
    tv = newTV;
    usesAmmo = newUsesAmmo;
    grantedSA = newGrantedSA;
    purchasable = newPurchasable;
    listOrder = newListOrder;
}

void WeaponRecord::Set(int newID, const wxString& newName, float newRAVFloor, int newRange, bool newHasRAV,
                       int newRAV1, int newRAV2, const wxString& newCardText, float newHardPoints,
                       int newCardOrder, int newSizeClass, bool newForAircraft, bool newForZEK,
                       bool newForQuadZEK, bool newForVehicle, bool newForInfantry, bool newForPoweredArmor,
                       bool newCannotBeAmped, int newMaxCount, int newTV, bool newUsesAmmo, int newGrantedSA,
                       bool newPurchasable, int newListOrder)
{
    // Each of the six weapon-SA slots is set to -1, the empty slot.
    Set(newID, newName, newRAVFloor, newRange, newHasRAV, newRAV1, newRAV2, newCardText, -1, -1, -1, -1, -1, -1,
        newHardPoints, newCardOrder, newSizeClass, newForAircraft, newForZEK, newForQuadZEK, newForVehicle,
        newForInfantry, newForPoweredArmor, newCannotBeAmped, newMaxCount, newTV, newUsesAmmo, newGrantedSA,
        newPurchasable, newListOrder);
}

int WeaponRecord::GetWeaponSA(int slot) const
{
    // Slots are numbered from 1: slot 1 reads weaponSA[0], slot 6 reads weaponSA[5], and slot 0 or
    // 7 gives -1.
    if (slot < 1 || slot > SA_SLOTS)
        return -1;
    return weaponSA[static_cast<std::size_t>(slot - 1)];
}

wxString WeaponRecord::GetTVText() const
{
    return IntText(tv);
}

wxString WeaponRecord::GetHardPointsText() const
{
    return HardPointsText(hardPoints);
}

wxString WeaponRecord::GetRAVText() const
{
    // Only both values at -100 give "na"; rav1 4 with rav2 -100 gives "4/-".
    if (rav1 == NO_RAV && rav2 == NO_RAV)
        return "na";
    return RAVPart(rav1) + "/" + RAVPart(rav2);
}

// ---------------------------------------------------------------- WeaponManager

WeaponManager::WeaponManager()
    : available(CAPACITY), catalogue(CAPACITY), used(CAPACITY, 0), allowance(CAPACITY, 0), positionOfId(CAPACITY, -1)
{
    // count is still 0 here, so Reset clears no usage and ApplyFilter leaves the available list
    // empty.
    Reset();
}

bool WeaponManager::Add(const WeaponRecord& record)
{
    // A full catalogue refuses the record rather than store it past the tables.
    if (count >= CAPACITY)
        return false;
    const std::size_t at = static_cast<std::size_t>(count);
    catalogue[at] = record;
    // The id is the position at the time of adding, so ids run 0 to count - 1 with no gaps.
    catalogue[at].SetID(count);
    // The allowance is taken from the record's maxCount once; Reset does not change it.
    allowance[at] = record.GetMaxCount();
    // Runs before ++count, so the index sees the new record's position.
    IndexRecord(count);
    ++count;
    return true;
}

void WeaponManager::IndexRecord(int position)
{
    const WeaponRecord& record = catalogue[static_cast<std::size_t>(position)];
    // Keyed by the record's own id, because after a sort the position and the id differ.
    positionOfId[static_cast<std::size_t>(record.GetID())] = position;
    // A false from names.Add sets duplicateNames, which stays set until RebuildIndexes clears it;
    // GetFirstRecordNamedAs reads it.
    if (!names.Add(record.GetName(), position))
        duplicateNames = true;
}

void WeaponManager::RebuildIndexes()
{
    // Names are indexed again in the current order, so after a sort a name lookup answers with the
    // record that now stands first. Every id appears once in the catalogue, so each positionOfId
    // entry from 0 to count - 1 is overwritten.
    names.Clear();
    duplicateNames = false;
    for (int i = 0; i < count; ++i)
        IndexRecord(i);
}

bool WeaponManager::Add(const wxString& name, float ravFloor, int range, bool hasRAV, int rav1, int rav2,
                        const wxString& cardText, int sa1, int sa2, int sa3, int sa4, int sa5, int sa6,
                        float hardPoints, int cardOrder, int sizeClass, bool forAircraft, bool forZEK,
                        bool forQuadZEK, bool forVehicle, bool forInfantry, bool forPoweredArmor,
                        bool cannotBeAmped, int maxCount, int tv, bool usesAmmo, int grantedSA, bool purchasable,
                        int listOrder)
{
    WeaponRecord record;
    // The id given here is overwritten by Add.
    record.Set(count, name, ravFloor, range, hasRAV, rav1, rav2, cardText, sa1, sa2, sa3, sa4, sa5, sa6,
               hardPoints, cardOrder, sizeClass, forAircraft, forZEK, forQuadZEK, forVehicle, forInfantry,
               forPoweredArmor, cannotBeAmped, maxCount, tv, usesAmmo, grantedSA, purchasable, listOrder);
    return Add(record);
}

bool WeaponManager::Add(const wxString& name, float ravFloor, int range, bool hasRAV, int rav1, int rav2,
                        const wxString& cardText, float hardPoints, int cardOrder, int sizeClass,
                        bool forAircraft, bool forZEK, bool forQuadZEK, bool forVehicle, bool forInfantry,
                        bool forPoweredArmor, bool cannotBeAmped, int maxCount, int tv, bool usesAmmo,
                        int grantedSA, bool purchasable, int listOrder)
{
    WeaponRecord record;
    record.Set(count, name, ravFloor, range, hasRAV, rav1, rav2, cardText, hardPoints, cardOrder, sizeClass,
               forAircraft, forZEK, forQuadZEK, forVehicle, forInfantry, forPoweredArmor, cannotBeAmped, maxCount,
               tv, usesAmmo, grantedSA, purchasable, listOrder);
    return Add(record);
}

void WeaponManager::Reset()
{
    sortColumn = -1;
    ascending = true;
    // Only the first count usage entries are cleared; the catalogue order, the allowances and the
    // two kept filter flags are left unchanged.
    std::fill(used.begin(), used.begin() + count, 0);
    loadoutCount = 0;
    loadoutAmount.fill(0);
    loadoutName.fill(wxString());
    sizeLimit = 0;
    filterAircraft = false;
    filterZEK = false;
    filterVehicle = false;
    filterInfantry = false;
    // The powered-armour and Quad ZEK flags are deliberately kept.
    ApplyFilter();
}

void WeaponManager::SetFilter(int newSizeLimit, bool aircraft, bool zek, bool vehicle, bool infantry,
                              bool poweredArmor)
{
    // The six-value form always clears filterQuadZEK, so zek requires IsForZEK.
    SetFilter(newSizeLimit, aircraft, zek, false, vehicle, infantry, poweredArmor);
}

void WeaponManager::SetFilter(int newSizeLimit, bool aircraft, bool zek, bool quadZek, bool vehicle,
                              bool infantry, bool poweredArmor)
{
    sizeLimit = newSizeLimit;
    filterAircraft = aircraft;
    filterZEK = zek;
    filterQuadZEK = quadZek;
    filterVehicle = vehicle;
    filterInfantry = infantry;
    filterPoweredArmor = poweredArmor;
    // The available list is rebuilt at once, so it always matches the filter just set.
    ApplyFilter();
}

bool WeaponManager::Passes(const WeaponRecord& record) const
{
    // The size limit is inclusive: sizeLimit 2 admits size classes 0, 1 and 2.
    if (!record.IsPurchasable() || record.GetSizeClass() > sizeLimit)
        return false;
    // Quad ZEK only narrows the ZEK flag; on its own it requests nothing.
    if (!(filterAircraft || filterZEK || filterVehicle || filterInfantry || filterPoweredArmor))
        return false;
    // Each set flag is an extra requirement. With aircraft and vehicle both set, a weapon must be
    // for aircraft and for vehicles.
    if (filterAircraft && !record.IsForAircraft())
        return false;
    if (filterZEK && !(filterQuadZEK ? record.IsForQuadZEK() : record.IsForZEK()))
        return false;
    if (filterVehicle && !record.IsForVehicle())
        return false;
    if (filterInfantry && !record.IsForInfantry())
        return false;
    if (filterPoweredArmor && !record.IsForPoweredArmor())
        return false;
    return true;
}

void WeaponManager::ApplyFilter()
{
    // Entries past the new availableCount keep old copies; every getter is bounded by
    // availableCount.
    availableCount = 0;
    for (int i = 0; i < count; ++i) {
        const WeaponRecord& record = catalogue[static_cast<std::size_t>(i)];
        if (Passes(record))
            available[static_cast<std::size_t>(availableCount++)] = record;
    }
}

void WeaponManager::Sort(int column)
{
    // Calling Sort(2) twice gives ascending TV and then descending TV. A new column always starts
    // ascending.
    if (column == sortColumn) {
        ascending = !ascending;
    } else {
        sortColumn = column;
        ascending = true;
    }
    const auto first = catalogue.begin();
    const auto last = catalogue.begin() + count;
    // A stable sort gives the order of taking the smallest (or largest) key first,
    // the earliest of equal keys first.
    const bool up = ascending;
    // An unknown column, such as 5, becomes the sort column and reorders nothing, but the indexes
    // are still rebuilt.
    switch (column) {
    case 0:
        std::stable_sort(first, last, [up](const WeaponRecord& a, const WeaponRecord& b) {
            // The sort is stable even when descending, so records with equal keys keep their order
            // from the previous sort.
            return up ? a.GetListOrder() < b.GetListOrder() : a.GetListOrder() > b.GetListOrder();
        });
        break;
    case 1:
        // Texts compare by character code, so "10/5" comes before "2/3".
        std::stable_sort(first, last, [up](const WeaponRecord& a, const WeaponRecord& b) {
            const int order = a.GetRAVText().compare(b.GetRAVText());
            return up ? order < 0 : order > 0;
        });
        break;
    case 2:
        std::stable_sort(first, last, [up](const WeaponRecord& a, const WeaponRecord& b) {
            return up ? a.GetTV() < b.GetTV() : a.GetTV() > b.GetTV();
        });
        break;
    default:
        break;
    }
    // Positions have changed, so the id and name lookups must be rebuilt before any Find is used.
    RebuildIndexes();
}

void WeaponManager::Sort()
{
    // Ties keep their current order; sortColumn and ascending are not touched.
    std::stable_sort(catalogue.begin(), catalogue.begin() + count,
                     [](const WeaponRecord& a, const WeaponRecord& b) { return a.GetListOrder() < b.GetListOrder(); });
    RebuildIndexes();
}

const WeaponRecord& WeaponManager::GetRecord(int position) const
{
    // A single shared default record answers every out-of-range position: id 0 and every weapon-SA
    // slot -1.
    static const WeaponRecord none;
    if (position < 0 || position >= count)
        return none;
    return catalogue[static_cast<std::size_t>(position)];
}

int WeaponManager::GetAvailableID(int i) const
{
    // The id, not the position, because available holds copies whose catalogue positions change
    // with sorts.
    return i >= 0 && i < availableCount ? available[static_cast<std::size_t>(i)].GetID() : -1;
}

wxString WeaponManager::GetAvailableName(int i) const
{
    return i >= 0 && i < availableCount ? available[static_cast<std::size_t>(i)].GetName() : wxString();
}

wxString WeaponManager::GetAvailableRAVText(int i) const
{
    return i >= 0 && i < availableCount ? available[static_cast<std::size_t>(i)].GetRAVText() : wxString();
}

wxString WeaponManager::GetAvailableHardPointsText(int i) const
{
    return i >= 0 && i < availableCount ? available[static_cast<std::size_t>(i)].GetHardPointsText()
                                        : wxString();
}

wxString WeaponManager::GetAvailableTVText(int i) const
{
    return i >= 0 && i < availableCount ? available[static_cast<std::size_t>(i)].GetTVText() : wxString();
}

const WeaponRecord* WeaponManager::FindByID(int id) const
{
    // Ids are the positions of the file, 0 to count - 1.
    if (id < 0 || id >= count)
        return nullptr;
    // The id is turned into the record's current position through positionOfId, because a sort
    // moves records away from their ids.
    return &catalogue[static_cast<std::size_t>(positionOfId[static_cast<std::size_t>(id)])];
}

const WeaponRecord* WeaponManager::FindByName(const wxString& name) const
{
    const int position = names.Find(name);
    // A negative position from the index means the name is not in the catalogue.
    return position < 0 ? nullptr : &catalogue[static_cast<std::size_t>(position)];
}

wxString WeaponManager::GetNameByID(int id) const
{
    const WeaponRecord* record = FindByID(id);
    return record ? record->GetName() : wxString();
}

int WeaponManager::GetTVByID(int id) const
{
    const WeaponRecord* record = FindByID(id);
    return record ? record->GetTV() : 0;
}

int WeaponManager::GetMaxCountByID(int id) const
{
    const WeaponRecord* record = FindByID(id);
    return record ? record->GetMaxCount() : 0;
}

int WeaponManager::GetWeaponSAByID(int id, int slot) const
{
    const WeaponRecord* record = FindByID(id);
    return record ? record->GetWeaponSA(slot) : -1;
}

int WeaponManager::GetIDByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetID() : -1;
}

float WeaponManager::GetRAVFloorByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetRAVFloor() : 0.0f;
}

int WeaponManager::GetRangeByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetRange() : -1;
}

int WeaponManager::GetCardOrderByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetCardOrder() : -1;
}

int WeaponManager::GetGrantedSAByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetGrantedSA() : -1;
}

int WeaponManager::GetRAV1ByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetRAV1() : -1;
}

int WeaponManager::GetRAV2ByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetRAV2() : -1;
}

bool WeaponManager::HasRAVByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->HasRAV() : false;
}

int WeaponManager::GetRAV1IfAnyByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetRAV1IfAny() : 0;
}

int WeaponManager::GetRAV2IfAnyByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetRAV2IfAny() : 0;
}

float WeaponManager::GetHardPointsByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetHardPoints() : 0.0f;
}

int WeaponManager::GetTVByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetTV() : 0;
}

int WeaponManager::GetSizeClassByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetSizeClass() : 0;
}

bool WeaponManager::UsesAmmoByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->UsesAmmo() : false;
}

bool WeaponManager::CanBeAmpedByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? !record->CannotBeAmped() : false;
}

wxString WeaponManager::GetCardTextByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    return record ? record->GetCardText() : wxString();
}

int WeaponManager::GetRemainingByName(const wxString& name) const
{
    const WeaponRecord* record = FindByName(name);
    if (!record)
        return 0;
    // Counts are indexed by id, not position, so they stay with the weapon through sorts. Nothing
    // clamps the result: used 4 against an allowance of 3 gives -1.
    const std::size_t id = static_cast<std::size_t>(record->GetID());
    return allowance[id] - used[id];
}

void WeaponManager::AddUsageByName(const wxString& name, int delta)
{
    const WeaponRecord* record = FindByName(name);
    // An unknown name changes nothing.
    if (record)
        used[static_cast<std::size_t>(record->GetID())] += delta;
}

bool WeaponManager::IsAvailableByName(const wxString& name) const
{
    // A linear scan of the filtered copies, so a weapon in the catalogue but filtered out gives
    // false.
    for (int i = 0; i < availableCount; ++i) {
        const WeaponRecord& record = available[static_cast<std::size_t>(i)];
        // The cheaper length comparison runs before the text comparison.
        if (record.GetName().length() == name.length() && record.GetName() == name)
            return true;
    }
    return false;
}

int WeaponManager::FindLoadout(const wxString& name) const
{
    // A linear, exact and case-sensitive match over at most LOADOUT_CAPACITY entries.
    for (int i = 0; i < loadoutCount; ++i)
        if (loadoutName[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

bool WeaponManager::AddToLoadout(const wxString& name, int amount)
{
    // A zero or negative amount is refused, so every held amount stays positive.
    if (amount <= 0)
        return false;
    const int at = FindLoadout(name);
    // A name already present only adds to its amount, even when the loadout is full: with four
    // entries, two more of a held name succeeds but a fifth name is refused.
    if (at >= 0) {
        loadoutAmount[static_cast<std::size_t>(at)] += amount;
        return true;
    }
    if (loadoutCount >= LOADOUT_CAPACITY)
        return false;
    loadoutName[static_cast<std::size_t>(loadoutCount)] = name;
    loadoutAmount[static_cast<std::size_t>(loadoutCount)] = amount;
    ++loadoutCount;
    return true;
}

bool WeaponManager::RemoveFromLoadout(const wxString& name, int amount)
{
    if (amount <= 0 || loadoutCount == 0)
        return false;
    const int at = FindLoadout(name);
    if (at < 0)
        return false;
    // Removing more than is held, such as 5 of 3, empties the entry rather than refusing.
    loadoutAmount[static_cast<std::size_t>(at)] -= amount;
    if (loadoutAmount[static_cast<std::size_t>(at)] <= 0) {
        // Later entries shift down one place to keep the loadout packed in the order of adding:
        // removing all of A from A, B, C leaves B, C.
        for (int i = at; i + 1 < loadoutCount; ++i) {
            loadoutName[static_cast<std::size_t>(i)] = loadoutName[static_cast<std::size_t>(i + 1)];
            loadoutAmount[static_cast<std::size_t>(i)] = loadoutAmount[static_cast<std::size_t>(i + 1)];
        }
        --loadoutCount;
        // The freed slot is cleared so it holds no stale name or amount.
        loadoutName[static_cast<std::size_t>(loadoutCount)] = wxString();
        loadoutAmount[static_cast<std::size_t>(loadoutCount)] = 0;
    }
    return true;
}

bool WeaponManager::IsInLoadout(const wxString& name) const
{
    return FindLoadout(name) >= 0;
}

bool WeaponManager::LoadoutUsesAmmo() const
{
    // Looked up by name in the catalogue, so a loadout name that no record has counts as not using
    // ammo.
    for (int i = 0; i < loadoutCount; ++i)
        if (UsesAmmoByName(loadoutName[static_cast<std::size_t>(i)]))
            return true;
    return false;
}

wxString WeaponManager::GetLoadoutName(int i) const
{
    return i >= 0 && i < loadoutCount ? loadoutName[static_cast<std::size_t>(i)] : wxString();
}

int WeaponManager::GetLoadoutAmount(int i) const
{
    return i >= 0 && i < loadoutCount ? loadoutAmount[static_cast<std::size_t>(i)] : 0;
}

bool WeaponManager::HasBracketSuffix(const wxString& name)
{
    const std::size_t n = name.length();
    // Only the brackets are checked; any character may stand between them, so both "Light AC (S)"
    // and "X(M)" give true.
    return n >= 3 && name[n - 3] == '(' && name[n - 1] == ')';
}

bool WeaponManager::HasMatchedSuffix(const wxString& name)
{
    const std::size_t n = name.length();
    // Like HasBracketSuffix, but the middle character must be 'M'.
    return n >= 3 && name[n - 3] == '(' && name[n - 2] == 'M' && name[n - 1] == ')';
}

wxString WeaponManager::StripBracketSuffix(const wxString& name)
{
    // The blank before the mark is cut without being looked at.
    if (name.length() >= 4 && HasBracketSuffix(name))
        return name.Left(name.length() - 4);
    return name;
}

// ---------------------------------------------------------------- reader

DataFileStatus LoadWeaponsFile(const wxString& path, WeaponManager& manager, AppKind app)
{
    // Every record is parsed into this vector first, so on any status other than Ok the manager is
    // left untouched.
    std::vector<WeaponRecord> records;
    const DataFileStatus status =
        ReadDataRecords<WeaponRecord>(path, WEAPONS_VERSION, WeaponManager::CAPACITY, ParseWeapon, records);
    if (status != DataFileStatus::Ok)
        return status;
    for (const WeaponRecord& record : records)
        manager.Add(record);
    // Reset builds the available list before the sort, so the list stays in file order until the
    // next ApplyFilter.
    manager.Reset();
    if (app == AppKind::ForceManager)
        manager.Sort(0);
    else
        manager.Sort();
    return status;
}
