// Units: purchase and removal, the available units and their filters, the unit
// information panel. What the rules compute lives in rules/unit_purchase and
// rules/unit_info; these members read and write the controls.
#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menuitem.h>
#include <wx/textctrl.h>

#include "catalogues/vocabulary.h"
#include "force/number_texts.h"
#include "io/number_text.h"
#include "rules/unit_info.h"
#include "rules/unit_purchase.h"
#include "ui/message_box.h"
#include "vosku_constants.h"
#include "window/vosku_frame.h"

// The Units page's squad selector and SetTaskFilters belong to squad selection
// (vosku_frame_squads.cpp). The unit-row click of grid3 and ShowSquadUnitInfo belong
// to the Upgrades page display (vosku_frame_upgrades.cpp): both unit grids select a
// unit alike.

namespace {

// Used as the faction id whenever the faction is custom or no combo entry is selected.
constexpr int FACTION_INDEPENDENT = 7;
constexpr int DOCTRINE_SORNATH_SPECIALISTS = 3;
constexpr int DOCTRINE_INFANTRY_SA = 1;
constexpr int DOCTRINE_VEHICLE_SA = 6;
constexpr int SA_DOCTRINE_INFANTRY = 36;
constexpr int SA_DOCTRINE_VEHICLE = 8;
// Upper bounds handed to ReadRangeBox for the TV and DT filter boxes.
constexpr int TV_BOX_BOUND = 9999;
constexpr int DT_BOX_BOUND = 99;

// Grid1's columns written here.
constexpr int COL_COUNT = 4;
// Grid1 columns for the squad's units TV and its upgrades TV.
constexpr int COL_TV = 5;
constexpr int COL_UPGRADES = 6;

// A warning box with an exclamation icon, titled with the application's short name.
void Alert(const wxString& text)
{
    ShowMessageBox(text, APP_SHORT_NAME + " Alert!", wxOK | wxICON_EXCLAMATION);
}

// A notice box with no icon, used for the purchase reports.
void Info(const wxString& text)
{
    ShowMessageBox(text, APP_SHORT_NAME + " Info", wxOK | wxICON_NONE);
}

// Resizes the grid to exactly `rows` by deleting from the end or appending there, leaving the rows
// in between untouched. For example, with 5 rows and 3 wanted, rows 3 and 4 are deleted.
void SetRowCount(wxGrid* grid, int rows)
{
    const int now = grid->GetNumberRows();
    if (now > rows)
        grid->DeleteRows(rows, now - rows);
    else if (now < rows)
        grid->AppendRows(rows - now);
}

}  // namespace

// ---------------------------------------------------------------- handlers

void DRAMIKFrame::OnGridSquadUnitsCellLeftDClick(wxGridEvent& event)
{
    // Double-clicking a unit in the squad's unit grid removes it from the squad chosen in choice2.
    // The row is checked against both the grid and the squad's member count before anything is
    // freed.
    grid4->ClearSelection();
    const int row = event.GetRow();
    if (row < 0 || row >= grid3->GetNumberRows())
        return;
    grid3->SelectRow(row);
    const int squadIndex = choice2->GetSelection();
    const Squad* squad = squadRoster.GetSquad(squadIndex);
    if (!squad || row >= squad->GetMemberCount())
        return;
    RemoveUnit(squadIndex, row);
    dirty = true;
}

void DRAMIKFrame::OnGridAvailableUnitsCellLeftClick(wxGridEvent& event)
{
    // Other grids' selections are cleared so the clicked available unit is the only thing selected
    // while its details are shown.
    grid6->ClearSelection();
    grid3->ClearSelection();
    grid5->ClearSelection();
    const int row = event.GetRow();
    if (row < 0 || row >= modelList.GetResultCount())
        return;
    grid4->SelectRow(row);
    ShowAvailableUnitInfo(modelList.GetResult(row));
    ClearUpgradeInfo();
}

