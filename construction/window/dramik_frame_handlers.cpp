// Handlers of the model header, the Official page's limits switch and New: each
// reads its control and runs the rule it applies. The weapon, SA and file
// handlers live beside their rules (dramik_frame_weapons.cpp, _sa.cpp, _files.cpp).
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listctrl.h>

#include "design/model_rules.h"
#include "window/dramik_frame.h"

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
    NewModel();
}
