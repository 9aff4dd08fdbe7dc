#include "window/vosku_frame.h"

#include <wx/filefn.h>
#include <wx/log.h>

#include "io/temp_pdfs.h"
#include "library/model_file_reader.h"
#include "library/model_library.h"

DRAMIKFrame::DRAMIKFrame(wxWindow* parent, wxWindowID /*id*/)
{
    Create(parent, wxID_ANY, "ZEK Force Manager", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    SetClientSize(808, 638);
    SetMinSize(GetSize());
    SetMaxSize(GetSize());
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);

    // The catalogues are large: they live on the heap for the window's life.
    saManager = std::make_unique<SAManager>();
    weaponSAManager = std::make_unique<WeaponSAManager>();
    weaponManager = std::make_unique<WeaponManager>();
    upgradeManager.SetCatalogues(saManager.get(), weaponManager.get());
    SetClientSize(800, 600);
    // From here on the toolkit's own messages (a failed file open...) stay unseen.
    wxLog::SetLogLevel(wxLOG_FatalError);

    Bind(wxEVT_CLOSE_WINDOW, &DRAMIKFrame::OnClose, this);

    generatorOptions.SetBaseFolder(wxGetCwd());

    // The first reader that fails ends the start-up: no later file is read.
    if (!LoadWeapons() || !LoadSA() || !LoadWeaponSA() || !LoadUpgrades() || !LoadSupport() || !LoadFactions()) {
        Close(false);
        return;
    }
    modelLoadFailed = false;
    LoadModelLibrary();
    DeleteTempPDFs();
    started = true;
}

DRAMIKFrame::~DRAMIKFrame() = default;

bool DRAMIKFrame::Report(DataFile file, DataFileStatus status)
{
    if (status != DataFileStatus::Ok)
        ShowDataFileFatalBox(file, status, AppKind::ForceManager);
    return status == DataFileStatus::Ok;
}

bool DRAMIKFrame::LoadWeapons()
{
    const wxString path = DataFilePath(generatorOptions.GetBaseFolder(), DataFile::Weapons);
    return Report(DataFile::Weapons, LoadWeaponsFile(path, *weaponManager, AppKind::ForceManager));
}

bool DRAMIKFrame::LoadSA()
{
    const wxString path = DataFilePath(generatorOptions.GetBaseFolder(), DataFile::SpecialAbilities);
    return Report(DataFile::SpecialAbilities, LoadSAFile(path, *saManager));
}

bool DRAMIKFrame::LoadWeaponSA()
{
    const wxString path = DataFilePath(generatorOptions.GetBaseFolder(), DataFile::WeaponSA);
    return Report(DataFile::WeaponSA, LoadWeaponSAFile(path, *weaponSAManager));
}

bool DRAMIKFrame::LoadUpgrades()
{
    const wxString path = DataFilePath(generatorOptions.GetBaseFolder(), DataFile::Upgrades);
    if (!Report(DataFile::Upgrades, LoadUpgradesFile(path, upgradeManager)))
        return false;
    upgradeManager.ApplySort();
    return true;
}

bool DRAMIKFrame::LoadSupport()
{
    const wxString path = DataFilePath(generatorOptions.GetBaseFolder(), DataFile::Support);
    return Report(DataFile::Support, LoadSupportFile(path, supportManager));
}

bool DRAMIKFrame::LoadFactions()
{
    // The factions file is addressed from the working folder, which at start is the base folder.
    return Report(DataFile::Factions,
                  LoadFactionsFile(wxGetCwd() + "/data/factions.dat", factions, AppKind::ForceManager));
}

void DRAMIKFrame::DeleteTempPDFs()
{
    ::DeleteTempPDFs(generatorOptions.GetBaseFolder());
}

void DRAMIKFrame::LoadModelLibrary()
{
    ModelFileReader reader(*weaponManager, *saManager, factions.GetFactionCount());
    ::LoadModelLibrary(generatorOptions.GetBaseFolder(), reader, modelList, modelLoadFailed);
}

void DRAMIKFrame::OnClose(wxCloseEvent& /*event*/)
{
    DeleteTempPDFs();
    Destroy();
}
