#include "window/dramik_frame.h"

#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/slider.h>

#include "controls/drop_targets.h"
#include "io/data_stream.h"
#include "io/temp_pdfs.h"
#include "ui/compact_style.h"

// Identifiers are allocated once, before the first window exists; they are used
// only to create the controls and to bind their events.
#define DRAMIK_DEFINE_ID(name) const wxWindowID DRAMIKFrame::name = wxNewId();
DRAMIK_CONTROL_IDS(DRAMIK_DEFINE_ID)
DRAMIK_MENU_IDS(DRAMIK_DEFINE_ID)
#undef DRAMIK_DEFINE_ID

wxString DRAMIKFrame::IdName(wxWindowID id)
{
#define DRAMIK_ID_NAME(name) \
    if (id == name)          \
        return #name;
    DRAMIK_CONTROL_IDS(DRAMIK_ID_NAME)
    DRAMIK_MENU_IDS(DRAMIK_ID_NAME)
#undef DRAMIK_ID_NAME
    return wxString();
}

DRAMIKFrame::DRAMIKFrame(wxWindow* parent, wxWindowID /*id*/)
{
    Create(parent, wxID_ANY, "ZEK Construction Program [Untitled]", wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE);
    SetClientSize(808, 638);
    SetMinSize(GetSize());
    SetMaxSize(GetSize());
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // The fixed layout below was drawn for a small system font and thin control
    // frames: every control inherits a font at which the tightest texts fit
    // their places (a check box's indicator and a choice's arrow take ~20 pixels).
    ApplyCompactControlStyle();
    SetFont(ChooseFittingFont(this, {{"Movement Class", 88},
                                     {"Infantry Class", 88},
                                     {"Damage Track:", 80},
                                     {"Manufacturer", 80},
                                     {"Affiliation", 56},
                                     {"Hardness", 56},
                                     {"Emphasis", 68},
                                     {"Balanced", 68 - 22},
                                     {"-Select or Enter-", 136 - 40},
                                     {"Same Location", 120 - 20},
                                     {"Ignore Equipment Ratio / HP Limits", 208 - 20}}));
    SetWindowIcon();

    CreateControls();

    // Every data file is addressed below the working folder at start.
    editorState.SetBaseFolder(wxGetCwd());

    if (!LoadFactions()) {
        model.SetDirty(false);
        Close(false);
        return;
    }
    BuildAffiliationList();
    SetClientSize(800, 600);
    SetUpCatalogueGrids();
    // From here on a failed image or file load shows nothing.
    wxLog::SetLogLevel(wxLOG_FatalError);
    DeleteTempPDFs();
    AttachDropTargets();
    CheckOfficialMode();
    if (!LoadWeapons() || !LoadSA()) {
        model.SetDirty(false);
        Close(false);
        return;
    }
    UpdateModelPicture();
    started = true;
}

void DRAMIKFrame::SetWindowIcon()
{
    // A missing icon file leaves the toolkit's default icon; the start goes on.
    wxLogNull quiet;
    wxImage image;
    // Only a regular file: the loader would wait on a named pipe with no window shown.
    const wxString path = "data/icon/DRAMIK.ico";
    if (!IsRegularFile(path) || !image.LoadFile(path, wxBITMAP_TYPE_ANY))
        return;
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    SetIcon(icon);
}

void DRAMIKFrame::SetUpCatalogueGrids()
{
    weaponGrid->SetColSize(0, 214);
    saGrid->SetColSize(0, 294);
    for (wxGrid* grid : {weaponGrid, saGrid}) {
        grid->EnableDragGridSize(false);
        grid->EnableDragColSize(false);
        grid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    }
    // A model without a type: no kind is requested, so both catalogues list
    // nothing until a type is chosen.
    const int damageTrack = model.GetDamageTrack();
    weaponManager.SetFilter(damageTrack + editorState.GetChassisSizeBonus(), false, false, false, false, false,
                            false);
    saManager.SetFilter(model.GetAffiliationId(), false, false, false, false, false, false, false, false,
                        damageTrack);
}

void DRAMIKFrame::AttachDropTargets()
{
    locationLists = {frontList, backList, leftList, rightList, turretList, unassignedList};
    weaponGridWindow = weaponGrid;
    for (wxListCtrl* list : locationLists)
        list->SetDropTarget(new MyTextDropTarget(list));
    weaponGridWindow->SetDropTarget(new MyTextDropTarget2(weaponGridWindow));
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
                  LoadWeaponsFile(DataFilePath(editorState.GetBaseFolder(), DataFile::Weapons), weaponManager,
                                  AppKind::Construction));
}

bool DRAMIKFrame::LoadSA()
{
    return Report(DataFile::SpecialAbilities,
                  LoadSAFile(DataFilePath(editorState.GetBaseFolder(), DataFile::SpecialAbilities), saManager));
}

void DRAMIKFrame::DeleteTempPDFs()
{
    ::DeleteTempPDFs(editorState.GetBaseFolder());
}