void DRAMIKFrame::OnGridAvailableUnitsCellLeftDClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    if (row < 0 || row >= modelList.GetResultCount())
        return;
    grid4->SelectRow(row);
    // The list is empty without squads; a stale selection buys into nothing.
    Squad* squad = squadRoster.GetSquad(selectedSquad);
    // Buys into selectedSquad with messages on. The document is marked changed only when the
    // purchase succeeds.
    if (squad && PurchaseUnit(squad, modelList.GetResult(row), true))
        dirty = true;
    // Every view is refreshed after the attempt, whether or not the purchase went through.
    RefreshAvailableUnits();
    ShowTVPFigures();
    RefreshSquadGrids();
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ClearUpgradeInfo();
}

void DRAMIKFrame::OnGridAvailableUnitsLabelLeftClick(wxGridEvent& event)
{
    // The corner and the row labels give -1: remembered, nothing sorted.
    modelList.SortByColumn(event.GetCol());
    // Rows are rewritten in place in the new order; the row count stays the same.
    WriteAvailableUnitRows();
}

void DRAMIKFrame::OnTextCtrlTVMinText(wxCommandEvent&)
{
    OnRangeBoxText(textCtrl16, TV_BOX_BOUND, filterTVMin, false);
}

void DRAMIKFrame::OnTextCtrlTVMaxText(wxCommandEvent&)
{
    OnRangeBoxText(textCtrl17, TV_BOX_BOUND, filterTVMax, false);
}

void DRAMIKFrame::OnTextCtrlDTMinText(wxCommandEvent&)
{
    OnRangeBoxText(textCtrl18, DT_BOX_BOUND, filterDTMin, false);
}

void DRAMIKFrame::OnTextCtrlDTMaxText(wxCommandEvent&)
{
    // Unlike the other three boxes, DT max passes keepLastOnZero as true.
    OnRangeBoxText(textCtrl19, DT_BOX_BOUND, filterDTMax, true);
}

// Reads the box through ReadRangeBox against its bound and the last accepted value, then stores
// the newly accepted value back into the filter member passed by reference. Because SetValue emits
// a text event, the rewrite paths run this handler again on the text just written.
void DRAMIKFrame::OnRangeBoxText(wxTextCtrl* box, int bound, int& lastAccepted, bool keepLastOnZero)
{
    if (!box)
        return;
    const RangeBoxAnswer answer = ReadRangeBox(box->GetValue(), bound, lastAccepted, keepLastOnZero);
    lastAccepted = answer.lastAccepted;
    if (answer.emptyBox) {
        // An ordinary change: the handler runs again on the empty text.
        box->SetValue(wxString());
    } else if (answer.rewrite) {
        const long caret = box->GetInsertionPoint();
        box->SetValue(IntText(answer.rewriteValue));
        // Keeps the caret where it was, clamped to the end of the rewritten text. For example, a
        // caret at 5 over a new text "999" lands at 3.
        box->SetInsertionPoint(std::min(caret, box->GetLastPosition()));
    }
    RefreshAvailableUnits();
}

void DRAMIKFrame::OnCheckBoxUnitFilterClick(wxCommandEvent&)
{
    RefreshAvailableUnits();
}

void DRAMIKFrame::OnMenuUserModelsSelected(wxCommandEvent&)
{
    // The toolkit has already flipped the check mark, which the force file keeps.
    dirty = true;
    RefreshAvailableUnits();
}

// ---------------------------------------------------------------- purchase and removal

int DRAMIKFrame::UnitSizeLimit(int row) const
{
    // The faction falls back to FACTION_INDEPENDENT for a custom faction or no combo selection.
    // The position is the doctrine id of choice1's selection, or of wxNOT_FOUND when choice1 is
    // absent.
    const int entry = comboBox1 ? comboBox1->GetSelection() : wxNOT_FOUND;
    const int faction = (customFaction || entry < 0) ? FACTION_INDEPENDENT : factionList.GetID(entry);
    const int position = doctrineList.GetID(choice1 ? choice1->GetSelection() : wxNOT_FOUND);
    return squadSizeLimits.Get(row, faction, position);
}

