// The window's side of the design rules: the damage track, the statistics and
// automatic special abilities, the catalogue grids and the Loadout page. The rules compute in plain classes; these members read the
// controls they need and write what the rules give into the controls.
#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "controls/control_refill.h"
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
    // With 10 rows and n = 7, rows 7 to 9 are deleted; with n = 12, two rows are appended.
    const int rows = grid->GetNumberRows();
    if (rows < n)
        grid->AppendRows(n - rows);
    else if (rows > n)
        grid->DeleteRows(n, rows - n);
}

}  // namespace

// ReadWeaponLocations pairs index i here with LOCATION_LIST_ORDER[i], so the two orders must
// agree.
std::array<wxListCtrl*, DRAMIKFrame::LOCATION_COUNT> DRAMIKFrame::LocationListControls() const
{
    return {frontList, backList, leftList, rightList, turretList, unassignedList};
}

WeaponLocations DRAMIKFrame::ReadWeaponLocations() const
{
    // While a quiet replay holds its own copy of the locations, that copy stands for the lists.
    if (locationsCopied)
        return quietLocations;
    WeaponLocations locations;
    const auto lists = LocationListControls();
    // Each list is walked top to bottom: two Front items then one Turret item give three entries,
    // the Front ones first.
    for (std::size_t i = 0; i < lists.size(); ++i)
        for (int item = 0; item < lists[i]->GetItemCount(); ++item)
            locations.Append(LOCATION_LIST_ORDER[i], lists[i]->GetItemText(item));
    return locations;
}

void DRAMIKFrame::RefreshCatalogues()
{
    const CatalogueKinds kinds = GetCatalogueKinds(model.GetType(), model.GetMovementClass());
    // Weapons are filtered at the damage track plus the chassis size bonus and SAs at the plain
    // track: a track of 6 with a bonus of 2 gives 8 and 6.
    weaponManager.SetFilter(model.GetDamageTrack() + editorState.GetChassisSizeBonus(), kinds.aircraft, kinds.zek,
                            kinds.quadZek, kinds.vehicle, kinds.infantry, kinds.poweredArmor);
    saManager.SetFilter(model.GetAffiliationId(), kinds.saAircraft, kinds.saFixedWing, kinds.saZEK, kinds.saQuadZEK,
                        kinds.saVehicle, kinds.saGravVehicle, kinds.saInfantry, kinds.saPoweredArmor,
                        model.GetDamageTrack());
    FillWeaponGrid();
    FillSAGrid();
}

void DRAMIKFrame::ShowLater(wxWindow* control, std::function<void()> write)
{
    // During a replay a later write for the same control replaces an earlier one, so only the last
    // runs when the replay ends.
    if (standIns.IsActive())
        pendingDisplay[control] = std::move(write);
    else
        write();
}

void DRAMIKFrame::ShowText(wxTextCtrl* field, const wxString& text)
{
    // ChangeValue raises no text event, so writing a field does not start its own handler.
    ShowLater(field, [field, text] { field->ChangeValue(text); });
}

void DRAMIKFrame::ShowTitle(const wxString& title)
{
    ShowLater(this, [this, title] { SetTitle(title); });
}

void DRAMIKFrame::ShowMovementClassLabel(int type)
{
    wxStaticText* label = movementClassLabel;
    ShowLater(label, [label, type] { label->SetLabel(GetMovementClassLabel(type)); });
}

void DRAMIKFrame::EnableLater(wxWindow* control, bool enable)
{
    // Kept apart from pending writes and shown state, so one control can have one of each waiting;
    // the last call per control wins.
    if (standIns.IsActive())
        pendingEnabled[control] = enable;
    else
        control->Enable(enable);
}

void DRAMIKFrame::ShowControlLater(wxWindow* control, bool show)
{
    if (standIns.IsActive())
        pendingShown[control] = show;
    else
        control->Show(show);
}

int DRAMIKFrame::DamageTrackValue() const
{
    // During a replay the slider is left alone, so the held copy is the current value.
    return standIns.IsActive() ? quietTrack.value : damageTrackSlider->GetValue();
}

