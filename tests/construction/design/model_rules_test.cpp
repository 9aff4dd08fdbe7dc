/*
 * Tests ApplyDamageTrackRules, which takes a slider position for a type and movement class and
 * updates the EditedModel and EditorState. It sets the clamped track, hard points, chassis class,
 * softness, the automatic SA9, per-class vehicle hardness and the heavy weapon name, then returns
 * the chassis text and the hardness choice. The Design fixture holds a model, a state and a weapon
 * catalogue and applies the rules with the model's own type and class. The range and hard point
 * display helpers are tested on their own.
 */
#include <gtest/gtest.h>

#include "catalogues/vocabulary.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "design/model_rules.h"
#include "rules_catalogues.h"

namespace {

// A model of that type and class with the damage track applied as the type and
// class handlers would (the choices show the model's values).
struct Design {
    EditedModel model;
    EditorState state;
    WeaponManager weapons;

    Design(int type, int movementClass)
    {
        model.SetType(type);
        model.SetMovementClass(movementClass);
    }

    DamageTrackResult Apply(int slider, bool ignoreLimits = false)
    {
        // Passes the model's own type and class, so a test that changes the type with SetType sees
        // the new type on the next Apply.
        return ApplyDamageTrackRules(model, state, weapons, model.GetType(), model.GetMovementClass(), slider,
                                     ignoreLimits);
    }
};

}  // namespace

TEST(DamageTrack, SliderRangeByType)
{
    struct Case {
        int type;
        int minimum;
        int maximum;
    };
    // Unknown types, such as 5 and -1, get the same 1 to 12 range as no type.
    const Case cases[] = {{MT_NONE, 1, 12},    {MT_AIRCRAFT, 2, 6}, {MT_ZEK, 3, 12}, {MT_INFANTRY, 3, 3},
                          {MT_VEHICLE, 1, 8},  {5, 1, 12},          {-1, 1, 12}};
    for (const Case& c : cases) {
        const DamageTrackRange range = GetDamageTrackRange(c.type);
        EXPECT_EQ(range.minimum, c.minimum) << c.type;
        EXPECT_EQ(range.maximum, c.maximum) << c.type;
    }
}

