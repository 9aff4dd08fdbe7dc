// The Generation page's handlers: the basic sliders' value texts, the bias rows'
// include boxes, sliders and lock boxes, and the page's two buttons. Each bias
// handler changes the generator options and shows the affected groups again;
// "Generate Force" runs the generator (vosku_frame_generator.cpp).
#include "window/vosku_frame.h"

#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "force/number_texts.h"

// Resets the generation settings first and then runs ChangeDoctrine. In that order, the
// affiliation slot and faction bias that ChangeDoctrine sets for the current faction and doctrine
// land on top of the defaults; the other order would wipe them. ChangeDoctrine goes through
// ApplyDoctrineChange, so the player is asked again whether non-faction models may go when a
// doctrine entry above the first is picked and choice2 lists any squad. If the player declines,
// the doctrine's effects stay as they were, but ChangeDoctrine still sets the affiliation and
// refreshes the faction bias.
void DRAMIKFrame::OnButtonDefaultSettingsClick(wxCommandEvent& /*event*/)
{
    // Accepted, the doctrine in effect is revoked and applied again, so its own settings come
    // back. For doctrine 9 the Primary/Secondary slider drops its low end from 50 to 20 and is set
    // to 40; for doctrine 8 the upgrade allowance and its figure are shown again.
    ResetGenerationSettings();
    // A doctrine's own generator settings go back over the defaults.
    ChangeDoctrine();
}

// Only the label changes: the TVP reserve slider's value is shown followed by a percent sign. This
// handler writes nothing into generatorOptions.
void DRAMIKFrame::OnSliderTVPReserveCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    staticText46->SetLabel(FormatNumber(slider1->GetValue()) + "%");
}

// The two shares shown always add up to 100; a slider value of 60 reads "60% / 40%". The slider's
// low end is 50 normally and 20 while doctrine 9 holds (set by the doctrine code), so the
// secondary share shown reaches 50% or 80% at that end.
void DRAMIKFrame::OnSliderPrimarySecondaryCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    const int primary = slider2->GetValue();
    staticText53->SetLabel(FormatNumber(primary) + "% / " + FormatNumber(100 - primary) + "%");
}

// The TV bias value is shown as a bare number, with no percent sign. Like the reserve row, this
// handler writes nothing into generatorOptions.
void DRAMIKFrame::OnSliderTVBiasCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    staticText56->SetLabel(FormatNumber(slider3->GetValue()));
}

// Same as the TV bias row: slider4's value is echoed into staticText57 and goes no further here.
void DRAMIKFrame::OnSliderDTBiasCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    staticText57->SetLabel(FormatNumber(slider4->GetValue()));
}

// Each share slider hands SetPercent its slot, the new value and the GroupLow and GroupHigh bounds
// of the slot's group, here GG_PRIMARY. It then redraws only that group's rows, so a slider move
// never redraws another group.
void DRAMIKFrame::OnSliderPrimaryAttackCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_PRIMARY_ATTACK, slider5->GetValue(), GeneratorOptions::GroupLow(GG_PRIMARY),
                                GeneratorOptions::GroupHigh(GG_PRIMARY));
    RefreshPrimaryBias();
}

// Primary Infantry follows the Attack row's pattern on slider6, with the same GG_PRIMARY bounds.
void DRAMIKFrame::OnSliderPrimaryInfantryCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_PRIMARY_INFANTRY, slider6->GetValue(), GeneratorOptions::GroupLow(GG_PRIMARY),
                                GeneratorOptions::GroupHigh(GG_PRIMARY));
    RefreshPrimaryBias();
}

// slider7 drives the Primary Mech Infantry share, with the same group bounds and redraw as the
// other Primary rows.
void DRAMIKFrame::OnSliderPrimaryMechInfantryCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_PRIMARY_MECH_INFANTRY, slider7->GetValue(), GeneratorOptions::GroupLow(GG_PRIMARY),
                                GeneratorOptions::GroupHigh(GG_PRIMARY));
    RefreshPrimaryBias();
}