void DRAMIKFrame::SetDamageTrackRange(int minimum, int maximum)
{
    if (!standIns.IsActive()) {
        SetSliderRange(damageTrackSlider, minimum, maximum);
        return;
    }
    // As the slider does: a range of one value is widened by one above it, a
    // reversed one is not taken, and the value is kept inside the range.
    if (minimum > maximum)
        return;
    // For example (3, 3) becomes 3 to 4.
    if (minimum == maximum)
        ++maximum;
    quietTrack.minimum = minimum;
    quietTrack.maximum = maximum;
    // Re-clamps the held value into the new range: a value of 10 under 1 to 8 becomes 8.
    SetDamageTrackValue(quietTrack.value);
}

void DRAMIKFrame::SetDamageTrackValue(int value)
{
    if (!standIns.IsActive()) {
        damageTrackSlider->SetValue(value);
        return;
    }
    quietTrack.value = std::clamp(value, quietTrack.minimum, quietTrack.maximum);
    wxSlider* slider = damageTrackSlider;
    // The lambda copies the whole track and sets the range before the value, so the slider's old
    // range cannot clamp it; the last queued write carries the final range.
    ShowLater(slider, [slider, track = quietTrack] {
        SetSliderRange(slider, track.minimum, track.maximum);
        slider->SetValue(track.value);
    });
}

void DRAMIKFrame::BeginQuietReplay()
{
    if (standIns.IsActive())
        return;
    Freeze();
    quietTrack = {damageTrackSlider->GetMin(), damageTrackSlider->GetMax(), damageTrackSlider->GetValue()};
    standIns.Begin();
}

void DRAMIKFrame::EndQuietReplay()
{
    if (!standIns.IsActive())
        return;
    // Each control shows the last value and state the replay gave it.
    standIns.End();
    if (locationsCopied) {
        // Cleared before writing, so ReadWeaponLocations reads the controls again.
        locationsCopied = false;
        WriteWeaponLocations(quietLocations);
    }
    for (auto& [control, write] : pendingDisplay)
        write();
    pendingDisplay.clear();
    for (const auto& [control, enable] : pendingEnabled)
        control->Enable(enable);
    pendingEnabled.clear();
    for (const auto& [control, show] : pendingShown)
        control->Show(show);
    pendingShown.clear();
    // After the slider has its value back.
    if (loadoutPending) {
        loadoutPending = false;
        FillLoadout();
    }
    Thaw();
}

