/*
 * Derives the unit information values from a model's codes. The size and movement class texts pick
 * their vocabulary table by model type; any other type gives an empty text. The shown AV and MV
 * apply the doctrine 5 shift, and the weapon mark is built from the weapon's RAV bonuses and the
 * amped flag.
 */
#include "rules/unit_info.h"

#include "catalogues/vocabulary.h"
#include "force/saturating_sum.h"
#include "model/model_record.h"

namespace {

constexpr int DOCTRINE_SHIFTED_ARMOUR = 5;

// Only doctrine 5 with a model that is not infantry shifts the values; every other case shows the
// stored AV and MV.
bool Shifted(const Model& model, int doctrineId)
{
    return doctrineId == DOCTRINE_SHIFTED_ARMOUR && model.GetType() != MT_INFANTRY;
}

}  // namespace

wxString UnitSizeClassText(int type, int sizeClass)
{
    switch (type) {
    case MT_AIRCRAFT: return VocabText(AIRCRAFT_SIZE_NAMES, sizeClass);
    case MT_ZEK: return VocabText(ZEK_SIZE_NAMES, sizeClass);
    case MT_INFANTRY: return VocabText(INFANTRY_CLASS_NAMES, sizeClass);
    case MT_VEHICLE: return VocabText(VEHICLE_SIZE_NAMES, sizeClass);
    default: return wxString();
    }
}

wxString UnitMovementClassText(int type, int movementClass)
{
    switch (type) {
    case MT_AIRCRAFT: return VocabText(AIRCRAFT_CLASS_CHOICES, movementClass);
    case MT_ZEK: return VocabText(ZEK_CLASS_CHOICES, movementClass);
    case MT_INFANTRY: return VocabText(INFANTRY_CLASS_CHOICES, movementClass);
    case MT_VEHICLE: return VocabText(VEHICLE_CLASS_NAMES, movementClass);
    default: return wxString();
    }
}

int ShownAV(const Model& model, int doctrineId)
{
    // Example: under doctrine 5 a vehicle of AV 4 and MV 6 shows 3 and 8, while an infantry model
    // of the same values shows 4 and 6.
    return Shifted(model, doctrineId) ? SaturatingAdd(model.GetAV(), -1) : model.GetAV();
}

int ShownMV(const Model& model, int doctrineId)
{
    return Shifted(model, doctrineId) ? SaturatingAdd(model.GetMV(), 2) : model.GetMV();
}

wxString WeaponMark(const Model& model, const wxString& weaponName, bool amped)
{
    wxString mark;
    // The first bonus is tested first, so a weapon with both bonuses is marked " (P)" only.
    if (model.GetWeaponRAV1Bonus(weaponName) > 0)
        mark = " (P)";
    else if (model.GetWeaponRAV2Bonus(weaponName) > 0)
        mark = " (S)";
    if (amped)
        mark += " (A)";
    return mark;
}
