// Upgrade purchase and sale, the doctrine's upgrade removals and the Upgrades
// page's display. What the rules compute lives in rules/upgrade_rules; these
// members read and write the controls and keep the force's records.
#include "window/vosku_frame.h"

#include <vector>

#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menuitem.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "force/number_texts.h"
#include "rules/upgrade_rules.h"
#include "ui/message_box.h"
#include "vosku_constants.h"

namespace ur = upgrade_rules;

namespace {

// Through the one road of message boxes, so that a force being opened can
// gather its refusals into one box.
void Alert(const wxString& text)
{
    ShowMessageBox(text, APP_SHORT_NAME + " Alert!", wxOK | wxICON_EXCLAMATION);
}

int DT(const SquadMember& unit)
{
    return unit.GetModel().GetSize();
}

// The upgrades grid is written only while the Upgrades page's unit grid has a current cell.
bool HasCurrentCell(const wxGrid* grid)
{
    const int row = grid->GetGridCursorRow();
    return row >= 0 && row < grid->GetNumberRows() && grid->GetGridCursorCol() >= 0;
}

}  // namespace

// ---------------------------------------------------------------- purchase

bool DRAMIKFrame::PurchaseUpgrade(SquadMember* unit, int upgradeId, int ampedWeaponId)
{
    Squad* squad = squadRoster.GetSquad(selectedSquad);
    if (!unit || !squad)
        return false;
    // Callers point selectedMemberRow at the unit; a stale row is found again.
    const int unitIndex = squad->GetMember(selectedMemberRow) == unit ? selectedMemberRow : squad->IndexOf(unit);
    if (unitIndex < 0)
        return false;

    const ur::Catalogues catalogues{upgradeManager, *weaponManager, *saManager};
    const ur::PurchaseScene scene{*unit, *squad, squadRoster, officerBought};
    const wxString refusal = ur::CheckPurchaseRules(catalogues, scene, upgradeId, ampedWeaponId);
    if (!refusal.empty()) {
        Alert(refusal);
        return false;
    }
    const int cost = ur::BudgetTestCost(upgradeManager, *unit, *squad, upgradeId, ampedWeaponId);
    // The budget is consulted only while the hard-limit menu item is checked. With it unchecked,
    // an upgrade is bought even when it costs more than the Upgrade TVP left.
    if (hardLimitTVPItem->IsChecked() && !budget.CanAfford(0, cost, 0)) {
        Alert("Not enough Upgrade TVP");
        return false;
    }
    const wxString free = ur::DoctrineRefusal(doctrineId, upgradeId, unit->GetModel());
    if (!free.empty()) {
        Alert(free);
        return false;
    }

    // For an amp, ampedWeaponId -1 means "ask". No candidate refuses the purchase, one candidate
    // is taken without asking, and several open a choice. Cancelling that choice, or a selection
    // out of range, abandons the purchase before anything has changed.
    if (upgradeManager.IsAmpByID(upgradeId)) {
        int weapon = ampedWeaponId;
        if (weapon == -1) {
            const std::vector<ur::AmpCandidate> candidates = ur::AmpCandidates(catalogues, *unit, upgradeId);
            if (candidates.empty()) {
                Alert("Model does not have weapons which can be Amped.");
                return false;
            }
            if (candidates.size() == 1) {
                weapon = candidates.front().weaponId;
            } else {
                wxArrayString items;
                for (const ur::AmpCandidate& candidate : candidates)
                    items.Add(candidate.text);
                wxSingleChoiceDialog dialog(this, "Select weapon to apply " + upgradeManager.GetNameByID(upgradeId) +
                                                      " to.",
                                            APP_SHORT_NAME + " Alert!", items);
                if (dialog.ShowModal() != wxID_OK)
                    return false;
                const int chosen = dialog.GetSelection();
                if (chosen < 0 || chosen >= static_cast<int>(candidates.size()))
                    return false;
                weapon = candidates[static_cast<std::size_t>(chosen)].weaponId;
            }
        }
        // The amp is set only on the unit that was clicked, even when flag 18 spreads the upgrade
        // to the whole squad below.
        unit->SetAmp(weapon, upgradeManager.GetValue10ByID(upgradeId), upgradeManager.GetValue11ByID(upgradeId));
    }

    // Buying the NCO records the squad's officer: the catalogue's command, the holder's model size
    // and the member. A sale clears only the flag and the member.
    if (upgradeId == ur::NCO) {
        squad->SetHasOfficer(true);
        squad->SetOfficerCommand(upgradeManager.GetCommandByID(ur::NCO));
        squad->SetOfficerHolderDT(DT(*unit));
        squad->SetOfficerMember(unit);
    }
    // A flag 14 upgrade is recorded for the whole force. officerBought is also passed to the
    // purchase rules through PurchaseScene. The squad and member pointers are what a sale clears
    // again.
    if (upgradeManager.GetFlag14ByID(upgradeId)) {
        squad->SetUpgradeFlag(true);
        officerBought = true;
        officerUpgradeId = upgradeId;
        officerCommand = upgradeManager.GetCommandByID(upgradeId);
        officerModelSize = DT(*unit);
        officerSquad = squad;
        officerMember = unit;
    }

    // A flag 18 upgrade is charged and recorded for every member of the squad, each through its
    // own ApplyUnitUpgrade call. Any other upgrade goes only to the chosen unit at unitIndex.
    if (upgradeManager.GetFlag18ByID(upgradeId)) {
        for (int j = 0; j < squad->GetMemberCount(); ++j)
            ApplyUnitUpgrade(squad->GetMember(j), j, upgradeId);
    } else {
        ApplyUnitUpgrade(unit, unitIndex, upgradeId);
    }

    ShowTVPFigures();
    // Column 6 of grid1 shows the squad's upgrades TV. It is written only if the squad's row
    // exists.
    if (selectedSquad < grid1->GetNumberRows())
        grid1->SetCellValue(selectedSquad, 6, FormatNumber(squadRoster.GetSquadUpgradesTV(selectedSquad)));
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ShowSquadUnitInfo(unit);
    return true;
}

