/*
 * Tests turning stored weapon codes and legacy stored names into catalogue names. The fixture
 * loads a catalogue of generated names through the force manager, so each expected name also
 * proves the result was looked up in that catalogue.
 */
#include <gtest/gtest.h>

#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_names.h"
#include "fixtures/weapons_fixture.h"
#include "temp_base_folder.h"

namespace {

// A catalogue of 43 weapons whose names differ from the old table names, so a
// result shows whether it came from the catalogue.
class WeaponNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<WeaponFixture> weapons(WEAPON_TYPE_COUNT);
        for (int i = 0; i < WEAPON_TYPE_COUNT; ++i) {
            weapons[i].name = wxString::Format("Weapon %d", i);
            // Reversing the list order makes the sorted position differ from the ID, so lookups by
            // position would give the wrong names.
            weapons[i].listOrder = WEAPON_TYPE_COUNT - i;  // sorted order differs from ids
        }
        base.Write("data/weapons.dat", WeaponsFileBytes(weapons));
        ASSERT_EQ(LoadWeaponsFile(base.File("data/weapons.dat"), manager, AppKind::ForceManager),
                  DataFileStatus::Ok);
    }

    TempBaseFolder base;
    WeaponManager manager;
};

}  // namespace

// Codes from 10000 add 10000 to the ID and append " (M)", and codes from 100000 add 100000 and
// append " (S)". 99999 - 10000 = 89999 has no record, so the name is empty but the mark is still
// appended. -1 and 43 give nothing.
TEST_F(WeaponNames, CodesCarryIdAndPairMark)
{
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {5, "Weapon 5"},        {10005, "Weapon 5 (M)"}, {100005, "Weapon 5 (S)"}, {10000, "Weapon 0 (M)"},
        {100000, "Weapon 0 (S)"}, {99999, " (M)"},       {-1, ""},                 {0, "Weapon 0"},
        {42, "Weapon 42"},      {43, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetWeaponNameByCode(manager, c.code), c.name) << c.code;
}

// Stored names are matched exactly after their mark is dropped, and the match gives a catalogue
// ID. Unknown, empty and wrongly cased names all fall back to ID 0.
TEST_F(WeaponNames, LegacyNamesResolveThroughTheOldTable)
{
    const struct {
        const char* stored;
        const char* name;
    } cases[] = {
        {"Heavy AC", "Weapon 2"},
        {"Heavy AC (M)", "Weapon 2"},  // the mark is dropped
        {"Submachine Gun", "Weapon 42"},
        {"heavy ac", "Weapon 0"},  // case matters
        {"", "Weapon 0"},
        {"Plasma Lance", "Weapon 0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLegacyWeaponName(manager, c.stored), c.name) << c.stored;
}
