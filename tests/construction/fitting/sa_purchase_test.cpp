// The purchase rules of special abilities and the weapon modifications of SA 33 and SA 44.
#include <functional>

#include <gtest/gtest.h>

#include "design/edited_model.h"
#include "design/editor_state.h"
#include "fitting/sa_purchase.h"
#include "fitting/weapon_mod_list.h"
#include "lists/sa_entry_list.h"
#include "rules_catalogues.h"

namespace {

// SA ids of the test catalogue.
constexpr int ARMOR = 1;
// A second armor SA with no other settings, used to show that a bought armor SA refuses any other.
constexpr int HEAVY_ARMOR = 2;
constexpr int AMMO_PACK = 3;
constexpr int CRANE = 4;      // needs a TRANSPORT of its own
constexpr int TRANSPORT = 5;
constexpr int COMPUTER = 6;   // advanced targeting computer
constexpr int FLAK = 7;       // anti-aircraft
constexpr int CHASSIS = 8;    // chassis modification, size bonus 2
constexpr int AUTOMATIC = 9;  // not purchasable
constexpr int HQ = 10;        // grants TRANSPORT and CRANE, then stops
constexpr int PLAIN_MOD = 11; // a RAV bonus, but neither SA 33 nor SA 44

// Weapon ids.
constexpr int BLASTER = 1;
constexpr int RIFLE = 2;
constexpr int SEALED = 3;  // cannot be amped
constexpr int LOBBER = 4;  // no second RAV value

// Every test SA starts as a vehicle SA allowed twice; details runs after those defaults and so can
// override them, as Transport does with a maximum of 8 and the two modifying SAs do with 4.
SAFixture SA(const char* name, std::function<void(SAFixture&)> details = {})
{
    SAFixture sa;
    sa.name = name;
    sa.forVehicle = true;
    sa.maxCount = 2;
    if (details)
        details(sa);
    return sa;
}

// Keyed by SA id; FindSAById, GetGrantedSAIds and the SA ids stored in the mod lists all refer to
// these keys.
std::map<int, SAFixture> TestSAs()
{
    return {
        {ARMOR, SA("Armor Plates", [](SAFixture& s) {
             // Armor Plates supplies numbers the purchase test checks: 1.5 hard points, an armor
             // bonus of 1 and a TV of 10.
             s.isArmorSA = true;
             s.hardPoints = 1.5;
             s.avBonus = 1;
             s.tv = 10;
         })},
        {HEAVY_ARMOR, SA("Heavy Plates", [](SAFixture& s) { s.isArmorSA = true; })},
        {AMMO_PACK, SA("Ammo Pack", [](SAFixture& s) { s.needsAmmoWeapon = true; })},
        {CRANE, SA("Crane", [](SAFixture& s) { s.prerequisiteSA = TRANSPORT; })},
        {TRANSPORT, SA("Transport", [](SAFixture& s) { s.maxCount = 8; })},
        {COMPUTER, SA("Fire Computer", [](SAFixture& s) { s.isTargetingComputer = true; })},
        {FLAK, SA("Flak", [](SAFixture& s) { s.isAntiAircraft = true; })},
        {CHASSIS, SA("Big Frame", [](SAFixture& s) {
             // Big Frame's size bonus, move and DC bonuses appear directly on state and model
             // after ApplySAPurchase, and its TV of 22 plus the plates' 10 gives the cost rise of
             // 32.
             s.isChassisModification = true;
             s.sizeBonus = 2;
             s.mvBonus = -1;
             s.dcBonus = 1;
             s.tv = 22;
         })},
        {AUTOMATIC, SA("Given", [](SAFixture& s) { s.purchasable = false; })},
        {HQ, SA("Headquarters", [](SAFixture& s) {
             // The third granted slot is -1, which ends the granted list, so Headquarters grants
             // exactly TRANSPORT and CRANE.
             s.grantedSA1 = TRANSPORT;
             s.grantedSA2 = CRANE;
             s.grantedSA3 = -1;
         })},
        {PLAIN_MOD, SA("Plain Mod", [](SAFixture& s) { s.rav1Bonus = 1; })},
        {MOD_SA_33, SA("Overcharge", [](SAFixture& s) {
             // Overcharge raises both RAV values and may be bought up to 4 times, enough for
             // several modified weapons.
             s.rav1Bonus = 1;
             s.rav2Bonus = 1;
             s.tv = 10;
             s.maxCount = 4;
         })},
        {MOD_SA_44, SA("Tuning", [](SAFixture& s) {
             // Tuning raises only the second RAV value, so CheckModificationBenefit refuses it for
             // Lobber; its TV of 6 is the cost RecordModification stores.
             s.rav2Bonus = 1;
             s.tv = 6;
             s.maxCount = 4;
         })},
    };
}

// Fit passes this card order to AddOrMerge, and SortByID then orders the fitted weapons by it:
// Blaster 1 before Rifle 2, whatever order they were fitted in.
WeaponFixture Weapon(const char* name, int cardOrder)
{
    WeaponFixture w;
    w.name = name;
    w.cardOrder = cardOrder;
    w.forVehicle = true;
    return w;
}

std::map<int, WeaponFixture> TestWeapons()
{
    std::map<int, WeaponFixture> weapons{{BLASTER, Weapon("Blaster", 1)},
                                         {RIFLE, Weapon("Rifle", 2)},
                                         {SEALED, Weapon("Sealed Gun", 3)},
                                         {LOBBER, Weapon("Lobber", 4)}};
    // Sealed Gun can be fitted but is never offered to Overcharge or Tuning, and a list holding
    // only modded and sealed weapons gets the "Cannot add" refusal.
    weapons[SEALED].cannotBeAmped = true;
    // This second RAV value makes Lobber fail the benefit check for Tuning but not for Plain Mod,
    // which raises only the first.
    weapons[LOBBER].rav2 = -100;
    return weapons;
}

// Holds the catalogues and every list the purchase functions read, so each test builds one
// situation by hand and calls the functions directly.
class SAPurchaseTest : public ::testing::Test {
public:
    void SetUp() override
    {
        FillSAs(sas, TestSAs());
        FillWeapons(weapons, TestWeapons());
        // Six hard points cover Armor Plates' 1.5 until a case spends 5 of them (1 left) or 4.5
        // (exactly 1.5 left).
        model.SetHardPoints(6);
    }

