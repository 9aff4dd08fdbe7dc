/*
 * Loads a sample base folder's catalogues and models into SampleForce's members, then fills the
 * roster, upgrades, support, bunkers and C3 with fixed choices, and hands everything to a
 * ForceDocumentView. Load has to come first: Build indexes the library and the upgrade catalogue,
 * and divides by the library's model count, which Load has ensured is not zero. View adds fixed
 * force and player text to the members.
 */
#include "sample_force/sample_force.h"

#include <cstdio>

#include "catalogues/vocabulary.h"
#include "io/data_file.h"
#include "library/model_file_reader.h"
#include "library/model_library.h"
#include "ui/app_kind.h"

namespace {

// Turns a status into a bool and prints the failed file's name, so the loads can chain with || and
// stop at the first failure.
bool Report(const char* what, DataFileStatus status)
{
    if (status != DataFileStatus::Ok)
        std::fprintf(stderr, "could not read the sample %s\n", what);
    return status == DataFileStatus::Ok;
}

}  // namespace

bool SampleForce::Load(const wxString& base)
{
    baseFolder = base;
    upgrades.SetCatalogues(&sas, &weapons);
    if (!Report("weapons", LoadWeaponsFile(DataFilePath(base, DataFile::Weapons), weapons, AppKind::ForceManager)) ||
        !Report("special abilities", LoadSAFile(DataFilePath(base, DataFile::SpecialAbilities), sas)) ||
        !Report("weapon SAs", LoadWeaponSAFile(DataFilePath(base, DataFile::WeaponSA), weaponSAs)) ||
        !Report("upgrades", LoadUpgradesFile(DataFilePath(base, DataFile::Upgrades), upgrades)) ||
        !Report("support items", LoadSupportFile(DataFilePath(base, DataFile::Support), support)) ||
        !Report("factions",
                LoadFactionsFile(DataFilePath(base, DataFile::Factions), factions, AppKind::ForceManager)))
        return false;
    upgrades.ApplySort();
    // The reader needs the weapons, SAs and faction count, so it can only be made once those files
    // have loaded.
    ModelFileReader reader(weapons, sas, factions.GetFactionCount());
    bool failed = false;
    // The failed flag is not consulted; only an empty library stops Load.
    LoadModelLibrary(base, reader, library, failed);
    if (library.GetLibraryCount() == 0) {
        std::fprintf(stderr, "no sample models\n");
        return false;
    }
    return true;
}

void SampleForce::Build(int unitCount, int bunkerCount)
{
    budget.SetTotalFromText("9999999");
    // Infantry into Infantry squads, the rest into Attack squads, every fifth
    // squad a Recon squad.
    const int models = library.GetLibraryCount();
    // inSquad starts at 4 so the first unit opens a squad, and a new squad opens every fourth
    // unit. Models cycle through the library: with 3 models, units 0..5 use 0, 1, 2, 0, 1, 2.
    int squad = -1;
    int inSquad = 4;
    for (int u = 0; u < unitCount; ++u) {
        const Model* model = library.GetLibraryModel(u % models);
        if (inSquad == 4) {
            const int squads = roster.GetSquadCount();
            // A squad's kind follows its first model: infantry gives CLASS_PRIMARY with 2;
            // otherwise the fifth, tenth and later squads give CLASS_SECONDARY with 4, and the
            // rest CLASS_PRIMARY with 1.
            squad = model->GetType() == MT_INFANTRY ? roster.AddSquad(Squad::CLASS_PRIMARY, 2)
                    : squads % 5 == 4             ? roster.AddSquad(Squad::CLASS_SECONDARY, 4)
                                                  : roster.AddSquad(Squad::CLASS_PRIMARY, 1);
            inSquad = 0;
        }
        roster.AddModelToSquad(model, squad);
        ++inSquad;
    }
    // A few upgrades: a crew grade, extended magazines twice, the drop
    // capsules for the first member of every third squad, and an Amp.
    const auto buy = [this](int s, int m, int id) {
        SquadMember* member = roster.GetMember(s, m);
        // A member index beyond the squad's size is skipped, so a short last squad gets fewer
        // upgrades.
        if (!member)
            return;
        roster.AddMemberUpgrade(s, m, id, upgrades.GetCost(id, member->GetModel().GetSize()),
                                upgrades.GetValue6ByID(id), upgrades.GetValue8ByID(id));
        // The Amp applies to the model's first weapon system; a model without one gets the upgrade
        // but no Amp setting.
        if (upgrades.IsAmpByID(id) && member->GetModel().GetWeaponSystemCount() > 0)
            member->SetAmp(member->GetModel().GetWeaponSystemId(0), upgrades.GetValue10ByID(id),
                           upgrades.GetValue11ByID(id));
    };
    // Each squad gets id 1 on member 0, id 20 twice on member 1 and id 3 on member 2; squads 0, 3,
    // 6 and so on also get id 33 on member 0.
    for (int s = 0; s < roster.GetSquadCount(); ++s) {
        buy(s, 0, 1);
        buy(s, 1, 20);
        buy(s, 1, 20);
        buy(s, 2, 3);
        if (s % 3 == 0)
            buy(s, 0, 33);
    }
    support.AddPurchase(0, 2);
    support.AddPurchase(2, 1);
    support.AddPurchase(4, 1);
    // Bunker b gets b % 3 spaces (0, 1, 2 repeating); even bunkers get weapon 1 at its TV, with a
    // turret for b = 0, 4, 8 and so on.
    for (int b = 0; b < bunkerCount; ++b) {
        bunkers.Add();
        bunkers.AddSpaces(b, b % 3);
        if (b % 2 == 0) {
            bunkers.SetWeapon(b, 1, weapons.GetTVByID(1));
            bunkers.SetTurret(b, b % 4 == 0);
        }
    }
    c3.SetBonusFromText("2");
    c3.AddSquadC3(roster.GetSquadCount());
}

ForceDocumentView SampleForce::View() const
{
    ForceDocumentView view(roster, budget, c3, bunkers, support, upgrades, weapons, sas, weaponSAs, factions);
    view.forceName = "Sample Strike Group";
    view.factionText = factions.GetFactionName(faction);
    view.factionId = faction;
    // The selection is 1 when the faction has more doctrines than the doctrine index, otherwise 0.
    view.doctrineSelection = factions.GetDoctrineCount(faction) > doctrine ? 1 : 0;
    view.doctrineName = factions.GetDoctrineName(faction, doctrine);
    view.doctrineId = doctrine;
    view.playerName = "Sample Player";
    view.playerHandle = "Sampler";
    view.playerEmail = "player@example.org";
    view.printDetail = 2;
    view.fontFolderBase = baseFolder;
    return view;
}
