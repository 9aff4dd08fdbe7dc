// Upgrade purchase and sale, the doctrine's upgrade rules and the Upgrades
// page's display. Their bodies come with the force-editing work.
#include "window/vosku_frame.h"

bool DRAMIKFrame::PurchaseUpgrade(SquadMember*, int, int)
{
    return false;
}

void DRAMIKFrame::ApplyUnitUpgrade(SquadMember*, int, int)
{
}

void DRAMIKFrame::RemoveUnitUpgrade(int, SquadMember*, int, int)
{
}

void DRAMIKFrame::ReapplyDoctrineUpgrades()
{
}

void DRAMIKFrame::ReapplyDoctrineInfantryUpgrades()
{
}

void DRAMIKFrame::ShowUnitUpgradeGrid(SquadMember*)
{
}

void DRAMIKFrame::ShowUnitUpgrades(SquadMember*)
{
}

void DRAMIKFrame::BuildUpgradeUnitSAList(SquadMember*)
{
}

void DRAMIKFrame::ClearUpgradeInfo()
{
}

void DRAMIKFrame::ShowSquadUnitInfo(SquadMember*)
{
}

// The unit-row clicks of both unit grids and the Upgrades page's handlers.
void DRAMIKFrame::OnGridSquadUnitsCellLeftClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnGridUpgradeUnitsCellLeftClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnGridAvailableUpgradesCellLeftDClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnGridAvailableUpgradesLabelLeftClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnChoiceUpgradesSquadSelect(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnListBoxUnitUpgradesDClick(wxCommandEvent& /*event*/)
{
}
