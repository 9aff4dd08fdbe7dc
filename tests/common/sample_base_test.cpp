// The sample base folder must read back with the programs' own readers and
// hold the records that the rules look up by id, with the flags those rules
// expect, so that both programs start on it and behave sensibly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include <wx/filefn.h>
#include <wx/image.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/support_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_sa_catalogue.h"
#include "io/data_file.h"
#include "io/data_stream.h"
#include "model/model_record.h"
#include "sample_base/sample_base.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

// Files read by both programs are loaded once per program, so a file that parses for one program
// but not the other fails.
const AppKind BOTH_APPS[] = {AppKind::Construction, AppKind::ForceManager};

// SA ids that the rules of either program name.
const int NAMED_SA_IDS[] = {8,  9,  12, 14, 24, 25, 33, 35, 36, 39, 44, 46, 51, 52, 55,
                            60, 62, 63, 64, 65, 66, 67, 70, 74, 75, 76};
// Upgrade ids that the force builder's rules name.
const int NAMED_UPGRADE_IDS[] = {1, 3, 4, 9, 10, 11, 16, 17, 18, 28, 33, 39};
// Cards mark the first entry above this card order as the start of the upgrades.
constexpr int UPGRADE_CARD_ORDER_FLOOR = 10000;

// SAs that models receive without buying them.
const int AUTOMATIC_SA_IDS[] = {8, 9, 14, 24, 25, 35, 36, 46, 52, 55};
// Used both as an id and as a bound: the weapon count must exceed it for the id to exist.
constexpr int CRUISE_MISSILE_ID = 52;

// Each test gets a freshly written sample folder inside its own temporary base. The catalogue
// managers stay empty until a test calls the matching Load helper.
class SampleBase : public ::testing::Test {
protected:
    // A failed write stops the test before its body runs, so no test reads a half-written folder.
    void SetUp() override { ASSERT_TRUE(WriteSampleBaseFolder(folder)); }

    // Maps a data file kind to its path inside this test's sample folder.
    wxString Data(DataFile file) const { return DataFilePath(folder, file); }

    // As a void helper, a failed ASSERT ends only this helper. The failure is still recorded
    // against the test.
    void LoadSAs()
    {
        ASSERT_EQ(LoadSAFile(Data(DataFile::SpecialAbilities), sas), DataFileStatus::Ok);
    }

    // A missing id records a non-fatal failure and returns a default record. The test keeps
    // running and can still call getters on the result. The default is static, so the returned
    // reference stays valid after the call.
    const SARecord& SA(int id) const
    {
        static const SARecord none;
        const SARecord* record = sas.FindByID(id);
        EXPECT_NE(record, nullptr) << "SA " << id;
        return record ? *record : none;
    }

    void LoadUpgrades()
    {
        // As with LoadSAs, a failed ASSERT here ends only this helper.
        ASSERT_EQ(LoadUpgradesFile(Data(DataFile::Upgrades), upgrades), DataFileStatus::Ok);
    }

    // Same pattern as SA: a missing upgrade id records a failure and yields a static default
    // record.
    const UpgradeRecord& Upgrade(int id) const
    {
        static const UpgradeRecord none;
        const UpgradeRecord* record = upgrades.FindByID(id);
        EXPECT_NE(record, nullptr) << "upgrade " << id;
        return record ? *record : none;
    }

    TempBaseFolder base;
    // Declared after base because its initializer calls base.File, and members are initialized in
    // declaration order.
    const wxString folder = base.File("sample");
    SAManager sas;
    UpgradeManager upgrades;
};

// The writer must create the whole folder tree both programs expect, plus the six data files.
TEST_F(SampleBase, CreatesTheFoldersAndDataFiles)
{
    for (const char* sub : {"data", "data/fonts", "data/logs", "data/icon", "data/background", "models/official",
                            "models/official/images", "models/user", "forces", "pdf", "pdf/forces", "pdf/models"})
        EXPECT_TRUE(wxDirExists(folder + "/" + sub)) << sub;
    for (DataFile file : {DataFile::Weapons, DataFile::SpecialAbilities, DataFile::WeaponSA, DataFile::Upgrades,
                          DataFile::Support, DataFile::Factions})
        EXPECT_TRUE(wxFileExists(Data(file))) << Data(file);
}

