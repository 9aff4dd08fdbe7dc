/*
 * Derives AV and MV from the model's type, movement class, chassis class and emphasis, and
 * collects the SAs the model gets without buying them. ComputeBaseStats dispatches to one helper
 * per type, each filling a BaseStats. ComputeStats adds the model's bonuses and the weapon-52
 * penalty, writes AV, MV and the SA 35 / 55 flags back into the model, and reads the remaining
 * stat texts from it. BuildAutoSAList reads those flags, soft/hard, SA 9 and the stored MV, so its
 * result is current only after ComputeStats has run. Every candidate passes through OfferAutoSA,
 * which filters duplicates and kinds already bought.
 */
#include "design/model_stats.h"

#include <algorithm>

#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "io/number_text.h"
#include "lists/sa_entry_list.h"

namespace {

constexpr int EMPHASIS_ARMOR = 0;
constexpr int EMPHASIS_MOVE = 2;

// Only the catalogue name of this id is checked against the loadout.
constexpr int CRUISE_MISSILE_WEAPON_ID = 52;

// Ids handed to the SA catalogue's GetNameByID; the auto list itself carries names.
constexpr int SA_SOFT = 46;
constexpr int SA_HARD = 24;
constexpr int SA_9 = 9;
constexpr int SA_35 = 35;
constexpr int SA_55 = 55;
constexpr int SA_FAST = 14;
constexpr int SA_TURRET = 52;
// MV must be strictly greater, so MV 10 gets SA 14 and MV 9 does not.
constexpr int FAST_ABOVE_MOVE = 9;

// AV and MV of infantry by infantry class 0..3.
constexpr std::int32_t INFANTRY_ARMOR[] = {0, 1, 2, 3};
// Indexed by infantry class; class 0 gives AV 0 and MV 0.
constexpr std::int32_t INFANTRY_MOVE[] = {0, 3, 2, 4};

void AircraftStats(int movementClass, int chassis, int emphasis, BaseStats& stats)
{
    // Every aircraft starts with both flags, and fixed wing drops SA 35 below. For example, a
    // balanced rotorcraft of chassis 2 gets AV 2 + 2 + 1 = 5 and MV 18 - 2 - 4 = 12.
    stats.autoSA35 = true;
    stats.autoSA55 = true;
    if (emphasis == EMPHASIS_ARMOR) {
        stats.armor = chassis + 3;
        stats.move = 16 - chassis;
    } else if (emphasis == EMPHASIS_MOVE) {
        stats.armor = chassis + 1;
        stats.move = 20 - chassis;
    } else {
        stats.armor = chassis + 2;
        stats.move = 18 - chassis;
    }
    if (movementClass == 2) {  // Rotorcraft
        stats.armor += 1;
        stats.move -= 4;
    } else if (movementClass == 3) {  // Fixed
        stats.autoSA35 = false;
        stats.armor -= 1;
        stats.move += 4;
    }
}

void ZEKStats(int movementClass, int chassis, int emphasis, BaseStats& stats)
{
    // Only walker (1) and quad (2) get values. Any other class returns with AV 0, MV 0 and no
    // flags before emphasis is applied. For example, an armor-emphasis quad of chassis 3 gets AV 3
    // + 5 + 1 = 9 and MV 9 - 3 - 2 = 4.
    if (movementClass == 1) {  // Walker
        stats.armor = chassis + 4;
        stats.move = 10 - chassis;
    } else if (movementClass == 2) {  // Quad
        stats.autoSA55 = true;
        stats.armor = chassis + 5;
        stats.move = 9 - chassis;
    } else {
        return;
    }
    if (emphasis == EMPHASIS_ARMOR) {
        stats.armor += 1;
        stats.move -= 2;
    } else if (emphasis == EMPHASIS_MOVE) {
        stats.armor -= 1;
        stats.move += 2;
    }
}

void VehicleStats(int movementClass, int chassis, int emphasis, BaseStats& stats)
{
    // Classes outside 1 to 4 keep the defaults. Wheeled keeps the shared base of chassis + 3 and
    // 12 - chassis. For example, a move-emphasis tracked vehicle of chassis 2 gets AV 4 + 2 - 1 =
    // 5 and MV 10 - 2 + 1 = 9.
    if (movementClass < 1 || movementClass > 4)
        return;
    stats.armor = chassis + 3;
    stats.move = 12 - chassis;
    switch (movementClass) {
    case 1:  // Grav
        stats.autoSA35 = true;
        stats.autoSA55 = true;
        break;
    case 2:  // Hover
        stats.autoSA55 = true;
        stats.armor = chassis + 2;
        stats.move = 14 - chassis;
        break;
    case 3:  // Tracked
        stats.armor = chassis + 4;
        stats.move = 10 - chassis;
        break;
    default:  // Wheeled
        stats.autoSA55 = true;
        break;
    }
    if (emphasis == EMPHASIS_ARMOR) {
        stats.armor += 1;
        stats.move -= 1;
    } else if (emphasis == EMPHASIS_MOVE) {
        stats.armor -= 1;
        stats.move += 1;
    }
}

// Whether a bought SA already gives the model the one-per-model kind of this SA.
bool KindAlreadyCarried(const wxString& name, const EditorState& state, const SAManager& sas)
{
    // Each test pairs a catalogue kind check on the offered name with the editor state's record of
    // a bought SA of that kind; any single match blocks the offer.
    return (sas.IsActivePhasedArrayByName(name) && state.HasActivePhasedArray()) ||
           (sas.IsArmorSAByName(name) && state.HasArmorSA()) || (sas.IsECMByName(name) && state.HasECM()) ||
           (sas.IsFireproofByName(name) && state.HasFireproof()) ||
           (sas.IsChassisModificationByName(name) && state.HasChassisModification()) ||
           (sas.IsTargetingComputerByName(name) && state.HasAdvancedTargetingComputer()) ||
           (sas.IsReinforcedByName(name) && state.HasReinforced());
}

}  // namespace