// slider8 can only be moved while OnCheckBoxPrimarySpecialistClick has enabled it. When that
// handler greys the row out, it also puts the slider back to 0.
void DRAMIKFrame::OnSliderPrimarySpecialistCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    // Only its text: this row never touches the generator options.
    staticText61->SetLabel(FormatNumber(slider8->GetValue()) + "%");
}

// The Secondary sliders (slider9 to slider13) pass the GG_SECONDARY bounds and redraw only the
// Secondary rows.
void DRAMIKFrame::OnSliderSecondaryFireSupportCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_SECONDARY_FIRE_SUPPORT, slider9->GetValue(), GeneratorOptions::GroupLow(GG_SECONDARY),
                                GeneratorOptions::GroupHigh(GG_SECONDARY));
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnSliderSecondaryFlightCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_SECONDARY_FLIGHT, slider10->GetValue(), GeneratorOptions::GroupLow(GG_SECONDARY),
                                GeneratorOptions::GroupHigh(GG_SECONDARY));
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnSliderSecondaryMortarCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_SECONDARY_MORTAR, slider11->GetValue(), GeneratorOptions::GroupLow(GG_SECONDARY),
                                GeneratorOptions::GroupHigh(GG_SECONDARY));
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnSliderSecondaryReconCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_SECONDARY_RECON, slider12->GetValue(), GeneratorOptions::GroupLow(GG_SECONDARY),
                                GeneratorOptions::GroupHigh(GG_SECONDARY));
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnSliderSecondaryTransportCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_SECONDARY_TRANSPORT, slider13->GetValue(), GeneratorOptions::GroupLow(GG_SECONDARY),
                                GeneratorOptions::GroupHigh(GG_SECONDARY));
    RefreshSecondaryBias();
}

// The Specialist sliders are slider28, slider29 and slider31, for Heavy Unit, Aircraft and
// Infantry. A slider move redraws only the Specialist rows, while the matching include boxes also
// redraw the Primary group.
void DRAMIKFrame::OnSliderSpecialistHeavyUnitCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_SPECIALIST_HEAVY_UNIT, slider28->GetValue(), GeneratorOptions::GroupLow(GG_SPECIALIST),
                                GeneratorOptions::GroupHigh(GG_SPECIALIST));
    RefreshSpecialistBias();
}

void DRAMIKFrame::OnSliderSpecialistAircraftCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_SPECIALIST_AIRCRAFT, slider29->GetValue(), GeneratorOptions::GroupLow(GG_SPECIALIST),
                                GeneratorOptions::GroupHigh(GG_SPECIALIST));
    RefreshSpecialistBias();
}

void DRAMIKFrame::OnSliderSpecialistInfantryCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_SPECIALIST_INFANTRY, slider31->GetValue(), GeneratorOptions::GroupLow(GG_SPECIALIST),
                                GeneratorOptions::GroupHigh(GG_SPECIALIST));
    RefreshSpecialistBias();
}

// The faction sliders (slider14 to slider20, then slider32) share GG_FACTION and end in
// RefreshFactionBias. ChangeDoctrine and the faction box handlers run the same redraw after
// setting the affiliation.
void DRAMIKFrame::OnSliderFactionQuessaCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_FACTION_QUESSA, slider14->GetValue(), GeneratorOptions::GroupLow(GG_FACTION),
                                GeneratorOptions::GroupHigh(GG_FACTION));
    RefreshFactionBias();
}

void DRAMIKFrame::OnSliderFactionVintaroCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_FACTION_VINTARO, slider15->GetValue(), GeneratorOptions::GroupLow(GG_FACTION),
                                GeneratorOptions::GroupHigh(GG_FACTION));
    RefreshFactionBias();
}

void DRAMIKFrame::OnSliderFactionOstrelCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_FACTION_OSTREL, slider16->GetValue(), GeneratorOptions::GroupLow(GG_FACTION),
                                GeneratorOptions::GroupHigh(GG_FACTION));
    RefreshFactionBias();
}

