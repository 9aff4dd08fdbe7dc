// The window's side of the design rules: the damage track, the statistics and
// automatic special abilities, the catalogue grids and the Loadout page. The rules compute in plain classes; these members read the
// controls they need and write what the rules give into the controls.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "design/loadout_texts.h"
#include "design/model_header.h"
#include "design/model_rules.h"
#include "design/model_stats.h"
#include "fitting/fitted_weapons.h"
#include "window/dramik_frame.h"

namespace {

// Makes the grid's row count n, appending or deleting rows at the end.
void SetRowCount(wxGrid* grid, int n)
{
    const int rows = grid->GetNumberRows();
    if (rows < n)
        grid->AppendRows(n - rows);
    else if (rows > n)
        grid->DeleteRows(n, rows - n);
}

}  // namespace

std::array<wxListCtrl*, DRAMIKFrame::LOCATION_COUNT> DRAMIKFrame::LocationListControls() const
{
    return {frontList, backList, leftList, rightList, turretList, unassignedList};
}

WeaponLocations DRAMIKFrame::ReadWeaponLocations() const
{
    WeaponLocations locations;
    const auto lists = LocationListControls();
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (int item = 0; item < lists[i]->GetItemCount(); ++item)
            locations.Append(LOCATION_LIST_ORDER[i], lists[i]->GetItemText(item));
    return locations;
}

void DRAMIKFrame::RefreshCatalogues()
{
    const CatalogueKinds kinds = GetCatalogueKinds(model.GetType(), model.GetMovementClass());
    weaponManager.SetFilter(model.GetDamageTrack() + editorState.GetChassisSizeBonus(), kinds.aircraft, kinds.zek,
                            kinds.quadZek, kinds.vehicle, kinds.infantry, kinds.poweredArmor);
    saManager.SetFilter(model.GetAffiliationId(), kinds.saAircraft, kinds.saFixedWing, kinds.saZEK, kinds.saQuadZEK,
                        kinds.saVehicle, kinds.saGravVehicle, kinds.saInfantry, kinds.saPoweredArmor,
                        model.GetDamageTrack());
    FillWeaponGrid();
    FillSAGrid();
}

void DRAMIKFrame::FillWeaponGrid()
{
    const int count = weaponManager.GetAvailableCount();
    weaponGrid->BeginBatch();
    SetRowCount(weaponGrid, count);
    for (int i = 0; i < count; ++i) {
        weaponGrid->SetCellValue(i, 0, weaponManager.GetAvailableName(i));
        weaponGrid->SetCellValue(i, 1, weaponManager.GetAvailableRAVText(i));
        weaponGrid->SetCellValue(i, 2, weaponManager.GetAvailableHardPointsText(i));
        weaponGrid->SetCellValue(i, 3, weaponManager.GetAvailableTVText(i));
        weaponGrid->SetCellAlignment(i, 0, wxALIGN_LEFT, wxALIGN_CENTRE);
    }
    weaponGrid->EndBatch();
}

void DRAMIKFrame::FillSAGrid()
{
    const int count = saManager.GetAvailableCount();
    saGrid->BeginBatch();
    SetRowCount(saGrid, count);
    for (int i = 0; i < count; ++i) {
        saGrid->SetCellValue(i, 0, saManager.GetAvailableName(i));
        saGrid->SetCellValue(i, 1, saManager.GetAvailableHardPointsText(i));
        saGrid->SetCellValue(i, 2, saManager.GetAvailableTVText(i));
        saGrid->SetCellAlignment(i, 0, wxALIGN_LEFT, wxALIGN_CENTRE);
    }
    saGrid->EndBatch();
}

void DRAMIKFrame::ApplyDamageTrack()
{
    const DamageTrackResult result =
        ApplyDamageTrackRules(model, editorState, weaponManager, typeChoice->GetSelection(),
                              movementClassChoice->GetSelection(), damageTrackSlider->GetValue(),
                              ignoreLimitsCheck->IsChecked());
    // The clamped value lies inside the new range.
    damageTrackSlider->SetRange(result.range.minimum, result.range.maximum);
    damageTrackSlider->SetValue(result.damageTrack);
    chassisField->ChangeValue(result.chassisText);
    hardnessChoice->Enable(result.hardnessEnabled);
    hardnessChoice->SetSelection(result.hardnessSelection);

    UpdateLocationAvailability();
    ShowHardPoints();
    UpdateStats();
    RefreshCatalogues();
    caField->ChangeValue(model.GetCloseAssaultText());
    tvField->ChangeValue(model.GetValueText());
    FillLoadout();
}

void DRAMIKFrame::UpdateStats()
{
    const StatTexts texts = ComputeStats(model, weaponManager);
    mvField->ChangeValue(texts.move);
    avField->ChangeValue(texts.armor);
    caField->ChangeValue(texts.closeAssault);
    tvField->ChangeValue(texts.value);
    dcField->ChangeValue(texts.damageControl);
    RefreshAutoSA();
}

void DRAMIKFrame::RefreshAutoSA()
{
    autoSAList->Clear();
    CollectFittedWeapons();
    std::vector<wxString> bought;
    for (unsigned int i = 0; i < saList->GetCount(); ++i)
        bought.push_back(saList->GetString(i));
    const std::vector<wxString> autoSAs = BuildAutoSAList(model, editorState, saManager, weaponManager,
                                                          fittedWeapons, turretList->GetItemCount(), bought);
    for (const wxString& name : autoSAs)
        autoSAList->EnsureVisible(autoSAList->Append(name));
}

void DRAMIKFrame::ShowHardPoints()
{
    hardPointsField->ChangeValue(GetHardPointsDisplayText(model, ignoreLimitsCheck->IsChecked()));
}

void DRAMIKFrame::CollectFittedWeapons()
{
    ::CollectFittedWeapons(fittedWeapons, weaponManager, ReadWeaponLocations());
}

void DRAMIKFrame::FillLoadout()
{
    CollectFittedWeapons();
    const auto columns = BuildLoadoutColumns(fittedWeapons, ReadWeaponLocations(), weaponManager, saManager,
                                             weaponModsSA33, weaponModsSA44, damageTrackSlider->GetValue());
    for (std::size_t k = 0; k < LOADOUT_ROWS; ++k) {
        const LoadoutColumn& column = columns[k];
        loadoutName[k]->ChangeValue(column.name);
        loadoutNumber[k]->ChangeValue(column.number);
        loadoutLocation[k]->ChangeValue(column.location);
        loadoutRAV[k]->ChangeValue(column.rav);
        loadoutHP[k]->ChangeValue(column.hp);
        loadoutTV[k]->ChangeValue(column.tv);
        loadoutMod[k]->ChangeValue(column.mod);
        loadoutCardText[k]->ChangeValue(column.cardText);
    }
}