// Writing over an existing sample folder must succeed and leave readable data. A path that is a
// plain file, or an empty path, must make the writer return false.
TEST_F(SampleBase, RewritesAnExistingFolderButNotAPathThatIsAFile)
{
    // SetUp already wrote the folder once, so this call writes over existing files.
    EXPECT_TRUE(WriteSampleBaseFolder(folder));
    WeaponManager weapons;
    EXPECT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, AppKind::ForceManager), DataFileStatus::Ok);

    base.Write("plain-file", "x");
    // A plain file now sits at this path, so there is no folder to write into.
    EXPECT_FALSE(WriteSampleBaseFolder(base.File("plain-file")));
    EXPECT_FALSE(WriteSampleBaseFolder(""));
}

TEST_F(SampleBase, WeaponsReadInBothProgramsWithUniqueNames)
{
    for (AppKind app : BOTH_APPS) {
        WeaponManager weapons;
        // ASSERT, so the count checks below never run on a partly loaded table.
        ASSERT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, app), DataFileStatus::Ok);
        // Old model files name the first WEAPON_TYPE_COUNT weapons by position;
        // the rules single out weapon 52.
        ASSERT_GT(weapons.GetCount(), CRUISE_MISSILE_ID);
        // WEAPON_TYPE_COUNT weapons must exist for the positional references the comment above
        // describes.
        ASSERT_GE(weapons.GetCount(), WEAPON_TYPE_COUNT);
        // Every lookup by name takes the first record of a name: a repeated
        // name would hide a weapon.
        for (int i = 0; i < weapons.GetCount(); ++i) {
            const WeaponRecord& w = weapons.GetRecord(i);
            // If a name appeared twice, the later record would get the earlier record's id back
            // here and fail.
            EXPECT_EQ(weapons.GetIDByName(w.GetName()), w.GetID()) << w.GetName();
            // A weapon with a maximum count of 0 could never be mounted.
            EXPECT_GT(w.GetMaxCount(), 0) << w.GetName();
        }
    }
}

// Every weapon SA slot that is used must index inside the weapon SA table. Every granted SA must
// resolve to a named SA. The test treats the name "None" as the mark of an unknown id.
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
            // A negative slot value means the slot is empty.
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
    // These counters make sure the sample has references to check at all, so the loop cannot pass
    // with nothing to test.
    EXPECT_GT(withWeaponSA, 0);
    EXPECT_GT(withGrantedSA, 0);
}

// Checks weapon 52's name, a maximum of one mount, ammunition use and that it cannot be amped, as
// the program's rules for it expect.
TEST_F(SampleBase, TheCruiseMissileIsASingleAmmoWeaponThatCannotBeModified)
{
    WeaponManager weapons;
    ASSERT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, AppKind::Construction), DataFileStatus::Ok);
    const wxString name = weapons.GetNameByID(CRUISE_MISSILE_ID);
    // A changed name here fails even when the other flags still hold.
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

// For each model kind, the designer's filter must leave at least four weapons, among them at least
// one that uses ammunition and one that can be amped.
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
        // The same manager is reused, so each case sets its own filter before reading the
        // available list.
        weapons.SetFilter(c.sizeLimit, c.aircraft, c.zek, c.quad, c.vehicle, c.infantry, c.poweredArmor);
        EXPECT_GE(weapons.GetAvailableCount(), 4) << c.kind;
        bool ammo = false;
        bool modifiable = false;
        for (int i = 0; i < weapons.GetAvailableCount(); ++i) {
            // The available list yields names, so both checks go through lookups by name.
            ammo = ammo || weapons.UsesAmmoByName(weapons.GetAvailableName(i));
            modifiable = modifiable || weapons.CanBeAmpedByName(weapons.GetAvailableName(i));
        }
        // Ammunition SAs and weapon modifications need such weapons.
        EXPECT_TRUE(ammo) << c.kind;
        EXPECT_TRUE(modifiable) << c.kind;
    }
}

// SA ids run from 0 to count - 1. Every named id must exist, every name must be unique, and each
// name must map back to its own id.
TEST_F(SampleBase, EverySAIdTheRulesNameExistsOnce)
{
    LoadSAs();
    // 76 is the highest named SA id, so the count must exceed it.
    ASSERT_GT(sas.GetCount(), 76);
    for (int id : NAMED_SA_IDS)
        EXPECT_NE(sas.GetNameByID(id), "None") << "SA " << id;
    // Names are the key of every lookup by name, ids follow the file positions.
    std::set<wxString> names;
    for (int id = 0; id < sas.GetCount(); ++id) {
        const wxString name = sas.GetNameByID(id);
        // insert reports false for a name already seen, which flags the duplicate.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(sas.GetIDByName(name), id) << name;
    }
}