void DRAMIKFrame::OnSliderFactionDunmarCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_FACTION_DUNMAR, slider17->GetValue(), GeneratorOptions::GroupLow(GG_FACTION),
                                GeneratorOptions::GroupHigh(GG_FACTION));
    RefreshFactionBias();
}

// The Halvek row is the slot that faction 8's doctrine 2 shares its bias with, through
// SetAffiliationSlot in ChangeDoctrine.
void DRAMIKFrame::OnSliderFactionHalvekCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_FACTION_HALVEK, slider18->GetValue(), GeneratorOptions::GroupLow(GG_FACTION),
                                GeneratorOptions::GroupHigh(GG_FACTION));
    RefreshFactionBias();
}

void DRAMIKFrame::OnSliderFactionSornathCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_FACTION_SORNATH, slider19->GetValue(), GeneratorOptions::GroupLow(GG_FACTION),
                                GeneratorOptions::GroupHigh(GG_FACTION));
    RefreshFactionBias();
}

void DRAMIKFrame::OnSliderFactionKelmirCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_FACTION_KELMIR, slider20->GetValue(), GeneratorOptions::GroupLow(GG_FACTION),
                                GeneratorOptions::GroupHigh(GG_FACTION));
    RefreshFactionBias();
}

// The Independent row writes to slot GF_FACTION_OTHER, which its include box (checkBox32) and lock
// box (checkBox60) also use.
void DRAMIKFrame::OnSliderFactionIndependentCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GF_FACTION_OTHER, slider32->GetValue(), GeneratorOptions::GroupLow(GG_FACTION),
                                GeneratorOptions::GroupHigh(GG_FACTION));
    RefreshFactionBias();
}

// Heavy unit sliders (slider21, slider22) redraw only the GG_HEAVY_UNIT rows, though the matching
// include boxes redraw four groups.
void DRAMIKFrame::OnSliderHeavyUnitZEKCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_HEAVY_UNIT_ZEK, slider21->GetValue(), GeneratorOptions::GroupLow(GG_HEAVY_UNIT),
                                GeneratorOptions::GroupHigh(GG_HEAVY_UNIT));
    RefreshHeavyUnitBias();
}

void DRAMIKFrame::OnSliderHeavyUnitVehicleCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_HEAVY_UNIT_VEHICLE, slider22->GetValue(), GeneratorOptions::GroupLow(GG_HEAVY_UNIT),
                                GeneratorOptions::GroupHigh(GG_HEAVY_UNIT));
    RefreshHeavyUnitBias();
}

// Infantry sliders slider23, slider24 and slider25 map to Light, Heavy and Powered, all within
// GG_INFANTRY.
void DRAMIKFrame::OnSliderInfantryLightCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_INFANTRY_LIGHT, slider23->GetValue(), GeneratorOptions::GroupLow(GG_INFANTRY),
                                GeneratorOptions::GroupHigh(GG_INFANTRY));
    RefreshInfantryBias();
}

void DRAMIKFrame::OnSliderInfantryHeavyCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_INFANTRY_HEAVY, slider24->GetValue(), GeneratorOptions::GroupLow(GG_INFANTRY),
                                GeneratorOptions::GroupHigh(GG_INFANTRY));
    RefreshInfantryBias();
}

void DRAMIKFrame::OnSliderInfantryPoweredCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_INFANTRY_POWERED, slider25->GetValue(), GeneratorOptions::GroupLow(GG_INFANTRY),
                                GeneratorOptions::GroupHigh(GG_INFANTRY));
    RefreshInfantryBias();
}

// Transport sliders are slider26, slider27 and slider30, for ZEK, Vehicle and Aircraft. Aircraft
// breaks the running numbering.
void DRAMIKFrame::OnSliderTransportZEKCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_TRANSPORT_ZEK, slider26->GetValue(), GeneratorOptions::GroupLow(GG_TRANSPORT),
                                GeneratorOptions::GroupHigh(GG_TRANSPORT));
    RefreshTransportBias();
}