    wxString Check(const wxString& name, bool skipPrerequisite = false, bool ignoreLimits = false)
    {
        // The context is rebuilt from the current members on each call, so a case's changes to
        // bought, autoSAs or the model take effect with no refresh.
        const SAPurchaseContext context{model, state, sas, bought, autoSAs, ignoreLimits};
        return CheckSAPurchase(name, skipPrerequisite, context);
    }

    // Buys as the window does once the checks passed.
    void Buy(const wxString& name)
    {
        // ApplySAPurchase updates model, state and the SA usage count; the name is then appended
        // to bought, where prerequisite checks count copies, as the test that sets bought directly
        // shows.
        ApplySAPurchase(model, state, sas, name);
        bought.push_back(name);
    }

    void Fit(std::initializer_list<const char*> names)
    {
        fitted.Clear();
        // Each name is added once with its card order; SortByID afterwards makes candidate order
        // independent of argument order.
        for (const char* name : names)
            fitted.AddOrMerge(name, weapons.GetCardOrderByName(name), 1, false);
        fitted.SortByID();
    }

    ModificationCandidates Candidates(const wxString& sa)
    {
        return FindModificationCandidates(sa, sas, weapons, fitted, mods33, mods44);
    }

    SAManager sas;
    WeaponManager weapons;
    EditedModel model;
    EditorState state;
    // Names of bought SAs in purchase order; autoSAs holds the automatically granted names, which
    // Check refuses with the "already automatically purchased" text.
    std::vector<wxString> bought;
    std::vector<wxString> autoSAs;
    SAEntryList fitted;
    // Separate records for SA 33 and SA 44; each counts only its own SA, so a weapon held in
    // mods33 is still a Tuning candidate.
    WeaponModList mods33;
    WeaponModList mods44;
};

}  // namespace

