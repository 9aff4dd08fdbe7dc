/*
 * Tests the upgrade catalogue: reading upgrade data files into an UpgradeManager, the per-id and
 * per-name lookups and their fallbacks, cost and factor-text arithmetic, sort requests, and the
 * filter that decides which upgrades are offered to one unit model. File tests build bytes with
 * fixture writers, place them in a TempBaseFolder through LoadBytes and read the catalogue back.
 * Other tests add fixtures directly with AddFixture. Filter tests attach a Model with SetModel
 * and, where SA kinds or ammo matter, the SA and weapon catalogues of Catalogues with
 * SetCatalogues first. The available list that SetModel or FilterForModel builds is what the
 * GetAvailable lookups index.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/sa_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "fixtures/sa_fixture.h"
#include "fixtures/upgrades_fixture.h"
#include "fixtures/weapons_fixture.h"
#include "io/data_file.h"
#include "io/data_stream.h"
#include "model/model_record.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

// Writes the bytes as data/upgrades.dat under base, then loads that file and returns the status
// unchanged; each call overwrites the previous file, so a loop can reuse one folder.
DataFileStatus LoadBytes(const TempBaseFolder& base, const std::string& bytes, UpgradeManager& manager)
{
    base.Write("data/upgrades.dat", bytes);
    return LoadUpgradesFile(DataFilePath(base.Path(), DataFile::Upgrades), manager);
}

// Produces just the version and record count with no records after them, so any positive count
// claims records the stream cannot supply.
std::string HeaderOnly(std::int32_t version, std::int32_t count)
{
    DataWriter writer;
    writer.WriteInt32(version);
    writer.WriteInt32(count);
    return writer.Bytes();
}

// All five unit-kind flags are set so the upgrade passes the kind check for every unit kind the
// filter recognises; other fields keep the fixture defaults.
UpgradeFixture Upgrade(const wxString& name, double factor = 1.0)
{
    UpgradeFixture u;
    u.name = name;
    u.costFactor = factor;
    u.forAircraft = u.forZEK = u.forInfantry = u.forPoweredArmor = u.forVehicle = true;
    return u;
}

// Adds a fixture straight to a catalogue, in the parameter order of Add.
bool AddFixture(UpgradeManager& m, const UpgradeFixture& u)
{
    // The fixture keeps the factor as double while Add takes float, so the cast is where single
    // precision begins; the arguments follow Add's own order (flag14 before flag13, command among
    // the flags), so a swap here would silently land values in the wrong fields.
    return m.Add(u.name, u.flag0, u.cardLabel, u.value3, static_cast<float>(u.costFactor), u.maxCount,
                 u.forAircraft, u.forZEK, u.forInfantry, u.forPoweredArmor, u.forVehicle, u.purchasable, u.value6,
                 u.value7, u.value8, u.value9, u.value10, u.value11, u.value12, u.isAmp, u.isArmor, u.isFIST,
                 u.isFireproof, u.isMovement, u.isCombatEngineer, u.flag14, u.flag13, u.isPilot, u.flag16,
                 u.flag17, u.command, u.flag18, u.flag19, u.flag20, u.value14, u.value15, u.value16, u.flag21,
                 u.flag22, u.value17, u.printDescription, u.descriptionTitle, u.descriptionText,
                 u.descriptionCode);
}

// The record's 24 flags in file bit order.
using FlagGetter = bool (UpgradeRecord::*)() const;
// Entry k reads the flag stored at bit k of the file's flag word; FlagBits depends on this order,
// so a reordered entry changes every flag expectation in the file.
const FlagGetter FLAG_GETTERS[24] = {
    &UpgradeRecord::GetFlag0,        &UpgradeRecord::IsForAircraft,   &UpgradeRecord::IsForZEK,
    &UpgradeRecord::IsForInfantry,   &UpgradeRecord::IsForPoweredArmor, &UpgradeRecord::IsForVehicle,
    &UpgradeRecord::IsPurchasable,   &UpgradeRecord::IsAmp,           &UpgradeRecord::IsArmor,
    &UpgradeRecord::IsFIST,          &UpgradeRecord::IsFireproof,     &UpgradeRecord::IsMovement,
    &UpgradeRecord::IsCombatEngineer, &UpgradeRecord::GetFlag13,      &UpgradeRecord::GetFlag14,
    &UpgradeRecord::IsPilot,         &UpgradeRecord::GetFlag16,       &UpgradeRecord::GetFlag17,
    &UpgradeRecord::GetFlag18,       &UpgradeRecord::GetFlag19,       &UpgradeRecord::GetFlag20,
    &UpgradeRecord::GetFlag21,       &UpgradeRecord::GetFlag22,       &UpgradeRecord::GetPrintDescription,
};

// Rebuilds the flag word from the getters so a whole record's flags compare as one integer; with
// only flag0 and IsForZEK set the result is 1 + 4 = 5, and bits 24 to 31 stay zero.
std::uint32_t FlagBits(const UpgradeRecord& r)
{
    std::uint32_t bits = 0;
    for (int k = 0; k < 24; ++k)
        if ((r.*FLAG_GETTERS[k])())
            bits |= 1u << k;
    return bits;
}

// Lists ids in current storage order, which shows how a sort moved the records while each id stays
// with its record.
std::vector<int> Order(const UpgradeManager& m)
{
    std::vector<int> ids;
    for (int i = 0; i < m.GetCount(); ++i)
        ids.push_back(m.GetRecord(i).GetID());
    return ids;
}

// Collects the available names in list order as std::string so they compare directly with expected
// vectors.
std::vector<std::string> Available(const UpgradeManager& m)
{
    std::vector<std::string> names;
    for (int i = 0; i < m.GetAvailableCount(); ++i)
        names.push_back(m.GetAvailableName(i).ToStdString());
    return names;
}

// SA and weapon catalogues with the kinds the filter asks about. SA ids: 0
// plain, 1 Active Phased Array, 2 ECM, 3 Fireproof. Weapon ids: 0 uses ammo,
// 1 does not.
struct Catalogues {
    // Holds both data files that the constructor writes and loads.
    TempBaseFolder base;
    SAManager sa;
    WeaponManager weapons;

    // Records are written in the order of the header comment, so load order yields those ids: SA 0
    // to 3 and weapon 0 Autocannon, 1 Laser.
    Catalogues()
    {
        SAFixture plain, array, ecm, fireproof;
        plain.name = "Plain";
        array.name = "Phased Array";
        array.isActivePhasedArray = true;
        ecm.name = "Jammer";
        ecm.isECM = true;
        fireproof.name = "Fire Shield";
        fireproof.isFireproof = true;
        // The four SAs each carry at most one kind, so each filter rule can be tested against one
        // kind without the others interfering.
        base.Write("data/sa.dat", SAFileBytes({plain, array, ecm, fireproof}));
        EXPECT_EQ(LoadSAFile(DataFilePath(base.Path(), DataFile::SpecialAbilities), sa), DataFileStatus::Ok);

        // Only the cannon sets usesAmmo; the ammo cases find weapons by these names.
        WeaponFixture cannon, laser;
        cannon.name = "Autocannon";
        cannon.usesAmmo = true;
        laser.name = "Laser";
        base.Write("data/weapons.dat", WeaponsFileBytes({cannon, laser}));
        EXPECT_EQ(LoadWeaponsFile(DataFilePath(base.Path(), DataFile::Weapons), weapons, AppKind::ForceManager),
                  DataFileStatus::Ok);
    }
};

}  // namespace

TEST(UpgradesFile, HandWrittenBytesMatchTheWriterAndRead)
{
    const char bytes[] =
        "\x04\x00\x00\x00"                          // version 4
        "\x01\x00\x00\x00"                          // one record
        "\x05\x00\x00\x00" "Pilot"                  // name
        "\x03\x00\x00\x00" "Plt"                    // card label
        "\x12\x27\x00\x00"                          // value3 10002
        "\x3F\xFF\xC0\x00\x00\x00\x00\x00\x00\x00"  // cost factor 1.5 (extended, big-endian)
        "\x02\x00\x00\x00"                          // maxCount 2
        "\x0E\x00\x00\x00"                          // value6 14
        "\x01\x00\x00\x00"                          // value7 1
        "\xFF\xFF\xFF\xFF"                          // value8 -1
        "\x03\x00\x00\x00"                          // value9 3
        "\x04\x00\x00\x00"                          // value10 4
        "\x05\x00\x00\x00"                          // value11 5
        "\x02\x00\x00\x00"                          // value12 2
        "\x06\x00\x00\x00"                          // command 6
        "\x15\x00\x00\x00"                          // value14 21
        "\xFF\xFF\xFF\xFF"                          // value15 -1
        "\x07\x00\x00\x00"                          // value16 7
        "\x1E\x00\x00\x00"                          // value17 30
        "\x01\x00\x00\x00" "T"                      // description title
        "\x00\x00\x00\x00"                          // empty description text
        "\x02\x00\x00\x00" "PL"                     // description code
        "\x45\x80\x80\x00";                         // flags 0, 2, 6, 15, 23
    // The length is given explicitly because the bytes contain zeros that would end a C string,
    // and minus one drops the literal's terminating null.
    const std::string expected(bytes, sizeof bytes - 1);

    // The fixture repeats the byte comments value for value; it is built without Upgrade, so among
    // the kind flags only forZEK is set, and the description text stays empty.
    UpgradeFixture u;
    u.name = "Pilot";
    u.cardLabel = "Plt";
    u.value3 = 10002;
    u.costFactor = 1.5;
    u.maxCount = 2;
    u.value6 = 14;
    u.value7 = 1;
    u.value8 = -1;
    u.value9 = 3;
    u.value10 = 4;
    u.value11 = 5;
    u.value12 = 2;
    u.command = 6;
    u.value14 = 21;
    u.value15 = -1;
    u.value16 = 7;
    u.value17 = 30;
    u.descriptionTitle = "T";
    u.descriptionCode = "PL";
    u.flag0 = u.forZEK = u.purchasable = u.isPilot = u.printDescription = true;
    // The writer must reproduce the hand-written bytes exactly, which fixes field order, widths
    // and the flag bit positions for both writing and reading.
    EXPECT_EQ(UpgradesFileBytes({u}), expected);

    TempBaseFolder base;
    UpgradeManager m;
    ASSERT_EQ(LoadBytes(base, expected, m), DataFileStatus::Ok);
    ASSERT_EQ(m.GetCount(), 1);
    const UpgradeRecord& r = m.GetRecord(0);
    // The first record read receives id 0.
    EXPECT_EQ(r.GetID(), 0);
    EXPECT_EQ(r.GetName(), "Pilot");
    EXPECT_EQ(r.GetCardLabel(), "Plt");
    EXPECT_EQ(r.GetValue3(), 10002);
    // 1.5 is exactly representable as float, so exact equality is sound here.
    EXPECT_EQ(r.GetCostFactor(), 1.5f);
    EXPECT_EQ(r.GetMaxCount(), 2);
    EXPECT_EQ(r.GetValue6(), 14);
    EXPECT_EQ(r.GetValue7(), 1);
    EXPECT_EQ(r.GetValue8(), -1);
    EXPECT_EQ(r.GetValue9(), 3);
    EXPECT_EQ(r.GetValue10(), 4);
    EXPECT_EQ(r.GetValue11(), 5);
    EXPECT_EQ(r.GetValue12(), 2);
    EXPECT_EQ(r.GetCommand(), 6);
    EXPECT_EQ(r.GetValue14(), 21);
    EXPECT_EQ(r.GetValue15(), -1);
    EXPECT_EQ(r.GetValue16(), 7);
    EXPECT_EQ(r.GetValue17(), 30);
    EXPECT_EQ(r.GetDescriptionTitle(), "T");
    EXPECT_EQ(r.GetDescriptionText(), "");
    EXPECT_EQ(r.GetDescriptionCode(), "PL");
    // The same five bits checked through FlagBits, tying the bytes to flag0, IsForZEK,
    // IsPurchasable, IsPilot and GetPrintDescription via the FLAG_GETTERS order.
    EXPECT_EQ(FlagBits(r), (1u << 0) | (1u << 2) | (1u << 6) | (1u << 15) | (1u << 23));

    // The same values through the catalogue's lookups.
    EXPECT_EQ(m.GetNameByID(0), "Pilot");
    EXPECT_EQ(m.GetCardLabelByID(0), "Plt");
    EXPECT_EQ(m.GetDescriptionTitleByID(0), "T");
    EXPECT_EQ(m.GetDescriptionTextByID(0), "");
    EXPECT_EQ(m.GetDescriptionCodeByID(0), "PL");
    EXPECT_EQ(m.GetMaxCountByID(0), 2);
    EXPECT_EQ(m.GetValue6ByID(0), 14);
    EXPECT_EQ(m.GetValue7ByID(0), 1);
    EXPECT_EQ(m.GetValue8ByID(0), -1);
    EXPECT_EQ(m.GetValue9ByID(0), 3);
    EXPECT_EQ(m.GetValue10ByID(0), 4);
    EXPECT_EQ(m.GetValue11ByID(0), 5);
    EXPECT_EQ(m.GetValue12ByID(0), 2);
    EXPECT_EQ(m.GetCommandByID(0), 6);
    EXPECT_EQ(m.GetValue15ByID(0), -1);
    EXPECT_EQ(m.GetValue16ByID(0), 7);
    EXPECT_TRUE(m.IsPilotByID(0));
    EXPECT_TRUE(m.GetPrintDescriptionByID(0));
    // Name lookups match the whole name exactly; LookupsOfAnAbsentUpgradeFallBack shows what a
    // miss returns.
    EXPECT_EQ(m.GetIDByName("Pilot"), 0);
    EXPECT_EQ(m.GetMaxCountByName("Pilot"), 2);
    EXPECT_TRUE(m.GetFlag0ByName("Pilot"));
    EXPECT_EQ(m.GetValue3ByName("Pilot"), 10002);
}

TEST(UpgradesFile, EachFlagBitReachesItsOwnField)
{
    // Record k carries the word 2^k; the last two carry words that set nothing.
    std::vector<UpgradeFixture> records;
    // Record k is named "Bit k" and sets only bit k, so any bit read into the wrong field shows up
    // as a mismatch on one record.
    for (int k = 0; k < 24; ++k) {
        UpgradeFixture u = Upgrade(wxString::Format("Bit %d", k));
        u.rawFlagWord = std::int32_t(1) << k;
        records.push_back(u);
    }
    // Bit 24 lies just past the 24 flags; -1 has every bit set, yet the test expects no flag from
    // it either.
    for (std::int32_t word : {std::int32_t(1) << 24, std::int32_t(-1)}) {
        UpgradeFixture u = Upgrade("None set");
        u.rawFlagWord = word;
        records.push_back(u);
    }
    TempBaseFolder base;
    UpgradeManager m;
    ASSERT_EQ(LoadBytes(base, UpgradesFileBytes(records), m), DataFileStatus::Ok);
    // 24 single-bit records plus the 2 extra words.
    ASSERT_EQ(m.GetCount(), 26);

    using IdFlag = bool (UpgradeManager::*)(int) const;
    // Pairs a bit index with its ByID lookup; bits 0 to 6, 10 and 21 have no lookup listed here
    // and are covered only through FlagBits.
    const std::pair<int, IdFlag> byID[] = {
        {7, &UpgradeManager::IsAmpByID},          {8, &UpgradeManager::IsArmorUpgradeByID},
        {9, &UpgradeManager::IsFISTUpgradeByID},  {11, &UpgradeManager::IsMovementUpgradeByID},
        {12, &UpgradeManager::IsCombatEngineerByID}, {13, &UpgradeManager::GetFlag13ByID},
        {14, &UpgradeManager::GetFlag14ByID},     {15, &UpgradeManager::IsPilotByID},
        {16, &UpgradeManager::GetFlag16ByID},     {17, &UpgradeManager::GetFlag17ByID},
        {18, &UpgradeManager::GetFlag18ByID},     {19, &UpgradeManager::GetFlag19ByID},
        {20, &UpgradeManager::GetFlag20ByID},     {22, &UpgradeManager::GetFlag22ByID},
        {23, &UpgradeManager::GetPrintDescriptionByID},
    };
    for (int id = 0; id < 26; ++id) {
        // For example record 5 expects 32, while ids 24 and 25 expect an empty word.
        const std::uint32_t expected = id < 24 ? 1u << id : 0u;
        // Ids equal load positions here because no sort has run.
        EXPECT_EQ(FlagBits(*m.FindByID(id)), expected) << "record " << id;
        for (const auto& [bit, lookup] : byID)
            EXPECT_EQ((m.*lookup)(id), bit == id) << "record " << id << " bit " << bit;
    }
    EXPECT_TRUE(m.GetFlag0ByName("Bit 0"));
    EXPECT_FALSE(m.GetFlag0ByName("Bit 1"));
}

TEST(UpgradesFile, FactorIsKeptAsA32BitFloat)
{
    TempBaseFolder base;
    UpgradeManager m;
    ASSERT_EQ(LoadBytes(base, UpgradesFileBytes({Upgrade("Tenth", 0.1)}), m), DataFileStatus::Ok);
    // The stored factor equals 0.1f, the float nearest to 0.1.
    EXPECT_EQ(m.GetRecord(0).GetCostFactor(), 0.1f);
    // Widened back to double it differs from 0.1, so the catalogue keeps only the float and not
    // the double that was written.
    EXPECT_NE(static_cast<double>(m.GetRecord(0).GetCostFactor()), 0.1);
}

TEST(UpgradesFile, EmptyCountsReadAsAnEmptyCatalogue)
{
    TempBaseFolder base;
    // A zero count and a negative count both load as success with no records.
    for (std::int32_t count : {0, -5}) {
        UpgradeManager m;
        EXPECT_EQ(LoadBytes(base, HeaderOnly(4, count), m), DataFileStatus::Ok) << count;
        EXPECT_EQ(m.GetCount(), 0) << count;
    }
}

TEST(UpgradesFile, RefusedFilesStoreNothing)
{
    // Dropping the final byte leaves the second record incomplete.
    std::string truncated = UpgradesFileBytes({Upgrade("One"), Upgrade("Two")});
    truncated.pop_back();
    struct Case {
        const char* what;
        std::string bytes;
        DataFileStatus status;
    };
    // Only version 4 is accepted; a header-only count of 1001 is refused even before any record is
    // read, and so are 1001 real records.
    const Case cases[] = {
        {"version 3", UpgradesFileBytes({Upgrade("One")}, 3), DataFileStatus::WrongVersion},
        {"version 5", UpgradesFileBytes({Upgrade("One")}, 5), DataFileStatus::WrongVersion},
        {"truncated", truncated, DataFileStatus::Damaged},
        {"count beyond the records", HeaderOnly(4, 1), DataFileStatus::Damaged},
        {"count 1001", HeaderOnly(4, 1001), DataFileStatus::Damaged},
        {"1001 records", UpgradesFileBytes(std::vector<UpgradeFixture>(1001, Upgrade("Many"))),
         DataFileStatus::Damaged},
    };
    TempBaseFolder base;
    for (const Case& c : cases) {
        UpgradeManager m;
        // The pre-existing record must survive each refused load, so a failed load neither clears
        // the catalogue nor leaves part of a file in it.
        ASSERT_TRUE(AddFixture(m, Upgrade("Kept")));
        EXPECT_EQ(LoadBytes(base, c.bytes, m), c.status) << c.what;
        EXPECT_EQ(m.GetCount(), 1) << c.what;
        EXPECT_EQ(m.GetNameByID(0), "Kept") << c.what;
        // An id with no record falls back to the name "None".
        EXPECT_EQ(m.GetNameByID(1), "None") << c.what;
    }

    UpgradeManager m;
    // With the file removed the load reports NotFound and the fresh catalogue stays empty.
    base.Remove("data/upgrades.dat");
    EXPECT_EQ(LoadUpgradesFile(DataFilePath(base.Path(), DataFile::Upgrades), m), DataFileStatus::NotFound);
    EXPECT_EQ(m.GetCount(), 0);
}

TEST(UpgradeCatalogue, HoldsAThousandAndRefusesMore)
{
    TempBaseFolder base;
    // Identical names are accepted; only the last record is renamed so its id can be checked.
    std::vector<UpgradeFixture> records(1000, Upgrade("Same"));
    records.back().name = "Last";
    UpgradeManager m;
    ASSERT_EQ(LoadBytes(base, UpgradesFileBytes(records), m), DataFileStatus::Ok);
    EXPECT_EQ(m.GetCount(), 1000);
    EXPECT_EQ(m.GetIDByName("Last"), 999);
    // 1000 is the capacity: Add returns false and the count is unchanged.
    EXPECT_FALSE(AddFixture(m, Upgrade("Extra")));
    EXPECT_EQ(m.GetCount(), 1000);
    EXPECT_EQ(m.GetNameByID(1000), "None");
    // A full catalogue takes no further file either.
    EXPECT_EQ(LoadBytes(base, UpgradesFileBytes({Upgrade("More")}), m), DataFileStatus::Damaged);
    EXPECT_EQ(m.GetCount(), 1000);
}

TEST(UpgradeRecord, DefaultsAndCardLabel)
{
    // A default record has -1 in value6 and value14 to value17, zero elsewhere, no flags and an
    // empty name.
    const UpgradeRecord r;
    EXPECT_EQ(r.GetID(), 0);
    EXPECT_EQ(r.GetValue6(), -1);
    EXPECT_EQ(r.GetValue14(), -1);
    EXPECT_EQ(r.GetValue15(), -1);
    EXPECT_EQ(r.GetValue16(), -1);
    EXPECT_EQ(r.GetValue17(), -1);
    EXPECT_EQ(r.GetCostFactor(), 0.0f);
    EXPECT_EQ(r.GetMaxCount(), 0);
    EXPECT_EQ(r.GetCommand(), 0);
    EXPECT_EQ(FlagBits(r), 0u);
    EXPECT_EQ(r.GetName(), "");

    UpgradeManager m;
    // With no card label the lookup by id falls back to the name, while the raw field stays empty.
    UpgradeFixture unlabelled = Upgrade("Armor Plating");
    UpgradeFixture same = Upgrade("Veteran");
    same.cardLabel = "Veteran";
    ASSERT_TRUE(AddFixture(m, unlabelled));
    ASSERT_TRUE(AddFixture(m, same));
    EXPECT_EQ(m.GetCardLabelByID(0), "Armor Plating");
    EXPECT_EQ(m.GetCardLabelByID(1), "Veteran");
    EXPECT_EQ(m.GetRecord(0).GetCardLabelField(), "");
}

TEST(UpgradeCatalogue, CostsFollowTheSinglePrecisionFactor)
{
    struct Case {
        double factor;
        int base;
        int n;  // 0: GetCost, else GetCostTimes with this n
        int cost;
    };
    // Cost is base x factor (x n) rounded half up once at the end: 1.5 x 3 = 4.5 gives 5, 0.35f x
    // 10 is just under 3.5 and gives 3, and 0.35f x 5 x 2 also gives 3 where rounding 1.75 per
    // unit first would give 4.
    const Case cases[] = {
        {1.5, 3, 0, 5},   {0.5, 3, 0, 2},  {0.35, 10, 0, 3},  // 0.35f is 0.3499999940...
        {1.5, 3, 2, 9},   {0.1, 10, 0, 1}, {2.0, 0, 0, 0},    {0.35, 5, 2, 3},
        {1.25, 2, 3, 8},  // 7.5 + 0.5
    };
    UpgradeManager m;
    for (const Case& c : cases)
        ASSERT_TRUE(AddFixture(m, Upgrade("U", c.factor)));
    // The default model accepts these all-kind fixtures, which the available-cost lookups need
    // since they index the available list.
    const Model zek = ModelBuilder().Build();
    m.SetModel(&zek);
    // With every upgrade offered, available index and id coincide, so one expected cost serves
    // both lookups.
    ASSERT_EQ(m.GetAvailableCount(), m.GetCount());
    for (int id = 0; id < m.GetCount(); ++id) {
        const Case& c = cases[id];
        const int cost = c.n == 0 ? m.GetCost(id, c.base) : m.GetCostTimes(id, c.base, c.n);
        const int availableCost =
            c.n == 0 ? m.GetAvailableCost(id, c.base) : m.GetAvailableCostTimes(id, c.base, c.n);
        EXPECT_EQ(cost, c.cost) << c.factor << " x " << c.base << " x " << c.n;
        EXPECT_EQ(availableCost, c.cost) << c.factor << " x " << c.base << " x " << c.n;
    }
    // Ids outside the catalogue cost 0 rather than failing.
    EXPECT_EQ(m.GetCost(99, 3), 0);
    EXPECT_EQ(m.GetCostTimes(-1, 3, 2), 0);
    EXPECT_EQ(m.GetAvailableCost(99, 3), 0);
    EXPECT_EQ(m.GetAvailableCostTimes(-1, 3, 2), 0);
}

TEST(UpgradeCatalogue, FactorTextIsCutNotRounded)
{
    struct Case {
        double factor;
        const char* text;
    };
    // The factor is cut to one decimal and a trailing .0 is dropped: 1.25 gives 1.2, 1.99 gives
    // 1.9, 0.05 gives 0 and 10.05 gives 10.
    const Case cases[] = {
        {2.0, "2"},   {1.5, "1.5"}, {1.25, "1.2"},  {0.1, "0.1"},  {10.05, "10"},
        {0.75, "0.7"}, {0.05, "0"}, {1.99, "1.9"}, {std::numeric_limits<double>::infinity(), "inf"},
    };
    UpgradeManager m;
    for (const Case& c : cases)
        ASSERT_TRUE(AddFixture(m, Upgrade("U", c.factor)));
    const Model zek = ModelBuilder().Build();
    m.SetModel(&zek);
    ASSERT_EQ(m.GetAvailableCount(), m.GetCount());
    for (int i = 0; i < m.GetAvailableCount(); ++i)
        EXPECT_EQ(m.GetAvailableFactorText(i), cases[i].text) << cases[i].factor;
    // An index one past the end yields empty text, and a negative index an empty name.
    EXPECT_EQ(m.GetAvailableFactorText(m.GetAvailableCount()), "");
    EXPECT_EQ(m.GetAvailableName(-1), "");
}

TEST(UpgradeCatalogue, SortRequestsFollowColumnAndDirection)
{
    UpgradeManager m;
    ASSERT_TRUE(AddFixture(m, Upgrade("Bravo", 1.0)));    // 0
    ASSERT_TRUE(AddFixture(m, Upgrade("alpha", 0.5)));    // 1
    ASSERT_TRUE(AddFixture(m, Upgrade("Charlie", 1.0)));  // 2
    ASSERT_TRUE(AddFixture(m, Upgrade("Alpha", 2.0)));    // 3
    ASSERT_TRUE(AddFixture(m, Upgrade("Bravo", 0.5)));    // 4

    struct Step {
        int column;  // INT32_MIN: ApplySort
        std::vector<int> order;
        int sortColumn;
        bool ascending;
        int bravoId;  // the first "Bravo" in the new order
    };
    // INT_MIN is outside every column number and marks the step that calls ApplySort instead of
    // Sort.
    const int start = std::numeric_limits<int>::min();
    // Names compare case-sensitively, so "alpha" sorts after "Charlie"; the two Bravos (ids 0 and
    // 4) keep their previous relative order, as do the 0.5 factors (4 before 1). Sorting the
    // current column flips direction, another column starts ascending, and -1 leaves the order but
    // still becomes the current column.
    const Step steps[] = {
        {start, {3, 0, 4, 2, 1}, 0, true, 0},   // after loading: by name, ascending
        {0, {1, 2, 0, 4, 3}, 0, false, 0},      // same column: descending, equal names keep order
        {0, {3, 0, 4, 2, 1}, 0, true, 0},
        {2, {4, 1, 0, 2, 3}, 2, true, 4},       // another column: factor, ascending
        {1, {4, 1, 0, 2, 3}, 1, true, 4},       // yet another factor column: ascending again
        {1, {3, 0, 2, 4, 1}, 1, false, 0},
        {-1, {3, 0, 2, 4, 1}, -1, true, 0},     // no sort, but the column is taken
        {0, {3, 0, 4, 2, 1}, 0, true, 0},       // so column 0 sorts ascending
    };
    // Steps run in sequence on one catalogue, since each expected order and direction depends on
    // the step before.
    for (const Step& s : steps) {
        if (s.column == start)
            m.ApplySort();
        else
            m.Sort(s.column);
        EXPECT_EQ(Order(m), s.order) << "column " << s.column;
        EXPECT_EQ(m.GetSortColumn(), s.sortColumn) << "column " << s.column;
        EXPECT_EQ(m.IsAscending(), s.ascending) << "column " << s.column;
        EXPECT_EQ(m.GetIDByName("Bravo"), s.bravoId) << "column " << s.column;
    }
    // Ids travel with their records.
    EXPECT_EQ(m.GetNameByID(3), "Alpha");
    EXPECT_EQ(m.GetRecord(0).GetName(), "Alpha");
}

TEST(UpgradeCatalogue, NamesSortByUtf16CodeUnits)
{
    UpgradeManager m;
    const wxString emoji = wxString::FromUTF8("\xF0\x9F\x98\x80");       // U+1F600: lead unit 0xD83D
    const wxString replacement = wxString::FromUTF8("\xEF\xBF\xBD");     // U+FFFD
    ASSERT_TRUE(AddFixture(m, Upgrade(replacement)));
    ASSERT_TRUE(AddFixture(m, Upgrade(emoji)));
    ASSERT_TRUE(AddFixture(m, Upgrade("Gun 2")));
    ASSERT_TRUE(AddFixture(m, Upgrade("Gun")));
    m.ApplySort();
    // "Gun" sorts before "Gun 2" as a prefix, and the emoji sorts before U+FFFD because its lead
    // unit 0xD83D is smaller, though its code point is larger.
    EXPECT_EQ(Order(m), (std::vector<int>{3, 2, 1, 0}));
}

TEST(UpgradeCatalogue, LookupsOfAnAbsentUpgradeFallBack)
{
    UpgradeManager m;
    UpgradeFixture u = Upgrade("Only");
    u.maxCount = 3;
    u.value7 = 4;
    ASSERT_TRUE(AddFixture(m, u));
    // Negative, just past the end and the capacity itself all miss.
    for (int id : {-1, 1, 1000}) {
        EXPECT_EQ(m.GetNameByID(id), "None") << id;
        EXPECT_EQ(m.GetCardLabelByID(id), "None") << id;
        EXPECT_EQ(m.GetDescriptionTitleByID(id), "ERROR") << id;
        EXPECT_EQ(m.GetDescriptionTextByID(id), "ERROR") << id;
        EXPECT_EQ(m.GetDescriptionCodeByID(id), "ERROR") << id;
        EXPECT_EQ(m.GetMaxCountByID(id), -1) << id;
        EXPECT_EQ(m.GetValue6ByID(id), -1) << id;
        EXPECT_EQ(m.GetCommandByID(id), -1) << id;
        EXPECT_EQ(m.GetValue15ByID(id), -1) << id;
        EXPECT_EQ(m.GetValue16ByID(id), -1) << id;
        for (auto lookup : {&UpgradeManager::GetValue7ByID, &UpgradeManager::GetValue8ByID,
                            &UpgradeManager::GetValue9ByID, &UpgradeManager::GetValue10ByID,
                            &UpgradeManager::GetValue11ByID, &UpgradeManager::GetValue12ByID})
            EXPECT_EQ((m.*lookup)(id), 0) << id;
        EXPECT_FALSE(m.IsAmpByID(id));
        EXPECT_FALSE(m.GetPrintDescriptionByID(id));
        EXPECT_EQ(m.FindByID(id), nullptr);
    }
    EXPECT_EQ(m.GetMaxCountByID(0), 3);
    EXPECT_EQ(m.GetValue7ByID(0), 4);
    // A case difference, a trailing space, an empty name and a prefix all miss, so name lookups
    // require an exact match.
    for (const char* name : {"only", "Only ", "", "Onl"}) {
        EXPECT_EQ(m.GetIDByName(name), 0) << name;  // also the id of the first upgrade
        EXPECT_EQ(m.GetMaxCountByName(name), -1) << name;
        EXPECT_FALSE(m.GetFlag0ByName(name)) << name;
        EXPECT_EQ(m.GetValue3ByName(name), -1) << name;
    }
    // An out-of-range position gives a record with an empty name instead of failing.
    EXPECT_EQ(m.GetRecord(5).GetName(), "");
}

TEST(UpgradeFilter, UnitKindSelectsOneKindFlag)
{
    // The kind flag each unit needs: 0 aircraft, 1 ZEK, 2 infantry, 3 powered
    // armour, 4 vehicle; -1 none.
    struct Unit {
        const char* what;
        int type;
        int movementClass;
        int kind;
    };
    // Type 2 maps to ZEK for either movement class, type 3 maps to infantry except class 3, which
    // maps to powered armour, and types 0 and 5 match no kind.
    const Unit units[] = {
        {"aircraft", 1, 1, 0},       {"walker ZEK", 2, 1, 1},     {"quad ZEK", 2, 2, 1},
        {"light infantry", 3, 1, 2}, {"heavy infantry", 3, 2, 2}, {"powered infantry", 3, 3, 3},
        {"infantry class 0", 3, 0, 2}, {"vehicle", 4, 3, 4},      {"type 0", 0, 0, -1},
        {"type 5", 5, 1, -1},
    };
    for (const Unit& unit : units) {
        // Each pass sets one kind flag alone, so exactly one pass per recognised unit may offer
        // the upgrade.
        for (int kind = 0; kind < 5; ++kind) {
            UpgradeFixture u = Upgrade("U");
            u.forAircraft = kind == 0;
            u.forZEK = kind == 1;
            u.forInfantry = kind == 2;
            u.forPoweredArmor = kind == 3;
            u.forVehicle = kind == 4;
            UpgradeManager m;
            ASSERT_TRUE(AddFixture(m, u));
            const Model model = ModelBuilder().Type(unit.type).MovementClass(unit.movementClass).Build();
            m.SetModel(&model);
            EXPECT_EQ(m.GetAvailableCount(), kind == unit.kind ? 1 : 0) << unit.what << ", kind flag " << kind;
        }
    }
}

TEST(UpgradeFilter, EveryRuleOfferOrRefuse)
{
    Catalogues catalogues;
    using Adjust = std::function<void(UpgradeFixture&)>;
    using Build = std::function<void(ModelBuilder&)>;
    struct Case {
        const char* what;
        Adjust upgrade;
        Build unit;
        bool offered;
    };
    // Weapon ids in value15 and value16 must each be mounted at some location, including
    // WL_UNASSIGNED; flag21 needs a mount whose name the weapon catalogue marks as using ammo;
    // value17 is a required SA, value14 an excluding SA that wins over it; flag16, flag17 and
    // isFireproof refuse units holding an SA of that kind.
    const Case cases[] = {
        {"plain upgrade, plain unit", [](UpgradeFixture&) {}, [](ModelBuilder&) {}, true},
        {"not purchasable", [](UpgradeFixture& u) { u.purchasable = false; }, [](ModelBuilder&) {}, false},

        {"cost weapon carried", [](UpgradeFixture& u) { u.value16 = 7; },
         [](ModelBuilder& b) { b.Mount(1, "Laser", WL_FRONT).Mount(7, "Gun", WL_LEFT); }, true},
        {"cost weapon missing", [](UpgradeFixture& u) { u.value16 = 7; },
         [](ModelBuilder& b) { b.Mount(8, "Other", WL_FRONT); }, false},
        {"cost weapon, no weapons", [](UpgradeFixture& u) { u.value16 = 7; }, [](ModelBuilder&) {}, false},
        {"per-mount weapon carried", [](UpgradeFixture& u) { u.value15 = 7; },
         [](ModelBuilder& b) { b.Mount(7, "Gun", WL_UNASSIGNED); }, true},
        {"per-mount weapon missing", [](UpgradeFixture& u) { u.value15 = 7; },
         [](ModelBuilder& b) { b.Mount(8, "Other", WL_FRONT); }, false},
        {"both weapons needed, one carried",
         [](UpgradeFixture& u) {
             u.value15 = 7;
             u.value16 = 8;
         },
         [](ModelBuilder& b) { b.Mount(7, "Gun", WL_FRONT); }, false},

        {"ammo weapon carried", [](UpgradeFixture& u) { u.flag21 = true; },
         [](ModelBuilder& b) { b.Mount(1, "Laser", WL_FRONT).Mount(0, "Autocannon", WL_BACK); }, true},
        {"only weapons without ammo", [](UpgradeFixture& u) { u.flag21 = true; },
         [](ModelBuilder& b) { b.Mount(1, "Laser", WL_FRONT); }, false},
        {"ammo rule asks by name, not id", [](UpgradeFixture& u) { u.flag21 = true; },
         [](ModelBuilder& b) { b.Mount(0, "Unknown Gun", WL_FRONT); }, false},
        {"ammo rule without weapons", [](UpgradeFixture& u) { u.flag21 = true; }, [](ModelBuilder&) {}, false},

        {"required SA present", [](UpgradeFixture& u) { u.value17 = 12; },
         [](ModelBuilder& b) { b.SA(5).SA(12); }, true},
        {"required SA missing", [](UpgradeFixture& u) { u.value17 = 12; }, [](ModelBuilder& b) { b.SA(13); },
         false},
        {"excluding SA present", [](UpgradeFixture& u) { u.value14 = 12; }, [](ModelBuilder& b) { b.SA(12); },
         false},
        {"excluding SA absent", [](UpgradeFixture& u) { u.value14 = 12; }, [](ModelBuilder& b) { b.SA(13); },
         true},
        {"excluding SA beats required SA",
         [](UpgradeFixture& u) {
             u.value14 = 12;
             u.value17 = 12;
         },
         [](ModelBuilder& b) { b.SA(12); }, false},

        {"phased array kind on the unit", [](UpgradeFixture& u) { u.flag16 = true; },
         [](ModelBuilder& b) { b.SA(0).SA(1); }, false},
        {"phased array rule ignores ECM", [](UpgradeFixture& u) { u.flag16 = true; },
         [](ModelBuilder& b) { b.SA(2); }, true},
        {"ECM kind on the unit", [](UpgradeFixture& u) { u.flag17 = true; }, [](ModelBuilder& b) { b.SA(2); },
         false},
        {"ECM rule ignores phased array", [](UpgradeFixture& u) { u.flag17 = true; },
         [](ModelBuilder& b) { b.SA(1); }, true},
        {"fireproof kind on the unit", [](UpgradeFixture& u) { u.isFireproof = true; },
         [](ModelBuilder& b) { b.SA(3); }, false},
        {"fireproof unit, upgrade not of the kind", [](UpgradeFixture&) {}, [](ModelBuilder& b) { b.SA(3); }, true},
        {"SA unknown to the catalogue is of no kind",
         [](UpgradeFixture& u) { u.flag16 = u.flag17 = u.isFireproof = true; },
         [](ModelBuilder& b) { b.SA(99); }, true},
    };
    for (const Case& c : cases) {
        UpgradeFixture u = Upgrade("U");
        c.upgrade(u);
        ModelBuilder builder;
        c.unit(builder);
        const Model model = builder.Build();
        UpgradeManager m;
        // The catalogues are attached before SetModel, since setting the model is what builds the
        // available list.
        m.SetCatalogues(&catalogues.sa, &catalogues.weapons);
        ASSERT_TRUE(AddFixture(m, u));
        // No FilterForModel call follows, so the count checked next comes from SetModel itself.
        m.SetModel(&model);
        EXPECT_EQ(m.GetAvailableCount(), c.offered ? 1 : 0) << c.what;
        // The name check must agree with the list.
        EXPECT_EQ(m.IsAvailableByName("U"), c.offered) << c.what;
    }
}

TEST(UpgradeFilter, ListFollowsCatalogueOrderAndTheUnit)
{
    UpgradeManager m;
    UpgradeFixture zekOnly = Upgrade("Zulu");
    // Zulu keeps only the ZEK kind flag, so the vehicle drops it.
    zekOnly.forAircraft = zekOnly.forInfantry = zekOnly.forPoweredArmor = zekOnly.forVehicle = false;
    ASSERT_TRUE(AddFixture(m, zekOnly));
    ASSERT_TRUE(AddFixture(m, Upgrade("Mike")));
    ASSERT_TRUE(AddFixture(m, Upgrade("Alpha")));
    m.ApplySort();

    // No unit yet: nothing, also after a sort request.
    m.FilterForModel();
    // Without a model nothing is offered, even after a sort request.
    EXPECT_EQ(m.GetAvailableCount(), 0);
    // The catalogue was ascending by name after ApplySort, so this request turns it descending.
    m.Sort(0);
    m.FilterForModel();
    EXPECT_EQ(m.GetAvailableCount(), 0);

    const Model zek = ModelBuilder().Build();
    const Model vehicle = ModelBuilder().Type(4).Build();
    // The list takes the catalogue's order at filtering time, hence the descending names.
    m.SetModel(&zek);
    EXPECT_EQ(Available(m), (std::vector<std::string>{"Zulu", "Mike", "Alpha"}));  // descending by name
    // The sort alone leaves the list stale; FilterForModel rebuilds it in the new order.
    m.Sort(0);
    m.FilterForModel();
    EXPECT_EQ(Available(m), (std::vector<std::string>{"Alpha", "Mike", "Zulu"}));
    m.SetModel(&vehicle);
    // Switching the model refilters at once.
    EXPECT_EQ(Available(m), (std::vector<std::string>{"Alpha", "Mike"}));
    EXPECT_FALSE(m.IsAvailableByName("Zulu"));
    m.SetModel(nullptr);
    EXPECT_EQ(m.GetAvailableCount(), 0);

    m.SetModel(&zek);
    m.Sort(0);
    // ResetUsage restores column 0 ascending and drops the model, so the next filter offers
    // nothing.
    m.ResetUsage();
    EXPECT_EQ(m.GetSortColumn(), 0);
    EXPECT_TRUE(m.IsAscending());
    EXPECT_EQ(m.GetModel(), nullptr);
    m.FilterForModel();
    EXPECT_EQ(m.GetAvailableCount(), 0);
}

TEST(UpgradeFilter, WithoutCataloguesNoKindOrAmmoIsKnown)
{
    UpgradeManager m;
    UpgradeFixture kinds = Upgrade("Kinds");
    kinds.flag16 = kinds.flag17 = kinds.isFireproof = true;
    UpgradeFixture ammo = Upgrade("Ammo");
    ammo.flag21 = true;
    ASSERT_TRUE(AddFixture(m, kinds));
    ASSERT_TRUE(AddFixture(m, ammo));
    // These SAs and the mount would refuse both upgrades if the catalogues were attached.
    const Model unit = ModelBuilder().SA(1).SA(2).SA(3).Mount(0, "Autocannon", WL_FRONT).Build();
    m.SetModel(&unit);
    // With no SA catalogue no SA has a kind, so Kinds passes; with no weapon catalogue no mount is
    // known to use ammo, so Ammo is refused.
    EXPECT_EQ(Available(m), (std::vector<std::string>{"Kinds"}));
}