// Automatic SAs must not be purchasable, and the named special kinds must carry their kind flag.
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
    // Every SA the rules let a player buy by id must be marked purchasable.
    for (int id : {51, 60, 62, 63, 64, 65, 66, 74, 75, 76, 39, 33, 44})
        EXPECT_TRUE(SA(id).IsPurchasable()) << "SA " << id;
    // Transport carries and is counted: several copies, shown with "x".
    EXPECT_GT(SA(51).GetMaxCount(), 1);
    EXPECT_TRUE(SA(51).IsMultiplied());

    // Only SAs 33 and 44 record the weapon they modify; any other SA with a RAV
    // bonus could never be bought, so the modifying SAs are exactly these two.
    for (int id = 0; id < sas.GetCount(); ++id) {
        // An SA counts as modifying when either RAV bonus is non-zero. That must be true for ids
        // 33 and 44 and false for every other id.
        const bool modifies = SA(id).GetRAV1Bonus() != 0 || SA(id).GetRAV2Bonus() != 0;
        EXPECT_EQ(modifies, id == 33 || id == 44) << "SA " << id;
    }
    // The designer qualifies a Transport model by the flag, the force manager by
    // SA 51: they agree only when SA 51 alone has the flag.
    for (int id = 0; id < sas.GetCount(); ++id)
        EXPECT_EQ(SA(id).GetFlag19(), id == 51) << "SA " << id;
}

// Granted SAs and prerequisites must resolve. Each of the ten one-per-model kinds must have at
// least one purchasable SA, as must a chassis modification with a size bonus and an SA that needs
// an ammunition weapon.
TEST_F(SampleBase, SAReferencesAndOnePerModelKindsAreUsable)
{
    LoadSAs();
    // Slot k counts purchasable SAs of kind k, in the order of the kind array below.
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
                // A granted id must exist and must not be the granting SA itself.
                EXPECT_NE(sas.GetNameByID(granted), "None") << r.GetName();
                EXPECT_NE(granted, id) << r.GetName();
            }
        if (r.GetPrerequisiteSA() != -1) {
            ++withPrerequisite;
            // ASSERT ends the test at the first prerequisite that does not resolve.
            ASSERT_NE(sas.FindByID(r.GetPrerequisiteSA()), nullptr) << r.GetName();
            // A prerequisite that could not be bought would make its dependent SA unobtainable.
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

// Both programs must read faction names 1 to 9 as listed, find at least one hidden faction, and
// stay within the squad size caps for the values 4 and 5.
TEST_F(SampleBase, FactionsFitTheRolesTheForceManagerGivesTheirIds)
{
    for (AppKind app : BOTH_APPS) {
        auto table = std::make_unique<FactionTable>();
        ASSERT_EQ(LoadFactionsFile(Data(DataFile::Factions), *table, app), DataFileStatus::Ok);
        ASSERT_GE(table->GetFactionCount(), 10);
        // Entry 0 is a placeholder; the loop below checks factions 1 to 9 only.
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
        // At least one hidden faction must exist, so the hiding path is exercised.
        EXPECT_TRUE(anyHidden);
        // The designer offers faction 9 to mark models that every force may field.
        EXPECT_FALSE(table->IsFactionHidden(9));
    }
}

// Each faction must have one to three doctrines with the plain doctrine first. The doctrines that
// visible factions other than 9 offer must cover every id from 0 to 10.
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
        // Faction 9 is skipped like the hidden factions, so its doctrines do not count toward
        // coverage.
        if (table->IsFactionHidden(f) || f == 9)
            continue;
        for (int d = 0; d < table->GetDoctrineCount(f); ++d)
            if (!table->IsDoctrineHidden(f, d))
                offered.insert(table->GetDoctrineValue(f, d));
    }
    // The set holds each value once, so a count of 1 means the id is offered at least once.
    for (int id = 0; id <= 10; ++id)
        EXPECT_EQ(offered.count(id), 1u) << "doctrine id " << id;
    // Doctrines 2 and 3 bring Halvek and Sornath allies to Vintaro.
    std::set<int> vintaro;
    // Faction 8 is Vintaro in the name list checked in the previous test.
    for (int d = 0; d < table->GetDoctrineCount(8); ++d)
        vintaro.insert(table->GetDoctrineValue(8, d));
    EXPECT_EQ(vintaro, (std::set<int>{0, 2, 3}));
}

