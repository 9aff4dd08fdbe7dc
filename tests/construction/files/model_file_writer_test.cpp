/*
 * Checks that BuildModelFileBytes encodes a design exactly as ModelFileBytes encodes the matching
 * ModelFileFixture in layout version 9. That covers the header word, the largest weapon and SA
 * ids, the modifications and the weapon blocks per location. PlainScoutFile describes a bare
 * DesignFixture; each test starts from it and changes only what the design changes. FirstWord
 * reads back the file's first 32-bit word so it can be compared with ModelFileHeaderWordOf.
 */
#include <gtest/gtest.h>

#include "design_fixture.h"
#include "files/model_file_writer.h"
#include "io/data_stream.h"
#include "saved_files/model_file_fixture.h"

namespace {

// The fixture file that describes the fixture model of DesignFixture: the
// header fields as it sets them, nothing fitted, nothing bought.
ModelFileFixture PlainScoutFile()
{
    ModelFileFixture file;
    file.type = 2;
    file.movementClass = 1;
    file.affiliationId = 1;
    file.manufacturerId = 1;
    file.task = 1;
    file.damageTrack = 6;
    file.emphasis = 1;
    file.hard = false;  // chassis class 0 is soft after Reset
    return file;
}

// Reads the leading int32 through DataReader; a failed read is reported and 0 is returned.
std::int32_t FirstWord(const std::string& bytes)
{
    DataReader reader(bytes);
    std::int32_t word = 0;
    EXPECT_TRUE(reader.ReadInt32(word));
    return word;
}

}  // namespace

TEST(ModelFileWriter, WritesEveryFieldAsTheVersion9Layout)
{
    DesignFixture d;
    d.model.SetStoredName("Old Name");
    d.model.SetAffiliation(0, "Free Worlds");  // typed: the name follows the id
    d.model.SetManufacturerId(3);
    d.model.SetTask(5);
    d.model.SetEmphasis(2);
    d.model.SetChassisClass(2);
    d.model.SetHardForChassisClass(2, true);
    d.state.SetOfficialMode(true);
    d.state.SetChassisSizeBonus(2);
    d.ignoreLimits = true;
    // Two (M) copies in Front become one entry, 10002. The (M) pairs split over Left and Right
    // become 10005 and 10007 in Left only, and the two (S) turret copies become 100009, as the
    // expected blocks below show.
    d.locations.Append(WL_FRONT, "Weapon 2 (M)");
    d.locations.Append(WL_FRONT, "Weapon 2 (M)");
    d.locations.Append(WL_FRONT, "Weapon 11");
    d.locations.Append(WL_BACK, "Weapon 12");
    d.locations.Append(WL_LEFT, "Weapon 5 (M)");
    d.locations.Append(WL_LEFT, "Weapon 7 (M)");
    d.locations.Append(WL_RIGHT, "Weapon 5 (M)");
    d.locations.Append(WL_RIGHT, "Weapon 7 (M)");
    d.locations.Append(WL_TURRET, "Weapon 9 (S)");
    d.locations.Append(WL_TURRET, "Weapon 9 (S)");
    d.locations.Append(WL_UNASSIGNED, "Weapon 3");
    // Each modification is written as weapon code and SA id; the turret pair's modification names
    // weapon 9 with no pair mark.
    d.mods33.Add("Weapon 11", 1, 0, 4, 33);
    d.mods44.Add("Weapon 12", 0, 1, 3, 44);
    d.mods44.Add("Weapon 9", 0, 1, 3, 44);
    d.saList = {"SA 33", "SA 44", "SA 20"};
    // The automatic SA 46 is not among the written saIds but still raises largestSaId to 46.
    d.autoSAList = {"SA 46"};
    d.sku = "ZK-001";
    d.url = "https://example.org/zk";

    ModelFileFixture file = PlainScoutFile();
    file.hard = true;
    file.official = true;
    file.ignoreLimits = true;
    // The largest fitted weapon id is the plain 12, not a pair code.
    file.largestWeaponId = 12;
    file.largestSaId = 46;
    file.chassisSizeBonus = 2;
    file.storedName = "Old Name";
    file.affiliationId = 0;
    file.affiliationName = "Free Worlds";
    file.manufacturerId = 3;
    file.task = 5;
    file.emphasis = 2;
    file.mods = {{{11, ""}, 33}, {{12, ""}, 44}, {{9, ""}, 44}};
    file.Block(ModelFileBlock::Front) = {{10002, ""}, {11, ""}};
    file.Block(ModelFileBlock::Back) = {{12, ""}};
    file.Block(ModelFileBlock::Left) = {{10005, ""}, {10007, ""}};
    file.Block(ModelFileBlock::Turret) = {{100009, ""}};
    file.Block(ModelFileBlock::Unassigned) = {{3, ""}};
    // Only the chosen SAs are written, in their order.
    file.saIds = {33, 44, 20};
    file.sku = "ZK-001";
    file.url = "https://example.org/zk";

    EXPECT_EQ(BuildModelFileBytes(d.View()), ModelFileBytes(file, 9));
}

TEST(ModelFileWriter, EmptyModelWritesZeroCountsAndLargestIds)
{
    DesignFixture d;
    // A typed but empty manufacturer writes id 0 with no name.
    d.model.SetManufacturerId(0);  // typed, and empty
    d.model.SetManufacturerName("");
    ModelFileFixture file = PlainScoutFile();
    file.manufacturerId = 0;
    // With nothing fitted or bought, every block, the mods and the SAs are written with zero
    // counts and both largest ids are 0.
    EXPECT_EQ(BuildModelFileBytes(d.View()), ModelFileBytes(file, 9));
}