TEST(DamageTrack, SizeFollowsTypeClassAndTrack)
{
    struct Case {
        const char* what;
        int type;
        int movementClass;
        int slider;
        int track;
        const char* hardPoints;
        int chassis;
        const char* chassisText;
        bool soft;
        bool hard;
        bool sa9;
        bool hardnessEnabled;
        int hardness;
    };
    // The slider is clamped into the type's range: ZEK 1 becomes 3, aircraft 9 becomes 6, vehicle
    // 12 becomes 8, and infantry is always 3. Hard points equal the track, plus one for a quad ZEK
    // or a fixed wing aircraft, or 0 without a type. Only the medium vehicle leaves the hardness
    // choice open, and ZEK track 12, vehicle track 8 and powered infantry get SA9.
    const Case cases[] = {
        {"quad ZEK at 12", MT_ZEK, 2, 12, 12, "13/13", 4, "Super", false, true, true, false, HS_HARD},
        {"walker ZEK at 12", MT_ZEK, 1, 12, 12, "12/12", 4, "Super", false, true, true, false, HS_HARD},
        {"ZEK at 10", MT_ZEK, 1, 10, 10, "10/10", 3, "Extra Large", false, true, false, false, HS_HARD},
        {"ZEK below its range", MT_ZEK, 0, 1, 3, "3/3", 0, "Small", false, true, false, false, HS_HARD},
        {"fixed wing at 6", MT_AIRCRAFT, 3, 6, 6, "7/7", 4, "Ultra-Heavy", true, false, false, false, HS_SOFT},
        {"rotorcraft at 6", MT_AIRCRAFT, 2, 6, 6, "6/6", 4, "Ultra-Heavy", true, false, false, false, HS_SOFT},
        {"aircraft from 1", MT_AIRCRAFT, 1, 1, 2, "2/2", 0, "Ultra-Light", true, false, false, false, HS_SOFT},
        {"aircraft above 6", MT_AIRCRAFT, 1, 9, 6, "6/6", 4, "Ultra-Heavy", true, false, false, false, HS_SOFT},
        {"powered infantry", MT_INFANTRY, 3, 1, 3, "3/3", 0, "", true, false, true, false, HS_SOFT},
        {"light infantry", MT_INFANTRY, 1, 12, 3, "3/3", 0, "", true, false, false, false, HS_SOFT},
        {"vehicle at 8", MT_VEHICLE, 3, 8, 8, "8/8", 3, "Extra Heavy", false, true, true, false, HS_HARD},
        {"vehicle above 8", MT_VEHICLE, 3, 12, 8, "8/8", 3, "Extra Heavy", false, true, true, false, HS_HARD},
        {"vehicle at 5", MT_VEHICLE, 2, 5, 5, "5/5", 2, "Heavy", false, true, false, false, HS_HARD},
        {"vehicle at 4", MT_VEHICLE, 1, 4, 4, "4/4", 1, "Medium", false, true, false, true, HS_HARD},
        {"vehicle at 2", MT_VEHICLE, 4, 2, 2, "2/2", 0, "Light", true, false, false, false, HS_SOFT},
        {"no type", MT_NONE, 0, 7, 7, "0/0", 0, "", false, false, false, false, HS_NONE},
    };
    for (const Case& c : cases) {
        Design design(c.type, c.movementClass);
        design.model.SetDirty(false);
        const DamageTrackResult result = design.Apply(c.slider);
        EXPECT_EQ(result.damageTrack, c.track) << c.what;
        EXPECT_EQ(design.model.GetDamageTrack(), c.track) << c.what;
        EXPECT_EQ(design.model.GetHardPointsText(), c.hardPoints) << c.what;
        EXPECT_EQ(design.model.GetChassisClass(), c.chassis) << c.what;
        EXPECT_EQ(result.chassisText, c.chassisText) << c.what;
        EXPECT_EQ(design.model.IsSoft(), c.soft) << c.what;
        EXPECT_EQ(design.model.IsHard(), c.hard) << c.what;
        EXPECT_EQ(design.model.HasAutoSA9(), c.sa9) << c.what;
        EXPECT_EQ(result.hardnessEnabled, c.hardnessEnabled) << c.what;
        EXPECT_EQ(result.hardnessSelection, c.hardness) << c.what;
        // Every application marks the model dirty, even from a clean start.
        EXPECT_TRUE(design.model.IsDirty()) << c.what;
    }
}

TEST(DamageTrack, InfantryClassComesFromTheChoice)
{
    Design design(MT_INFANTRY, 3);
    // The infantry class comes from the movementClass argument, not the model's own 3: class 1
    // gets no SA9, and class 3 gets it.
    ApplyDamageTrackRules(design.model, design.state, design.weapons, MT_INFANTRY, 1, 3, false);
    EXPECT_FALSE(design.model.HasAutoSA9());
    ApplyDamageTrackRules(design.model, design.state, design.weapons, MT_INFANTRY, 3, 3, false);
    EXPECT_TRUE(design.model.HasAutoSA9());
}

TEST(DamageTrack, ChassisClassIsKeptWhereTheTypeHasNone)
{
    Design design(MT_ZEK, 1);
    design.Apply(8);
    // Track 8 on a walker ZEK gives chassis class 2, and infantry and no type leave that class as
    // it was.
    ASSERT_EQ(design.model.GetChassisClass(), 2);
    design.model.SetType(MT_INFANTRY);
    design.Apply(8);
    EXPECT_EQ(design.model.GetChassisClass(), 2);
    design.model.SetType(MT_NONE);
    design.Apply(8);
    EXPECT_EQ(design.model.GetChassisClass(), 2);
}

TEST(DamageTrack, VehicleClassesRememberTheirOwnHardness)
{
    Design design(MT_VEHICLE, 3);
    design.Apply(4);
    design.model.SetHardForChassisClass(design.model.GetChassisClass(), false);  // the user picks Soft
    // Reapplying track 4 reads the stored soft choice for class 1, keeps the choice open and shows
    // Soft.
    DamageTrackResult result = design.Apply(4);
    EXPECT_TRUE(design.model.IsSoft());
    EXPECT_EQ(result.hardnessSelection, HS_SOFT);
    EXPECT_TRUE(result.hardnessEnabled);

    // Track 6 is class 2, which is forced hard with the choice closed. Returning to track 4 brings
    // back class 1's stored Soft.
    result = design.Apply(6);
    EXPECT_TRUE(design.model.IsHard());
    EXPECT_EQ(result.hardnessSelection, HS_HARD);
    EXPECT_FALSE(result.hardnessEnabled);

    result = design.Apply(4);
    EXPECT_TRUE(design.model.IsSoft());
    EXPECT_FALSE(design.model.IsHard());
    EXPECT_EQ(result.hardnessSelection, HS_SOFT);
}