ForceOfficer DRAMIKFrame::TakeForceOfficer() const
{
    // Copies the six officer fields into one value for the rules. StoreForceOfficer writes them
    // back, and the purchase and removal paths call the two around each ledger call.
    ForceOfficer officer;
    officer.active = officerBought;
    officer.upgradeId = officerUpgradeId;
    officer.command = officerCommand;
    officer.holderDT = officerModelSize;
    officer.squad = officerSquad;
    officer.member = officerMember;
    return officer;
}

void DRAMIKFrame::StoreForceOfficer(const ForceOfficer& officer)
{
    officerBought = officer.active;
    officerUpgradeId = officer.upgradeId;
    officerCommand = officer.command;
    officerModelSize = officer.holderDT;
    officerSquad = officer.squad;
    officerMember = officer.member;
}

void DRAMIKFrame::ShowSquadCountAndTV(int squadIndex)
{
    const Squad* squad = squadRoster.GetSquad(squadIndex);
    // Skipped when the squad index has no squad or no matching grid1 row.
    if (!squad || squadIndex >= grid1->GetNumberRows())
        return;
    grid1->SetCellValue(squadIndex, COL_COUNT, IntText(squad->GetMemberCount()));
    grid1->SetCellValue(squadIndex, COL_TV, FormatNumber(squad->GetUnitsTV()));
}

bool DRAMIKFrame::CheckSquadComposition(Squad* squad, int task)
{
    if (!squad)
        return false;
    // The rules return empty text when the squad is acceptable. Any other text is shown as an
    // alert and yields false.
    const wxString text =
        CheckSquadCompositionLimits(*squad, task, [this](int row) { return UnitSizeLimit(row); });
    if (text.empty())
        return true;
    Alert(text);
    return false;
}

bool DRAMIKFrame::PurchaseUnit(Squad* squad, const Model* model, bool interactive)
{
    // The squad must belong to the roster, and a null model is refused before any rule runs.
    const int squadIndex = squadRoster.IndexOf(squad);
    if (squadIndex < 0 || !model)
        return false;
    if (interactive) {
        grid6->ClearSelection();
        grid3->ClearSelection();
        grid5->ClearSelection();
    }

    PurchaseRules rules;
    // Entry 0 of choice1 counts as no doctrine chosen.
    rules.doctrineChosen = choice1->GetSelection() > 0;
    rules.hardLimitSquads = hardLimitSquadsItem && hardLimitSquadsItem->IsChecked();
    rules.hardLimitTVP = hardLimitTVPItem && hardLimitTVPItem->IsChecked();
    rules.limit = [this](int row) { return UnitSizeLimit(row); };
    const PurchaseRefusal refusal = CheckUnitPurchase(squadRoster, *squad, *model, budget, rules);
    if (refusal.IsRefused()) {
        // The type rules stay quiet for the generator; the others always speak.
        if (refusal.source != RefusalSource::TypeRule || interactive) {
            // Some refusals ask for a box without an icon; all others use the exclamation alert.
            if (refusal.plainBox)
                ShowMessageBox(refusal.text, APP_SHORT_NAME + " Alert!", wxOK | wxICON_NONE);
            else
                Alert(refusal.text);
        }
        return false;
    }

    // The officer goes to BuyUnit inside the ledger and is stored back afterwards, so the frame's
    // officer fields hold whatever the purchase left in them.
    ForceOfficer officer = TakeForceOfficer();
    ForceLedger ledger{squadRoster, budget, c3Tally, upgradeManager, officer, doctrineId};
    const PurchaseOutcome outcome = BuyUnit(ledger, squadIndex, *model);
    StoreForceOfficer(officer);
    // A unit inserted ahead of the Upgrades page's unit moves its row.
    if (selectedMember && squad->IndexOf(selectedMember) >= 0)
        selectedMemberRow = squad->IndexOf(selectedMember);

    // Normally one row is added to each squad-unit grid and only this squad's count and TV cells
    // are rewritten. A full refill happens only when a report says the officer or the NCO moved.
    grid3->AppendRows(1);
    grid5->AppendRows(1);
    ShowSquadCountAndTV(squadIndex);

    for (const PurchaseReport& report : outcome.reports) {
        // A moved officer or NCO can change other squads' rows, so both unit grids and every
        // squad's upgrades column are rewritten before the report appears.
        if (report.kind == PurchaseReportKind::OfficerMoved || report.kind == PurchaseReportKind::NcoMoved) {
            RefreshSquadGrids();
            FillSquadUnitsGrid(grid3);
            FillSquadUnitsGrid(grid5);
            for (int i = 0; i < squadRoster.GetSquadCount() && i < grid1->GetNumberRows(); ++i)
                grid1->SetCellValue(i, COL_UPGRADES, FormatNumber(squadRoster.GetSquadUpgradesTV(i)));
            ShowUnitUpgrades(outcome.member);
        }
        Info(report.text);
    }

    // The C3 total and the squad check are updated only for interactive purchases. The support
    // status is always redone, because a new member can count as a support provider.
    if (interactive) {
        textCtrl7->ChangeValue(FormatNumber(c3Tally.GetTotal()));
        CheckSquads();
    }
    ShowSupportStatus();
    return true;
}