// Every faction needs a visible first manufacturer for the designer to preselect, and at least one
// hidden manufacturer must exist somewhere.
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

// Checks the weapon SA and support tables for minimum sizes, one kept but unoffered support item,
// and at least one item needing an engineer, one needing a FIST and one limited to one per squad.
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
    // Loops over all records, so the kept but unoffered item is checked too.
    for (int id = 0; id < support.GetRecordCount(); ++id) {
        engineer += support.NeedsCombatEngineerByID(id);
        fist += support.NeedsFISTByID(id);
        onePerSquad += support.IsOnePerSquadByID(id);
    }
    EXPECT_GT(engineer, 0);
    EXPECT_GT(fist, 0);
    EXPECT_GT(onePerSquad, 0);
}

// True only when an upgrade is open to all five unit kinds.
bool OffersAllUnitKinds(const UpgradeRecord& u)
{
    return u.IsForAircraft() && u.IsForZEK() && u.IsForInfantry() && u.IsForPoweredArmor() && u.IsForVehicle();
}

// Upgrade ids must equal file positions and names must be unique. Every card order must fall above
// the floor that follows the SAs. Purchasable upgrades need a cost factor, a maximum count and at
// least one unit kind.
TEST_F(SampleBase, UpgradesReadWithUniqueNamesAndCardOrdersAfterTheSAs)
{
    LoadUpgrades();
    LoadSAs();
    // 39 is the highest named upgrade id; the count must also fit the manager's capacity.
    ASSERT_GT(upgrades.GetCount(), 39);
    ASSERT_LE(upgrades.GetCount(), UpgradeManager::CAPACITY);
    for (int id : NAMED_UPGRADE_IDS)
        EXPECT_NE(upgrades.GetNameByID(id), "None") << "upgrade " << id;

    // Every SA must sort before every upgrade, or the "[U] " mark lands inside the SAs.
    for (int id = 0; id < sas.GetCount(); ++id)
        EXPECT_LE(SA(id).GetCardOrder(), UPGRADE_CARD_ORDER_FLOOR) << SA(id).GetName();

    std::set<wxString> names;
    for (int position = 0; position < upgrades.GetCount(); ++position) {
        const UpgradeRecord& u = upgrades.GetRecord(position);
        // Adds the upgrade's name to every failure reported in this iteration.
        SCOPED_TRACE(u.GetName().utf8_string());
        EXPECT_EQ(u.GetID(), position);
        // The Upgrades page buys by the name in its grid: a repeated name would
        // buy the wrong upgrade.
        EXPECT_TRUE(names.insert(u.GetName()).second);
        EXPECT_EQ(upgrades.GetIDByName(u.GetName()), u.GetID());
        // Value3 is the upgrade's card order, which must sort after every SA.
        EXPECT_GT(u.GetValue3(), UPGRADE_CARD_ORDER_FLOOR);
        EXPECT_FALSE(u.GetDescriptionTitle().empty());
        if (u.IsPurchasable()) {
            EXPECT_GT(u.GetCostFactor(), 0.0f);
            EXPECT_GE(u.GetMaxCount(), 1);
            EXPECT_TRUE(u.IsForAircraft() || u.IsForZEK() || u.IsForInfantry() || u.IsForPoweredArmor() ||
                        u.IsForVehicle());
        }
    }
}