TEST_F(SAPurchaseTest, EachCheckRefusesWithItsOwnText)
{
    struct Case {
        const char* what;
        std::function<void(SAPurchaseTest&)> setUp;
        const char* sa;
        const char* message;
    };
    // In the first case 6 hard points minus 5 leaves 1, below the plates' 1.5.
    const Case cases[] = {
        {"short of hard points", [](SAPurchaseTest& t) { t.model.SpendHardPoints(5.0f); }, "Armor Plates",
         "Not enough Hard Points available for Armor Plates!"},
        {"given automatically", [](SAPurchaseTest& t) { t.autoSAs.push_back("Transport"); }, "Transport",
         "SA: Transport already automatically purchased!"},
        {"not purchasable", [](SAPurchaseTest&) {}, "Given", "SA: Given not available!"},
        {"at the maximum", [](SAPurchaseTest& t) {
             // Buy uses one copy and AddUsageByName the second, reaching the maximum of 2; the
             // maximum text is returned rather than the "already equipped" text the
             // second-computer case gets with one copy.
             t.Buy("Fire Computer");
             t.sas.AddUsageByName("Fire Computer", 1);
         },
         "Fire Computer", "Max number of Fire Computer reached!"},
        {"without an ammunition weapon", [](SAPurchaseTest&) {}, "Ammo Pack", "Requires weapon with ammo!"},
        {"a second armor SA", [](SAPurchaseTest& t) { t.Buy("Armor Plates"); }, "Heavy Plates",
         "Armor SA already equipped!"},
        {"a second chassis modification", [](SAPurchaseTest& t) { t.Buy("Big Frame"); }, "Big Frame",
         "Only 1 Chassis Modification Allowed!"},
        {"a computer on a model with anti-aircraft", [](SAPurchaseTest& t) { t.Buy("Flak"); }, "Fire Computer",
         "Cannot add an Advanced Targeting Computer to model with Anti-Aircraft!"},
        {"anti-aircraft on a model with a computer", [](SAPurchaseTest& t) { t.Buy("Fire Computer"); }, "Flak",
         "Cannot add Anti-Aircraft to a model with an Advanced Targeting Computer!"},
        {"a second computer", [](SAPurchaseTest& t) { t.Buy("Fire Computer"); }, "Fire Computer",
         "Advanced Targeting Computer already equipped!"},
        {"a second anti-aircraft", [](SAPurchaseTest& t) { t.Buy("Flak"); }, "Flak",
         "Anti-Aircraft already equipped!"},
        {"no prerequisite", [](SAPurchaseTest&) {}, "Crane", "Transport required!"},
        {"a second copy on one prerequisite", [](SAPurchaseTest& t) {
             // One Transport backs one Crane, so with both bought a second Crane again needs a
             // Transport of its own.
             t.Buy("Transport");
             t.Buy("Crane");
         },
         "Crane", "Transport required!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every member Check reads is reset and SetUp rerun, so each case starts from 6 hard
        // points, no bought or automatic SAs and full usage counts.
        sas = SAManager();
        model = EditedModel();
        state = EditorState();
        bought.clear();
        autoSAs.clear();
        SetUp();
        c.setUp(*this);
        EXPECT_EQ(Check(c.sa), c.message);
    }
}

TEST_F(SAPurchaseTest, PassingCasesAtTheEdges)
{
    model.SpendHardPoints(4.5f);  // exactly the plates' 1.5 left
    EXPECT_EQ(Check("Armor Plates"), "");
    // Only 0.5 is left, below 1.5, so the plates pass only because ignoreLimits is set.
    model.SpendHardPoints(1.0f);
    EXPECT_EQ(Check("Armor Plates", false, true), "");
    state.SetHasAmmoWeapon(true);
    EXPECT_EQ(Check("Ammo Pack"), "");
    // Each copy needs a prerequisite copy of its own; a file purchase skips the check.
    EXPECT_EQ(Check("Crane", true), "");
    // Two Transports, one already backing the bought Crane, leave one free for another Crane.
    bought = {"Transport", "Crane", "Transport"};
    EXPECT_EQ(Check("Crane"), "");
}

TEST_F(SAPurchaseTest, PurchaseAndRemovalAccountForTheSameThings)
{
    const float left = model.GetHardPointsLeft();
    const std::int32_t cost = model.GetEquipmentCost();
    // The return value is true for Big Frame and false for Armor Plates, yet both purchases take
    // effect, as the checks below show.
    EXPECT_TRUE(ApplySAPurchase(model, state, sas, "Big Frame"));
    EXPECT_FALSE(ApplySAPurchase(model, state, sas, "Armor Plates"));
    EXPECT_EQ(state.GetChassisSizeBonus(), 2);
    EXPECT_TRUE(state.HasChassisModification());
    EXPECT_TRUE(state.HasArmorSA());
    EXPECT_EQ(model.GetArmorBonus(), 1);
    EXPECT_EQ(model.GetMoveBonus(), -1);
    EXPECT_EQ(model.GetDCBonus(), 1);
    EXPECT_FLOAT_EQ(model.GetHardPointsLeft(), left - 1.5f);
    // 22 for Big Frame plus 10 for Armor Plates.
    EXPECT_EQ(model.GetEquipmentCost(), cost + 32);
    // Big Frame's maximum of 2 less the one copy used.
    EXPECT_EQ(sas.GetRemainingByName("Big Frame"), 1);

    // Undo returns the same values the purchases did, and every checked value goes back to its
    // starting point.
    EXPECT_FALSE(UndoSAPurchase(model, state, sas, "Armor Plates"));
    EXPECT_TRUE(UndoSAPurchase(model, state, sas, "Big Frame"));
    EXPECT_EQ(state.GetChassisSizeBonus(), 0);
    EXPECT_FALSE(state.HasChassisModification());
    EXPECT_FALSE(state.HasArmorSA());
    EXPECT_EQ(model.GetArmorBonus(), 0);
    EXPECT_EQ(model.GetMoveBonus(), 0);
    EXPECT_EQ(model.GetDCBonus(), 0);
    EXPECT_FLOAT_EQ(model.GetHardPointsLeft(), left);
    EXPECT_EQ(model.GetEquipmentCost(), cost);
    EXPECT_EQ(sas.GetRemainingByName("Big Frame"), 2);
}

TEST_F(SAPurchaseTest, ModifyingSAsChooseAmongFittedWeaponsTheirListDoesNotHold)
{
    Fit({"Rifle", "Sealed Gun", "Blaster"});
    ModificationCandidates candidates = Candidates("Overcharge");
    // Sealed Gun is left out because it cannot be amped; the rest come in card order.
    EXPECT_EQ(candidates.weapons, (std::vector<wxString>{"Blaster", "Rifle"}));
    // Recording Blaster in the SA 33 list takes it out of Overcharge's candidates.
    mods33.Add("Blaster", 1, 1, 10, MOD_SA_33);
    EXPECT_EQ(Candidates("Overcharge").weapons, (std::vector<wxString>{"Rifle"}));
    // The other list keeps its own count.
    EXPECT_EQ(Candidates("Tuning").weapons, (std::vector<wxString>{"Blaster", "Rifle"}));

    struct Case {
        std::initializer_list<const char*> weapons;
        const char* sa;
        const char* refusal;
    };
    // The refusals follow the cause: no weapon fitted, every weapon already modded, or the
    // remaining weapons cannot be amped.
    const Case cases[] = {
        {{}, "Overcharge", "Weapon required!"},
        {{"Blaster"}, "Overcharge", "Un-modded weapon required!"},
        {{"Blaster", "Sealed Gun"}, "Overcharge", "Cannot add Overcharge to weapon(s)!"},
        // Only SA 33 and SA 44 record a weapon; another modifying SA finds none.
        {{"Rifle"}, "Plain Mod", "Weapon required!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sa);
        Fit(c.weapons);
        candidates = Candidates(c.sa);
        // Each refused case also has no candidates.
        EXPECT_TRUE(candidates.weapons.empty());
        EXPECT_EQ(candidates.refusal, c.refusal);
    }
}

TEST_F(SAPurchaseTest, ModificationNeedsTheRAVValueItRaisesAndIsRecordedInItsOwnList)
{
    EXPECT_EQ(CheckModificationBenefit("Lobber", "Tuning", sas, weapons), "Lobber does not benefit from Tuning!");
    EXPECT_EQ(CheckModificationBenefit("Lobber", "Plain Mod", sas, weapons), "");
    EXPECT_EQ(CheckModificationBenefit("Rifle", "Tuning", sas, weapons), "");

    // Tuning is SA 44 and goes to mods44; Plain Mod is neither 33 nor 44 and is recorded in
    // neither list.
    RecordModification("Rifle", "Tuning", sas, mods33, mods44);
    RecordModification("Rifle", "Plain Mod", sas, mods33, mods44);
    EXPECT_EQ(mods33.GetCount(), 0);
    ASSERT_EQ(mods44.GetCount(), 1);
    EXPECT_EQ(mods44.GetRAV2BonusByWeapon("Rifle"), 1);
    // The stored cost is Tuning's TV of 6, and the stored id is the SA's own.
    EXPECT_EQ(mods44.GetCostByWeapon("Rifle"), 6);
    EXPECT_EQ(mods44.GetSAIdByWeapon("Rifle"), MOD_SA_44);
}

TEST_F(SAPurchaseTest, SA33And44AlwaysNameTheirWeapon)
{
    EXPECT_TRUE(ChoosesModifiedWeapon("Overcharge", sas));
    // Plain Mod asks for a weapon because it has a RAV bonus; Transport has none.
    EXPECT_TRUE(ChoosesModifiedWeapon("Plain Mod", sas));
    EXPECT_FALSE(ChoosesModifiedWeapon("Transport", sas));
    // Even without bonuses SA 33 asks for its weapon, so it is never recorded without one.
    SAManager zero;
    // In this catalogue SA 33 keeps only the defaults from SA, with no RAV bonus.
    FillSAs(zero, {{MOD_SA_33, SA("Overcharge")}});
    EXPECT_TRUE(ChoosesModifiedWeapon("Overcharge", zero));
}

TEST_F(SAPurchaseTest, RemovalFreesTheWeaponsOfItsOwnId)
{
    Fit({"Rifle", "Blaster", "Sealed Gun"});
    mods33.Add("Rifle", 1, 1, 10, MOD_SA_33);
    mods33.Add("Blaster", 1, 1, 10, MOD_SA_33);
    mods44.Add("Rifle", 0, 1, 6, MOD_SA_44);
    // Results follow the fitted list's card order, not the order the entries were added in.
    EXPECT_EQ(FindModifiedWeapons(fitted, mods33, MOD_SA_33), (std::vector<wxString>{"Blaster", "Rifle"}));
    EXPECT_EQ(FindModifiedWeapons(fitted, mods44, MOD_SA_44), (std::vector<wxString>{"Rifle"}));
    // The mods44 entry carries SA 44's id, so asking that list for SA 33 finds nothing.
    EXPECT_TRUE(FindModifiedWeapons(fitted, mods44, MOD_SA_33).empty());
    // A clean-up frees the modification recorded last.
    EXPECT_EQ(LatestModification({"Blaster", "Rifle"}, mods33), "Blaster");
    EXPECT_EQ(LatestModification({"Rifle"}, mods33), "Rifle");
    EXPECT_EQ(LatestModification({}, mods33), "");
    // Also an entry whose weapon is no longer fitted belongs to its SA.
    mods33.Add("Lobber", 1, 1, 10, MOD_SA_33);
    // Lobber is not fitted but was recorded last for SA 33, so it is still found.
    EXPECT_EQ(LatestModificationBySA(mods33, MOD_SA_33), "Lobber");
    EXPECT_EQ(LatestModificationBySA(mods44, MOD_SA_44), "Rifle");
    EXPECT_EQ(LatestModificationBySA(mods44, MOD_SA_33), "");
}

TEST_F(SAPurchaseTest, CleanUpsFindWhatLostItsBasis)
{
    // Under this filter Transport keeps its basis, Given lacks one, and each modifying SA lacks
    // one until its own list holds an entry.
    sas.SetFilter(false, false, false, false, true, false, false, false, 4);
    EXPECT_FALSE(SALacksBasis("Transport", sas, mods33, mods44));
    EXPECT_TRUE(SALacksBasis("Given", sas, mods33, mods44));
    EXPECT_TRUE(SALacksBasis("Overcharge", sas, mods33, mods44));
    mods33.Add("Rifle", 1, 1, 10, MOD_SA_33);
    EXPECT_FALSE(SALacksBasis("Overcharge", sas, mods33, mods44));
    EXPECT_TRUE(SALacksBasis("Tuning", sas, mods33, mods44));

    const std::vector<wxString> list = {"Crane", "Ammo Pack", "Transport", "Crane", "Ammo Pack", "Transport"};
    // Index 0 passes although both Transports come later, so the check is not limited to what
    // precedes the index; Ammo Pack has no prerequisite, and index 9, past the end, is not
    // flagged.
    EXPECT_FALSE(SALacksPrerequisite(list, 0, sas));
    EXPECT_FALSE(SALacksPrerequisite(list, 1, sas));
    EXPECT_FALSE(SALacksPrerequisite(list, 9, sas));
    // Two Cranes share one Transport, so the second Crane lacks its own.
    EXPECT_TRUE(SALacksPrerequisite({"Crane", "Transport", "Crane"}, 2, sas));
    // The last Ammo Pack sits at index 4; with none, the result is -1.
    EXPECT_EQ(FindLastAmmoSA(list, sas), 4);
    EXPECT_EQ(FindLastAmmoSA({"Transport"}, sas), -1);
    // The first Transport is at index 2; HQ is absent, giving -1.
    EXPECT_EQ(FindSAById(list, sas, TRANSPORT), 2);
    EXPECT_EQ(FindSAById(list, sas, HQ), -1);
    // The granted SAs up to the first negative id.
    EXPECT_EQ(GetGrantedSAIds("Headquarters", sas), (std::vector<std::int32_t>{TRANSPORT, CRANE}));
    EXPECT_TRUE(GetGrantedSAIds("Transport", sas).empty());
}
