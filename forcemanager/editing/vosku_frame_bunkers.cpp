// Bunkers: the bunker rows, the page's details and the bunker weapons. What the
// commands allow and charge are plain rules (rules/bunker_rules.h); these
// members read and write the Bunkers page's controls and call them.
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menuitem.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "force/number_texts.h"
#include "rules/bunker_rules.h"
#include "ui/entry_dialogs.h"
#include "ui/message_box.h"
#include "window/vosku_frame.h"

namespace {

void Alert(const wxString& message)
{
    wxMessageBox(message, "VOSKU Alert!", wxOK | wxICON_EXCLAMATION);
}

void WriteBunkerWeaponRow(wxGrid* grid, int row, const WeaponManager& weapons)
{
    grid->SetCellValue(row, 0, weapons.GetAvailableName(row));
    grid->SetCellValue(row, 1, weapons.GetAvailableRAVText(row));
    grid->SetCellValue(row, 2, weapons.GetAvailableTVText(row));
}

}  // namespace

void DRAMIKFrame::FillBunkerWeaponGrid()
{
    // Bunkers mount what both ZEKs and vehicles may carry, up to size class 12.
    weaponManager->SetFilter(12, false, true, true, false, false);
    weaponManager->ApplyFilter();
    for (int i = 0; i < weaponManager->GetAvailableCount(); ++i) {
        grid10->AppendRows(1);
        WriteBunkerWeaponRow(grid10, grid10->GetNumberRows() - 1, *weaponManager);
    }
}

void DRAMIKFrame::ShowBunkerRow()
{
    for (int i = 0; i < bunkers.GetCount() && i < grid9->GetNumberRows(); ++i) {
        const int weaponId = bunkers.GetWeaponId(i);
        grid9->SetCellValue(i, 0, bunkers.GetName(i));
        grid9->SetCellValue(i, 1, FormatNumber(bunkers.GetSpaces(i)));
        grid9->SetCellValue(i, 2, weaponId < 0 ? wxString() : weaponManager->GetNameByID(weaponId));
        grid9->SetCellValue(i, 3, FormatNumber(bunkers.RecalcTV(i)));
    }
}

void DRAMIKFrame::RefreshBunkersPage()
{
    const int count = bunkers.GetCount();
    if (selectedBunker < 0)
        selectedBunker = 0;
    if (selectedBunker >= count)
        selectedBunker = count - 1;

    wxWindow* const details[] = {textCtrl46, spinButton1, listBox8,   listBox7,     textCtrl49,
                                 textCtrl50, textCtrl51,  staticText35, textCtrl52};
    if (count == 0) {
        // No row to select: the grid keeps neither selection nor cursor.
        grid9->ClearSelection();
        for (wxWindow* control : details)
            control->Disable();
        radioButton3->Disable();
        radioButton4->Disable();
        textCtrl46->ChangeValue("");
        textCtrl49->ChangeValue("");
        textCtrl50->ChangeValue("");
        textCtrl51->ChangeValue("");
        textCtrl52->ChangeValue("");
        listBox7->Clear();
        listBox8->Clear();
        // GTK shows no radio group without a chosen button: "No Turret" stays chosen, greyed.
        radioButton3->SetValue(true);
        return;
    }

    grid9->SelectRow(selectedBunker);
    grid9->SetGridCursor(selectedBunker, 0);
    for (wxWindow* control : details)
        control->Enable();
    textCtrl46->ChangeValue(bunkers.GetName(selectedBunker));
    listBox8->Clear();
    listBox8->Append(wxString::Format("%i", bunkers.GetSpaces(selectedBunker)));
    listBox7->Clear();
    const int weaponId = bunkers.GetWeaponId(selectedBunker);
    if (weaponId < 0) {
        radioButton3->Disable();
        radioButton4->Disable();
        radioButton3->SetValue(true);
    } else {
        radioButton3->Enable();
        radioButton4->Enable();
        listBox7->Append(weaponManager->GetNameByID(weaponId));
        if (bunkers.HasTurret(selectedBunker))
            radioButton4->SetValue(true);
        else
            radioButton3->SetValue(true);
    }
    textCtrl49->ChangeValue(FormatNumber(bunkers.GetSpacesTV(selectedBunker)));
    textCtrl50->ChangeValue(FormatNumber(bunkers.GetWeaponTV(selectedBunker)));
    textCtrl51->ChangeValue(FormatNumber(bunkers.GetMountTV(selectedBunker)));
    textCtrl52->ChangeValue(FormatNumber(bunkers.RecalcTV(selectedBunker)));
}

