// The window's side of the special abilities: buying from the SA catalogue
// grid, removing from the model's SA list, the weapon choice of SA 33 and
// SA 44, and the clean-ups that remove SAs which lost their basis. The rules
// decide in sa_purchase.h; these members read and write the controls.
#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "controls/control_refill.h"
#include "fitting/sa_purchase.h"
#include "window/dramik_frame.h"

std::vector<wxString> DRAMIKFrame::BoughtSAs() const
{
    return ItemsOf(saList);
}

std::vector<wxString> DRAMIKFrame::AutomaticSAs() const
{
    return ItemsOf(autoSAList);
}

bool DRAMIKFrame::ChooseWeaponToModify(const std::vector<wxString>& candidates, wxString& chosen)
{
    wxArrayString items;
    for (const wxString& weapon : candidates)
        items.Add(weapon);
    wxSingleChoiceDialog dialog(this, "Select weapon to modify.", "DRAMIK ALERT!", items);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const int selection = dialog.GetSelection();
    if (selection < 0 || selection >= static_cast<int>(candidates.size()))
        return false;
    chosen = candidates[static_cast<std::size_t>(selection)];
    return true;
}

bool DRAMIKFrame::AddSA(const wxString& name, bool skipPrerequisite, bool quiet)
{
    const std::vector<wxString> bought = BoughtSAs();
    const std::vector<wxString> automatic = AutomaticSAs();
    const SAPurchaseContext context{model, editorState, saManager, bought, automatic, standIns.IsChecked(ignoreLimitsCheck)};
    const wxString refusal = CheckSAPurchase(name, skipPrerequisite, context);
    if (!refusal.empty()) {
        if (!quiet)
            ShowAlert(refusal);
        return false;
    }

    // While the program buys by itself (a model file), the file names the weapon.
    if (ChoosesModifiedWeapon(name, saManager) && !editorState.IsAutoRemoving()) {
        CollectFittedWeapons();
        const ModificationCandidates candidates = FindModificationCandidates(
            name, saManager, weaponManager, fittedWeapons, weaponModsSA33, weaponModsSA44);
        if (candidates.weapons.empty()) {
            if (!quiet)
                ShowAlert(candidates.refusal);
            return false;
        }
        wxString weapon = candidates.weapons.front();
        // The choice is asked also when quiet: only the player can make it.
        if (candidates.weapons.size() > 1 && !ChooseWeaponToModify(candidates.weapons, weapon))
            return false;
        const wxString noBenefit = CheckModificationBenefit(weapon, name, saManager, weaponManager);
        if (!noBenefit.empty()) {
            if (!quiet)
                ShowAlert(noBenefit);
            return false;
        }
        RecordModification(weapon, name, saManager, weaponModsSA33, weaponModsSA44);
    }

    UpdateWeaponModCost();
    // Copies of the SAs that come with this one go first: from now on they come
    // automatically. Removing them before this SA's own effects are applied
    // keeps their undo from clearing a flag or a size bonus this SA sets.
    for (const std::int32_t granted : GetGrantedSAIds(name, saManager))
        RemoveSAById(granted);
    const bool sizeBonus = ApplySAPurchase(model, editorState, saManager, name);
    saList->EnsureVisible(saList->Append(name));

    ShowText(tvField, model.GetValueText());
    UpdateCloseAssaultTotals();
    ShowText(caField, model.GetCloseAssaultText());
    if (sizeBonus)
        ApplyDamageTrack();
    ShowHardPoints();
    ShowText(dcField, model.GetDCText());
    UpdateStats();
    FillLoadout();
    return true;
}

void DRAMIKFrame::RemoveSA(int index)
{
    RemoveSAItem(index, editorState.IsAutoRemoving() ? ModificationUndo::Skip : ModificationUndo::Ask);
}

