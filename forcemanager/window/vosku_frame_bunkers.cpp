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
