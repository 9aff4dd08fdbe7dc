// The force header's figures and handlers, the faction and doctrine lists.
// Their bodies come with the force-editing work.
#include <wx/event.h>

#include "window/vosku_frame.h"

void DRAMIKFrame::OnChoiceDoctrineSelect(wxCommandEvent&)
{
}

void DRAMIKFrame::OnComboBoxFactionSelected(wxCommandEvent&)
{
}

void DRAMIKFrame::OnComboBoxFactionTextUpdated(wxCommandEvent&)
{
}

void DRAMIKFrame::OnTextCtrlTVPText(wxCommandEvent&)
{
}

void DRAMIKFrame::OnTextCtrlC3BonusText(wxCommandEvent&)
{
}

void DRAMIKFrame::ShowTVPFigures()
{
}

void DRAMIKFrame::BuildFactionList()
{
}

void DRAMIKFrame::BuildDoctrineList()
{
}
