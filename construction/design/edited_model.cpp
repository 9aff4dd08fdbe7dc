/*
 * Holds the one edited model and recomputes its derived values. The setters for armor, move and
 * damage track, and AddEquipmentCost, call UpdateValue, which sums the value basis and scales it
 * by the damage track through ScaleByDamageTrack. UpdateCloseAssault derives the two close assault
 * values from armor, the two weapon totals and a base taken from type, movement class and track.
 * Damage control is read from per-type tables indexed by track. Hard points are a float left/total
 * pair moved by SetHardPoints, SpendHardPoints and the turret's pair charge.
 */
#include "design/edited_model.h"

#include <cstdint>
#include <limits>

#include "catalogues/vocabulary.h"
#include "io/number_text.h"

namespace {

// The movement class that adds 75 to a ZEK's value basis in UpdateValue.
constexpr int QUAD_ZEK_CLASS = 2;
// The movement class that gives infantry a close assault base of 2 instead of 1.
constexpr int POWERED_INFANTRY_CLASS = 3;

// Damage control by damage track 2..12 for aircraft, ZEK and vehicle; -1 where
// a type has no damage control (its slider never reaches those tracks).
constexpr int DC_TRACK_FIRST = 2;
constexpr int DC_TRACK_LAST = 12;
// Indexed by track - 2: for aircraft, track 2 gives 2 and track 8 or higher gives -1.
constexpr int DC_AIRCRAFT[] = {2, 4, 4, 4, 4, 4, -1, -1, -1, -1, -1};
constexpr int DC_ZEK[] = {0, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6};
constexpr int DC_VEHICLE[] = {0, 3, 5, 5, 5, 5, 5, 5, 5, -1, -1};
constexpr int INFANTRY_DC = 3;

// Infantry gets 3 at any track, and a track outside 2..12 or any other type gives -1; for a ZEK at
// track 5 the row is 3, giving 6.
int DamageControlBase(int type, int track)
{
    if (type == MT_INFANTRY)
        return INFANTRY_DC;
    if (track < DC_TRACK_FIRST || track > DC_TRACK_LAST)
        return -1;
    const int row = track - DC_TRACK_FIRST;
    switch (type) {
    case MT_AIRCRAFT:
        return DC_AIRCRAFT[row];
    case MT_ZEK:
        return DC_ZEK[row];
    case MT_VEHICLE:
        return DC_VEHICLE[row];
    default:
        return -1;
    }
}

// ceil(n / 2) for the turret's slot pairs.
int StartedPairs(int n)
{
    // For example, 3 turret weapons start 1 + 1 = 2 pairs, and 4 weapons also fill 2.
    return n / 2 + n % 2;
}

}  // namespace

std::int32_t ScaleByDamageTrack(std::int32_t track, long double x)
{
    // Written step by step so that every intermediate is an extended value;
    // a plain double would give 32 instead of 31 for track 7 and x = 54.
    const long double q = static_cast<long double>(track) / 12.0L;
    const long double scaled = q * x;
    const long double result = scaled + 0.5L;
    constexpr long double low = std::numeric_limits<std::int32_t>::min();
    constexpr long double high = std::numeric_limits<std::int32_t>::max();
    // A NaN fails both comparisons and is returned as the int32 minimum.
    if (!(result > low))
        return std::numeric_limits<std::int32_t>::min();
    if (!(result < high))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(result);
}

EditedModel::EditedModel()
{
    Reset();
}

