/*
 * Decides whether a special ability may be bought, and applies or reverses its effects on the
 * edited model, the editor state and the catalogue's usage count. The functions keep no state of
 * their own: everything they read or change comes through the model, state, catalogues and lists
 * passed in. SA 33 and SA 44 each record the weapons they modify in their own WeaponModList, which
 * ModificationListOf chooses by id. The other functions check a bought list for lost bases,
 * missing prerequisites and ammunition needs, and find modifications by weapon, SA id or recency.
 */
#include "fitting/sa_purchase.h"

#include <algorithm>

#include "catalogues/sa_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "fitting/weapon_mod_list.h"
#include "lists/sa_entry_list.h"

namespace {

// Caps both the candidate list and the list of modified weapons at four names.
constexpr int MAX_CANDIDATES = 4;
// The RAV value a weapon reports when it has none; CheckModificationBenefit compares against it.
constexpr int NO_RAV = -100;

// One of the kinds a model may carry only once: its catalogue test and its
// flag in the editor state.
struct OncePerModelKind {
    // Catalogue test that tells whether an SA name belongs to this kind.
    bool (SAManager::*is)(const wxString&) const;
    // Editor-state flag read to refuse a second copy.
    bool (EditorState::*has)() const;
    // Editor-state flag set on purchase and cleared on undo.
    void (EditorState::*set)(bool);
    // Refusal text returned when the flag is already set.
    const char* alreadyEquipped;
};

// In the order the purchase checks them.
const OncePerModelKind ONCE_PER_MODEL_KINDS[] = {
    {&SAManager::IsActivePhasedArrayByName, &EditorState::HasActivePhasedArray, &EditorState::SetActivePhasedArray,
     "Active Phased Array already equipped!"},
    {&SAManager::IsArmorSAByName, &EditorState::HasArmorSA, &EditorState::SetArmorSA, "Armor SA already equipped!"},
    {&SAManager::IsECMByName, &EditorState::HasECM, &EditorState::SetECM, "ECM already equipped!"},
    {&SAManager::IsFireproofByName, &EditorState::HasFireproof, &EditorState::SetFireproof,
     "Fireproof already equipped!"},
    {&SAManager::IsChassisModificationByName, &EditorState::HasChassisModification,
     &EditorState::SetChassisModification, "Only 1 Chassis Modification Allowed!"},
    {&SAManager::IsTargetingComputerByName, &EditorState::HasAdvancedTargetingComputer,
     &EditorState::SetAdvancedTargetingComputer, "Advanced Targeting Computer already equipped!"},
    {&SAManager::IsReinforcedByName, &EditorState::HasReinforced, &EditorState::SetReinforced,
     "Reinforced already equipped!"},
    {&SAManager::IsFISTByName, &EditorState::HasFIST, &EditorState::SetFIST, "FIST already equipped!"},
    {&SAManager::IsCombatEngineerByName, &EditorState::HasCombatEngineer, &EditorState::SetCombatEngineer,
     "Combat Engineer already equipped!"},
    {&SAManager::IsAntiAircraftByName, &EditorState::HasAntiAircraft, &EditorState::SetAntiAircraft,
     "Anti-Aircraft already equipped!"},
};

int CountOf(const std::vector<wxString>& items, const wxString& text)
{
    // Counts exact text matches only; the bought lists hold plain SA names, one per copy.
    return static_cast<int>(std::count(items.begin(), items.end(), text));
}

wxString CheckOncePerModelKinds(const wxString& name, const EditorState& state, const SAManager& sas)
{
    // Every kind is tried in turn, so an SA belonging to several kinds is refused by the first one
    // whose flag is already set. An SA that matches no kind passes with "".
    for (const OncePerModelKind& kind : ONCE_PER_MODEL_KINDS) {
        if (!(sas.*kind.is)(name))
            continue;
        if ((state.*kind.has)())
            return kind.alreadyEquipped;
        // The targeting computer and Anti-Aircraft exclude each other.
        if (kind.is == &SAManager::IsTargetingComputerByName && state.HasAntiAircraft())
            return "Cannot add an Advanced Targeting Computer to model with Anti-Aircraft!";
        if (kind.is == &SAManager::IsAntiAircraftByName && state.HasAdvancedTargetingComputer())
            return "Cannot add Anti-Aircraft to a model with an Advanced Targeting Computer!";
    }
    return wxString();
}

void SetOncePerModelKinds(EditorState& state, const SAManager& sas, const wxString& name, bool on)
{
    // Sets every matching kind, not only the first; purchase passes true and undo passes false.
    for (const OncePerModelKind& kind : ONCE_PER_MODEL_KINDS)
        if ((sas.*kind.is)(name))
            (state.*kind.set)(on);
}

bool IsModificationSA(std::int32_t id)
{
    return id == MOD_SA_33 || id == MOD_SA_44;
}

}  // namespace