void DRAMIKFrame::ApplyUnitUpgrade(SquadMember* unit, int unitIndex, int upgradeId)
{
    if (!unit)
        return;
    // The charge is worked out for this unit, with selectedMember passed as the second unit, or
    // the unit itself when nothing is selected. The C3 tally, its text box, the roster record and
    // the budget then all move by values for this one unit.
    const int cost = ur::ChargeForUnit(upgradeManager, *unit, selectedMember ? *selectedMember : *unit, upgradeId);
    c3Tally.AddUpgradeC3(upgradeManager.GetValue9ByID(upgradeId));
    textCtrl7->ChangeValue(AddThousandsSeparators(c3Tally.GetTotalText()));
    // The record goes under selectedSquad, not a squad passed in, so unitIndex must be the unit's
    // index within the selected squad. Unlike a sale, this does not set dirty; the double-click
    // handler does that.
    squadRoster.AddMemberUpgrade(selectedSquad, unitIndex, upgradeId, cost, upgradeManager.GetValue6ByID(upgradeId),
                                 upgradeManager.GetValue8ByID(upgradeId));
    budget.AddSpent(0, cost, 0);
}

// ---------------------------------------------------------------- sale

void DRAMIKFrame::RemoveUnitUpgrade(int squadIndex, SquadMember* unit, int unitIndex, int upgradeId)
{
    Squad* squad = squadRoster.GetSquad(squadIndex);
    // Only an upgrade the unit holds is refunded: budget, C3 and figures move for nothing else.
    if (!unit || !squad || !unit->HasUpgrade(upgradeId))
        return;
    // A stale index is looked up again, so the roster removes the upgrade from the right member.
    if (squad->GetMember(unitIndex) != unit)
        unitIndex = squad->IndexOf(unit);
    bool clearAmp = false;
    // RefundForUnit gives the refund and, through the clearAmp reference, whether this sale should
    // also take the amp off the unit.
    const int cost = ur::RefundForUnit(upgradeManager, *unit, upgradeId, clearAmp);
    // If the roster refuses the removal, the function returns before anything else moves. The amp,
    // the C3 tally, the budget and dirty are all left untouched.
    if (!squadRoster.RemoveMemberUpgrade(squadIndex, unitIndex, upgradeId, cost,
                                         upgradeManager.GetValue8ByID(upgradeId)))
        return;
    if (clearAmp)
        unit->SetAmp(-1, 0, 0);
    // The C3 tally goes down by the catalogue's value 9 and the budget by the refund. The amounts
    // the purchase added come from the same catalogue value and ChargeForUnit.
    c3Tally.AddUpgradeC3(-upgradeManager.GetValue9ByID(upgradeId));
    textCtrl7->ChangeValue(AddThousandsSeparators(c3Tally.GetTotalText()));
    budget.AddSpent(0, -cost, 0);
    dirty = true;
}