bool DRAMIKFrame::CheckModelForSquad(Squad* squad, const Model* model, bool showMessages)
{
    if (!squad || !model)
        return false;
    // Only the model-type check runs here, and messages are shown only when asked for.
    const PurchaseRefusal refusal = CheckModelTypeForSquad(*squad, *model, choice1->GetSelection() > 0);
    if (!refusal.IsRefused())
        return true;
    if (showMessages) {
        if (refusal.plainBox)
            ShowMessageBox(refusal.text, APP_SHORT_NAME + " Alert!", wxOK | wxICON_NONE);
        else
            Alert(refusal.text);
    }
    return false;
}

bool DRAMIKFrame::IsModelInAnySquad(const Model* model) const
{
    return IsModelInRoster(squadRoster, model);
}

void DRAMIKFrame::RemoveUnit(int squadIndex, int member)
{
    Squad* squad = squadRoster.GetSquad(squadIndex);
    SquadMember* unit = squad ? squad->GetMember(member) : nullptr;
    if (!unit)
        return;
    // Nothing keeps a member that is about to be freed.
    if (selectedMember == unit) {
        selectedMember = nullptr;
        selectedMemberRow = 0;
    }
    // The same officer round trip as in a purchase, around the removal.
    ForceOfficer officer = TakeForceOfficer();
    ForceLedger ledger{squadRoster, budget, c3Tally, upgradeManager, officer, doctrineId};
    RemoveUnitFromSquad(ledger, squadIndex, member);
    StoreForceOfficer(officer);
    // The selected member's row is recomputed, so if the removal shifts it up, the stored row
    // follows.
    if (selectedMember && squad->IndexOf(selectedMember) >= 0)
        selectedMemberRow = squad->IndexOf(selectedMember);

    RefreshAvailableUnits();
    RefreshSquadGrids();
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ShowTVPFigures();
    // The row of the squad the unit left, which need not be the selected one.
    ShowSquadCountAndTV(squadIndex);
    ClearUnitInfo();
    textCtrl7->ChangeValue(FormatNumber(c3Tally.GetTotal()));
    CheckSquads();
    ShowSupportStatus();
}

bool DRAMIKFrame::HasUserModels()
{
    // Scans every member of every squad. The first model that is not official sets pdfUserModels
    // and ends the scan; if none is found, the flag is cleared.
    for (int i = 0; i < squadRoster.GetSquadCount(); ++i) {
        const Squad* squad = squadRoster.GetSquad(i);
        for (int j = 0; squad && j < squad->GetMemberCount(); ++j)
            if (!squad->GetMember(j)->GetModel().IsOfficial()) {
                pdfUserModels = true;
                return true;
            }
    }
    pdfUserModels = false;
    return false;
}

// ---------------------------------------------------------------- available units

