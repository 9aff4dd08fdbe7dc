// The window's side of weapon fitting and the location lists: fitting from the
// weapon catalogue grid, taking weapons off, moving them between the lists by
// activation and by drag and drop, and the lists a type or movement class
// offers. The rules change a copy of the lists' item texts (weapon_fitting.h);
// these members copy the controls in and out and refresh what depends on them.
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "controls/drop_targets.h"
#include "controls/list_items.h"
#include "design/model_header.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_fitting.h"
#include "ui/message_box.h"
#include "window/dramik_frame.h"

namespace {

// Title of every alert that ShowAlert shows, including those from the SA code.
const wxString ALERT_CAPTION = "DRAMIK Alert!";

// The location lists are narrower than long weapon names with their pair
// marks: each list's tip names its weapons in full, one a line. The tip goes
// on the window that shows the items.
void ShowFullNamesAsTip(wxListCtrl* list)
{
    // Joins the item texts with newlines; for items "A" and "B" the tip is "A\nB". An empty list
    // gives an empty tip.
    wxString tip;
    for (int item = 0; item < list->GetItemCount(); ++item)
        tip += (item > 0 ? "\n" : "") + list->GetItemText(item);
    // An empty tip removes any tip. An unchanged tip is not set again.
    for (wxWindow* window : list->GetChildren()) {
        if (tip.empty())
            window->UnsetToolTip();
        else if (window->GetToolTipText() != tip)
            window->SetToolTip(tip);
    }
}

}  // namespace

// Every refusal message in the weapon and SA code goes through here, as a box with an OK button
// and an exclamation icon.
void DRAMIKFrame::ShowAlert(const wxString& message) const
{
    ShowMessageBox(message, ALERT_CAPTION, wxOK | wxICON_EXCLAMATION);
}

// Finds the list's position among the location controls by a linear search, or returns -1 for any
// other list. Position i pairs with LOCATION_LIST_ORDER[i].
int DRAMIKFrame::LocationListIndex(const wxListCtrl* list) const
{
    const auto lists = LocationListControls();
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (lists[i] == list)
            return static_cast<int>(i);
    return -1;
}

// Once locationsCopied is set, counts come from quietLocations, because WriteWeaponLocations then
// updates only that copy and not the control. Lists that are not location lists always read the
// control.
int DRAMIKFrame::LocationItemCount(const wxListCtrl* list) const
{
    const int index = LocationListIndex(list);
    if (locationsCopied && index >= 0)
        return quietLocations.GetCount(LOCATION_LIST_ORDER[index]);
    return list->GetItemCount();
}

// Reads the text from the same source as LocationItemCount, so the count and the text agree.
wxString DRAMIKFrame::LocationItemText(const wxListCtrl* list, int item) const
{
    const int index = LocationListIndex(list);
    if (locationsCopied && index >= 0)
        return quietLocations.GetItem(LOCATION_LIST_ORDER[index], item);
    return list->GetItemText(item);
}

// Writes the fitting rules' result back. While standIns is active, the whole set goes into
// quietLocations and the controls are left alone. Otherwise each list is brought in line with the
// least rewriting.
void DRAMIKFrame::WriteWeaponLocations(const WeaponLocations& locations)
{
    if (standIns.IsActive()) {
        quietLocations = locations;
        locationsCopied = true;
        return;
    }
    const auto lists = LocationListControls();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        wxListCtrl* list = lists[i];
        const WeaponLocation location = LOCATION_LIST_ORDER[i];
        const int shown = list->GetItemCount();
        const int wanted = locations.GetCount(location);
        // Rules append at the end and delete single items: only what follows
        // the first difference is rewritten.
        int same = 0;
        // Example: the list shows A, B, C and the rules want A, C. Then same is 1, items 2 and 1
        // are deleted, and C is inserted at 1, giving A, C.
        while (same < shown && same < wanted && list->GetItemText(same) == locations.GetItem(location, same))
            ++same;
        // Deleting from the end keeps the lower indices valid while the loop runs.
        for (int item = shown - 1; item >= same; --item)
            DeleteListItem(list, item);
        for (int item = same; item < wanted; ++item)
            list->InsertItem(item, locations.GetItem(location, item));
        // The tip is rebuilt only when the list changed, and through ShowLater rather than at
        // once.
        if (same < shown || same < wanted)
            ShowLater(list, [list] { ShowFullNamesAsTip(list); });
    }
}