bool DRAMIKFrame::RemoveSAItem(int index, ModificationUndo undo)
{
    if (index < 0 || index >= static_cast<int>(saList->GetCount()))
        return false;
    const wxString name = saList->GetString(static_cast<unsigned int>(index));
    const std::int32_t id = saManager.GetIDByName(name);

    WeaponModList* mods = ModificationListOf(id, weaponModsSA33, weaponModsSA44);
    if (mods != nullptr && undo != ModificationUndo::Skip) {
        CollectFittedWeapons();
        const std::vector<wxString> candidates = FindModifiedWeapons(fittedWeapons, *mods, id);
        if (candidates.empty()) {
            if (undo == ModificationUndo::Ask)
                ShowAlert("Error:  SA Weapon mod error.");
            // An entry whose weapon is no longer fitted still counts for the
            // SA: it goes with it, so the list and the SAs agree.
            const wxString orphan = LatestModificationBySA(*mods, id);
            if (!orphan.empty())
                mods->Remove(orphan);
        } else if (candidates.size() == 1) {
            mods->Remove(candidates.front());
        } else if (undo == ModificationUndo::Ask) {
            wxString chosen;
            if (!ChooseWeaponToModify(candidates, chosen))
                return false;
            mods->Remove(chosen);
        } else {
            // A clean-up must remove the SA: the modification made last goes
            // with it, so the list and the SAs agree without asking.
            mods->Remove(LatestModification(candidates, *mods));
        }
    }

    // The clean-ups below undo the modifications of what they remove themselves.
    ScopedAutoRemoving ownWork(editorState, false);
    const bool sizeBonus = UndoSAPurchase(model, editorState, saManager, name);
    UpdateWeaponModCost();
    ShowHardPoints();
    // A modal choice above cannot change the list, but the item is checked anyway.
    const int at = saList->GetString(static_cast<unsigned int>(index)) == name ? index : saList->FindString(name, true);
    if (at != wxNOT_FOUND)
        saList->Delete(static_cast<unsigned int>(at));

    ShowText(tvField, model.GetValueText());
    UpdateCloseAssaultTotals();
    ShowText(caField, model.GetCloseAssaultText());
    ValidateSAList();
    if (!editorState.HasAmmoWeapon())
        RemoveLastAmmoSA();
    if (sizeBonus) {
        ApplyDamageTrack();
        UpdateLocationAvailability();
    }
    ShowText(dcField, model.GetDCText());
    UpdateStats();
    FillLoadout();
    return true;
}

void DRAMIKFrame::ValidateSAList()
{
    const ModificationUndo undo = editorState.IsAutoRemoving() ? ModificationUndo::Skip : ModificationUndo::Quiet;
    // Every removal shortens the list, so the passes end.
    bool removed = true;
    while (removed) {
        removed = false;
        for (int i = 0; i < static_cast<int>(saList->GetCount()); ++i) {
            if (SALacksBasis(saList->GetString(static_cast<unsigned int>(i)), saManager, weaponModsSA33,
                             weaponModsSA44) &&
                RemoveSAItem(i, undo))
                removed = true;
        }
        if (removed)
            continue;
        for (int j = 0; j < static_cast<int>(saList->GetCount()); ++j) {
            if (SALacksPrerequisite(BoughtSAs(), j, saManager) && RemoveSAItem(j, undo))
                removed = true;
        }
    }
}

void DRAMIKFrame::RemoveLastAmmoSA()
{
    const int index = FindLastAmmoSA(BoughtSAs(), saManager);
    if (index >= 0)
        RemoveSAItem(index, editorState.IsAutoRemoving() ? ModificationUndo::Skip : ModificationUndo::Quiet);
}

void DRAMIKFrame::RemoveSAById(int id)
{
    const int index = FindSAById(BoughtSAs(), saManager, id);
    if (index >= 0)
        RemoveSAItem(index, editorState.IsAutoRemoving() ? ModificationUndo::Skip : ModificationUndo::Quiet);
}

// Handlers.

void DRAMIKFrame::OnGridSACellLeftDClick(wxGridEvent& event)
{
    wxString name;
    wxGridTableBase* table = saGrid->GetTable();
    const int row = event.GetRow();
    if (table != nullptr && row >= 0 && row < table->GetNumberRows())
        name = table->GetValue(row, 0);
    AddSA(name, false, false);
}

void DRAMIKFrame::OnListBoxSADClick(wxCommandEvent& event)
{
    RemoveSA(event.GetSelection());
}
