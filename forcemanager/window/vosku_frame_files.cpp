// New, Open and Save of a force, the force check with the player details, and
// closing. The force file's bodies come with the force file work.
#include <wx/msgdlg.h>

#include "window/vosku_frame.h"

void DRAMIKFrame::OnMenuNewSelected(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnMenuOpenSelected(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::OnMenuSaveSelected(wxCommandEvent& /*event*/)
{
}

void DRAMIKFrame::NewForce()
{
}

void DRAMIKFrame::OpenForce()
{
}

void DRAMIKFrame::SaveForce()
{
}

void DRAMIKFrame::ResetForce()
{
}

bool DRAMIKFrame::CheckForce()
{
    return false;
}

bool DRAMIKFrame::PromptPlayerInfo()
{
    return false;
}

bool DRAMIKFrame::ConfirmDiscardChanges()
{
    if (!dirty)
        return true;
    return wxMessageBox("Unsaved changes will be lost!  Continue anyway?", "Please confirm",
                        wxYES_NO | wxICON_QUESTION, this) != wxNO;
}

void DRAMIKFrame::OnClose(wxCloseEvent& /*event*/)
{
    // Declining leaves the window as it is: the request is neither vetoed nor passed on.
    if (!ConfirmDiscardChanges())
        return;
    DeleteTempPDFs();
    Destroy();
}
