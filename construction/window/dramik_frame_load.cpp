// Loading a model file. Nothing stored is copied into the model directly: the
// loader starts a new model and replays the file as a player would build it,
// choice by choice through the header handlers, weapon by weapon through the
// fitting rules and SA by SA through the purchase rules, so every rule runs
// again against the data files installed now.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "files/stored_model.h"
#include "fitting/sa_purchase.h"
#include "model/model_file_format.h"
#include "ui/message_box.h"
#include "window/dramik_frame.h"

namespace {

// Reinforced, of which a model carries one: a second stands for SA 70.
constexpr int SA_REINFORCED = 39;
constexpr int SA_DOUBLY_REINFORCED = 70;

// The model's name: the file name less its last four characters.
wxString ModelNameOf(const wxString& fileName)
{
    return fileName.length() > 4 ? fileName.Left(fileName.length() - 4) : wxString();
}

}  // namespace

wxString DRAMIKFrame::LoadModel(const wxString& folder, const wxString& fileName, bool batch)
{
    const wxString name = ModelNameOf(fileName);
    const auto fail = [&name, batch](ModelLoadFailure failure) {
        const ModelLoadReport report = DescribeModelLoadFailure(failure, name);
        if (!batch)
            ShowMessageBox(report.message, report.caption, wxOK | report.icon);
        return report.result;
    };

    // With the flag cleared, New asks nothing.
    model.SetDirty(false);
    NewModel();

    StoredModel stored;
    const StoredModelStatus status = ReadStoredModelFile(editorState.GetBaseFolder() + folder + fileName, stored);

    switch (status) {
    case StoredModelStatus::Ok:
        break;
    case StoredModelStatus::BadVersion:
        return fail(ModelLoadFailure::VersionMismatch);
    case StoredModelStatus::Damaged:
        return fail(ModelLoadFailure::Damaged);
    }
    const int version = stored.Version();

    // An official file outside official mode opens read-only.
    const bool writeProtected = stored.header.official && !editorState.IsOfficialMode();
    bool older = false;
    if (writeProtected) {
        editorState.SetWriteProtected(true);
    } else {
        EnableEditing();
        older = version != MODEL_FILE_VERSION;
    }

    if (!StoredWeaponIdsFit(stored, weaponManager.GetCount()))
        return fail(ModelLoadFailure::WeaponData);
    if (!StoredSAIdsFit(stored, saManager.GetCount()))
        return fail(ModelLoadFailure::SAData);

    // The limits this box switches off refuse nothing during the replay, and
    // only the replay ticks it; the pair boxes carry each stored weapon's
    // pair mark into its fitting. They end with the replay, however it ends:
    // the pair boxes unticked, the limits box as the file has it, or as New
    // left it (unticked) when the replay is refused. Left ticked, the limits
    // box would keep the limits off unseen and go into the next save, and a
    // pair box would fit the player's next weapon as a pair.
    standIns.SetValue(ignoreLimitsCheck, true);
    const auto endReplay = [this](bool ignoreLimits) {
        standIns.SetValue(matchedWeaponsCheck, false);
        standIns.SetValue(sameLocationCheck, false);
        standIns.SetValue(ignoreLimitsCheck, ignoreLimits);
        // As the box's own click: the hard points and the hardness follow it.
        ShowHardPoints();
        ApplyDamageTrack();
    };

    editorState.SetChassisSizeBonus(stored.chassisSizeBonus);
    model.SetStoredName(stored.storedName);
    standIns.ChangeValue(nameField, StoresModelName(version) ? stored.modelName : name);
    ApplyModelName();

    // The reader has checked every index against its choice's items.
    standIns.SetSelection(typeChoice, stored.type);
    ApplyTypeChoice();
    standIns.SetSelection(movementClassChoice, stored.movementClass);
    ApplyMovementClassChoice();

    if (!StoredAffiliationFits(stored, factions.GetFactionCount())) {
        endReplay(false);
        return fail(ModelLoadFailure::AffiliationData);
    }
    ApplyStoredAffiliation(stored);
    // The manufacturers of the affiliation the combo box now selects (a typed
    // name may have selected the entry it names), else of affiliation 0.
    const int selectedAffiliation = standIns.GetSelection(affiliationCombo);
    const int affiliation = selectedAffiliation == wxNOT_FOUND ? 0 : affiliationList.GetID(selectedAffiliation);
    if (!StoredManufacturerFits(stored, factions, affiliation)) {
        endReplay(false);
        return fail(ModelLoadFailure::ManufacturerData);
    }
    ApplyStoredManufacturer(stored, affiliation);

    standIns.SetSelection(taskChoice, stored.task);
    ApplyTaskChoice();
    SetDamageTrackValue(stored.damageTrack);
    ApplyDamageTrack();
    standIns.SetSelection(emphasisChoice, stored.emphasis);
    ApplyEmphasisChoice();

    switch (HardnessScopeOf(version)) {
    case HardnessScope::NotStored:
        break;
    case HardnessScope::ChassisClass1:
        model.SetHardForChassisClass(1, stored.header.hard);
        break;
    case HardnessScope::CurrentChassisClass:
        model.SetHardForChassisClass(model.GetChassisClass(), stored.header.hard);
        break;
    }
    ApplyDamageTrack();
    RefreshCatalogues();

    const wxString equipment = ReplayStoredEquipment(stored, batch);
    if (equipment != MODEL_LOAD_OK) {
        // The modifications were read for SAs the replay may not have reached:
        // the model keeps those it bought.
        DropUnboughtModifications(BoughtSAs(), saManager, weaponModsSA33, weaponModsSA44);
        UpdateWeaponModCost();
        UpdateCloseAssaultTotals();
        endReplay(false);
        return equipment;
    }

    const wxString sku = StoresSku(version) ? stored.sku : wxString();
    standIns.ChangeValue(skuField, sku);
    ShowText(skuCopyField, sku);
    standIns.ChangeValue(urlField, StoresUrl(version) ? stored.url : wxString());
    ShowControlLater(buyMiniButton, !standIns.GetValue(urlField).empty());

    UpdateModelPicture();
    ShowTitle("ZEK Construction Program [" + name + "]");

    endReplay(stored.header.ignoreLimits);
    // Every step of the replay marked the model changed; the file holds it as it is.
    model.SetDirty(false);

    if (writeProtected) {
        DisableEditing();
        return fail(ModelLoadFailure::ReadOnly);
    }
    if (older && !batch)
        ShowMessageBox(OlderModelFileNote(), "DRAMIK Alert!", wxOK | wxICON_EXCLAMATION);
    return MODEL_LOAD_OK;
}

