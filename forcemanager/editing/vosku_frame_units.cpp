// Units: purchase and removal, the available units and their filters, the unit
// information panel. Their bodies come with the force-editing work.
#include <wx/grid.h>

#include "window/vosku_frame.h"

// The Units page's squad selector and SetTaskFilters belong to squad selection
// (vosku_frame_squads.cpp). The unit-row click of grid3 and ShowSquadUnitInfo belong to the Upgrades page
// display (vosku_frame_upgrades.cpp): both unit grids select a unit alike.

void DRAMIKFrame::OnGridSquadUnitsCellLeftDClick(wxGridEvent&)
{
}

void DRAMIKFrame::OnGridAvailableUnitsCellLeftClick(wxGridEvent&)
{
}

void DRAMIKFrame::OnGridAvailableUnitsCellLeftDClick(wxGridEvent&)
{
}

void DRAMIKFrame::OnGridAvailableUnitsLabelLeftClick(wxGridEvent&)
{
}

void DRAMIKFrame::OnTextCtrlTVMinText(wxCommandEvent&)
{
}

void DRAMIKFrame::OnTextCtrlTVMaxText(wxCommandEvent&)
{
}

void DRAMIKFrame::OnTextCtrlDTMinText(wxCommandEvent&)
{
}

void DRAMIKFrame::OnTextCtrlDTMaxText(wxCommandEvent&)
{
}

void DRAMIKFrame::OnCheckBoxUnitFilterClick(wxCommandEvent&)
{
}

void DRAMIKFrame::OnMenuUserModelsSelected(wxCommandEvent&)
{
    // The toolkit has already flipped the check mark.
    RefreshAvailableUnits();
}

bool DRAMIKFrame::PurchaseUnit(Squad*, const Model*, bool)
{
    return false;
}

bool DRAMIKFrame::CheckSquadComposition(Squad*, int)
{
    return false;
}

bool DRAMIKFrame::CheckModelForSquad(Squad*, const Model*, bool)
{
    return false;
}

bool DRAMIKFrame::IsModelInAnySquad(const Model*) const
{
    return false;
}

void DRAMIKFrame::RemoveUnit(int, int)
{
}

bool DRAMIKFrame::HasUserModels()
{
    return false;
}

void DRAMIKFrame::RefreshAvailableUnits()
{
}

void DRAMIKFrame::UpdateFactionFilters()
{
}

void DRAMIKFrame::ShowUnitInfo(const Model*)
{
}

void DRAMIKFrame::ShowAvailableUnitInfo(const Model*)
{
}

void DRAMIKFrame::BuildUnitSAList(const Model*)
{
}

void DRAMIKFrame::ClearUnitInfo()
{
}