void EditedModel::Reset()
{
    dirty = false;
    storedName.clear();
    name.clear();
    affiliationName.clear();
    manufacturerName.clear();
    affiliationId = 0;
    manufacturerId = 0;
    task = 0;
    type = 0;
    movementClass = 0;
    chassisClass = 0;
    emphasis = 1;
    damageTrack = 1;
    armor = 0;
    move = 0;
    hardPointsLeft = 0.0f;
    hardPoints = 0.0f;
    matchedPairs = 0;
    value = 0;
    equipmentCost = 0;
    closeAssaultWeapons1 = 0;
    closeAssaultWeapons2 = 0;
    closeAssaultBase = 0;
    closeAssault1 = 0;
    closeAssault2 = 0;
    turretWeapons = 0;
    soft = false;
    hard = false;
    autoSA9 = false;
    autoSA35 = false;
    autoSA55 = false;
    moveBonus = 0;
    armorBonus = 0;
    dcBonus = 0;
    weaponModCost = 0;
    hardByChassisClass = {false, true, true, true, true};
}

void EditedModel::SetName(const wxString& newName)
{
    name = newName;
    dirty = true;
}

void EditedModel::SetStoredName(const wxString& newStoredName)
{
    storedName = newStoredName;
    dirty = true;
}

void EditedModel::SetAffiliation(std::int32_t id, const wxString& newName)
{
    affiliationId = id;
    if (&newName != &affiliationName)
        affiliationName = newName;
    dirty = true;
}

void EditedModel::SetManufacturerId(std::int32_t id)
{
    manufacturerId = id;
    dirty = true;
}

void EditedModel::SetManufacturerName(const wxString& newName)
{
    manufacturerName = newName;
    dirty = true;
}

void EditedModel::SetTask(std::int32_t newTask)
{
    task = newTask;
    dirty = true;
}

void EditedModel::SetType(std::int32_t newType)
{
    type = newType;
    dirty = true;
}

void EditedModel::SetMovementClass(std::int32_t newClass)
{
    movementClass = newClass;
    dirty = true;
}

void EditedModel::SetChassisClass(std::int32_t newClass)
{
    chassisClass = newClass;
    dirty = true;
}

void EditedModel::SetEmphasis(std::int32_t newEmphasis)
{
    emphasis = newEmphasis;
    dirty = true;
}

void EditedModel::SetArmor(std::int32_t newArmor)
{
    armor = newArmor;
    dirty = true;
    UpdateValue();
}

void EditedModel::SetMove(std::int32_t newMove)
{
    move = newMove;
    dirty = true;
    UpdateValue();
}

void EditedModel::SetDamageTrack(std::int32_t newTrack)
{
    damageTrack = newTrack;
    dirty = true;
    UpdateValue();
}

void EditedModel::AddEquipmentCost(std::int32_t delta)
{
    equipmentCost += delta;
    UpdateValue();
}

void EditedModel::SetHardPoints(std::int32_t total)
{
    // With total 6 and 2.5 left, a new total of 8 leaves 4.5.
    hardPointsLeft += static_cast<float>(total) - hardPoints;
    hardPoints = static_cast<float>(total);
}

void EditedModel::SpendHardPoints(float amount)
{
    hardPointsLeft -= amount;
}

void EditedModel::AddTurretWeapons(std::int32_t delta)
{
    const int before = turretWeapons;
    const int after = before + delta;
    turretWeapons = after;
    // Going from 2 to 3 weapons starts a second pair and charges 0.5, while going from 1 to 2
    // charges nothing.
    hardPointsLeft -= 0.5f * static_cast<float>(StartedPairs(after)) - 0.5f * static_cast<float>(StartedPairs(before));
}

void EditedModel::AddMatchedPairs(std::int32_t delta)
{
    matchedPairs += delta;
}

void EditedModel::AddArmorBonus(std::int32_t delta)
{
    armorBonus += delta;
}

void EditedModel::AddMoveBonus(std::int32_t delta)
{
    moveBonus += delta;
}

void EditedModel::AddDCBonus(std::int32_t delta)
{
    dcBonus += delta;
}

void EditedModel::SetCloseAssaultWeapons1(std::int32_t total)
{
    closeAssaultWeapons1 = total;
}

void EditedModel::SetCloseAssaultWeapons2(std::int32_t total)
{
    closeAssaultWeapons2 = total;
}

void EditedModel::SetWeaponModCost(std::int32_t cost)
{
    weaponModCost = cost;
}