// Follows the same two paths as WriteWeaponLocations: only the copy while standIns is active,
// otherwise the controls.
void DRAMIKFrame::ClearWeaponLocations()
{
    if (standIns.IsActive()) {
        quietLocations.Clear();
        locationsCopied = true;
        return;
    }
    for (wxListCtrl* list : LocationListControls())
        list->DeleteAllItems();
}

// CollectFittedWeapons refreshes fittedWeapons first, so the cost reflects the lists as they are
// now.
void DRAMIKFrame::UpdateWeaponModCost()
{
    CollectFittedWeapons();
    model.SetWeaponModCost(ComputeWeaponModCost(fittedWeapons, weaponModsSA33, weaponModsSA44));
}

// The totals are stored on the model before any caller reads its close assault text.
void DRAMIKFrame::UpdateCloseAssaultTotals()
{
    CollectFittedWeapons();
    const CloseAssaultTotals totals =
        ComputeCloseAssaultTotals(fittedWeapons, weaponManager, weaponModsSA33, weaponModsSA44);
    model.SetCloseAssaultWeapons1(totals.weapons1);
    model.SetCloseAssaultWeapons2(totals.weapons2);
}

// Fits the named weapon into a copy of the lists and writes the copy back only on success. On
// success, name is replaced with the item text the rules chose. The refresh after that sets the
// mod cost and the close assault totals on the model before their texts are shown.
bool DRAMIKFrame::AddWeapon(wxString& name, bool quiet)
{
    WeaponLocations locations = ReadWeaponLocations();
    WeaponFitRequest request;
    request.name = name;
    request.matched = standIns.IsChecked(matchedWeaponsCheck);
    request.sameLocation = standIns.IsChecked(sameLocationCheck);
    request.ignoreLimits = standIns.IsChecked(ignoreLimitsCheck);
    const WeaponFitResult result = FitWeapon(model, editorState, weaponManager, locations, request);
    // On refusal nothing is written; quiet only suppresses the alert.
    if (!result.fitted) {
        if (!quiet)
            ShowAlert(result.message);
        return false;
    }
    name = result.itemText;
    WriteWeaponLocations(locations);

    ShowHardPoints();
    UpdateWeaponModCost();
    ShowText(tvField, model.GetValueText());
    UpdateCloseAssaultTotals();
    ShowText(caField, model.GetCloseAssaultText());
    FillLoadout();
    RefreshAutoSA();
    UpdateStats();
    return true;
}

// Unlike RemoveWeaponItem, this drops the result, for handlers that have no use for it.
void DRAMIKFrame::RemoveWeapon(wxListCtrl* list, int item)
{
    RemoveWeaponItem(list, item);
}

// Returns false for a list that is not a location list or when UnfitWeapon refuses.
// PruneWeaponList relies on that result to know whether a pass removed anything.
bool DRAMIKFrame::RemoveWeaponItem(wxListCtrl* list, int item)
{
    const int index = LocationListIndex(list);
    if (index < 0)
        return false;
    WeaponLocations locations = ReadWeaponLocations();
    const WeaponRemovalResult result =
        UnfitWeapon(model, editorState, weaponManager, saManager, weaponModsSA33, weaponModsSA44, locations,
                    LOCATION_LIST_ORDER[index], item);
    if (!result.removed)
        return false;
    WriteWeaponLocations(locations);

    // The modifying SAs of a weapon's last copy go with it; their
    // modification has already left its list.
    for (const wxString& sa : result.freedSAs) {
        // The SA is looked up case-sensitively, and the removal uses Skip because its modification
        // entry is already gone.
        const int at = saList->FindString(sa, true);
        if (at != wxNOT_FOUND)
            RemoveSAItem(at, ModificationUndo::Skip);
    }

    UpdateWeaponModCost();
    // The ammo flag is recomputed from the loadout before it is tested, so the last ammo SA goes
    // only when no ammo weapon is left.
    editorState.SetHasAmmoWeapon(weaponManager.LoadoutUsesAmmo());
    if (!editorState.HasAmmoWeapon())
        RemoveLastAmmoSA();
    // Runs after the ammo SA removal, so SAs whose basis or prerequisite went with it are removed
    // too.
    ValidateSAList();
    ShowText(tvField, model.GetValueText());
    UpdateCloseAssaultTotals();
    ShowText(caField, model.GetCloseAssaultText());
    ShowHardPoints();
    FillLoadout();
    RefreshAutoSA();
    UpdateStats();
    return true;
}

