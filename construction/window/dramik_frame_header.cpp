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
#include "controls/control_refill.h"
#include "design/model_header.h"
#include "design/model_rules.h"
#include "window/dramik_frame.h"

namespace {

constexpr int EMPHASIS_BALANCED = 1;
constexpr int INFANTRY_POWERED = 3;

// Selects the first item; an empty list (a faction without manufacturers) has none to select.
void SelectFirst(wxItemContainer* items)
{
    if (items->GetCount() > 0)
        items->SetSelection(0);
}

}  // namespace

void DRAMIKFrame::ApplyAffiliationChoice()
{
    const int selection = affiliationCombo->GetSelection();
    const wxString text = affiliationCombo->GetValue();
    std::int32_t id = 0;
    wxString name;
    if (selection == wxNOT_FOUND) {
        // A typed name selects the item it names, but the model keeps it as typed:
        // id 0 marks a typed name in the model file.
        std::vector<wxString> items;
        for (int i = 0; i < affiliationList.GetCount(); ++i)
            items.push_back(affiliationList.GetName(i));
        const int match = FindTypedItem(items, text);
        if (match != wxNOT_FOUND && static_cast<unsigned int>(match) < affiliationCombo->GetCount()) {
            affiliationCombo->SetSelection(match);
            // Selecting rewrites the text under the typing caret; GTK then
            // leaves the caret at the start. The player goes on at the end.
            affiliationCombo->SetInsertionPointEnd();
            CallAfter([this] { affiliationCombo->SetInsertionPointEnd(); });
        }
        name = text;
    } else {
        id = affiliationList.GetID(selection);
        name = factions.GetFactionName2(id);
    }
    if (id != model.GetAffiliationId()) {
        const int type = typeChoice->GetSelection();
        const bool noManufacturer =
            type == MT_NONE || (type == MT_INFANTRY && movementClassChoice->GetSelection() != INFANTRY_POWERED);
        EnableLater(manufacturerCombo, !noManufacturer);
        BuildManufacturerList();
    }
    model.SetAffiliation(id, name);
    ApplyManufacturerChoice();
    RefreshCatalogues();
}

void DRAMIKFrame::ApplyManufacturerChoice()
{
    const int selection = manufacturerCombo->GetSelection();
    if (selection == wxNOT_FOUND) {
        model.SetManufacturerId(0);
        model.SetManufacturerName(manufacturerCombo->GetValue());
    } else {
        model.SetManufacturerId(manufacturerList.GetID(selection));
        model.SetManufacturerName(manufacturerList.GetName(selection));
    }
}

void DRAMIKFrame::ApplyTaskChoice()
{
    model.SetTask(taskChoice->GetSelection());
}

void DRAMIKFrame::ApplyTypeChoice()
{
    const int type = typeChoice->GetSelection();
    if (type == model.GetType())
        return;
    model.SetType(type);

    movementClassLabel->SetLabel(GetMovementClassLabel(type));
    if (type == MT_NONE) {
        SelectFirst(manufacturerCombo);
        EnableLater(manufacturerCombo, false);
        EnableLater(damageTrackSlider, false);
        movementClassChoice->SetSelection(0);
        EnableLater(movementClassChoice, false);
        emphasisChoice->SetSelection(EMPHASIS_BALANCED);
        EnableLater(emphasisChoice, false);
    } else {
        EnableLater(damageTrackSlider, true);
        EnableLater(movementClassChoice, true);
        if (type == MT_INFANTRY) {
            emphasisChoice->SetSelection(EMPHASIS_BALANCED);
            EnableLater(emphasisChoice, false);
            SelectFirst(manufacturerCombo);
            EnableLater(manufacturerCombo, false);
        } else {
            EnableLater(emphasisChoice, true);
            if (affiliationCombo->GetSelection() != 0)
                EnableLater(manufacturerCombo, true);
        }
        SetChoiceItems(movementClassChoice, GetMovementClassItems(type));
        movementClassChoice->SetSelection(0);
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
    if (typeChoice->GetSelection() == MT_INFANTRY) {
        // Only powered armor has a manufacturer.
        if (movementClassChoice->GetSelection() != INFANTRY_POWERED) {
            SelectFirst(manufacturerCombo);
            EnableLater(manufacturerCombo, false);
            // The model follows the combo box, or it would keep a maker the player no longer sees.
            ApplyManufacturerChoice();
        } else if (affiliationCombo->GetSelection() != 0) {
            EnableLater(manufacturerCombo, true);
        }
    }
    model.SetMovementClass(movementClassChoice->GetSelection());
    ApplyDamageTrack();
    UpdateStats();
    UpdateLocationAvailability();
    RefreshCatalogues();
}

void DRAMIKFrame::ApplyEmphasisChoice()
{
    model.SetEmphasis(emphasisChoice->GetSelection());
    UpdateStats();
}

void DRAMIKFrame::ApplyUserPrefix()
{
    if (editorState.IsOfficialMode() || editorState.IsWriteProtected())
        return;
    const wxString name = nameField->GetValue();
    if (!NeedsUserPrefix(name))
        return;
    const long caret = nameField->GetInsertionPoint();
    // Raises the text event again; that pass finds the prefix and changes nothing.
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
    model.SetName(nameField->GetValue());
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
    for (wxListCtrl* list : LocationListControls())
        list->DeleteAllItems();

    model.Reset();
    editorState.Reset();
    UpdateLocationAvailability();

    SetTitle("ZEK Construction Program [Untitled]");

    nameField->Clear();
    SelectFirst(affiliationCombo);
    SelectFirst(manufacturerCombo);
    EnableLater(manufacturerCombo, false);
    typeChoice->SetSelection(0);
    taskChoice->SetSelection(0);
    movementClassLabel->SetLabel(GetMovementClassLabel(MT_NONE));
    movementClassChoice->SetSelection(0);
    EnableLater(movementClassChoice, false);

    const DamageTrackRange range = GetDamageTrackRange(MT_NONE);
    SetDamageTrackRange(range.minimum, range.maximum);
    SetDamageTrackValue(range.minimum);
    EnableLater(damageTrackSlider, false);
    emphasisChoice->SetSelection(EMPHASIS_BALANCED);
    EnableLater(emphasisChoice, false);

    // Every field derived from the model shows the empty model: chassis, hard
    // points, statistics, automatic SAs, grids and the Loadout page.
    ApplyDamageTrack();

    matchedWeaponsCheck->SetValue(true);
    model.SetDirty(false);

    skuField->Clear();
    ShowText(skuCopyField, wxString());
    ShowControlLater(buyMiniButton, false);
    hardnessChoice->SetSelection(wxNOT_FOUND);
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
