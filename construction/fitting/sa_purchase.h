#pragma once
// The rules for buying and removing the special abilities (SA) of the model
// under design, and for the weapon modifications that SA 33 and SA 44 make.
// The bought SAs are the item texts of the model's SA list, one per copy; the
// main window hands them in as a vector and applies what these functions
// decide to its controls.

#include <cstdint>
#include <vector>

#include <wx/string.h>

class EditedModel;
class EditorState;
class SAEntryList;
class SAManager;
class WeaponManager;
class WeaponModList;

// The two SAs that record the weapon they modify, each in its own list.
constexpr std::int32_t MOD_SA_33 = 33;
constexpr std::int32_t MOD_SA_44 = 44;

// What a purchase looks at besides the SA catalogue.
struct SAPurchaseContext {
    const EditedModel& model;
    const EditorState& state;
    const SAManager& sas;
    const std::vector<wxString>& boughtSAs;  // the model's SA list
    const std::vector<wxString>& autoSAs;    // the "Auto SA" list
    bool ignoreLimits = false;               // "Ignore Equipment Ratio / HP Limits"
};

// The refusal of the first purchase check that fails, in their order (hard
// points, automatic SA, not purchasable, maximum count, ammunition, the
// one-per-model kinds, prerequisite unless skipped); "" when the SA may be
// bought as far as these checks go.
wxString CheckSAPurchase(const wxString& name, bool skipPrerequisite, const SAPurchaseContext& context);

// The list of SA 33 or SA 44 modifications, null for any other SA id.
WeaponModList* ModificationListOf(std::int32_t saId, WeaponModList& mods33, WeaponModList& mods44);
const WeaponModList* ModificationListOf(std::int32_t saId, const WeaponModList& mods33, const WeaponModList& mods44);

// Whether buying the SA asks for the weapon it modifies: an SA with a RAV
// bonus, and always SA 33 and SA 44, which are only ever recorded together
// with a weapon (one whose bonuses are both 0 still names its weapon).
bool ChoosesModifiedWeapon(const wxString& name, const SAManager& sas);

struct ModificationCandidates {
    // In fitted-weapon (card) order, at most 4.
    std::vector<wxString> weapons;
    // Why there is none: "Cannot add <SA> to weapon(s)!", "Un-modded weapon
    // required!" or "Weapon required!".
    wxString refusal;
};

// The fitted weapons the SA may modify: for SA 33 and SA 44 every weapon of
// the fitted-weapon list (as last collected) that its list does not hold yet
// and that can be amped; none for any other SA.
ModificationCandidates FindModificationCandidates(const wxString& name, const SAManager& sas,
                                                  const WeaponManager& weapons, const SAEntryList& fittedWeapons,
                                                  const WeaponModList& mods33, const WeaponModList& mods44);

// weapon + " does not benefit from " + name + "!" when the SA raises a RAV
// value that the weapon does not have; "" otherwise.
wxString CheckModificationBenefit(const wxString& weapon, const wxString& name, const SAManager& sas,
                                  const WeaponManager& weapons);

// Records the modification of weapon by the SA in its list (SA 33 or SA 44;
// nothing for another SA).
void RecordModification(const wxString& weapon, const wxString& name, const SAManager& sas, WeaponModList& mods33,
                        WeaponModList& mods44);

// The ids of the SAs that come with this one (granted SA 1 to 3, up to the first negative id).
std::vector<std::int32_t> GetGrantedSAIds(const wxString& name, const SAManager& sas);

// Buys one copy: the chassis size bonus, the one-per-model kind flags, the
// bonuses, TV, hard points and the catalogue's usage. True when the SA set a
// chassis size bonus (the damage track must be applied again).
bool ApplySAPurchase(EditedModel& model, EditorState& state, SAManager& sas, const wxString& name);

// Undoes one copy: the reverse of ApplySAPurchase. True when it cleared a
// chassis size bonus.
bool UndoSAPurchase(EditedModel& model, EditorState& state, SAManager& sas, const wxString& name);

// The fitted weapons (fitted-weapon list order, at most 4) whose modification
// in the list was made by the SA of that id.
std::vector<wxString> FindModifiedWeapons(const SAEntryList& fittedWeapons, const WeaponModList& mods,
                                          std::int32_t saId);

// Of several weapons an SA modifies, the one whose modification was recorded
// last; "" for no candidates.
wxString LatestModification(const std::vector<wxString>& candidates, const WeaponModList& mods);

// The weapon of the last entry the SA of that id made, fitted or not; "" when none.
wxString LatestModificationBySA(const WeaponModList& mods, std::int32_t saId);

// Drops the modifications that no bought copy of their SA accounts for, the
// latest first, until each list holds no more entries than the model's SA
// list holds copies of its SA.
void DropUnboughtModifications(const std::vector<wxString>& boughtSAs, const SAManager& sas, WeaponModList& mods33,
                               WeaponModList& mods44);

// Whether a bought SA has lost its basis: the catalogue's filter no longer
// offers it, or it is SA 33 or SA 44 and its list holds no modification of its own.
bool SALacksBasis(const wxString& name, const SAManager& sas, const WeaponModList& mods33,
                  const WeaponModList& mods44);

// Whether the SA at index lacks a copy of its prerequisite of its own: the
// list holds fewer copies of the prerequisite than of the SA.
bool SALacksPrerequisite(const std::vector<wxString>& boughtSAs, int index, const SAManager& sas);

// The last SA of the list that needs an ammunition weapon; -1 when none.
int FindLastAmmoSA(const std::vector<wxString>& boughtSAs, const SAManager& sas);

// The first SA of the list with that catalogue id; -1 when none.
int FindSAById(const std::vector<wxString>& boughtSAs, const SAManager& sas, std::int32_t id);