void DRAMIKFrame::ApplyStoredAffiliation(const StoredModel& stored)
{
    if (stored.HasTypedAffiliation()) {
        // An empty typed name leaves the box as New left it.
        if (!stored.affiliationName.empty())
            standIns.SetValue(affiliationCombo, stored.affiliationName);
    } else {
        int index = affiliationList.FindByID(stored.affiliationId);
        if (index == wxNOT_FOUND) {
            // A hidden affiliation is offered for this model.
            affiliationList.Add(factions.GetFactionName(stored.affiliationId), stored.affiliationId, false);
            FillAffiliationCombo();
            index = affiliationList.FindByID(stored.affiliationId);
        }
        if (index != wxNOT_FOUND && static_cast<unsigned int>(index) < standIns.GetCount(affiliationCombo))
            standIns.SetSelection(affiliationCombo, index);
    }
    ApplyAffiliationChoice();
}

void DRAMIKFrame::ApplyStoredManufacturer(const StoredModel& stored, int affiliation)
{
    if (stored.HasTypedManufacturer()) {
        if (!stored.manufacturerName.empty())
            standIns.SetValue(manufacturerCombo, stored.manufacturerName);
    } else {
        int index = manufacturerList.FindByID(stored.manufacturerId);
        if (index == wxNOT_FOUND) {
            manufacturerList.Add(factions.GetManufacturerName(affiliation, stored.manufacturerId),
                                 stored.manufacturerId, false);
            FillManufacturerCombo();
            index = manufacturerList.FindByID(stored.manufacturerId);
        }
        if (index != wxNOT_FOUND && static_cast<unsigned int>(index) < standIns.GetCount(manufacturerCombo))
            standIns.SetSelection(manufacturerCombo, index);
    }
    ApplyManufacturerChoice();
}

