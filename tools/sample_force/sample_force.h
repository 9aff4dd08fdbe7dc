#pragma once
// A force built from the sample base folder, for looking at the force document
// and for measuring it: the sample catalogues and official models, squads of
// every kind of model, upgrades, support items, bunkers, a faction and doctrine.

#include <memory>

#include <wx/string.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/support_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_sa_catalogue.h"
#include "document/force_document_view.h"
#include "force/bunker.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/squad_roster.h"
#include "library/model_list.h"

class SampleForce {
public:
    // Reads the catalogues and the official models of a sample base folder;
    // false (with a line on stderr) when something is missing.
    bool Load(const wxString& baseFolder);
    // Builds a force of about unitCount units in squads of four, with
    // upgrades, support items and bunkers.
    void Build(int unitCount, int bunkerCount);

    ForceDocumentView View() const;

    WeaponManager weapons;
    SAManager sas;
    WeaponSAManager weaponSAs;
    UpgradeManager upgrades;
    SupportManager support;
    FactionTable factions;
    ModelList library;
    SquadRoster roster;
    ForceBudget budget;
    C3Tally c3;
    BunkerList bunkers;
    wxString baseFolder;
    int faction = 1;
    int doctrine = 1;
};
