/*
 * Drives EditedModel through its setters and checks its getters and derived texts, along with the
 * free function ScaleByDamageTrack. The value is a basis scaled by damage track over 12 and
 * rounded half up, except at some exact halves on track 7. Setters of the basis recompute the
 * value at once, while running totals such as the modification cost show up only in the next text.
 * Further tests pin the dirty flag, turret hard point charges, the hard point and close assault
 * texts, damage control by type, and the pair and chassis class limits.
 */
#include <functional>

#include <gtest/gtest.h>

#include "catalogues/vocabulary.h"
#include "design/edited_model.h"

namespace {

// Texts expected from a model with nothing set, used for both a fresh model and a reset one.
void ExpectEmptyTexts(EditedModel& model)
{
    EXPECT_EQ(model.GetValueText(), "0");
    EXPECT_EQ(model.GetCloseAssaultText(), "0/0");
    EXPECT_EQ(model.GetHardPointsText(), "0/0");
    EXPECT_EQ(model.GetDCText(), "-");
}

}  // namespace

TEST(EditedModel, FreshAndResetModelsAreEmpty)
{
    EditedModel model;
    ExpectEmptyTexts(model);
    EXPECT_FALSE(model.IsDirty());
    EXPECT_EQ(model.GetEmphasis(), 1);
    EXPECT_EQ(model.GetDamageTrack(), 1);

    model.SetName("[U] Test");
    model.SetType(MT_ZEK);
    model.SetMovementClass(2);
    model.SetDamageTrack(8);
    model.SetArmor(7);
    model.SetHardPoints(9);
    model.SpendHardPoints(2.5f);
    model.AddTurretWeapons(1);
    model.AddEquipmentCost(40);
    model.AddDCBonus(2);
    model.SetSoft(true);
    model.SetAutoSA55(true);
    model.SetHardForChassisClass(0, true);
    model.SetHardForChassisClass(3, false);
    // SetName and SetType above mark the model dirty, so the IsDirty check below also shows that
    // Reset clears the flag.
    model.Reset();

    ExpectEmptyTexts(model);
    EXPECT_FALSE(model.IsDirty());
    EXPECT_EQ(model.GetName(), "");
    EXPECT_EQ(model.GetType(), 0);
    EXPECT_EQ(model.GetTurretWeapons(), 0);
    EXPECT_FALSE(model.IsSoft());
    EXPECT_FALSE(model.HasAutoSA55());
    // Default hardness per chassis class is soft for 0 and hard for 1 to 4, whatever was set
    // before the reset.
    EXPECT_FALSE(model.IsHardForChassisClass(0));
    for (int chassis = 1; chassis < 5; ++chassis)
        EXPECT_TRUE(model.IsHardForChassisClass(chassis)) << chassis;
}

