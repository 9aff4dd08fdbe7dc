/*
 * Holds one model record in memory: its weapon systems with mount counts per location, its SA
 * list, its scalar stats and two weapon-modification lists. The constructor takes the vectors by
 * move and trims each modification list to MAX_WEAPON_MODS. Index getters go through ChainPosition
 * and return -1, an empty name, 0 or null when the index misses. Name lookups use exact,
 * case-sensitive matching. The close-assault helpers at the end are free functions that work from
 * type, size, AV and a RAV sum.
 */
#include "model/model_record.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "catalogues/vocabulary.h"

namespace {

// Names match by length first, then exactly, case-sensitive.
bool SameName(const wxString& a, const wxString& b)
{
    // The length test only short-circuits; the result is the same as a plain ==.
    return a.length() == b.length() && a == b;
}

// Modification bonuses come from model files; keep absurd sums inside int.
std::int32_t ClampToInt(long long value)
{
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

WeaponSystem::WeaponSystem() = default;

void WeaponSystem::AddMount(int weaponId, const wxString& weaponName, int location)
{
    // Every call overwrites id and name, so the last mount sets them. The count grows even when
    // the location is out of range.
    id = weaponId;
    name = weaponName;
    ++count;
    if (location < 0 || location >= WEAPON_LOCATION_COUNT)
        return;
    locationFlags[static_cast<std::size_t>(location)] = true;
    // Locations from COUNTED_LOCATION_COUNT up to WEAPON_LOCATION_COUNT are flagged but never
    // counted.
    if (location < COUNTED_LOCATION_COUNT)
        ++locationCounts[static_cast<std::size_t>(location)];
}

bool WeaponSystem::HasLocation(int location) const
{
    if (location < 0 || location >= WEAPON_LOCATION_COUNT)
        return false;
    return locationFlags[static_cast<std::size_t>(location)];
}

std::int32_t WeaponSystem::GetLocationCount(int location) const
{
    if (location < 0 || location >= COUNTED_LOCATION_COUNT)
        return 0;
    return locationCounts[static_cast<std::size_t>(location)];
}

void WeaponModEntry::Set(const wxString& newWeaponName, int newRAV1Bonus, int newRAV2Bonus, int newCost,
                         int newSAId)
{
    weaponName = newWeaponName;
    rav1Bonus = newRAV1Bonus;
    rav2Bonus = newRAV2Bonus;
    cost = newCost;
    saId = newSAId;
}

Model::Model(std::vector<WeaponSystem> weaponSystemChain, std::vector<IdValueNode> saChain,
             const wxString& modelName, bool isOfficial, int modelType, int modelMovementClass,
             int modelAffiliationId, const wxString& modelAffiliationName, int modelTask, int modelSize,
             int modelSizeClass, int modelMV, int modelAV, int modelDC, int modelDCModifier,
             int modelCloseAssaultSecond, int modelCloseAssaultFirst, int modelTV, std::vector<WeaponModEntry> mods33,
             std::vector<WeaponModEntry> mods44)
    : weaponSystems(std::move(weaponSystemChain)),
      saList(std::move(saChain)),
      name(modelName),
      official(isOfficial),
      type(modelType),
      movementClass(modelMovementClass),
      affiliationId(modelAffiliationId),
      affiliationName(modelAffiliationName),
      task(modelTask),
      size(modelSize),
      sizeClass(modelSizeClass),
      mv(modelMV),
      av(modelAV),
      dc(modelDC),
      dcModifier(modelDCModifier),
      closeAssaultSecond(modelCloseAssaultSecond),
      closeAssaultFirst(modelCloseAssaultFirst),
      tv(modelTV),
      weaponMods33(std::move(mods33)),
      weaponMods44(std::move(mods44))
{
    // Entries past the eighth (MAX_WEAPON_MODS) are dropped from the end.
    if (weaponMods33.size() > MAX_WEAPON_MODS)
        weaponMods33.resize(MAX_WEAPON_MODS);
    if (weaponMods44.size() > MAX_WEAPON_MODS)
        weaponMods44.resize(MAX_WEAPON_MODS);
}

// With n 3: i -5 gives 0, i 2 gives 2 and i 3 gives -1. An empty chain always gives -1.
int Model::ChainPosition(int i, std::size_t n)
{
    if (n == 0)
        return -1;
    if (i < 0)
        return 0;
    return static_cast<std::size_t>(i) < n ? i : -1;
}

std::int32_t Model::GetWeaponSystemId(int i) const
{
    const WeaponSystem* system = GetWeaponSystem(i);
    return system ? system->GetId() : -1;
}

wxString Model::GetWeaponSystemName(int i) const
{
    const WeaponSystem* system = GetWeaponSystem(i);
    return system ? system->GetName() : wxString();
}

std::int32_t Model::GetWeaponMountCount(int i) const
{
    const WeaponSystem* system = GetWeaponSystem(i);
    return system ? system->GetCount() : 0;
}

const WeaponSystem* Model::GetWeaponSystem(int i) const
{
    const int position = ChainPosition(i, weaponSystems.size());
    return position < 0 ? nullptr : &weaponSystems[static_cast<std::size_t>(position)];
}

const WeaponSystem* Model::FindWeaponSystem(const wxString& weaponName) const
{
    // The first match in chain order is returned.
    for (const WeaponSystem& system : weaponSystems)
        if (SameName(system.GetName(), weaponName))
            return &system;
    return nullptr;
}

std::int32_t Model::GetSAId(int i) const
{
    const int position = ChainPosition(i, saList.size());
    return position < 0 ? -1 : saList[static_cast<std::size_t>(position)].id;
}

bool Model::HasSA(int saId) const
{
    return std::any_of(saList.begin(), saList.end(), [saId](const IdValueNode& node) { return node.id == saId; });
}

std::int32_t Model::CountSA(int saId) const
{
    return static_cast<std::int32_t>(
        std::count_if(saList.begin(), saList.end(), [saId](const IdValueNode& node) { return node.id == saId; }));
}

std::int32_t Model::WeaponBonus(const wxString& weaponName, bool second) const
{
    // In the SA 33 list a later match overwrites an earlier one, while SA 44 matches add to that
    // result. For example, SA 33 RAV1 entries of 2 then 3 plus an SA 44 entry of 4 give 7.
    long long bonus = 0;
    for (const WeaponModEntry& entry : weaponMods33)
        if (SameName(entry.GetWeaponName(), weaponName))
            bonus = second ? entry.GetRAV2Bonus() : entry.GetRAV1Bonus();
    for (const WeaponModEntry& entry : weaponMods44)
        if (SameName(entry.GetWeaponName(), weaponName))
            bonus += second ? entry.GetRAV2Bonus() : entry.GetRAV1Bonus();
    return ClampToInt(bonus);
}

std::int32_t Model::GetWeaponRAV1Bonus(const wxString& weaponName) const
{
    return WeaponBonus(weaponName, false);
}

std::int32_t Model::GetWeaponRAV2Bonus(const wxString& weaponName) const
{
    return WeaponBonus(weaponName, true);
}

bool Model::HasWeaponMod33(const wxString& weaponName) const
{
    return std::any_of(weaponMods33.begin(), weaponMods33.end(),
                       [&weaponName](const WeaponModEntry& e) { return SameName(e.GetWeaponName(), weaponName); });
}

bool Model::HasWeaponMod44(const wxString& weaponName) const
{
    return std::any_of(weaponMods44.begin(), weaponMods44.end(),
                       [&weaponName](const WeaponModEntry& e) { return SameName(e.GetWeaponName(), weaponName); });
}

int CloseAssaultBase(int type, int movementClass, int size)
{
    switch (type) {
    case MT_ZEK:
        // ZEK sizes 11 and up give 4, 9 to 10 give 3, 5 to 8 give 2, and smaller sizes give 1.
        if (size >= 11)
            return 4;
        if (size >= 9)
            return 3;
        if (size >= 5)
            return 2;
        return 1;
    case MT_INFANTRY:
        // Movement class 3 is the one that gives 2.
        return movementClass == 3 ? 2 : 1;  // Powered infantry
    default:
        return 0;
    }
}

int CloseAssaultValue(int base, int av, int ravSum)
{
    // Wide arithmetic: the values come from files and must not overflow.
    const long long a = static_cast<long long>(av) / 5;
    const long long b = static_cast<long long>(ravSum) / 10;
    // For non-negative inputs this is base plus av/5 + ravSum/10, rounded half up. For example, av
    // 12 and ravSum 17 give a 2, b 1 and c (4 + 7 + 5)/10 = 1, so base + 4, which is 4.1 rounded.
    const long long c = (2 * (av - 5 * a) + (ravSum - 10 * b) + 5) / 10;
    return ClampToInt(base + a + b + c);
}
