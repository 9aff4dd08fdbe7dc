/*
 * Implements the upgrade rules that the Upgrades page asks about, reading every upgrade field from
 * the UpgradeManager by id and holding no state of its own. CheckPurchaseRules runs the refusal
 * tests in a fixed order, each refusal text starting with "Cannot Purchase" and the upgrade's
 * name, and hands the command rules to CommandRefusal. Three cost functions price an upgrade:
 * BudgetTestCost before a purchase, ChargeForUnit for the charge, RefundForUnit for a sale. The
 * remaining functions list Amp weapons, test and follow up the APA/ECM requirement, give the
 * doctrine bonus lines and format the page's texts.
 */
#include "rules/upgrade_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "catalogues/sa_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "force/number_texts.h"
#include "force/squad.h"
#include "force/squad_roster.h"
#include "model/squad_member.h"

namespace upgrade_rules {

namespace {

// A unit's DT is its model's size; every DT comparison in the command rules reads it this way.
int DT(const SquadMember& unit)
{
    return unit.GetModel().GetSize();
}

// Counts each copy, so an upgrade bought twice gives 2.
int CountOf(const SquadMember& unit, int upgradeId)
{
    int n = 0;
    for (int i = 0; i < unit.GetUpgradeCount(); ++i)
        if (unit.GetUpgradeId(i) == upgradeId)
            ++n;
    return n;
}

// Some bought upgrade of the unit answers the catalogue question.
template <class Question>
bool AnyBought(const SquadMember& unit, Question question)
{
    for (int i = 0; i < unit.GetUpgradeCount(); ++i)
        if (question(unit.GetUpgradeId(i)))
            return true;
    return false;
}

// A unit holds an officer upgrade when any of its bought upgrades answers GetFlag14ByID.
bool HoldsOfficerUpgrade(const UpgradeManager& upgrades, const SquadMember& unit)
{
    return AnyBought(unit, [&](int id) { return upgrades.GetFlag14ByID(id); });
}

// Reads sizes through the squad rather than DT(), and gives 0 for an empty squad.
int BestDT(const Squad& squad)
{
    int best = 0;
    for (int i = 0; i < squad.GetMemberCount(); ++i)
        best = std::max(best, squad.GetMemberSize(i));
    return best;
}

// Null squads are skipped, so an empty roster gives 0.
int BestDTInForce(const SquadRoster& roster)
{
    int best = 0;
    for (int k = 0; k < roster.GetSquadCount(); ++k)
        if (const Squad* squad = roster.GetSquad(k))
            best = std::max(best, BestDT(*squad));
    return best;
}

// Three cases, each returning a text that begins with "\n" or an empty string to pass: the NCO,
// upgrades with flag 13 (one per force), and any other upgrade with a command value.
wxString CommandRefusal(const UpgradeManager& upgrades, const PurchaseScene& scene, int upgradeId)
{
    const int dt = DT(scene.unit);
    if (upgradeId == NCO) {
        if (scene.squad.HasOfficer())
            return "\nOnly 1 NCO allowed per squad.";
        if (HoldsOfficerUpgrade(upgrades, scene.unit))
            return "\nModel has an officer.";
        // Below the NCO's command value the unit is refused only when a squad member without an
        // officer upgrade has a strictly larger DT. Example: command 4, unit DT 2, another member
        // DT 3 gives a refusal; if that member holds an officer upgrade it is not counted, and the
        // purchase goes on.
        if (dt < upgrades.GetCommandByID(NCO)) {
            int best = 0;
            for (int i = 0; i < scene.squad.GetMemberCount(); ++i) {
                const SquadMember* member = scene.squad.GetMember(i);
                if (member && !HoldsOfficerUpgrade(upgrades, *member))
                    best = std::max(best, DT(*member));
            }
            if (dt < best)
                return "\nDT requirements met by other model(s) in this squad.";
        }
        return wxString();
    }
    const int command = upgrades.GetCommandByID(upgradeId);
    if (upgrades.GetFlag13ByID(upgradeId)) {
        if (scene.forceOfficerActive)
            return "\nOnly 1 Officer allowed per force.";
        // Example with command 5 and unit DT 2: squad best 3 and force best 6 points to another
        // squad; with force best 3 the first test fails and 2 < 3 points to this squad; a unit
        // that is its squad's best, with no larger squad best elsewhere, passes.
        if (dt < command) {
            const int squadBest = BestDT(scene.squad);
            const int forceBest = BestDTInForce(scene.roster);
            if (squadBest < forceBest && squadBest < command)
                return "\nDT requirements met by model(s) in another squad.";
            if (dt < squadBest)
                return "\nDT requirements met by other model(s) in this squad.";
        }
        return wxString();
    }
    // Refused only while some model in the force has a larger DT than the unit. Example: command
    // 3, unit DT 2, force best 4 refuses; if the unit's DT 2 is the force's largest, it passes.
    if (command > 0 && command > dt && BestDTInForce(scene.roster) > dt)
        return "\nUnit DT does not qualify.";
    return wxString();
}

}  // namespace

int WeaponMounts(const Model& model, int weaponId)
{
    int mounts = 0;
    for (int i = 0; i < model.GetWeaponSystemCount(); ++i)
        if (model.GetWeaponSystemId(i) == weaponId)
            mounts = model.GetWeaponMountCount(i);
    return mounts;
}

wxString UpgradeRefusalName(const UpgradeManager& upgrades, int upgradeId)
{
    if (!upgrades.FindByID(upgradeId))
        return wxString::Format("upgrade id %i", upgradeId);
    return upgrades.GetNameByID(upgradeId);
}

wxString AmpWeaponRefusal(const Catalogues& catalogues, int upgradeId, int weaponId)
{
    const WeaponRecord* weapon = catalogues.weapons.GetRecordByID(weaponId);
    const wxString weaponName = weapon ? weapon->GetName() : wxString::Format("weapon id %i", weaponId);
    return "Cannot Purchase " + UpgradeRefusalName(catalogues.upgrades, upgradeId) + ".\n" + weaponName +
           " cannot be Amped.";
}

wxString CheckPurchaseRules(const Catalogues& catalogues, const PurchaseScene& scene, int upgradeId, int ampWeaponId)
{
    const UpgradeManager& upgrades = catalogues.upgrades;
    const SquadMember& unit = scene.unit;
    const wxString prefix = "Cannot Purchase " + UpgradeRefusalName(upgrades, upgradeId);

    // When Value15 names a weapon, the limit becomes that weapon's mount count on the model,
    // replacing the catalogue maximum; a model without the weapon gets 0, so every purchase fails
    // this test.
    int max = upgrades.GetMaxCountByID(upgradeId);
    const int limitWeapon = upgrades.GetValue15ByID(upgradeId);
    if (limitWeapon != -1)
        max = WeaponMounts(unit.GetModel(), limitWeapon);
    if (CountOf(unit, upgradeId) >= max)
        return prefix + "\nMax number would be exceeded.";

    // Only one Amp upgrade of any kind per unit; with ampWeaponId -1 the weapon test is skipped at
    // this step.
    if (upgrades.IsAmpByID(upgradeId)) {
        if (AnyBought(unit, [&](int id) { return upgrades.IsAmpByID(id); }))
            return prefix + "\nOnly 1 Amped weapon allowed.";
        if (ampWeaponId != -1) {
            const WeaponRecord* weapon = catalogues.weapons.GetRecordByID(ampWeaponId);
            if (!weapon || !catalogues.weapons.CanBeAmpedByName(weapon->GetName()))
                return AmpWeaponRefusal(catalogues, upgradeId, ampWeaponId);
        }
    }

    // Each row refuses a second upgrade of its kind only when the upgrade asked for is itself of
    // that kind; for an upgrade of several kinds the first matching row's text is shown.
    struct OneOfAKind {
        bool (UpgradeManager::*is)(int) const;
        const char* reason;
    };
    static const OneOfAKind kinds[] = {
        {&UpgradeManager::IsArmorUpgradeByID, "\nOnly 1 Armor upgrade allowed."},
        {&UpgradeManager::IsFISTUpgradeByID, "\nOnly 1 FIST upgrade allowed."},
        {&UpgradeManager::IsMovementUpgradeByID, "\nOnly 1 movement upgrade allowed."},
        {&UpgradeManager::IsCombatEngineerByID, "\nOnly 1 Combat Engineer allowed."},
    };
    for (const OneOfAKind& kind : kinds)
        if ((upgrades.*kind.is)(upgradeId) && AnyBought(unit, [&](int id) { return (upgrades.*kind.is)(id); }))
            return prefix + kind.reason;

    // The command texts already begin with "\n", so they join the prefix directly.
    const wxString command = CommandRefusal(upgrades, scene, upgradeId);
    if (!command.empty())
        return prefix + command;

    if (upgrades.IsPilotByID(upgradeId) && AnyBought(unit, [&](int id) { return upgrades.IsPilotByID(id); }))
        return prefix + "\nOnly 1 Pilot allowed per model.";
    if (upgrades.GetFlag19ByID(upgradeId) && scene.squad.HasAircraft())
        return prefix + "\nAircraft in squad.";
    if (upgrades.GetFlag20ByID(upgradeId) && scene.squad.HasVehicle())
        return prefix + "\nVehicle in squad.";
    // HasAPAorECM counts both the model's special abilities and bought upgrades that provide one.
    if (upgrades.GetFlag22ByID(upgradeId) && !HasAPAorECM(catalogues, unit))
        return prefix + "\nActive Phased Array or ECM is required.";
    return wxString();
}

int BudgetTestCost(const UpgradeManager& upgrades, const SquadMember& unit, const Squad& squad, int upgradeId,
                   int ampWeaponId)
{
    // The squad's sizes are summed in 64 bits and clamped to the 32-bit maximum before GetCost, so
    // a huge sum cannot wrap negative. Example: members of DT 2, 3 and 4 price the upgrade on 9.
    if (upgrades.GetFlag18ByID(upgradeId)) {
        std::int64_t dtSum = 0;
        for (int i = 0; i < squad.GetMemberCount(); ++i)
            dtSum += squad.GetMemberSize(i);
        dtSum = std::min<std::int64_t>(dtSum, std::numeric_limits<std::int32_t>::max());
        return upgrades.GetCost(upgradeId, static_cast<int>(dtSum));
    }
    // A chosen Amp weapon takes the place of the catalogue's cost weapon; with neither, the plain
    // DT cost is used.
    const int weapon = ampWeaponId != -1 ? ampWeaponId : upgrades.GetValue16ByID(upgradeId);
    if (weapon == -1)
        return upgrades.GetCost(upgradeId, DT(unit));
    return upgrades.GetCostTimes(upgradeId, DT(unit), WeaponMounts(unit.GetModel(), weapon));
}

// Uses the same doctrine, upgrade and model conditions as BonusUpgrades, but without its unit
// checks, so these purchases are refused even on a unit whose bonus line is withheld.
wxString DoctrineRefusal(int doctrineId, int upgradeId, const Model& model)
{
    if (doctrineId == 10 && upgradeId == FIST_1 && model.GetType() == INFANTRY)
        return "FIST 1 provided for infantry for free by doctrine.";
    if (doctrineId == 3 && model.GetAffiliationId() == 5 && upgradeId == VETERAN)
        return "Veteran provided for free by doctrine.";
    return wxString();
}

int ChargeForUnit(const UpgradeManager& upgrades, const SquadMember& unit, const SquadMember& ampHolder,
                  int upgradeId)
{
    const int weapon = upgrades.GetValue16ByID(upgradeId);
    if (weapon == -1 && !upgrades.IsAmpByID(upgradeId))
        return upgrades.GetCost(upgradeId, DT(unit));
    // Any negative cost weapon lands here: the DT comes from `unit` while the mounts come from
    // `ampHolder`'s amped weapon on its own model.
    if (weapon < 0) {
        const int mounts = WeaponMounts(ampHolder.GetModel(), ampHolder.GetAmpedWeaponId());
        return upgrades.GetCostTimes(upgradeId, DT(unit), mounts);
    }
    return upgrades.GetCostTimes(upgradeId, DT(unit), WeaponMounts(unit.GetModel(), weapon));
}

int RefundForUnit(const UpgradeManager& upgrades, const SquadMember& unit, int upgradeId, bool& clearAmp)
{
    // Reset first so the caller reads a defined flag on every return path.
    clearAmp = false;
    const int weapon = upgrades.GetValue16ByID(upgradeId);
    if (weapon == -1 && !upgrades.IsAmpByID(upgradeId))
        return upgrades.GetCost(upgradeId, DT(unit));
    if (weapon < 0) {
        const Model& model = unit.GetModel();
        const int amped = unit.GetAmpedWeaponId();
        // The amp is to be cleared only when the unit's model really carries the amped weapon; the
        // refund still uses WeaponMounts, which gives 0 otherwise.
        for (int i = 0; i < model.GetWeaponSystemCount(); ++i)
            if (model.GetWeaponSystemId(i) == amped)
                clearAmp = true;
        return upgrades.GetCostTimes(upgradeId, DT(unit), WeaponMounts(model, amped));
    }
    return upgrades.GetCostTimes(upgradeId, DT(unit), WeaponMounts(unit.GetModel(), weapon));
}

std::vector<AmpCandidate> AmpCandidates(const Catalogues& catalogues, const SquadMember& unit, int upgradeId)
{
    std::vector<AmpCandidate> candidates;
    const Model& model = unit.GetModel();
    // Each weapon system is priced on its own mount count, so two systems with the same weapon id
    // are listed separately with their own prices.
    for (int i = 0; i < model.GetWeaponSystemCount(); ++i) {
        const wxString name = model.GetWeaponSystemName(i);
        if (!catalogues.weapons.CanBeAmpedByName(name))
            continue;
        const int cost = catalogues.upgrades.GetCostTimes(upgradeId, DT(unit), model.GetWeaponMountCount(i));
        candidates.push_back({model.GetWeaponSystemId(i), name + " - " + FormatNumber(cost) + " TV"});
    }
    return candidates;
}

bool HasAPAorECM(const Catalogues& catalogues, const SquadMember& unit)
{
    const Model& model = unit.GetModel();
    for (int i = 0; i < model.GetSACount(); ++i) {
        // Special abilities are classified by name, after looking up each id's name in the SA
        // catalogue.
        const wxString name = catalogues.sas.GetNameByID(model.GetSAId(i));
        if (catalogues.sas.IsActivePhasedArrayByName(name) || catalogues.sas.IsECMByName(name))
            return true;
    }
    // Bought upgrades with flag 16 or 17 also satisfy the requirement.
    return AnyBought(unit, [&](int id) {
        return catalogues.upgrades.GetFlag16ByID(id) || catalogues.upgrades.GetFlag17ByID(id);
    });
}

std::vector<int> DependantsToSell(const Catalogues& catalogues, const SquadMember& unit)
{
    std::vector<int> ids;
    const auto needs = [&](int id) { return catalogues.upgrades.GetFlag22ByID(id); };
    // Nothing is sold while no bought upgrade needs APA/ECM or while a provider remains.
    if (!AnyBought(unit, needs) || HasAPAorECM(catalogues, unit))
        return ids;
    // Each copy of a dependant upgrade is listed once, so duplicates appear more than once.
    for (int i = unit.GetUpgradeCount() - 1; i >= 0; --i)
        if (needs(unit.GetUpgradeId(i)))
            ids.push_back(unit.GetUpgradeId(i));
    return ids;
}

std::vector<int> BonusUpgrades(int doctrineId, const SquadMember& unit)
{
    std::vector<int> bonus;
    const Model& model = unit.GetModel();
    // This line is withheld from a unit that already RequiresFIST.
    if (model.GetType() == INFANTRY && doctrineId == 10 && !unit.RequiresFIST())
        bonus.push_back(FIST_1);
    // The Veteran line gives way to upgrade 1, not to a bought Veteran.
    if (doctrineId == 3 && model.GetAffiliationId() == 5 && !unit.HasUpgrade(VETERAN_EXCLUDER))
        bonus.push_back(VETERAN);
    return bonus;
}

bool CountsAsFIST(int doctrineId, const SquadMember& unit)
{
    return unit.RequiresFIST() || (doctrineId == 10 && unit.GetModel().GetType() == INFANTRY);
}

wxString CostText(int cost, bool isAmp)
{
    return FormatNumber(cost) + (isAmp ? "*" : "");
}

int MovementOverride(const UpgradeManager& upgrades, const SquadMember& unit)
{
    int move = 0;
    // Upgrades whose Value12 is not positive are ignored; among the rest, the last in list order
    // wins.
    for (int i = 0; i < unit.GetUpgradeCount(); ++i) {
        const int value = upgrades.GetValue12ByID(unit.GetUpgradeId(i));
        if (value > 0)
            move = value;
    }
    return move;
}

wxString MovementOverrideName(int code)
{
    const wxString name = VocabText(TRANSPORT_MOVEMENT_NAMES, code);
    // An empty name from VocabText falls back to the table's first entry.
    return name.empty() ? TRANSPORT_MOVEMENT_NAMES[0] : name;
}

}  // namespace upgrade_rules
