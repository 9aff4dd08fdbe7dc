#pragma once
// The force as the force document reads it: the main window fills one from its
// members and controls just before an export or a print, then hands it to the
// document writer. Nothing here is kept after the call, and the writer changes
// none of what it refers to; the referenced objects must outlive the view.

#include <wx/string.h>

class BunkerList;
class C3Tally;
class FactionTable;
class ForceBudget;
class SAManager;
class SquadRoster;
class SupportManager;
class UpgradeManager;
class WeaponManager;
class WeaponSAManager;

struct ForceDocumentView {
    ForceDocumentView(const SquadRoster& forceRoster, const ForceBudget& forceBudget, const C3Tally& forceC3,
                      const BunkerList& forceBunkers, const SupportManager& supportCatalogue,
                      const UpgradeManager& upgradeCatalogue, const WeaponManager& weaponCatalogue,
                      const SAManager& saCatalogue, const WeaponSAManager& weaponSACatalogue,
                      const FactionTable& factionTable)
        : roster(forceRoster), budget(forceBudget), c3(forceC3), bunkers(forceBunkers), support(supportCatalogue),
          upgrades(upgradeCatalogue), weapons(weaponCatalogue), sas(saCatalogue), weaponSAs(weaponSACatalogue),
          factions(factionTable)
    {
    }

    // The force.
    const SquadRoster& roster;
    const ForceBudget& budget;
    const C3Tally& c3;
    const BunkerList& bunkers;
    // The catalogues; the support catalogue also holds the force's purchases.
    const SupportManager& support;
    const UpgradeManager& upgrades;
    const WeaponManager& weapons;
    const SAManager& sas;
    const WeaponSAManager& weaponSAs;
    const FactionTable& factions;

    // The text of the force-name box, as typed.
    wxString forceName;

    // The faction: the name of the selected faction entry and its id, or, with
    // customFaction, the text the player typed (the id is then not read: a typed
    // faction stands for faction 7).
    wxString factionText;
    int factionId = 0;
    bool customFaction = false;
    // The doctrine choice: its selection (0, the first entry, or -1 print no
    // doctrine) and the name of the selected entry.
    int doctrineSelection = 0;
    wxString doctrineName;
    // The force's doctrine id (0 for none), which cards and descriptions apply.
    int doctrineId = 0;

    wxString playerName;
    wxString playerHandle;
    wxString playerEmail;

    // Some squad holds a model that is not official.
    bool userModels = false;

    // The print options.
    bool printEveryModel = true;
    int printDetail = 1;  // 0 no squad breakdown, 1 low detail, 2 high detail
    bool printReference = true;

    // The fonts are read from "data/fonts/" below this folder; empty: the
    // working folder.
    wxString fontFolderBase;
};