void DRAMIKFrame::OnSliderTransportVehicleCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_TRANSPORT_VEHICLE, slider27->GetValue(), GeneratorOptions::GroupLow(GG_TRANSPORT),
                                GeneratorOptions::GroupHigh(GG_TRANSPORT));
    RefreshTransportBias();
}

void DRAMIKFrame::OnSliderTransportAircraftCmdSliderUpdated(wxCommandEvent& /*event*/)
{
    generatorOptions.SetPercent(GS_TRANSPORT_AIRCRAFT, slider30->GetValue(), GeneratorOptions::GroupLow(GG_TRANSPORT),
                                GeneratorOptions::GroupHigh(GG_TRANSPORT));
    RefreshTransportBias();
}

// Each include box hands ToggleSlot its tick as it stands after the click, then redraws its group.
// A Primary include box touches only the Primary rows.
void DRAMIKFrame::OnCheckBoxPrimaryAttackClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_PRIMARY_ATTACK, checkBox13->GetValue());
    RefreshPrimaryBias();
}

void DRAMIKFrame::OnCheckBoxPrimaryInfantryClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_PRIMARY_INFANTRY, checkBox14->GetValue());
    RefreshPrimaryBias();
}

void DRAMIKFrame::OnCheckBoxPrimaryMechInfantryClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_PRIMARY_MECH_INFANTRY, checkBox15->GetValue());
    RefreshPrimaryBias();
}

void DRAMIKFrame::OnCheckBoxPrimarySpecialistClick(wxCommandEvent& /*event*/)
{
    // The row is the run's only source for the primary Specialist share; it can
    // be switched on only while some specialist kind is ticked.
    if (checkBox16->GetValue()) {
        // checkBox22, checkBox23 and checkBox24 are the Specialist Heavy Unit, Aircraft and
        // Infantry include boxes. Any one of them ticked lets the row be switched on, and its
        // slider and label become usable.
        if (checkBox22->GetValue() || checkBox23->GetValue() || checkBox24->GetValue()) {
            slider8->Enable();
            staticText61->Enable();
            return;
        }
        // With no specialist kind ticked, the tick is taken back and the code falls through to the
        // same greying as an untick. A SetValue on a check box sends no click event, so this
        // handler does not run again.
        checkBox16->SetValue(false);
    }
    // Here the row is off: its share goes to 0 and its slider and label are greyed out. This
    // handler leaves generatorOptions untouched in every path.
    slider8->SetValue(0);
    slider8->Disable();
    staticText61->Disable();
}

// Secondary include boxes checkBox17 to checkBox21 follow the slider order Fire Support, Flight,
// Mortar, Recon, Transport, and redraw only the Secondary rows.
void DRAMIKFrame::OnCheckBoxSecondaryFireSupportClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_SECONDARY_FIRE_SUPPORT, checkBox17->GetValue());
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxSecondaryFlightClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_SECONDARY_FLIGHT, checkBox18->GetValue());
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxSecondaryMortarClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_SECONDARY_MORTAR, checkBox19->GetValue());
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxSecondaryReconClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_SECONDARY_RECON, checkBox20->GetValue());
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxSecondaryTransportClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_SECONDARY_TRANSPORT, checkBox21->GetValue());
    RefreshSecondaryBias();
}

// The Specialist kinds also redraw the Primary group after their own, since the Primary Specialist
// row is allowed only while one of them is ticked.
void DRAMIKFrame::OnCheckBoxSpecialistHeavyUnitClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_SPECIALIST_HEAVY_UNIT, checkBox22->GetValue());
    RefreshSpecialistBias();
    RefreshPrimaryBias();
}

void DRAMIKFrame::OnCheckBoxSpecialistAircraftClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_SPECIALIST_AIRCRAFT, checkBox23->GetValue());
    RefreshSpecialistBias();
    RefreshPrimaryBias();
}

void DRAMIKFrame::OnCheckBoxSpecialistInfantryClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_SPECIALIST_INFANTRY, checkBox24->GetValue());
    RefreshSpecialistBias();
    RefreshPrimaryBias();
}