BaseStats ComputeBaseStats(int type, int movementClass, int chassisClass, int emphasis)
{
    BaseStats stats;
    switch (type) {
    case MT_AIRCRAFT:
        AircraftStats(movementClass, chassisClass, emphasis, stats);
        break;
    case MT_ZEK:
        ZEKStats(movementClass, chassisClass, emphasis, stats);
        break;
    case MT_INFANTRY:
        stats.autoSA35 = true;
        // An infantry class outside 0 to 3 leaves AV and MV at 0, but SA 35 stays on.
        if (movementClass >= 0 && movementClass <= 3) {
            stats.armor = INFANTRY_ARMOR[movementClass];
            stats.move = INFANTRY_MOVE[movementClass];
        }
        break;
    case MT_VEHICLE:
        VehicleStats(movementClass, chassisClass, emphasis, stats);
        break;
    default:
        break;
    }
    return stats;
}

StatTexts ComputeStats(EditedModel& model, const WeaponManager& weapons)
{
    const BaseStats base =
        ComputeBaseStats(model.GetType(), model.GetMovementClass(), model.GetChassisClass(), model.GetEmphasis());
    model.SetAutoSA35(base.autoSA35);
    model.SetAutoSA55(base.autoSA55);
    std::int32_t armor = base.armor + model.GetArmorBonus();
    // The penalty is applied before the floor. For example, base AV 1, bonus 0 and the weapon
    // loaded give -1, which is stored as 0.
    if (weapons.IsInLoadout(weapons.GetNameByID(CRUISE_MISSILE_WEAPON_ID)))
        armor -= 2;
    // MV has no floor, so a large negative bonus leaves it negative.
    const std::int32_t move = base.move + model.GetMoveBonus();
    armor = std::max<std::int32_t>(armor, 0);
    // The model is updated before the texts are read, so the value, close-assault and
    // damage-control texts come from the model after these setters.
    model.SetArmor(armor);
    model.SetMove(move);

    StatTexts texts;
    texts.armor = IntText(armor);
    texts.move = IntText(move);
    texts.closeAssault = model.GetCloseAssaultText();
    texts.value = model.GetValueText();
    texts.damageControl = model.GetDCText();
    return texts;
}

bool OfferAutoSA(std::vector<wxString>& autoSAs, const wxString& name, const EditorState& state,
                 const SAManager& sas)
{
    // A linear search by name. An SA reached from several sources appears once, at the position of
    // the first source.
    if (std::find(autoSAs.begin(), autoSAs.end(), name) != autoSAs.end())
        return false;
    if (KindAlreadyCarried(name, state, sas))
        return false;
    autoSAs.push_back(name);
    return true;
}

std::vector<wxString> BuildAutoSAList(const EditedModel& model, const EditorState& state, const SAManager& sas,
                                      const WeaponManager& weapons, const SAEntryList& fittedWeapons,
                                      int turretItemCount, const std::vector<wxString>& boughtSAs)
{
    std::vector<wxString> autoSAs;
    // The lambda discards OfferAutoSA's result; only the list it builds matters here.
    const auto offer = [&](std::int32_t id) { OfferAutoSA(autoSAs, sas.GetNameByID(id), state, sas); };
    if (model.IsSoft())
        offer(SA_SOFT);
    if (model.IsHard())
        offer(SA_HARD);
    if (model.HasAutoSA9())
        offer(SA_9);
    if (model.HasAutoSA35())
        offer(SA_35);
    if (model.HasAutoSA55())
        offer(SA_55);
    // Uses the MV stored in the model, not a fresh computation.
    if (model.GetMove() > FAST_ABOVE_MOVE)
        offer(SA_FAST);
    if (turretItemCount > 0)
        offer(SA_TURRET);
    for (int i = 0; i < fittedWeapons.GetCount(); ++i) {
        const std::int32_t granted = weapons.GetGrantedSAByName(fittedWeapons.GetName(i));
        // Negative ids are skipped, as they are for the bought SAs below.
        if (granted >= 0)
            offer(granted);
    }
    for (const wxString& bought : boughtSAs) {
        // Each bought SA can grant up to three others, which are offered in slot order.
        for (const std::int32_t granted :
             {sas.GetGrantedSA1ByName(bought), sas.GetGrantedSA2ByName(bought), sas.GetGrantedSA3ByName(bought)}) {
            if (granted >= 0)
                offer(granted);
        }
    }
    return autoSAs;
}
