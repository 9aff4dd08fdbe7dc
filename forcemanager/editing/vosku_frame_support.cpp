// Support purchases and the support requirement status. Their bodies come with
// the force-editing work.
#include "window/vosku_frame.h"

void DRAMIKFrame::FillAvailableSupportGrid()
{
}

void DRAMIKFrame::RefreshSelectedSupport()
{
}

void DRAMIKFrame::ShowSupportStatus()
{
}

// The Support page's handlers.
void DRAMIKFrame::OnGridSelectedSupportCellLeftDClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnGridAvailableSupportCellLeftDClick(wxGridEvent& /*event*/)
{
}

void DRAMIKFrame::OnGridAvailableSupportLabelLeftClick(wxGridEvent& /*event*/)
{
}