TEST(EditedModel, ValueFollowsTheBasisAndTheDamageTrack)
{
    struct Case {
        const char* what;
        int type;
        int movementClass;
        int track;
        int armor;
        int move;
        int equipment;
        int modCost;
        int turretWeapons;
        int expected;
    };
    // Traced: at track 12 armor is worth 25 a point and move 5, so the walker ZEK has 125 + 45 =
    // 170, and 170 x 4 / 12 = 56.67 gives 57. The quad's extra 75 makes 245, which gives 81.67 and
    // so 82. The vehicle at track 12 is 50 + 20 + 30 + 7 + 10 for the used turret = 117.
    const Case cases[] = {
        {"quad ZEK pays 75 for its chassis", MT_ZEK, 2, 4, 5, 9, 0, 0, 0, 82},
        {"walker ZEK does not", MT_ZEK, 1, 4, 5, 9, 0, 0, 0, 57},
        {"an exact half at track 7 comes out low", MT_NONE, 0, 7, 0, 0, 54, 0, 0, 31},
        {"another one at track 7", MT_NONE, 0, 7, 0, 0, 6, 0, 0, 4},
        {"an exact half elsewhere rounds up", MT_NONE, 0, 6, 0, 0, 5, 0, 0, 3},
        {"modification cost and a used turret count", MT_VEHICLE, 3, 12, 2, 4, 30, 7, 1, 117},
        {"a negative basis truncates toward zero", MT_NONE, 0, 12, 0, 0, -3, 0, 0, -2},
    };
    for (const Case& c : cases) {
        EditedModel model;
        model.SetType(c.type);
        model.SetMovementClass(c.movementClass);
        model.SetDamageTrack(c.track);
        model.SetArmor(c.armor);
        model.SetMove(c.move);
        model.AddEquipmentCost(c.equipment);
        model.SetWeaponModCost(c.modCost);
        model.AddTurretWeapons(c.turretWeapons);
        EXPECT_EQ(model.GetValueText(), wxString::Format("%d", c.expected)) << c.what;
    }
    // The track-7 case is there because double arithmetic would give 32.
    const double inDouble = 7 / 12.0 * 54 + 0.5;
    EXPECT_EQ(static_cast<int>(inDouble), 32);
}

// Compares ScaleByDamageTrack with exact half-up rounding of track x value / 12 for every track
// and 20001 values. A difference is allowed only at track 7, only one below, and only on an exact
// half. The last check makes sure at least one such case was met.
TEST(EditedModel, ScaledValueIsHalfUpRoundingExceptAtSomeTrack7Halves)
{
    int track7Low = 0;
    for (int track = 1; track <= 12; ++track) {
        for (int x = 0; x <= 20000; ++x) {
            // In integers, (2tx + 12) / 24 is floor(tx / 12 + 1/2): t = 7 and x = 54 give 768 / 24
            // = 32, where the model returns 31.
            const int halfUp = (2 * track * x + 12) / 24;
            const int scaled = ScaleByDamageTrack(track, x);
            if (track == 7 && scaled != halfUp) {
                ASSERT_EQ(scaled, halfUp - 1) << x;
                // 7x mod 12 being 6 means 7x / 12 ends in exactly one half, as with 378 = 31 x 12
                // + 6 for x = 54.
                ASSERT_EQ((7 * x) % 12, 6) << x;  // only exact halves
                ++track7Low;
            } else {
                ASSERT_EQ(scaled, halfUp) << track << " " << x;
            }
        }
    }
    EXPECT_GT(track7Low, 0);
}

TEST(EditedModel, ScaledValueIsClampedToTheInt32Range)
{
    // At track 12 scaling is the identity, so 1e12 cannot fit in an int and the result saturates
    // at the int32 bounds. The lower bound is spelled -2147483647 - 1 because 2147483648 is not an
    // int literal.
    EXPECT_EQ(ScaleByDamageTrack(12, 1e12L), 2147483647);
    EXPECT_EQ(ScaleByDamageTrack(12, -1e12L), -2147483647 - 1);
}