// Each named id must satisfy its rule. The Amp, FIST and engineer kinds must appear only at their
// named ids, and every force officer upgrade must be limited to one per force and carry a command
// value.
TEST_F(SampleBase, NamedUpgradesCarryWhatTheirRulesNeed)
{
    LoadUpgrades();
    struct Case {
        int id;
        const char* rule;
        std::function<bool(const UpgradeRecord&)> holds;
    };
    const Case cases[] = {
        {1, "Elite crew: a crew grade, so it excludes a bought Veteran",
         [](const UpgradeRecord& u) { return u.IsPurchasable() && u.IsPilot(); }},
        {3, "Amp shown by its first RAV bonus only",
         [](const UpgradeRecord& u) {
             // Value10 and Value11 are the first and second RAV bonus, going by the rule texts of
             // ids 3 and 4.
             return u.IsAmp() && u.GetFlag0() && u.GetValue10() > 0 && u.GetValue11() == 0;
         }},
        {4, "Amp told apart by a second RAV bonus",
         [](const UpgradeRecord& u) { return u.IsAmp() && u.GetFlag0() && u.GetValue11() > 0; }},
        {9, "Combat Engineer for infantry",
         [](const UpgradeRecord& u) { return u.IsPurchasable() && u.IsCombatEngineer() && u.IsForInfantry(); }},
        {10, "retired engineer rank", [](const UpgradeRecord& u) { return !u.IsPurchasable() && u.IsCombatEngineer(); }},
        {11, "retired engineer rank", [](const UpgradeRecord& u) { return !u.IsPurchasable() && u.IsCombatEngineer(); }},
        {16, "FIST 1: free for infantry, printed for spotters",
         [](const UpgradeRecord& u) {
             return u.IsPurchasable() && u.IsFIST() && u.IsForInfantry() && u.GetPrintDescription();
         }},
        {17, "retired FIST rank", [](const UpgradeRecord& u) { return !u.IsPurchasable() && u.IsFIST(); }},
        {18, "retired FIST rank", [](const UpgradeRecord& u) { return !u.IsPurchasable() && u.IsFIST(); }},
        {28, "NCO: one per unit, a DT threshold, no force-officer flags",
         [](const UpgradeRecord& u) {
             return u.IsPurchasable() && OffersAllUnitKinds(u) && u.GetMaxCount() == 1 && u.GetCommand() > 0 &&
                    !u.GetFlag13() && !u.GetFlag14();
         }},
        {33, "stored once per squad, so bought for the whole squad",
         [](const UpgradeRecord& u) { return u.IsPurchasable() && u.GetFlag18(); }},
        {39, "Veteran: a crew grade that any unit of the Specialist squad may get free",
         [](const UpgradeRecord& u) { return u.IsPurchasable() && u.IsPilot() && OffersAllUnitKinds(u); }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds(Upgrade(c.id))) << "upgrade " << c.id << ": " << c.rule;

    // Only the named ids count where the rules look for an Amp, a FIST or an
    // engineer by id; another upgrade of such a kind would be bought in vain.
    std::set<int> amps, fists, engineers, officers;
    for (int id = 0; id < upgrades.GetCount(); ++id) {
        const UpgradeRecord& u = Upgrade(id);
        // Any upgrade with the Amp flag counts, purchasable or not, so a retired Amp would fail
        // too.
        if (u.IsAmp())
            amps.insert(id);
        if (u.IsPurchasable() && u.IsFIST())
            fists.insert(id);
        if (u.IsPurchasable() && u.IsCombatEngineer())
            engineers.insert(id);
        // Flag14 marks the force officer; it must come with Flag13 and a command value.
        if (u.GetFlag14()) {
            officers.insert(id);
            // The force officer is one per force and taken by the largest units.
            EXPECT_TRUE(u.GetFlag13()) << u.GetName();
            EXPECT_GT(u.GetCommand(), 0) << u.GetName();
        }
    }
    EXPECT_EQ(amps, (std::set<int>{3, 4}));
    EXPECT_EQ(fists, (std::set<int>{16}));
    EXPECT_EQ(engineers, (std::set<int>{9}));
    EXPECT_FALSE(officers.empty());
    // The NCO (id 28) has a command value but must not be a force officer.
    EXPECT_EQ(officers.count(28), 0u);
}

// Checks that the SA and weapon references in upgrade values resolve, that SA-derived flags match
// the SA each upgrade grants, and that purchasable upgrades have consistent movement modes,
// movement and armour values, and RAV bonuses only on Amps.
TEST_F(SampleBase, UpgradeValuesFitTheSampleSAsWeaponsAndMovementKinds)
{
    LoadUpgrades();
    LoadSAs();
    WeaponManager weapons;
    ASSERT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, AppKind::ForceManager), DataFileStatus::Ok);

    std::set<int> moveModes;
    int granting = 0, providers = 0, needers = 0, c3 = 0, movement = 0, armor = 0, commandOnly = 0;
    for (int id = 0; id < upgrades.GetCount(); ++id) {
        const UpgradeRecord& u = Upgrade(id);
        SCOPED_TRACE(u.GetName().utf8_string());
        for (int sa : {u.GetValue14(), u.GetValue17()}) {
            if (sa != -1) {
                // Value14 and Value17 are read as SA ids, with -1 meaning none.
                EXPECT_NE(sas.GetNameByID(sa), "None") << "SA " << sa;
            }
        }
        for (int weapon : {u.GetValue15(), u.GetValue16()}) {
            if (weapon != -1) {
                // Value15 and Value16 are read as weapon ids; the test treats an empty name as an
                // unknown id.
                EXPECT_NE(weapons.GetNameByID(weapon), "") << "weapon " << weapon;
            }
        }

        // An upgrade that gives an SA of a one-per-unit kind carries that kind's
        // flag, so the filter never offers it beside an SA of the kind.
        const int granted = u.GetValue6();
        // With no granted SA, all three flags must be false.
        bool apa = false, ecm = false, fireproof = false;
        if (granted >= 0) {
            ++granting;
            // ASSERT keeps SA() from being called for a granted id that does not exist.
            ASSERT_NE(sas.FindByID(granted), nullptr) << "SA " << granted;
            apa = SA(granted).IsActivePhasedArray();
            ecm = SA(granted).IsECM();
            fireproof = SA(granted).IsFireproof();
        }
        EXPECT_EQ(u.GetFlag16(), apa);
        EXPECT_EQ(u.GetFlag17(), ecm);
        EXPECT_EQ(u.IsFireproof(), fireproof);
        if (!u.IsPurchasable())
            continue;
        providers += u.GetFlag16() || u.GetFlag17();
        needers += u.GetFlag22();
        c3 += u.GetValue9() > 0;
        // Command upgrades other than the force officer and the NCO (id 28).
        commandOnly += u.GetCommand() > 0 && !u.GetFlag13() && id != 28;

        // The unit information and the infantry card look the mode up in the table.
        ASSERT_GE(u.GetValue12(), 0);
        // Modes stay within 0 to 4, so the name table lookup below is indexed in bounds.
        ASSERT_LT(u.GetValue12(), 5);
        // A non-zero mode is a transport movement mode and must come with a Value8 above zero.
        if (u.GetValue12() > 0) {
            moveModes.insert(u.GetValue12());
            EXPECT_TRUE(u.IsForInfantry() || u.IsForPoweredArmor());
            EXPECT_GT(u.GetValue8(), 0);
        }
        if (u.IsMovement()) {
            ++movement;
            EXPECT_GT(u.GetValue8(), 0);
        }
        if (u.IsArmor()) {
            ++armor;
            EXPECT_GT(u.GetValue7(), 0);
        }
        // Only Amps may carry RAV bonuses, matching the SA rule that only ids 33 and 44 modify
        // weapons.
        if (!u.IsAmp()) {
            EXPECT_EQ(u.GetValue10(), 0);
            EXPECT_EQ(u.GetValue11(), 0);
        }
    }
    // Every mode from 1 to 4 must be offered by some purchasable upgrade.
    EXPECT_EQ(moveModes, (std::set<int>{1, 2, 3, 4}));
    for (int mode : moveModes)
        EXPECT_NE(TRANSPORT_MOVEMENT_NAMES[mode], "ERROR");
    EXPECT_GT(granting, 0);
    EXPECT_GT(providers, 0);  // an upgrade that needs a Phased Array or ECM can be satisfied by an upgrade
    EXPECT_GT(needers, 0);
    EXPECT_GT(c3, 0);
    EXPECT_GT(movement, 0);
    EXPECT_GT(armor, 0);
    EXPECT_GT(commandOnly, 0);
}