// Repeats passes until one removes nothing, which includes passes where every removal is refused.
// A NotOffered item is removed at any point. An AboveDamageTrack item is removed only while
// nothing has been removed in the pass yet, so each such removal gets a fresh pass that checks the
// rest again. Example: two items above the track are removed over passes 1 and 2, and pass 3 ends
// the loop.
void DRAMIKFrame::PruneWeaponList(wxListCtrl* list)
{
    bool removed = true;
    while (removed) {
        removed = false;
        // After a removal the pass goes on with the next index; the item that
        // moved into the freed place waits for the next pass.
        for (int item = 0; item < LocationItemCount(list); ++item) {
            const PruneReason reason =
                GetPruneReason(LocationItemText(list, item), weaponManager, model, editorState);
            const bool prune =
                reason == PruneReason::NotOffered || (reason == PruneReason::AboveDamageTrack && !removed);
            if (prune && RemoveWeaponItem(list, item))
                removed = true;
        }
    }
}

// Does nothing unless both lists are location lists. A refusal with an empty message is silent.
void DRAMIKFrame::MoveWeapon(wxListCtrl* from, wxListCtrl* to, int item)
{
    const int fromIndex = LocationListIndex(from);
    const int toIndex = LocationListIndex(to);
    if (fromIndex < 0 || toIndex < 0)
        return;
    WeaponLocations locations = ReadWeaponLocations();
    const WeaponMoveResult result =
        MoveFittedWeapon(model, locations, LOCATION_LIST_ORDER[fromIndex], LOCATION_LIST_ORDER[toIndex], item,
                         standIns.IsChecked(ignoreLimitsCheck));
    if (!result.moved) {
        if (!result.message.empty())
            ShowAlert(result.message);
        return;
    }
    WriteWeaponLocations(locations);
    // Where a weapon sits is part of the design: closing must not lose it unasked.
    model.SetDirty(true);

    ShowHardPoints();
    ShowText(tvField, model.GetValueText());
    FillLoadout();
    RefreshAutoSA();
}

// Does nothing for the unassigned list itself, for other lists and for an empty list.
void DRAMIKFrame::UnassignAllWeapons(wxListCtrl* list)
{
    const int index = LocationListIndex(list);
    if (index < 0 || list == unassignedList || LocationItemCount(list) == 0)
        return;
    WeaponLocations locations = ReadWeaponLocations();
    ::UnassignAllWeapons(model, locations, LOCATION_LIST_ORDER[index]);
    WriteWeaponLocations(locations);
    model.SetDirty(true);

    ShowHardPoints();
    ShowText(tvField, model.GetValueText());
    FillLoadout();
    RefreshAutoSA();
}

// Applies the locations offered by the model's type and movement class. The close assault fields
// and the pair check boxes are shown or hidden, and the boxes are cleared. Each location, in
// GetLocationUpdateOrder, is pruned if it stays shown and emptied into unassigned if it is hidden.
// Then visibility and tips are updated and the SAs are checked again.
void DRAMIKFrame::UpdateLocationAvailability()
{
    const int type = model.GetType();
    const int movementClass = model.GetMovementClass();
    const LocationOffer offer = GetLocationOffer(type, movementClass);
    ShowControlLater(caField, offer.closeAssault);
    ShowControlLater(caLabel, offer.closeAssault);
    for (wxCheckBox* check : {matchedWeaponsCheck, sameLocationCheck}) {
        standIns.SetValue(check, false);
        ShowControlLater(check, offer.pairChecks);
    }

    const auto lists = LocationListControls();
    for (const WeaponLocation location : GetLocationUpdateOrder(type, movementClass)) {
        // Maps the location to its index in LOCATION_LIST_ORDER; a location not found there is
        // skipped.
        int index = 0;
        while (index < LOCATION_COUNT && LOCATION_LIST_ORDER[index] != location)
            ++index;
        if (index == LOCATION_COUNT)
            continue;
        // The unassigned list always counts as shown, so its weapons are only pruned, never moved.
        const bool shown = index == LOC_UNASSIGNED || offer.lists[static_cast<std::size_t>(index)];
        if (shown)
            PruneWeaponList(lists[static_cast<std::size_t>(index)]);
        else
            UnassignAllWeapons(lists[static_cast<std::size_t>(index)]);
    }

    // offer.lists, the list controls and locationLabels share one index order.
    for (std::size_t i = 0; i < offer.lists.size(); ++i) {
        ShowControlLater(lists[i], offer.lists[i]);
        ShowControlLater(locationLabels[i], offer.lists[i]);
    }
    // New empties the lists directly.
    for (wxListCtrl* list : lists)
        ShowLater(list, [list] { ShowFullNamesAsTip(list); });
    ValidateSAList();
    ShowText(tvField, model.GetValueText());
}