TEST(EditedModel, OnlyTheHeaderAndValueSettersMarkTheModelChanged)
{
    struct Case {
        const char* what;
        std::function<void(EditedModel&)> change;
        bool marks;
    };
    // Header and basis setters must raise the dirty flag, while equipment, hard point, turret,
    // pair, bonus, running total, flag and hardness setters must not. Comma operators let one
    // lambda run several setters as a single case.
    const Case cases[] = {
        {"name", [](EditedModel& m) { m.SetName("x"); }, true},
        {"stored name", [](EditedModel& m) { m.SetStoredName("x"); }, true},
        {"affiliation", [](EditedModel& m) { m.SetAffiliation(3, "x"); }, true},
        {"manufacturer id", [](EditedModel& m) { m.SetManufacturerId(2); }, true},
        {"manufacturer name", [](EditedModel& m) { m.SetManufacturerName("x"); }, true},
        {"task", [](EditedModel& m) { m.SetTask(1); }, true},
        {"type", [](EditedModel& m) { m.SetType(2); }, true},
        {"movement class", [](EditedModel& m) { m.SetMovementClass(1); }, true},
        {"chassis class", [](EditedModel& m) { m.SetChassisClass(1); }, true},
        {"emphasis", [](EditedModel& m) { m.SetEmphasis(0); }, true},
        {"armor", [](EditedModel& m) { m.SetArmor(3); }, true},
        {"move", [](EditedModel& m) { m.SetMove(3); }, true},
        {"damage track", [](EditedModel& m) { m.SetDamageTrack(5); }, true},
        {"equipment cost", [](EditedModel& m) { m.AddEquipmentCost(10); }, false},
        {"hard points", [](EditedModel& m) { m.SetHardPoints(6); }, false},
        {"spending", [](EditedModel& m) { m.SpendHardPoints(1.0f); }, false},
        {"turret", [](EditedModel& m) { m.AddTurretWeapons(1); }, false},
        {"pairs", [](EditedModel& m) { m.AddMatchedPairs(1); }, false},
        {"bonuses", [](EditedModel& m) { m.AddArmorBonus(1), m.AddMoveBonus(1), m.AddDCBonus(1); }, false},
        {"totals", [](EditedModel& m) { m.SetCloseAssaultWeapons1(4), m.SetWeaponModCost(5); }, false},
        {"flags", [](EditedModel& m) { m.SetSoft(true), m.SetHard(true), m.SetAutoSA9(true); }, false},
        {"hardness", [](EditedModel& m) { m.SetHardForChassisClass(0, true); }, false},
    };
    for (const Case& c : cases) {
        EditedModel model;
        c.change(model);
        EXPECT_EQ(model.IsDirty(), c.marks) << c.what;
        model.SetDirty(false);
        EXPECT_FALSE(model.IsDirty()) << c.what;
    }
}

TEST(EditedModel, SettersOfTheBasisRecomputeTheValue)
{
    EditedModel model;
    model.SetDamageTrack(12);
    model.SetArmor(2);
    // Track 12 leaves values unscaled: 2 armor give 50, 2 move add 10 and 15 equipment adds 15.
    EXPECT_EQ(model.GetValue(), 50);
    model.SetMove(2);
    EXPECT_EQ(model.GetValue(), 60);
    model.AddEquipmentCost(15);
    EXPECT_EQ(model.GetValue(), 75);
    // The running totals do not recompute: the next text does.
    model.SetWeaponModCost(5);
    EXPECT_EQ(model.GetValue(), 75);
    EXPECT_EQ(model.GetValueText(), "80");
    // The turret's 10 count only while it holds weapons.
    model.AddTurretWeapons(2);
    // The turret's 10 is added once for two weapons, not once per weapon.
    EXPECT_EQ(model.GetValueText(), "90");
    model.AddTurretWeapons(-2);
    EXPECT_EQ(model.GetValueText(), "80");
}

TEST(EditedModel, TurretChargesHalfAHardPointPerStartedPairOfSlots)
{
    EditedModel model;
    model.SetHardPoints(6);
    model.SpendHardPoints(2.0f);  // the weapons' own hard points, spent when fitted
    struct Step {
        int delta;
        float left;
    };
    // Starting from 6 minus 2 spent, so 4 left, each started pair costs 0.5. One or two weapons
    // leave 3.5, three leave 3.0 and five leave 2.5, and removals refund the same steps back to
    // 4.0.
    const Step steps[] = {{1, 3.5f}, {1, 3.5f}, {1, 3.0f}, {-1, 3.5f}, {-1, 3.5f}, {-1, 4.0f},
                          {2, 3.5f}, {1, 3.0f}, {2, 2.5f}, {-2, 3.0f}, {-3, 4.0f}};
    int count = 0;
    for (const Step& s : steps) {
        model.AddTurretWeapons(s.delta);
        count += s.delta;
        EXPECT_EQ(model.GetTurretWeapons(), count);
        EXPECT_FLOAT_EQ(model.GetHardPointsLeft(), s.left) << "after " << s.delta << " to " << count;
    }
}

