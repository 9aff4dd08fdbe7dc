/*
 * Turns one model's stored construction choices into a finished library model by deriving its
 * statistics. DeriveChassis and ComputeBaseStats set hardness, size class, AV, MV and the flags
 * for the automatic SAs; weapons and bought SAs are then charged against one shared pool of hard
 * points and summed into saturating int32 totals. A set of kind flags lets each once-only SA kind
 * be taken a single time, with Targeting Computer and Anti-Aircraft sharing one slot.
 * AddAutomaticSAs, ComputeValue and CreateModel read all of this state, so each must run after
 * every weapon and SA is in place.
 */
#include "library/model_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"

namespace {

// Movement classes the rules single out.
constexpr int AIRCRAFT_ROTORCRAFT = 2;
constexpr int AIRCRAFT_FIXED = 3;
constexpr int ZEK_QUAD = 2;
constexpr int INFANTRY_POWERED = 3;
constexpr int VEHICLE_GRAV = 1;
constexpr int VEHICLE_HOVER = 2;
constexpr int VEHICLE_TRACKED = 3;
constexpr int VEHICLE_WHEELED = 4;

// Special abilities the rules give by id: 24 hard and 46 soft chassis, 52 a
// turret weapon, 14 a movement above 9, 9, 35 and 55 by type and class.
constexpr int SA_9 = 9;
constexpr int SA_14 = 14;
constexpr int SA_HARD = 24;
constexpr int SA_35 = 35;
constexpr int SA_SOFT = 46;
constexpr int SA_TURRET = 52;
constexpr int SA_55 = 55;
constexpr int SA_WEAPON_MOD_33 = 33;
constexpr int SA_WEAPON_MOD_44 = 44;

// The weapon whose mount costs the model two points of armor.
constexpr int WEAPON_52 = 52;

// Values come from data and model files; sums saturate instead of overflowing.
std::int32_t Saturate(long long value)
{
    // A result outside int32 stops at the nearest limit, e.g. 3000000000 becomes 2147483647
    // instead of wrapping.
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

void AddTo(std::int32_t& field, long long delta)
{
    // Widens before adding, so a field at the int32 maximum plus 1 stays at the maximum.
    field = Saturate(static_cast<long long>(field) + delta);
}

bool SameName(const wxString& a, const wxString& b)
{
    // An exact, case-sensitive match; the length test only answers early for names of different
    // length.
    return a.length() == b.length() && a == b;
}

}  // namespace

ModelDesign::ModelDesign(const SAManager* catalogue) : saCatalogue(catalogue) {}

void ModelDesign::SetAffiliation(int id, const wxString& customName)
{
    affiliationId = id;
    affiliationName = customName;
}

void ModelDesign::SetSize(int value)
{
    size = value;
    // Sizes below 2 get -1, which marks no damage control, and skip the type tables.
    if (size < 2) {
        dc = -1;
        return;
    }
    // Size 2 picks column 0, size 3 column 1, and 4 or more column 2; a ZEK of size 5 therefore
    // gets dc 6.
    const int column = size == 2 ? 0 : size == 3 ? 1 : 2;
    switch (type) {
    case MT_AIRCRAFT: {
        const int table[] = {2, 4, 4};
        dc = table[column];
        break;
    }
    case MT_ZEK: {
        const int table[] = {0, 3, 6};
        dc = table[column];
        break;
    }
    case MT_VEHICLE: {
        const int table[] = {0, 3, 5};
        dc = table[column];
        break;
    }
    // Infantry gets 3 at every size of 2 or more; any other type keeps the dc it had before.
    case MT_INFANTRY:
        dc = 3;
        break;
    default:
        break;
    }
}

void ModelDesign::SetHard(bool hardness)
{
    hardSet = true;
    hardValue = hardness;
}

bool ModelDesign::InitialSetup()
{
    if (!DeriveChassis() || !ComputeBaseStats())
        return false;
    closeAssaultSecond = 0;
    closeAssaultFirst = 0;
    tv = 0;
    return true;
}

bool ModelDesign::DeriveChassis()
{
    if (type == MT_NONE)
        return false;
    // Fixed-wing aircraft and quad ZEKs get one hard point above their size; a quad of size 4
    // starts with 5.0. The long long keeps size + 1 from overflowing.
    const bool extraHardPoint = (type == MT_AIRCRAFT && movementClass == AIRCRAFT_FIXED) ||
                                (type == MT_ZEK && movementClass == ZEK_QUAD);
    hardPointsLeft = static_cast<float>(extraHardPoint ? static_cast<long long>(size) + 1 : size);

    switch (type) {
    case MT_AIRCRAFT:
        soft = true;
        hard = false;
        autoSA9 = false;
        // An aircraft size outside 2..6 leaves sizeClass at its earlier value.
        if (size >= 2 && size <= 6)
            sizeClass = size - 2;
        break;
    case MT_ZEK:
        hard = true;
        soft = false;
        // ZEK size classes: up to 4 is 0, 5-6 is 1, 7-8 is 2, 9-10 is 3, and 11 or more is 4,
        // which also brings SA 9.
        if (size >= 11) {
            sizeClass = 4;
            autoSA9 = true;
        } else if (size >= 9) {
            sizeClass = 3;
        } else if (size >= 7) {
            sizeClass = 2;
        } else if (size >= 5) {
            sizeClass = 1;
        } else {
            sizeClass = 0;
        }
        break;
    case MT_INFANTRY:
        soft = true;
        hard = false;
        // Infantry leaves sizeClass as it was; ComputeBaseStats never reads it for infantry.
        autoSA9 = movementClass == INFANTRY_POWERED;
        break;
    case MT_VEHICLE:
        hard = true;
        soft = false;
        autoSA9 = false;
        // A vehicle of size 2 or less is soft; sizes 3 and up are hard unless the stated hardness
        // below overrides it.
        if (size >= 7) {
            sizeClass = 3;
            autoSA9 = true;
        } else if (size >= 5) {
            sizeClass = 2;
        } else if (size >= 3) {
            sizeClass = 1;
        } else {
            sizeClass = 0;
            soft = true;
            hard = false;
        }
        // Applied last, so the file's hardness wins over the size rule.
        if (hardSet) {
            hard = hardValue;
            soft = !hardValue;
        }
        break;
    default:
        break;
    }
    return true;
}

bool ModelDesign::ComputeBaseStats()
{
    // Reset first, so a type matched by no case ends with AV and MV of 0.
    mv = 0;
    av = 0;
    // Only ZEKs and vehicles need a movement class here; an aircraft or infantry with class 0
    // passes.
    if ((type == MT_ZEK || type == MT_VEHICLE) && movementClass == 0)
        return false;

    const int sc = sizeClass;
    // Armor and Move shift AV and MV against each other; by type the shift of
    // MV differs.
    auto applyEmphasis = [this](int mvShift) {
        if (emphasis == DE_ARMOR) {
            av += 1;
            mv -= mvShift;
        } else if (emphasis == DE_MOVE) {
            av -= 1;
            mv += mvShift;
        }
    };

    switch (type) {
    case MT_AIRCRAFT:
        autoSA35 = true;
        autoSA55 = true;
        // Balanced at size class 1 gives AV 3 and MV 17; a rotorcraft then gets AV 4 and MV 13.
        if (emphasis == DE_ARMOR) {
            av = sc + 3;
            mv = 16 - sc;
        } else if (emphasis == DE_MOVE) {
            av = sc + 1;
            mv = 20 - sc;
        } else {
            av = sc + 2;
            mv = 18 - sc;
        }
        if (movementClass == AIRCRAFT_ROTORCRAFT) {
            av += 1;
            mv -= 4;
        } else if (movementClass == AIRCRAFT_FIXED) {
            autoSA35 = false;
            av -= 1;
            mv += 4;
        }
        break;
    case MT_ZEK:
        autoSA35 = false;
        autoSA55 = false;
        if (movementClass == ZEK_QUAD) {
            av = sc + 5;
            mv = 9 - sc;
            autoSA55 = true;
        } else {
            av = sc + 4;
            mv = 10 - sc;
        }
        // A biped ZEK of size class 2 is AV 6 and MV 8 when Balanced, and AV 7 and MV 6 under
        // Armor.
        applyEmphasis(2);
        break;
    case MT_INFANTRY: {
        autoSA35 = true;
        autoSA55 = false;
        // Indexed by class 1..3, so entry 0 is never read; any other class keeps AV and MV at 0.
        const int moves[] = {0, 3, 2, 4};
        const int armors[] = {0, 1, 2, 3};
        if (movementClass >= 1 && movementClass <= 3) {
            mv = moves[movementClass];
            av = armors[movementClass];
        }
        break;
    }
    case MT_VEHICLE:
        autoSA35 = false;
        autoSA55 = false;
        // Grav, wheeled and any class not listed keep these values; tracked at size class 2 under
        // Move ends at AV 5 and MV 9.
        av = sc + 3;
        mv = 12 - sc;
        if (movementClass == VEHICLE_HOVER) {
            av = sc + 2;
            mv = 14 - sc;
            autoSA55 = true;
        } else if (movementClass == VEHICLE_TRACKED) {
            av = sc + 4;
            mv = 10 - sc;
        } else if (movementClass == VEHICLE_GRAV) {
            autoSA35 = true;
            autoSA55 = true;
        } else if (movementClass == VEHICLE_WHEELED) {
            autoSA55 = true;
        }
        applyEmphasis(1);
        break;
    default:
        break;
    }
    // Recomputed from the final MV; AddSA refreshes it again after SA bonuses.
    autoSA14 = mv > 9;
    return true;
}

void ModelDesign::AddWeaponMod(const wxString& weaponName, int rav1Bonus, int rav2Bonus, int cost, int saId)
{
    // The two lists share one code path through these pointers; any other SA id adds nothing.
    std::array<WeaponModEntry, Model::MAX_WEAPON_MODS>* entries = nullptr;
    std::int32_t* count = nullptr;
    if (saId == SA_WEAPON_MOD_33) {
        entries = &weaponMods33;
        count = &weaponMods33Count;
    } else if (saId == SA_WEAPON_MOD_44) {
        entries = &weaponMods44;
        count = &weaponMods44Count;
    } else {
        return;
    }
    // A fifth modification for the same SA is dropped without notice.
    if (*count >= Model::MAX_WEAPON_MODS)
        return;
    (*entries)[static_cast<std::size_t>(*count)].Set(weaponName, rav1Bonus, rav2Bonus, cost, saId);
    ++*count;
}

WeaponSystem* ModelDesign::FindWeaponSystem(const wxString& weaponName)
{
    for (WeaponSystem& system : weaponSystems)
        if (SameName(system.GetName(), weaponName))
            return &system;
    return nullptr;
}

bool ModelDesign::AddWeapon(int weaponId, const wxString& weaponName, int location, int weaponValue, int rav1,
                            int rav2, float hardPoints, int grantedSA)
{
    if (weaponId == WEAPON_52)
        hasWeapon52 = true;
    AddTo(weaponTV, weaponValue);
    hardPointsLeft -= hardPoints;
    // Only positive RAVs count; 0 or a negative value adds nothing.
    if (rav1 > 0)
        AddTo(rav1Sum, rav1);
    if (rav2 > 0)
        AddTo(rav2Sum, rav2);
    // Turret mounts are only counted here; their hard points are charged once, in
    // ChargeTurretHardPoints.
    if (location == WL_TURRET) {
        hasTurretWeapon = true;
        AddTo(turretMountCount, 1);
    }

    // A mount whose name matches an existing system joins it and grants no SA, so a weapon mounted
    // twice grants its SA only once.
    if (WeaponSystem* system = FindWeaponSystem(weaponName)) {
        system->AddMount(weaponId, weaponName, location);
        return true;
    }
    if (GetWeaponSystemCount() >= MAX_WEAPON_SYSTEMS)
        return false;
    // Room for every system at once: a system moved by a growing list would
    // copy its names.
    if (weaponSystems.empty())
        weaponSystems.reserve(MAX_WEAPON_SYSTEMS);
    weaponSystems.emplace_back();
    weaponSystems.back().AddMount(weaponId, weaponName, location);
    // Granted through AddSA with no value and no hard points; a refusal for an already taken kind
    // is ignored.
    if (grantedSA >= 0)
        AddSA(grantedSA, 0, 0.0f);
    return true;
}

void ModelDesign::ChargeTurretHardPoints()
{
    // Every two mounts cost half a point, rounded up: 3 mounts make 2 pairs and cost 1.0, while 0
    // mounts cost nothing.
    const long long pairs = (static_cast<long long>(turretMountCount) + 1) / 2;
    hardPointsLeft -= 0.5f * static_cast<float>(pairs);
}

int ModelDesign::GetWeaponSystemId(int i) const
{
    if (weaponSystems.empty() || i >= GetWeaponSystemCount())
        return -1;
    return weaponSystems[static_cast<std::size_t>(std::max(i, 0))].GetId();
}

int ModelDesign::GetWeaponSystemMountCount(int i) const
{
    if (weaponSystems.empty() || i >= GetWeaponSystemCount())
        return 0;
    return weaponSystems[static_cast<std::size_t>(std::max(i, 0))].GetCount();
}

int ModelDesign::GetSAId(int i) const
{
    if (saList.empty() || i >= GetSACount())
        return -1;
    return saList[static_cast<std::size_t>(std::max(i, 0))].id;
}

int ModelDesign::CountSA(int saId) const
{
    // Counts every entry, so an id added twice counts 2.
    return static_cast<int>(
        std::count_if(saList.begin(), saList.end(), [saId](const IdValueNode& node) { return node.id == saId; }));
}

bool ModelDesign::IsOfKind(const SARecord* record, int kind)
{
    // No record (an id or name the catalogue does not hold) is of no kind.
    if (!record)
        return false;
    switch (kind) {
    case PK_ACTIVE_PHASED_ARRAY:
        return record->IsActivePhasedArray();
    case PK_ARMOR:
        return record->IsArmorSA();
    case PK_ECM:
        return record->IsECM();
    case PK_FIREPROOF:
        return record->IsFireproof();
    case PK_CHASSIS_MODIFICATION:
        return record->IsChassisModification();
    case PK_TARGETING_COMPUTER:
        return record->IsTargetingComputer();
    case PK_REINFORCED:
        return record->IsReinforced();
    case PK_COMBAT_ENGINEER:
        return record->IsCombatEngineer();
    case PK_FIST:
        return record->IsFIST();
    case PK_ANTI_AIRCRAFT:
        return record->IsAntiAircraft();
    default:
        return false;
    }
}

bool& ModelDesign::KindFlag(int kind)
{
    // Any kind not listed, PK_ANTI_AIRCRAFT included, lands on the Anti-Aircraft flag.
    switch (kind) {
    case PK_ACTIVE_PHASED_ARRAY:
        return hasActivePhasedArray;
    case PK_ARMOR:
        return hasArmorSA;
    case PK_ECM:
        return hasECM;
    case PK_FIREPROOF:
        return hasFireproof;
    case PK_CHASSIS_MODIFICATION:
        return hasChassisModification;
    case PK_TARGETING_COMPUTER:
        return hasAdvancedTargetingComputer;
    case PK_REINFORCED:
        return hasReinforced;
    case PK_COMBAT_ENGINEER:
        return hasCombatEngineer;
    case PK_FIST:
        return hasFIST;
    default:
        return hasAntiAircraft;
    }
}

void ModelDesign::AddBonuses(const SARecord* record, int sign)
{
    if (!record)
        return;
    // A sign of 1 applies the record's bonuses and -1 takes them back; the DC bonus goes into both
    // dc and dcModifier, so dcModifier keeps the net SA adjustment.
    const long long dcBonus = static_cast<long long>(sign) * record->GetDCBonus();
    AddTo(av, static_cast<long long>(sign) * record->GetAVBonus());
    AddTo(mv, static_cast<long long>(sign) * record->GetMVBonus());
    AddTo(dc, dcBonus);
    AddTo(dcModifier, dcBonus);
}

const SARecord* ModelDesign::RecordOf(int saId) const
{
    if (!saCatalogue)
        return nullptr;
    // By the SA's name, as every by-name lookup answers: the first record of
    // that name ("None" for an id the catalogue does not hold).
    static const wxString none("None");
    const SARecord* byId = saCatalogue->FindByID(saId);
    // An id the catalogue lacks falls back to the record named "None", which may itself be null.
    return byId ? saCatalogue->FindFirstNamedAs(*byId) : saCatalogue->FindByName(none);
}

bool ModelDesign::AddSA(int saId, int saValue, float hardPoints)
{
    const SARecord* record = RecordOf(saId);
    // A refusal keeps the flags of kinds met earlier in the same call, as the
    // designer does; only a record of several kinds can notice.
    for (int kind = 0; kind < PK_COUNT; ++kind) {
        if (!IsOfKind(record, kind))
            continue;
        // Targeting Computer and Anti-Aircraft share one slot: holding either one refuses both.
        const bool taken = (kind == PK_TARGETING_COMPUTER || kind == PK_ANTI_AIRCRAFT)
                               ? hasAdvancedTargetingComputer || hasAntiAircraft
                               : KindFlag(kind);
        if (taken)
            return false;
        KindFlag(kind) = true;
    }
    // Hard points, value and bonuses are charged only after every kind test has passed.
    hardPointsLeft -= hardPoints;
    IdValueNode node;
    node.Set(saId, -1);
    saList.push_back(node);
    AddTo(saTV, saValue);
    AddBonuses(record, 1);
    // An SA's MV bonus can move MV across 9, so the SA 14 flag is set again from the new value.
    autoSA14 = mv > 9;
    return true;
}

bool ModelDesign::RemoveSA(int saId, int saValue, float hardPoints)
{
    const auto found =
        std::find_if(saList.begin(), saList.end(), [saId](const IdValueNode& node) { return node.id == saId; });
    // Undoing an SA the design never took would corrupt its sums.
    if (found == saList.end())
        return false;
    const SARecord* record = RecordOf(saId);
    // Clears every kind flag of the record; the shared Targeting Computer and Anti-Aircraft slot
    // is cleared only by the kind the record has.
    for (int kind = 0; kind < PK_COUNT; ++kind)
        if (IsOfKind(record, kind))
            KindFlag(kind) = false;
    // Takes back exactly what the caller passes, so the value and hard points must match those
    // given to AddSA.
    hardPointsLeft += hardPoints;
    saList.erase(found);
    AddTo(saTV, -static_cast<long long>(saValue));
    AddBonuses(record, -1);
    return true;
}

bool ModelDesign::AddGrantedSA(int saId)
{
    const SARecord* record = RecordOf(saId);
    // The loop stops before PK_ANTI_AIRCRAFT, so that kind is never tested here. A granted SA sets
    // no kind flag and charges neither value nor hard points.
    for (int kind = 0; kind < PK_ANTI_AIRCRAFT; ++kind)
        if (IsOfKind(record, kind) && KindFlag(kind))
            return false;
    // An SA already on the list, bought or granted, is not granted a second time.
    if (CountSA(saId) > 0)
        return false;
    IdValueNode node;
    node.Set(saId, -1);
    saList.push_back(node);
    AddBonuses(record, 1);
    return true;
}

void ModelDesign::AddAutomaticSAs()
{
    // Counted before the automatic SAs are added, so only the model's own entries are looked at
    // for grants below.
    const std::size_t own = saList.size();

    const std::pair<bool, int> automatic[] = {
        {autoSA14, SA_14}, {hasTurretWeapon, SA_TURRET}, {soft, SA_SOFT}, {hard, SA_HARD},
        {autoSA9, SA_9}, {autoSA35, SA_35},            {autoSA55, SA_55},
    };
    // The array captured the flags when it was built, so a change to autoSA14 made by AddSA inside
    // this loop has no effect here. A kind flag that is already taken refuses its SA.
    for (const auto& [wanted, saId] : automatic)
        if (wanted)
            AddSA(saId, 0, 0.0f);

    // Charged after the automatic SAs' bonuses; AV is then floored at 0, so an AV of 1 becomes 0,
    // not -1.
    if (hasWeapon52)
        AddTo(av, -2);
    if (av < 0)
        av = 0;

    // Only the model's own SAs (bought, or granted by its weapons) grant
    // further SAs; the ids are taken first because the chain grows.
    std::vector<int> ownIds;
    for (std::size_t i = 0; i < own; ++i)
        ownIds.push_back(saList[i].id);
    if (!saCatalogue)
        return;
    // A record whose first granted slot is -1 grants nothing; a later slot with a negative id is
    // skipped.
    for (const int saId : ownIds) {
        const SARecord* record = RecordOf(saId);
        if (!record || record->GetGrantedSA1() == -1)
            continue;
        const int granted[] = {record->GetGrantedSA1(), record->GetGrantedSA2(), record->GetGrantedSA3()};
        for (const int grantedId : granted)
            if (grantedId >= 0)
                AddGrantedSA(grantedId);
    }
}

float ModelDesign::GetWeaponModExtraTV() const
{
    float extra = 0.0f;
    auto addEntries = [this, &extra](const std::array<WeaponModEntry, Model::MAX_WEAPON_MODS>& entries, int count) {
        for (int i = 0; i < count; ++i) {
            const WeaponModEntry& entry = entries[static_cast<std::size_t>(i)];
            const auto system =
                std::find_if(weaponSystems.begin(), weaponSystems.end(),
                             [&entry](const WeaponSystem& s) { return SameName(s.GetName(), entry.GetWeaponName()); });
            // Each modification costs once for every mount after the first: cost 10 on a system of
            // 3 mounts adds 20, and on 1 mount it adds nothing. A modification whose weapon is on
            // no system adds its cost once.
            if (system != weaponSystems.end())
                extra += static_cast<float>(entry.GetCost()) * static_cast<float>(system->GetCount() - 1);
            else
                extra += static_cast<float>(entry.GetCost());
        }
    };
    addEntries(weaponMods33, weaponMods33Count);
    addEntries(weaponMods44, weaponMods44Count);
    return extra;
}

void ModelDesign::ComputeValue()
{
    // Extended precision throughout, the size fraction formed first: the
    // designer computes the same way, and values on a .5 boundary depend on it.
    long double x = static_cast<long double>(GetWeaponModExtraTV()) +
                    (static_cast<long double>(weaponTV) + static_cast<long double>(saTV)) + 25.0L * av + 5.0L * mv;
    // A quad ZEK adds a flat 75, and any turret weapon adds 10, before scaling by size.
    if (type == MT_ZEK && movementClass == ZEK_QUAD)
        x += 75.0L;
    if (hasTurretWeapon)
        x += 10.0L;
    // Adding 0.5 and truncating rounds half up for positive values: x = 251 at size 6 gives 125.5
    // + 0.5 = 126.
    const long double fraction = static_cast<long double>(size) / 12.0L;
    const long double value = x * fraction + 0.5L;
    const long double limit = static_cast<long double>(std::numeric_limits<std::int32_t>::max());
    // NaN becomes 0; anything else is clamped to the int32 range before truncation.
    if (std::isnan(value))
        tv = 0;
    else
        tv = static_cast<std::int32_t>(std::trunc(std::clamp(value, -limit - 1.0L, limit)));

    // Needs the final AV and RAV sums, so it must follow AddAutomaticSAs; the second value uses
    // rav1Sum and the first uses rav2Sum.
    ComputeCloseAssaultBase();
    ComputeCloseAssault();
}

void ModelDesign::ComputeCloseAssaultBase()
{
    closeAssaultBase = CloseAssaultBase(type, movementClass, size);
}

void ModelDesign::ComputeCloseAssault()
{
    closeAssaultSecond = CloseAssaultValue(closeAssaultBase, av, rav1Sum);
    closeAssaultFirst = CloseAssaultValue(closeAssaultBase, av, rav2Sum);
}

bool ModelDesign::HasEnoughHardPoints() const
{
    // Exactly 0.0 hard points left still passes; ignoreLimits passes any shortfall.
    return ignoreLimits || hardPointsLeft >= 0.0f;
}

std::unique_ptr<Model> ModelDesign::CreateModel()
{
    // Copies only the filled slots of each array.
    std::vector<WeaponModEntry> mods33(weaponMods33.begin(), weaponMods33.begin() + weaponMods33Count);
    std::vector<WeaponModEntry> mods44(weaponMods44.begin(), weaponMods44.begin() + weaponMods44Count);
    auto model = std::make_unique<Model>(std::move(weaponSystems), std::move(saList), name, official, type,
                                         movementClass, affiliationId, affiliationName, task, size, sizeClass, mv, av,
                                         dc, dcModifier, closeAssaultSecond, closeAssaultFirst, tv, std::move(mods33),
                                         std::move(mods44));
    // After the moves these vectors and counts start empty again; the derived statistics stay as
    // they were.
    weaponSystems.clear();
    saList.clear();
    weaponMods33Count = 0;
    weaponMods44Count = 0;
    return model;
}
