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

// The Official page's limits switch.

void DRAMIKFrame::OnCheckBoxIgnoreLimitsClick(wxCommandEvent& /*event*/)
{
    ApplyDamageTrack();
}

// Menu commands.

void DRAMIKFrame::OnMenuNewModelSelected(wxCommandEvent& /*event*/)
{
    ignoreLimitsCheck->SetValue(false);
    NewModel();
}
