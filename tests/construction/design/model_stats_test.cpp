/*
 * Tests how the statistics code turns a model's type, movement class, emphasis and damage track
 * into its armor, move, close-assault, value and damage-control texts. It also tests how the
 * automatic SA list follows the type, the fitted weapons, the turret count and the bought SAs. The
 * Design helper owns a model with filler catalogues. Choose applies the damage-track rules and
 * then computes the stats, Fit records an item in both a location list and the loadout, and
 * AutoSAs gathers the fitted weapons before building the list. Each test calls Choose before
 * reading texts or SAs.
 */
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/vocabulary.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "design/model_rules.h"
#include "design/model_stats.h"
#include "fitting/fitted_weapons.h"
#include "lists/sa_entry_list.h"
#include "rules_catalogues.h"

namespace {

// Emphasis selections for SetEmphasis; the case names mark them as "on armor", "on move", or
// nothing for balanced.
constexpr int ARMOR = 0;
constexpr int BALANCED = 1;
constexpr int MOVE = 2;

// Maps catalogue ids to the filler names FillSAs gives them, keeping their order, so an expected
// list compares element by element with what AutoSAs returns; no ids gives an empty vector.
std::vector<wxString> SANames(std::initializer_list<int> ids)
{
    std::vector<wxString> names;
    for (int id : ids)
        names.push_back(FillerSAName(id));
    return names;
}

// The model, its catalogues and its lists, run through the header handlers'
// order: size rules, statistics, then the automatic SAs.
struct Design {
    EditedModel model;
    EditorState state;
    // Holds the weapon catalogue and the loadout that Fit adds to.
    WeaponManager weapons;
    SAManager sas;
    // The per-location item lists; only the turret count of these is passed straight to
    // BuildAutoSAList.
    WeaponLocations locations;
    // Rebuilt from the loadout and locations on every AutoSAs call.
    SAEntryList fittedWeapons;
    // Names of SAs bought outright; tests fill it directly, duplicates included.
    std::vector<wxString> boughtSAs;
    // Last ComputeStats result; Choose refreshes it, but tests that change bonuses afterwards must
    // recompute it themselves.
    StatTexts texts;

    // The maps put named fixtures at the given catalogue ids in place of filler entries; empty
    // maps leave only filler.
    Design(const std::map<int, WeaponFixture>& specialWeapons = {}, const std::map<int, SAFixture>& specialSAs = {})
    {
        FillWeapons(weapons, specialWeapons);
        FillSAs(sas, specialSAs);
    }

    void Choose(int type, int movementClass, int emphasis, int slider)
    {
        model.SetType(type);
        model.SetMovementClass(movementClass);
        model.SetEmphasis(emphasis);
        // The track rules run first so that ComputeStats sees the damage track taken from the
        // slider value.
        ApplyDamageTrackRules(model, state, weapons, type, movementClass, slider, false);
        texts = ComputeStats(model, weapons);
    }

    // Fits items as the fitting rules leave them: in a list and in the loadout.
    void Fit(WeaponLocation location, const wxString& item)
    {
        locations.Append(location, item);
        // The loadout counts by the name without its bracket suffix, so "Early Gun (S)" counts as
        // "Early Gun", while the location list keeps the full text.
        weapons.AddToLoadout(WeaponManager::StripBracketSuffix(item), 1);
    }

    std::vector<wxString> AutoSAs()
    {
        // Collected again each call so that items fitted since the last call are seen.
        CollectFittedWeapons(fittedWeapons, weapons, locations);
        return BuildAutoSAList(model, state, sas, weapons, fittedWeapons, locations.GetCount(WL_TURRET), boughtSAs);
    }
};

}  // namespace

