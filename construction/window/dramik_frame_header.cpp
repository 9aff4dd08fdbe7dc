// The model header: name, affiliation, manufacturer, type, task, movement class
// and emphasis, the New command and switching the editing controls on and off.
// Every body reads its input from the controls, never from event data, so that
// the model-file reader can replay it after setting the controls.
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "catalogues/vocabulary.h"
#include "controls/quiet_controls.h"
#include "design/model_header.h"
#include "design/model_rules.h"
#include "window/dramik_frame.h"

namespace {

constexpr int EMPHASIS_BALANCED = 1;
constexpr int INFANTRY_POWERED = 3;

// Selects the first item; an empty list (a faction without manufacturers) has none to select.
void SelectFirst(QuietControls& controls, wxComboBox* combo)
{
    if (controls.GetCount(combo) > 0)
        controls.SetSelection(combo, 0);
}

}  // namespace

void DRAMIKFrame::ApplyAffiliationChoice()
{
    const int selection = standIns.GetSelection(affiliationCombo);
    const wxString text = standIns.GetValue(affiliationCombo);
    std::int32_t id = 0;
    wxString name;
    if (selection == wxNOT_FOUND) {
        // A typed name selects the item it names, but the model keeps it as typed:
        // id 0 marks a typed name in the model file.
        std::vector<wxString> items;
        for (int i = 0; i < affiliationList.GetCount(); ++i)
            items.push_back(affiliationList.GetName(i));
        const int match = FindTypedItem(items, text);
        if (match != wxNOT_FOUND && static_cast<unsigned int>(match) < standIns.GetCount(affiliationCombo)) {
            standIns.SetSelection(affiliationCombo, match);
            // Selecting rewrites the text under the typing caret; GTK then
            // leaves the caret at the start. The player goes on at the end.
            if (!standIns.IsActive()) {
                affiliationCombo->SetInsertionPointEnd();
                CallAfter([this] { affiliationCombo->SetInsertionPointEnd(); });
            }
        }
        name = text;
    } else {
        id = affiliationList.GetID(selection);
        name = factions.GetFactionName2(id);
    }
    if (id != model.GetAffiliationId()) {
        const int type = standIns.GetSelection(typeChoice);
        const bool noManufacturer =
            type == MT_NONE || (type == MT_INFANTRY && standIns.GetSelection(movementClassChoice) != INFANTRY_POWERED);
        EnableLater(manufacturerCombo, !noManufacturer);
        BuildManufacturerList();
    }
    model.SetAffiliation(id, name);
    ApplyManufacturerChoice();
    RefreshCatalogues();
}

void DRAMIKFrame::ApplyManufacturerChoice()
{
    const int selection = standIns.GetSelection(manufacturerCombo);
    if (selection == wxNOT_FOUND) {
        model.SetManufacturerId(0);
        model.SetManufacturerName(standIns.GetValue(manufacturerCombo));
    } else {
        model.SetManufacturerId(manufacturerList.GetID(selection));
        model.SetManufacturerName(manufacturerList.GetName(selection));
    }
}

void DRAMIKFrame::ApplyTaskChoice()
{
    model.SetTask(standIns.GetSelection(taskChoice));
}

void DRAMIKFrame::ApplyTypeChoice()
{
    const int type = standIns.GetSelection(typeChoice);
    if (type == model.GetType())
        return;
    model.SetType(type);

    ShowMovementClassLabel(type);
    if (type == MT_NONE) {
        SelectFirst(standIns, manufacturerCombo);
        EnableLater(manufacturerCombo, false);
        EnableLater(damageTrackSlider, false);
        standIns.SetSelection(movementClassChoice, 0);
        EnableLater(movementClassChoice, false);
        standIns.SetSelection(emphasisChoice, EMPHASIS_BALANCED);
        EnableLater(emphasisChoice, false);
    } else {
        EnableLater(damageTrackSlider, true);
        EnableLater(movementClassChoice, true);
        if (type == MT_INFANTRY) {
            standIns.SetSelection(emphasisChoice, EMPHASIS_BALANCED);
            EnableLater(emphasisChoice, false);
            SelectFirst(standIns, manufacturerCombo);
            EnableLater(manufacturerCombo, false);
        } else {
            EnableLater(emphasisChoice, true);
            if (standIns.GetSelection(affiliationCombo) != 0)
                EnableLater(manufacturerCombo, true);
        }
        standIns.SetItems(movementClassChoice, GetMovementClassItems(type));
        standIns.SetSelection(movementClassChoice, 0);
    }

    ApplyAffiliationChoice();
    ApplyManufacturerChoice();
    ApplyMovementClassChoice();
    ApplyDamageTrack();
    ApplyEmphasisChoice();
    UpdateLocationAvailability();
}

void DRAMIKFrame::ApplyMovementClassChoice()
{
    if (standIns.GetSelection(typeChoice) == MT_INFANTRY) {
        // Only powered armor has a manufacturer.
        if (standIns.GetSelection(movementClassChoice) != INFANTRY_POWERED) {
            SelectFirst(standIns, manufacturerCombo);
            EnableLater(manufacturerCombo, false);
            // The model follows the combo box, or it would keep a maker the player no longer sees.
            ApplyManufacturerChoice();
        } else if (standIns.GetSelection(affiliationCombo) != 0) {
            EnableLater(manufacturerCombo, true);
        }
    }
    model.SetMovementClass(standIns.GetSelection(movementClassChoice));
    ApplyDamageTrack();
    UpdateStats();
    UpdateLocationAvailability();
    RefreshCatalogues();
}

