// The official mode, decided once at start (see official_mode.h).
#include <wx/menuitem.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include "files/official_mode.h"
#include "window/dramik_frame.h"

void DRAMIKFrame::CheckOfficialMode()
{
    if (IsOfficialModeUnlocked(editorState.GetBaseFolder())) {
        editorState.SetOfficialMode(true);
        return;
    }
    // The page leaves the notebook but lives on: its check box, SKU and URL
    // keep their values for the code that reads them.
    const int officialIndex = notebook->FindPage(officialPage);
    if (officialIndex != wxNOT_FOUND)
        notebook->RemovePage(static_cast<size_t>(officialIndex));
    officialPage->Hide();
    batchExportMenuItem->Enable(false);
}