// Faction include boxes checkBox25 to checkBox31 go with sliders slider14 to slider20 in the same
// faction order.
void DRAMIKFrame::OnCheckBoxFactionQuessaClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_FACTION_QUESSA, checkBox25->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionVintaroClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_FACTION_VINTARO, checkBox26->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionOstrelClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_FACTION_OSTREL, checkBox27->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionDunmarClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_FACTION_DUNMAR, checkBox28->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionHalvekClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_FACTION_HALVEK, checkBox29->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionSornathClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_FACTION_SORNATH, checkBox30->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionKelmirClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_FACTION_KELMIR, checkBox31->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionIndependentClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GF_FACTION_OTHER, checkBox32->GetValue());
    RefreshFactionBias();
}

// Heavy unit kinds feed the Primary, Secondary and Specialist groups as well. After the slot
// changes, all four groups are redrawn, the heavy unit group first.
void DRAMIKFrame::OnCheckBoxHeavyUnitZEKClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_HEAVY_UNIT_ZEK, checkBox33->GetValue());
    RefreshHeavyUnitBias();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
    RefreshSpecialistBias();
}

void DRAMIKFrame::OnCheckBoxHeavyUnitVehicleClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_HEAVY_UNIT_VEHICLE, checkBox34->GetValue());
    RefreshHeavyUnitBias();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
    RefreshSpecialistBias();
}

// The infantry include boxes (checkBox35 to checkBox37) redraw the same four groups as the heavy
// unit boxes.
void DRAMIKFrame::OnCheckBoxInfantryLightClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_INFANTRY_LIGHT, checkBox35->GetValue());
    RefreshInfantryBias();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
    RefreshSpecialistBias();
}

void DRAMIKFrame::OnCheckBoxInfantryHeavyClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_INFANTRY_HEAVY, checkBox36->GetValue());
    RefreshInfantryBias();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
    RefreshSpecialistBias();
}

void DRAMIKFrame::OnCheckBoxInfantryPoweredClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_INFANTRY_POWERED, checkBox37->GetValue());
    RefreshInfantryBias();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
    RefreshSpecialistBias();
}

// Transport include boxes (checkBox38 to checkBox40) redraw their own group plus Primary and
// Secondary, but not Specialist.
void DRAMIKFrame::OnCheckBoxTransportZEKClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_TRANSPORT_ZEK, checkBox38->GetValue());
    RefreshTransportBias();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxTransportVehicleClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_TRANSPORT_VEHICLE, checkBox39->GetValue());
    RefreshTransportBias();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxTransportAircraftClick(wxCommandEvent& /*event*/)
{
    generatorOptions.ToggleSlot(GS_TRANSPORT_AIRCRAFT, checkBox40->GetValue());
    RefreshTransportBias();
    RefreshPrimaryBias();
    RefreshSecondaryBias();
}

// Each lock box hands LockSlot its tick after the click and redraws only its own group; unlike the
// include boxes, a lock never redraws another group. Primary locks are checkBox41 to checkBox43.
void DRAMIKFrame::OnCheckBoxPrimaryAttackLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_PRIMARY_ATTACK, checkBox41->GetValue());
    RefreshPrimaryBias();
}

void DRAMIKFrame::OnCheckBoxPrimaryInfantryLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_PRIMARY_INFANTRY, checkBox42->GetValue());
    RefreshPrimaryBias();
}

void DRAMIKFrame::OnCheckBoxPrimaryMechInfantryLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_PRIMARY_MECH_INFANTRY, checkBox43->GetValue());
    RefreshPrimaryBias();
}

// Secondary locks checkBox45 to checkBox49 follow the same row order as their include boxes and
// sliders.
void DRAMIKFrame::OnCheckBoxSecondaryFireSupportLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_SECONDARY_FIRE_SUPPORT, checkBox45->GetValue());
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxSecondaryFlightLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_SECONDARY_FLIGHT, checkBox46->GetValue());
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxSecondaryMortarLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_SECONDARY_MORTAR, checkBox47->GetValue());
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxSecondaryReconLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_SECONDARY_RECON, checkBox48->GetValue());
    RefreshSecondaryBias();
}