TEST(DamageTrack, VehicleHardnessIsFreeOnlyInOfficialModeWithLimitsIgnored)
{
    struct Case {
        bool official;
        bool ignoreLimits;
        bool staysHard;
    };
    // Fields: official mode, limits ignored, expected to stay hard. Only both together let a light
    // vehicle keep the user's Hard. Otherwise the rules reset class 0 to soft and the choice stays
    // closed.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        Design design(MT_VEHICLE, 1);
        design.state.SetOfficialMode(c.official);
        design.Apply(2, c.ignoreLimits);
        design.model.SetHardForChassisClass(0, true);  // the user picks Hard for a light vehicle
        const DamageTrackResult result = design.Apply(2, c.ignoreLimits);
        EXPECT_EQ(result.hardnessEnabled, c.staysHard) << c.official << c.ignoreLimits;
        EXPECT_EQ(design.model.IsHard(), c.staysHard) << c.official << c.ignoreLimits;
        EXPECT_EQ(design.model.IsHardForChassisClass(0), c.staysHard) << c.official << c.ignoreLimits;
        EXPECT_EQ(result.hardnessSelection, c.staysHard ? HS_HARD : HS_SOFT);
    }
}

TEST(DamageTrack, HardPointsAlreadyUsedStayUsed)
{
    Design design(MT_ZEK, 2);
    design.Apply(4);
    design.model.SpendHardPoints(2.5f);
    // A quad ZEK at track 4 has 4 + 1 = 5 hard points. After 2.5 are spent, track 8 gives 9 - 2.5
    // = 6.5, and no type gives 0 - 2.5 = -2.5.
    EXPECT_EQ(design.model.GetHardPointsText(), "2.5/5");
    design.Apply(8);
    EXPECT_EQ(design.model.GetHardPointsText(), "6.5/9");
    design.model.SetType(MT_NONE);
    design.Apply(8);
    EXPECT_EQ(design.model.GetHardPointsText(), "-2.5/0");
}

TEST(DamageTrack, HeavyWeaponStopsCountingOnceTheTrackCoversIt)
{
    Design design(MT_VEHICLE, 3);
    WeaponFixture heavy;
    heavy.name = "Siege Gun";
    heavy.sizeClass = 9;
    // Siege Gun has size class 9, so track 8 keeps it named and track 9 clears it.
    FillWeapons(design.weapons, {{3, heavy}}, 5);

    design.state.SetHeavyWeaponName("Siege Gun");
    design.Apply(8);
    EXPECT_EQ(design.state.GetHeavyWeaponName(), "Siege Gun");

    design.model.SetType(MT_ZEK);
    design.Apply(9);
    EXPECT_EQ(design.state.GetHeavyWeaponName(), "");
    design.Apply(3);  // a shorter track does not bring it back
    EXPECT_EQ(design.state.GetHeavyWeaponName(), "");

    // A name the catalogue does not know has size class 0: any track covers it.
    design.state.SetHeavyWeaponName("Lost Gun");
    design.Apply(3);
    EXPECT_EQ(design.state.GetHeavyWeaponName(), "");
}

TEST(DamageTrack, HardPointsFieldHidesANegativeRemainderWhileLimitsAreIgnored)
{
    struct Case {
        float spent;
        bool ignoreLimits;
        const char* expected;
    };
    // Fields: amount spent out of 8, limits ignored, expected text. With limits ignored, a
    // negative remainder shows as 0/0, hiding the total as well, while zero and positive
    // remainders show normally. Without the flag, -1.5/8 is shown.
    const Case cases[] = {{9.5f, true, "0/0"}, {9.5f, false, "-1.5/8"}, {8.0f, true, "0/8"}, {5.5f, true, "2.5/8"}};
    for (const Case& c : cases) {
        EditedModel model;
        model.SetHardPoints(8);
        model.SpendHardPoints(c.spent);
        EXPECT_EQ(GetHardPointsDisplayText(model, c.ignoreLimits), c.expected) << c.spent << c.ignoreLimits;
    }
}
