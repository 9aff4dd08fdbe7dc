// The sample base folder must read back with the programs' own readers and
// hold the records that the rules look up by id, with the flags those rules
// expect, so that both programs start on it and behave sensibly.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <wx/filefn.h>

#include "data_file.h"
#include "data_stream.h"
#include "faction_table.h"
#include "sa_catalogue.h"
#include "sample_base.h"
#include "support_catalogue.h"
#include "temp_base_folder.h"
#include "vocabulary.h"
#include "weapon_catalogue.h"
#include "weapon_sa_catalogue.h"

namespace {

const AppKind BOTH_APPS[] = {AppKind::Construction, AppKind::ForceManager};

// SA ids that the rules of either program name.
const int NAMED_SA_IDS[] = {8,  9,  12, 14, 24, 25, 33, 35, 36, 39, 44, 46, 51, 52, 55,
                            60, 62, 63, 64, 65, 66, 67, 70, 74, 75, 76};
// SAs that models receive without buying them.
const int AUTOMATIC_SA_IDS[] = {8, 9, 14, 24, 25, 35, 36, 46, 52, 55};
constexpr int CRUISE_MISSILE_ID = 52;

class SampleBase : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WriteSampleBaseFolder(folder)); }

    wxString Data(DataFile file) const { return DataFilePath(folder, file); }

    void LoadSAs()
    {
        ASSERT_EQ(LoadSAFile(Data(DataFile::SpecialAbilities), sas), DataFileStatus::Ok);
    }

    const SARecord& SA(int id) const
    {
        static const SARecord none;
        const SARecord* record = sas.FindByID(id);
        EXPECT_NE(record, nullptr) << "SA " << id;
        return record ? *record : none;
    }

    TempBaseFolder base;
    const wxString folder = base.File("sample");
    SAManager sas;
};

TEST_F(SampleBase, CreatesTheFoldersAndDataFiles)
{
    for (const char* sub : {"data", "data/fonts", "data/logs", "data/icon", "data/background", "models/official",
                            "models/official/images", "models/user", "forces", "pdf", "pdf/forces", "pdf/models"})
        EXPECT_TRUE(wxDirExists(folder + "/" + sub)) << sub;
    for (DataFile file : {DataFile::Weapons, DataFile::SpecialAbilities, DataFile::WeaponSA, DataFile::Support,
                          DataFile::Factions})
        EXPECT_TRUE(wxFileExists(Data(file))) << Data(file);
}

TEST_F(SampleBase, RewritesAnExistingFolderButNotAPathThatIsAFile)
{
    EXPECT_TRUE(WriteSampleBaseFolder(folder));
    WeaponManager weapons;
    EXPECT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, AppKind::ForceManager), DataFileStatus::Ok);

    base.Write("plain-file", "x");
    EXPECT_FALSE(WriteSampleBaseFolder(base.File("plain-file")));
    EXPECT_FALSE(WriteSampleBaseFolder(""));
}

TEST_F(SampleBase, WeaponsReadInBothProgramsWithUniqueNames)
{
    for (AppKind app : BOTH_APPS) {
        WeaponManager weapons;
        ASSERT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, app), DataFileStatus::Ok);
        // Old model files name the first WEAPON_TYPE_COUNT weapons by position;
        // the rules single out weapon 52.
        ASSERT_GT(weapons.GetCount(), CRUISE_MISSILE_ID);
        ASSERT_GE(weapons.GetCount(), WEAPON_TYPE_COUNT);
        // Every lookup by name takes the first record of a name: a repeated
        // name would hide a weapon.
        for (int i = 0; i < weapons.GetCount(); ++i) {
            const WeaponRecord& w = weapons.GetRecord(i);
            EXPECT_EQ(weapons.GetIDByName(w.GetName()), w.GetID()) << w.GetName();
            EXPECT_GT(w.GetMaxCount(), 0) << w.GetName();
        }
    }
}

