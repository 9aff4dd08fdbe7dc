#pragma once
// Small catalogues for the model file reader's tests, written as data files
// into the test's base folder and read back with the programs' own readers.
//
// Weapons 0 to 59 are "Gun <id>" (1 hard point, TV 10, at most 4 mounts), but:
// weapon 3 may not be modified, weapon 7 grants SA 51, weapon 8 may be mounted
// once, weapon 9 costs 5 hard points, weapon 10 is named "Rocket Pod (6)".
// SAs 0 to 79 are "SA <id>", free and offered to every kind of model, but: 33
// and 44 modify weapons, 39 and 70 are of the reinforced kind, 51 is
// "Transport", 60 is not offered to powered armor. Ten factions.

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "fixtures/factions_fixture.h"
#include "fixtures/sa_fixture.h"
#include "fixtures/weapons_fixture.h"
#include "io/data_file.h"
#include "library/model_file_reader.h"
#include "saved_files/model_file_fixture.h"
#include "temp_base_folder.h"

namespace reader_catalogues {

constexpr int WEAPON_COUNT = 60;
constexpr int SA_COUNT = 80;
constexpr int FACTION_COUNT = 10;

constexpr int WEAPON_NOT_MODIFIABLE = 3;
constexpr int WEAPON_GRANTS_TRANSPORT = 7;
constexpr int WEAPON_ONCE = 8;
constexpr int WEAPON_HEAVY = 9;
constexpr int WEAPON_BRACKET_NAME = 10;
constexpr int WEAPON_NEVER_PAIRED = 52;

constexpr int SA_MOD_33 = 33;
constexpr int SA_MOD_44 = 44;
constexpr int SA_REINFORCED = 39;
constexpr int SA_DOUBLY_REINFORCED = 70;
constexpr int SA_TRANSPORT = 51;
constexpr int SA_NOT_FOR_POWERED_ARMOR = 60;
constexpr int SA_HARD_CHASSIS = 24;
constexpr int SA_SOFT_CHASSIS = 46;

inline std::vector<WeaponFixture> Weapons()
{
    std::vector<WeaponFixture> weapons;
    for (int id = 0; id < WEAPON_COUNT; ++id) {
        WeaponFixture w;
        w.name = wxString::Format("Gun %d", id);
        w.forAircraft = w.forZEK = w.forQuadZEK = w.forVehicle = w.forInfantry = w.forPoweredArmor = true;
        weapons.push_back(w);
    }
    weapons[WEAPON_NOT_MODIFIABLE].cannotBeAmped = true;
    weapons[WEAPON_GRANTS_TRANSPORT].grantedSA = SA_TRANSPORT;
    weapons[WEAPON_ONCE].maxCount = 1;
    weapons[WEAPON_HEAVY].hardPoints = 5.0;
    weapons[WEAPON_BRACKET_NAME].name = "Rocket Pod (6)";
    return weapons;
}

inline std::vector<SAFixture> SpecialAbilities()
{
    std::vector<SAFixture> sas;
    for (int id = 0; id < SA_COUNT; ++id) {
        SAFixture sa;
        sa.name = wxString::Format("SA %d", id);
        sa.maxCount = 1;
        sa.forAircraft = sa.forFixedWing = sa.forZEK = sa.forQuadZEK = true;
        sa.forVehicle = sa.forGravVehicle = sa.forInfantry = sa.forPoweredArmor = true;
        sas.push_back(sa);
    }
    sas[SA_MOD_33].rav1Bonus = 1;
    sas[SA_MOD_33].rav2Bonus = 1;
    sas[SA_MOD_33].tv = 3;
    sas[SA_MOD_44].rav1Bonus = 2;
    sas[SA_MOD_44].tv = 6;
    sas[SA_REINFORCED].isReinforced = true;
    sas[SA_REINFORCED].tv = 10;
    sas[SA_DOUBLY_REINFORCED].isReinforced = true;
    sas[SA_DOUBLY_REINFORCED].tv = 25;
    sas[SA_TRANSPORT].name = "Transport";
    sas[SA_NOT_FOR_POWERED_ARMOR].forPoweredArmor = false;
    return sas;
}

inline std::vector<FactionFixture> Factions()
{
    std::vector<FactionFixture> factions(FACTION_COUNT);
    for (int i = 0; i < FACTION_COUNT; ++i)
        factions[static_cast<std::size_t>(i)].name = wxString::Format("Faction %d", i);
    return factions;
}

// The three catalogues, read from files written into the base folder.
struct Catalogues {
    std::unique_ptr<WeaponManager> weapons = std::make_unique<WeaponManager>();
    std::unique_ptr<SAManager> sas = std::make_unique<SAManager>();
    std::unique_ptr<FactionTable> factions = std::make_unique<FactionTable>();

    explicit Catalogues(const TempBaseFolder& base)
    {
        base.Write("data/weapons.dat", WeaponsFileBytes(Weapons()));
        base.Write("data/sa.dat", SAFileBytes(SpecialAbilities()));
        base.Write("data/factions.dat", FactionsFileBytes(Factions()));
        EXPECT_EQ(LoadWeaponsFile(base.File("data/weapons.dat"), *weapons, AppKind::ForceManager),
                  DataFileStatus::Ok);
        EXPECT_EQ(LoadSAFile(base.File("data/sa.dat"), *sas), DataFileStatus::Ok);
        EXPECT_EQ(LoadFactionsFile(base.File("data/factions.dat"), *factions, AppKind::ForceManager),
                  DataFileStatus::Ok);
    }
};

// Stored weapons: a single weapon, an " (M)" pair and an " (S)" pair by code.
inline ModelFileWeapon Single(int id) { return {MakeWeaponCode(id, PairMark::None), wxString()}; }
inline ModelFileWeapon Matched(int id) { return {MakeWeaponCode(id, PairMark::Matched), wxString()}; }
inline ModelFileWeapon SameLocation(int id) { return {MakeWeaponCode(id, PairMark::SameLocation), wxString()}; }
// A weapon as the oldest files name it: its old table name, which stands for
// the catalogue weapon at that position.
inline ModelFileWeapon Legacy(int id) { return {0, WEAPON_TYPE_NAMES[id]}; }

}  // namespace reader_catalogues

// Readable results in test failures.
inline void PrintTo(ModelFileResult result, std::ostream* out)
{
    switch (result) {
    case ModelFileResult::Loaded: *out << "Loaded"; return;
    case ModelFileResult::Failed: *out << "Failed"; return;
    case ModelFileResult::Skipped: *out << "Skipped"; return;
    }
    *out << static_cast<int>(result);
}