void DRAMIKFrame::RefreshAvailableUnits()
{
    const Squad* squad = squadRoster.GetSquad(selectedSquad);
    // With no squads or no selected squad, the list, its count and the filter-related text boxes
    // are emptied.
    if (choice2->GetCount() == 0 || !squad) {
        SetRowCount(grid4, 0);
        textCtrl27->ChangeValue("0");
        textCtrl20->ChangeValue(wxString());
        textCtrl28->ChangeValue(wxString());
        textCtrl9->ChangeValue(wxString());
        textCtrl30->ChangeValue(wxString());
        return;
    }

    // Only official models are listed unless the user-models menu item exists and is checked.
    const bool officialOnly = !(userModelsItem && userModelsItem->IsChecked());
    // The filter bounds come from the leading integer of each range box's text.
    const int tvMin = LeadingInt(textCtrl16->GetValue());
    const int tvMax = LeadingInt(textCtrl17->GetValue());
    const int dtMin = LeadingInt(textCtrl18->GetValue());
    const int dtMax = LeadingInt(textCtrl19->GetValue());
    const int entry = comboBox1->GetSelection();
    const int factionId = (customFaction || entry < 0) ? FACTION_INDEPENDENT : factionList.GetID(entry);
    const bool primary = squadRoster.IsPrimaryIndex(selectedSquad);
    int task = squadRoster.GetSquadTask(selectedSquad);

    // Under this doctrine, a task 4 squad is filtered as task 1, with checkBox7 off, checkBox11 on
    // and checkBox5 disabled. Other tasks turn checkBox7 on and checkBox11 off.
    if (doctrineId == DOCTRINE_SORNATH_SPECIALISTS) {
        if (task == 4) {
            checkBox7->SetValue(false);
            checkBox11->SetValue(true);
            checkBox5->Disable();
            task = 1;
        } else {
            checkBox7->SetValue(true);
            checkBox11->SetValue(false);
        }
    }

    const bool doctrineChosen = choice1->GetSelection() > 0;
    const int count = squad->GetMemberCount();
    // Zero means no type restriction. The first member's type applies to task 1 squads once a
    // doctrine is chosen, and also to task 4 squads that are not primary. When the last member's
    // task is 4, the second rule overrides with the last member's type.
    int typeRestriction = 0;
    if (doctrineChosen && count > 0 && ((primary && task == 1) || (!primary && (task == 1 || task == 4))))
        typeRestriction = squad->GetMemberType(0);
    if (count > 0 && (task == 3 || (!primary && task == 5 && doctrineChosen)) &&
        squad->GetMemberTask(count - 1) == 4)
        typeRestriction = squad->GetMemberType(count - 1);

    // Set only when the first member is infantry and the squad's task matches. It is then that
    // member's movement class; otherwise it stays zero.
    int infantryClass = 0;
    if (((primary && (task == 2 || task == 3)) || (!primary && task == 3)) && count > 0 &&
        squad->GetMemberType(0) == MT_INFANTRY)
        infantryClass = squad->GetMember(0)->GetModel().GetMovementClass();

    bool flags[4] = {checkBox1->GetValue(), checkBox2->GetValue(), checkBox3->GetValue(), checkBox5->GetValue()};
    // With none of the four boxes checked, all four count as checked.
    if (!flags[0] && !flags[1] && !flags[2] && !flags[3])
        std::fill(std::begin(flags), std::end(flags), true);
    // For a non-primary task 2 squad with members, only the flag whose position matches the first
    // member's task survives. For example, first task 2 keeps only flags[1], and a first task
    // outside 1 to 3 clears all four.
    if (!primary && task == 2 && count > 0) {
        const int firstTask = squad->GetMemberTask(0);
        for (int k = 0; k < 4; ++k)
            if (k + 1 != firstTask || firstTask > 3)
                flags[k] = false;
    }

    modelList.SetFilter(officialOnly, factionId, primary, task, tvMin, tvMax, dtMin, dtMax, flags[0], flags[1],
                        flags[2], flags[3], checkBox6->GetValue(), checkBox7->GetValue(), checkBox8->GetValue(),
                        checkBox9->GetValue(), checkBox10->GetValue(), checkBox11->GetValue(), checkBox12->GetValue(),
                        checkBox69->GetValue(), checkBox4->GetValue(), infantryClass, typeRestriction, nullptr, false,
                        0);

    const int n = modelList.GetResultCount();
    textCtrl27->ChangeValue(FormatNumber(n));
    // The grid is resized to the result count before the rows are written, since
    // WriteAvailableUnitRows writes only as many rows as both hold.
    SetRowCount(grid4, n);
    WriteAvailableUnitRows();

    grid3->ClearSelection();
    grid5->ClearSelection();
    grid4->ClearSelection();
    ClearUnitInfo();
    // Squad members that no longer pass the rules are handed to RemoveDisallowedUnits once the new
    // filter is set.
    RemoveDisallowedUnits();
    CheckSquads();
}

