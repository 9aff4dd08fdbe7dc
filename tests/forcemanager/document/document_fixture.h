#pragma once
// A small force and its catalogues, held in memory, for the force document's
// tests, with helpers that read the document's record of draw operations.
//
// Weapons by id: 0 "Rail Gun" RAV 6/3, range 24, card text "Ammo", its weapon
// SA slot 6 holds weapon SA 0 ("Shock Round", printed); 1 "Flame Lance" 6/-,
// range 0; 2 "Mortar Tube" -/3; 3 "Sensor Mast" without RAV, range or card
// text; 4 "Heavy Rail Gun" TV 40, 5/2.
// SAs 0 to 69 are "SA <id>" with card order 100 + id; SA <id> prints its
// description when id is below 10 ("SA <id>" (Q<id>): "Rule <id>."), and SA 64
// is the spotter.
// Upgrades 0 to 40 are "Upgrade <id>", label "U<id>", value 3 10500 + id,
// maximum count 1, printed ("Upgrade <id>" (UQ<id>): "Upgrade rule <id>."); but
// 0 is labelled "A" with value 3 10200, 1 "B" 10100, 2 "Low" 10000, 3 an Amp
// "Amp", 4 "Multi" with maximum count 3, 16 is "FIST 1", 33 the drop upgrade.
// Support items 0 to 25 are "Item <id>" (TV 10 + id, range "R<id>", RAV
// "V<id>", TPR "T<id>", printed), 2 is "SIGINT Relay", 25 "Bunker".
// Factions 0 to 9 "Faction <i>"; faction 3 has doctrines "None", "Iron Wall"
// (page text "12") and "Storm" ("14"); faction 7 "None", "Free Hand" ("31").

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/support_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_sa_catalogue.h"
#include "document/force_document.h"
#include "document/force_document_view.h"
#include "force/bunker.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/squad_roster.h"
#include "pdf/pdf_document.h"
#include "saved_files/model_builder.h"

namespace document_test {

constexpr int WEAPON_RAIL = 0;
constexpr int WEAPON_FLAME = 1;
constexpr int WEAPON_MORTAR = 2;
constexpr int WEAPON_MAST = 3;
constexpr int WEAPON_HEAVY_RAIL = 4;
constexpr int UPGRADE_A = 0;
constexpr int UPGRADE_B = 1;
constexpr int UPGRADE_LOW = 2;
constexpr int UPGRADE_AMP = 3;
constexpr int UPGRADE_MULTI = 4;

// The catalogues of every test force; built once.
struct Catalogues {
    WeaponManager weapons;
    SAManager sas;
    WeaponSAManager weaponSAs;
    UpgradeManager upgrades;
    SupportManager support;  // its purchases belong to the force: use a copy
    FactionTable factions;
};
const Catalogues& SharedCatalogues();
// A catalogue set of its own, as the shared one, for a test that adds records.
std::unique_ptr<Catalogues> NewCatalogues();
// A weapon as the test catalogues hold theirs: RAVs below 0 are missing, sa6 the
// weapon SA in slot 6 (-1 none).
void AddWeapon(WeaponManager& weapons, const wxString& name, int range, int rav1, int rav2, const wxString& cardText,
               int tv, int sa6);

struct TestForce {
    TestForce();
    explicit TestForce(const Catalogues& catalogues);

    // A model kept for the life of the force.
    const Model* AddModel(const ModelBuilder& builder);
    // A vehicle, infantry or other model of the given name.
    const Model* Vehicle(const wxString& name = "Test Vehicle", bool official = true);
    const Model* Infantry(const wxString& name = "Test Trooper");
    // A squad of the class and task, its global index.
    int AddSquad(int squadClass = Squad::CLASS_PRIMARY, int task = 1);
    SquadMember* Buy(int squad, const Model* model);
    // Buys an upgrade for member m of squad s, at the given cost.
    void BuyUpgrade(int s, int m, int upgradeId, int cost = 0);
    // A bunker of the given spaces with an optional weapon.
    void AddBunker(int spaces = 1, int weaponId = -1, bool turret = false);

    ForceDocumentView View();

    const Catalogues& cat;
    SupportManager support;
    SquadRoster roster;
    ForceBudget budget;
    C3Tally c3;
    BunkerList bunkers;
    std::deque<Model> models;

    // What View() fills in beside the references.
    wxString forceName = "Test Force";
    wxString factionText = "Faction 3";
    int factionId = 3;
    bool customFaction = false;
    int doctrineSelection = 0;
    wxString doctrineName;
    int doctrineId = 0;
    bool userModels = false;
    wxString playerName = "Player One";
    wxString playerHandle = "P1";
    wxString playerEmail = "p1@example.org";
    bool printEveryModel = true;
    int printDetail = 1;
    bool printReference = true;
};

// A document set up as the writer sets it up, with one page.
std::unique_ptr<PdfDocument> NewDocument();

// The text operations of the record, optionally on one page only.
std::vector<PdfDrawOp> Texts(const PdfDocument& pdf, int page = 0);
std::vector<PdfDrawOp> Rects(const PdfDocument& pdf, int page = 0);
// The first text operation with exactly this text; a failed expectation and a
// default operation when there is none.
PdfDrawOp FindText(const PdfDocument& pdf, const wxString& text);
bool HasText(const PdfDocument& pdf, const wxString& text);
int CountText(const PdfDocument& pdf, const wxString& text);

inline bool Near(double a, double b, double eps = 1e-6)
{
    return std::fabs(a - b) < eps;
}

}  // namespace document_test