TEST(ModelStats, ArmorMoveAndAutomaticSAsByTypeClassAndEmphasis)
{
    // Track is the slider value; armor and move are the expected texts; autoSAs are the expected
    // SA ids in their expected order.
    struct Case {
        const char* what;
        int type;
        int movementClass;
        int emphasis;
        int track;
        const char* armor;
        const char* move;
        std::initializer_list<int> autoSAs;
    };
    // Rows with movement class 0 expect armor and move of "0" whatever the track, and MT_NONE
    // expects no automatic SAs at all.
    const Case cases[] = {
        {"fixed wing at 4", MT_AIRCRAFT, 3, BALANCED, 4, "3", "20", {46, 55, 14}},
        {"VTOL at 3 on armor", MT_AIRCRAFT, 1, ARMOR, 3, "4", "15", {46, 35, 55, 14}},
        {"rotorcraft at 2 on move", MT_AIRCRAFT, 2, MOVE, 2, "2", "16", {46, 35, 55, 14}},
        {"quad ZEK at 3 on armor", MT_ZEK, 2, ARMOR, 3, "6", "7", {24, 55}},
        {"walker ZEK at 12 on move", MT_ZEK, 1, MOVE, 12, "7", "8", {24, 9}},
        {"walker ZEK at 6", MT_ZEK, 1, BALANCED, 6, "5", "9", {24}},
        {"ZEK without class", MT_ZEK, 0, ARMOR, 5, "0", "0", {24}},
        {"light infantry", MT_INFANTRY, 1, BALANCED, 3, "1", "3", {46, 35}},
        {"heavy infantry", MT_INFANTRY, 2, BALANCED, 3, "2", "2", {46, 35}},
        {"powered infantry", MT_INFANTRY, 3, BALANCED, 3, "3", "4", {46, 9, 35}},
        {"infantry without class", MT_INFANTRY, 0, BALANCED, 3, "0", "0", {46, 35}},
        {"tracked vehicle at 8 on move", MT_VEHICLE, 3, MOVE, 8, "6", "8", {24, 9}},
        {"grav vehicle at 5 on armor", MT_VEHICLE, 1, ARMOR, 5, "6", "9", {24, 35, 55}},
        {"hover vehicle at 1", MT_VEHICLE, 2, BALANCED, 1, "2", "14", {46, 55, 14}},
        {"wheeled vehicle at 3", MT_VEHICLE, 4, BALANCED, 3, "4", "11", {24, 55, 14}},
        {"vehicle without class", MT_VEHICLE, 0, MOVE, 4, "0", "0", {24}},
        {"no type", MT_NONE, 0, BALANCED, 1, "0", "0", {}},
    };
    for (const Case& c : cases) {
        // A fresh Design per row keeps the model, state and loadout of one case out of the next.
        Design design;
        design.Choose(c.type, c.movementClass, c.emphasis, c.track);
        EXPECT_EQ(design.texts.armor, c.armor) << c.what;
        EXPECT_EQ(design.texts.move, c.move) << c.what;
        // The vectors compare in order, so each row also fixes the order of the automatic SAs.
        EXPECT_EQ(design.AutoSAs(), SANames(c.autoSAs)) << c.what;
    }
}

TEST(ModelStats, StoresTheStatisticsAndReturnsAllFiveTexts)
{
    Design design;
    design.Choose(MT_ZEK, 2, BALANCED, 4);  // quad ZEK at 4: AV 5, MV 9
    design.model.SetCloseAssaultWeapons1(6);
    // Clearing the flag first shows that ComputeStats itself marks the model dirty.
    design.model.SetDirty(false);
    // Computed again because the texts Choose left predate the close-assault weapons.
    const StatTexts texts = ComputeStats(design.model, design.weapons);
    EXPECT_TRUE(design.model.IsDirty());
    EXPECT_EQ(design.model.GetArmor(), 5);
    EXPECT_EQ(design.model.GetMove(), 9);
    EXPECT_TRUE(design.model.HasAutoSA55());
    EXPECT_FALSE(design.model.HasAutoSA35());
    EXPECT_EQ(texts.closeAssault, "3/2");  // base 1, AV 5 gives 1, weapons 6 round up
    EXPECT_EQ(texts.value, "82");          // (75 + 125 + 45) x 4 / 12
    EXPECT_EQ(texts.damageControl, "6");
}

TEST(ModelStats, BonusesAndTheCruiseMissileWithAVFlooredAndMVNot)
{
    WeaponFixture missile;
    missile.name = "Cruise Missile Launcher";
    // The missile replaces filler id 52 under the exact name the stats read; judging by the
    // comment below, it takes 2 off the armor.
    Design design({{52, missile}});
    design.Choose(MT_AIRCRAFT, 3, BALANCED, 2);  // fixed wing at 2: AV 1, MV 22
    ASSERT_EQ(design.texts.armor, "1");

    design.Fit(WL_UNASSIGNED, "Cruise Missile Launcher");
    // MV 22 with -25 gives -3, which the text keeps below zero.
    design.model.AddMoveBonus(-25);
    design.texts = ComputeStats(design.model, design.weapons);
    // AV 1 less the missile's 2 would be -1, floored to 0 in both the text and the model.
    EXPECT_EQ(design.texts.armor, "0");
    EXPECT_EQ(design.model.GetArmor(), 0);
    EXPECT_EQ(design.texts.move, "-3");

    design.model.AddArmorBonus(4);
    design.texts = ComputeStats(design.model, design.weapons);
    EXPECT_EQ(design.texts.armor, "3");  // 1 + 4 - 2
}

TEST(ModelStats, GrantedSAsFollowTheFittedWeaponsAndBoughtSAsOnceEach)
{
    WeaponFixture early;
    early.name = "Early Gun";
    // Card orders 1 and 9 decide the order of the granted SAs, not the order of fitting: Late Gun
    // is fitted first yet SA 31 comes after SA 30.
    early.cardOrder = 1;
    early.grantedSA = 30;
    WeaponFixture late;
    late.name = "Late Gun";
    late.cardOrder = 9;
    late.grantedSA = 31;
    SAFixture giver;
    giver.name = "Giver";
    giver.grantedSA1 = -1;  // a missing first grant does not hide the others here
    giver.grantedSA2 = 32;
    giver.grantedSA3 = 30;
    // The late gun sits at id 5 and the early gun at id 6, so the catalogue order is the reverse
    // of the card order.
    Design design({{5, late}, {6, early}}, {{20, giver}});
    design.Choose(MT_VEHICLE, 3, BALANCED, 6);  // hard, no SA 9, MV 8

    design.Fit(WL_FRONT, "Late Gun");
    design.Fit(WL_TURRET, "Early Gun (S)");
    // A second turret fit of the same item raises the turret count, yet its granted SA 30 still
    // appears once.
    design.Fit(WL_TURRET, "Early Gun (S)");
    // Bought twice, the SA's grants 32 and 30 are still added once each.
    design.boughtSAs = {"Giver", "Giver"};
    // Early Gun comes first by card order; SA 30 from the bought SA is a repeat.
    EXPECT_EQ(design.AutoSAs(), SANames({24, 52, 30, 31, 32}));
}