void DRAMIKFrame::OnListBoxUnitUpgradesDClick(wxCommandEvent& event)
{
    SquadMember* unit = selectedMember;
    Squad* squad = squadRoster.GetSquad(selectedSquad);
    const int line = event.GetInt();
    // Nothing is sold unless the selected member still belongs to the selected squad.
    if (!unit || !squad || line < 0 || squad->IndexOf(unit) < 0)
        return;
    // Lines past the unit's own upgrade count are the doctrine's bonus upgrades. ShowUnitUpgrades
    // appends them after the bought ones, so the index alone tells them apart.
    if (line >= unit->GetUpgradeCount()) {
        Alert("Cannot Sell Bonus Upgrade");
        return;
    }
    // The id of the unit's own bought upgrade: a name shared by two upgrades
    // cannot refund one that the unit does not hold.
    const int upgradeId = unit->GetUpgradeId(line);
    const int unitIndex = squad->GetMember(selectedMemberRow) == unit ? selectedMemberRow : squad->IndexOf(unit);

    // The officer records are cleared before any refund. The squad's officer command and holder
    // size, set on purchase, are left as they were.
    if (upgradeId == ur::NCO) {
        squad->SetHasOfficer(false);
        squad->SetOfficerMember(nullptr);
    }
    // The force-wide officer is released only while one is recorded. Its squad's flag is cleared
    // only if that squad is still found in the roster.
    if (upgradeManager.GetFlag14ByID(upgradeId) && officerBought) {
        if (officerSquad && squadRoster.IndexOf(officerSquad) >= 0)
            officerSquad->SetUpgradeFlag(false);
        officerBought = false;
        officerUpgradeId = 0;
        officerSquad = nullptr;
        officerMember = nullptr;
    }

    // A flag 18 upgrade is refunded from every member that holds it, in step with the purchase
    // that spread it across the squad.
    if (upgradeManager.GetFlag18ByID(upgradeId)) {
        for (int j = 0; j < squad->GetMemberCount(); ++j) {
            SquadMember* member = squad->GetMember(j);
            if (member && member->HasUpgrade(upgradeId))
                RemoveUnitUpgrade(selectedSquad, member, j, upgradeId);
        }
    } else if (upgradeManager.GetFlag16ByID(upgradeId) || upgradeManager.GetFlag17ByID(upgradeId)) {
        RemoveUnitUpgrade(selectedSquad, unit, unitIndex, upgradeId);
        ShowUnitUpgrades(unit);
        const ur::Catalogues catalogues{upgradeManager, *weaponManager, *saManager};
        for (int dependant : ur::DependantsToSell(catalogues, *unit))
            RemoveUnitUpgrade(selectedSquad, unit, unitIndex, dependant);
    } else {
        RemoveUnitUpgrade(selectedSquad, unit, unitIndex, upgradeId);
    }

    // dirty needs no setting here, because each RemoveUnitUpgrade that refunds something has
    // already set it.
    ShowTVPFigures();
    if (selectedSquad < grid1->GetNumberRows())
        grid1->SetCellValue(selectedSquad, 6, FormatNumber(squadRoster.GetSquadUpgradesTV(selectedSquad)));
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ShowSupportStatus();
    ShowSquadUnitInfo(unit);
}