TEST(EditedModel, TurretTakesMoreWeaponsWhileHardPointsAllow)
{
    struct Case {
        float left;
        int inTurret;
        int n;
        bool expected;
    };
    // Fields: hard points left, weapons already in the turret, weapons to add, expected answer.
    // Adding zero or fewer passes even below zero. With 0 left, going from 1 to 2 or from 3 to 4
    // fills a started pair and passes, while 0 to 1, 2 to 3 and 1 to 3 start a new pair and fail.
    // A remainder of -0.5 fails even a free step, and 0.25 left still allows 2 to 4.
    const Case cases[] = {
        {0.0f, 0, 0, true},   {-1.0f, 0, -1, true}, {0.5f, 0, 2, true},   {0.25f, 2, 2, true},
        {0.0f, 1, 1, true},   {0.0f, 3, 1, true},   {0.0f, 0, 1, false},  {0.0f, 2, 1, false},
        {0.0f, 1, 2, false},  {-0.5f, 1, 1, false},
    };
    for (const Case& c : cases) {
        EditedModel model;
        model.SetHardPoints(10);
        model.AddTurretWeapons(c.inTurret);
        // Bring the remainder to the case's value whatever the turret took.
        model.SpendHardPoints(model.GetHardPointsLeft() - c.left);
        ASSERT_FLOAT_EQ(model.GetHardPointsLeft(), c.left);
        EXPECT_EQ(model.CanMountInTurret(c.n), c.expected)
            << "left " << c.left << ", turret " << c.inTurret << ", n " << c.n;
    }
}

TEST(EditedModel, HardPointsTextCutsLikeTheGridsAndKeepsWhatIsUsed)
{
    EditedModel model;
    model.SetHardPoints(8);
    // Traced: 8 - 4.25 = 3.75 shows as 3, and the refund gives 4.5, shown in full. The smaller
    // total of 6 gives 2.5, spending 4 more gives -1.5, and a 1.75 refund leaves 0.25, shown as 0.
    model.SpendHardPoints(4.25f);
    EXPECT_EQ(model.GetHardPointsText(), "3/8");  // 3.75 left
    model.SpendHardPoints(-0.75f);
    EXPECT_EQ(model.GetHardPointsText(), "4.5/8");
    model.SetHardPoints(6);  // 3.5 used stay used
    EXPECT_EQ(model.GetHardPointsText(), "2.5/6");
    model.SpendHardPoints(4.0f);
    EXPECT_EQ(model.GetHardPointsText(), "-1.5/6");
    model.SpendHardPoints(-1.75f);
    EXPECT_EQ(model.GetHardPointsText(), "0/6");  // 0.25 left
}

