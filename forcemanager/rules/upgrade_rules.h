#pragma once
// What the upgrade rules compute, apart from the window: the purchase checks in
// their fixed order, the costs (for the budget test, the charge and the refund),
// the weapons an Amp upgrade may take, the Active Phased Array / ECM requirement
// and what a sale of its last provider takes with it, the bonus upgrades that a
// doctrine gives, and the Upgrades page's texts.
//
// Every upgrade field is read through the catalogue by id, so an id the
// catalogue lacks answers its fall-backs and never reads outside a table.

#include <vector>

#include <wx/string.h>

class Model;
class SAManager;
class Squad;
class SquadMember;
class SquadRoster;
class UpgradeManager;
class WeaponManager;

namespace upgrade_rules {

// Upgrade ids and the model type that the rules name.
constexpr int FIST_1 = 16;
constexpr int NCO = 28;
constexpr int VETERAN = 39;
// The upgrade whose purchase withholds the Veteran bonus line.
constexpr int VETERAN_EXCLUDER = 1;
constexpr int INFANTRY = 3;
// The special ability that a doctrine 10 Infantry unit does not list.
constexpr int SA_HIDDEN_BY_FIST_DOCTRINE = 64;

// The catalogues the rules read. None is owned.
struct Catalogues {
    const UpgradeManager& upgrades;
    const WeaponManager& weapons;
    const SAManager& sas;
};

// Mounts of weapon `weaponId` on the model: the mount count of the weapon system
// with that id; when several have it the last one counts; 0 when none does.
int WeaponMounts(const Model& model, int weaponId);

// The force around a purchase: the squad of the unit, every squad, and whether
// the force officer is taken.
struct PurchaseScene {
    const SquadMember& unit;
    const Squad& squad;
    const SquadRoster& roster;
    bool forceOfficerActive = false;
};

// An upgrade's name in a refusal text: the catalogue's, or for an id that the
// catalogue lacks (read from a file) the id itself, "upgrade id 57", never "None".
wxString UpgradeRefusalName(const UpgradeManager& upgrades, int upgradeId);
// The refusal of an Amp upgrade for a weapon that cannot be amped: "Cannot
// Purchase " + name + ".\n" + weapon name + " cannot be Amped.". A weapon that
// the catalogue lacks, or none at all (-1, as a file may store it), is named
// by its id, "weapon id 4711".
wxString AmpWeaponRefusal(const Catalogues& catalogues, int upgradeId, int weaponId);

// The purchase rules 1 to 11 in their order (count, Amp, armour, FIST, movement,
// combat engineer, command, pilot, aircraft, vehicle, APA/ECM): the text of the
// first that fails, or "" when all pass. ampWeaponId is -1 when the weapon is
// yet to be chosen.
wxString CheckPurchaseRules(const Catalogues& catalogues, const PurchaseScene& scene, int upgradeId,
                            int ampWeaponId);

// The cost that the budget test uses: a squad-wide upgrade on the summed DT of
// the squad; otherwise on the unit's DT, times the mounts of the cost weapon
// (ampWeaponId when given) when there is one. An Amp upgrade whose weapon is
// still to be chosen is tested without mounts.
int BudgetTestCost(const UpgradeManager& upgrades, const SquadMember& unit, const Squad& squad, int upgradeId,
                   int ampWeaponId);

// The doctrine refusals (their texts have no prefix): "" when none applies.
wxString DoctrineRefusal(int doctrineId, int upgradeId, const Model& model);

// What the purchase charges one unit: a cost weapon multiplies by its mounts on
// the unit; an Amp upgrade by the mounts, on `ampHolder`, of the weapon amped on it.
int ChargeForUnit(const UpgradeManager& upgrades, const SquadMember& unit, const SquadMember& ampHolder,
                  int upgradeId);

// What a sale refunds a unit: the charge again, the Amp form taken from the
// unit's own amped weapon. clearAmp tells whether the unit's amp is to be
// cleared (an Amp upgrade whose weapon the unit carries).
int RefundForUnit(const UpgradeManager& upgrades, const SquadMember& unit, int upgradeId, bool& clearAmp);

// One weapon an Amp upgrade may take, with its item text "W - 1,200 TV".
struct AmpCandidate {
    int weaponId = -1;
    wxString text;
};
// Every weapon system of the unit, in the model's order, whose weapon may be amped.
std::vector<AmpCandidate> AmpCandidates(const Catalogues& catalogues, const SquadMember& unit, int upgradeId);

// The model has an SA of the Active Phased Array or ECM kind, or a bought
// upgrade provides one.
bool HasAPAorECM(const Catalogues& catalogues, const SquadMember& unit);
// After a provider was sold: the upgrades that need APA or ECM and have lost it,
// as ids from the last in the unit's list to the first; empty while the
// requirement is still met.
std::vector<int> DependantsToSell(const Catalogues& catalogues, const SquadMember& unit);

// The doctrine's free upgrades for the unit, in the order they are listed
// (FIST 1, then Veteran).
std::vector<int> BonusUpgrades(int doctrineId, const SquadMember& unit);

// Whether the unit is a FIST: it has a FIST ability or bought FIST 1, or it is
// Infantry under doctrine 10, which gives it FIST 1 free.
bool CountsAsFIST(int doctrineId, const SquadMember& unit);

// A cost in the Total column: thousands separators, "*" after an Amp's.
wxString CostText(int cost, bool isAmp);

// The movement override of the last bought upgrade that has one (0 when none).
int MovementOverride(const UpgradeManager& upgrades, const SquadMember& unit);
// Its movement class text, through the bounded lookup: a code beyond the table
// gives the table's own "ERROR".
wxString MovementOverrideName(int code);

}  // namespace upgrade_rules
