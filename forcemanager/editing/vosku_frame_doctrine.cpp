// The doctrine change and the rules a doctrine brings and takes away. Their
// bodies come with the doctrine work.
#include "window/vosku_frame.h"

void DRAMIKFrame::ChangeDoctrine()
{
}

void DRAMIKFrame::ApplyDoctrineChange()
{
}

void DRAMIKFrame::RemoveDisallowedUnits()
{
}

void DRAMIKFrame::RemoveMinorityTypeUnits()
{
}

void DRAMIKFrame::RevokeDoctrineEffects(int)
{
}

void DRAMIKFrame::ApplyDoctrineEffects(int)
{
}

int DRAMIKFrame::ApplyFreeInfantryRule()
{
    return 0;
}

int DRAMIKFrame::RevokeFreeInfantryRule()
{
    return 0;
}

void DRAMIKFrame::ApplyDoctrineSliderRules()
{
}

void DRAMIKFrame::ApplyDoctrineSquadRules()
{
}