TEST(EditedModel, CloseAssaultIsBasePlusAFifthOfAVAndATenthOfTheWeapons)
{
    struct Case {
        int type;
        int movementClass;
        int track;
        int armor;
        int weapons1;
        int weapons2;
        const char* expected;
        int base;
    };
    // Each half rounds base + AV / 5 + weapons / 10, using weapons1 for the first half and
    // weapons2 for the second. The track-9 walker ZEK gives 3 + 0.5 = 3.5, shown as 4, and 3 + 0.4
    // = 3.4, shown as 3. The vehicle with AV 6 gives 1.2 + 2.4 = 3.6, shown as 4, and 1.2, shown
    // as 1.
    const Case cases[] = {
        {MT_ZEK, 1, 4, 7, 4, 0, "3/2", 1},      {MT_ZEK, 1, 5, 0, 0, 0, "2/2", 2},
        {MT_ZEK, 1, 8, 2, 1, 0, "3/2", 2},      {MT_ZEK, 1, 9, 0, 5, 4, "4/3", 3},
        {MT_ZEK, 2, 10, 5, 10, 15, "5/6", 3},   {MT_ZEK, 2, 11, 0, 0, 0, "4/4", 4},
        {MT_INFANTRY, 3, 3, 3, 0, 0, "3/3", 2}, {MT_INFANTRY, 1, 3, 1, 0, 3, "1/2", 1},
        {MT_VEHICLE, 3, 6, 6, 24, 0, "4/1", 0}, {MT_AIRCRAFT, 1, 4, 4, 0, 0, "1/1", 0},
        {MT_NONE, 0, 1, 0, 0, 0, "0/0", 0},
    };
    for (const Case& c : cases) {
        EditedModel model;
        model.SetType(c.type);
        model.SetMovementClass(c.movementClass);
        model.SetDamageTrack(c.track);
        model.SetArmor(c.armor);
        model.SetCloseAssaultWeapons1(c.weapons1);
        model.SetCloseAssaultWeapons2(c.weapons2);
        EXPECT_EQ(model.GetCloseAssaultText(), c.expected)
            << "type " << c.type << " track " << c.track << " AV " << c.armor;
        EXPECT_EQ(model.GetCloseAssaultBase(), c.base);
    }
}

TEST(EditedModel, DamageControlByTypeAndTrack)
{
    struct Case {
        int type;
        int track;
        int bonus;
        const char* expected;
    };
    // Fields: type, track, bonus, expected text. The bonus adds to the table value, so infantry at
    // track 3 gives 3, or 5 with a bonus of 2. It does not turn a dash into a number, as the track
    // 1 vehicle shows.
    const Case cases[] = {
        {MT_VEHICLE, 1, 2, "-"},  {MT_VEHICLE, 2, 2, "2"},  {MT_VEHICLE, 3, 0, "3"},  {MT_VEHICLE, 8, -1, "4"},
        {MT_INFANTRY, 3, 0, "3"}, {MT_INFANTRY, 3, 2, "5"}, {MT_AIRCRAFT, 2, 0, "2"}, {MT_AIRCRAFT, 6, 0, "4"},
        {MT_ZEK, 2, 0, "0"},      {MT_ZEK, 3, 0, "3"},      {MT_ZEK, 12, 1, "7"},     {MT_NONE, 6, 0, "-"},
        {MT_AIRCRAFT, 7, 0, "4"},
        // Tracks outside a type's table have no damage control rather than a
        // value read past the table.
        {MT_AIRCRAFT, 8, 0, "-"}, {MT_VEHICLE, 11, 0, "-"}, {MT_ZEK, 13, 0, "-"}, {5, 6, 0, "-"},
    };
    for (const Case& c : cases) {
        EditedModel model;
        model.SetType(c.type);
        model.SetDamageTrack(c.track);
        model.AddDCBonus(c.bonus);
        EXPECT_EQ(model.GetDCText(), c.expected) << "type " << c.type << " track " << c.track;
    }
}

// Two matched pairs are the limit. Chassis indices outside 0 to 4 are ignored when set and read as
// not hard, while class 4 keeps its default hardness.
TEST(EditedModel, AtMostTwoPairsAndFiveChassisClasses)
{
    EditedModel model;
    EXPECT_TRUE(model.CanAddMatchedPair());
    model.AddMatchedPairs(1);
    EXPECT_TRUE(model.CanAddMatchedPair());
    model.AddMatchedPairs(1);
    EXPECT_FALSE(model.CanAddMatchedPair());

    model.SetHardForChassisClass(5, false);
    model.SetHardForChassisClass(-1, true);
    EXPECT_FALSE(model.IsHardForChassisClass(5));
    EXPECT_FALSE(model.IsHardForChassisClass(-1));
    EXPECT_TRUE(model.IsHardForChassisClass(4));
}