void EditedModel::SetHardForChassisClass(int chassis, bool isHard)
{
    if (chassis >= 0 && chassis < CHASSIS_CLASS_COUNT)
        hardByChassisClass[static_cast<std::size_t>(chassis)] = isHard;
}

bool EditedModel::IsHardForChassisClass(int chassis) const
{
    return chassis >= 0 && chassis < CHASSIS_CLASS_COUNT && hardByChassisClass[static_cast<std::size_t>(chassis)];
}

bool EditedModel::CanMountInTurret(int n) const
{
    if (n <= 0)
        return true;
    // Any positive remainder allows the mount, even if the weapon pushes the count below zero.
    if (hardPointsLeft > 0.0f)
        return true;
    // One weapon added to an odd count fills an already started pair, so StartedPairs does not
    // change and nothing more is charged.
    if (hardPointsLeft == 0.0f)
        return n == 1 && turretWeapons % 2 != 0;
    return false;
}

void EditedModel::UpdateValue()
{
    // Equipment 10, armor 2, move 3 and no turret or mods give a basis of 10 + 50 + 15 = 75; at
    // track 6 that is 37.5 + 0.5, truncated to 38.
    long double x = equipmentCost;
    if (type == MT_ZEK && movementClass == QUAD_ZEK_CLASS)
        x += 75;
    x += 25 * armor + 5 * move + weaponModCost;
    if (turretWeapons > 0)
        x += 10;
    value = ScaleByDamageTrack(damageTrack, x);
}

void EditedModel::UpdateCloseAssaultBase()
{
    if (type == MT_ZEK) {
        // A ZEK at track 9 gets 3, at track 5 gets 2 and at track 4 gets 1.
        if (damageTrack > 10)
            closeAssaultBase = 4;
        else if (damageTrack > 8)
            closeAssaultBase = 3;
        else if (damageTrack > 4)
            closeAssaultBase = 2;
        else
            closeAssaultBase = 1;
    } else if (type == MT_INFANTRY) {
        closeAssaultBase = movementClass == POWERED_INFANTRY_CLASS ? 2 : 1;
    } else {
        closeAssaultBase = 0;
    }
}

void EditedModel::UpdateCloseAssault()
{
    UpdateCloseAssaultBase();
    // AV counts a fifth and the weapons a tenth, the two fractions rounded half
    // up together.
    const auto closeAssault = [this](std::int32_t weapons) {
        // 2 * (armor % 5) is armor's remainder in tenths, and adding 5 rounds half up; armor 7
        // with 13 weapons gives 1 + 1 + base + (4 + 3 + 5) / 10 = 3 + base.
        return armor / 5 + weapons / 10 + closeAssaultBase + (2 * (armor % 5) + weapons % 10 + 5) / 10;
    };
    closeAssault1 = closeAssault(closeAssaultWeapons1);
    closeAssault2 = closeAssault(closeAssaultWeapons2);
}

wxString EditedModel::GetValueText()
{
    // Recomputed first because AddTurretWeapons and SetWeaponModCost change the basis without
    // calling UpdateValue.
    UpdateValue();
    return IntText(value);
}

wxString EditedModel::GetCloseAssaultText()
{
    UpdateCloseAssault();
    return IntText(closeAssault1) + "/" + IntText(closeAssault2);
}

wxString EditedModel::GetHardPointsText() const
{
    return HardPointsText(hardPointsLeft) + "/" + HardPointsText(hardPoints);
}

wxString EditedModel::GetDCText() const
{
    // Track 1 or no type has no damage control, whatever the bonus.
    if (damageTrack <= 1 || type == MT_NONE)
        return "-";
    const int base = DamageControlBase(type, damageTrack);
    // Tracks past a type's table, such as aircraft from track 8, also show "-".
    if (base < 0)
        return "-";
    // A vehicle at track 4 reads 5 from its table; with a bonus of 1 the text is "6".
    return IntText(base + dcBonus);
}
