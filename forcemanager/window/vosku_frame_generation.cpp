// The Generation page's handlers: the basic sliders' value texts, the bias rows'
// include boxes, sliders and lock boxes, and the page's two buttons. Their
// bodies come with the generator's work.
#include "window/vosku_frame.h"

// Event handlers for the Generation page, one per control: the Generate Force and Default Settings
// buttons, four basic sliders, then a slider, an include box and a lock box for each bias row.
// Each handler takes its wxCommandEvent, leaves it unused and changes no frame state, so using a
// control here moves only that control. The bias rows run Primary, Secondary, Specialist, Faction,
// Heavy Unit, Infantry, Transport in all three groups. There are 28 bias sliders and 28 include
// boxes, but only 27 lock handlers, because the Primary Specialist row has no lock handler.
void DRAMIKFrame::OnButtonGenerateForceClick(wxCommandEvent& /*event*/)
{
}

// The Default Settings button's handler has an empty body, so pressing it leaves the sliders and
// boxes as they are.
void DRAMIKFrame::OnButtonDefaultSettingsClick(wxCommandEvent& /*event*/)
{
}

// The four basic sliders come first: TVP reserve, primary-to-secondary split, and the TV and DT
// biases. Each one's handler ignores the value the slider reports.
void DRAMIKFrame::OnSliderTVPReserveCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderPrimarySecondaryCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderTVBiasCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderDTBiasCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

// The bias sliders start here, one for each row in the page's row order. Primary Specialist is
// among them, even though the lock group below has no handler for it.
void DRAMIKFrame::OnSliderPrimaryAttackCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderPrimaryInfantryCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderPrimaryMechInfantryCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderPrimarySpecialistCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderSecondaryFireSupportCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderSecondaryFlightCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderSecondaryMortarCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderSecondaryReconCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderSecondaryTransportCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderSpecialistHeavyUnitCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderSpecialistAircraftCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderSpecialistInfantryCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderFactionQuessaCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderFactionVintaroCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderFactionOstrelCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderFactionDunmarCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderFactionHalvekCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderFactionSornathCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderFactionKelmirCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderFactionIndependentCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderHeavyUnitZEKCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderHeavyUnitVehicleCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderInfantryLightCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderInfantryHeavyCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderInfantryPoweredCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderTransportZEKCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderTransportVehicleCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnSliderTransportAircraftCmdSliderUpdated(wxCommandEvent& /*event*/)
{
}

// The include boxes follow, in the same row order as the sliders, from Primary Attack down to
// Transport Aircraft. A click reaches the handler and goes no further.
void DRAMIKFrame::OnCheckBoxPrimaryAttackClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxPrimaryInfantryClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxPrimaryMechInfantryClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxPrimarySpecialistClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryFireSupportClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryFlightClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryMortarClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryReconClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryTransportClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSpecialistHeavyUnitClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSpecialistAircraftClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSpecialistInfantryClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionQuessaClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionVintaroClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionOstrelClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionDunmarClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionHalvekClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionSornathClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionKelmirClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionIndependentClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxHeavyUnitZEKClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxHeavyUnitVehicleClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxInfantryLightClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxInfantryHeavyClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxInfantryPoweredClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxTransportZEKClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxTransportVehicleClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxTransportAircraftClick(wxCommandEvent& /*event*/)
{
}

// The lock boxes follow in the same order. They skip from Primary Mech Infantry straight to
// Secondary Fire Support, with no Primary Specialist entry.
void DRAMIKFrame::OnCheckBoxPrimaryAttackLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxPrimaryInfantryLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxPrimaryMechInfantryLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryFireSupportLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryFlightLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryMortarLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryReconLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSecondaryTransportLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSpecialistHeavyUnitLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSpecialistAircraftLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxSpecialistInfantryLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionQuessaLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionVintaroLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionOstrelLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionDunmarLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionHalvekLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionSornathLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionKelmirLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxFactionIndependentLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxHeavyUnitZEKLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxHeavyUnitVehicleLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxInfantryLightLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxInfantryHeavyLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxInfantryPoweredLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxTransportZEKLockClick(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnCheckBoxTransportVehicleLockClick(wxCommandEvent& /*event*/)
{
}

// This is the last handler of the lock group, and it matches the last slider and include handlers
// for the Transport Aircraft row.
void DRAMIKFrame::OnCheckBoxTransportAircraftLockClick(wxCommandEvent& /*event*/)
{
}