wxString CheckSAPurchase(const wxString& name, bool skipPrerequisite, const SAPurchaseContext& context)
{
    const SAManager& sas = context.sas;
    // With ignoreLimits the hard points check is skipped, but every later check still applies.
    if (context.model.GetHardPointsLeft() < sas.GetHardPointsByName(name) && !context.ignoreLimits)
        return "Not enough Hard Points available for " + name + "!";
    if (CountOf(context.autoSAs, name) > 0)
        return "SA: " + name + " already automatically purchased!";
    if (!sas.IsPurchasableByName(name))
        return "SA: " + name + " not available!";
    if (sas.GetRemainingByName(name) <= 0)
        return "Max number of " + name + " reached!";
    if (sas.NeedsAmmoWeaponByName(name) && !context.state.HasAmmoWeapon())
        return "Requires weapon with ammo!";
    const wxString kindRefusal = CheckOncePerModelKinds(name, context.state, sas);
    if (!kindRefusal.empty())
        return kindRefusal;
    if (!skipPrerequisite) {
        const std::int32_t prerequisite = sas.GetPrerequisiteSAByName(name);
        // An id of -1 means the SA has no prerequisite.
        if (prerequisite != -1) {
            // Every copy needs a copy of its prerequisite of its own.
            const wxString prerequisiteName = sas.GetNameByID(prerequisite);
            // The count is taken before the new copy is added, hence <=. Example: one P and one
            // copy of the SA already bought means the second copy is refused; two P and one copy
            // lets it through.
            if (CountOf(context.boughtSAs, prerequisiteName) <= CountOf(context.boughtSAs, name))
                return prerequisiteName + " required!";
        }
    }
    return wxString();
}

// The two overloads differ only in constness; each returns the list only for ids 33 and 44.
WeaponModList* ModificationListOf(std::int32_t saId, WeaponModList& mods33, WeaponModList& mods44)
{
    if (saId == MOD_SA_33)
        return &mods33;
    if (saId == MOD_SA_44)
        return &mods44;
    return nullptr;
}

const WeaponModList* ModificationListOf(std::int32_t saId, const WeaponModList& mods33, const WeaponModList& mods44)
{
    if (saId == MOD_SA_33)
        return &mods33;
    if (saId == MOD_SA_44)
        return &mods44;
    return nullptr;
}

bool ChoosesModifiedWeapon(const wxString& name, const SAManager& sas)
{
    // Any nonzero bonus counts, including a negative one.
    return sas.GetRAV1BonusByName(name) != 0 || sas.GetRAV2BonusByName(name) != 0 ||
           IsModificationSA(sas.GetIDByName(name));
}

ModificationCandidates FindModificationCandidates(const wxString& name, const SAManager& sas,
                                                  const WeaponManager& weapons, const SAEntryList& fittedWeapons,
                                                  const WeaponModList& mods33, const WeaponModList& mods44)
{
    ModificationCandidates result;
    bool sawModified = false;
    bool sawUnampable = false;
    const WeaponModList* mods = ModificationListOf(sas.GetIDByName(name), mods33, mods44);
    if (mods != nullptr) {
        // The cap stops the scan, so the two flags only reflect the weapons looked at before four
        // candidates were found.
        for (int i = 0; i < fittedWeapons.GetCount() && static_cast<int>(result.weapons.size()) < MAX_CANDIDATES;
             ++i) {
            const wxString weapon = fittedWeapons.GetName(i);
            if (mods->ContainsWeapon(weapon))
                sawModified = true;
            else if (!weapons.CanBeAmpedByName(weapon))
                sawUnampable = true;
            else
                result.weapons.push_back(weapon);
        }
    }
    // The refusal is set only when no candidate was found. An unampable weapon outranks an
    // already-modified one: one modified weapon and one unampable weapon give "Cannot add ...". An
    // SA without a list skips the scan and gets "Weapon required!".
    if (result.weapons.empty()) {
        if (sawUnampable)
            result.refusal = "Cannot add " + name + " to weapon(s)!";
        else if (sawModified)
            result.refusal = "Un-modded weapon required!";
        else
            result.refusal = "Weapon required!";
    }
    return result;
}

