#pragma once
// The force manager's main window. It owns the program's whole state.

#include <memory>

#include <wx/frame.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/support_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_sa_catalogue.h"
#include "generator/generator_options.h"
#include "io/data_file.h"
#include "library/model_list.h"

class DRAMIKFrame : public wxFrame {
public:
    DRAMIKFrame(wxWindow* parent, wxWindowID id);
    ~DRAMIKFrame() override;

    // False when a data file could not be read: the window has closed itself.
    bool IsStarted() const { return started; }

    bool LoadWeapons();
    bool LoadSA();
    bool LoadWeaponSA();
    bool LoadUpgrades();
    bool LoadSupport();
    bool LoadFactions();
    void DeleteTempPDFs();
    // Reads both model folders into the library; reports refusals itself.
    void LoadModelLibrary();

    const WeaponManager& GetWeaponManager() const { return *weaponManager; }
    const SAManager& GetSAManager() const { return *saManager; }
    const WeaponSAManager& GetWeaponSAManager() const { return *weaponSAManager; }
    const UpgradeManager& GetUpgradeManager() const { return upgradeManager; }
    const SupportManager& GetSupportManager() const { return supportManager; }
    const FactionTable& GetFactions() const { return factions; }
    const GeneratorOptions& GetGeneratorOptions() const { return generatorOptions; }
    const ModelList& GetModelList() const { return modelList; }

private:
    bool Report(DataFile file, DataFileStatus status);
    void OnClose(wxCloseEvent& event);

    GeneratorOptions generatorOptions;
    std::unique_ptr<WeaponManager> weaponManager;
    std::unique_ptr<SAManager> saManager;
    std::unique_ptr<WeaponSAManager> weaponSAManager;
    UpgradeManager upgradeManager;
    SupportManager supportManager;
    FactionTable factions;
    ModelList modelList;
    bool modelLoadFailed = false;
    bool started = false;
};
