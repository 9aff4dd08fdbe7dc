#pragma once
// The model designer's main window. It owns the program's whole state.

#include <wx/frame.h>

#include "data_file.h"
#include "faction_table.h"
#include "sa_catalogue.h"
#include "weapon_catalogue.h"

class DRAMIKFrame : public wxFrame {
public:
    DRAMIKFrame(wxWindow* parent, wxWindowID id);

    // False when a data file could not be read: the window has closed itself.
    bool IsStarted() const { return started; }

    bool LoadFactions();
    bool LoadWeapons();
    bool LoadSA();
    void DeleteTempPDFs();

    const WeaponManager& GetWeaponManager() const { return weaponManager; }
    const SAManager& GetSAManager() const { return saManager; }
    const FactionTable& GetFactions() const { return factions; }
    const wxString& GetBaseFolder() const { return baseFolder; }

private:
    bool Report(DataFile file, DataFileStatus status);
    void OnClose(wxCloseEvent& event);

    WeaponManager weaponManager;
    SAManager saManager;
    FactionTable factions;
    wxString baseFolder;
    bool started = false;
};