TEST_F(SampleBase, WeaponReferencesPointAtExistingRecords)
{
    WeaponManager weapons;
    ASSERT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, AppKind::ForceManager), DataFileStatus::Ok);
    WeaponSAManager weaponSAs;
    ASSERT_EQ(LoadWeaponSAFile(Data(DataFile::WeaponSA), weaponSAs), DataFileStatus::Ok);
    LoadSAs();

    int withWeaponSA = 0;
    int withGrantedSA = 0;
    for (int i = 0; i < weapons.GetCount(); ++i) {
        const WeaponRecord& w = weapons.GetRecord(i);
        for (int slot = 1; slot <= WeaponRecord::SA_SLOTS; ++slot) {
            const int index = w.GetWeaponSA(slot);
            if (index < 0)
                continue;
            ++withWeaponSA;
            EXPECT_LT(index, weaponSAs.GetCount()) << w.GetName() << " slot " << slot;
        }
        if (w.GetGrantedSA() >= 0) {
            ++withGrantedSA;
            EXPECT_NE(sas.GetNameByID(w.GetGrantedSA()), "None") << w.GetName();
        }
    }
    EXPECT_GT(withWeaponSA, 0);
    EXPECT_GT(withGrantedSA, 0);
}

TEST_F(SampleBase, TheCruiseMissileIsASingleAmmoWeaponThatCannotBeModified)
{
    WeaponManager weapons;
    ASSERT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, AppKind::Construction), DataFileStatus::Ok);
    const wxString name = weapons.GetNameByID(CRUISE_MISSILE_ID);
    EXPECT_EQ(name, "Cruise Missile Launcher");  // the name the refusal of a pair uses
    EXPECT_EQ(weapons.GetMaxCountByID(CRUISE_MISSILE_ID), 1);
    EXPECT_TRUE(weapons.UsesAmmoByName(name));
    EXPECT_FALSE(weapons.CanBeAmpedByName(name));
}

// The designer's filter per model kind at that kind's largest damage track.
struct KindCase {
    const char* kind;
    int sizeLimit;
    bool aircraft, zek, quad, vehicle, infantry, poweredArmor;
};

TEST_F(SampleBase, EveryModelKindHasWeaponsToChooseFrom)
{
    WeaponManager weapons;
    ASSERT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, AppKind::Construction), DataFileStatus::Ok);
    const KindCase cases[] = {
        {"aircraft", 6, true, false, false, false, false, false},
        {"walker ZEK", 12, false, true, false, false, false, false},
        {"quad ZEK", 12, false, true, true, false, false, false},
        {"vehicle", 8, false, false, false, true, false, false},
        {"infantry", 3, false, false, false, false, true, false},
        {"powered armour", 3, false, false, false, false, false, true},
    };
    for (const KindCase& c : cases) {
        weapons.SetFilter(c.sizeLimit, c.aircraft, c.zek, c.quad, c.vehicle, c.infantry, c.poweredArmor);
        EXPECT_GE(weapons.GetAvailableCount(), 4) << c.kind;
        bool ammo = false;
        bool modifiable = false;
        for (int i = 0; i < weapons.GetAvailableCount(); ++i) {
            ammo = ammo || weapons.UsesAmmoByName(weapons.GetAvailableName(i));
            modifiable = modifiable || weapons.CanBeAmpedByName(weapons.GetAvailableName(i));
        }
        // Ammunition SAs and weapon modifications need such weapons.
        EXPECT_TRUE(ammo) << c.kind;
        EXPECT_TRUE(modifiable) << c.kind;
    }
}

TEST_F(SampleBase, EverySAIdTheRulesNameExistsOnce)
{
    LoadSAs();
    ASSERT_GT(sas.GetCount(), 76);
    for (int id : NAMED_SA_IDS)
        EXPECT_NE(sas.GetNameByID(id), "None") << "SA " << id;
    // Names are the key of every lookup by name, ids follow the file positions.
    std::set<wxString> names;
    for (int id = 0; id < sas.GetCount(); ++id) {
        const wxString name = sas.GetNameByID(id);
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(sas.GetIDByName(name), id) << name;
    }
}