TEST(ModelFileWriter, LocationBlocksGroupPairsIntoOneEntry)
{
    struct Item {
        WeaponLocation list;
        const char* text;
    };
    struct Block {
        ModelFileBlock block;
        std::vector<std::int32_t> codes;
    };
    // Each case gives the fitted items, the expected block contents and the largest weapon id.
    // That id is the plain id, e.g. 7 for code 10007.
    const struct {
        const char* name;
        std::vector<Item> items;
        std::vector<Block> blocks;
        std::int32_t largestWeaponId;
    } cases[] = {
        {"two matched pairs split over Left and Right",
         {{WL_LEFT, "Weapon 5 (M)"},
          {WL_RIGHT, "Weapon 5 (M)"},
          {WL_LEFT, "Weapon 7 (M)"},
          {WL_RIGHT, "Weapon 7 (M)"}},
         {{ModelFileBlock::Left, {10005, 10007}}},
         7},
        {"right keeps its own single weapons",
         {{WL_LEFT, "Weapon 5 (M)"}, {WL_RIGHT, "Weapon 4"}, {WL_RIGHT, "Weapon 5 (M)"}},
         {{ModelFileBlock::Left, {10005}}, {ModelFileBlock::Right, {4}}},
         5},
        {"same-location pair in the turret",
         {{WL_TURRET, "Weapon 9 (S)"}, {WL_TURRET, "Weapon 9 (S)"}, {WL_TURRET, "Weapon 1"}},
         {{ModelFileBlock::Turret, {100009, 1}}},
         9},
        {"matched pair whole in the front",
         {{WL_FRONT, "Weapon 2 (M)"}, {WL_FRONT, "Weapon 2 (M)"}},
         {{ModelFileBlock::Front, {10002}}},
         2},
        {"two same-location pairs of one weapon in the back",
         {{WL_BACK, "Weapon 8 (S)"}, {WL_BACK, "Weapon 8 (S)"}, {WL_BACK, "Weapon 8 (S)"}, {WL_BACK, "Weapon 8 (S)"}},
         {{ModelFileBlock::Back, {100008, 100008}}},
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignFixture d;
        ModelFileFixture file = PlainScoutFile();
        for (const Item& item : c.items)
            d.locations.Append(item.list, item.text);
        file.largestWeaponId = c.largestWeaponId;
        // Blocks a case does not name stay empty, so writing a pair into Right as well would make
        // the bytes differ.
        for (const Block& block : c.blocks)
            for (const std::int32_t code : block.codes)
                file.Block(block.block).push_back({code, ""});
        EXPECT_EQ(BuildModelFileBytes(d.View()), ModelFileBytes(file, 9));
    }
}

TEST(ModelFileWriter, HeaderWordCarriesHardnessOfficialModeAndIgnoreLimits)
{
    // The cases fix the bits: 72 with everything off, ignore limits adds 1, official mode 2 and
    // hardness 4, so all three together give 79.
    const struct {
        bool hard;
        bool official;
        bool ignore;
        std::int32_t word;
    } cases[] = {
        {false, false, false, 72}, {false, false, true, 73}, {false, true, false, 74},
        {true, false, false, 76},  {true, true, true, 79},
    };
    for (const auto& c : cases) {
        DesignFixture d;
        d.model.SetChassisClass(3);
        d.model.SetHardForChassisClass(3, c.hard);
        // The hardness of another class never leaks into the word.
        d.model.SetHardForChassisClass(1, !c.hard);
        d.state.SetOfficialMode(c.official);
        d.ignoreLimits = c.ignore;
        // The helper and the first word of the written file must agree.
        EXPECT_EQ(ModelFileHeaderWordOf(d.View()), c.word);
        EXPECT_EQ(FirstWord(BuildModelFileBytes(d.View())), c.word);
    }
}

TEST(ModelFileWriter, LargestIdsCoverGrantedAndAutomaticSAs)
{
    SAFixture granting;
    granting.name = "Escort";
    granting.grantedSA2 = 57;
    // SA 12 grants SA 57 through grantedSA2, which counts toward the largest SA id although 57 is
    // never listed itself.
    DesignFixture d({}, {{12, granting}});
    d.locations.Append(WL_FRONT, "Weapon 40");
    d.locations.Append(WL_BACK, "Unknown Gun");  // looked up as -1: never the largest
    d.locations.Append(WL_LEFT, "Weapon 41 (M)");
    d.locations.Append(WL_RIGHT, "Weapon 41 (M)");
    // The matched pair counts by its id 41, not by a pair code.
    EXPECT_EQ(LargestFittedWeaponId(d.View()), 41);

    d.saList = {"Escort", "SA 30"};
    // SA 30 is below 57, so the granted id is the largest.
    EXPECT_EQ(LargestModelSAId(d.View()), 57);
    d.autoSAList = {"SA 59"};
    // An automatic SA counts too, raising the result to 59.
    EXPECT_EQ(LargestModelSAId(d.View()), 59);
    d.saList.clear();
    d.autoSAList.clear();
    d.locations.Clear();
    // With nothing fitted or listed, both results are 0.
    EXPECT_EQ(LargestFittedWeaponId(d.View()), 0);
    EXPECT_EQ(LargestModelSAId(d.View()), 0);
}