wxString DRAMIKFrame::ReplayStoredEquipment(const StoredModel& stored, bool batch)
{
    const int version = stored.Version();

    // Weapon modifications. One on a weapon that can no longer take it is
    // dropped, and so is one copy of its SA further down.
    int pending33 = 0;
    int pending44 = 0;
    for (const StoredWeaponMod& mod : stored.mods) {
        const wxString weapon = StoredWeaponName(mod.weapon, version, weaponManager);
        if (!weaponManager.CanBeAmpedByName(weapon)) {
            if (mod.saId == WEAPON_MOD_SA_33)
                ++pending33;
            else if (mod.saId == WEAPON_MOD_SA_44)
                ++pending44;
            continue;
        }
        WeaponModList* list = mod.saId == WEAPON_MOD_SA_33   ? &weaponModsSA33
                              : mod.saId == WEAPON_MOD_SA_44 ? &weaponModsSA44
                                                             : nullptr;
        if (!list)
            continue;
        const wxString sa = saManager.GetNameByID(mod.saId);
        list->Add(weapon, saManager.GetRAV1BonusByName(sa), saManager.GetRAV2BonusByName(sa),
                  saManager.GetTVByName(sa), mod.saId);
    }

    // Weapons: each lands in Unassigned and is moved to its location from there.
    const auto lists = LocationListControls();
    for (const ModelFileBlock block : MODEL_FILE_BLOCKS) {
        wxListCtrl* target = lists[static_cast<std::size_t>(block)];
        for (const StoredWeapon& entry : stored.Block(block)) {
            const wxString storedName = StoredWeaponName(entry, version, weaponManager);
            const PairMark mark = PairMarkOf(storedName);
            standIns.SetValue(matchedWeaponsCheck, mark != PairMark::None);
            standIns.SetValue(sameLocationCheck, mark == PairMark::SameLocation);
            const wxString weapon = WithoutPairMark(storedName);
            wxString fitted = weapon;
            if (!AddWeapon(fitted, batch)) {
                if (batch)
                    return RefusedItemResult(weapon);
                continue;
            }
            if (block != ModelFileBlock::Unassigned)
                MoveWeapon(unassignedList, target, 0);
        }
    }

    // Special abilities, bought as from the file: no prerequisite demanded.
    const wxString reinforced = saManager.GetNameByID(SA_REINFORCED);
    for (std::int32_t id : stored.saIds) {
        if (id == WEAPON_MOD_SA_33 && pending33 > 0) {
            --pending33;
            continue;
        }
        if (id == WEAPON_MOD_SA_44 && pending44 > 0) {
            --pending44;
            continue;
        }
        if (id == SA_REINFORCED && editorState.HasReinforced()) {
            // A second Reinforced stands for the doubly reinforced SA.
            for (int i = static_cast<int>(saList->GetCount()) - 1; i >= 0; --i) {
                if (saList->GetString(static_cast<unsigned int>(i)) == reinforced) {
                    RemoveSA(i);
                    break;
                }
            }
            id = SA_DOUBLY_REINFORCED;
        }
        const wxString sa = saManager.GetNameByID(id);
        if (!saManager.IsAvailableByName(sa)) {
            if (batch)
                return RefusedItemResult(sa);
            continue;
        }
        bool bought = false;
        {
            // SA 33 and SA 44 take their weapon from the modification lists
            // above, not from a question. The flag ends with the purchase: a
            // load that stops at a later refusal leaves none behind.
            const ScopedAutoRemoving fromFile(editorState, id == WEAPON_MOD_SA_33 || id == WEAPON_MOD_SA_44);
            bought = AddSA(sa, true, batch);
        }
        if (!bought) {
            if (batch)
                return RefusedItemResult(sa);
            ShowMessageBox(InvalidSAMessage(sa), "DRAMIK Alert!", wxOK | wxICON_EXCLAMATION);
        }
    }

    CollectFittedWeapons();
    UpdateWeaponModCost();
    UpdateCloseAssaultTotals();
    ShowText(caField, model.GetCloseAssaultText());
    return MODEL_LOAD_OK;
}