TEST_F(SampleBase, NamedSAsCarryTheFlagsTheirRulesNeed)
{
    LoadSAs();
    for (int id : AUTOMATIC_SA_IDS)
        EXPECT_FALSE(SA(id).IsPurchasable()) << "SA " << id << " comes automatically";
    for (int id : {39, 70})
        EXPECT_TRUE(SA(id).IsReinforced()) << "SA " << id;
    for (int id : {65, 74, 75})
        EXPECT_TRUE(SA(id).IsCombatEngineer()) << "SA " << id;
    for (int id : {66, 67, 76})
        EXPECT_TRUE(SA(id).IsFIST()) << "SA " << id;
    for (int id : {51, 60, 62, 63, 64, 65, 66, 74, 75, 76, 39, 33, 44})
        EXPECT_TRUE(SA(id).IsPurchasable()) << "SA " << id;
    // Transport carries and is counted: several copies, shown with "x".
    EXPECT_GT(SA(51).GetMaxCount(), 1);
    EXPECT_TRUE(SA(51).IsMultiplied());

    // Only SAs 33 and 44 record the weapon they modify; any other SA with a RAV
    // bonus could never be bought, so the modifying SAs are exactly these two.
    for (int id = 0; id < sas.GetCount(); ++id) {
        const bool modifies = SA(id).GetRAV1Bonus() != 0 || SA(id).GetRAV2Bonus() != 0;
        EXPECT_EQ(modifies, id == 33 || id == 44) << "SA " << id;
    }
    // The designer qualifies a Transport model by the flag, the force manager by
    // SA 51: they agree only when SA 51 alone has the flag.
    for (int id = 0; id < sas.GetCount(); ++id)
        EXPECT_EQ(SA(id).GetFlag19(), id == 51) << "SA " << id;
}

TEST_F(SampleBase, SAReferencesAndOnePerModelKindsAreUsable)
{
    LoadSAs();
    int kinds[10] = {};
    int chassisWithBonus = 0;
    int needsAmmo = 0;
    int withPrerequisite = 0;
    int withGrants = 0;
    for (int id = 0; id < sas.GetCount(); ++id) {
        const SARecord& r = SA(id);
        for (int granted : {r.GetGrantedSA1(), r.GetGrantedSA2(), r.GetGrantedSA3()})
            if (granted >= 0) {
                ++withGrants;
                EXPECT_NE(sas.GetNameByID(granted), "None") << r.GetName();
                EXPECT_NE(granted, id) << r.GetName();
            }
        if (r.GetPrerequisiteSA() != -1) {
            ++withPrerequisite;
            ASSERT_NE(sas.FindByID(r.GetPrerequisiteSA()), nullptr) << r.GetName();
            EXPECT_TRUE(SA(r.GetPrerequisiteSA()).IsPurchasable()) << r.GetName();
        }
        if (!r.IsPurchasable())
            continue;
        const bool kind[10] = {r.IsActivePhasedArray(), r.IsArmorSA(),          r.IsECM(),
                               r.IsFireproof(),         r.IsChassisModification(), r.IsTargetingComputer(),
                               r.IsReinforced(),        r.IsFIST(),             r.IsCombatEngineer(),
                               r.IsAntiAircraft()};
        for (int k = 0; k < 10; ++k)
            kinds[k] += kind[k];
        chassisWithBonus += r.IsChassisModification() && r.GetSizeBonus() > 0;
        needsAmmo += r.NeedsAmmoWeapon();
    }
    for (int k = 0; k < 10; ++k)
        EXPECT_GT(kinds[k], 0) << "one-per-model kind " << k;
    EXPECT_GT(chassisWithBonus, 0);
    EXPECT_GT(needsAmmo, 0);
    EXPECT_GT(withPrerequisite, 0);
    EXPECT_GT(withGrants, 0);
}

