/*
 * Tests the weapon catalogue: reading the weapons data file into a WeaponManager, and the lookups,
 * filtering, sorting, usage counts and loadout the manager keeps. Each test builds WeaponFixture
 * records, turns them into file bytes with WeaponsFileBytes, and loads them through
 * LoadWeaponsFile from a temporary base folder. A successful load resets the manager and sets a
 * sort state, and that sort state differs between the two AppKind values. A failed load leaves the
 * manager as it was. Record IDs stay equal to file positions, while sorting only changes the order
 * that GetRecord walks.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/weapon_catalogue.h"
#include "fixtures/weapons_fixture.h"
#include "io/data_file.h"
#include "io/data_stream.h"
#include "temp_base_folder.h"

namespace {

// Starts from the fixture's defaults and sets the name, then runs the optional adjust callback.
// Each test therefore spells out only the fields it checks.
WeaponFixture Weapon(const wxString& name, const std::function<void(WeaponFixture&)>& adjust = {})
{
    WeaponFixture weapon;
    weapon.name = name;
    if (adjust)
        adjust(weapon);
    return weapon;
}

// Writes the bytes to data/weapons.dat under a temporary base folder and loads them through
// DataFilePath, so the test resolves the file the same way the loader does.
DataFileStatus LoadBytes(const std::string& bytes, WeaponManager& manager, AppKind app)
{
    TempBaseFolder folder;
    folder.Write("data/weapons.dat", bytes);
    return LoadWeaponsFile(DataFilePath(folder.Path(), DataFile::Weapons), manager, app);
}

// ASSERT in a void helper only returns from the helper, which is why callers wrap Load in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
void Load(WeaponManager& manager, const std::vector<WeaponFixture>& weapons, AppKind app = AppKind::ForceManager)
{
    ASSERT_EQ(LoadBytes(WeaponsFileBytes(weapons), manager, app), DataFileStatus::Ok);
    ASSERT_EQ(manager.GetCount(), static_cast<int>(weapons.size()));
}

// The catalogue's names in its current order, joined by commas.
std::string Order(const WeaponManager& manager)
{
    std::string out;
    for (int i = 0; i < manager.GetCount(); ++i)
        out += (i ? "," : "") + manager.GetRecord(i).GetName().ToStdString();
    return out;
}

// Lists the names of the filtered available list rather than the whole catalogue, so it stays
// empty until a filter has been applied.
std::string Available(const WeaponManager& manager)
{
    std::string out;
    for (int i = 0; i < manager.GetAvailableCount(); ++i)
        out += (i ? "," : "") + manager.GetAvailableName(i).ToStdString();
    return out;
}

}  // namespace

// Pins the file layout from both sides: the fixture writer must produce these exact bytes, and the
// reader must recover every field from them.
TEST(WeaponsFile, HandWrittenRecordIsReadFieldByField)
{
    const unsigned char bytes[] = {
        0x05, 0x00, 0x00, 0x00,                                      // version 5
        0x01, 0x00, 0x00, 0x00,                                      // count 1
        0x04, 0x00, 0x00, 0x00, 'A', 'C', '/', '2',                  // name "AC/2"
        0x3F, 0xFE, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // RAV floor 0.5
        0x12, 0x00, 0x00, 0x00,                                      // range 18
        0x05, 0x00, 0x00, 0x00,                                      // first RAV 5
        0x9C, 0xFF, 0xFF, 0xFF,                                      // second RAV -100
        0x02, 0x00, 0x00, 0x00, 'A', 'P',                            // card text "AP"
        0x03, 0x00, 0x00, 0x00,                                      // weapon SA 1: 3
        0xFF, 0xFF, 0xFF, 0xFF,                                      // weapon SA 2: -1
        0x07, 0x00, 0x00, 0x00,                                      // weapon SA 3: 7
        0xFF, 0xFF, 0xFF, 0xFF,                                      // weapon SA 4: -1
        0xFF, 0xFF, 0xFF, 0xFF,                                      // weapon SA 5: -1
        0x00, 0x00, 0x00, 0x00,                                      // weapon SA 6: 0
        0x3F, 0xFF, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // hard points 1.5
        0x09, 0x00, 0x00, 0x00,                                      // card order 9
        0x06, 0x00, 0x00, 0x00,                                      // size class 6
        0x02, 0x00, 0x00, 0x00,                                      // maximum count 2
        0x23, 0x00, 0x00, 0x00,                                      // TV 35
        0x0B, 0x00, 0x00, 0x00,                                      // granted SA 11
        0x28, 0x00, 0x00, 0x00,                                      // list order 40
        0xA9, 0x02, 0x00, 0x00,                                      // flags 681: 0, 3, 5, 7, 9
    };
    // Uses sizeof rather than a C-string constructor, so the zero bytes inside the table are kept
    // and nothing stops at them.
    const std::string file(reinterpret_cast<const char*>(bytes), sizeof bytes);

    const WeaponFixture fixture = Weapon("AC/2", [](WeaponFixture& w) {
        w.ravFloor = 0.5;
        w.range = 18;
        w.rav1 = 5;
        w.rav2 = -100;
        w.cardText = "AP";
        const std::int32_t sa[6] = {3, -1, 7, -1, -1, 0};
        std::copy(sa, sa + 6, w.weaponSA);
        w.hardPoints = 1.5;
        w.cardOrder = 9;
        w.sizeClass = 6;
        w.maxCount = 2;
        w.tv = 35;
        w.grantedSA = 11;
        w.listOrder = 40;
        w.hasRAV = true;
        w.forQuadZEK = true;
        w.forInfantry = true;
        w.cannotBeAmped = true;
        w.purchasable = true;
    });
    EXPECT_EQ(WeaponFlagWord(fixture), 681);
    // Because the fixture writer matches the hand-written record byte for byte, the other tests
    // that build files from fixtures exercise the same layout.
    EXPECT_EQ(WeaponsFileBytes({fixture}), file);

    // The layout does not depend on the application kind, so both kinds must read the record
    // identically.
    for (AppKind app : {AppKind::ForceManager, AppKind::Construction}) {
        WeaponManager manager;
        ASSERT_EQ(LoadBytes(file, manager, app), DataFileStatus::Ok);
        ASSERT_EQ(manager.GetCount(), 1);
        const WeaponRecord& r = manager.GetRecord(0);
        // The ID is the record's position in the file, so the only record gets 0.
        EXPECT_EQ(r.GetID(), 0);
        EXPECT_EQ(r.GetName(), "AC/2");
        EXPECT_EQ(r.GetRAVFloor(), 0.5f);
        EXPECT_EQ(r.GetRange(), 18);
        EXPECT_EQ(r.GetRAV1(), 5);
        EXPECT_EQ(r.GetRAV2(), -100);
        EXPECT_EQ(r.GetCardText(), "AP");
        // The file's six slots come back as slots 1 to 6, and slots 0 and 7 read as -1.
        const int sa[8] = {-1, 3, -1, 7, -1, -1, 0, -1};  // slots 0 to 7
        for (int slot = 0; slot < 8; ++slot)
            EXPECT_EQ(r.GetWeaponSA(slot), sa[slot]) << "slot " << slot;
        EXPECT_EQ(r.GetHardPoints(), 1.5f);
        EXPECT_EQ(r.GetCardOrder(), 9);
        EXPECT_EQ(r.GetSizeClass(), 6);
        EXPECT_EQ(r.GetMaxCount(), 2);
        EXPECT_EQ(r.GetTV(), 35);
        EXPECT_EQ(r.GetGrantedSA(), 11);
        EXPECT_EQ(r.GetListOrder(), 40);
        // The array follows the bit order of the flag word: 681 sets bits 0, 3, 5, 7 and 9, which
        // are HasRAV, IsForQuadZEK, IsForInfantry, CannotBeAmped and IsPurchasable.
        const bool flags[10] = {r.HasRAV(),      r.IsForAircraft(),   r.IsForZEK(),     r.IsForQuadZEK(),
                                r.IsForVehicle(), r.IsForInfantry(),   r.IsForPoweredArmor(),
                                r.CannotBeAmped(), r.UsesAmmo(),        r.IsPurchasable()};
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(flags[k], k == 0 || k == 3 || k == 5 || k == 7 || k == 9) << "flag " << k;
        // With no usage recorded, the remaining count equals the maximum count of 2.
        EXPECT_EQ(manager.GetRemainingByName("AC/2"), 2);
    }
}

TEST(WeaponsFile, NoRecordsIsOkAndRunsTheStepsAfterLoading)
{
    // A negative record count is read the same way as zero: the load succeeds with an empty
    // catalogue.
    for (std::int32_t count : {0, -5}) {
        DataWriter writer;
        writer.WriteInt32(5);
        writer.WriteInt32(count);
        for (AppKind app : {AppKind::ForceManager, AppKind::Construction}) {
            WeaponManager manager;
            // The loadout entry and the filter are set before loading, so the checks below show
            // that a successful load resets them.
            manager.AddToLoadout("Gun", 1);
            manager.SetFilter(10, true, false, false, false, false);
            ASSERT_EQ(LoadBytes(writer.Bytes(), manager, app), DataFileStatus::Ok) << count;
            EXPECT_EQ(manager.GetCount(), 0);
            EXPECT_EQ(manager.GetAvailableCount(), 0);
            EXPECT_EQ(manager.GetLoadoutCount(), 0) << "reset after loading";
            // The force manager sorts by column 0 after the reset; the designer's sort has no column.
            EXPECT_EQ(manager.GetSortColumn(), app == AppKind::ForceManager ? 0 : -1);
            EXPECT_TRUE(manager.IsAscending());
        }
    }
}

TEST(WeaponsFile, FailedReadsStoreNothing)
{
    // Two records give a file whose last byte, count and records can each be cut off to make a
    // damaged file.
    const std::string two = WeaponsFileBytes({Weapon("A"), Weapon("B")});
    // One record more than the catalogue can hold makes the whole file count as damaged.
    const std::vector<WeaponFixture> tooMany(1001, Weapon("X"));
    struct Case {
        const char* what;
        std::string bytes;
        DataFileStatus status;
    };
    // substr(0, 8) keeps only the version and count, and substr(0, 4) keeps only the version.
    const Case cases[] = {
        {"wrong version", WeaponsFileBytes({Weapon("A")}, 4), DataFileStatus::WrongVersion},
        {"short last record", two.substr(0, two.size() - 1), DataFileStatus::Damaged},
        {"count without records", two.substr(0, 8), DataFileStatus::Damaged},
        {"no count", two.substr(0, 4), DataFileStatus::Damaged},
        {"1001 records", WeaponsFileBytes(tooMany), DataFileStatus::Damaged},
    };
    for (const Case& c : cases) {
        WeaponManager manager;
        // A loadout entry that survives the failed load shows that the manager was not reset.
        manager.AddToLoadout("Gun", 1);
        EXPECT_EQ(LoadBytes(c.bytes, manager, AppKind::ForceManager), c.status) << c.what;
        EXPECT_EQ(manager.GetCount(), 0) << c.what;
        EXPECT_EQ(manager.GetLoadoutCount(), 1) << c.what << ": the manager is left untouched";
        // A sort column still at -1 shows that none of the steps after loading ran.
        EXPECT_EQ(manager.GetSortColumn(), -1) << c.what;
    }

    // An empty base folder has no weapons file, which gives NotFound rather than Damaged.
    TempBaseFolder folder;
    WeaponManager manager;
    EXPECT_EQ(LoadWeaponsFile(DataFilePath(folder.Path(), DataFile::Weapons), manager, AppKind::Construction),
              DataFileStatus::NotFound);
    EXPECT_EQ(manager.GetCount(), 0);
}

TEST(WeaponCatalogue, HoldsAtMostAThousandRecords)
{
    WeaponManager manager;
    ASSERT_NO_FATAL_FAILURE(Load(manager, std::vector<WeaponFixture>(1000, Weapon("X"))));
    // Both Add overloads refuse a record once 1000 are held, and the second leaves no trace under
    // its name.
    EXPECT_FALSE(manager.Add(WeaponRecord()));
    EXPECT_FALSE(manager.Add("Extra", 0.5f, 1, true, 1, 1, "", 1.0f, 0, 0, false, true, false, false, false, false,
                             false, 1, 1, false, -1, true, 0));
    EXPECT_EQ(manager.GetCount(), 1000);
    EXPECT_EQ(manager.GetIDByName("Extra"), -1);
    // IDs run from 0 to 999 in file order.
    EXPECT_EQ(manager.GetRecord(999).GetID(), 999);
}

TEST(WeaponCatalogue, IdsStayFilePositionsAfterSorting)
{
    const std::vector<WeaponFixture> weapons = {
        Weapon("W0", [](WeaponFixture& w) { w.listOrder = 30; w.sizeClass = 100; w.tv = 5; }),
        Weapon("W1", [](WeaponFixture& w) { w.listOrder = 10; w.sizeClass = 101; w.tv = 7; }),
        Weapon("W2", [](WeaponFixture& w) { w.listOrder = 20; w.sizeClass = 102; w.tv = 6; }),
        Weapon("W3", [](WeaponFixture& w) { w.listOrder = 10; w.sizeClass = 103; w.tv = 4; }),
    };
    for (AppKind app : {AppKind::ForceManager, AppKind::Construction}) {
        WeaponManager manager;
        ASSERT_NO_FATAL_FAILURE(Load(manager, weapons, app));
        // W1 and W3 share list order 10 and keep their file order, followed by W2 at 20 and W0 at
        // 30.
        EXPECT_EQ(Order(manager), "W1,W3,W2,W0") << "list order, ties in file order";
        for (int i = 0; i < 4; ++i) {
            const WeaponRecord& r = manager.GetRecord(i);
            // The digit in each name is its file position, so the ID, the size class 100 plus
            // position and both name lookups must agree with it.
            const int file = r.GetName()[1].GetValue() - '0';
            EXPECT_EQ(r.GetID(), file);
            EXPECT_EQ(r.GetSizeClass(), 100 + file);
            EXPECT_EQ(manager.GetNameByID(file), r.GetName());
            EXPECT_EQ(manager.GetIDByName(r.GetName()), file);
        }
    }
    WeaponManager manager;
    ASSERT_NO_FATAL_FAILURE(Load(manager, weapons));
    // Sorting by column 2 orders by TV: 4, 5, 6 and 7 give W3, W0, W2, W1.
    manager.Sort(2);
    EXPECT_EQ(Order(manager), "W3,W0,W2,W1");
    // The lookups by ID and by name still find W1's values after the order has changed.
    EXPECT_EQ(manager.GetTVByID(1), 7);
    EXPECT_EQ(manager.GetSizeClassByName("W1"), 101);
}

TEST(WeaponRecord, Texts)
{
    struct Case {
        int rav1, rav2;
        bool hasRAV;
        const char* ravText;
        int rav1IfAny, rav2IfAny;
    };
    // A value of -100 prints as "-", and two of them print as "na". The text ignores hasRAV, but
    // the IfAny getters give 0 for both values when hasRAV is false and otherwise the raw values,
    // even -100.
    const Case ravCases[] = {
        {4, 2, true, "4/2", 4, 2},        {-100, 3, true, "-/3", -100, 3}, {4, -100, false, "4/-", 0, 0},
        {0, 0, true, "0/0", 0, 0},        {-1, 2, true, "-1/2", -1, 2},    {-100, -100, true, "na", -100, -100},
        {-100, -100, false, "na", 0, 0},
    };
    for (const Case& c : ravCases) {
        WeaponRecord r;
        // This is the longer Set form with the list of plain values; its ID argument is 0.
        r.Set(0, "Gun", 0.5f, 10, c.hasRAV, c.rav1, c.rav2, "", 1.0f, 0, 0, false, false, false, false, false,
              false, false, 1, 10, false, -1, true, 0);
        EXPECT_EQ(r.GetRAVText(), c.ravText) << c.rav1 << " " << c.rav2;
        EXPECT_EQ(r.GetRAV1IfAny(), c.rav1IfAny) << c.ravText;
        EXPECT_EQ(r.GetRAV2IfAny(), c.rav2IfAny) << c.ravText;
    }

    // The text is not plain rounding: 1.75 gives "1" and 0.75 gives "0", while 2.55 still shows
    // "2.5" and 12.5 keeps its half.
    const std::pair<float, const char*> hpCases[] = {
        {0.5f, "0.5"}, {0.75f, "0"}, {3.0f, "3"}, {1.75f, "1"}, {2.55f, "2.5"}, {0.25f, "0"}, {12.5f, "12.5"},
    };
    for (const auto& [hp, text] : hpCases) {
        WeaponRecord r;
        // A TV of -7 is passed through to the text with its sign.
        r.Set(0, "Gun", 0.5f, 10, true, 1, 1, "", hp, 0, 0, false, false, false, false, false, false, false, 1,
              -7, false, -1, true, 0);
        EXPECT_EQ(r.GetHardPointsText(), text) << hp;
        EXPECT_EQ(r.GetTVText(), "-7");
        EXPECT_EQ(r.GetWeaponSA(1), -1) << "the designer's form leaves the slots empty";
    }

    // A default-constructed record has no granted SA, empty SA slots and is not purchasable.
    const WeaponRecord fresh;
    EXPECT_EQ(fresh.GetGrantedSA(), -1);
    EXPECT_EQ(fresh.GetWeaponSA(6), -1);
    EXPECT_FALSE(fresh.IsPurchasable());
}

TEST(WeaponCatalogue, Filter)
{
    // rawFlagWord writes the word directly. By the bit order above, 512 sets only purchasable with
    // no unit type, 1024 sets none of the ten named flags, and 1023 sets all ten.
    const std::vector<WeaponFixture> weapons = {
        Weapon("Air", [](WeaponFixture& w) { w.forAircraft = true; }),
        Weapon("Zek", [](WeaponFixture& w) { w.forZEK = true; w.sizeClass = 4; }),
        Weapon("Quad", [](WeaponFixture& w) { w.forQuadZEK = true; w.sizeClass = 4; }),
        Weapon("ZekQuad", [](WeaponFixture& w) { w.forZEK = true; w.forQuadZEK = true; }),
        Weapon("ZekVeh", [](WeaponFixture& w) { w.forZEK = true; w.forVehicle = true; w.sizeClass = 12; }),
        Weapon("BigZekVeh", [](WeaponFixture& w) { w.forZEK = true; w.forVehicle = true; w.sizeClass = 13; }),
        Weapon("Veh", [](WeaponFixture& w) { w.forVehicle = true; }),
        Weapon("Hidden", [](WeaponFixture& w) { w.forZEK = true; w.forVehicle = true; w.purchasable = false; }),
        Weapon("Inf", [](WeaponFixture& w) { w.forInfantry = true; }),
        Weapon("PA", [](WeaponFixture& w) { w.forPoweredArmor = true; }),
        Weapon("Word512", [](WeaponFixture& w) { w.rawFlagWord = 512; }),
        Weapon("Word1024", [](WeaponFixture& w) { w.rawFlagWord = 1024; }),
        Weapon("WordAll", [](WeaponFixture& w) { w.rawFlagWord = 1023; }),
    };
    WeaponManager manager;
    // The load is done as the designer here; after loading the available list stays empty until
    // SetFilter builds it.
    ASSERT_NO_FATAL_FAILURE(Load(manager, weapons, AppKind::Construction));
    EXPECT_EQ(manager.GetAvailableCount(), 0) << "unfiltered after loading";

    struct Case {
        int size;
        bool aircraft, zek, quad, vehicle, infantry, powered;
        const char* listed;
    };
    // The size is the largest size class admitted: -1 admits nothing, and records left at the
    // default size pass even at 0. Every requested type must be present, so at size 12 with ZEK
    // and vehicle both Zek and Veh drop out, and BigZekVeh fails on size 13. With ZEK and Quad ZEK
    // both set, the Quad ZEK flag replaces ZEK, so Quad is listed and Zek is not. Hidden is never
    // listed because it is not purchasable.
    const Case cases[] = {
        {20, false, false, false, false, false, false, ""},
        {20, false, false, true, false, false, false, ""},  // Quad ZEK alone requests nothing
        {12, false, true, false, true, false, false, "ZekVeh,WordAll"},
        {20, false, true, false, false, false, false, "Zek,ZekQuad,ZekVeh,BigZekVeh,WordAll"},
        {20, false, true, true, false, false, false, "Quad,ZekQuad,WordAll"},
        {3, false, true, true, false, false, false, "ZekQuad,WordAll"},
        {4, false, true, false, false, false, false, "Zek,ZekQuad,WordAll"},
        {0, true, false, false, false, false, false, "Air,WordAll"},
        {0, false, false, false, true, false, false, "Veh,WordAll"},
        {0, false, false, false, false, true, false, "Inf,WordAll"},
        {0, false, false, false, false, false, true, "PA,WordAll"},
        {-1, false, false, false, false, false, true, ""},
    };
    for (const Case& c : cases) {
        manager.SetFilter(c.size, c.aircraft, c.zek, c.quad, c.vehicle, c.infantry, c.powered);
        EXPECT_EQ(Available(manager), c.listed) << "size " << c.size << " a" << c.aircraft << " z" << c.zek
                                                << " q" << c.quad << " v" << c.vehicle << " i" << c.infantry
                                                << " p" << c.powered;
        // Cases without Quad ZEK are repeated through the six-value overload, which must give the
        // same list.
        if (!c.quad) {
            // The force manager's form is the same filter without Quad ZEK.
            manager.SetFilter(c.size, c.aircraft, c.zek, c.vehicle, c.infantry, c.powered);
            EXPECT_EQ(Available(manager), c.listed) << "six-value form, size " << c.size;
        }
    }

    // All records share the default list order, so positions 10 and 11 hold Word512 and Word1024
    // in file order.
    EXPECT_TRUE(manager.GetRecord(10).IsPurchasable());
    EXPECT_FALSE(manager.GetRecord(11).IsPurchasable());
    EXPECT_FALSE(manager.GetRecord(11).HasRAV());

    // The bunker weapons of the force manager.
    manager.SetFilter(12, false, true, true, false, false);
    EXPECT_TRUE(manager.IsAvailableByName("ZekVeh"));
    EXPECT_FALSE(manager.IsAvailableByName("Hidden")) << "in the catalogue, not available";
    // Name checks are case-sensitive.
    EXPECT_FALSE(manager.IsAvailableByName("zekveh"));
    // ZekVeh sets only flags and size, so these texts show the fixture's defaults for RAV, hard
    // points and TV.
    EXPECT_EQ(manager.GetAvailableRAVText(0), "4/2");
    EXPECT_EQ(manager.GetAvailableHardPointsText(0), "1");
    EXPECT_EQ(manager.GetAvailableTVText(0), "10");

    // Reset clears every type flag except powered armour.
    manager.SetFilter(20, true, false, false, false, false);
    // Reset re-filters with the type flags cleared, so the aircraft request lists nothing
    // afterwards, while the powered armour request below survives.
    manager.Reset();
    EXPECT_EQ(Available(manager), "");
    manager.SetFilter(20, false, false, false, false, false, true);
    manager.Reset();
    EXPECT_EQ(Available(manager), "PA,WordAll");
}

TEST(WeaponCatalogue, SortColumnsToggleAndKeepTies)
{
    // Every weapon is for ZEK, so the ZEK filter used in each step lists all five.
    auto weapon = [](const char* name, int rav1, int rav2, int tv, int listOrder) {
        return Weapon(name, [=](WeaponFixture& w) {
            w.rav1 = rav1;
            w.rav2 = rav2;
            w.tv = tv;
            w.listOrder = listOrder;
            w.forZEK = true;
        });
    };
    WeaponManager manager;
    ASSERT_NO_FATAL_FAILURE(Load(manager, {weapon("A", 10, 5, 30, 3), weapon("B", 2, 3, 10, 1),
                                           weapon("C", -100, -100, 20, 2), weapon("D", -100, 3, 10, 0),
                                           weapon("E", 0, 0, 20, 4)}));
    // The list orders 0 to 4 give D, B, C, A, E, and the load leaves column 0 selected.
    EXPECT_EQ(Order(manager), "D,B,C,A,E");
    EXPECT_EQ(manager.GetSortColumn(), 0);

    struct Step {
        int column;
        const char* order;
        bool ascending;
    };
    // Column 2 starts from the descending RAV order C, B, A, E, D, so B stays ahead of D at TV 10
    // and C stays ahead of E at TV 20.
    const Step steps[] = {
        {1, "D,E,A,B,C", true},   // "-/3" < "0/0" < "10/5" < "2/3" < "na", by character code
        {1, "C,B,A,E,D", false},  // the same column again: descending
        {2, "B,D,C,E,A", true},   // equal TVs keep their order
        {5, "B,D,C,E,A", true},   // no key: the order stays
        {5, "B,D,C,E,A", false},  // ... but the direction still flips
        {0, "D,B,C,A,E", true},
        {0, "E,A,C,B,D", false},
    };
    for (const Step& s : steps) {
        // Capturing the available list before the sort shows that Sort leaves it alone until
        // ApplyFilter rebuilds it in the new order.
        manager.SetFilter(20, false, true, false, false, false);
        const std::string before = Available(manager);
        manager.Sort(s.column);
        EXPECT_EQ(Order(manager), s.order) << "column " << s.column;
        EXPECT_EQ(manager.IsAscending(), s.ascending) << "column " << s.column;
        EXPECT_EQ(manager.GetSortColumn(), s.column);
        EXPECT_EQ(Available(manager), before) << "the available list waits for the filter";
        manager.ApplyFilter();
        EXPECT_EQ(Available(manager), s.order);
    }

    // The designer's sort is always by list order, ascending, and leaves the column alone.
    manager.Sort();
    EXPECT_EQ(Order(manager), "D,B,C,A,E");
    EXPECT_EQ(manager.GetSortColumn(), 0);
    EXPECT_FALSE(manager.IsAscending());
}

TEST(WeaponCatalogue, LookupsAndTheirFallBacks)
{
    WeaponManager manager;
    // Two records share the name "Heavy AC", and "Gun" follows "Gun 2", so the lookups below show
    // which record a name picks.
    ASSERT_NO_FATAL_FAILURE(Load(manager, {
        Weapon("Gun 2", [](WeaponFixture& w) { w.listOrder = -1; }),
        Weapon("Heavy AC", [](WeaponFixture& w) {
            w.listOrder = 0;
            w.ravFloor = 0.25;
            w.range = 24;
            w.rav1 = 6;
            w.rav2 = 3;
            w.hasRAV = false;
            w.cardText = "Pen";
            w.weaponSA[0] = 4;
            w.weaponSA[5] = 9;
            w.hardPoints = 2.5;
            w.cardOrder = 7;
            w.sizeClass = 8;
            w.maxCount = 3;
            w.tv = 45;
            w.grantedSA = 12;
            w.usesAmmo = true;
            w.cannotBeAmped = true;
        }),
        Weapon("Heavy AC", [](WeaponFixture& w) { w.tv = 99; }),  // a later record of the same name
        Weapon("Gun"),
    }));

    const wxString heavy = "Heavy AC";
    EXPECT_EQ(manager.GetIDByName(heavy), 1);
    EXPECT_EQ(manager.GetRAVFloorByName(heavy), 0.25f);
    EXPECT_EQ(manager.GetRangeByName(heavy), 24);
    EXPECT_EQ(manager.GetCardOrderByName(heavy), 7);
    EXPECT_EQ(manager.GetGrantedSAByName(heavy), 12);
    EXPECT_EQ(manager.GetRAV1ByName(heavy), 6);
    EXPECT_EQ(manager.GetRAV2ByName(heavy), 3);
    EXPECT_FALSE(manager.HasRAVByName(heavy));
    // The IfAny getters give 0 because hasRAV is false, even though rav1 is 6 and rav2 is 3.
    EXPECT_EQ(manager.GetRAV1IfAnyByName(heavy), 0);
    EXPECT_EQ(manager.GetRAV2IfAnyByName(heavy), 0);
    EXPECT_EQ(manager.GetHardPointsByName(heavy), 2.5f);
    EXPECT_EQ(manager.GetTVByName(heavy), 45) << "the first record of a name wins";
    EXPECT_EQ(manager.GetSizeClassByName(heavy), 8);
    EXPECT_TRUE(manager.UsesAmmoByName(heavy));
    // CanBeAmped is the inverse of the cannotBeAmped flag.
    EXPECT_FALSE(manager.CanBeAmpedByName(heavy));
    EXPECT_EQ(manager.GetCardTextByName(heavy), "Pen");
    EXPECT_EQ(manager.GetRemainingByName(heavy), 3);
    // "Gun" keeps the fixture's default RAV of 4/2 and its has-RAV flag.
    EXPECT_EQ(manager.GetRAV1IfAnyByName("Gun"), 4);
    EXPECT_TRUE(manager.CanBeAmpedByName("Gun"));
    EXPECT_EQ(manager.GetIDByName("Gun"), 3) << "not the longer \"Gun 2\"";
    // From a record to the first of its name, as the look-up by name answers.
    for (int id = 0; id < manager.GetCount(); ++id) {
        const WeaponRecord* record = manager.GetRecordByID(id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(manager.GetFirstRecordNamedAs(*record), manager.GetRecordByName(record->GetName())) << id;
    }
    // The second "Heavy AC" record, ID 2, leads back to ID 1.
    EXPECT_EQ(manager.GetFirstRecordNamedAs(*manager.GetRecordByID(2))->GetID(), 1);

    EXPECT_EQ(manager.GetNameByID(1), heavy);
    EXPECT_EQ(manager.GetTVByID(2), 99);
    EXPECT_EQ(manager.GetMaxCountByID(1), 3);
    // weaponSA[0] is slot 1 and weaponSA[5] is slot 6, and slots 0 and 7 always read -1.
    EXPECT_EQ(manager.GetWeaponSAByID(1, 1), 4);
    EXPECT_EQ(manager.GetWeaponSAByID(1, 6), 9);
    EXPECT_EQ(manager.GetWeaponSAByID(1, 2), -1);
    EXPECT_EQ(manager.GetWeaponSAByID(1, 0), -1);
    EXPECT_EQ(manager.GetWeaponSAByID(1, 7), -1);

    // -1, the count 4 and a far larger ID are all out of range and get the empty fallbacks.
    for (int id : {-1, 4, 10000}) {
        EXPECT_EQ(manager.GetNameByID(id), "") << id;
        EXPECT_EQ(manager.GetTVByID(id), 0) << id;
        EXPECT_EQ(manager.GetMaxCountByID(id), 0) << id;
        EXPECT_EQ(manager.GetWeaponSAByID(id, 1), -1) << id;
    }
    // A difference in case, an added mark and the empty name all miss. Range, card order, granted
    // SA and RAV then fall back to -1, and the other values fall back to 0, false or empty.
    for (const wxString& missing : {wxString("heavy ac"), wxString("Heavy AC (M)"), wxString("")}) {
        EXPECT_EQ(manager.GetIDByName(missing), -1);
        EXPECT_EQ(manager.GetRAVFloorByName(missing), 0.0f);
        EXPECT_EQ(manager.GetRangeByName(missing), -1);
        EXPECT_EQ(manager.GetCardOrderByName(missing), -1);
        EXPECT_EQ(manager.GetGrantedSAByName(missing), -1);
        EXPECT_EQ(manager.GetRAV1ByName(missing), -1);
        EXPECT_EQ(manager.GetRAV2ByName(missing), -1);
        EXPECT_FALSE(manager.HasRAVByName(missing));
        EXPECT_EQ(manager.GetRAV1IfAnyByName(missing), 0);
        EXPECT_EQ(manager.GetRAV2IfAnyByName(missing), 0);
        EXPECT_EQ(manager.GetHardPointsByName(missing), 0.0f);
        EXPECT_EQ(manager.GetTVByName(missing), 0);
        EXPECT_EQ(manager.GetSizeClassByName(missing), 0);
        EXPECT_FALSE(manager.UsesAmmoByName(missing));
        EXPECT_FALSE(manager.CanBeAmpedByName(missing));
        EXPECT_EQ(manager.GetCardTextByName(missing), "");
        EXPECT_EQ(manager.GetRemainingByName(missing), 0);
    }
}

TEST(WeaponCatalogue, UsageCountsFollowTheWeaponId)
{
    WeaponManager manager;
    ASSERT_NO_FATAL_FAILURE(Load(manager, {
        Weapon("Rocket", [](WeaponFixture& w) { w.maxCount = 2; w.listOrder = 5; w.tv = 1; w.rav1 = 9; }),
        Weapon("Laser", [](WeaponFixture& w) { w.maxCount = 6; w.listOrder = 1; w.tv = 8; w.rav1 = 1; }),
    }));
    // Remaining is the maximum count minus usage, so Rocket's 2 used of 2 leaves 0.
    manager.AddUsageByName("Rocket", 2);
    manager.AddUsageByName("rocket", 5);  // unknown: nothing changes
    EXPECT_EQ(manager.GetRemainingByName("Rocket"), 0);
    EXPECT_EQ(manager.GetRemainingByName("Laser"), 6);
    // Sorting by column 2 twice also flips the direction. Usage stays tied to the ID through every
    // order.
    for (int column : {2, 2, 1, 0}) {
        manager.Sort(column);
        EXPECT_EQ(manager.GetRemainingByName("Rocket"), 0) << "after sorting by " << column;
        EXPECT_EQ(manager.GetRemainingByName("Laser"), 6) << "after sorting by " << column;
    }
    // A negative amount takes usage back: 2 - 1 leaves 1 used, so 1 remains.
    manager.AddUsageByName("Rocket", -1);
    EXPECT_EQ(manager.GetRemainingByName("Rocket"), 1);
    manager.AddUsageByName("Laser", 8);
    // 6 - 8 = -2, because usage is not capped at the maximum count.
    EXPECT_EQ(manager.GetRemainingByName("Laser"), -2) << "the count may run past the allowance";
    // Reset clears all usage, so every weapon is back at its maximum count.
    manager.Reset();
    EXPECT_EQ(manager.GetRemainingByName("Rocket"), 2);
    EXPECT_EQ(manager.GetRemainingByName("Laser"), 6);
}

TEST(WeaponCatalogue, LoadoutHoldsFourTypes)
{
    WeaponManager manager;
    ASSERT_NO_FATAL_FAILURE(Load(manager, {Weapon("A"), Weapon("B", [](WeaponFixture& w) { w.usesAmmo = true; }),
                                           Weapon("C"), Weapon("D"), Weapon("E")}));
    // Zero and negative amounts are refused.
    EXPECT_FALSE(manager.AddToLoadout("A", 0));
    EXPECT_FALSE(manager.AddToLoadout("A", -2));
    EXPECT_FALSE(manager.RemoveFromLoadout("A", 1)) << "empty loadout";
    EXPECT_TRUE(manager.AddToLoadout("A", 1));
    EXPECT_TRUE(manager.AddToLoadout("B", 2));
    EXPECT_TRUE(manager.AddToLoadout("C", 5));
    EXPECT_TRUE(manager.LoadoutUsesAmmo());

    // Removing the whole middle entry moves the later one down.
    EXPECT_TRUE(manager.RemoveFromLoadout("B", 3));
    EXPECT_EQ(manager.GetLoadoutCount(), 2);
    EXPECT_EQ(manager.GetLoadoutName(1), "C");
    EXPECT_EQ(manager.GetLoadoutAmount(1), 5);
    EXPECT_FALSE(manager.IsInLoadout("B"));
    // Only B uses ammo, so the loadout no longer does once B is gone.
    EXPECT_FALSE(manager.LoadoutUsesAmmo());

    // Removing 2 of C's 5 leaves 3.
    EXPECT_TRUE(manager.RemoveFromLoadout("C", 2));
    EXPECT_EQ(manager.GetLoadoutAmount(1), 3) << "a partial removal keeps the entry";
    EXPECT_FALSE(manager.RemoveFromLoadout("C", 0));
    // An unknown name and a name in the wrong case both fail.
    EXPECT_FALSE(manager.RemoveFromLoadout("Z", 1));
    EXPECT_FALSE(manager.RemoveFromLoadout("c", 1));

    EXPECT_TRUE(manager.AddToLoadout("B", 1));
    EXPECT_TRUE(manager.AddToLoadout("D", 1));
    EXPECT_EQ(manager.GetLoadoutCount(), 4);
    // Four types are the limit, and E is refused outright rather than partly added.
    EXPECT_FALSE(manager.AddToLoadout("E", 1)) << "a fifth type";
    EXPECT_FALSE(manager.IsInLoadout("E"));
    // A type already in a full loadout can still grow: 1 + 2 = 3.
    EXPECT_TRUE(manager.AddToLoadout("A", 2)) << "more of a listed type";
    EXPECT_EQ(manager.GetLoadoutAmount(0), 3);
    // An index past the entries or below zero gives an empty name and an amount of 0.
    EXPECT_EQ(manager.GetLoadoutName(4), "");
    EXPECT_EQ(manager.GetLoadoutAmount(-1), 0);

    manager.Reset();
    EXPECT_EQ(manager.GetLoadoutCount(), 0);
    EXPECT_FALSE(manager.IsInLoadout("A"));
}

TEST(WeaponCatalogue, NameMarks)
{
    struct Case {
        const char* name;
        bool bracket, matched;
        const char* stripped;
    };
    // A bracket suffix is "(" and ")" around one character, in any case, but only "(M)" counts as
    // matched. Stripping drops the last four characters when the name is longer than three:
    // "Gun(M)" has 6 and becomes "Gu", while "(M)" is left whole.
    const Case cases[] = {
        {"Heavy AC (M)", true, true, "Heavy AC"},
        {"Heavy AC (S)", true, false, "Heavy AC"},
        {"Heavy AC", false, false, "Heavy AC"},
        {"Pylon", false, false, "Pylon"},
        {"Gun(M)", true, true, "Gu"},  // the character before the mark goes untested
        {"x(M)", true, true, ""},
        {"(M)", true, true, "(M)"},  // too short to strip
        {"(X)", true, false, "(X)"},
        {"M)", false, false, "M)"},
        {"", false, false, ""},
        {"Gun (m)", true, false, "Gun"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeaponManager::HasBracketSuffix(c.name), c.bracket) << c.name;
        EXPECT_EQ(WeaponManager::HasMatchedSuffix(c.name), c.matched) << c.name;
        EXPECT_EQ(WeaponManager::StripBracketSuffix(c.name), c.stripped) << c.name;
    }
}