void DRAMIKFrame::FillWeaponGrid()
{
    // The available weapons as they are now; records never change once
    // added, so their ids stand for the rows until the grid is filled.
    const int count = weaponManager.GetAvailableCount();
    // Only ids are captured; each record is looked up when the lambda runs, and an id with no
    // record is skipped.
    std::vector<int> ids(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        ids[static_cast<std::size_t>(i)] = weaponManager.GetAvailableID(i);
    wxGrid* grid = weaponGrid;
    const WeaponManager* weapons = &weaponManager;
    ShowLater(grid, [grid, weapons, ids = std::move(ids)] {
        const int n = static_cast<int>(ids.size());
        // BeginBatch and EndBatch hold back repainting while the rows are filled.
        grid->BeginBatch();
        SetRowCount(grid, n);
        for (int i = 0; i < n; ++i) {
            const WeaponRecord* record = weapons->GetRecordByID(ids[static_cast<std::size_t>(i)]);
            if (!record)
                continue;
            grid->SetCellValue(i, 0, record->GetName());
            grid->SetCellValue(i, 1, record->GetRAVText());
            grid->SetCellValue(i, 2, record->GetHardPointsText());
            grid->SetCellValue(i, 3, record->GetTVText());
            grid->SetCellAlignment(i, 0, wxALIGN_LEFT, wxALIGN_CENTRE);
        }
        grid->EndBatch();
    });
}

void DRAMIKFrame::FillSAGrid()
{
    const int count = saManager.GetAvailableCount();
    std::vector<std::int32_t> ids(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        ids[static_cast<std::size_t>(i)] = saManager.GetAvailableID(i);
    wxGrid* grid = saGrid;
    const SAManager* sas = &saManager;
    ShowLater(grid, [grid, sas, ids = std::move(ids)] {
        const int n = static_cast<int>(ids.size());
        grid->BeginBatch();
        SetRowCount(grid, n);
        for (int i = 0; i < n; ++i) {
            const SARecord* record = sas->FindByID(ids[static_cast<std::size_t>(i)]);
            if (!record)
                continue;
            grid->SetCellValue(i, 0, record->GetName());
            grid->SetCellValue(i, 1, record->GetHardPointsText());
            grid->SetCellValue(i, 2, record->GetTVText());
            grid->SetCellAlignment(i, 0, wxALIGN_LEFT, wxALIGN_CENTRE);
        }
        grid->EndBatch();
    });
}

void DRAMIKFrame::ApplyDamageTrack()
{
    const DamageTrackResult result =
        ApplyDamageTrackRules(model, editorState, weaponManager, standIns.GetSelection(typeChoice),
                              standIns.GetSelection(movementClassChoice), DamageTrackValue(),
                              standIns.IsChecked(ignoreLimitsCheck));
    // The clamped value lies inside the new range.
    SetDamageTrackRange(result.range.minimum, result.range.maximum);
    SetDamageTrackValue(result.damageTrack);
    ShowText(chassisField, result.chassisText);
    EnableLater(hardnessChoice, result.hardnessEnabled);
    standIns.SetSelection(hardnessChoice, result.hardnessSelection);

    UpdateLocationAvailability();
    ShowHardPoints();
    UpdateStats();
    RefreshCatalogues();
    // UpdateStats already wrote these two fields; the model's texts written here are the ones left
    // showing.
    ShowText(caField, model.GetCloseAssaultText());
    ShowText(tvField, model.GetValueText());
    FillLoadout();
}

void DRAMIKFrame::UpdateStats()
{
    const StatTexts texts = ComputeStats(model, weaponManager);
    ShowText(mvField, texts.move);
    ShowText(avField, texts.armor);
    ShowText(caField, texts.closeAssault);
    ShowText(tvField, texts.value);
    ShowText(dcField, texts.damageControl);
    RefreshAutoSA();
}

void DRAMIKFrame::RefreshAutoSA()
{
    // Collected first, since BuildAutoSAList takes the fitted weapons.
    CollectFittedWeapons();
    const std::vector<wxString> autoSAs = BuildAutoSAList(model, editorState, saManager, weaponManager,
                                                          fittedWeapons, LocationItemCount(turretList), BoughtSAs());
    // The list is read back by the rules; the same items are left in place
    // and only scrolled to the last, where a refill leaves it.
    wxListBox* list = autoSAList;
    const auto showLast = [list] {
        if (list->GetCount() > 0)
            list->EnsureVisible(static_cast<int>(list->GetCount()) - 1);
    };
    if (HasItems(list, autoSAs)) {
        ShowLater(list, showLast);
        return;
    }
    // The items change at once even during a replay, because the rules read the list back; only
    // the scrolling waits.
    list->Clear();
    if (standIns.IsActive()) {
        for (const wxString& name : autoSAs)
            list->Append(name);
        ShowLater(list, showLast);
        return;
    }
    // Scrolling to each appended item in turn leaves the last one in view.
    for (const wxString& name : autoSAs)
        list->EnsureVisible(list->Append(name));
}

void DRAMIKFrame::ShowHardPoints()
{
    ShowText(hardPointsField, GetHardPointsDisplayText(model, standIns.IsChecked(ignoreLimitsCheck)));
}

void DRAMIKFrame::CollectFittedWeapons()
{
    ::CollectFittedWeapons(fittedWeapons, weaponManager, ReadWeaponLocations());
}

void DRAMIKFrame::FillLoadout()
{
    // The page only shows the model, and every rule collects the fitted
    // weapons itself: a quiet replay fills it once, when it ends.
    if (standIns.IsActive()) {
        loadoutPending = true;
        return;
    }
    CollectFittedWeapons();
    // Uses DamageTrackValue, which reads the slider again once a replay has ended.
    const auto columns = BuildLoadoutColumns(fittedWeapons, ReadWeaponLocations(), weaponManager, saManager,
                                             weaponModsSA33, weaponModsSA44, DamageTrackValue());
    for (std::size_t k = 0; k < LOADOUT_ROWS; ++k) {
        const LoadoutColumn& column = columns[k];
        ShowText(loadoutName[k], column.name);
        ShowText(loadoutNumber[k], column.number);
        ShowText(loadoutLocation[k], column.location);
        ShowText(loadoutRAV[k], column.rav);
        ShowText(loadoutHP[k], column.hp);
        ShowText(loadoutTV[k], column.tv);
        ShowText(loadoutMod[k], column.mod);
        ShowText(loadoutCardText[k], column.cardText);
    }
}