void DRAMIKFrame::WriteAvailableUnitRows()
{
    // Writes min(results, rows) rows, so a grid shorter than the results shows only the leading
    // ones.
    const int n = std::min(modelList.GetResultCount(), grid4->GetNumberRows());
    for (int i = 0; i < n; ++i) {
        const Model* model = modelList.GetResult(i);
        grid4->SetCellValue(i, 0, model->GetName());
        grid4->SetCellValue(i, 1, VocabText(MODEL_TYPE_NAMES, model->GetType()));
        grid4->SetCellValue(i, 2, VocabText(TASK_NAMES, model->GetTask()));
        grid4->SetCellValue(i, 3, IntText(model->GetSize()));
        grid4->SetCellValue(i, 4, FormatNumber(model->GetTV()));
    }
}

void DRAMIKFrame::UpdateFactionFilters()
{
    // The doctrine list is rebuilt before the faction boxes are touched. No combo selection gives
    // faction -1.
    BuildDoctrineList();
    const int entry = comboBox1->GetSelection();
    const int faction = entry < 0 ? -1 : factionList.GetID(entry);
    // The seven faction boxes and "Independent", by faction id.
    wxCheckBox* const boxes[] = {checkBox6, checkBox8, checkBox9, checkBox10, checkBox11, checkBox12, checkBox69,
                                 checkBox7};
    const int ids[] = {1, 2, 3, 4, 5, 6, FACTION_INDEPENDENT, 8};
    // A custom faction, faction 0 or Independent checks all eight boxes. Factions 1 to 6 and 8
    // check only their own box. Any other id, including -1, leaves the boxes and checkBox4 as they
    // were.
    const bool everyFaction = customFaction || faction == 0 || faction == FACTION_INDEPENDENT;
    const bool ownFaction = !customFaction && ((faction >= 1 && faction <= 6) || faction == 8);
    if (everyFaction || ownFaction) {
        for (int k = 0; k < 8; ++k) {
            boxes[k]->Enable();
            boxes[k]->SetValue(everyFaction || ids[k] == faction);
        }
        checkBox4->SetValue(true);
    }
    RefreshAvailableUnits();
}

// ---------------------------------------------------------------- unit information

void DRAMIKFrame::ShowUnitInfo(const Model* model)
{
    if (!model)
        return;
    // Each value goes to two boxes: the first on the Units page, the second on the Upgrades page.
    const auto both = [](wxTextCtrl* units, wxTextCtrl* upgrades, const wxString& text) {
        units->ChangeValue(text);
        upgrades->ChangeValue(text);
    };
    both(textCtrl10, textCtrl31, model->GetName());
    both(textCtrl11, textCtrl33, VocabText(MODEL_TYPE_NAMES, model->GetType()));
    both(textCtrl12, textCtrl35, VocabText(TASK_NAMES, model->GetTask()));
    both(textCtrl13, textCtrl32,
         model->GetAffiliationId() == -1 ? model->GetAffiliationName()
                                         : factionList.GetNameByID(model->GetAffiliationId()));
    both(textCtrl14, textCtrl34, UnitSizeClassText(model->GetType(), model->GetSizeClass()));
    both(textCtrl15, textCtrl36, UnitMovementClassText(model->GetType(), model->GetMovementClass()));
    both(textCtrl22, textCtrl38, FormatNumber(ShownAV(*model, doctrineId)));
    both(textCtrl23, textCtrl39, FormatNumber(ShownMV(*model, doctrineId)));
    both(textCtrl21, textCtrl37, IntText(model->GetSize()));
    // Aircraft get the close-assault boxes disabled and blank. Other models show the second value,
    // then the first, separated by a slash.
    if (model->GetType() == MT_AIRCRAFT) {
        textCtrl24->Disable();
        textCtrl40->Disable();
        both(textCtrl24, textCtrl40, wxString());
    } else {
        textCtrl24->Enable();
        textCtrl40->Enable();
        both(textCtrl24, textCtrl40,
             IntText(model->GetCloseAssaultSecond()) + "/" + IntText(model->GetCloseAssaultFirst()));
    }
    both(textCtrl25, textCtrl41, IntText(model->GetDC()));
    both(textCtrl26, textCtrl42, FormatNumber(model->GetTV()));

    listBox1->Clear();
    listBox4->Clear();
    // A weapon is marked amped only when the selected member uses this very model object and its
    // amped weapon id equals the id looked up by the weapon's name.
    const bool sameModel = selectedMember && &selectedMember->GetModel() == model;
    for (int i = 0; i < model->GetWeaponSystemCount(); ++i) {
        const wxString name = model->GetWeaponSystemName(i);
        const int ampedId = sameModel ? selectedMember->GetAmpedWeaponId() : -1;
        const bool amped = ampedId != -1 && ampedId == weaponManager->GetIDByName(name);
        const wxString line = name + WeaponMark(*model, name, amped);
        // Each weapon system is listed once per mount, so a system with 2 mounts shows 2 identical
        // lines.
        for (int k = 0; k < model->GetWeaponMountCount(i); ++k) {
            listBox1->Append(line);
            listBox4->Append(line);
        }
    }
}