void DRAMIKFrame::ApplyEmphasisChoice()
{
    model.SetEmphasis(standIns.GetSelection(emphasisChoice));
    UpdateStats();
}

void DRAMIKFrame::ApplyUserPrefix()
{
    if (editorState.IsOfficialMode() || editorState.IsWriteProtected())
        return;
    const wxString name = standIns.GetValue(nameField);
    if (!NeedsUserPrefix(name))
        return;
    // Raises the text event again; that pass finds the prefix and changes nothing.
    if (standIns.IsActive()) {
        // Nobody types during a batch: no caret to keep.
        standIns.SetValue(nameField, USER_NAME_PREFIX + name);
        return;
    }
    const long caret = nameField->GetInsertionPoint();
    nameField->SetValue(USER_NAME_PREFIX + name);
    const long shift = static_cast<long>(USER_NAME_PREFIX.length());
    nameField->SetInsertionPoint(caret + shift);
    // GTK puts the caret of a typed character behind it only after this text
    // event; it lands there relative to the old text, so it moves once more.
    const wxString prefixed = nameField->GetValue();
    CallAfter([this, prefixed, placed = caret + shift, shift] {
        const long now = nameField->GetInsertionPoint();
        if (nameField->GetValue() == prefixed && now != placed)
            nameField->SetInsertionPoint(now + shift);
    });
}

void DRAMIKFrame::ApplyModelName()
{
    ApplyUserPrefix();
    model.SetName(standIns.GetValue(nameField));
    UpdateModelPicture();
}

void DRAMIKFrame::NewModel()
{
    if (!ConfirmDiscardChanges())
        return;
    BuildAffiliationList();
    EnableEditing();

    weaponManager.Reset();
    saManager.ResetUsage();
    weaponModsSA33.Clear();
    weaponModsSA44.Clear();

    // The values of the model being discarded; no kind is requested, so both grids empty.
    weaponManager.SetFilter(model.GetDamageTrack() + editorState.GetChassisSizeBonus(), false, false, false, false,
                            false, false);
    saManager.SetFilter(model.GetAffiliationId(), false, false, false, false, false, false, false, false,
                        model.GetDamageTrack());
    FillWeaponGrid();
    FillSAGrid();

    saList->Clear();
    ClearWeaponLocations();

    model.Reset();
    editorState.Reset();
    UpdateLocationAvailability();

    ShowTitle("ZEK Construction Program [Untitled]");

    standIns.Clear(nameField);
    SelectFirst(standIns, affiliationCombo);
    SelectFirst(standIns, manufacturerCombo);
    EnableLater(manufacturerCombo, false);
    standIns.SetSelection(typeChoice, 0);
    standIns.SetSelection(taskChoice, 0);
    ShowMovementClassLabel(MT_NONE);
    standIns.SetSelection(movementClassChoice, 0);
    EnableLater(movementClassChoice, false);

    const DamageTrackRange range = GetDamageTrackRange(MT_NONE);
    SetDamageTrackRange(range.minimum, range.maximum);
    SetDamageTrackValue(range.minimum);
    EnableLater(damageTrackSlider, false);
    standIns.SetSelection(emphasisChoice, EMPHASIS_BALANCED);
    EnableLater(emphasisChoice, false);
    // The limits switch belongs to the model it was ticked for, and its page
    // is hidden outside official mode: a player could neither see nor untick
    // one left behind.
    standIns.SetValue(ignoreLimitsCheck, false);

    // Every field derived from the model shows the empty model: chassis, hard
    // points, statistics, automatic SAs, grids and the Loadout page.
    ApplyDamageTrack();

    standIns.SetValue(matchedWeaponsCheck, true);
    model.SetDirty(false);

    standIns.Clear(skuField);
    ShowText(skuCopyField, wxString());
    // The shop address goes with the SKU: its page is hidden outside official
    // mode, so a player could neither see nor clear one left behind.
    standIns.Clear(urlField);
    ShowControlLater(buyMiniButton, false);
    standIns.SetSelection(hardnessChoice, wxNOT_FOUND);
    EnableLater(hardnessChoice, false);
    UpdateModelPicture();
}

void DRAMIKFrame::EnableEditing()
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             nameField, typeChoice, taskChoice, affiliationCombo, emphasisChoice, damageTrackSlider, weaponGrid, saGrid,
             matchedWeaponsCheck, sameLocationCheck, frontList, backList, leftList, rightList, turretList,
             unassignedList, saList})
        EnableLater(control, true);
}

void DRAMIKFrame::DisableEditing()
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             nameField, typeChoice, taskChoice, affiliationCombo, emphasisChoice, damageTrackSlider, weaponGrid, saGrid,
             matchedWeaponsCheck, sameLocationCheck, frontList, backList, leftList, rightList, turretList,
             unassignedList, saList, manufacturerCombo, movementClassChoice, hardnessChoice})
        EnableLater(control, false);
}
