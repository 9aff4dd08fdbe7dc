/*
 * Builds the construction program's main window: it fixes the frame's size, binds closing, records
 * the working folder as the base folder and reads the factions, weapons and special-abilities data
 * in that order. Any load that fails shows a fatal box through Report and closes the window, which
 * leaves started false. Temporary PDFs below the base folder are deleted at start, after factions
 * load, and again whenever the window closes.
 */
#include "dramik_frame.h"

#include <wx/filefn.h>

#include "temp_pdfs.h"


DRAMIKFrame::DRAMIKFrame(wxWindow* parent, wxWindowID /*id*/)
{
    Create(parent, wxID_ANY, "ZEK Construction Program [Untitled]", wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE);
    SetClientSize(808, 638);
    // Minimum and maximum both take the current size, so the user cannot resize the frame.
    SetMinSize(GetSize());
    SetMaxSize(GetSize());
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);

    Bind(wxEVT_CLOSE_WINDOW, &DRAMIKFrame::OnClose, this);

    // Every data file is addressed below the working folder at start.
    baseFolder = wxGetCwd();

    // Factions are read before the temporary PDFs are cleared, so a failed factions load returns
    // before anything is deleted.
    if (!LoadFactions()) {
        Close(false);
        return;
    }
    SetClientSize(800, 600);
    DeleteTempPDFs();
    if (!LoadWeapons() || !LoadSA()) {
        Close(false);
        return;
    }
    started = true;
}

bool DRAMIKFrame::Report(DataFile file, DataFileStatus status)
{
    if (status != DataFileStatus::Ok)
        ShowDataFileFatalBox(file, status, AppKind::Construction);
    return status == DataFileStatus::Ok;
}

bool DRAMIKFrame::LoadFactions()
{
    // The factions file is addressed from the working folder, which at start is the base folder.
    return Report(DataFile::Factions,
                  LoadFactionsFile(wxGetCwd() + "/data/factions.dat", factions, AppKind::Construction));
}

bool DRAMIKFrame::LoadWeapons()
{
    return Report(DataFile::Weapons,
                  LoadWeaponsFile(DataFilePath(baseFolder, DataFile::Weapons), weaponManager, AppKind::Construction));
}

bool DRAMIKFrame::LoadSA()
{
    return Report(DataFile::SpecialAbilities,
                  LoadSAFile(DataFilePath(baseFolder, DataFile::SpecialAbilities), saManager));
}

void DRAMIKFrame::DeleteTempPDFs()
{
    ::DeleteTempPDFs(baseFolder);
}

// The event is neither vetoed nor skipped, so every close, including Close(false) from the
// constructor, deletes the temporary PDFs and destroys the frame.
void DRAMIKFrame::OnClose(wxCloseEvent& /*event*/)
{
    DeleteTempPDFs();
    Destroy();
}
