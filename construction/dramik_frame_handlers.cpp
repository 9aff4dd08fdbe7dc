// Handlers bound to the main window whose rules live with the model design, the
// model files, the card export and the batch commands. Each is bound at start
// and is filled in together with the rules it applies.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listctrl.h>

#include "dramik_frame.h"
#include "model_rules.h"

// Header fields.

void DRAMIKFrame::OnTextCtrlNameText(wxCommandEvent& /*event*/)
{
    ApplyModelName();
}

void DRAMIKFrame::OnComboBoxAffiliationSelected(wxCommandEvent& /*event*/)
{
    ApplyAffiliationChoice();
}

void DRAMIKFrame::OnComboBoxManufacturerSelected(wxCommandEvent& /*event*/)
{
    ApplyManufacturerChoice();
}

void DRAMIKFrame::OnChoiceTypeSelect(wxCommandEvent& /*event*/)
{
    ApplyTypeChoice();
    UpdateModelPicture();
}

void DRAMIKFrame::OnChoiceTaskSelect(wxCommandEvent& /*event*/)
{
    ApplyTaskChoice();
}

void DRAMIKFrame::OnChoiceMovementClassSelect(wxCommandEvent& /*event*/)
{
    ApplyMovementClassChoice();
}

void DRAMIKFrame::OnSliderDamageTrackCmdScroll(wxCommandEvent& /*event*/)
{
    // Shows no box, so the several events of one move are harmless.
    ApplyDamageTrack();
}

void DRAMIKFrame::OnChoiceEmphasisSelect(wxCommandEvent& /*event*/)
{
    ApplyEmphasisChoice();
}

void DRAMIKFrame::OnChoiceHardnessSelect(wxCommandEvent& /*event*/)
{
    model.SetHardForChassisClass(model.GetChassisClass(), hardnessChoice->GetSelection() == HS_HARD);
    ApplyDamageTrack();
}

// Catalogues, special abilities and weapon locations.

void DRAMIKFrame::OnGridWeaponsCellLeftDClick(wxGridEvent& /*event*/)
{
    // Will fit the weapon of the clicked row into the Unassigned list by the fitting rules.
}

void DRAMIKFrame::OnGridSACellLeftDClick(wxGridEvent& /*event*/)
{
    // Will buy the special ability of the clicked row by the purchase rules.
}

void DRAMIKFrame::OnCheckBoxIgnoreLimitsClick(wxCommandEvent& /*event*/)
{
    ApplyDamageTrack();
}

void DRAMIKFrame::OnListBoxSADClick(wxCommandEvent& /*event*/)
{
    // Will remove the double-clicked special ability and undo its effects.
}

void DRAMIKFrame::OnListCtrlFrontBeginDrag(wxListEvent& /*event*/)
{
    // Will drag the item (LocationDrag::Run) and apply the drop to the Front list's weapon.
}

void DRAMIKFrame::OnListCtrlFrontItemActivated(wxListEvent& /*event*/)
{
    // Will move the activated weapon from Front back to Unassigned.
}

void DRAMIKFrame::OnListCtrlBackBeginDrag(wxListEvent& /*event*/)
{
    // Will drag the item (LocationDrag::Run) and apply the drop to the Back list's weapon.
}

void DRAMIKFrame::OnListCtrlBackItemActivated(wxListEvent& /*event*/)
{
    // Will move the activated weapon from Back back to Unassigned.
}

void DRAMIKFrame::OnListCtrlLeftBeginDrag(wxListEvent& /*event*/)
{
    // Will drag the item (LocationDrag::Run) and apply the drop to the Left list's weapon.
}

void DRAMIKFrame::OnListCtrlLeftItemActivated(wxListEvent& /*event*/)
{
    // Will move the activated weapon from Left back to Unassigned.
}

void DRAMIKFrame::OnListCtrlRightBeginDrag(wxListEvent& /*event*/)
{
    // Will drag the item (LocationDrag::Run) and apply the drop to the Right list's weapon.
}

void DRAMIKFrame::OnListCtrlRightItemActivated(wxListEvent& /*event*/)
{
    // Will move the activated weapon from Right back to Unassigned.
}

void DRAMIKFrame::OnListCtrlTurretBeginDrag(wxListEvent& /*event*/)
{
    // Will drag the item (LocationDrag::Run) and apply the drop to the Turret list's weapon.
}

void DRAMIKFrame::OnListCtrlTurretItemActivated(wxListEvent& /*event*/)
{
    // Will move the activated weapon from Turret back to Unassigned, refunding turret hard points.
}

void DRAMIKFrame::OnListCtrlUnassignedBeginDrag(wxListEvent& /*event*/)
{
    // Will drag the item (LocationDrag::Run) and apply the drop to the Unassigned list's weapon.
}

void DRAMIKFrame::OnListCtrlUnassignedItemActivated(wxListEvent& /*event*/)
{
    // Will remove the activated weapon from the model.
}

// Menu commands.

void DRAMIKFrame::OnMenuNewModelSelected(wxCommandEvent& /*event*/)
{
    ignoreLimitsCheck->SetValue(false);
    NewModel();
}

void DRAMIKFrame::OnMenuOpenOfficialSelected(wxCommandEvent& /*event*/)
{
    // Will let the user choose a model file of the official folder and load it.
}

void DRAMIKFrame::OnMenuOpenUserSelected(wxCommandEvent& /*event*/)
{
    // Will let the user choose a model file of the user folder and load it.
}

void DRAMIKFrame::OnMenuSaveModelSelected(wxCommandEvent& /*event*/)
{
    // Will save the model file into the user folder, or the official folder in official mode.
}

void DRAMIKFrame::OnMenuBatchUpdateSelected(wxCommandEvent& /*event*/)
{
    // Will re-save every model file of the folder, with its log.
}

void DRAMIKFrame::OnMenuExportModelPDFSelected(wxCommandEvent& /*event*/)
{
    // Will validate the model and export its data card as PDF.
}

void DRAMIKFrame::OnMenuBatchExportSelected(wxCommandEvent& /*event*/)
{
    // Will export the data card of every official model as PDF, with its log.
}

void DRAMIKFrame::OnMenuPrintModelSelected(wxCommandEvent& /*event*/)
{
    // Will write the data card to a temporary PDF and open it in the PDF viewer (OpenPdfViewer).
}