wxString CheckModificationBenefit(const wxString& weapon, const wxString& name, const SAManager& sas,
                                  const WeaponManager& weapons)
{
    // Only a positive bonus on a missing value refuses, so a negative bonus on a RAV-less weapon
    // passes.
    if ((weapons.GetRAV1ByName(weapon) == NO_RAV && sas.GetRAV1BonusByName(name) > 0) ||
        (weapons.GetRAV2ByName(weapon) == NO_RAV && sas.GetRAV2BonusByName(name) > 0))
        return weapon + " does not benefit from " + name + "!";
    return wxString();
}

void RecordModification(const wxString& weapon, const wxString& name, const SAManager& sas, WeaponModList& mods33,
                        WeaponModList& mods44)
{
    const std::int32_t id = sas.GetIDByName(name);
    if (WeaponModList* mods = ModificationListOf(id, mods33, mods44))
        mods->Add(weapon, sas.GetRAV1BonusByName(name), sas.GetRAV2BonusByName(name), sas.GetTVByName(name), id);
}

std::vector<std::int32_t> GetGrantedSAIds(const wxString& name, const SAManager& sas)
{
    std::vector<std::int32_t> ids;
    // Stops at the first negative id, so if granted SA 2 is negative, SA 3 is ignored even when it
    // is set.
    for (const std::int32_t id :
         {sas.GetGrantedSA1ByName(name), sas.GetGrantedSA2ByName(name), sas.GetGrantedSA3ByName(name)}) {
        if (id < 0)
            break;
        ids.push_back(id);
    }
    return ids;
}

bool ApplySAPurchase(EditedModel& model, EditorState& state, SAManager& sas, const wxString& name)
{
    const std::int32_t sizeBonus = sas.GetSizeBonusByName(name);
    // Only a positive bonus touches the state, replacing any size bonus set before.
    if (sizeBonus > 0)
        state.SetChassisSizeBonus(sizeBonus);
    SetOncePerModelKinds(state, sas, name, true);
    model.AddArmorBonus(sas.GetAVBonusByName(name));
    model.AddMoveBonus(sas.GetMVBonusByName(name));
    model.AddDCBonus(sas.GetDCBonusByName(name));
    model.AddEquipmentCost(sas.GetTVByName(name));
    sas.AddUsageByName(name, 1);
    model.SpendHardPoints(sas.GetHardPointsByName(name));
    // The caller learns whether the chassis size changed.
    return sizeBonus > 0;
}

bool UndoSAPurchase(EditedModel& model, EditorState& state, SAManager& sas, const wxString& name)
{
    // Any size bonus of this SA resets the state's bonus to 0, not to the value it had before the
    // purchase.
    const bool sizeBonus = sas.GetSizeBonusByName(name) > 0;
    if (sizeBonus)
        state.SetChassisSizeBonus(0);
    // Clears the flag of every kind the SA matches, also when another bought SA of that kind
    // remains.
    SetOncePerModelKinds(state, sas, name, false);
    model.AddArmorBonus(-sas.GetAVBonusByName(name));
    model.AddMoveBonus(-sas.GetMVBonusByName(name));
    model.AddDCBonus(-sas.GetDCBonusByName(name));
    model.SpendHardPoints(-sas.GetHardPointsByName(name));
    model.AddEquipmentCost(-sas.GetTVByName(name));
    sas.AddUsageByName(name, -1);
    return sizeBonus;
}

