// Handlers bound to the main window whose rules live with the model design, the
// model files, the card export and the batch commands. Each is bound at start
// and is filled in together with the rules it applies.
#include <wx/grid.h>
#include <wx/listctrl.h>

#include "dramik_frame.h"

// Header fields.

void DRAMIKFrame::OnTextCtrlNameText(wxCommandEvent& /*event*/)
{
    // Will apply the model name: the "[U] " prefix outside official mode, the stored name, the picture.
}

void DRAMIKFrame::OnComboBoxAffiliationSelected(wxCommandEvent& /*event*/)
{
    // Will store the chosen or typed affiliation, rebuild the manufacturers and refresh the catalogues.
}

void DRAMIKFrame::OnComboBoxManufacturerSelected(wxCommandEvent& /*event*/)
{
    // Will store the chosen or typed manufacturer's id and name.
}

void DRAMIKFrame::OnChoiceTypeSelect(wxCommandEvent& /*event*/)
{
    // Will store a changed type, reset the controls that depend on it and show the type's picture.
}

void DRAMIKFrame::OnChoiceTaskSelect(wxCommandEvent& /*event*/)
{
    // Will store the task.
}

void DRAMIKFrame::OnChoiceMovementClassSelect(wxCommandEvent& /*event*/)
{
    // Will store the movement class and recompute damage track, statistics, locations and catalogues.
}

void DRAMIKFrame::OnSliderDamageTrackCmdScroll(wxCommandEvent& /*event*/)
{
    // Will apply the damage track: hard points, chassis class, hardness, locations, statistics and value.
}

void DRAMIKFrame::OnChoiceEmphasisSelect(wxCommandEvent& /*event*/)
{
    // Will store the emphasis and recompute the statistics.
}

void DRAMIKFrame::OnChoiceHardnessSelect(wxCommandEvent& /*event*/)
{
    // Will store hard or soft for the current chassis class and re-apply the damage track.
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
    // Will recompute the model through the damage track with the limits ignored or kept.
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
    // Will uncheck "Ignore Equipment Ratio / HP Limits" and start a new model after ConfirmDiscardChanges.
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