void DRAMIKFrame::BuildUnitSAList(const Model* model)
{
    // The list is cleared before the null check, so a null model leaves it empty.
    cardSAs.Clear();
    if (!model)
        return;
    const auto add = [this](int saId) {
        const wxString name = saManager->GetNameByID(saId);
        // AddOrMerge gets 1 when the SA's maximum count exceeds 1 and 0 otherwise, plus whether it
        // is multiplied.
        cardSAs.AddOrMerge(name, saManager->GetCardOrderByName(name), saManager->GetMaxCountByName(name) > 1 ? 1 : 0,
                           saManager->IsMultipliedByName(name));
    };
    for (int i = 0; i < model->GetSACount(); ++i)
        if (saManager->IsOnCardByName(saManager->GetNameByID(model->GetSAId(i))))
            add(model->GetSAId(i));
    // Two doctrines add an SA by model type: DOCTRINE_INFANTRY_SA adds one to infantry, and
    // DOCTRINE_VEHICLE_SA adds one to every other type. The list is sorted by id only after all
    // additions.
    if (model->GetType() == MT_INFANTRY && doctrineId == DOCTRINE_INFANTRY_SA)
        add(SA_DOCTRINE_INFANTRY);
    if (model->GetType() != MT_INFANTRY && doctrineId == DOCTRINE_VEHICLE_SA)
        add(SA_DOCTRINE_VEHICLE);
    cardSAs.SortByID();
}

void DRAMIKFrame::ShowAvailableUnitInfo(const Model* model)
{
    if (!model)
        return;
    ShowUnitInfo(model);
    BuildUnitSAList(model);
    listBox2->Clear();
    listBox5->Clear();
    // The same SA texts fill the Units page list and the Upgrades page list. Each page's third
    // list box is then emptied.
    for (int i = 0; i < cardSAs.GetCount(); ++i) {
        listBox2->Append(cardSAs.GetEntryText(i));
        listBox5->Append(cardSAs.GetEntryText(i));
    }
    listBox3->Clear();
    listBox6->Clear();
}

void DRAMIKFrame::ClearUnitInfo()
{
    // Only the Units page text boxes and list boxes 1 to 3 are cleared here; ClearUpgradeInfo then
    // runs for the upgrade side.
    for (wxTextCtrl* box : {textCtrl10, textCtrl11, textCtrl12, textCtrl13, textCtrl14, textCtrl15, textCtrl21,
                            textCtrl22, textCtrl23, textCtrl24, textCtrl25, textCtrl26})
        box->ChangeValue(wxString());
    listBox1->Clear();
    listBox2->Clear();
    listBox3->Clear();
    ClearUpgradeInfo();
}