TEST_F(SampleBase, FactionsFitTheRolesTheForceManagerGivesTheirIds)
{
    for (AppKind app : BOTH_APPS) {
        auto table = std::make_unique<FactionTable>();
        ASSERT_EQ(LoadFactionsFile(Data(DataFile::Factions), *table, app), DataFileStatus::Ok);
        ASSERT_GE(table->GetFactionCount(), 10);
        const char* names[] = {nullptr,  "Quessa",      "Ostrel",  "Dunmar", "Halvek",
                               "Sornath", "Kelmir", "Independent", "Vintaro", "Open"};
        for (int f = 1; f <= 9; ++f)
            EXPECT_EQ(table->GetFactionName(f), names[f]) << "faction " << f;
        bool anyHidden = false;
        for (int f = 0; f < table->GetFactionCount(); ++f) {
            anyHidden = anyHidden || table->IsFactionHidden(f);
            // Squad sizes beyond these caps are cut by the squad size table.
            EXPECT_LE(table->GetSquadSize(f, 4), 8) << "faction " << f;
            EXPECT_LE(table->GetSquadSize(f, 5), 6) << "faction " << f;
        }
        EXPECT_TRUE(anyHidden);
        // The designer offers faction 9 to mark models that every force may field.
        EXPECT_FALSE(table->IsFactionHidden(9));
    }
}

TEST_F(SampleBase, EveryDoctrineIdIsOfferedAndSquadSizesCoverEveryPosition)
{
    auto table = std::make_unique<FactionTable>();
    ASSERT_EQ(LoadFactionsFile(Data(DataFile::Factions), *table, AppKind::ForceManager), DataFileStatus::Ok);
    std::set<int> offered;
    for (int f = 0; f < table->GetFactionCount(); ++f) {
        ASSERT_GE(table->GetDoctrineCount(f), 1) << "faction " << f;
        // Position 0 is the plain doctrine; squad sizes exist for positions 0 to 2 only.
        EXPECT_EQ(table->GetDoctrineValue(f, 0), 0) << "faction " << f;
        EXPECT_LE(table->GetDoctrineCount(f), 3) << "faction " << f;
        if (table->IsFactionHidden(f) || f == 9)
            continue;
        for (int d = 0; d < table->GetDoctrineCount(f); ++d)
            if (!table->IsDoctrineHidden(f, d))
                offered.insert(table->GetDoctrineValue(f, d));
    }
    for (int id = 0; id <= 10; ++id)
        EXPECT_EQ(offered.count(id), 1u) << "doctrine id " << id;
    // Doctrines 2 and 3 bring Halvek and Sornath allies to Vintaro.
    std::set<int> vintaro;
    for (int d = 0; d < table->GetDoctrineCount(8); ++d)
        vintaro.insert(table->GetDoctrineValue(8, d));
    EXPECT_EQ(vintaro, (std::set<int>{0, 2, 3}));
}

TEST_F(SampleBase, EveryAffiliationHasAManufacturerList)
{
    auto table = std::make_unique<FactionTable>();
    ASSERT_EQ(LoadFactionsFile(Data(DataFile::Factions), *table, AppKind::Construction), DataFileStatus::Ok);
    bool anyHidden = false;
    for (int f = 0; f < table->GetFactionCount(); ++f) {
        EXPECT_GE(table->GetManufacturerCount(f), 1) << "faction " << f;
        EXPECT_FALSE(table->IsManufacturerHidden(f, 0)) << "faction " << f;
        for (int m = 0; m < table->GetManufacturerCount(f); ++m)
            anyHidden = anyHidden || table->IsManufacturerHidden(f, m);
    }
    EXPECT_TRUE(anyHidden);
}

TEST_F(SampleBase, SupportItemsAndWeaponSAsRead)
{
    WeaponSAManager weaponSAs;
    ASSERT_EQ(LoadWeaponSAFile(Data(DataFile::WeaponSA), weaponSAs), DataFileStatus::Ok);
    EXPECT_GE(weaponSAs.GetCount(), 5);

    SupportManager support;
    ASSERT_EQ(LoadSupportFile(Data(DataFile::Support), support), DataFileStatus::Ok);
    EXPECT_GE(support.GetCount(), 12);
    EXPECT_LT(support.GetCount(), support.GetRecordCount());  // one item is kept but not offered
    int engineer = 0, fist = 0, onePerSquad = 0;
    for (int id = 0; id < support.GetRecordCount(); ++id) {
        engineer += support.NeedsCombatEngineerByID(id);
        fist += support.NeedsFISTByID(id);
        onePerSquad += support.IsOnePerSquadByID(id);
    }
    EXPECT_GT(engineer, 0);
    EXPECT_GT(fist, 0);
    EXPECT_GT(onePerSquad, 0);
}

}  // namespace
