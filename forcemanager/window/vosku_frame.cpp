// Construction order, start-up sequence, the data files and the grids' finish.
#include "window/vosku_frame.h"

#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/textctrl.h>

#include "io/temp_pdfs.h"
#include "library/model_file_reader.h"
#include "library/model_library.h"
#include "ui/compact_style.h"

bool (*DRAMIKFrame::HandlerProbe)(const char* handler) = nullptr;

DRAMIKFrame::DRAMIKFrame(wxWindow* parent, wxWindowID /*id*/)
{
    Create(parent, wxID_ANY, "ZEK Force Manager", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    SetClientSize(808, 638);
    SetMinSize(GetSize());
    SetMaxSize(GetSize());
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // The fixed layout was drawn for a small system font and thin control frames:
    // every control inherits a font at which the tightest texts fit their places
    // (a check box's or radio button's indicator takes ~20 pixels).
    ApplyCompactControlStyle();
    SetFont(ChooseFittingFont(this, {{"Remainder TVP / Flexible / Bonus", 192},
                                     {SQUAD_RATIO_LABEL, 96},
                                     {"BULKY = Transport (2)", 120},
                                     {"Available Units", 96},
                                     {"Available Upgrades", 96},
                                     {"Threat Value", 88},
                                     {"Damage Track", 88},
                                     {"Fire Support", 88 - 20},
                                     {"Independent", 88 - 20},
                                     {"Sornath", 80 - 20},
                                     {"Secondary", 104 - 20},
                                     {"No Turret", 72 - 20},
                                     {"Upgrade Pts.", 72},
                                     {"Powered Infantry", 96},
                                     {"Mech. Infantry", 88},
                                     {"Primary / Secondary", 120},
                                     {"50% / 50%", 64}}));
    SetWindowIcon();

    BuildForceHeader();
    BuildSquadsPage();
    BuildUnitsPage();
    BuildUpgradesPage();
    BuildSupportPage();
    BuildBunkersPage();
    BuildGenerationPage();
    AddNotebookPages();
    BuildC3Boxes();
    BuildMenus();
    ConnectEvents();

    // The catalogues are large: they live on the heap for the window's life.
    saManager = std::make_unique<SAManager>();
    weaponSAManager = std::make_unique<WeaponSAManager>();
    weaponManager = std::make_unique<WeaponManager>();
    upgradeManager.SetCatalogues(saManager.get(), weaponManager.get());
    SetClientSize(800, 600);
    FinishGrids();

    selectedMember = nullptr;
    officerBought = false;
    supportRequirementsMet = true;
    primarySelected = true;
    FillSquadTypeList();
    // From here on the toolkit's own messages (a failed file open...) stay unseen.
    wxLog::SetLogLevel(wxLOG_FatalError);
    printEveryModel = true;
    printDetail = 1;
    printReference = true;
    budget.SetTotalFromText("3000");
    // SetValue raises the text event: the TVP handler runs as after a user edit.
    textCtrl2->SetValue(budget.GetTotalText());
    ShowTVPFigures();
    filterDTMin = 1;
    filterDTMax = 12;
    filterTVMin = 0;
    filterTVMax = 9999;
    generatorOptions.SetBaseFolder(wxGetCwd());
    ReadSettings();

    // The first reader that fails ends the start-up: no later file is read.
    bool loaded = LoadWeapons();
    if (loaded) {
        FillBunkerWeaponGrid();
        loaded = LoadSA() && LoadWeaponSA() && LoadUpgrades();
    }
    if (loaded) {
        upgradeManager.ApplySort();
        loaded = LoadSupport();
    }
    if (loaded) {
        FillAvailableSupportGrid();
        loaded = LoadFactions();
    }
    if (loaded) {
        BuildFactionList();
        BuildDoctrineList();
        InitSquadSizeLimits();
        loaded = LoadGeneratorTables();
    }
    if (!loaded) {
        dirty = false;
        Close(false);
        return;
    }
    primarySquadCount = 0;
    secondarySquadCount = 0;
    customFaction = false;
    doctrineId = 0;
    modelLoadFailed = false;
    selectedSquad = 0;
    LoadModelLibrary();
    RefreshAvailableUnits();
    dirty = false;
    DeleteTempPDFs();
    started = true;
}

DRAMIKFrame::~DRAMIKFrame() = default;

void DRAMIKFrame::SetWindowIcon()
{
    // A missing or unreadable icon leaves the toolkit's default icon and no box.
    wxLogNull quiet;
    if (!wxFileExists("data/icon/VOSKU.ico"))
        return;
    wxImage image;
    if (!image.LoadFile("data/icon/VOSKU.ico", wxBITMAP_TYPE_ANY))
        return;
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    SetIcon(icon);
}

void DRAMIKFrame::FinishGrids()
{
    struct GridWidths {
        wxWindowID id;
        std::initializer_list<int> widths;
    };
    // Column widths from column 0 up; with the 1-pixel row labels they leave 17
    // pixels of each grid for its vertical scroll bar. Column 0 of the squads
    // grid holds the squad's id and is hidden.
    const GridWidths grids[] = {
        {ID_GRID1, {0, 221, 34, 83, 20, 34, 34, 28}},
        {ID_GRID2, {20, 174, 46, 20, 34}},
        {ID_GRID3, {20, 160, 46, 68, 20, 34, 34}},
        {ID_GRID4, {94, 46, 68, 20, 34}},
        {ID_GRID5, {20, 264, 46, 68, 20, 34, 34}},
        {ID_GRID6, {198, 30, 34}},
        {ID_GRID7, {246, 44, 60}},
        {ID_GRID8, {246, 33, 44, 40, 35}},
        {ID_GRID9, {243, 65, 133, 61}},
        {ID_GRID10, {136, 58, 52}},
    };
    for (const GridWidths& entry : grids) {
        // The last pages' grids are found by identifier: their members are declared with those pages.
        auto* grid = dynamic_cast<wxGrid*>(FindWindow(entry.id));
        if (!grid)
            continue;
        int column = 0;
        for (int width : entry.widths) {
            if (column < grid->GetNumberCols()) {
                if (entry.id == ID_GRID1 && column == 0)
                    grid->HideCol(0);
                else
                    grid->SetColSize(column, width);
            }
            ++column;
        }
        grid->EnableDragGridSize(false);
        grid->EnableDragColSize(false);
        grid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    }
}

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
    return Report(DataFile::Upgrades, LoadUpgradesFile(path, upgradeManager));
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

bool DRAMIKFrame::LoadGeneratorTables()
{
    return generatorTables.Load();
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