// Runs the upgrade filter against built models. It checks that each unit kind is offered the core
// upgrades, and that conditional upgrades appear only when their condition holds.
TEST_F(SampleBase, TheUpgradeFilterOffersEveryUnitKindAndHonoursTheConditions)
{
    LoadUpgrades();
    LoadSAs();
    WeaponManager weapons;
    ASSERT_EQ(LoadWeaponsFile(Data(DataFile::Weapons), weapons, AppKind::ForceManager), DataFileStatus::Ok);
    // The filter reads SA and weapon data through these catalogues, so both must already be
    // loaded.
    upgrades.SetCatalogues(&sas, &weapons);
    auto offered = [this](const Model& model) {
        // The model is the builder's temporary result, so the manager is reset to nullptr before
        // returning, and no pointer to the model outlives this call.
        upgrades.SetModel(&model);
        std::set<int> ids;
        for (int i = 0; i < upgrades.GetAvailableCount(); ++i)
            ids.insert(upgrades.GetIDByName(upgrades.GetAvailableName(i)));
        upgrades.SetModel(nullptr);
        return ids;
    };

    struct Kind {
        const char* what;
        int type;
        int movementClass;
    };
    // Type and movement class pairs for each unit kind, as the labels name them; infantry differs
    // only by movement class.
    const Kind kinds[] = {
        {"aircraft", 1, 1}, {"ZEK", 2, 1}, {"light infantry", 3, 1}, {"powered infantry", 3, 3}, {"vehicle", 4, 1},
    };
    for (const Kind& k : kinds) {
        const std::set<int> ids = offered(ModelBuilder().Type(k.type).MovementClass(k.movementClass).Build());
        // Each kind must be offered at least eight upgrades, always including the Amps, FIST 1,
        // the NCO and Veteran.
        EXPECT_GE(ids.size(), 8u) << k.what;
        for (int id : {3, 4, 16, 28, 39})
            EXPECT_EQ(ids.count(id), 1u) << k.what << ": upgrade " << id;
    }

    // Makes a builder step that mounts the given number of one weapon at the front under its
    // catalogue name. It captures weapons by reference, which stays valid for the rest of this
    // test body.
    auto with = [&weapons](int weaponId, int mounts = 1) {
        return [&weapons, weaponId, mounts](ModelBuilder& b) {
            b.Mounts(weaponId, weapons.GetNameByID(weaponId), WL_FRONT, mounts);
        };
    };
    // Makes a builder step that adds one SA id.
    auto withSA = [](int saId) { return [saId](ModelBuilder& b) { b.SA(saId); }; };
    auto aircraft = [](ModelBuilder& b) { b.Type(1); };
    auto nothing = [](ModelBuilder&) {};
    struct Case {
        const char* what;
        int upgrade;
        std::function<void(ModelBuilder&)> kind;
        std::function<void(ModelBuilder&)> unit;
        bool offered;
    };
    // Rows come in pairs with and without the condition. Rows with nothing as their kind keep the
    // builder's default type, which the labels call a plain ZEK.
    const Case cases[] = {
        {"fire suppression, plain ZEK", 12, nothing, nothing, true},
        {"fire suppression beside Flame Shielding", 12, nothing, withSA(13), false},
        {"phased array refit, plain ZEK", 13, nothing, nothing, true},
        {"phased array refit beside a Phased Array Scanner", 13, nothing, withSA(10), false},
        {"jammer pod beside a Signal Jammer", 14, nothing, withSA(15), false},
        {"decoy emitter beside a Signal Jammer", 41, nothing, withSA(15), false},
        {"spotter uplink beside a Spotter Relay", 19, nothing, withSA(64), false},
        {"stealth paint, plain ZEK", 21, nothing, nothing, true},
        {"stealth paint beside Stealth Coating", 21, nothing, withSA(12), false},
        {"troop bay without Transport", 22, nothing, nothing, false},
        {"troop bay with Transport", 22, nothing, withSA(51), true},
        {"tracer belts without a Heavy Repeater", 23, nothing, nothing, false},
        {"tracer belts with a Heavy Repeater", 23, nothing, with(10, 2), true},
        {"drop tanks without pylons", 24, aircraft, nothing, false},
        {"drop tanks with pylons", 24, aircraft, with(25, 2), true},
        {"extended magazines with an ammunition weapon", 20, nothing, with(0), true},
        {"extended magazines with a beam weapon only", 20, nothing, with(13), false},
        {"ammunition hoppers with an ammunition weapon", 40, nothing, with(0), true},
    };
    for (const Case& c : cases) {
        ModelBuilder builder;
        // The kind step runs first, then the unit step, on the same builder.
        c.kind(builder);
        c.unit(builder);
        // The upgrade must appear exactly once when offered and not at all otherwise.
        EXPECT_EQ(offered(builder.Build()).count(c.upgrade), c.offered ? 1u : 0u) << c.what;
    }
}