void DRAMIKFrame::OnCheckBoxSecondaryTransportLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_SECONDARY_TRANSPORT, checkBox49->GetValue());
    RefreshSecondaryBias();
}

// Specialist locks checkBox50 to checkBox52 go with include boxes checkBox22 to checkBox24 and
// sliders slider28, slider29 and slider31.
void DRAMIKFrame::OnCheckBoxSpecialistHeavyUnitLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_SPECIALIST_HEAVY_UNIT, checkBox50->GetValue());
    RefreshSpecialistBias();
}

void DRAMIKFrame::OnCheckBoxSpecialistAircraftLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_SPECIALIST_AIRCRAFT, checkBox51->GetValue());
    RefreshSpecialistBias();
}

void DRAMIKFrame::OnCheckBoxSpecialistInfantryLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_SPECIALIST_INFANTRY, checkBox52->GetValue());
    RefreshSpecialistBias();
}

// Faction locks checkBox53 to checkBox59 follow the faction order of the sliders and include
// boxes, with checkBox60 for the Independent row.
void DRAMIKFrame::OnCheckBoxFactionQuessaLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_FACTION_QUESSA, checkBox53->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionVintaroLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_FACTION_VINTARO, checkBox54->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionOstrelLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_FACTION_OSTREL, checkBox55->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionDunmarLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_FACTION_DUNMAR, checkBox56->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionHalvekLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_FACTION_HALVEK, checkBox57->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionSornathLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_FACTION_SORNATH, checkBox58->GetValue());
    RefreshFactionBias();
}

void DRAMIKFrame::OnCheckBoxFactionKelmirLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_FACTION_KELMIR, checkBox59->GetValue());
    RefreshFactionBias();
}

// The Independent lock uses GF_FACTION_OTHER, the same slot its slider and include box write to.
void DRAMIKFrame::OnCheckBoxFactionIndependentLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GF_FACTION_OTHER, checkBox60->GetValue());
    RefreshFactionBias();
}

// Heavy unit locks checkBox61 and checkBox62 pair with include boxes checkBox33 and checkBox34.
void DRAMIKFrame::OnCheckBoxHeavyUnitZEKLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_HEAVY_UNIT_ZEK, checkBox61->GetValue());
    RefreshHeavyUnitBias();
}

void DRAMIKFrame::OnCheckBoxHeavyUnitVehicleLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_HEAVY_UNIT_VEHICLE, checkBox62->GetValue());
    RefreshHeavyUnitBias();
}

// Infantry locks checkBox63 to checkBox65 pair with include boxes checkBox35 to checkBox37 and
// sliders slider23 to slider25.
void DRAMIKFrame::OnCheckBoxInfantryLightLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_INFANTRY_LIGHT, checkBox63->GetValue());
    RefreshInfantryBias();
}

void DRAMIKFrame::OnCheckBoxInfantryHeavyLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_INFANTRY_HEAVY, checkBox64->GetValue());
    RefreshInfantryBias();
}

void DRAMIKFrame::OnCheckBoxInfantryPoweredLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_INFANTRY_POWERED, checkBox65->GetValue());
    RefreshInfantryBias();
}

// Transport locks checkBox66 to checkBox68 pair with include boxes checkBox38 to checkBox40 and
// sliders slider26, slider27 and slider30.
void DRAMIKFrame::OnCheckBoxTransportZEKLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_TRANSPORT_ZEK, checkBox66->GetValue());
    RefreshTransportBias();
}

void DRAMIKFrame::OnCheckBoxTransportVehicleLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_TRANSPORT_VEHICLE, checkBox67->GetValue());
    RefreshTransportBias();
}

void DRAMIKFrame::OnCheckBoxTransportAircraftLockClick(wxCommandEvent& /*event*/)
{
    generatorOptions.LockSlot(GS_TRANSPORT_AIRCRAFT, checkBox68->GetValue());
    RefreshTransportBias();
}