// Only removes upgrades: every VETERAN is refunded from members of primary squads whose task is 4.
// Squads are counted from choice2's entries, so the loop covers only squads listed there.
void DRAMIKFrame::ReapplyDoctrineUpgrades()
{
    const int squads = static_cast<int>(choice2->GetCount());
    for (int k = 0; k < squads; ++k) {
        const Squad* squad = squadRoster.GetSquad(k);
        if (!squad || squad->GetClass() != Squad::CLASS_PRIMARY || squad->GetTask() != 4)
            continue;
        for (int j = 0; j < squad->GetMemberCount(); ++j) {
            SquadMember* member = squad->GetMember(j);
            // The upgrade list is walked from its end, so that a removal does not shift entries
            // still to be visited. A member holding VETERAN twice loses both.
            for (int i = member->GetUpgradeCount() - 1; i >= 0; --i)
                if (member->GetUpgradeId(i) == ur::VETERAN)
                    RemoveUnitUpgrade(k, member, j, ur::VETERAN);
        }
    }
}

// Refunds every FIST_1 held by an infantry member in any squad listed in choice2. It walks each
// upgrade list backwards, like ReapplyDoctrineUpgrades.
void DRAMIKFrame::ReapplyDoctrineInfantryUpgrades()
{
    const int squads = static_cast<int>(choice2->GetCount());
    for (int k = 0; k < squads; ++k) {
        const Squad* squad = squadRoster.GetSquad(k);
        if (!squad)
            continue;
        for (int j = 0; j < squad->GetMemberCount(); ++j) {
            SquadMember* member = squad->GetMember(j);
            if (member->GetModel().GetType() != ur::INFANTRY)
                continue;
            for (int i = member->GetUpgradeCount() - 1; i >= 0; --i)
                if (member->GetUpgradeId(i) == ur::FIST_1)
                    RemoveUnitUpgrade(k, member, j, ur::FIST_1);
        }
    }
}

// ---------------------------------------------------------------- display

void DRAMIKFrame::SelectSquadUnit(int row)
{
    // The member is looked up in choice2's selected squad. A row without a member changes nothing
    // except clearing grid4's selection.
    grid4->ClearSelection();
    SquadMember* unit = squadRoster.GetMember(choice2->GetSelection(), row);
    if (!unit)
        return;
    for (wxGrid* grid : {grid3, grid5}) {
        if (row < grid->GetNumberRows()) {
            // grid5's cursor must be set before ShowUnitUpgradeGrid, which rebuilds grid6 only
            // while grid5 has a current cell.
            grid->SetGridCursor(row, 0);
            grid->SelectRow(row);
        }
    }
    selectedMemberRow = row;
    ShowUnitUpgradeGrid(unit);
    ShowSquadUnitInfo(unit);
    ShowUnitUpgrades(unit);
}

void DRAMIKFrame::OnGridSquadUnitsCellLeftClick(wxGridEvent& event)
{
    SelectSquadUnit(event.GetRow());
}

void DRAMIKFrame::OnGridUpgradeUnitsCellLeftClick(wxGridEvent& event)
{
    SelectSquadUnit(event.GetRow());
}

void DRAMIKFrame::ShowUnitUpgradeGrid(SquadMember* unit)
{
    // selectedMember and the catalogue's model are set before the guard, so a null unit clears
    // both.
    selectedMember = unit;
    upgradeManager.SetModel(unit ? &unit->GetModel() : nullptr);
    if (!unit || !HasCurrentCell(grid5))
        return;
    // grid6 is resized to exactly the catalogue's available count before the rows are written.
    if (grid6->GetNumberRows() > 0)
        grid6->DeleteRows(0, grid6->GetNumberRows());
    const int count = upgradeManager.GetAvailableCount();
    if (count > 0)
        grid6->AppendRows(count);
    WriteAvailableUpgradeRows(unit);
}

void DRAMIKFrame::WriteAvailableUpgradeRows(SquadMember* unit)
{
    const int count = upgradeManager.GetAvailableCount();
    for (int i = 0; i < count && i < grid6->GetNumberRows(); ++i) {
        const wxString name = upgradeManager.GetAvailableName(i);
        const int id = upgradeManager.GetIDByName(name);
        const int weapon = upgradeManager.GetValue16ByID(id);
        // A value 16 of -1 prices the upgrade by model size alone. Any other value names a weapon,
        // and the cost is multiplied by that weapon's mounts on the model.
        const int cost = weapon == -1 ? upgradeManager.GetAvailableCost(i, DT(*unit))
                                      : upgradeManager.GetAvailableCostTimes(
                                            i, DT(*unit), ur::WeaponMounts(unit->GetModel(), weapon));
        grid6->SetCellValue(i, 0, name);
        grid6->SetCellValue(i, 1, upgradeManager.GetAvailableFactorText(i));
        grid6->SetCellValue(i, 2, ur::CostText(cost, upgradeManager.IsAmpByID(id)));
    }
    // The count box shows the catalogue's count, even if grid6 has fewer rows.
    textCtrl29->ChangeValue(wxString::Format("%i", count));
}

