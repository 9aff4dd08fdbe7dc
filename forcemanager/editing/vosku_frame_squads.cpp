// Squads: adding, selecting, renaming, removing and duplicating them, their
// grids, size limits and checks. Their bodies come with the force-editing work.
#include <wx/grid.h>

#include "window/vosku_frame.h"

void DRAMIKFrame::OnGridSquadsCellClick(wxGridEvent&)
{
}

void DRAMIKFrame::OnButtonAddSquadClick(wxCommandEvent&)
{
}

void DRAMIKFrame::OnButtonRemoveSquadClick(wxCommandEvent&)
{
}

void DRAMIKFrame::OnButtonRenameSquadClick(wxCommandEvent&)
{
}

void DRAMIKFrame::OnRadioButtonPrimarySelect(wxCommandEvent&)
{
}

void DRAMIKFrame::OnRadioButtonSecondarySelect(wxCommandEvent&)
{
}

void DRAMIKFrame::OnButtonDuplicateSquadClick(wxCommandEvent&)
{
}

void DRAMIKFrame::FillSquadTypeList()
{
}

void DRAMIKFrame::AddSquadRow(int, int, int)
{
}

void DRAMIKFrame::FillSquadGrid(int, int, int)
{
}

void DRAMIKFrame::OnChoiceUnitsSquadSelect(wxCommandEvent&)
{
}

void DRAMIKFrame::SelectSquad()
{
}

void DRAMIKFrame::SetTaskFilters()
{
}

void DRAMIKFrame::ResetSquadSelection()
{
}

void DRAMIKFrame::RefreshSquadGrids()
{
}

void DRAMIKFrame::FillSquadUnitsGrid(wxGrid*)
{
}

void DRAMIKFrame::InitSquadSizeLimits()
{
}

// CheckSquadComposition guards unit purchases: it lives with them in vosku_frame_units.cpp.

void DRAMIKFrame::CheckSquads()
{
}

bool DRAMIKFrame::CheckSquadRatio()
{
    return false;
}