// The drop target appends WEAPON_DROP_MARKER to the list it received. That list's last item is
// deleted before the move, so the marker does not shift the item indices. With no marker, a drop
// on the catalogue takes the weapon off the model; any other drop changes nothing. The location
// argument is not used.
void DRAMIKFrame::ApplyWeaponDrop(wxListCtrl* from, int /*location*/, int item)
{
    const int target = FindDropMarkerList(ReadWeaponLocations(), WEAPON_DROP_MARKER);
    if (target >= 0) {
        wxListCtrl* to = LocationListControls()[static_cast<std::size_t>(target)];
        DeleteListItem(to, to->GetItemCount() - 1);
        MoveWeapon(from, to, item);
    } else if (LocationDrag::LastDropPlace() == LocationDrag::DropPlace::Catalogue) {
        RemoveWeapon(from, item);
    }
    ShowText(tvField, model.GetValueText());
}

void DRAMIKFrame::DragWeapon(wxListCtrl* list, int location, const wxListEvent& event)
{
    // Stale or negative indices are ignored before any drag starts.
    const int item = event.GetIndex();
    if (item < 0 || item >= list->GetItemCount())
        return;
    LocationDrag::Run(list);
    // The drop is applied only after LocationDrag::Run returns, using the item index from the
    // event.
    ApplyWeaponDrop(list, location, item);
}

// Handlers.

void DRAMIKFrame::OnGridWeaponsCellLeftDClick(wxGridEvent& event)
{
    wxString name;
    wxGridTableBase* table = weaponGrid->GetTable();
    const int row = event.GetRow();
    // For a row outside the table the name stays empty, and AddWeapon is still called, leaving
    // FitWeapon to refuse it.
    if (table != nullptr && row >= 0 && row < table->GetNumberRows())
        name = table->GetValue(row, 0);
    AddWeapon(name, false);
}

void DRAMIKFrame::OnListCtrlFrontItemActivated(wxListEvent& event)
{
    // Activating a weapon in a placed list moves it to the unassigned list.
    MoveWeapon(frontList, unassignedList, event.GetIndex());
}

void DRAMIKFrame::OnListCtrlBackItemActivated(wxListEvent& event)
{
    MoveWeapon(backList, unassignedList, event.GetIndex());
}

void DRAMIKFrame::OnListCtrlLeftItemActivated(wxListEvent& event)
{
    MoveWeapon(leftList, unassignedList, event.GetIndex());
}

void DRAMIKFrame::OnListCtrlRightItemActivated(wxListEvent& event)
{
    MoveWeapon(rightList, unassignedList, event.GetIndex());
}

void DRAMIKFrame::OnListCtrlTurretItemActivated(wxListEvent& event)
{
    MoveWeapon(turretList, unassignedList, event.GetIndex());
}

void DRAMIKFrame::OnListCtrlUnassignedItemActivated(wxListEvent& event)
{
    // Activating a weapon in the unassigned list takes it off the model altogether.
    RemoveWeapon(unassignedList, event.GetIndex());
}

void DRAMIKFrame::OnListCtrlFrontBeginDrag(wxListEvent& event)
{
    // The numbers 1 to 6 passed to DragWeapon reach ApplyWeaponDrop, which ignores them.
    DragWeapon(frontList, 1, event);
}

void DRAMIKFrame::OnListCtrlBackBeginDrag(wxListEvent& event)
{
    DragWeapon(backList, 2, event);
}

void DRAMIKFrame::OnListCtrlLeftBeginDrag(wxListEvent& event)
{
    DragWeapon(leftList, 3, event);
}

void DRAMIKFrame::OnListCtrlRightBeginDrag(wxListEvent& event)
{
    DragWeapon(rightList, 4, event);
}

void DRAMIKFrame::OnListCtrlTurretBeginDrag(wxListEvent& event)
{
    DragWeapon(turretList, 5, event);
}

void DRAMIKFrame::OnListCtrlUnassignedBeginDrag(wxListEvent& event)
{
    DragWeapon(unassignedList, 6, event);
}