void DRAMIKFrame::OnGridAvailableUpgradesLabelLeftClick(wxGridEvent& event)
{
    // After sorting by the clicked column, the catalogue is filtered again for the model set by
    // ShowUnitUpgradeGrid. The rows are rewritten in place without resizing grid6.
    upgradeManager.Sort(event.GetCol());
    upgradeManager.FilterForModel();
    if (selectedMember && HasCurrentCell(grid5))
        WriteAvailableUpgradeRows(selectedMember);
}

void DRAMIKFrame::OnGridAvailableUpgradesCellLeftDClick(wxGridEvent& event)
{
    const int row = event.GetRow();
    wxString name;
    if (row >= 0 && row < grid6->GetNumberRows()) {
        grid6->SelectRow(row);
        name = grid6->GetCellValue(row, 0);
    }
    // The name lookup answers 0 for an unknown name, and 0 is an upgrade too:
    // without a name that names an upgrade, or without a unit, nothing is bought.
    const int id = upgradeManager.GetIDByName(name);
    // Because FindByID is checked and the name is compared back, a row whose text is no upgrade
    // name buys nothing. dirty is set only when the purchase goes through.
    if (selectedMember && !name.empty() && upgradeManager.FindByID(id) &&
        upgradeManager.GetNameByID(id) == name && PurchaseUpgrade(selectedMember, id, -1))
        dirty = true;
    ShowSupportStatus();
}

void DRAMIKFrame::OnChoiceUpgradesSquadSelect(wxCommandEvent& /*event*/)
{
    // The Upgrades page's squad choice drives choice2, and selectedSquad follows choice2, before
    // SelectSquad redraws.
    choice2->SetSelection(choice3->GetSelection());
    selectedSquad = choice2->GetSelection();
    SelectSquad();
}

void DRAMIKFrame::ShowSquadUnitInfo(SquadMember* unit)
{
    if (!unit)
        return;
    const Model& model = unit->GetModel();
    ShowUnitInfo(&model);
    BuildUpgradeUnitSAList(unit);

    // The AV and MV shown are the model's values plus value 7 and value 8 of each bought upgrade.
    // Under doctrine 5 a non-infantry unit also gets AV -1 and MV +2. For example, a model with AV
    // 10 and MV 6, one upgrade adding MV 1, shows AV 9 and MV 9.
    int av = 0;
    int mv = 0;
    for (int i = 0; i < unit->GetUpgradeCount(); ++i) {
        av += upgradeManager.GetValue7ByID(unit->GetUpgradeId(i));
        mv += upgradeManager.GetValue8ByID(unit->GetUpgradeId(i));
    }
    const int move = ur::MovementOverride(upgradeManager, *unit);
    if (model.GetType() != ur::INFANTRY && doctrineId == 5) {
        av -= 1;
        mv += 2;
    }
    for (wxTextCtrl* box : {textCtrl22, textCtrl38})
        box->ChangeValue(FormatNumber(model.GetAV() + av));
    for (wxTextCtrl* box : {textCtrl23, textCtrl39})
        box->ChangeValue(FormatNumber(model.GetMV() + mv));
    // The movement boxes are overwritten only for a positive override. Otherwise they keep what
    // was written before.
    if (move > 0)
        for (wxTextCtrl* box : {textCtrl15, textCtrl36})
            box->ChangeValue(ur::MovementOverrideName(move));

    // cardSAs already holds the unit's SAs from BuildUpgradeUnitSAList. Here the on-card SAs of
    // bought upgrades are merged in, taken from value 6, where a negative value means none. The
    // list is then sorted and shown in both boxes.
    listBox2->Clear();
    listBox5->Clear();
    for (int i = 0; i < unit->GetUpgradeCount(); ++i) {
        const int sa = upgradeManager.GetValue6ByID(unit->GetUpgradeId(i));
        if (sa < 0)
            continue;
        const wxString name = saManager->GetNameByID(sa);
        if (saManager->IsOnCardByName(name))
            cardSAs.AddOrMerge(name, saManager->GetCardOrderByName(name), saManager->GetMaxCountByName(name) > 1 ? 1 : 0,
                               saManager->IsMultipliedByName(name));
    }
    cardSAs.SortByID();
    // When CountsAsFIST holds for the doctrine and unit, the SA SA_HIDDEN_BY_FIST_DOCTRINE is left
    // out of both lists.
    const bool hideFISTAbility = ur::CountsAsFIST(doctrineId, *unit);
    const wxString fistAbility = saManager->GetNameByID(ur::SA_HIDDEN_BY_FIST_DOCTRINE);
    for (int i = 0; i < cardSAs.GetCount(); ++i) {
        const wxString text = cardSAs.GetEntryText(i);
        if (hideFISTAbility && text == fistAbility)
            continue;
        listBox2->Append(text);
        listBox5->Append(text);
    }

    ShowUnitUpgrades(unit);
    CheckSquadAt(selectedSquad);
}

