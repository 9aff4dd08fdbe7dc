/*
 * Exercises ModelDesign against a 70-entry SA catalogue that MakeCatalogue builds afresh for each
 * test, with a few ids given kinds, stat bonuses or grants. A design gets the catalogue pointer,
 * then its header setters, then InitialSetup, after which its size class, hard points and base AV,
 * MV and DC can be read. Only then do the tests buy weapons, weapon modifications and SAs.
 * ChargeTurretHardPoints is called once all turret mounts are in, and Finish then adds the
 * automatic SAs and computes the value. CreateModel hands the result to a Model and leaves the
 * design empty.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "catalogues/sa_catalogue.h"
#include "fixtures/sa_fixture.h"
#include "library/model_design.h"
#include "model/model_record.h"

namespace {

// SA ids the tests give kinds or bonuses.
constexpr int SA_ECM = 20;
constexpr int SA_ARMOR_AND_ECM = 21;
constexpr int SA_ARMOR = 22;
constexpr int SA_TARGETING = 23;
constexpr int SA_HARD = 24;
constexpr int SA_ANTI_AIRCRAFT = 25;
constexpr int SA_AV_PLUS_2 = 26;
// SA 27 fills its first two grant slots, so it brings SA 26 (AV +2) and SA 41.
constexpr int SA_GRANTS_26_27 = 27;
// SA 28 leaves its first grant slot empty and fills the second and third; the grant test expects
// neither of them to arrive through it.
constexpr int SA_GRANTS_NONE_FIRST = 28;
constexpr int SA_MV_PLUS_2 = 29;
constexpr int SA_DC_PLUS_1 = 30;
// SA 39 is of the reinforced kind and carries AV +1 and DC +2, which RemoveSA must take back.
constexpr int SA_REINFORCED = 39;
// SA 40 grants SA 21, which is of both the armor and the ECM kind, so whether the grant lands
// depends on the kinds the design already holds.
constexpr int SA_GRANTS_ECM = 40;
constexpr int SA_PLAIN = 41;
// SA 51 has no fields set here; the tests hand it to a weapon as that weapon's granted SA.
constexpr int SA_TRANSPORT = 51;

// Passes every SAFixture field to SAManager::Add in its parameter order. ASSERT_TRUE only returns
// from this helper, so a refused Add fails the test while MakeCatalogue still goes on to the next
// id.
void AddFixture(SAManager& catalogue, const SAFixture& sa)
{
    ASSERT_TRUE(catalogue.Add(
        sa.name, static_cast<float>(sa.hardPoints), sa.onCard, sa.cardOrder, sa.forAircraft, sa.forFixedWing,
        sa.forZEK, sa.forQuadZEK, sa.forVehicle, sa.forGravVehicle, sa.forInfantry, sa.forPoweredArmor, sa.maxCount,
        sa.tv, sa.avBonus, sa.mvBonus, sa.dcBonus, sa.rav1Bonus, sa.rav2Bonus, sa.prerequisiteSA, sa.grantedSA1,
        sa.grantedSA2, sa.grantedSA3, sa.isActivePhasedArray, sa.needsAmmoWeapon, sa.isArmorSA, sa.isECM,
        sa.isFireproof, sa.isChassisModification, sa.isTargetingComputer, sa.isReinforced, sa.isCombatEngineer,
        sa.isFIST, sa.flag19, sa.isAntiAircraft, sa.purchasable, sa.multiplied, sa.sizeBonus, sa.extraValue,
        sa.minSize));
}

// A catalogue of 70 SAs (ids are positions) named "SA <id>"; the ones above
// carry their kinds and bonuses. SA 24 (given to every hard chassis) grants
// SA 26, which must never be examined.
std::unique_ptr<SAManager> MakeCatalogue()
{
    // Holds the non-default fields of each special id; operator[] default-constructs an SAFixture
    // the first time an id is written, so each entry starts from the defaults.
    std::map<int, SAFixture> special;
    special[SA_ECM].isECM = true;
    special[SA_ARMOR_AND_ECM].isArmorSA = true;
    special[SA_ARMOR_AND_ECM].isECM = true;
    special[SA_ARMOR].isArmorSA = true;
    special[SA_TARGETING].isTargetingComputer = true;
    // SA 24 grants SA 26 through its first slot; AutomaticSAsByChassis expects this grant not to
    // be followed, so a plain hard chassis carries no SA 26.
    special[SA_HARD].grantedSA1 = SA_AV_PLUS_2;
    special[SA_ANTI_AIRCRAFT].isAntiAircraft = true;
    special[SA_AV_PLUS_2].avBonus = 2;
    special[SA_GRANTS_26_27].grantedSA1 = SA_AV_PLUS_2;
    special[SA_GRANTS_26_27].grantedSA2 = SA_PLAIN;
    special[SA_GRANTS_NONE_FIRST].grantedSA2 = SA_AV_PLUS_2;
    special[SA_GRANTS_NONE_FIRST].grantedSA3 = SA_PLAIN;
    special[SA_MV_PLUS_2].mvBonus = 2;
    special[SA_DC_PLUS_1].dcBonus = 1;
    special[SA_REINFORCED].isReinforced = true;
    special[SA_REINFORCED].avBonus = 1;
    special[SA_REINFORCED].dcBonus = 2;
    special[SA_GRANTS_ECM].grantedSA1 = SA_ARMOR_AND_ECM;

    auto catalogue = std::make_unique<SAManager>();
    // SAs are added in id order from 0 to 69, since an SA's id is its position in the catalogue.
    for (int id = 0; id < 70; ++id) {
        // count() is tested first so that ordinary ids are not inserted into special by
        // operator[]; they take a default SAFixture instead.
        SAFixture sa = special.count(id) ? special[id] : SAFixture{};
        sa.name = wxString::Format("SA %d", id);
        AddFixture(*catalogue, sa);
    }
    return catalogue;
}

// Brace order is {type, movementClass, size, emphasis}, the order in which Design applies the four
// setters.
struct Header {
    int type;
    int movementClass;
    int size;
    int emphasis;
};

// Every test gets its own catalogue. Designs keep only the raw pointer from catalogue.get(), so
// they must not outlive the fixture, which holds for designs local to a test body.
class ModelDesignTest : public ::testing::Test {
protected:
    // A design with the header set and InitialSetup passed.
    std::unique_ptr<ModelDesign> Design(const Header& h)
    {
        auto design = std::make_unique<ModelDesign>(catalogue.get());
        design->SetType(h.type);
        design->SetMovementClass(h.movementClass);
        design->SetSize(h.size);
        design->SetEmphasis(h.emphasis);
        // Checked with EXPECT rather than ASSERT, so a refusal is reported and the design is still
        // returned to the test.
        EXPECT_TRUE(design->InitialSetup());
        return design;
    }

    // Automatic SAs are added before the value is computed; the tests read TV, AV and
    // close-assault values only after both calls.
    static void Finish(ModelDesign& design)
    {
        design.AddAutomaticSAs();
        design.ComputeValue();
    }

    std::unique_ptr<SAManager> catalogue = MakeCatalogue();
};

// Expected results for one header. A hardness of -1 means SetHard is never called and the chassis
// keeps its default. The sa9 to sa55 flags are what HasAutoSA9, 14, 35 and 55 report before any
// automatic SA is added, and closeAssaultBase is read after ComputeValue.
struct ChassisCase {
    const char* label;
    Header header;
    int hardness;  // -1 not stated, 0 soft, 1 hard
    int sizeClass;
    bool hard;
    float hardPoints;
    int av;
    int mv;
    int dc;
    bool sa9;
    bool sa14;
    bool sa35;
    bool sa55;
    int closeAssaultBase;
};

// A tracked vehicle of size 2 is soft unless SetHard(true) is called, and a wheeled vehicle of
// size 4 stays soft when SetHard(false) is stated. The quad ZEK of size 11 gets 12 hard points and
// the fixed-wing aircraft of size 2 gets 3, while every other row has as many hard points as its
// size. The vehicle of size 1 has DC -1.
const ChassisCase kChassisCases[] = {
    {"walker ZEK 6 balanced", {2, 1, 6, 1}, -1, 1, true, 6.0f, 5, 9, 6, false, false, false, false, 2},
    {"quad ZEK 11 move", {2, 2, 11, 2}, -1, 4, true, 12.0f, 8, 7, 6, true, false, false, true, 4},
    {"walker ZEK 3 armor", {2, 1, 3, 0}, -1, 0, true, 3.0f, 5, 8, 3, false, false, false, false, 1},
    {"walker ZEK 9 odd emphasis", {2, 1, 9, 7}, -1, 3, true, 9.0f, 7, 7, 6, false, false, false, false, 3},
    {"fixed aircraft 2 armor", {1, 3, 2, 0}, -1, 0, false, 3.0f, 2, 20, 2, false, true, false, true, 0},
    {"rotorcraft 4 balanced", {1, 2, 4, 1}, -1, 2, false, 4.0f, 5, 12, 4, false, true, true, true, 0},
    {"VTOL 6 move", {1, 1, 6, 2}, -1, 4, false, 6.0f, 5, 16, 4, false, true, true, true, 0},
    {"powered infantry", {3, 3, 3, 2}, -1, 0, false, 3.0f, 3, 4, 3, true, false, true, false, 2},
    {"light infantry", {3, 1, 3, 1}, -1, 0, false, 3.0f, 1, 3, 3, false, false, true, false, 1},
    {"heavy infantry", {3, 2, 3, 0}, -1, 0, false, 3.0f, 2, 2, 3, false, false, true, false, 1},
    {"tracked vehicle 2 is soft", {4, 3, 2, 1}, -1, 0, false, 2.0f, 4, 10, 0, false, true, false, false, 0},
    {"tracked vehicle 2 stated hard", {4, 3, 2, 1}, 1, 0, true, 2.0f, 4, 10, 0, false, true, false, false, 0},
    {"wheeled vehicle 4 stated soft", {4, 4, 4, 1}, 0, 1, false, 4.0f, 4, 11, 5, false, true, false, true, 0},
    {"hover vehicle 7 armor", {4, 2, 7, 0}, -1, 3, true, 7.0f, 6, 10, 5, true, true, false, true, 0},
    {"grav vehicle 5 move", {4, 1, 5, 2}, -1, 2, true, 5.0f, 4, 11, 5, false, true, true, true, 0},
    {"vehicle of size 1", {4, 3, 1, 1}, -1, 0, false, 1.0f, 4, 10, -1, false, true, false, false, 0},
};

}  // namespace

TEST_F(ModelDesignTest, ChassisAndBaseStatisticsFollowTypeClassSizeAndEmphasis)
{
    // Each case builds a fresh design; an ASSERT_TRUE failure on InitialSetup ends the whole test
    // at the first refused header, with SCOPED_TRACE naming it.
    for (const ChassisCase& c : kChassisCases) {
        SCOPED_TRACE(c.label);
        ModelDesign design(catalogue.get());
        design.SetType(c.header.type);
        design.SetMovementClass(c.header.movementClass);
        design.SetSize(c.header.size);
        // SetHard is called between SetSize and SetEmphasis, before InitialSetup, and only for
        // rows that state a hardness.
        if (c.hardness >= 0)
            design.SetHard(c.hardness == 1);
        design.SetEmphasis(c.header.emphasis);
        ASSERT_TRUE(design.InitialSetup());
        EXPECT_EQ(design.GetSizeClass(), c.sizeClass);
        EXPECT_EQ(design.IsHard(), c.hard);
        EXPECT_EQ(design.IsSoft(), !c.hard);
        EXPECT_FLOAT_EQ(design.GetHardPointsLeft(), c.hardPoints);
        EXPECT_EQ(design.GetAV(), c.av);
        EXPECT_EQ(design.GetMV(), c.mv);
        EXPECT_EQ(design.GetDC(), c.dc);
        EXPECT_EQ(design.HasAutoSA9(), c.sa9);
        EXPECT_EQ(design.HasAutoSA14(), c.sa14);
        EXPECT_EQ(design.HasAutoSA35(), c.sa35);
        EXPECT_EQ(design.HasAutoSA55(), c.sa55);
        // The close-assault base is read after ComputeValue, while the other statistics are
        // checked straight after InitialSetup.
        design.ComputeValue();
        EXPECT_EQ(design.GetCloseAssaultBase(), c.closeAssaultBase);
    }
}

// GetDC is read right after SetType and SetSize, with no InitialSetup, so the first DC box depends
// on these two alone. For instance an aircraft of size 1 and infantry of size 0 give -1, ZEKs of
// size 4 and 12 both give 6, and types 0 and 7 give 0.
TEST_F(ModelDesignTest, FirstDamageControlBoxBySizeAndType)
{
    struct DCCase {
        int type;
        int size;
        int dc;
    };
    const DCCase cases[] = {
        {1, 1, -1}, {1, 2, 2}, {1, 3, 4}, {1, 6, 4},  {2, 2, 0},  {2, 3, 3},  {2, 4, 6},
        {2, 12, 6}, {4, 2, 0}, {4, 3, 3}, {4, 8, 5},  {3, 3, 3},  {3, 2, 3},  {3, 0, -1},
        {0, 5, 0},  {7, 5, 0},
    };
    for (const DCCase& c : cases) {
        ModelDesign design(catalogue.get());
        design.SetType(c.type);
        design.SetSize(c.size);
        EXPECT_EQ(design.GetDC(), c.dc) << "type " << c.type << " size " << c.size;
    }
}

TEST_F(ModelDesignTest, SetupRefusesNoTypeAndZEKOrVehicleWithoutClass)
{
    // Type 0, and a ZEK or vehicle with class 0, are refused, and each refusal leaves AV and MV at
    // 0; an aircraft with no class set passes below.
    const Header refused[] = {{0, 1, 6, 1}, {2, 0, 6, 1}, {4, 0, 4, 1}};
    for (const Header& h : refused) {
        ModelDesign design(catalogue.get());
        design.SetType(h.type);
        design.SetMovementClass(h.movementClass);
        design.SetSize(h.size);
        EXPECT_FALSE(design.InitialSetup()) << "type " << h.type;
        EXPECT_EQ(design.GetAV(), 0);
        EXPECT_EQ(design.GetMV(), 0);
    }
    // An aircraft without class still has a chassis.
    ModelDesign aircraft(catalogue.get());
    aircraft.SetType(1);
    aircraft.SetSize(3);
    EXPECT_TRUE(aircraft.InitialSetup());
}

TEST_F(ModelDesignTest, ValueIsFormedInExtendedPrecisionWithTheSizeFractionFirst)
{
    // Light infantry: AV 1 and MV 3 put 40 into the sum; one weapon brings the rest.
    struct ValueCase {
        int size;
        int x;
        int tv;
    };
    // 303 × 2/12 is 50.5 exactly in theory; 54 × 7/12 is 31.5, which lands just
    // below .5 in extended precision (and above it in double precision).
    const ValueCase cases[] = {{2, 303, 51}, {7, 54, 31}, {12, 40, 40}, {6, 41, 21}};
    // Each case gives light infantry a weapon worth X - 40, so the sum before scaling is X and the
    // expected TV is X × size/12 rounded. X 41 at size 6 gives 20.5, which becomes 21, and X 40 at
    // size 12 stays 40.
    for (const ValueCase& c : cases) {
        auto design = Design({3, 1, c.size, 1});
        // AddWeapon takes id, name, location, TV, two RAV values, hard points and a granted SA id,
        // with -1 for none.
        ASSERT_TRUE(design->AddWeapon(1, "Rifle", WL_FRONT, c.x - 40, 0, 0, 0.0f, -1));
        Finish(*design);
        EXPECT_EQ(design->GetTV(), c.tv) << "X " << c.x << " size " << c.size;
    }
}

TEST_F(ModelDesignTest, ValueSumCountsQuadTurretModificationsAndSAs)
{
    // A quad ZEK of 12 on Move: AV 8, MV 7, so 200 + 35 + 75 before equipment;
    // at size 12 the value is the sum itself.
    auto design = Design({2, 2, 12, 2});
    // AddWeaponMod takes the weapon name, a RAV1 bonus, a RAV2 bonus, the modification's TV and
    // the SA id (33 or 44), as CreateModelHandsOverEverything reads them back.
    design->AddWeaponMod("Cannon", 1, 1, 5, 33);   // two mounts: 5 for the second
    design->AddWeaponMod("Missing", 1, 1, 7, 44);  // not carried: full cost
    design->AddWeaponMod("Cannon", 1, 1, 100, 40); // not a modification SA: ignored
    ASSERT_TRUE(design->AddWeapon(3, "Cannon", WL_TURRET, 20, 0, 0, 1.0f, -1));
    ASSERT_TRUE(design->AddWeapon(3, "Cannon", WL_TURRET, 20, 0, 0, 1.0f, -1));
    // Turret hard points are charged only after both turret mounts are added; the two mounts cost
    // half a point together.
    design->ChargeTurretHardPoints();
    ASSERT_TRUE(design->AddSA(SA_PLAIN, 13, 0.5f));
    // The extra is 5 + 7 = 12, from the Cannon entry under SA 33 and the Missing one; the entry
    // under SA 40 adds nothing.
    EXPECT_FLOAT_EQ(design->GetWeaponModExtraTV(), 12.0f);
    Finish(*design);
    // The 40 is the two Cannon mounts at 20 each, 5 and 7 are the modifications, and 13 is the
    // plain SA.
    EXPECT_EQ(design->GetTV(), 310 + 40 + 10 + 5 + 7 + 13);
    // Finish adds SA 52 for the turret weapon once, even though two turret mounts are carried.
    EXPECT_EQ(design->CountSA(52), 1);  // the turret weapon's SA
}

TEST_F(ModelDesignTest, TurretMountsCostHalfAHardPointPerPair)
{
    // Half a point per started pair of turret mounts: 3 mounts cost 1.0 and leave 11 of 12, and 5
    // mounts cost 1.5.
    const float charged[] = {0.0f, 0.5f, 0.5f, 1.0f, 1.0f, 1.5f};
    for (int mounts = 0; mounts < 6; ++mounts) {
        auto design = Design({2, 1, 12, 1});
        for (int i = 0; i < mounts; ++i)
            ASSERT_TRUE(design->AddWeapon(3, "Cannon", WL_TURRET, 0, 0, 0, 0.0f, -1));
        // The front Gun costs no hard points and its result is not checked, so only turret mounts
        // change the count.
        design->AddWeapon(4, "Gun", WL_FRONT, 0, 0, 0, 0.0f, -1);
        design->ChargeTurretHardPoints();
        EXPECT_FLOAT_EQ(design->GetHardPointsLeft(), 12.0f - charged[mounts]) << mounts << " turret mounts";
        EXPECT_EQ(design->HasTurretWeapon(), mounts > 0);
    }
}

TEST_F(ModelDesignTest, WeaponFiftyTwoCostsTwoArmorButNeverBelowZero)
{
    // Weapon 52 lowers AV by 2 at Finish, with 0 as the floor: light infantry starts at AV 1 and
    // ends at 0, not -1.
    auto light = Design({3, 1, 3, 1});  // AV 1
    ASSERT_TRUE(light->AddWeapon(52, "Weapon 52", WL_FRONT, 0, 0, 0, 0.0f, -1));
    Finish(*light);
    EXPECT_EQ(light->GetAV(), 0);

    auto walker = Design({2, 1, 6, 1});  // AV 5
    ASSERT_TRUE(walker->AddWeapon(52, "Weapon 52", WL_FRONT, 0, 0, 0, 0.0f, -1));
    ASSERT_TRUE(walker->AddWeapon(52, "Weapon 52", WL_BACK, 0, 0, 0, 0.0f, -1));
    Finish(*walker);
    EXPECT_EQ(walker->GetAV(), 3);  // once per model, not per mount
}

TEST_F(ModelDesignTest, WeaponSystemsGroupMountsByNameAndStopAtFour)
{
    // Mounts of one weapon name share a system, so the two Laser mounts in different locations
    // make one system of two mounts, and Gun, Rocket and Mortar fill the other three.
    auto design = Design({2, 1, 12, 1});
    ASSERT_TRUE(design->AddWeapon(5, "Laser", WL_FRONT, 10, 4, 6, 1.0f, SA_TRANSPORT));
    ASSERT_TRUE(design->AddWeapon(5, "Laser", WL_LEFT, 10, 4, 6, 1.0f, SA_TRANSPORT));
    ASSERT_TRUE(design->AddWeapon(6, "Gun", WL_RIGHT, 1, 0, 0, 0.5f, -1));
    ASSERT_TRUE(design->AddWeapon(7, "Rocket", WL_BACK, 1, 0, 0, 0.5f, -1));
    ASSERT_TRUE(design->AddWeapon(8, "Mortar", WL_TURRET, 1, 0, 0, 0.5f, -1));
    EXPECT_EQ(design->GetWeaponSystemCount(), 4);
    EXPECT_EQ(design->GetWeaponSystemId(0), 5);
    EXPECT_EQ(design->GetWeaponSystemMountCount(0), 2);
    EXPECT_EQ(design->GetWeaponSystemId(3), 8);
    // An index of -1 returns the first system's id here.
    EXPECT_EQ(design->GetWeaponSystemId(-1), 5);
    // The granted SA comes with the weapon system, not with every mount.
    EXPECT_EQ(design->CountSA(SA_TRANSPORT), 1);

    // A fifth system is refused, but its mount is already in the sums.
    EXPECT_FALSE(design->AddWeapon(9, "Flamer", WL_TURRET, 100, 0, 0, 2.0f, -1));
    // The refused fifth system's mount still counts. Weapon TV is 10 + 10 + 1 + 1 + 1 + 100 = 123,
    // the turret mounts are Mortar and Flamer, and 1 + 1 + 0.5 × 3 + 2 = 5.5 hard points are
    // spent, with turret pairs not yet charged.
    EXPECT_EQ(design->GetWeaponSystemCount(), 4);
    EXPECT_EQ(design->GetWeaponTV(), 123);
    EXPECT_EQ(design->GetTurretMountCount(), 2);
    EXPECT_FLOAT_EQ(design->GetHardPointsLeft(), 12.0f - 5.5f);
    // A mount of a carried weapon still joins its system.
    EXPECT_TRUE(design->AddWeapon(6, "Gun", WL_FRONT, 1, 0, 0, 0.5f, -1));
    // The extra Gun mount joins system 1 even though four systems are held, raising its mount
    // count to 2.
    EXPECT_EQ(design->GetWeaponSystemMountCount(1), 2);
}

TEST_F(ModelDesignTest, CloseAssaultUsesPositiveRAVSumsPerColumn)
{
    // Per system, the Laser's first RAV sums to 14 and its second to -6, while the Gun brings 4
    // and 12. Only positive system sums count, giving 18 and 12, and integer division yields 2 +
    // 33/10 = 5 and 2 + 27/10 = 4.
    auto design = Design({2, 1, 6, 1});  // base 2, AV 5
    ASSERT_TRUE(design->AddWeapon(5, "Laser", WL_FRONT, 0, 7, -3, 0.0f, -1));
    ASSERT_TRUE(design->AddWeapon(5, "Laser", WL_BACK, 0, 7, -3, 0.0f, -1));
    ASSERT_TRUE(design->AddWeapon(6, "Gun", WL_FRONT, 0, 4, 12, 0.0f, -1));
    Finish(*design);
    EXPECT_EQ(design->GetCloseAssaultSecond(), 2 + (10 + 18 + 5) / 10);  // first RAV values: 18
    EXPECT_EQ(design->GetCloseAssaultFirst(), 2 + (10 + 12 + 5) / 10);   // second RAV values: 12
}

TEST_F(ModelDesignTest, OncePerModelKindsRefuseASecondSAOfTheirKind)
{
    auto design = Design({2, 1, 12, 1});
    ASSERT_TRUE(design->AddSA(SA_ECM, 10, 1.0f));
    // The refused second ECM changes nothing: SA TV stays 10 and only one hard point is spent.
    EXPECT_FALSE(design->AddSA(SA_ECM, 10, 1.0f));
    EXPECT_EQ(design->CountSA(SA_ECM), 1);
    EXPECT_EQ(design->GetSATV(), 10);
    EXPECT_FLOAT_EQ(design->GetHardPointsLeft(), 11.0f);

    // Targeting computer and anti-aircraft exclude each other, in both orders.
    EXPECT_TRUE(design->AddSA(SA_TARGETING, 0, 0.0f));
    EXPECT_FALSE(design->AddSA(SA_ANTI_AIRCRAFT, 0, 0.0f));
    auto other = Design({2, 1, 12, 1});
    EXPECT_TRUE(other->AddSA(SA_ANTI_AIRCRAFT, 0, 0.0f));
    EXPECT_FALSE(other->AddSA(SA_TARGETING, 0, 0.0f));

    // An SA of two kinds refused by its second kind keeps the first kind taken,
    // as the designer does: a later armor SA is refused too.
    auto both = Design({2, 1, 12, 1});
    ASSERT_TRUE(both->AddSA(SA_ECM, 0, 0.0f));
    EXPECT_FALSE(both->AddSA(SA_ARMOR_AND_ECM, 0, 0.0f));
    EXPECT_FALSE(both->AddSA(SA_ARMOR, 0, 0.0f));
    // Plain SAs may repeat.
    EXPECT_TRUE(both->AddSA(SA_PLAIN, 0, 0.0f));
    EXPECT_TRUE(both->AddSA(SA_PLAIN, 0, 0.0f));
    EXPECT_EQ(both->CountSA(SA_PLAIN), 2);
}

TEST_F(ModelDesignTest, SABonusesChangeStatisticsAndTheFastSA)
{
    // SA bonuses apply at AddSA: MV 9 + 2 = 11 and DC 6 + 1 = 7, and the DC modifier records the
    // +1. With MV 11 HasAutoSA14 is true, where the plain walker of size 6 reports false, and
    // Finish then adds SA 14 once.
    auto design = Design({2, 1, 6, 1});  // MV 9, DC 6
    ASSERT_TRUE(design->AddSA(SA_MV_PLUS_2, 0, 0.0f));
    ASSERT_TRUE(design->AddSA(SA_DC_PLUS_1, 0, 0.0f));
    EXPECT_EQ(design->GetMV(), 11);
    EXPECT_EQ(design->GetDC(), 7);
    EXPECT_EQ(design->GetDCModifier(), 1);
    EXPECT_TRUE(design->HasAutoSA14());
    Finish(*design);
    EXPECT_EQ(design->CountSA(14), 1);
}

TEST_F(ModelDesignTest, RemoveSAUndoesItsPurchase)
{
    // SA 39 adds AV +1 and DC +2 on top of AV 8 and DC 6. Removing it takes back its bonuses, its
    // 15 TV and its 1.5 hard points, and frees its reinforced kind, while the plain SAs on either
    // side stay.
    auto design = Design({2, 1, 12, 1});  // AV 8, DC 6
    ASSERT_TRUE(design->AddSA(SA_PLAIN, 1, 0.0f));
    ASSERT_TRUE(design->AddSA(SA_REINFORCED, 15, 1.5f));
    ASSERT_TRUE(design->AddSA(SA_PLAIN, 1, 0.0f));
    EXPECT_TRUE(design->HasReinforcedSA());
    EXPECT_EQ(design->GetAV(), 9);
    EXPECT_EQ(design->GetDC(), 8);

    EXPECT_TRUE(design->RemoveSA(SA_REINFORCED, 15, 1.5f));
    EXPECT_FALSE(design->HasReinforcedSA());
    EXPECT_EQ(design->GetAV(), 8);
    EXPECT_EQ(design->GetDC(), 6);
    EXPECT_EQ(design->GetDCModifier(), 0);
    EXPECT_EQ(design->GetSATV(), 2);
    EXPECT_FLOAT_EQ(design->GetHardPointsLeft(), 12.0f);
    EXPECT_EQ(design->GetSACount(), 2);
    EXPECT_TRUE(design->AddSA(SA_REINFORCED, 15, 1.5f));  // the kind is free again

    // Removing an SA the design does not hold changes nothing.
    EXPECT_FALSE(design->RemoveSA(SA_ECM, 10, 1.0f));
    // SA TV 2 + 15 = 17 and 12 - 1.5 = 10.5 hard points, from the re-added SA 39; the failed
    // RemoveSA leaves both unchanged.
    EXPECT_EQ(design->GetSATV(), 17);
    EXPECT_FLOAT_EQ(design->GetHardPointsLeft(), 10.5f);
}

TEST_F(ModelDesignTest, OwnSAsGrantFurtherSAsOnceAndOnlyWhenTheFirstGrantIsSet)
{
    // SA 28's empty first slot means nothing arrives through it. SA 27 is added twice, yet SA 26
    // and SA 41 each arrive only once, so AV is 5 + 2 = 7. SA 24 is present once.
    auto design = Design({2, 1, 6, 1});  // AV 5; hard, so SA 24 arrives automatically
    ASSERT_TRUE(design->AddSA(SA_GRANTS_NONE_FIRST, 0, 0.0f));
    ASSERT_TRUE(design->AddSA(SA_GRANTS_26_27, 0, 0.0f));
    ASSERT_TRUE(design->AddSA(SA_GRANTS_26_27, 0, 0.0f));
    Finish(*design);
    EXPECT_EQ(design->CountSA(SA_AV_PLUS_2), 1);
    EXPECT_EQ(design->CountSA(SA_PLAIN), 1);
    EXPECT_EQ(design->GetAV(), 7);
    EXPECT_EQ(design->CountSA(SA_HARD), 1);
    // A granted SA of a kind the model already has is not added.
    for (const bool ecmTaken : {false, true}) {
        auto granting = Design({2, 1, 6, 1});
        if (ecmTaken) {
            ASSERT_TRUE(granting->AddSA(SA_ECM, 0, 0.0f));
        }
        ASSERT_TRUE(granting->AddSA(SA_GRANTS_ECM, 0, 0.0f));
        Finish(*granting);
        EXPECT_EQ(granting->CountSA(SA_ARMOR_AND_ECM), ecmTaken ? 0 : 1);
    }
}

TEST_F(ModelDesignTest, AutomaticSAsByChassis)
{
    // After Finish the SAs come in this order: SA 14, SA 52 for the turret mount, SA 46, then 35
    // and 55.
    auto aircraft = Design({1, 1, 3, 1});  // soft, 35, 55, MV 17
    ASSERT_TRUE(aircraft->AddWeapon(3, "Cannon", WL_TURRET, 0, 0, 0, 0.0f, -1));
    Finish(*aircraft);
    std::vector<int> ids;
    for (int i = 0; i < aircraft->GetSACount(); ++i)
        ids.push_back(aircraft->GetSAId(i));
    EXPECT_EQ(ids, (std::vector<int>{14, 52, 46, 35, 55}));

    // SA 24 of a hard chassis grants SA 26, but automatic SAs grant nothing.
    auto zek = Design({2, 1, 11, 1});
    Finish(*zek);
    ids.clear();
    for (int i = 0; i < zek->GetSACount(); ++i)
        ids.push_back(zek->GetSAId(i));
    EXPECT_EQ(ids, (std::vector<int>{24, 9}));
}

TEST_F(ModelDesignTest, HardPointsMayOnlyBeOverspentWhenLimitsAreIgnored)
{
    // Light infantry has 3 hard points; the Rifle spends all 3 and is still enough, and the 0.5 SA
    // drives the count to -0.5. AddSA accepts it either way; only HasEnoughHardPoints depends on
    // the ignore flag.
    for (const bool ignore : {false, true}) {
        auto design = Design({3, 1, 3, 1});
        design->SetIgnoreLimits(ignore);
        ASSERT_TRUE(design->AddWeapon(1, "Rifle", WL_FRONT, 0, 0, 0, 3.0f, -1));
        EXPECT_TRUE(design->HasEnoughHardPoints());
        ASSERT_TRUE(design->AddSA(SA_PLAIN, 0, 0.5f));
        EXPECT_EQ(design->HasEnoughHardPoints(), ignore);
    }
}

TEST_F(ModelDesignTest, CreateModelHandsOverEverything)
{
    ModelDesign design(catalogue.get());
    design.SetName("Heavy Walker");
    design.SetOfficial(true);
    design.SetType(2);
    design.SetMovementClass(1);
    design.SetAffiliation(-1, "Free Company");
    design.SetTask(3);
    design.SetSize(6);
    design.SetEmphasis(1);
    ASSERT_TRUE(design.InitialSetup());
    // Five modifications under SA 33, named W0 to W4, with RAV1 bonus i and RAV2 bonus 10 + i. The
    // model keeps four, so W3 reads back 13 and W4 is gone; the Laser entry under SA 44 gives RAV1
    // bonus 2.
    for (int i = 0; i < 5; ++i)
        design.AddWeaponMod(wxString::Format("W%d", i), i, 10 + i, 1, 33);
    design.AddWeaponMod("Laser", 2, 3, 4, 44);
    // The front and turret Laser mounts make one system of two, and the turret mount brings SA 52;
    // SA 30's DC +1 takes DC from 6 to 7.
    ASSERT_TRUE(design.AddWeapon(5, "Laser", WL_FRONT, 10, 4, 6, 1.0f, -1));
    ASSERT_TRUE(design.AddWeapon(5, "Laser", WL_TURRET, 10, 4, 6, 1.0f, -1));
    design.ChargeTurretHardPoints();
    ASSERT_TRUE(design.AddSA(SA_DC_PLUS_1, 2, 0.0f));
    Finish(design);
    ASSERT_TRUE(design.HasEnoughHardPoints());

    // CreateModel moves the weapon systems and SAs into the Model; afterwards the design reports
    // none of either.
    const std::unique_ptr<Model> model = design.CreateModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetName(), "Heavy Walker");
    EXPECT_TRUE(model->IsOfficial());
    EXPECT_EQ(model->GetType(), 2);
    EXPECT_EQ(model->GetMovementClass(), 1);
    EXPECT_EQ(model->GetAffiliationId(), -1);
    EXPECT_EQ(model->GetAffiliationName(), "Free Company");
    EXPECT_EQ(model->GetTask(), 3);
    EXPECT_EQ(model->GetSize(), 6);
    EXPECT_EQ(model->GetSizeClass(), 1);
    EXPECT_EQ(model->GetAV(), design.GetAV());
    EXPECT_EQ(model->GetMV(), 9);
    EXPECT_EQ(model->GetDC(), 7);
    EXPECT_EQ(model->GetDCModifier(), 1);
    EXPECT_EQ(model->GetCloseAssaultSecond(), design.GetCloseAssaultSecond());
    EXPECT_EQ(model->GetCloseAssaultFirst(), design.GetCloseAssaultFirst());
    EXPECT_EQ(model->GetTV(), design.GetTV());
    EXPECT_GT(model->GetTV(), 0);
    ASSERT_EQ(model->GetWeaponSystemCount(), 1);
    EXPECT_EQ(model->GetWeaponMountCount(0), 2);
    EXPECT_TRUE(model->GetWeaponSystem(0)->HasLocation(WL_TURRET));
    EXPECT_EQ(model->GetSAId(0), SA_DC_PLUS_1);
    EXPECT_TRUE(model->HasSA(52));
    EXPECT_EQ(model->GetWeaponMods33Count(), 4);  // the fifth is dropped
    EXPECT_EQ(model->GetWeaponMods44Count(), 1);
    EXPECT_EQ(model->GetWeaponRAV2Bonus("W3"), 13);
    EXPECT_EQ(model->GetWeaponRAV1Bonus("Laser"), 2);
    EXPECT_FALSE(model->HasWeaponMod33("W4"));
    // The design no longer holds what it handed over.
    EXPECT_EQ(design.GetWeaponSystemCount(), 0);
    EXPECT_EQ(design.GetSACount(), 0);
}