std::vector<wxString> FindModifiedWeapons(const SAEntryList& fittedWeapons, const WeaponModList& mods,
                                          std::int32_t saId)
{
    std::vector<wxString> weapons;
    for (int i = 0; i < fittedWeapons.GetCount() && static_cast<int>(weapons.size()) < MAX_CANDIDATES; ++i) {
        const wxString weapon = fittedWeapons.GetName(i);
        // Both the weapon and the id must match, so weapons modified by the other SA are left out.
        if (mods.ContainsWeapon(weapon) && mods.GetSAIdByWeapon(weapon) == saId)
            weapons.push_back(weapon);
    }
    return weapons;
}

wxString LatestModification(const std::vector<wxString>& candidates, const WeaponModList& mods)
{
    // Scans from the last recorded entry back and returns the first candidate found.
    for (int i = mods.GetCount() - 1; i >= 0; --i) {
        const wxString weapon = mods.GetWeaponName(i);
        if (std::find(candidates.begin(), candidates.end(), weapon) != candidates.end())
            return weapon;
    }
    // When no candidate is in the list at all, the last candidate stands in.
    return candidates.empty() ? wxString() : candidates.back();
}

wxString LatestModificationBySA(const WeaponModList& mods, std::int32_t saId)
{
    for (int i = mods.GetCount() - 1; i >= 0; --i) {
        const wxString weapon = mods.GetWeaponName(i);
        // Scans newest first, and the weapon found need not still be fitted.
        if (mods.GetSAIdByWeapon(weapon) == saId)
            return weapon;
    }
    return wxString();
}

void DropUnboughtModifications(const std::vector<wxString>& boughtSAs, const SAManager& sas, WeaponModList& mods33,
                               WeaponModList& mods44)
{
    for (const std::int32_t id : {MOD_SA_33, MOD_SA_44}) {
        // ModificationListOf returns a list for both of these ids.
        WeaponModList& mods = *ModificationListOf(id, mods33, mods44);
        const auto bought = std::count_if(boughtSAs.begin(), boughtSAs.end(),
                                          [&sas, id](const wxString& name) { return sas.GetIDByName(name) == id; });
        // Each list holds the entries of its own SA only.
        while (mods.GetCount() > bought)
            mods.Remove(mods.GetWeaponName(mods.GetCount() - 1));
    }
}

bool SALacksBasis(const wxString& name, const SAManager& sas, const WeaponModList& mods33,
                  const WeaponModList& mods44)
{
    // A bought SA the catalogue no longer offers lacks its basis, whatever its kind.
    if (!sas.IsAvailableByName(name))
        return true;
    const std::int32_t id = sas.GetIDByName(name);
    const WeaponModList* mods = ModificationListOf(id, mods33, mods44);
    // Only SA 33 and SA 44 also need an entry carrying their own id; other SAs pass here.
    return mods != nullptr && !mods->HasSAId(id);
}

bool SALacksPrerequisite(const std::vector<wxString>& boughtSAs, int index, const SAManager& sas)
{
    // An index outside the list is never reported.
    if (index < 0 || index >= static_cast<int>(boughtSAs.size()))
        return false;
    const wxString& name = boughtSAs[static_cast<std::size_t>(index)];
    const std::int32_t prerequisite = sas.GetPrerequisiteSAByName(name);
    if (prerequisite == -1)
        return false;
    // Strictly fewer, since the SA at index is already counted. Example: two copies of the SA and
    // one prerequisite give true.
    return CountOf(boughtSAs, sas.GetNameByID(prerequisite)) < CountOf(boughtSAs, name);
}

int FindLastAmmoSA(const std::vector<wxString>& boughtSAs, const SAManager& sas)
{
    // Scans from the end, so the latest such SA is found.
    for (int i = static_cast<int>(boughtSAs.size()) - 1; i >= 0; --i)
        if (sas.NeedsAmmoWeaponByName(boughtSAs[static_cast<std::size_t>(i)]))
            return i;
    return -1;
}

int FindSAById(const std::vector<wxString>& boughtSAs, const SAManager& sas, std::int32_t id)
{
    // Scans from the front, so the earliest copy with that id is found.
    for (std::size_t i = 0; i < boughtSAs.size(); ++i)
        if (sas.GetIDByName(boughtSAs[i]) == id)
            return static_cast<int>(i);
    return -1;
}