void DRAMIKFrame::BuildUpgradeUnitSAList(SquadMember* unit)
{
    // cardSAs is emptied even for a null unit.
    cardSAs.Clear();
    if (!unit)
        return;
    // The third argument to AddOrMerge is 1 only when the SA's maximum count is above 1. With
    // onCardOnly false, the SA is added even if it is not on the card.
    auto add = [this](int sa, bool onCardOnly) {
        const wxString name = saManager->GetNameByID(sa);
        if (onCardOnly && !saManager->IsOnCardByName(name))
            return;
        cardSAs.AddOrMerge(name, saManager->GetCardOrderByName(name), saManager->GetMaxCountByName(name) > 1 ? 1 : 0,
                           saManager->IsMultipliedByName(name));
    };
    for (int i = 0; i < unit->GetSACount(); ++i)
        add(unit->GetSAId(i), true);
    const int type = unit->GetModel().GetType();
    // The doctrine SAs, 36 for infantry under doctrine 1 and 8 for other units under doctrine 6,
    // are added whatever their card flag.
    if (type == ur::INFANTRY && doctrineId == 1)
        add(36, false);
    if (type != ur::INFANTRY && doctrineId == 6)
        add(8, false);
    cardSAs.SortByID();
}

void DRAMIKFrame::ShowUnitUpgrades(SquadMember* unit)
{
    listBox3->Clear();
    listBox6->Clear();
    if (!unit)
        return;
    // Each line is appended to listBox3 and listBox6 alike, then scrolled into view.
    auto append = [this](const wxString& line) {
        for (wxListBox* list : {listBox3, listBox6})
            list->EnsureVisible(list->Append(line));
    };
    for (int i = 0; i < unit->GetUpgradeCount(); ++i)
        append(upgradeManager.GetNameByID(unit->GetUpgradeId(i)));
    // Bonus upgrades come after the bought ones; OnListBoxUnitUpgradesDClick relies on this order.
    for (int bonus : ur::BonusUpgrades(doctrineId, *unit))
        append(upgradeManager.GetNameByID(bonus));
}

void DRAMIKFrame::ClearUpgradeInfo()
{
    for (wxTextCtrl* box : {textCtrl31, textCtrl33, textCtrl35, textCtrl32, textCtrl34, textCtrl36, textCtrl37,
                            textCtrl38, textCtrl39, textCtrl40, textCtrl41, textCtrl42})
        box->ChangeValue(wxString());
    // listBox2 and listBox3 are not cleared here.
    listBox4->Clear();
    listBox5->Clear();
    listBox6->Clear();
    if (grid6->GetNumberRows() > 0)
        grid6->DeleteRows(0, grid6->GetNumberRows());
    // The count box is reset to "0" to match the emptied grid6.
    textCtrl29->ChangeValue("0");
}