// ---------------------------------------------------------------- pictures and icons

// The designer's picture panel is 248 pixels square with a raised border.
constexpr int PICTURE_PANEL_SIDE = 248;

// Registers the JPEG and ICO handlers only if they are missing, so calling this from several tests
// does not add duplicates.
void AddPictureHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
}

// Shares of pixels that are light (text on a dark ground) and dark (the ground,
// or text on a light ground): a legible label needs a fair share of both.
struct Tones {
    // Both are fractions of the whole image, from 0 to 1.
    double light = 0, dark = 0;
};

// A pixel's grey is the mean of its three channels. Above 190 counts as light, below 120 as dark,
// and anything between counts as neither. For example, (200, 200, 200) is light, while (100, 150,
// 110) averages 120 and counts as neither. Each pixel adds 1 / pixels, so in a 100 by 100 image
// one pixel adds 0.0001.
Tones ToneShares(const wxImage& image)
{
    Tones tones;
    const int pixels = image.GetWidth() * image.GetHeight();
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int grey = (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3;
            if (grey > 190)
                tones.light += 1.0 / pixels;
            if (grey < 120)
                tones.dark += 1.0 / pixels;
        }
    }
    return tones;
}

// How far apart two pictures of one size are: the mean of the channel differences.
double MeanDifference(const wxImage& a, const wxImage& b)
{
    // Compares the raw RGB bytes, three per pixel, so both images must have the same size. For
    // example, if every channel of one image is 10 above the other, the mean is 10; if only one
    // channel per pixel differs by 10, the mean is about 3.33, under the 4.0 the tests require.
    double sum = 0;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    const std::size_t n = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
    for (std::size_t i = 0; i < n; ++i)
        sum += std::abs(static_cast<int>(p[i]) - static_cast<int>(q[i]));
    return sum / static_cast<double>(n);
}