// The Bunkers page's handlers.
void DRAMIKFrame::OnGridBunkersCellClick(wxGridEvent& event)
{
    // Not skipped: the grid's own click selection would fight the page's.
    selectedBunker = event.GetRow();
    RefreshBunkersPage();
}

void DRAMIKFrame::OnGridBunkerWeaponsCellLeftDClick(wxGridEvent& event)
{
    const wxString name = grid10->GetCellValue(event.GetRow(), 0);
    const int id = weaponManager->GetIDByName(name);
    const int tv = weaponManager->GetTVByID(id);
    if (grid9->GetNumberRows() == 0 || bunkers.GetCount() == 0) {
        Alert("No bunkers to mount weapons on.");
        return;
    }
    if (selectedBunker < 0 || selectedBunker >= bunkers.GetCount())
        return;
    const bool hadWeapon = bunkers.GetWeaponId(selectedBunker) >= 0;
    // The value given back is the one the bunker was charged: its stored weapon TV.
    const int oldTV = hadWeapon ? bunkers.GetWeaponTV(selectedBunker) : 0;
    const bool hadTurret = hadWeapon && bunkers.HasTurret(selectedBunker);
    const wxString refusal = BunkerMountRefusal(tv, hardLimitTVPItem->IsChecked(), budget.CanAfford(0, 0, tv));
    if (!refusal.empty()) {
        Alert(refusal);
        return;
    }
    if (hadWeapon && !AskYesNo("Replace existing weapon?", "VOSKU Alert!", this))
        return;
    budget.AddSpent(0, 0, BunkerMountCharge(tv, hadWeapon, oldTV, hadTurret));
    ShowTVPFigures();
    bunkers.SetWeapon(selectedBunker, id, tv);
    ShowBunkerRow();
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnGridBunkerWeaponsLabelLeftClick(wxGridEvent& event)
{
    weaponManager->Sort(event.GetCol());
    weaponManager->ApplyFilter();
    for (int row = 0; row < weaponManager->GetAvailableCount() && row < grid10->GetNumberRows(); ++row)
        WriteBunkerWeaponRow(grid10, row, *weaponManager);
}

void DRAMIKFrame::OnButtonAddBunkerClick(wxCommandEvent& /*event*/)
{
    const wxString refusal =
        BunkerAddRefusal(hardLimitTVPItem->IsChecked(), budget.CanAfford(0, 0, Bunker::SPACE_TV), bunkers.GetCount());
    if (!refusal.empty()) {
        Alert(refusal);
        return;
    }
    budget.AddSpent(0, 0, Bunker::SPACE_TV);
    bunkers.Add();
    grid9->AppendRows(1);
    ShowTVPFigures();
    ShowBunkerRow();
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnButtonRemoveBunkerClick(wxCommandEvent& /*event*/)
{
    if (bunkers.GetCount() == 0 || selectedBunker < 0) {
        Alert("No bunkers to Remove.");
        return;
    }
    budget.AddSpent(0, 0, -bunkers.RecalcTV(selectedBunker));
    bunkers.Remove(selectedBunker);
    if (selectedBunker < grid9->GetNumberRows())
        grid9->DeleteRows(selectedBunker, 1);
    ShowTVPFigures();
    ShowBunkerRow();
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnButtonRenameBunkerClick(wxCommandEvent& /*event*/)
{
    if (grid9->GetNumberRows() == 0) {
        Alert("No bunkers to Rename.");
        return;
    }
    const wxArrayInt rows = grid9->GetSelectedRows();
    if (rows.empty()) {
        Alert("Must select a bunker to Rename.");
        return;
    }
    if (rows.size() > 1) {
        Alert("Must select ONLY one bunker to Rename.");
        return;
    }
    const int row = rows[0];
    const wxString name = bunkers.GetName(row);
    // Cancel answers "", which gives the bunker its automatic name back.
    bunkers.SetName(row, GetTextFromUser("New Name for " + name, "VOSKU", name, nullptr, true));
    grid9->SetCellValue(row, 0, bunkers.GetName(row));
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnSpinButtonBunkerSpacesChangeUp(wxSpinEvent& /*event*/)
{
    if (selectedBunker < 0 || selectedBunker >= bunkers.GetCount())
        return;
    const wxString refusal = BunkerSpaceUpRefusal(bunkers.GetSpaces(selectedBunker), hardLimitTVPItem->IsChecked(),
                                                  budget.CanAfford(0, 0, Bunker::SPACE_TV));
    if (!refusal.empty()) {
        Alert(refusal);
        return;
    }
    budget.AddSpent(0, 0, Bunker::SPACE_TV);
    bunkers.AddSpaces(selectedBunker, 1);
    ShowTVPFigures();
    ShowBunkerRow();
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnSpinButtonBunkerSpacesChangeDown(wxSpinEvent& /*event*/)
{
    if (selectedBunker < 0 || selectedBunker >= bunkers.GetCount())
        return;
    const wxString refusal = BunkerSpaceDownRefusal(bunkers.GetSpaces(selectedBunker));
    if (!refusal.empty()) {
        Alert(refusal);
        return;
    }
    budget.AddSpent(0, 0, -Bunker::SPACE_TV);
    bunkers.AddSpaces(selectedBunker, -1);
    ShowTVPFigures();
    ShowBunkerRow();
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnRadioButtonNoTurretSelect(wxCommandEvent& /*event*/)
{
    if (selectedBunker < 0 || selectedBunker >= bunkers.GetCount() || !bunkers.HasTurret(selectedBunker))
        return;
    budget.AddSpent(0, 0, -(Bunker::TURRET_MOUNT_TV - Bunker::MOUNT_TV));
    ShowTVPFigures();
    bunkers.SetTurret(selectedBunker, false);
    ShowBunkerRow();
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnRadioButtonTurretSelect(wxCommandEvent& /*event*/)
{
    if (selectedBunker < 0 || selectedBunker >= bunkers.GetCount() || bunkers.HasTurret(selectedBunker))
        return;
    constexpr int turretTV = Bunker::TURRET_MOUNT_TV - Bunker::MOUNT_TV;
    if (hardLimitTVPItem->IsChecked() && !budget.CanAfford(0, 0, turretTV)) {
        // The page never shows a turret that was not bought, not even behind the box.
        radioButton3->SetValue(true);
        radioButton4->SetValue(false);
        Alert("Not enough Support TVP.");
        return;
    }
    budget.AddSpent(0, 0, turretTV);
    ShowTVPFigures();
    bunkers.SetTurret(selectedBunker, true);
    ShowBunkerRow();
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnListBoxBunkerWeaponDClick(wxCommandEvent& /*event*/)
{
    if (selectedBunker < 0 || selectedBunker >= bunkers.GetCount() || bunkers.GetWeaponId(selectedBunker) < 0)
        return;
    budget.AddSpent(0, 0,
                    -BunkerWeaponRefund(bunkers.GetWeaponTV(selectedBunker), bunkers.HasTurret(selectedBunker)));
    ShowTVPFigures();
    bunkers.SetWeapon(selectedBunker, -1, 0);
    ShowBunkerRow();
    listBox7->Clear();
    RefreshBunkersPage();
    dirty = true;
}

void DRAMIKFrame::OnListBoxBunkerSpacesSelect(wxCommandEvent& /*event*/)
{
    if (selectedBunker < 0 || selectedBunker >= bunkers.GetCount())
        return;
    // The dialog waits until the list has finished with the click that asked for
    // it. Shown from inside the list's selection change, it would end in the
    // middle of that click, and the list, finishing it, would select the line
    // that the dialog's change has just rebuilt: a second request. A double
    // click's second report finds the dialog already asked for.
    if (spacesDialogAsked)
        return;
    spacesDialogAsked = true;
    CallAfter(&DRAMIKFrame::AskBunkerSpaces);
}

void DRAMIKFrame::AskBunkerSpaces()
{
    if (selectedBunker < 0 || selectedBunker >= bunkers.GetCount()) {
        spacesDialogAsked = false;
        return;
    }
    const int have = bunkers.GetSpaces(selectedBunker);
    const int limit =
        BunkerSpacesLimit(have, hardLimitTVPItem->IsChecked(), budget.GetFlexibleAndSupportRemaining());
    const long n = GetNumberFromUser(bunkers.GetName(selectedBunker), "Number of spaces:", "VOSKU Bunker Spaces",
                                     have, 1, limit, this);
    // The line is unselected again, so that the next click on it is an event of its own.
    listBox8->SetSelection(wxNOT_FOUND);
    spacesDialogAsked = false;
    if (n < 0)
        return;
    const int delta = static_cast<int>(n) - have;
    bunkers.AddSpaces(selectedBunker, delta);
    budget.AddSpent(0, 0, Bunker::SPACE_TV * delta);
    ShowBunkerRow();
    RefreshBunkersPage();
    ShowTVPFigures();
    dirty = true;
}
