// The generation run and the Generation page's group redraws. Their bodies come
// with the generator's work.
#include "window/vosku_frame.h"

void DRAMIKFrame::SetGeneratorSquadCounts()
{
}

void DRAMIKFrame::RefreshAfterGeneration()
{
}

void DRAMIKFrame::RefreshPrimaryBias()
{
}

void DRAMIKFrame::RefreshSecondaryBias()
{
}

void DRAMIKFrame::RefreshSpecialistBias()
{
}

void DRAMIKFrame::RefreshFactionBias()
{
}

void DRAMIKFrame::RefreshHeavyUnitBias()
{
}

void DRAMIKFrame::RefreshInfantryBias()
{
}

void DRAMIKFrame::RefreshTransportBias()
{
}

void DRAMIKFrame::ResetGenerationSettings()
{
}
