// Bunkers: the bunker rows, the page's details and the bunker weapons. Their
// bodies come with the force-editing work.
#include "window/vosku_frame.h"

void DRAMIKFrame::FillBunkerWeaponGrid()
{
}

void DRAMIKFrame::ShowBunkerRow()
{
}

void DRAMIKFrame::RefreshBunkersPage()
{
}

// The Bunkers page's handlers.
void DRAMIKFrame::OnGridBunkersCellClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnGridBunkerWeaponsCellLeftDClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnGridBunkerWeaponsLabelLeftClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnButtonAddBunkerClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnButtonRemoveBunkerClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnButtonRenameBunkerClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSpinButtonBunkerSpacesChangeUp(wxSpinEvent& /*event*/)
{
}

void DRAMIKFrame::OnSpinButtonBunkerSpacesChangeDown(wxSpinEvent& /*event*/)
{
}

void DRAMIKFrame::OnRadioButtonNoTurretSelect(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnRadioButtonTurretSelect(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnListBoxBunkerWeaponDClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnListBoxBunkerSpacesSelect(wxCommandEvent& /*event*/)
{
}
