/*
 * Tests for the force file and the code around it. ParseForceFile reads bytes into a StoredForce
 * and ForceFileBytes writes one back. GatherForce builds a StoredForce from a roster, budget, C3
 * tally, support list and bunkers, and LoadForceFile and SaveForceFile use files on disk. Expected
 * bytes come from hand-written literals or from ForceFileFixture, whose raw count fields can write
 * counts that disagree with the records after them. Refused parses must return Damaged or
 * BadVersion and leave the output equal to Sentinel.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/support_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "fixtures/upgrades_fixture.h"
#include "force/bunker.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/force_file.h"
#include "force/squad_roster.h"
#include "io/data_file.h"
#include "model/model_record.h"
#include "saved_files/force_file_fixture.h"
#include "saved_files/model_builder.h"
#include "temp_base_folder.h"

namespace {

// Upgrades 5 and 9 are Amp upgrades in these tests.
bool TestIsAmp(int id)
{
    // The parser reads a weapon id after each upgrade id for which this returns true.
    return id == 5 || id == 9;
}

std::string Bytes(const char* literal, std::size_t size)
{
    // Building from a pointer and a length keeps the embedded zero bytes, where a C-string
    // constructor would stop at the first one.
    return std::string(literal, size - 1);
}
// sizeof counts the literal's terminating zero, which Bytes then drops.
#define HAND_BYTES(literal) Bytes(literal, sizeof(literal))

// The small force written by hand, field by field: player "Bob" with empty
// handle and e-mail, Hard Limit TVP and User Models, typed faction "Rebels",
// doctrine 0, TVP 3000, C3 bonus 2, one Attack squad of two "Tank" units (the
// first with upgrade 33 and Amp upgrade 5 on weapon 7, the second's 33 left
// out), support item 2 x 2, and two bunkers.
const std::string EXAMPLE = HAND_BYTES(
    "\x10\x00\x00\x00"                     // version 16
    "\x03\x00\x00\x00" "Bob"               // player name
    "\x00\x00\x00\x00"                     // player handle ""
    "\x00\x00\x00\x00"                     // player e-mail ""
    "\x05\x00\x00\x00"                     // options: Hard Limit TVP + User Models
    "\xff\xff\xff\xff"                     // faction -1: typed
    "\x06\x00\x00\x00" "Rebels"            // typed faction
    "\x00\x00\x00\x00"                     // doctrine 0
    "\xb8\x0b\x00\x00"                     // TVP 3000
    "\x02\x00\x00\x00"                     // C3 bonus 2
    "\x01\x00\x00\x00"                     // 1 squad
    "\x00\x00\x00\x00"                     //   class 0
    "\x01\x00\x00\x00"                     //   task 1 (Attack)
    "\x00\x00\x00\x00"                     //   label "" (automatic)
    "\x02\x00\x00\x00"                     //   2 members
    "\x04\x00\x00\x00" "Tank"              //   name 1
    "\x04\x00\x00\x00" "Tank"              //   name 2
    "\x02\x00\x00\x00"                     //   unit 1: 2 entries
    "\x21\x00\x00\x00"                     //     upgrade 33
    "\x05\x00\x00\x00"                     //     upgrade 5 (Amp)
    "\x07\x00\x00\x00"                     //     on weapon 7
    "\x00\x00\x00\x00"                     //   unit 2: its 33 left out
    "\x01\x00\x00\x00"                     // 1 support record
    "\x02\x00\x00\x00" "\x02\x00\x00\x00"  //   item 2, quantity 2
    "\x02\x00\x00\x00"                     // 2 bunkers
    "\x00\x00\x00\x00"                     //   name "" (default)
    "\x02\x00\x00\x00"                     //   3 spaces
    "\x07\x00\x00\x00"                     //   weapon 7
    "\x01\x00\x00\x00"                     //   in a turret
    "\x04\x00\x00\x00" "Gate"              //   name "Gate"
    "\x00\x00\x00\x00"                     //   1 space
    "\xff\xff\xff\xff");                   //   no weapon, so no turret field

// The record the EXAMPLE bytes should parse into. Upgrades carry an id, an Amp flag and a weapon
// id, and bunkers keep the stored extra-space count, where 2 means three spaces.
StoredForce ExampleForce()
{
    StoredForce f;
    f.playerName = "Bob";
    f.hardLimitTVP = true;
    f.userModels = true;
    f.factionSelection = -1;
    f.customFaction = "Rebels";
    f.tvp = 3000;
    f.c3Bonus = 2;
    StoredSquad squad;
    squad.squadClass = 0;
    squad.task = 1;
    // The second Tank stores no upgrades, because the squad-wide 33 is stored only on the first
    // unit that holds it.
    squad.units = {{"Tank", {{33, false, -1}, {5, true, 7}}}, {"Tank", {}}};
    f.squads = {squad};
    f.support = {{2, 2}};
    f.bunkers = {{"", 2, 7, true}, {"Gate", 0, -1, false}};
    return f;
}

ForceFileFixture ExampleFixture()
{
    ForceFileFixture f;
    f.playerName = "Bob";
    // 5 is 1 for Hard Limit TVP plus 4 for User Models.
    f.options = 5;
    f.factionSelection = -1;
    f.customFaction = "Rebels";
    f.c3Bonus = 2;
    ForceFileSquad squad;
    squad.units = {{"Tank", {{33, {}}, {5, 7}}, {}}, {"Tank", {}, {}}};
    f.squads = {squad};
    f.support = {{2, 2}};
    f.bunkers = {{"", 2, 7, 1}, {"Gate", 0, -1, 0}};
    return f;
}

// A stored force that differs from everything the tests read, to see that a
// refused file leaves it alone.
StoredForce Sentinel()
{
    StoredForce f;
    f.playerName = "Untouched";
    f.tvp = 1234;
    f.squads.resize(1);
    return f;
}

// Parses with TestIsAmp; when detail is given, it receives the reason for a refusal.
ForceFileStatus Parse(const std::string& bytes, StoredForce& out, wxString* detail = nullptr)
{
    return ParseForceFile(bytes, TestIsAmp, out, detail);
}

TEST(ForceFile, TheHandWrittenExampleIsReadAndWrittenBack)
{
    // Checking the literal's length first shows a mistyped escape before any byte comparison.
    ASSERT_EQ(EXAMPLE.size(), 153u);
    EXPECT_EQ(ForceFileFixtureBytes(ExampleFixture()), EXAMPLE);

    StoredForce read;
    // The fixture writer, the parser and ForceFileBytes must agree on the same 153 bytes and the
    // same record.
    ASSERT_EQ(Parse(EXAMPLE, read), ForceFileStatus::Ok);
    EXPECT_EQ(read, ExampleForce());
    EXPECT_EQ(ForceFileBytes(read), EXAMPLE);
}

TEST(ForceFile, TheExampleIsGatheredFromTheForceModel)
{
    const Model tank = ModelBuilder().Name("Tank").Build();
    SquadRoster roster;
    // AddSquad returns the new squad's index; class 0 with task 1 is the Attack list.
    ASSERT_EQ(roster.AddSquad(0, 1), 0);
    ASSERT_NE(roster.AddModelToSquad(&tank, 0), nullptr);
    ASSERT_NE(roster.AddModelToSquad(&tank, 0), nullptr);
    // Upgrade 33 is squad-wide: bought once, both units carry it.
    ASSERT_TRUE(roster.AddMemberUpgrade(0, 0, 33, 10, -1, 0));
    ASSERT_TRUE(roster.AddMemberUpgrade(0, 1, 33, 10, -1, 0));
    ASSERT_TRUE(roster.AddMemberUpgrade(0, 0, 5, 12, -1, 0));
    // Makes weapon 7 the Amp target on member 0, and the file stores it right after upgrade 5.
    roster.GetMember(0, 0)->SetAmp(7, 1, 1);

    SupportManager support;
    support.AddPurchase(2, 2);
    BunkerList bunkers;
    ASSERT_TRUE(bunkers.Add());
    // Two extra spaces make three, stored as 2. The turret is stored because a weapon is set.
    bunkers.AddSpaces(0, 2);
    bunkers.SetWeapon(0, 7, 40);
    bunkers.SetTurret(0, true);
    ASSERT_TRUE(bunkers.Add());
    bunkers.SetName(1, "Gate");

    ForceBudget budget;
    ASSERT_TRUE(budget.SetTotalFromText("3000"));
    C3Tally c3;
    ASSERT_TRUE(c3.SetBonusFromText("2"));

    StoredForce f;
    f.playerName = "Bob";
    f.hardLimitTVP = true;
    f.userModels = true;
    f.factionSelection = -1;
    f.customFaction = "Rebels";
    // GatherForce fills in the total, C3 bonus, squads, support and bunkers, and keeps the player
    // and faction fields set above, since the result still equals ExampleForce.
    GatherForce(f, budget, c3, roster, support, bunkers, TestIsAmp);
    EXPECT_EQ(f, ExampleForce());
    EXPECT_EQ(ForceFileBytes(f), EXAMPLE);
}

TEST(ForceFile, EveryTruncationIsRefusedAndLeavesTheRecordAlone)
{
    // Every prefix shorter than the file, the empty one included, must be Damaged and leave the
    // record untouched.
    for (std::size_t n = 0; n < EXAMPLE.size(); ++n) {
        StoredForce out = Sentinel();
        EXPECT_EQ(Parse(EXAMPLE.substr(0, n), out), ForceFileStatus::Damaged) << n << " bytes";
        EXPECT_EQ(out, Sentinel()) << n << " bytes";
    }
}

// A force with a record of every kind: squads of all nine lists with labels,
// shared model names, Amp entries, support and bunkers of every form.
ForceFileFixture EveryKindFixture()
{
    ForceFileFixture f;
    // A non-ASCII name checks that such text survives a write and a read.
    f.playerName = wxString::FromUTF8("Åsa Ödegård");
    f.playerHandle = "Frost";
    f.playerEmail = "asa@example.org";
    // 7 turns on all three options.
    f.options = 7;
    f.factionSelection = -1;
    f.customFaction = "Free Cities";
    f.doctrineSelection = 3;
    f.tvp = 12500;
    f.c3Bonus = 17;
    // Class 0 has tasks 1 to 4 and class 1 has tasks 1 to 5, nine lists in all, added in class
    // then task order.
    for (int squadClass = 0; squadClass <= 1; ++squadClass) {
        const int tasks = squadClass == 0 ? 4 : 5;
        for (int task = 1; task <= tasks; ++task) {
            ForceFileSquad squad;
            squad.squadClass = squadClass;
            squad.task = task;
            // Odd tasks keep the empty automatic label; even tasks get a typed one.
            squad.label = task % 2 ? wxString() : wxString::Format("Group %i-%i", squadClass, task);
            // The first Walker holds 33 and Amp 5 on weapon 12, the second holds Amp 9 on weapon
            // 3, and a unit of another model sits between the Walkers.
            squad.units = {{"Walker", {{33, {}}, {5, 12}, {2, {}}}, {}},
                           {"Walker", {{9, 3}}, {}},
                           {"Scout Car", {}, {}},
                           {"Walker", {{4, {}}}, {}}};
            f.squads.push_back(squad);
        }
    }
    // A second Attack squad, still in global index order.
    ForceFileSquad second;
    second.units = {{"Tank", {{33, {}}}, {}}};
    // Inserting at position 1 keeps both class 0 task 1 squads together, ahead of task 2, for 10
    // squads in all.
    f.squads.insert(f.squads.begin() + 1, second);
    f.support = {{0, 1}, {4, 12}, {2, 3}};
    // The bunkers cover no weapon, 998 extra spaces, weapon 0 in a turret, and a typed name
    // without a weapon.
    f.bunkers = {{"", 0, -1, 0}, {"North Gate", 998, 3, 0}, {"", 5, 0, 1}, {"Keep", 1, -1, 0}};
    return f;
}

TEST(ForceFile, AForceOfEveryKindOfRecordRoundTrips)
{
    const std::string bytes = ForceFileFixtureBytes(EveryKindFixture());
    StoredForce read;
    ASSERT_EQ(Parse(bytes, read), ForceFileStatus::Ok);
    ASSERT_EQ(read.squads.size(), 10u);
    EXPECT_EQ(read.squads[1].squadClass, 0);
    EXPECT_EQ(read.squads[1].task, 1);
    // The insert moved class 0 task 2 to position 2.
    EXPECT_EQ(read.squads[2].label, "Group 0-2");
    EXPECT_EQ(read.squads[0].units[1].upgrades, (std::vector<StoredUpgrade>{{9, true, 3}}));
    EXPECT_EQ(read.customFaction, "Free Cities");
    EXPECT_EQ(read.playerName, wxString::FromUTF8("Åsa Ödegård"));
    EXPECT_TRUE(read.hardLimitTVP && read.hardLimitSquads && read.userModels);
    EXPECT_EQ(read.bunkers[1], (StoredBunker{"North Gate", 998, 3, false}));
    EXPECT_EQ(ForceFileBytes(read), bytes);

    // Truncation inside any kind of record is refused as well.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        StoredForce out = Sentinel();
        ASSERT_EQ(Parse(bytes.substr(0, n), out), ForceFileStatus::Damaged) << n << " bytes";
        ASSERT_EQ(out, Sentinel()) << n << " bytes";
    }
}

TEST(ForceFile, AFactionFromTheListRoundTripsAsItsPosition)
{
    ForceFileFixture fixture;
    // A non-negative selection is a position in the faction list, so the typed text is neither
    // written nor read back.
    fixture.factionSelection = 4;
    fixture.customFaction = "never written";
    const std::string bytes = ForceFileFixtureBytes(fixture);
    StoredForce read;
    ASSERT_EQ(Parse(bytes, read), ForceFileStatus::Ok);
    EXPECT_EQ(read.factionSelection, 4);
    EXPECT_EQ(read.customFaction, "");
    EXPECT_EQ(ForceFileBytes(read), bytes);
}

TEST(ForceFile, AnEmptyForceIsItsHeaderAndThreeZeroCounts)
{
    StoredForce f;
    f.playerName = "A";
    f.hardLimitSquads = true;
    f.factionSelection = 2;
    f.doctrineSelection = 1;
    f.tvp = 500;
    f.c3Bonus = 0;
    const std::string expected = HAND_BYTES(
        "\x10\x00\x00\x00"
        "\x01\x00\x00\x00" "A"
        "\x00\x00\x00\x00" "\x00\x00\x00\x00"
        "\x02\x00\x00\x00"  // options: Hard Limit Squads
        "\x02\x00\x00\x00"  // faction 2, no text
        "\x01\x00\x00\x00"  // doctrine 1
        "\xf4\x01\x00\x00"  // TVP 500
        "\x00\x00\x00\x00"  // C3 bonus 0
        "\x00\x00\x00\x00" "\x00\x00\x00\x00" "\x00\x00\x00\x00");
    EXPECT_EQ(ForceFileBytes(f), expected);
    StoredForce read;
    ASSERT_EQ(Parse(expected, read), ForceFileStatus::Ok);
    // The parsed record equals the written one, default fields included.
    EXPECT_EQ(read, f);
}

TEST(ForceFile, BunkersTakeThreeFieldsWithoutAWeaponAndFourWithOne)
{
    StoredForce f;
    // The size with no bunkers is the baseline. A bunker without a weapon adds 12 bytes (name
    // length, extra spaces, weapon), and a weapon adds a 4-byte turret field.
    const std::size_t empty = ForceFileBytes(f).size();
    f.bunkers = {{"", 0, -1, false}};
    EXPECT_EQ(ForceFileBytes(f).size(), empty + 12);
    // A turret without a weapon is not stored.
    f.bunkers = {{"", 0, -1, true}};
    EXPECT_EQ(ForceFileBytes(f).size(), empty + 12);
    f.bunkers = {{"", 0, 8, false}};
    const std::string plain = ForceFileBytes(f);
    EXPECT_EQ(plain.size(), empty + 16);
    // The last eight bytes are weapon 8 and a turret field of 0.
    EXPECT_EQ(plain.substr(plain.size() - 8), HAND_BYTES("\x08\x00\x00\x00" "\x00\x00\x00\x00"));

    // Only a stored 1 is a turret.
    for (const auto& [stored, turret] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
        ForceFileFixture fixture;
        fixture.bunkers = {{"", 0, 8, stored}};
        StoredForce read;
        ASSERT_EQ(Parse(ForceFileFixtureBytes(fixture), read), ForceFileStatus::Ok);
        EXPECT_EQ(read.bunkers.at(0).turret, turret) << stored;
    }
}

TEST(ForceFile, OldVersionsCarryTheOptionsInTheVersionWord)
{
    struct Case {
        int version;
        bool hardLimitTVP, hardLimitSquads, userModels;
    };
    // Version words 8 to 15 hold 8 plus an options value coded as in the options word.
    const Case cases[] = {
        {8, false, false, false},  {9, true, false, false},  {10, false, true, false}, {11, true, true, false},
        // 12 = 8 + 4 carries User Models alone; 13 = 8 + 5 adds Hard Limit TVP.
        {12, false, false, true}, {13, true, false, true},   {14, false, true, true},  {15, true, true, true},
    };
    for (const Case& c : cases) {
        ForceFileFixture fixture = EveryKindFixture();
        // Old versions carry no player name, handle or e-mail, so these read back empty, while the
        // rest of the force reads in full.
        fixture.version = c.version;
        StoredForce read = Sentinel();
        ASSERT_EQ(Parse(ForceFileFixtureBytes(fixture), read), ForceFileStatus::Ok) << c.version;
        EXPECT_EQ(read.version, c.version);
        EXPECT_EQ(read.hardLimitTVP, c.hardLimitTVP) << c.version;
        EXPECT_EQ(read.hardLimitSquads, c.hardLimitSquads) << c.version;
        EXPECT_EQ(read.userModels, c.userModels) << c.version;
        EXPECT_EQ(read.playerName, "");
        EXPECT_EQ(read.playerHandle, "");
        EXPECT_EQ(read.playerEmail, "");
        EXPECT_EQ(read.customFaction, "Free Cities");
        EXPECT_EQ(read.squads.size(), 10u);
        EXPECT_EQ(read.bunkers.size(), 4u);
    }
    // OldForceVersionWord adds 8 to an options value, so 5 gives 13.
    EXPECT_EQ(OldForceVersionWord(5), 13);
}

TEST(ForceFile, VersionsOutsideEightToSixteenAreRefused)
{
    // Both ends of the range, zero, a negative and a large value are all BadVersion rather than
    // Damaged.
    for (int version : {7, 17, 0, -16, 1 << 20}) {
        ForceFileFixture fixture = ExampleFixture();
        fixture.version = version;
        StoredForce out = Sentinel();
        EXPECT_EQ(Parse(ForceFileFixtureBytes(fixture), out), ForceFileStatus::BadVersion) << version;
        EXPECT_EQ(out, Sentinel());
    }
}

TEST(ForceFile, TheOptionsWordDecodesInItsOwnOrder)
{
    struct Case {
        std::int32_t word;
        bool hardLimitTVP, hardLimitSquads, userModels;
    };
    // Words 0 to 7 add 1 for Hard Limit TVP, 2 for Hard Limit Squads and 4 for User Models. Above
    // 7, User Models is always off, while 13 still gives TVP and 14 gives Squads. Negative words
    // give no option.
    const Case cases[] = {
        {0, false, false, false}, {1, true, false, false}, {2, false, true, false}, {3, true, true, false},
        {4, false, false, true},  {5, true, false, true},  {6, false, true, true},  {7, true, true, true},
        {13, true, false, false},  // above 7: no User Models, the rest as its remainders say
        {8, false, false, false},  {14, false, true, false}, {-1, false, false, false}, {-3, false, false, false},
    };
    for (const Case& c : cases) {
        ForceFileFixture fixture;
        fixture.options = c.word;
        StoredForce read;
        ASSERT_EQ(Parse(ForceFileFixtureBytes(fixture), read), ForceFileStatus::Ok);
        EXPECT_EQ(read.hardLimitTVP, c.hardLimitTVP) << c.word;
        EXPECT_EQ(read.hardLimitSquads, c.hardLimitSquads) << c.word;
        EXPECT_EQ(read.userModels, c.userModels) << c.word;
        // Encoding is checked only for the words it can produce.
        if (c.word >= 0 && c.word <= 7) {
            EXPECT_EQ(EncodeForceOptions(c.hardLimitTVP, c.hardLimitSquads, c.userModels), c.word);
        }
    }
}

TEST(ForceFile, OldUpgradeIdsAreReadAsTheirNewOnes)
{
    for (int version : {9, 16}) {
        ForceFileFixture fixture;
        fixture.version = version;
        ForceFileSquad squad;
        // 10 and 11 are read as the Amp upgrade 9, so their weapon ids follow.
        squad.units = {{"Walker", {{10, 4}, {11, 6}, {17, {}}, {18, {}}, {9, 2}, {16, {}}, {12, {}}}, {}}};
        fixture.squads = {squad};
        StoredForce read;
        ASSERT_EQ(Parse(ForceFileFixtureBytes(fixture), read), ForceFileStatus::Ok) << version;
        const std::vector<StoredUpgrade> expected = {{9, true, 4},   {9, true, 6},    {16, false, -1}, {16, false, -1},
                                                     {9, true, 2},   {16, false, -1}, {12, false, -1}};
        EXPECT_EQ(read.squads.at(0).units.at(0).upgrades, expected) << version;
    }
    // Without an Amp upgrade 9 no weapon id follows a mapped 10.
    ForceFileFixture fixture;
    ForceFileSquad squad;
    squad.units = {{"Walker", {{10, {}}, {3, {}}}, {}}};
    fixture.squads = {squad};
    StoredForce read;
    // No id counts as an Amp here, so the 3 after the mapped 10 is read as the next upgrade id.
    ASSERT_EQ(ParseForceFile(ForceFileFixtureBytes(fixture), [](int) { return false; }, read),
              ForceFileStatus::Ok);
    EXPECT_EQ(read.squads.at(0).units.at(0).upgrades, (std::vector<StoredUpgrade>{{9, false, -1}, {3, false, -1}}));
}

TEST(ForceFile, DamagedFilesAreRefusedWholeAndLeaveTheRecordAlone)
{
    struct Case {
        const char* what;
        void (*damage)(ForceFileFixture&);
    };
    // Each case breaks one field of the valid example; the raw counts write a count that disagrees
    // with the records after it.
    const Case cases[] = {
        {"squad class 2", [](ForceFileFixture& f) { f.squads[0].squadClass = 2; }},
        {"squad class -1", [](ForceFileFixture& f) { f.squads[0].squadClass = -1; }},
        {"primary task 0", [](ForceFileFixture& f) { f.squads[0].task = 0; }},
        {"primary task 5", [](ForceFileFixture& f) { f.squads[0].task = 5; }},
        {"secondary task 6", [](ForceFileFixture& f) { f.squads.back() = {1, 6, "", {}, {}}; }},
        {"a second Specialist squad", [](ForceFileFixture& f) { f.squads = {{0, 4, "", {}, {}}, {0, 4, "", {}, {}}}; }},
        {"squads out of global order",
         [](ForceFileFixture& f) { f.squads = {{1, 1, "", {}, {}}, {0, 1, "", {}, {}}}; }},
        {"negative squad count", [](ForceFileFixture& f) { f.rawSquadCount = -1; }},
        {"squad count past the data", [](ForceFileFixture& f) { f.rawSquadCount = 0x7fffffff; }},
        {"negative member count", [](ForceFileFixture& f) { f.squads[0].rawMemberCount = -2; }},
        {"member count past the data", [](ForceFileFixture& f) { f.squads[0].rawMemberCount = 1000000; }},
        {"negative upgrade count", [](ForceFileFixture& f) { f.squads[0].units[1].rawUpgradeCount = -1; }},
        {"upgrade count past the data", [](ForceFileFixture& f) { f.squads[0].units[1].rawUpgradeCount = 90; }},
        {"negative upgrade id", [](ForceFileFixture& f) { f.squads[0].units[0].upgrades[0].id = -3; }},
        {"amped weapon below -1", [](ForceFileFixture& f) { f.squads[0].units[0].upgrades[1].ampedWeaponId = -2; }},
        {"negative support count", [](ForceFileFixture& f) { f.rawSupportCount = -1; }},
        {"support count past the data", [](ForceFileFixture& f) { f.rawSupportCount = 100; }},
        {"negative bunker count", [](ForceFileFixture& f) { f.rawBunkerCount = -1; }},
        {"1000 bunkers", [](ForceFileFixture& f) { f.bunkers.resize(1000); }},
        {"negative extra spaces", [](ForceFileFixture& f) { f.bunkers[1].extraSpaces = -1; }},
        {"1000 spaces", [](ForceFileFixture& f) { f.bunkers[1].extraSpaces = 999; }},
        {"bunker weapon below -1", [](ForceFileFixture& f) { f.bunkers[1].weaponId = -5; }},
        {"faction selection -2", [](ForceFileFixture& f) { f.factionSelection = -2; }},
        {"doctrine selection -1", [](ForceFileFixture& f) { f.doctrineSelection = -1; }},
    };
    for (const Case& c : cases) {
        ForceFileFixture fixture = ExampleFixture();
        c.damage(fixture);
        StoredForce out = Sentinel();
        wxString detail;
        EXPECT_EQ(Parse(ForceFileFixtureBytes(fixture), out, &detail), ForceFileStatus::Damaged) << c.what;
        // Every refusal must also fill in a reason.
        EXPECT_FALSE(detail.empty()) << c.what;
        EXPECT_EQ(out, Sentinel()) << c.what;
    }
}

TEST(ForceFile, TheLimitsOfTheListsAreAccepted)
{
    ForceFileFixture fixture;
    // The first and last task of each class.
    fixture.squads = {{0, 1, "", {}, {}}, {0, 4, "", {}, {}}, {1, 1, "", {}, {}}, {1, 5, "", {}, {}}};
    fixture.bunkers.resize(999);
    // 998 extra spaces is the most accepted, and 999 bunkers is the longest list.
    fixture.bunkers[998] = {"", 998, -1, 0};
    // A stored unit without any upgrade, an upgrade id the catalogue may not
    // hold, and trailing bytes.
    fixture.squads[0].units = {{"", {}, {}}, {"Gone", {{500, {}}}, {}}};
    StoredForce read;
    // Bytes after the last record are ignored.
    ASSERT_EQ(Parse(ForceFileFixtureBytes(fixture) + "tail", read), ForceFileStatus::Ok);
    EXPECT_EQ(read.squads.size(), 4u);
    EXPECT_EQ(read.bunkers.size(), 999u);
    // An unknown upgrade id is kept as stored, not checked against any catalogue.
    EXPECT_EQ(read.squads[0].units[1].upgrades.at(0).id, 500);
}

TEST(ForceFile, EveryRosterListMayBeFullButNoMore)
{
    ForceFileFixture fixture;
    // Fills every list to its limit: 999 squads each, except 1 for class 0 task 4, so 3 x 999 + 1
    // + 5 x 999 = 7993.
    for (int squadClass = 0; squadClass <= 1; ++squadClass)
        for (int task = 1; task <= (squadClass == 0 ? 4 : 5); ++task)
            for (int n = 0; n < (squadClass == 0 && task == 4 ? 1 : 999); ++n)
                fixture.squads.push_back({squadClass, task, "", {}, {}});
    ASSERT_EQ(fixture.squads.size(), 7993u);
    StoredForce read;
    ASSERT_EQ(Parse(ForceFileFixtureBytes(fixture), read), ForceFileStatus::Ok);
    EXPECT_EQ(read.squads.size(), 7993u);

    // A 1000th squad of the last list, and a count beyond every list with the
    // bytes to back it.
    fixture.squads.push_back({1, 5, "", {}, {}});
    StoredForce out = Sentinel();
    EXPECT_EQ(Parse(ForceFileFixtureBytes(fixture), out), ForceFileStatus::Damaged);
    fixture.squads.pop_back();
    fixture.rawSquadCount = 7994;
    // A count of 7994 over 7993 squads is refused even with 64 zero bytes after them.
    EXPECT_EQ(Parse(ForceFileFixtureBytes(fixture) + std::string(64, '\0'), out), ForceFileStatus::Damaged);
    EXPECT_EQ(out, Sentinel());
}

TEST(ForceFile, AUnitWithoutUpgradesWritesZero)
{
    const Model walker = ModelBuilder().Name("Walker").Build();
    SquadRoster roster;
    ASSERT_EQ(roster.AddSquad(1, 3), 0);
    ASSERT_NE(roster.AddModelToSquad(&walker, 0), nullptr);
    roster.SetSquadLabel(0, "Mortars");
    StoredForce f;
    GatherForce(f, ForceBudget(), C3Tally(), roster, SupportManager(), BunkerList(), TestIsAmp);
    ASSERT_EQ(f.squads.size(), 1u);
    EXPECT_EQ(f.squads[0], (StoredSquad{1, 3, "Mortars", {{"Walker", {}}}}));
    const std::string bytes = ForceFileBytes(f);
    // The expected tail starts with the squad count of 1 and ends with zero support and bunker
    // counts.
    const std::string squad = HAND_BYTES(
        "\x01\x00\x00\x00" "\x01\x00\x00\x00"  // class 1
        "\x03\x00\x00\x00"                     // task 3
        "\x07\x00\x00\x00" "Mortars"
        "\x01\x00\x00\x00"                     // 1 member
        "\x06\x00\x00\x00" "Walker"
        "\x00\x00\x00\x00"                     // no upgrades
        "\x00\x00\x00\x00" "\x00\x00\x00\x00");
    // Only the end of the file is compared, which skips the header this test does not set.
    EXPECT_EQ(bytes.substr(bytes.size() - squad.size()), squad);
}

TEST(ForceFile, TheSquadWideUpgradeIsStoredOncePerSquad)
{
    const Model walker = ModelBuilder().Name("Walker").Build();
    const Model scout = ModelBuilder().Name("Scout").Build();
    SquadRoster roster;
    ASSERT_EQ(roster.AddSquad(0, 1), 0);
    ASSERT_EQ(roster.AddSquad(0, 1), 1);
    for (int s = 0; s < 2; ++s)
        for (int m = 0; m < 3; ++m)
            ASSERT_NE(roster.AddModelToSquad(&walker, s), nullptr);
    // Squad 0: all three hold 33, the third also upgrade 2; a fourth unit,
    // bought after the 33, holds none.
    for (int m = 0; m < 3; ++m)
        ASSERT_TRUE(roster.AddMemberUpgrade(0, m, 33, 5, -1, 0));
    ASSERT_TRUE(roster.AddMemberUpgrade(0, 2, 2, 5, -1, 0));
    // Amp 5 on member 0 targets weapon 11 and is stored after that member's 33.
    ASSERT_TRUE(roster.AddMemberUpgrade(0, 0, 5, 5, -1, 0));
    roster.GetMember(0, 0)->SetAmp(11, 0, 0);
    ASSERT_NE(roster.AddModelToSquad(&scout, 0), nullptr);
    // The Scout's position is found by name rather than assumed to be last.
    const int scoutIndex = roster.FindMemberByName(0, "Scout");
    ASSERT_TRUE(roster.AddMemberUpgrade(0, scoutIndex, 4, 5, -1, 0));
    // Squad 1: the second unit is the first to hold 33; the rule starts afresh.
    ASSERT_TRUE(roster.AddMemberUpgrade(1, 1, 33, 5, -1, 0));
    ASSERT_TRUE(roster.AddMemberUpgrade(1, 2, 33, 5, -1, 0));

    StoredForce f;
    GatherForce(f, ForceBudget(), C3Tally(), roster, SupportManager(), BunkerList(), TestIsAmp);
    ASSERT_EQ(f.squads.size(), 2u);
    std::vector<std::vector<StoredUpgrade>> first;
    for (const StoredUnit& unit : f.squads[0].units)
        first.push_back(unit.upgrades);
    // The expected lists are placed by model name, so they hold wherever the roster puts the
    // Scout.
    std::vector<std::vector<StoredUpgrade>> expected(4);
    for (std::size_t m = 0; m < 4; ++m) {
        if (f.squads[0].units[m].modelName == "Scout")
            expected[m] = {{4, false, -1}};
    }
    // Walkers in member order: 33 and Amp 5 on weapon 11; nothing; upgrade 2.
    std::vector<std::vector<StoredUpgrade>> walkers = {
        {{33, false, -1}, {5, true, 11}}, {}, {{2, false, -1}}};
    // Walkers in order: the first keeps 33 and its Amp, the second loses its 33 and stores
    // nothing, and the third loses 33 but keeps 2.
    for (std::size_t m = 0, w = 0; m < 4; ++m)
        if (f.squads[0].units[m].modelName == "Walker")
            expected[m] = walkers[w++];
    EXPECT_EQ(first, expected);
    // In squad 1, member 1 keeps the 33 because it is the first to hold it, and member 2 drops it.
    EXPECT_EQ(f.squads[1].units[0].upgrades, std::vector<StoredUpgrade>{});
    EXPECT_EQ(f.squads[1].units[1].upgrades, (std::vector<StoredUpgrade>{{33, false, -1}}));
    EXPECT_EQ(f.squads[1].units[2].upgrades, std::vector<StoredUpgrade>{});

    // What is stored is read back as stored.
    StoredForce read;
    ASSERT_EQ(Parse(ForceFileBytes(f), read), ForceFileStatus::Ok);
    // Reading does not give the squad-wide upgrade back to units that lost it.
    EXPECT_EQ(read, f);
}

TEST(ForceFile, SupportRecordsAreKeptAsStoredAndOnlyUsableOnesAreBought)
{
    // Items 0 to 2 cost 10, 20 and 30.
    SupportManager catalogue;
    for (int id = 0; id < 3; ++id)
        ASSERT_TRUE(catalogue.Add(id, wxString::Format("Item %i", id), true, "", "", "", "", 10 * (id + 1), false,
                                  false, false, false, "", "", ""));
    ForceFileFixture fixture;
    // Ids outside the catalogue and quantities of zero or less are kept by the parser and written
    // back unchanged.
    fixture.support = {{1, 2}, {7, 1}, {2, 0}, {0, -3}, {2, 400000000}, {0, 1}};
    StoredForce read;
    ASSERT_EQ(Parse(ForceFileFixtureBytes(fixture), read), ForceFileStatus::Ok);
    EXPECT_EQ(read.support.size(), 6u);
    EXPECT_EQ(ForceFileBytes(read), ForceFileFixtureBytes(fixture));
    const std::vector<StoredSupport> usable = UsableSupport(read, catalogue);
    // UsableSupport drops id 7, the zero quantity and the negative one, and keeps the rest in
    // stored order.
    EXPECT_EQ(usable, (std::vector<StoredSupport>{{1, 2}, {2, 400000000}, {0, 1}}));
    // Item 1 costs 20, so two of it cost 40.
    EXPECT_EQ(StoredSupportTV(catalogue, usable[0]), 40);
    // 30 x 400000000 is beyond the int range and comes back as 2147483647.
    EXPECT_EQ(StoredSupportTV(catalogue, usable[1]), 2147483647);
}

TEST(ForceFile, SelectionsAreCheckedAgainstTheWindowsLists)
{
    struct Case {
        int faction, doctrine, factionEntries, doctrineEntries;
        ForceFileStatus expected;
    };
    // A faction of -1, or a position below factionEntries, is valid. A doctrine must be below
    // doctrineEntries, so with no doctrine entries even 0 is refused.
    const Case cases[] = {
        {0, 0, 9, 1, ForceFileStatus::Ok},      {8, 4, 9, 5, ForceFileStatus::Ok},
        {-1, 0, 9, 1, ForceFileStatus::Ok},     {9, 0, 9, 1, ForceFileStatus::Damaged},
        {2, 5, 9, 5, ForceFileStatus::Damaged}, {-1, 1, 9, 1, ForceFileStatus::Damaged},
        {0, 0, 9, 0, ForceFileStatus::Damaged},
    };
    for (const Case& c : cases) {
        StoredForce f;
        f.factionSelection = c.faction;
        f.doctrineSelection = c.doctrine;
        EXPECT_EQ(CheckForceSelections(f, c.factionEntries, c.doctrineEntries), c.expected)
            << c.faction << " " << c.doctrine;
    }
}

TEST(ForceFile, ASquadOfMoreUnitsThanASquadHoldsIsDamage)
{
    ForceFileFixture fixture;
    fixture.squads.resize(3);
    // A squad of exactly MAX_MEMBERS units is accepted.
    fixture.squads[1].units.assign(Squad::MAX_MEMBERS, {"Ridgeback", {}, {}});
    StoredForce out;
    ASSERT_EQ(Parse(ForceFileFixtureBytes(fixture), out), ForceFileStatus::Ok);
    EXPECT_EQ(out.squads[1].units.size(), static_cast<std::size_t>(Squad::MAX_MEMBERS));

    fixture.squads[2].units.assign(Squad::MAX_MEMBERS + 1, {"Ridgeback", {}, {}});
    StoredForce kept = Sentinel();
    wxString detail;
    EXPECT_EQ(Parse(ForceFileFixtureBytes(fixture), kept, &detail), ForceFileStatus::Damaged);
    // Squads in the detail count from one, so the third squad, holding MAX_MEMBERS + 1 units, is
    // named squad 3.
    EXPECT_EQ(detail, "squad 3: 100 members");
    EXPECT_EQ(kept.playerName, "Untouched");
}

TEST(ForceFile, UpgradesGoToTheKthUnitBoughtForTheirModelName)
{
    struct Case {
        const char* what;
        std::vector<wxString> stored;
        std::vector<bool> bought;
        std::vector<wxString> rebuilt;
        std::vector<int> expected;
    };
    // For each stored unit, MapUpgradeTargets gives the rebuilt position of the k-th rebuilt unit
    // with its name, where k counts the earlier bought units of that name. Units not bought, or
    // with no matching rebuilt unit, get -1.
    const Case cases[] = {
        {"neighbours", {"A", "A"}, {true, true}, {"A", "A"}, {0, 1}},
        {"another model between", {"A", "B", "A"}, {true, true, true}, {"A", "A", "B"}, {0, 2, 1}},
        {"first refused", {"A", "A", "A"}, {false, true, true}, {"A", "A"}, {-1, 0, 1}},
        {"missing model", {"X", "A"}, {false, true}, {"A"}, {-1, 0}},
        {"bought but gone", {"A", "A"}, {true, true}, {"A"}, {0, -1}},
        {"empty names", {"", ""}, {false, false}, {}, {-1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapUpgradeTargets(c.stored, c.bought, c.rebuilt), c.expected) << c.what;
}

TEST(ForceFile, TheAmpPredicateAsksTheUpgradeCatalogue)
{
    TempBaseFolder base;
    // Six records, of which only position 5 is an Amp; ids past the list are not Amps.
    std::vector<UpgradeFixture> records(6);
    records[5].isAmp = true;
    base.Write("data/upgrades.dat", UpgradesFileBytes(records));
    UpgradeManager upgrades;
    ASSERT_EQ(LoadUpgradesFile(DataFilePath(base.Path(), DataFile::Upgrades), upgrades), DataFileStatus::Ok);
    const IsAmpUpgrade isAmp = AmpPredicate(upgrades);
    EXPECT_TRUE(isAmp(5));
    EXPECT_FALSE(isAmp(4));
    EXPECT_FALSE(isAmp(40));
    StoredForce read;
    // The catalogue's predicate reads EXAMPLE just as TestIsAmp does.
    ASSERT_EQ(ParseForceFile(EXAMPLE, isAmp, read), ForceFileStatus::Ok);
    EXPECT_EQ(read, ExampleForce());
}

TEST(ForceFile, FilesAreReadAndWrittenThroughTheSharedFileHelpers)
{
    TempBaseFolder base;
    ASSERT_TRUE(MakeFolders(base.File("forces")));
    const wxString path = base.File("forces/Alpha.zfl");
    EXPECT_TRUE(SaveForceFile(path, ExampleForce()));
    StoredForce read;
    ASSERT_EQ(LoadForceFile(path, TestIsAmp, read), ForceFileStatus::Ok);
    EXPECT_EQ(read, ExampleForce());

    // Saving again replaces the file whole.
    EXPECT_TRUE(SaveForceFile(path, StoredForce()));
    ASSERT_EQ(LoadForceFile(path, TestIsAmp, read), ForceFileStatus::Ok);
    EXPECT_EQ(read, StoredForce());

    read = Sentinel();
    EXPECT_EQ(LoadForceFile(base.File("forces/None.zfl"), TestIsAmp, read), ForceFileStatus::NotFound);
    // A folder path is NotFound just like a missing file, and neither changes read.
    EXPECT_EQ(LoadForceFile(base.File("forces"), TestIsAmp, read), ForceFileStatus::NotFound);
    EXPECT_EQ(read, Sentinel());
    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(SaveForceFile(base.File("missing/Alpha.zfl"), ExampleForce()));

    // A file above the size bound is refused from its size.
    base.Write("forces/Huge.zfl", EXAMPLE + std::string(MAX_FORCE_FILE_BYTES, '\0'));
    wxString detail;
    EXPECT_EQ(LoadForceFile(base.File("forces/Huge.zfl"), TestIsAmp, read, &detail), ForceFileStatus::Damaged);
    EXPECT_EQ(detail, "too large");
    EXPECT_EQ(read, Sentinel());
}

TEST(ForceFile, RefusalsHaveTheirMessages)
{
    // Ok has no message; each refusal puts the file name after its own text.
    EXPECT_EQ(ForceFileStatusMessage(ForceFileStatus::BadVersion, "Old.zfl"), "File version invalid for: Old.zfl");
    EXPECT_EQ(ForceFileStatusMessage(ForceFileStatus::Damaged, "Bad.zfl"), "Force file damaged: Bad.zfl");
    EXPECT_EQ(ForceFileStatusMessage(ForceFileStatus::NotFound, "Gone.zfl"), "Cannot read force file: Gone.zfl");
    EXPECT_EQ(ForceFileStatusMessage(ForceFileStatus::Ok, "Fine.zfl"), "");
}

}  // namespace