TEST(ModelStats, AutomaticSAOfAKindAlreadyBoughtIsLeftOut)
{
    SAFixture fireproof;
    fireproof.name = "Fireproof Hull";
    fireproof.isFireproof = true;
    SAFixture fist;
    fist.name = "FIST Team";
    fist.isFIST = true;
    WeaponFixture gun;
    gun.name = "Gun";
    gun.grantedSA = 40;
    WeaponFixture spotter;
    spotter.name = "Spotter";
    spotter.grantedSA = 41;
    // Gun and Spotter grant the ids that hold the fireproof and FIST SAs, so fitting them offers
    // those SAs.
    Design design({{1, gun}, {2, spotter}}, {{40, fireproof}, {41, fist}});
    design.Choose(MT_VEHICLE, 3, BALANCED, 6);
    design.Fit(WL_FRONT, "Gun");
    design.Fit(WL_FRONT, "Spotter");

    EXPECT_EQ(design.AutoSAs(), (std::vector<wxString>{FillerSAName(24), "Fireproof Hull", "FIST Team"}));
    design.state.SetFireproof(true);
    design.state.SetFIST(true);  // FIST is not one of the kinds tested here
    // With the fireproof kind owned, its automatic SA is dropped while FIST Team stays.
    EXPECT_EQ(design.AutoSAs(), (std::vector<wxString>{FillerSAName(24), "FIST Team"}));
}

TEST(ModelStats, KindTestsCoverTheFirstSevenKinds)
{
    struct Case {
        const char* what;
        // mark gives the SA its kind, own gives the state an owned kind, and leftOut is whether
        // the offer must be refused.
        void (*mark)(SAFixture&);
        void (*own)(EditorState&);
        bool leftOut;
    };
    const Case cases[] = {
        {"phased array", [](SAFixture& s) { s.isActivePhasedArray = true; },
         [](EditorState& e) { e.SetActivePhasedArray(true); }, true},
        {"armor", [](SAFixture& s) { s.isArmorSA = true; }, [](EditorState& e) { e.SetArmorSA(true); }, true},
        {"ECM", [](SAFixture& s) { s.isECM = true; }, [](EditorState& e) { e.SetECM(true); }, true},
        {"chassis", [](SAFixture& s) { s.isChassisModification = true; },
         [](EditorState& e) { e.SetChassisModification(true); }, true},
        {"targeting", [](SAFixture& s) { s.isTargetingComputer = true; },
         [](EditorState& e) { e.SetAdvancedTargetingComputer(true); }, true},
        {"reinforced", [](SAFixture& s) { s.isReinforced = true; }, [](EditorState& e) { e.SetReinforced(true); },
         true},
        {"engineer", [](SAFixture& s) { s.isCombatEngineer = true; },
         [](EditorState& e) { e.SetCombatEngineer(true); }, false},
        {"anti-aircraft", [](SAFixture& s) { s.isAntiAircraft = true; },
         [](EditorState& e) { e.SetAntiAircraft(true); }, false},
        {"other kind owned", [](SAFixture& s) { s.isECM = true; }, [](EditorState& e) { e.SetArmorSA(true); },
         false},
    };
    for (const Case& c : cases) {
        SAFixture sa;
        sa.name = "Kind SA";
        c.mark(sa);
        SAManager sas;
        FillSAs(sas, {{3, sa}}, 5);
        EditorState state;
        c.own(state);
        std::vector<wxString> list;
        // OfferAutoSA returns true exactly when it adds the name, so the list is empty exactly
        // when the SA is left out.
        EXPECT_EQ(OfferAutoSA(list, "Kind SA", state, sas), !c.leftOut) << c.what;
        EXPECT_EQ(list.empty(), c.leftOut) << c.what;
    }
}

TEST(ModelStats, TypeBackToNoneDropsTheTypeSAs)
{
    Design design;
    design.Choose(MT_VEHICLE, 1, BALANCED, 8);
    // Grav vehicle at track 8 first gets four type SAs, so the later empty list shows they were
    // removed.
    ASSERT_EQ(design.AutoSAs(), SANames({24, 9, 35, 55}));
    design.model.SetMovementClass(0);
    design.Choose(MT_NONE, 0, BALANCED, 8);
    EXPECT_TRUE(design.AutoSAs().empty());
    EXPECT_EQ(design.texts.armor, "0");
    // Without a type, damage control shows "-" rather than a number.
    EXPECT_EQ(design.texts.damageControl, "-");
}
