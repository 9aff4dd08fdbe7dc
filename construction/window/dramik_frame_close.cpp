// The About box, "Buy Mini" with its SKU mirror, the unsaved-changes question
// and closing the window.
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "dramik_constants.h"
#include "ui/message_box.h"
#include "ui/platform_launch.h"
#include "window/dramik_frame.h"

void DRAMIKFrame::OnAbout(wxCommandEvent& /*event*/)
{
    ShowAbout();
}

void DRAMIKFrame::ShowAbout()
{
    ShowMessageBox(APP_SHORT_NAME + " v" + APP_VERSION, "About ZEK Construction Program", wxOK | wxCENTRE);
}

void DRAMIKFrame::OnButtonBuyMiniClick(wxCommandEvent& /*event*/)
{
    const wxString url = urlField->GetValue();
    if (url.empty())
        return;
    // Only a web address ever reaches the browser; anything else fails here.
    if (!LaunchBrowser(url))
        ShowMessageBox("Opening browser failed!", APP_SHORT_NAME + " Alert!", wxOK | wxICON_EXCLAMATION);
}

void DRAMIKFrame::OnTextCtrlSKUText(wxCommandEvent& /*event*/)
{
    const wxString sku = standIns.GetValue(skuField);
    ShowText(skuCopyField, sku);
    ShowControlLater(buyMiniButton, !sku.empty());
}

bool DRAMIKFrame::ConfirmDiscardChanges()
{
    if (!model.IsDirty())
        return true;
    return AskYesNo("Unsaved changes will be lost!  Continue anyway?", "Please confirm", this);
}

void DRAMIKFrame::OnClose(wxCloseEvent& /*event*/)
{
    // Declining leaves the window as it is: the request is neither vetoed nor passed on.
    if (!ConfirmDiscardChanges())
        return;
    DeleteTempPDFs();
    Destroy();
}

void DRAMIKFrame::OnQuit(wxCommandEvent& /*event*/)
{
    Close(false);
}

void DRAMIKFrame::OnNotebookPageChanged(wxBookCtrlEvent& /*event*/)
{
}