// The designer loads a model's picture, or its type's placeholder, as JPEG from
// models/official/images/ and shows it unscaled: each must load, fit the panel,
// show a legible label and differ from the others.
TEST_F(SampleBase, EveryPlaceholderAndOfficialModelHasALegiblePicture)
{
    // Four type placeholders plus one picture for each official model, each named after the model
    // file without its extension.
    AddPictureHandlers();
    std::vector<wxString> names = {"NoImageAvailableAircraft", "NoImageAvailableZEK", "NoImageAvailableInfantry",
                                   "NoImageAvailableVehicle"};
    for (const wxString& file : SampleOfficialModelFiles())
        names.push_back(file.BeforeLast('.'));
    // Four placeholders plus five official models.
    ASSERT_EQ(names.size(), 9u);

    std::vector<wxImage> pictures;
    for (const wxString& name : names) {
        const wxString path = folder + "/models/official/images/" + name + ".jpg";
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(path, wxBITMAP_TYPE_JPEG)) << path;
        EXPECT_GT(picture.GetWidth(), PICTURE_PANEL_SIDE / 2) << name;
        // The panel side less 4 leaves room for the raised border, so at most 244 pixels.
        EXPECT_LE(picture.GetWidth(), PICTURE_PANEL_SIDE - 4) << name;
        EXPECT_EQ(picture.GetWidth(), picture.GetHeight()) << name;
        const Tones tones = ToneShares(picture);
        EXPECT_GT(tones.light, 0.03) << name;
        EXPECT_GT(tones.dark, 0.03) << name;
        pictures.push_back(picture);
    }
    // Every pair of pictures must differ by a mean of more than 4 per channel, so no two look
    // alike.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(MeanDifference(pictures[i], pictures[j]), 4.0) << names[i] << " and " << names[j];
}

// Each program reads its window icon as an image of any type.
TEST_F(SampleBase, EachProgramHasAnIconItCanRead)
{
    AddPictureHandlers();
    std::vector<wxImage> icons;
    for (const char* file : {"data/icon/DRAMIK.ico", "data/icon/VOSKU.ico"}) {
        wxImage icon;
        // wxBITMAP_TYPE_ANY lets the image library choose a handler by the file's content.
        ASSERT_TRUE(icon.LoadFile(folder + "/" + file, wxBITMAP_TYPE_ANY)) << file;
        EXPECT_EQ(icon.GetWidth(), 32) << file;
        EXPECT_EQ(icon.GetHeight(), 32) << file;
        const Tones tones = ToneShares(icon);
        EXPECT_GT(tones.light, 0.05) << file;
        // The icons need a much larger dark share than the pictures, 30 percent against 3.
        EXPECT_GT(tones.dark, 0.3) << file;
        icons.push_back(icon);
    }
    // Both icons are 32 by 32, so they meet MeanDifference's need for equal sizes.
    EXPECT_GT(MeanDifference(icons[0], icons[1]), 4.0);
}

}  // namespace
