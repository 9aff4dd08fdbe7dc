// The sample base folder.
//
// Every name, number and text below is invented sample data, made up for this
// project so that a new user can start either program at once and try every
// rule on something sensible. Nothing here is taken from any published game.
// The values are chosen to fit the rules the programs apply: the special
// abilities, weapons, upgrades, factions and doctrines whose ids the rules name
// stand at exactly those ids (a record's id is its position in its file), and
// carry values that make those rules behave as intended.
//
// Each data file has its own table and its own writer; a new kind of file is
// one more entry in SAMPLE_FILES.

#include "sample_base/sample_base.h"

#include <array>
#include <sys/stat.h>
#include <string>
#include <utility>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "fixtures/factions_fixture.h"
#include "fixtures/generation_fixture.h"
#include "fixtures/sa_fixture.h"
#include "fixtures/support_fixture.h"
#include "fixtures/upgrades_fixture.h"
#include "fixtures/weapon_sa_fixture.h"
#include "fixtures/weapons_fixture.h"
#include "io/data_stream.h"
#include "sample_base/sample_pictures.h"
#include "saved_files/model_file_fixture.h"

namespace {

// ---------------------------------------------------------------------------
// Weapon special abilities (data/weapon_sa.dat). Weapons refer to them by
// position through the WS_ bits below, so both lists must stay in step.

enum WeaponSABit : unsigned {
    // Bit k stands for the weapon SA at position k of SampleWeaponSAs, which is also its id in
    // weapon_sa.dat. ToWeaponFixture turns each set bit back into that position.
    WS_ARCING = 1u << 0,      // 0
    WS_BURST = 1u << 1,       // 1
    WS_PENETRATOR = 1u << 2,  // 2
    WS_SUSTAINED = 1u << 3,   // 3
    WS_IGNITION = 1u << 4,    // 4
    WS_HOMING = 1u << 5,      // 5
    WS_LIMITED = 1u << 6,     // 6
    WS_SKY = 1u << 7,         // 7
    WS_CLOSE = 1u << 8,       // 8
};
// At most six weapon SA ids are stored per weapon. The widest combinations in WEAPONS, such as
// Arcing, Burst and Limited, use three bits, so no bit is dropped.
constexpr int WEAPON_SA_SLOTS = 6;

// Name, the qualifier printed in parentheses after it, the rule text, print flag.
std::vector<WeaponSAFileRecord> SampleWeaponSAs()
{
    // Nine records, ids 0 to 8 in this order, one for each WS_ bit. Only Close Quarters has its
    // print flag at 0.
    return {
        {"Arcing Fire", "AF", "May fire at targets out of sight when a friendly unit can see them.", 1},
        {"Burst Radius", "BR", "Every unit within 2\" of the target is attacked as well.", 1},
        {"Penetrator", "PN", "The target's armour value counts one lower against this weapon.", 1},
        {"Sustained Fire", "SF", "May fire twice when the firer did not move this turn.", 1},
        {"Ignition", "IG", "A target hit catches fire and loses one box at the end of the turn.", 1},
        {"Homing", "HM", "Ignores the penalty for a moving target.", 1},
        {"Limited Magazine", "LM", "Mark each shot; the weapon is empty after three.", 1},
        {"Sky Tracking", "ST", "Attacks against aircraft gain one die.", 1},
        {"Close Quarters", "CQ", "Used in close assault only.", 0},
    };
}

// ---------------------------------------------------------------------------
// Weapons (data/weapons.dat). The first 43 positions are the kinds of weapon
// that old model files name by the old weapon-type table: position k is the
// same kind of weapon as old name k. Weapon 52 is the one missile launcher the
// rules single out: it may never be fitted as a pair and costs 2 AV.

enum WeaponBit : unsigned {
    // These bits say which units may carry a weapon, plus its traits. ToWeaponFixture turns each
    // bit into one boolean of the fixture.
    W_AIR = 1u << 0,
    W_ZEK = 1u << 1,
    W_QUAD = 1u << 2,
    W_VEH = 1u << 3,
    W_INF = 1u << 4,
    W_PA = 1u << 5,
    W_NOAMP = 1u << 6,       // cannot be amped or modified
    W_AMMO = 1u << 7,        // uses ammunition
    W_NORAV = 1u << 8,       // no RAV values: written as -100/-100
    W_NOT_FOR_SALE = 1u << 9,
};
// W_ZEKS covers both ZEK kinds, W_GROUND adds vehicles and W_MECH adds aircraft. None of them
// includes infantry or powered armour; rows add W_INF and W_PA by hand.
constexpr unsigned W_ZEKS = W_ZEK | W_QUAD;
constexpr unsigned W_GROUND = W_ZEK | W_QUAD | W_VEH;
constexpr unsigned W_MECH = W_AIR | W_ZEK | W_QUAD | W_VEH;
// hasRAV depends only on W_NORAV. So a weapon such as Flame Projector, whose second value alone is
// NO_RAV, still counts as having RAV values.
constexpr int NO_RAV = -100;

// One weapon, with fields in the order of the table's columns. The row's position in WEAPONS is
// its weapon id, so inserting a row shifts every id after it.
struct WeaponRow {
    const char* name;
    double ravFloor;
    int range;
    int rav1;
    int rav2;
    const char* cardText;
    unsigned weaponSAs;  // WS_ bits, written into the slots lowest first
    double hardPoints;
    int cardOrder;
    int sizeClass;
    int maxCount;
    int tv;
    int grantedSA;
    int listOrder;
    unsigned flags;  // W_ bits
};

// SA ids that weapons grant (see the SA table).
constexpr int SA_FLAK_DIRECTOR = 20;
// 64 is Spotter Relay in SPECIAL_ABILITIES and 20 is Flak Director. Spotter Drone and Flak Battery
// grant them, so these values must follow any renumbering of that table.
constexpr int SA_SPOTTER_RELAY = 64;

// clang-format off
const WeaponRow WEAPONS[] = {
    // name                         floor  rng  rav1    rav2    card text                  weapon SAs                          HP    card size max  TV  grant             list  carriers and traits
    {"Light Autogun",               0.5,   18,  3,      1,      "",                        WS_SUSTAINED,                       1.0,  20,  2,   4,   8,  -1,               100,  W_MECH | W_AMMO},
    {"Medium Autogun",              0.5,   24,  4,      2,      "",                        WS_SUSTAINED,                       2.0,  21,  4,   4,   14, -1,               101,  W_MECH | W_AMMO},
    {"Heavy Autogun",               0.5,   30,  6,      3,      "",                        WS_SUSTAINED | WS_PENETRATOR,       3.0,  22,  6,   2,   22, -1,               102,  W_GROUND | W_AMMO},
    {"Light Field Gun",             0.5,   48,  5,      2,      "Indirect",                WS_ARCING | WS_BURST,               3.0,  40,  5,   2,   24, -1,               200,  W_GROUND | W_AMMO},
    {"Heavy Field Gun",             0.5,   72,  8,      4,      "Indirect",                WS_ARCING | WS_BURST,               5.0,  41,  8,   1,   40, -1,               201,  W_GROUND | W_AMMO | W_NOAMP},
    {"Barrage Rack",                0.25,  60,  6,      4,      "Indirect, Salvo",         WS_ARCING | WS_BURST | WS_LIMITED,  4.0,  42,  7,   1,   36, -1,               202,  W_GROUND | W_AMMO | W_NOAMP},
    {"Flame Projector",             0.5,   8,   5,      NO_RAV, "Close",                   WS_IGNITION | WS_CLOSE,             1.0,  60,  1,   2,   10, -1,               300,  W_GROUND | W_INF | W_PA | W_AMMO | W_NOAMP},
    {"Light Seeker Missile",        0.75,  36,  5,      3,      "Guided",                  WS_HOMING,                          1.5,  30,  3,   4,   18, -1,               110,  W_MECH | W_AMMO},
    {"Medium Seeker Missile",       0.75,  42,  7,      4,      "Guided",                  WS_HOMING,                          2.5,  31,  5,   2,   28, -1,               111,  W_MECH | W_AMMO},
    {"Heavy Seeker Missile",        0.75,  48,  9,      6,      "Guided",                  WS_HOMING | WS_PENETRATOR,          4.0,  32,  7,   2,   40, -1,               112,  W_GROUND | W_AMMO},
    {"Heavy Repeater",              0.5,   18,  2,      1,      "",                        WS_SUSTAINED,                       0.5,  70,  1,   4,   5,  -1,               310,  W_MECH | W_PA | W_AMMO},
    {"Light Arc Cannon",            0.5,   36,  4,      1,      "Indirect",                WS_ARCING,                          2.0,  43,  3,   2,   16, -1,               203,  W_GROUND | W_AMMO},
    {"Heavy Arc Cannon",            0.5,   54,  6,      2,      "Indirect",                WS_ARCING | WS_BURST,               3.5,  44,  6,   2,   28, -1,               204,  W_GROUND | W_AMMO},
    {"Light Beam Projector",        0.5,   24,  3,      2,      "",                        0,                                  1.0,  10,  2,   4,   10, -1,               120,  W_MECH},
    {"Medium Beam Projector",       0.5,   30,  5,      3,      "",                        0,                                  2.0,  11,  4,   4,   18, -1,               121,  W_MECH},
    {"Heavy Beam Projector",        0.5,   36,  7,      4,      "",                        WS_PENETRATOR,                      3.0,  12,  7,   2,   30, -1,               122,  W_GROUND},
    {"Light Rail Driver",           0.5,   30,  4,      3,      "",                        WS_PENETRATOR,                      1.5,  13,  3,   4,   14, -1,               130,  W_MECH | W_AMMO},
    {"Medium Rail Driver",          0.5,   36,  6,      4,      "",                        WS_PENETRATOR,                      2.5,  14,  5,   2,   24, -1,               131,  W_GROUND | W_AMMO},
    {"Heavy Rail Driver",           0.5,   48,  9,      6,      "",                        WS_PENETRATOR,                      4.0,  15,  9,   2,   42, -1,               132,  W_GROUND | W_AMMO},
    {"Light Rapid Rail",            0.5,   24,  4,      2,      "Burst",                   WS_PENETRATOR | WS_SUSTAINED,       1.5,  16,  3,   4,   16, -1,               140,  W_MECH | W_AMMO},
    {"Medium Rapid Rail",           0.5,   30,  6,      3,      "Burst",                   WS_PENETRATOR | WS_SUSTAINED,       2.5,  17,  6,   2,   26, -1,               141,  W_GROUND | W_AMMO},
    {"Heavy Rapid Rail",            0.5,   36,  8,      5,      "Burst",                   WS_PENETRATOR | WS_SUSTAINED,       4.0,  18,  10,  2,   44, -1,               142,  W_ZEKS | W_AMMO},
    {"Light Ion Lance",             0.25,  18,  5,      2,      "",                        WS_PENETRATOR,                      1.5,  19,  4,   2,   20, -1,               150,  W_GROUND},
    {"Medium Ion Lance",            0.25,  24,  7,      3,      "",                        WS_PENETRATOR,                      3.0,  23,  7,   2,   32, -1,               151,  W_GROUND},
    {"Heavy Ion Lance",             0.25,  30,  10,     5,      "",                        WS_PENETRATOR,                      5.0,  24,  11,  1,   55, -1,               152,  W_ZEKS | W_NOAMP},
    {"Wing Pylon",                  0.0,   0,   NO_RAV, NO_RAV, "Stores",                  0,                                  1.0,  90,  2,   4,   4,  -1,               400,  W_AIR | W_NORAV | W_NOAMP},
    {"Light Salvo Pod-5",           0.25,  24,  3,      1,      "Salvo",                   WS_LIMITED,                         0.5,  50,  1,   4,   6,  -1,               160,  W_MECH | W_PA | W_AMMO},
    {"Light Salvo Pod-10",          0.25,  24,  4,      1,      "Salvo",                   WS_LIMITED,                         1.0,  51,  2,   4,   10, -1,               161,  W_MECH | W_AMMO},
    {"Light Salvo Pod-15",          0.25,  24,  5,      2,      "Salvo",                   WS_LIMITED,                         1.5,  52,  3,   2,   14, -1,               162,  W_MECH | W_AMMO},
    {"Light Salvo Pod-20",          0.25,  24,  6,      2,      "Salvo",                   WS_LIMITED,                         2.0,  53,  4,   2,   18, -1,               163,  W_MECH | W_AMMO},
    {"Heavy Salvo Pod-5",           0.25,  36,  4,      2,      "Salvo",                   WS_LIMITED | WS_PENETRATOR,         1.0,  54,  3,   4,   10, -1,               164,  W_MECH | W_AMMO},
    {"Heavy Salvo Pod-10",          0.25,  36,  5,      3,      "Salvo",                   WS_LIMITED | WS_PENETRATOR,         2.0,  55,  5,   2,   16, -1,               165,  W_MECH | W_AMMO},
    {"Heavy Salvo Pod-15",          0.25,  36,  6,      3,      "Salvo",                   WS_LIMITED | WS_PENETRATOR,         3.0,  56,  7,   2,   22, -1,               166,  W_GROUND | W_AMMO},
    {"Heavy Salvo Pod-20",          0.25,  36,  7,      4,      "Salvo",                   WS_LIMITED | WS_PENETRATOR,         4.0,  57,  9,   2,   28, -1,               167,  W_GROUND | W_AMMO},
    {"Light Spin Cannon",           0.5,   18,  4,      1,      "Burst",                   WS_SUSTAINED,                       1.0,  25,  2,   4,   12, -1,               170,  W_MECH | W_AMMO},
    {"Medium Spin Cannon",          0.5,   24,  5,      2,      "Burst",                   WS_SUSTAINED,                       2.0,  26,  4,   2,   18, -1,               171,  W_MECH | W_AMMO},
    {"Heavy Spin Cannon",           0.5,   24,  7,      3,      "Burst",                   WS_SUSTAINED,                       3.0,  27,  6,   2,   26, -1,               172,  W_GROUND | W_AMMO},
    {"Battle Carbine",              0.5,   12,  2,      0,      "",                        0,                                  0.25, 80,  0,   1,   2,  -1,               500,  W_INF | W_AMMO},
    {"Beam Carbine",                0.5,   14,  2,      1,      "",                        0,                                  0.5,  81,  1,   2,   4,  -1,               501,  W_INF | W_PA},
    {"Coil Carbine",                0.5,   16,  3,      1,      "",                        WS_PENETRATOR,                      0.5,  82,  2,   2,   6,  -1,               502,  W_INF | W_PA | W_AMMO},
    {"Medium Drop Mortar",          0.5,   36,  3,      1,      "Indirect",                WS_ARCING | WS_BURST,               1.0,  45,  2,   2,   8,  -1,               210,  W_VEH | W_INF | W_AMMO},
    {"Heavy Drop Mortar",           0.5,   48,  4,      2,      "Indirect",                WS_ARCING | WS_BURST,               2.0,  46,  3,   2,   14, -1,               211,  W_GROUND | W_INF | W_AMMO},
    {"Machine Pistol",              0.5,   6,   1,      0,      "Close",                   WS_CLOSE,                           0.25, 83,  0,   2,   1,  -1,               503,  W_INF | W_PA | W_AMMO},
    // Weapons beyond the old table.
    {"Grenade Thrower",             0.5,   12,  2,      2,      "Arc",                     WS_ARCING | WS_BURST,               0.5,  84,  1,   1,   4,  -1,               504,  W_INF | W_PA | W_AMMO},
    {"Satchel Charge",              0.0,   1,   6,      NO_RAV, "Placed",                  WS_BURST | WS_CLOSE,                0.25, 85,  0,   1,   3,  -1,               505,  W_INF | W_PA | W_AMMO | W_NOAMP},
    {"Tube Launcher",               0.5,   18,  4,      0,      "",                        WS_PENETRATOR | WS_LIMITED,         0.5,  86,  1,   1,   6,  -1,               506,  W_INF | W_PA | W_AMMO},
    {"Flak Battery",                0.5,   30,  3,      1,      "Anti-air",                WS_SKY | WS_SUSTAINED,              2.0,  33,  4,   2,   20, SA_FLAK_DIRECTOR, 180,  W_GROUND | W_AMMO},
    {"Marksman Long Rifle",         0.75,  30,  3,      NO_RAV, "Precise",                 0,                                  0.5,  87,  1,   1,   6,  -1,               507,  W_INF | W_AMMO},
    {"Drop Bomb Rack",              0.25,  0,   8,      4,      "Bombs",                   WS_BURST | WS_LIMITED,              2.0,  91,  3,   2,   16, -1,               401,  W_AIR | W_AMMO | W_NOAMP},
    {"Siege Mortar",                0.5,   96,  12,     6,      "Indirect",                WS_ARCING | WS_BURST | WS_LIMITED,  6.0,  47,  12,  1,   80, -1,               205,  W_QUAD | W_AMMO | W_NOAMP},
    {"Hydraulic Claw",              1.0,   1,   6,      3,      "Close",                   WS_CLOSE,                           0.5,  1,   3,   2,   6,  -1,               320,  W_ZEK | W_PA | W_NOAMP},
    {"Point Defense Laser",         0.5,   6,   1,      1,      "Defensive",               WS_SKY,                             0.5,  71,  2,   2,   6,  -1,               330,  W_MECH},
    {"Cruise Missile Launcher",     0.5,   120, 12,     8,      "Indirect, single shot",   WS_ARCING | WS_HOMING | WS_LIMITED, 4.0,  48,  6,   1,   60, -1,               206,  W_GROUND | W_AMMO | W_NOAMP},
    {"Suit Blaster",                0.5,   14,  3,      1,      "",                        0,                                  0.5,  88,  1,   2,   6,  -1,               510,  W_PA},
    {"Suit Rail Cannon",            0.5,   20,  4,      2,      "",                        WS_PENETRATOR,                      1.0,  89,  3,   1,   10, -1,               511,  W_PA | W_AMMO},
    {"Smoke Discharger",            0.0,   6,   NO_RAV, NO_RAV, "Smoke screen",            0,                                  0.25, 92,  0,   1,   2,  -1,               410,  W_GROUND | W_NORAV | W_NOAMP | W_AMMO},
    {"Mine Dispenser",              0.0,   0,   NO_RAV, NO_RAV, "Mines",                   WS_BURST | WS_LIMITED,              1.0,  93,  3,   1,   8,  -1,               411,  W_AIR | W_VEH | W_NORAV | W_NOAMP | W_AMMO},
    {"Spotter Drone",               0.0,   36,  NO_RAV, NO_RAV, "Observer",                0,                                  0.5,  94,  1,   1,   8,  SA_SPOTTER_RELAY, 420,  W_GROUND | W_INF | W_NORAV | W_NOAMP},
    {"Arc Welder Lance",            1.0,   2,   5,      2,      "Close",                   WS_IGNITION | WS_CLOSE,             1.0,  2,   4,   2,   10, -1,               321,  W_ZEKS},
    {"Prototype Gauss Array",       0.5,   60,  11,     7,      "",                        WS_PENETRATOR,                      6.0,  28,  12,  1,   90, -1,               190,  W_ZEKS | W_NOT_FOR_SALE},
};
// clang-format on

WeaponFixture ToWeaponFixture(const WeaponRow& row)
{
    // The row is copied field by field. Texts go through FromUTF8, and the two bit masks become
    // the separate booleans and SA slots the file writer takes.
    WeaponFixture w;
    w.name = wxString::FromUTF8(row.name);
    w.ravFloor = row.ravFloor;
    w.range = row.range;
    w.rav1 = row.rav1;
    w.rav2 = row.rav2;
    w.cardText = wxString::FromUTF8(row.cardText);
    // Slots fill from the lowest set bit up. Heavy Autogun's WS_SUSTAINED | WS_PENETRATOR sets
    // bits 3 and 2, giving weaponSA[0] = 2 and weaponSA[1] = 3. Slots past the last set bit keep
    // the value WeaponFixture starts with.
    int slot = 0;
    for (int index = 0; index < 32 && slot < WEAPON_SA_SLOTS; ++index)
        if (row.weaponSAs & (1u << index))
            w.weaponSA[slot++] = index;
    w.hardPoints = row.hardPoints;
    w.cardOrder = row.cardOrder;
    w.sizeClass = row.sizeClass;
    w.maxCount = row.maxCount;
    w.tv = row.tv;
    w.grantedSA = row.grantedSA;
    w.listOrder = row.listOrder;
    // W_NORAV is inverted into hasRAV, and W_NOT_FOR_SALE further down into purchasable. Every
    // other bit maps straight to its boolean.
    w.hasRAV = !(row.flags & W_NORAV);
    w.forAircraft = row.flags & W_AIR;
    w.forZEK = row.flags & W_ZEK;
    w.forQuadZEK = row.flags & W_QUAD;
    w.forVehicle = row.flags & W_VEH;
    w.forInfantry = row.flags & W_INF;
    w.forPoweredArmor = row.flags & W_PA;
    w.cannotBeAmped = row.flags & W_NOAMP;
    w.usesAmmo = row.flags & W_AMMO;
    w.purchasable = !(row.flags & W_NOT_FOR_SALE);
    return w;
}

// Rows are pushed in table order, so a weapon's position becomes its id: Heavy Repeater is 10 and
// Wing Pylon is 25, as the upgrade constants below expect. There are 60 records, ids 0 to 59.
std::string WeaponsBytes()
{
    std::vector<WeaponFixture> weapons;
    for (const WeaponRow& row : WEAPONS)
        weapons.push_back(ToWeaponFixture(row));
    return WeaponsFileBytes(weapons);
}

// ---------------------------------------------------------------------------
// Special abilities (data/sa.dat). The rules name these ids:
//   8 and 36   added to units by doctrines 6 and 1
//   9          bulky: Super ZEKs, Extra Heavy vehicles, powered armour; two transport places
//   12         an SA that some upgrades refuse
//   14         MV 10 and above
//   24, 46     hard and soft models
//   25, 52     a weapon in the turret (on the designer's card and in the automatic list)
//   33, 44     weapon modifications through their RAV bonuses (33 once per weapon, 44 stacks)
//   35, 55     movement-class abilities given automatically
//   39, 70     Reinforced; a model file with 39 twice is read as 70
//   51         Transport: qualifies the Transport task, its count is the capacity
//   60         C3, counted per entry
//   62, 63     Specialist and Unique
//   64         spotter link, hidden where the unit is a FIST anyway
//   65, 74, 75 Combat Engineer kinds
//   66, 67, 76 FIST kinds
// Automatic abilities are not purchasable: the designer refuses to sell what a
// model already gets for free.

enum SAKindBit : unsigned {
    // These bits say which kinds of unit may take an SA. ToSAFixture maps K_AIR to forAircraft and
    // K_FIXED to forFixedWing, one boolean per bit.
    K_AIR = 1u << 0,    // VTOL and rotorcraft
    K_FIXED = 1u << 1,  // fixed-wing aircraft
    K_ZEK = 1u << 2,    // walker ZEK
    K_QUAD = 1u << 3,   // quad ZEK
    K_VEH = 1u << 4,    // hover, tracked and wheeled vehicles
    K_GRAV = 1u << 5,   // grav vehicles
    K_INF = 1u << 6,    // light and heavy infantry
    K_PA = 1u << 7,     // powered armour
};
// K_ALL sets all eight kind bits. K_MECH leaves out infantry and powered armour, K_GROUND leaves
// out aircraft as well.
constexpr unsigned K_AIRCRAFT = K_AIR | K_FIXED;
constexpr unsigned K_ZEKS = K_ZEK | K_QUAD;
constexpr unsigned K_VEHICLES = K_VEH | K_GRAV;
constexpr unsigned K_GROUND = K_ZEKS | K_VEHICLES;
constexpr unsigned K_MECH = K_AIRCRAFT | K_GROUND;
constexpr unsigned K_ALL = K_MECH | K_INF | K_PA;

// ToSAFixture maps each trait to one boolean. T_AUTO and T_OFF_CARD are inverted into purchasable
// and onCard, and T_TRANSPORT is stored as flag19.
enum SATraitBit : unsigned {
    T_AUTO = 1u << 0,       // never bought: given by the model's properties or a doctrine
    T_OFF_CARD = 1u << 1,   // not listed on cards
    T_MULT = 1u << 2,       // card shows the count with "x"
    T_PRINT = 1u << 3,      // description goes into the force document
    T_APA = 1u << 4,        // the one-per-model kinds ...
    T_ARMOR = 1u << 5,
    T_ECM = 1u << 6,
    T_FIREPROOF = 1u << 7,
    T_CHASSIS = 1u << 8,
    T_TARGETING = 1u << 9,
    T_REINFORCED = 1u << 10,
    T_ENGINEER = 1u << 11,
    T_FIST = 1u << 12,
    T_ANTI_AIR = 1u << 13,  // ... up to here
    T_AMMO = 1u << 14,      // needs a weapon that uses ammunition
    T_TRANSPORT = 1u << 15, // qualifies a model for the Transport task
};

// One SA, with fields in the order of the table's columns. The row's position in SPECIAL_ABILITIES
// is its SA id, as the numbered markers in the table show.
struct SARow {
    const char* name;
    double hardPoints;
    int cardOrder;
    int maxCount;
    int tv;
    int av;
    int mv;
    int dc;
    int rav1;
    int rav2;
    // prerequisite, granted1 and granted2 hold SA ids or -1. Smart Munitions (27) needs 23; Field
    // Headquarters (61) grants 60 and 42; Repair Bay (79) grants 28.
    int prerequisite;
    int granted1;
    int granted2;
    int sizeBonus;
    int minSize;
    unsigned kinds;   // K_ bits
    unsigned traits;  // T_ bits
    // The description as the force document's reference pages print it:
    // title (qualifier): rule.
    const char* qualifier;
    const char* rule;
};

// clang-format off
const SARow SPECIAL_ABILITIES[] = {
    // name                      HP    card max TV  AV  MV  DC  R1  R2  pre grant1 grant2 size min  kinds                 traits
    /* 0 */ {"Veteran Crew",            0.0,  110, 1,  15, 0,  0,  1,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_PRINT,
              "VC", "Once per game the unit may re-roll one failed roll."},
    /* 1 */ {"Night Optics",            0.0,  120, 1,  5,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                0,
              "NO", "Ignores penalties for darkness."},
    /* 2 */ {"Amphibious",              0.0,  130, 1,  8,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_VEH | K_PA, T_PRINT,
              "AM", "Moves through deep water as open ground."},
    /* 3 */ {"Jump Jets",               1.0,  140, 1,  12, 0,  2,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEK | K_PA,         T_PRINT,
              "JJ", "May jump over terrain and units up to its move."},
    /* 4 */ {"Sealed Environment",      0.0,  150, 1,  6,  0,  0,  0,  0,  0,  -1, 13, -1, 0, 0,  K_MECH | K_PA,        0,
              "SE", "Crew protected against gas, smoke and vacuum; comes with Flame Shielding."},
    /* 5 */ {"Floodlight Array",        0.0,  160, 1,  2,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             0,
              "FA", "Lights one target within 24\"; friendly units ignore darkness against it."},
    /* 6 */ {"Ram Plate",               0.5,  170, 1,  6,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_VEH,       0,
              "RP", "Adds one die in close assault after moving."},
    /* 7 */ {"Battle Net Link",         0.0,  180, 1,  10, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_PRINT,
              "BN", "May share a target lock with another linked unit."},
    /* 8 */ {"Rapid Response",          0.0,  20,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH,               T_AUTO | T_PRINT,
              "RR", "Given by doctrine: may make a free move before the first turn."},
    /* 9 */ {"Bulky",                   0.0,  30,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_VEHICLES | K_PA, T_AUTO | T_PRINT,
              "BK", "Takes two places in a transport."},
    /* 10 */ {"Phased Array Scanner",   0.5,  190, 1,  12, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 3,  K_MECH,               T_APA | T_PRINT,
              "PA", "Detects hidden units within 18\"."},
    /* 11 */ {"Ablative Plating",       1.0,  200, 1,  10, 1,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH | K_PA,        T_ARMOR,
              "AP", "Extra armour layers: AV + 1."},
    /* 12 */ {"Stealth Coating",        0.5,  210, 1,  15, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH | K_PA,        T_PRINT,
              "SC", "Attacks from beyond 24\" lose one die."},
    /* 13 */ {"Flame Shielding",        0.0,  220, 1,  4,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_FIREPROOF,
              "FS", "Immune to Ignition."},
    /* 14 */ {"Swift",                  0.0,  10,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_AUTO | T_PRINT,
              "SW", "Move value of 10 or more: may move after firing."},
    /* 15 */ {"Signal Jammer",          1.0,  230, 1,  14, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH | K_PA,        T_ECM | T_PRINT,
              "SJ", "Guided weapons attacking the unit lose one die."},
    /* 16 */ {"Improved Chassis",       0.0,  240, 1,  12, 0,  0,  0,  0,  0,  -1, -1, -1, 1, 3,  K_GROUND,             T_CHASSIS | T_OFF_CARD,
              "IC", "Allows one weapon one size class above the damage track."},
    /* 17 */ {"Fire Director Core",     0.5,  250, 1,  12, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH,               T_TARGETING | T_PRINT,
              "FD", "One weapon each turn re-rolls one miss."},
    /* 18 */ {"Extended Chassis",       0.0,  260, 1,  22, 0,  0,  0,  0,  0,  -1, -1, -1, 2, 7,  K_ZEKS,               T_CHASSIS | T_OFF_CARD,
              "EC", "Allows one weapon two size classes above the damage track."},
    /* 19 */ {"Lightened Frame",        0.0,  270, 1,  8,  -1, 1,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             T_CHASSIS,
              "LF", "Armour stripped for speed: AV - 1, MV + 1."},
    /* 20 */ {"Flak Director",          0.5,  280, 1,  10, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND | K_INF | K_PA, T_ANTI_AIR | T_PRINT,
              "FL", "Attacks against aircraft gain one die."},
    /* 21 */ {"Reactive Plating",       2.0,  290, 1,  20, 2,  0,  0,  0,  0,  -1, -1, -1, 0, 5,  K_GROUND,             T_ARMOR,
              "RX", "Explosive armour tiles: AV + 2."},
    /* 22 */ {"Ghost Emitter",          1.5,  300, 1,  20, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 4,  K_MECH,               T_ECM | T_PRINT,
              "GE", "The unit may not be targeted from beyond 30\"."},
    /* 23 */ {"Extra Ammunition",       0.5,  310, 2,  4,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_AMMO | T_MULT,
              "EA", "One Limited Magazine weapon gains three more shots."},
    /* 24 */ {"Hardened",               0.0,  40,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             T_AUTO,
              "HD", "Hard target: small arms cannot damage it."},
    /* 25 */ {"Rotating Turret",        0.0,  50,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             T_AUTO,
              "RT", "Turret weapons fire in every direction."},
    /* 26 */ {"Incendiary Loads",       0.0,  320, 1,  6,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH | K_PA,        T_AMMO | T_PRINT,
              "IL", "One ammunition weapon gains Ignition."},
    /* 27 */ {"Smart Munitions",        0.0,  330, 2,  8,  0,  0,  0,  0,  0,  23, -1, -1, 0, 0,  K_MECH,               T_AMMO | T_MULT | T_PRINT,
              "SM", "One weapon with Extra Ammunition gains Homing."},
    /* 28 */ {"Self Repair Kit",        0.5,  340, 1,  10, 0,  0,  1,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             T_PRINT,
              "SR", "Once per game restores one damage box."},
    /* 29 */ {"Rough Terrain Tracks",   0.0,  350, 1,  8,  0,  1,  0,  0,  0,  -1, -1, -1, 0, 0,  K_VEH,                0,
              "RT2", "Rough ground counts as open ground."},
    /* 30 */ {"Afterburners",           0.0,  360, 1,  12, 0,  2,  0,  0,  0,  -1, -1, -1, 0, 0,  K_AIRCRAFT,           0,
              "AB", "MV + 2."},
    /* 31 */ {"Ejection Pod",           0.0,  370, 1,  3,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_AIRCRAFT | K_ZEKS,  0,
              "EP", "The crew survives the loss of the unit."},
    /* 32 */ {"Low Profile",            0.0,  380, 1,  4,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             0,
              "LP", "Counts as in cover when behind a low wall."},
    /* 33 */ {"Overcharged",            0.0,  60,  4,  10, 0,  0,  0,  1,  1,  -1, -1, -1, 0, 0,  K_MECH | K_PA,        T_PRINT,
              "OC", "One weapon gains + 1 on both RAV values."},
    /* 34 */ {"Armored Cockpit",        0.5,  390, 1,  6,  0,  0,  1,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS,               0,
              "AC", "Critical hits to the crew are ignored on a 4+."},
    /* 35 */ {"Evasive",                0.0,  70,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_AIR | K_GRAV | K_INF | K_PA, T_AUTO,
              "EV", "Attacks against the unit after it moved lose one die."},
    /* 36 */ {"Entrenched",             0.0,  80,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_INF | K_PA,         T_AUTO | T_PRINT,
              "EN", "Given by doctrine: starts the game in cover."},
    /* 37 */ {"Camouflage Netting",     0.0,  400, 1,  3,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_VEH | K_INF, 0,
              "CN", "Hidden until it fires or moves."},
    /* 38 */ {"Medic Team",             0.0,  410, 1,  8,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_INF,                T_PRINT,
              "MT", "Once per game restores one lost infantry model."},
    /* 39 */ {"Bolstered Frame",        1.0,  420, 1,  10, 0,  0,  1,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             T_REINFORCED | T_PRINT,
              "BF", "Ignores the first damage box lost each game."},
    /* 40 */ {"Weapon Gyro Mount",      0.5,  430, 1,  6,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_VEH,       0,
              "WG", "No penalty for firing after a move."},
    /* 41 */ {"Drop Harness",           0.0,  440, 1,  5,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_INF | K_PA,         T_PRINT,
              "DH", "May enter the table from an aircraft in flight."},
    /* 42 */ {"Long Range Comms",       0.0,  450, 1,  5,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                0,
              "LR", "May call support items from anywhere on the table."},
    /* 43 */ {"Mine Clearing Flail",    1.0,  460, 1,  6,  0,  0,  0,  0,  0,  65, -1, -1, 0, 0,  K_ZEKS | K_VEH,       T_PRINT,
              "MF", "Clears a minefield it moves through."},
    /* 44 */ {"Precision Tuning",       0.0,  90,  4,  6,  0,  0,  0,  0,  1,  -1, -1, -1, 0, 0,  K_MECH | K_PA,        T_PRINT,
              "PT", "One weapon gains + 1 on its second RAV value; may be taken again for the same weapon."},
    /* 45 */ {"Overdrive Reactor",      1.0,  470, 1,  10, 0,  1,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             0,
              "OR", "MV + 1."},
    /* 46 */ {"Soft Skin",              0.0,  45,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_AUTO,
              "SS", "Soft target: small arms damage it."},
    /* 47 */ {"Point Defense Grid",     1.0,  480, 1,  10, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH,               T_PRINT,
              "PD", "Guided weapons hit the unit only on a 5+."},
    /* 48 */ {"Rotor Guards",           0.5,  490, 1,  8,  1,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_AIR,                T_ARMOR,
              "RG", "Armoured rotor housings: AV + 1."},
    /* 49 */ {"Grav Stabilizer",        0.0,  500, 1,  6,  0,  1,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GRAV,               0,
              "GS", "MV + 1."},
    /* 50 */ {"Storm Shielding",        0.0,  510, 1,  4,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                0,
              "SH", "Ignores weather effects."},
    /* 51 */ {"Transport",              1.0,  100, 8,  5,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 3,  K_MECH,               T_TRANSPORT | T_MULT | T_PRINT,
              "TR", "Carries one infantry unit per copy."},
    /* 52 */ {"Turret Mount",           0.0,  55,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             T_AUTO,
              "TM", "Has a weapon in a turret."},
    /* 53 */ {"Cargo Crane",            0.5,  520, 2,  4,  0,  0,  0,  0,  0,  51, -1, -1, 0, 0,  K_ZEKS | K_VEH,       T_MULT,
              "CC", "Each copy needs its own Transport: loads and unloads in one action."},
    /* 54 */ {"Ranging Optics",         0.0,  530, 1,  6,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_INF | K_PA, 0,
              "RO", "Range is measured after the shot is declared."},
    /* 55 */ {"Sprint",                 0.0,  75,  1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH,               T_AUTO,
              "SP", "May double its move when it does not fire."},
    /* 56 */ {"Thermal Masking",        0.0,  540, 1,  8,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_MECH | K_PA,        0,
              "TH", "Cannot be seen by Night Optics."},
    /* 57 */ {"Climbing Gear",          0.0,  550, 1,  3,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEK | K_INF | K_PA, 0,
              "CG", "Climbs sheer terrain at half speed."},
    /* 58 */ {"Decoy Flares",           0.0,  560, 1,  6,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_AIRCRAFT,           0,
              "DF", "Once per turn ignores one Homing attack."},
    /* 59 */ {"Hardened Electronics",   0.0,  570, 1,  6,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                0,
              "HE", "Immune to Signal Jammer and Ghost Emitter."},
    /* 60 */ {"Command Node",           0.5,  580, 2,  15, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_MULT | T_PRINT,
              "CM", "Adds one C3 point to the force per copy."},
    /* 61 */ {"Field Headquarters",     2.0,  590, 1,  20, 0,  0,  0,  0,  0,  -1, 60, 42, 0, 5,  K_GROUND,             T_PRINT,
              "HQ", "Comes with a Command Node and Long Range Comms."},
    /* 62 */ {"Specialist",             0.0,  600, 1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_PRINT,
              "SPC", "May only join the force's Specialist squad."},
    /* 63 */ {"Unique",                 0.0,  610, 1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_PRINT,
              "UQ", "A force may field only one of this model."},
    /* 64 */ {"Spotter Relay",          0.0,  620, 1,  6,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_PRINT,
              "SRL", "Passes target data to one friendly support item."},
    /* 65 */ {"Sapper Kit",             0.5,  630, 1,  8,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_VEH | K_INF | K_PA, T_ENGINEER | T_PRINT,
              "SK", "Combat Engineer: may lay and clear obstacles."},
    /* 66 */ {"Target Designator",      0.0,  640, 1,  8,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_FIST | T_PRINT,
              "TD", "FIST: marks one target for support strikes."},
    /* 67 */ {"Fire Direction Post",    1.0,  650, 1,  15, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND | K_INF | K_PA, T_FIST | T_PRINT,
              "FP", "FIST: calls two support strikes each turn."},
    /* 68 */ {"Shock Absorbers",        0.0,  660, 1,  4,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_VEH,       0,
              "SB", "Ignores the first knock-back each game."},
    /* 69 */ {"Reserve Power Cell",     0.0,  670, 1,  6,  0,  1,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ZEKS | K_PA,        0,
              "PC", "MV + 1."},
    /* 70 */ {"Double Bolstered Frame", 2.0,  425, 1,  18, 0,  0,  2,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             T_REINFORCED | T_PRINT,
              "BF2", "Ignores the first two damage boxes lost each game."},
    /* 71 */ {"Smoke Launchers",        0.0,  680, 1,  4,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_GROUND,             0,
              "SL", "Once per game blocks sight through a 6\" circle."},
    /* 72 */ {"Infiltrator",            0.0,  690, 1,  8,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_INF,                T_PRINT,
              "IN", "Deploys anywhere more than 18\" from the enemy."},
    /* 73 */ {"Hazard Suit",            0.0,  700, 1,  4,  0,  0,  0,  0,  0,  -1, 13, -1, 0, 0,  K_INF,                0,
              "HS", "Comes with Flame Shielding."},
    /* 74 */ {"Breaching Crew",         0.0,  710, 1,  10, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_INF | K_PA,         T_ENGINEER | T_PRINT,
              "BC", "Combat Engineer: opens walls and bunkers."},
    /* 75 */ {"Bridging Rig",           2.0,  720, 1,  12, 0,  0,  0,  0,  0,  -1, -1, -1, 0, 4,  K_ZEKS | K_VEH,       T_ENGINEER | T_PRINT,
              "BR", "Combat Engineer: lays a bridge across a gap of 6\"."},
    /* 76 */ {"Strike Coordinator",     0.5,  730, 1,  20, 0,  0,  0,  0,  0,  64, -1, -1, 0, 0,  K_ALL,                T_FIST | T_PRINT,
              "SCO", "FIST: support strikes called by the unit re-roll misses; needs a Spotter Relay."},
    /* 77 */ {"Prototype Systems",      0.0,  740, 1,  0,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_ALL,                T_AUTO | T_OFF_CARD,
              "PS", "Retired: kept so that old models still read."},
    /* 78 */ {"Refuelling Probe",       0.0,  750, 1,  4,  0,  0,  0,  0,  0,  -1, -1, -1, 0, 0,  K_AIRCRAFT,           0,
              "RF", "Stays on the table one turn longer."},
    /* 79 */ {"Repair Bay",             2.0,  760, 1,  10, 0,  0,  0,  0,  0,  -1, 28, -1, 0, 5,  K_VEHICLES | K_ZEKS, T_PRINT,
              "RB", "Comes with a Self Repair Kit; restores one box of an adjacent friend once per game."},
};
// clang-format on

SAFixture ToSAFixture(const SARow& row)
{
    // The row is copied field by field. A row grants at most two SAs, so grantedSA3 is always -1
    // and extraValue always 0.
    SAFixture sa;
    sa.name = wxString::FromUTF8(row.name);
    sa.hardPoints = row.hardPoints;
    sa.cardOrder = row.cardOrder;
    sa.maxCount = row.maxCount;
    sa.tv = row.tv;
    sa.avBonus = row.av;
    sa.mvBonus = row.mv;
    sa.dcBonus = row.dc;
    sa.rav1Bonus = row.rav1;
    sa.rav2Bonus = row.rav2;
    sa.prerequisiteSA = row.prerequisite;
    sa.grantedSA1 = row.granted1;
    sa.grantedSA2 = row.granted2;
    sa.grantedSA3 = -1;
    sa.sizeBonus = row.sizeBonus;
    sa.extraValue = 0;
    sa.minSize = row.minSize;
    // The description title reuses the name, the qualifier goes into descriptionText and the rule
    // into descriptionCode. Together they give the title (qualifier): rule form noted on SARow.
    sa.descriptionTitle = sa.name;
    sa.descriptionText = wxString::FromUTF8(row.qualifier);
    sa.descriptionCode = wxString::FromUTF8(row.rule);

    // onCard is the inverse of T_OFF_CARD, so Improved Chassis, Extended Chassis and Prototype
    // Systems are the SAs kept off cards.
    sa.onCard = !(row.traits & T_OFF_CARD);
    sa.forAircraft = row.kinds & K_AIR;
    sa.forFixedWing = row.kinds & K_FIXED;
    sa.forZEK = row.kinds & K_ZEK;
    sa.forQuadZEK = row.kinds & K_QUAD;
    sa.forVehicle = row.kinds & K_VEH;
    sa.forGravVehicle = row.kinds & K_GRAV;
    sa.forInfantry = row.kinds & K_INF;
    sa.forPoweredArmor = row.kinds & K_PA;
    sa.isActivePhasedArray = row.traits & T_APA;
    sa.needsAmmoWeapon = row.traits & T_AMMO;
    sa.isArmorSA = row.traits & T_ARMOR;
    sa.isECM = row.traits & T_ECM;
    sa.isFireproof = row.traits & T_FIREPROOF;
    sa.isChassisModification = row.traits & T_CHASSIS;
    sa.isTargetingComputer = row.traits & T_TARGETING;
    sa.isReinforced = row.traits & T_REINFORCED;
    sa.isCombatEngineer = row.traits & T_ENGINEER;
    sa.isFIST = row.traits & T_FIST;
    // The transport trait is stored as flag19; in this table only Transport (51) sets it.
    sa.flag19 = row.traits & T_TRANSPORT;
    sa.isAntiAircraft = row.traits & T_ANTI_AIR;
    // purchasable is the inverse of T_AUTO. So Rapid Response, Bulky, Swift, Hardened, Rotating
    // Turret, Evasive, Entrenched, Soft Skin, Turret Mount, Sprint and Prototype Systems can never
    // be bought.
    sa.purchasable = !(row.traits & T_AUTO);
    sa.multiplied = row.traits & T_MULT;
    sa.printDescription = row.traits & T_PRINT;
    return sa;
}

// Rows go in table order, so each SA's position is its id: 80 records, ids 0 to 79.
std::string SABytes()
{
    std::vector<SAFixture> records;
    for (const SARow& row : SPECIAL_ABILITIES)
        records.push_back(ToSAFixture(row));
    return SAFileBytes(records);
}

// ---------------------------------------------------------------------------
// Factions (data/factions.dat). The force builder gives faction ids 1 to 9
// fixed roles and shows their names on its filter boxes; faction 0 is "no
// particular faction" (the designer's first affiliation, the force builder's
// mix of all), 7 the catch-all for independents, 9 the "Open" affiliation
// that every force may field. Doctrine position 0 is the plain doctrine (id 0);
// squad sizes apply at positions 1 and 2, so no faction has more than three.
// The doctrine ids 1 to 10 carry the rules' effects: 1 infantry dig in,
// 2 Vintaro with Halvek allies, 3 Vintaro with Sornath transports, 4 free
// infantry, 5 fast columns, 6 rapid response, 7 single-aircraft flights,
// 8 upgrade points, 9 more flights, 10 FIST for infantry.

DoctrineFixture Doctrine(const char* name, std::int32_t value, const char* text, const char* code,
                         bool hidden = false)
{
    // text2 takes the rule text and text3 the short code. value is the doctrine id that carries
    // the rule's effect, so Shield Wall and Hold the Line share id 1 under names of their own.
    DoctrineFixture d;
    d.name = wxString::FromUTF8(name);
    d.value = value;
    d.text2 = wxString::FromUTF8(text);
    d.text3 = wxString::FromUTF8(code);
    d.hidden = hidden;
    return d;
}

// Every faction lists this doctrine first, at position 0, with id 0.
DoctrineFixture PlainDoctrine()
{
    return Doctrine("Standard Orders", 0, "No special rules.", "D0");
}

// Builds one faction. squadSizes is copied as given, and the manufacturer list gets Various in
// front, so a faction's named makers start at index 1.
FactionFixture Faction(const char* name, const char* name2, std::array<std::int32_t, 5> squadSizes,
                       std::vector<const char*> manufacturers, std::vector<DoctrineFixture> doctrines,
                       bool hidden = false)
{
    FactionFixture f;
    f.name = wxString::FromUTF8(name);
    f.name2 = wxString::FromUTF8(name2);
    f.squadSizes = squadSizes;
    f.hidden = hidden;
    // Manufacturer 0 is the generic entry that infantry and unnamed makers use.
    f.manufacturers.push_back({"Various", false});
    for (const char* m : manufacturers)
        f.manufacturers.push_back({wxString::FromUTF8(m), false});
    // The doctrine list is moved in with its order kept: position 0 is the plain doctrine, and
    // positions 1 and 2 are the faction's own.
    f.doctrines = std::move(doctrines);
    return f;
}

// The vector index is the faction id, as the numbered markers show. Each faction has one or three
// doctrines. Faction 10 and Sornath's Old Guard doctrine are hidden through the hidden argument.
std::vector<FactionFixture> SampleFactions()
{
    // Squad sizes: Attack/Fire Support/Recon and Transport; Infantry; powered
    // Infantry; Mech. Infantry (at most 8); Mortar (at most 6).
    std::vector<FactionFixture> factions = {
        /* 0 */ Faction("Unaligned", "Unaligned", {5, 8, 8, 6, 4}, {"Salvage Works"}, {PlainDoctrine()}),
        /* 1 */ Faction("Quessa", "Quessa Dominion", {5, 10, 8, 6, 4},
                        {"Quessan Foundries", "Verrin Armaments", "Dominion Arsenal"},
                        {PlainDoctrine(), Doctrine("Shield Wall", 1, "Infantry start entrenched.", "Q1"),
                         Doctrine("Requisition Reserve", 8, "Upgrade points: a tenth of the TVP.", "Q2")}),
        /* 2 */ Faction("Ostrel", "Ostrel Compact", {4, 12, 10, 8, 5},
                        {"Ostrel Machine Guild", "Harrow and Pike", "Kestane Motors"},
                        {PlainDoctrine(), Doctrine("Massed Levies", 4, "Two infantry units per squad are free.", "O1"),
                         Doctrine("Forward Spotters", 10, "Infantry carry a target designator.", "O2")}),
        /* 3 */ Faction("Dunmar", "Dunmar Freeholds", {6, 8, 8, 8, 6}, {"Dunmar Ironworks", "Tallow Ridge Yards"},
                        {PlainDoctrine(), Doctrine("Lightning Raid", 5, "Machines trade armour for speed.", "D1"),
                         Doctrine("Iron Vanguard", 6, "Machines deploy ahead of the line.", "D2")}),
        /* 4 */ Faction("Halvek", "Halvek Sky Clans", {4, 8, 6, 6, 4}, {"Halvek Aeroworks", "Crestwind"},
                        {PlainDoctrine(), Doctrine("Lone Hunters", 7, "Flights of a single aircraft.", "H1"),
                         Doctrine("Air Cavalry", 9, "Flight squads count apart in the squad ratio.", "H2")}),
        /* 5 */ Faction("Sornath", "Sornath Reach", {6, 10, 8, 8, 6}, {"Sornath Drive Yards", "Moravel Dynamics"},
                        {PlainDoctrine(), Doctrine("Hold the Line", 1, "Infantry start entrenched.", "S1"),
                         Doctrine("Old Guard", 8, "Upgrade points: a tenth of the TVP.", "S2", true)}),
        /* 6 */ Faction("Kelmir", "Kelmir Syndicate", {5, 12, 8, 8, 6}, {"Kelmir Heavy Industry", "Orrin Fabrication"},
                        {PlainDoctrine(), Doctrine("Strike Teams", 10, "Infantry carry a target designator.", "K1"),
                         Doctrine("Fast Columns", 5, "Machines trade armour for speed.", "K2")}),
        /* 7 */ Faction("Independent", "Independent", {5, 8, 8, 8, 6}, {"Free Traders Guild", "Scrapyard Collective"},
                        {PlainDoctrine(), Doctrine("Mercenary Contracts", 8, "Upgrade points: a tenth of the TVP.", "I1"),
                         Doctrine("Militia Levy", 4, "Two infantry units per squad are free.", "I2")}),
        /* 8 */ Faction("Vintaro", "Vintaro Concord", {5, 10, 10, 8, 6}, {"Vintaro Arsenal", "Lumen Spire Works"},
                        {PlainDoctrine(), Doctrine("Halvek Alliance", 2, "Halvek machines join the force.", "V1"),
                         Doctrine("Sornath Convoys", 3, "Sornath transports and veterans join the force.", "V2")}),
        /* 9 */ Faction("Open", "Open", {5, 8, 8, 8, 6}, {}, {PlainDoctrine()}),
        // A faction still in preparation: in the file, offered by neither program.
        /* 10 */ Faction("Ashen Covenant", "Ashen Covenant", {5, 8, 8, 8, 6}, {"Cinder Forge"}, {PlainDoctrine()},
                         true),
    };
    // One maker whose models are withdrawn: kept for old files, not offered.
    factions[2].manufacturers.back().hidden = true;
    // Before the return, Ostrel's last maker is hidden; that is Kestane Motors, at manufacturer
    // index 3 once Various at index 0 is counted.
    return factions;
}

// The factions are built afresh on each call and encoded with FactionsFileBytes.
std::string FactionsBytes()
{
    return FactionsFileBytes(SampleFactions());
}

// ---------------------------------------------------------------------------
// Support items (data/support.dat). Range, TPR and RAV are texts as shown, each
// short enough for its column of the Support page ("Rng" is 33 pixels wide):
// an item that reaches the whole table has the range "Any".

struct SupportRow {
    // One support item. Range, TPR and RAV are texts printed as they are, and the five booleans
    // are packed into one flag word when the file is written.
    const char* name;
    const char* range;
    const char* tpr;
    const char* rav;
    std::int32_t tv;
    bool listed;
    bool needsCombatEngineer;
    bool needsFIST;
    bool onePerSquad;
    bool printDescription;
    // The description as the force document's reference pages print it:
    // title (qualifier): rule.
    const char* qualifier;
    const char* rule;
};

// clang-format off
const SupportRow SUPPORT_ITEMS[] = {
    // name                   range        TPR  RAV    TV  listed CE     FIST   1/sq   print
    {"Artillery Barrage",     "12-60",     "1", "6/3", 40, true,  false, false, false, true,
     "AB", "Place a 6\" circle anywhere in range; every unit inside is attacked."},
    {"Smoke Curtain",         "0-36",      "2", "na",  10, true,  false, false, false, false,
     "SC", "Blocks sight through a 12\" line until the end of the turn."},
    {"Minefield Section",     "-",         "-", "4/2", 20, true,  true,  false, false, true,
     "MS", "Placed before deployment; a unit entering it is attacked."},
    {"Tank Trap Line",        "-",         "-", "na",  12, true,  true,  false, false, false,
     "TT", "Vehicles may not cross it."},
    {"Air Strike",            "Any",       "1", "8/4", 60, true,  false, true,  false, true,
     "AS", "One attack against a target marked by a FIST unit."},
    {"Guided Shell Strike",   "24-72",     "1", "9/5", 45, true,  false, true,  true,  true,
     "GS", "One Homing attack against a marked target."},
    {"Recon Drone Flight",    "48",        "1", "na",  15, true,  false, false, true,  false,
     "RD", "Reveals every hidden unit in a 12\" circle."},
    {"Field Repair Crew",     "-",         "1", "na",  20, true,  false, false, true,  true,
     "FR", "Restores one damage box of a unit in base contact."},
    {"Supply Cache",          "-",         "-", "na",  8,  true,  false, false, false, false,
     "SU", "Refills one Limited Magazine weapon."},
    {"Razor Wire Coils",      "-",         "-", "1/0", 5,  true,  true,  false, false, false,
     "RW", "Infantry crossing it stop at once."},
    {"Decoy Beacons",         "12",        "2", "na",  6,  true,  false, false, false, false,
     "DB", "Guided attacks against units within 6\" lose one die."},
    {"Orbital Scan",          "Any",       "1", "na",  30, true,  true,  true,  false, true,
     "OS", "Reveals every hidden unit on the table for one turn."},
    {"Reserve Stockpile",     "-",         "-", "-",   0,  false, false, false, false, false,
     "RS", "Not offered: kept so that old force files still read."},
};
// clang-format on

std::string SupportBytes()
{
    // Rows are converted in table order, so an item's position is its id. As with SAs and
    // upgrades, the description title reuses the name.
    std::vector<SupportFileRecord> records;
    for (const SupportRow& row : SUPPORT_ITEMS) {
        SupportFileRecord r;
        r.name = wxString::FromUTF8(row.name);
        r.range = wxString::FromUTF8(row.range);
        r.tpr = wxString::FromUTF8(row.tpr);
        r.rav = wxString::FromUTF8(row.rav);
        r.tv = row.tv;
        r.descriptionTitle = r.name;
        r.descriptionText = wxString::FromUTF8(row.qualifier);
        r.descriptionCode = wxString::FromUTF8(row.rule);
        // SupportFlagWord receives the five booleans in the table's column order: listed, needs a
        // Combat Engineer, needs a FIST, one per squad, print description.
        r.flagWord = SupportFlagWord(row.listed, row.needsCombatEngineer, row.needsFIST, row.onePerSquad,
                                     row.printDescription);
        records.push_back(r);
    }
    return SupportFileBytes(records);
}

// SampleWeaponSAs already yields the record type the file writer takes, so no conversion step is
// needed here.
std::string WeaponSABytes()
{
    return WeaponSAFileBytes(SampleWeaponSAs());
}

// ---------------------------------------------------------------------------
// Upgrades (data/upgrades.dat), bought in the force builder for one unit. The
// rules name these ids:
//   1          Elite Crew: a unit that has it gets no free Veteran (doctrine 3)
//   3, 4       the two Amps; a card's weapon line tells them apart by the second
//              RAV bonus (0 for upgrade 3, above 0 for upgrade 4)
//   9          Combat Engineer: counts for support items that need one
//   10, 11     retired engineer ranks, read from old force files as upgrade 9
//   16         FIST 1: counts for support items that need a FIST; free for
//              infantry under doctrine 10
//   17, 18     retired FIST ranks, read from old force files as upgrade 16
//   28         the squad's NCO, one per squad
//   33         the drop deployment that a force file stores once per squad, so it
//              is bought for the whole squad
//   39         Veteran: free for affiliation 5 in the Specialist squad under doctrine 3
// Crew grades (1, 2, 39) are pilot upgrades, so a unit holds only one of them.
// Upgrades that give an SA of the Phased Array, ECM or Fireproof kind carry that
// kind's flag, so that a unit never ends up with two of one kind. Card orders lie
// above 10000: on a card the upgrades follow the SAs.

enum UpgradeUnitBit : unsigned {
    // These bits say which units may buy an upgrade. The retired rows use 0, so no unit type is
    // offered them.
    U_AIR = 1u << 0,
    U_ZEK = 1u << 1,
    U_INF = 1u << 2,  // light and heavy infantry
    U_PA = 1u << 3,   // powered infantry
    U_VEH = 1u << 4,
};
// U_MECH joins aircraft, ZEKs and vehicles; U_ALL adds light, heavy and powered infantry.
constexpr unsigned U_MECH = U_AIR | U_ZEK | U_VEH;
constexpr unsigned U_ALL = U_MECH | U_INF | U_PA;

// ToUpgradeFixture maps each trait to one boolean. Only UT_RETIRED is inverted, into purchasable,
// and several traits end up in numbered flags: flag0 and flag13 to flag22.
enum UpgradeTraitBit : unsigned {
    UT_CARD = 1u << 0,           // card label shown on data cards
    UT_RETIRED = 1u << 1,        // never offered
    UT_AMP = 1u << 2,            // the one-per-unit kinds ...
    UT_ARMOR = 1u << 3,
    UT_FIST = 1u << 4,
    UT_MOVEMENT = 1u << 5,
    UT_ENGINEER = 1u << 6,
    UT_PILOT = 1u << 7,          // ... up to here
    UT_FIREPROOF = 1u << 8,      // not offered beside a Fireproof SA
    UT_APA = 1u << 9,            // Active Phased Array kind
    UT_ECM = 1u << 10,           // ECM kind
    UT_NEEDS_APA_ECM = 1u << 11,
    UT_OFFICER_RULES = 1u << 12, // one per force, the largest units qualify
    UT_OFFICER = 1u << 13,       // makes the unit the force's officer
    UT_SQUAD = 1u << 14,         // bought for the whole squad
    UT_NO_AIR_SQUAD = 1u << 15,
    UT_NO_VEH_SQUAD = 1u << 16,
    UT_AMMO = 1u << 17,          // needs a weapon that uses ammunition
    UT_PRINT = 1u << 18,         // description goes into the force document
};

// SA ids that upgrades give, exclude or need (see the SA table).
constexpr int SA_BULKY = 9;
// Each SA constant is a row position in SPECIAL_ABILITIES: 9 Bulky, 10 Phased Array Scanner, 12
// Stealth Coating, 13 Flame Shielding, 15 Signal Jammer, 22 Ghost Emitter, 23 Extra Ammunition, 28
// Self Repair Kit, 38 Medic Team, 51 Transport.
constexpr int SA_PHASED_ARRAY = 10;
constexpr int SA_STEALTH_COATING = 12;
constexpr int SA_FLAME_SHIELDING = 13;
constexpr int SA_SIGNAL_JAMMER = 15;
constexpr int SA_GHOST_EMITTER = 22;
constexpr int SA_EXTRA_AMMUNITION = 23;
constexpr int SA_SELF_REPAIR = 28;
constexpr int SA_MEDIC_TEAM = 38;
constexpr int SA_TRANSPORT = 51;
// Weapon ids that upgrades count mounts of (see the weapon table).
constexpr int WEAPON_HEAVY_REPEATER = 10;
// Weapon 25 is Wing Pylon, whose mounts cap Pylon Drop Tank at four, one per pylon. Weapon 10 is
// Heavy Repeater, whose mounts multiply the cost of Tracer Belts.
constexpr int WEAPON_WING_PYLON = 25;
// Indexes into TRANSPORT_MOVEMENT_NAMES.
constexpr int MOVE_AIR = 1;
// Jump Packs, Grav Sleds, Hover Skiffs and Field Buggies use modes 1 to 4; every other row uses 0.
constexpr int MOVE_GRAV = 2;
constexpr int MOVE_HOVER = 3;
constexpr int MOVE_WHEELED = 4;

// One upgrade, with fields in the order of the table's columns. Its position in UPGRADES is its
// upgrade id, and the value comments give the fixture field each column lands in.
struct UpgradeRow {
    const char* name;
    const char* cardLabel;  // "" shows the name
    int cardOrder;
    double factor;
    int maxCount;
    int grantedSA;     // value 6
    int av;            // value 7
    int mv;            // value 8
    int c3;            // value 9
    int rav1;          // value 10, Amps only
    int rav2;          // value 11, Amps only
    int moveMode;      // value 12
    int command;       // damage-track threshold
    // Spotter Uplink both grants and is excluded by SA 64, so a unit that already has a Spotter
    // Relay is not offered it. Stealth Paint is excluded by Stealth Coating.
    int excludedBySA;  // value 14
    int perMount;      // value 15: weapon whose mounts cap the count
    int costWeapon;    // value 16: weapon whose mounts multiply the cost
    // Troop Bay Refit is the only row that needs an SA, 51 Transport, matching its rule text of
    // transports only.
    int neededSA;      // value 17
    unsigned units;    // U_ bits
    unsigned traits;   // UT_ bits
    // The description as the force document's reference pages print it:
    // title (qualifier): rule.
    const char* qualifier;
    const char* rule;
};

// clang-format off
const UpgradeRow UPGRADES[] = {
    // name                          label               card   factor max SA                    AV  MV  C3 R1 R2 mode          cmd  not SA              mount              cost weapon            need SA       units              traits
    /* 0 */  {"Spare Parts Kit",          "",                 10010, 0.5,  1, SA_SELF_REPAIR,       0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ZEK | U_VEH,     UT_PRINT,
              "SPK", "Carries the parts for one field repair: the unit gains Self Repair Kit."},
    /* 1 */  {"Elite Crew",               "Elite",            10020, 2.0,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_CARD | UT_PILOT | UT_PRINT,
              "EL", "Hand-picked crew: once per turn the unit may re-roll one failed attack."},
    /* 2 */  {"Ace Pilot",                "Ace",              10030, 1.5,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_AIR | U_ZEK,     UT_CARD | UT_PILOT | UT_PRINT,
              "ACE", "Attacks against the unit in its own turn lose one die."},
    /* 3 */  {"Weapon Amp",               "Amp",              10040, 1.0,  1, -1,                   0,  0,  0, 1, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_CARD | UT_AMP | UT_PRINT,
              "AMP", "One weapon gains + 1 on its first RAV value."},
    /* 4 */  {"Weapon Amp Plus",          "Amp+",             10050, 1.5,  1, -1,                   0,  0,  0, 1, 1, 0,            0,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_CARD | UT_AMP | UT_PRINT,
              "AMP+", "One weapon gains + 1 on both RAV values."},
    /* 5 */  {"Applique Armour",          "Applique",         10060, 1.0,  1, -1,                   1,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_MECH,            UT_CARD | UT_ARMOR,
              "AA", "Bolted-on plates: AV + 1."},
    /* 6 */  {"Heavy Applique Armour",    "Heavy Applique",   10070, 2.0,  1, -1,                   2,  -1, 0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ZEK | U_VEH,     UT_CARD | UT_ARMOR | UT_PRINT,
              "HAA", "Thick plates that slow the unit down: AV + 2, MV - 1."},
    /* 7 */  {"Tuned Actuators",          "Tuned Actuators",  10080, 1.0,  1, -1,                   0,  1,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ZEK,             UT_CARD | UT_MOVEMENT,
              "TA", "Leg actuators set for speed: MV + 1."},
    /* 8 */  {"Turbocharged Drive",       "Turbo Drive",      10090, 1.5,  1, -1,                   0,  2,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_VEH,             UT_CARD | UT_MOVEMENT,
              "TD", "MV + 2."},
    /* 9 */  {"Combat Engineer",          "Engineer",         10100, 1.0,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_INF | U_PA | U_ZEK | U_VEH, UT_CARD | UT_ENGINEER | UT_PRINT,
              "CE", "Counts as a Combat Engineer: may place and clear obstacles bought as support."},
    /* 10 */ {"Combat Engineer II",       "",                 10101, 1.5,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           0,                 UT_RETIRED | UT_ENGINEER,
              "CE2", "Retired: old forces read it as Combat Engineer."},
    /* 11 */ {"Combat Engineer III",      "",                 10102, 2.0,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           0,                 UT_RETIRED | UT_ENGINEER,
              "CE3", "Retired: old forces read it as Combat Engineer."},
    /* 12 */ {"Fire Suppression System",  "",                 10120, 0.5,  1, SA_FLAME_SHIELDING,   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_FIREPROOF,
              "FSS", "Extinguishers throughout: the unit gains Flame Shielding."},
    /* 13 */ {"Phased Array Refit",       "",                 10130, 1.5,  1, SA_PHASED_ARRAY,      0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_MECH,            UT_APA | UT_PRINT,
              "PAR", "The unit gains a Phased Array Scanner."},
    /* 14 */ {"Jammer Pod",               "",                 10140, 1.5,  1, SA_SIGNAL_JAMMER,     0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_MECH | U_PA,     UT_ECM | UT_PRINT,
              "JP", "The unit gains a Signal Jammer."},
    /* 15 */ {"Signal Intercept Suite",   "Intercept",        10150, 1.0,  1, -1,                   0,  0,  1, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_MECH,            UT_CARD | UT_NEEDS_APA_ECM | UT_PRINT,
              "SIS", "Needs a Phased Array or ECM: listens in on enemy traffic and adds one C3 point."},
    /* 16 */ {"FIST 1",                   "FIST",             10160, 1.0,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_CARD | UT_FIST | UT_PRINT,
              "F1", "Fire support team: may call the support strikes that need a FIST."},
    /* 17 */ {"FIST 2",                   "",                 10161, 1.5,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           0,                 UT_RETIRED | UT_FIST,
              "F2", "Retired: old forces read it as FIST 1."},
    /* 18 */ {"FIST 3",                   "",                 10162, 2.0,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           0,                 UT_RETIRED | UT_FIST,
              "F3", "Retired: old forces read it as FIST 1."},
    /* 19 */ {"Spotter Uplink",           "",                 10190, 0.5,  1, SA_SPOTTER_RELAY,     0,  0,  0, 0, 0, 0,            0,   SA_SPOTTER_RELAY,   -1,                -1,                    -1,           U_ALL,             UT_PRINT,
              "SU", "The unit gains a Spotter Relay."},
    /* 20 */ {"Extended Magazines",       "",                 10200, 0.5,  2, SA_EXTRA_AMMUNITION,  0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_AMMO,
              "EM", "Each purchase gives Extra Ammunition."},
    /* 21 */ {"Stealth Paint",            "Stealth Paint",    10210, 1.0,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   SA_STEALTH_COATING, -1,                -1,                    -1,           U_MECH,            UT_CARD | UT_PRINT,
              "SP", "Attacks from beyond 36\" lose one die; not for units with Stealth Coating."},
    /* 22 */ {"Troop Bay Refit",          "Troop Bay",        10220, 0.5,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    SA_TRANSPORT, U_MECH,            UT_CARD | UT_PRINT,
              "TB", "Transports only: carried infantry may leave after the carrier moved."},
    /* 23 */ {"Tracer Belts",             "Tracers",          10230, 0.25, 1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                WEAPON_HEAVY_REPEATER, -1,           U_MECH | U_PA,     UT_CARD,
              "TR", "Every Heavy Repeater re-rolls one miss each turn; priced per repeater."},
    /* 24 */ {"Pylon Drop Tank",          "Drop Tank",        10240, 0.5,  4, -1,                   0,  1,  0, 0, 0, 0,            0,   -1,                 WEAPON_WING_PYLON, -1,                    -1,           U_AIR,             UT_CARD,
              "PDT", "One per Wing Pylon: MV + 1 each."},
    /* 25 */ {"Jump Packs",               "Jump Packs",       10250, 1.0,  1, -1,                   0,  2,  0, 0, 0, MOVE_AIR,     0,   -1,                 -1,                -1,                    -1,           U_INF | U_PA,      UT_CARD | UT_PRINT,
              "JPK", "Moves through the air: MV + 2."},
    /* 26 */ {"Grav Sleds",               "Grav Sleds",       10260, 1.5,  1, -1,                   0,  3,  0, 0, 0, MOVE_GRAV,    0,   -1,                 -1,                -1,                    -1,           U_INF | U_PA,      UT_CARD | UT_PRINT,
              "GSL", "Rides grav sleds: MV + 3."},
    /* 27 */ {"Hover Skiffs",             "Hover Skiffs",     10270, 1.0,  1, -1,                   0,  3,  0, 0, 0, MOVE_HOVER,   0,   -1,                 -1,                -1,                    -1,           U_INF,             UT_CARD | UT_PRINT,
              "HSK", "Rides hover skiffs: MV + 3."},
    /* 28 */ {"Squad Sergeant",           "NCO",              10280, 1.0,  1, -1,                   0,  0,  0, 0, 0, 0,            6,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_CARD | UT_PRINT,
              "NCO", "Leads the squad: one per squad, carried by its largest unit."},
    /* 29 */ {"Field Buggies",            "Buggies",          10290, 0.5,  1, -1,                   0,  2,  0, 0, 0, MOVE_WHEELED, 0,   -1,                 -1,                -1,                    -1,           U_INF,             UT_CARD | UT_PRINT,
              "FB", "Rides light buggies: MV + 2."},
    /* 30 */ {"Field Commander",          "Commander",        10300, 3.0,  1, -1,                   0,  0,  2, 0, 0, 0,            10,  -1,                 -1,                -1,                    -1,           U_ALL,             UT_CARD | UT_OFFICER_RULES | UT_OFFICER | UT_PRINT,
              "CMD", "The force's officer, carried by one of its largest units: adds two C3 points."},
    /* 31 */ {"Tactical Coordinator",     "Coordinator",      10310, 2.0,  1, -1,                   0,  0,  1, 0, 0, 0,            8,   -1,                 -1,                -1,                    -1,           U_MECH,            UT_CARD | UT_PRINT,
              "TCO", "Adds one C3 point; only the largest units of the force qualify."},
    /* 32 */ {"Sprint Boosters",          "Boosters",         10320, 1.0,  1, -1,                   0,  2,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_PA,              UT_CARD | UT_MOVEMENT,
              "SB", "Suit boosters: MV + 2."},
    /* 33 */ {"Drop Capsule Assault",     "Drop Capsule",     10330, 1.0,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_INF | U_PA | U_ZEK, UT_CARD | UT_SQUAD | UT_NO_AIR_SQUAD | UT_NO_VEH_SQUAD | UT_PRINT,
              "DCA", "The whole squad lands by drop capsule anywhere more than 12\" from the enemy."},
    /* 34 */ {"Thrust Vectoring",         "Vectoring",        10340, 1.5,  1, -1,                   0,  2,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_AIR,             UT_CARD | UT_MOVEMENT,
              "TVC", "MV + 2."},
    /* 35 */ {"Composite Weave",          "Weave",            10350, 1.0,  1, -1,                   1,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_INF | U_PA,      UT_CARD | UT_ARMOR,
              "CW", "Armoured suit layers: AV + 1."},
    /* 36 */ {"Heavy Exo-Frame",          "Exo-Frame",        10360, 1.5,  1, SA_BULKY,             1,  -1, 0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_INF,             UT_CARD | UT_ARMOR | UT_PRINT,
              "EXO", "Powered frames: AV + 1, MV - 1; Bulky, so each unit takes two transport places."},
    /* 37 */ {"Battlefield Medics",       "",                 10370, 0.5,  1, SA_MEDIC_TEAM,        0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_INF,             UT_PRINT,
              "BM", "The unit gains a Medic Team."},
    /* 38 */ {"Command Uplink",           "Uplink",           10380, 1.0,  2, -1,                   0,  0,  1, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_CARD,
              "CU", "Adds one C3 point per purchase."},
    /* 39 */ {"Veteran",                  "Veteran",          10390, 1.0,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ALL,             UT_CARD | UT_PILOT | UT_PRINT,
              "VET", "Seasoned crew: once per game the unit may re-roll one failed roll."},
    /* 40 */ {"Ammunition Hoppers",       "Hoppers",          10400, 0.5,  1, -1,                   0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_ZEK | U_VEH,     UT_CARD | UT_AMMO,
              "AH", "Ammunition weapons ignore their first Limited Magazine mark."},
    /* 41 */ {"Decoy Emitter",            "",                 10410, 2.0,  1, SA_GHOST_EMITTER,     0,  0,  0, 0, 0, 0,            0,   -1,                 -1,                -1,                    -1,           U_MECH,            UT_ECM | UT_PRINT,
              "DE", "The unit gains a Ghost Emitter."},
};
// clang-format on

UpgradeFixture ToUpgradeFixture(const UpgradeRow& row)
{
    // The row is copied into the fixture. cardOrder becomes value3, and the UpgradeRow comments
    // name the valueN each other column lands in.
    UpgradeFixture u;
    u.name = wxString::FromUTF8(row.name);
    u.cardLabel = wxString::FromUTF8(row.cardLabel);
    u.value3 = row.cardOrder;
    u.costFactor = row.factor;
    u.maxCount = row.maxCount;
    u.value6 = row.grantedSA;
    u.value7 = row.av;
    u.value8 = row.mv;
    u.value9 = row.c3;
    u.value10 = row.rav1;
    u.value11 = row.rav2;
    u.value12 = row.moveMode;
    u.command = row.command;
    u.value14 = row.excludedBySA;
    u.value15 = row.perMount;
    u.value16 = row.costWeapon;
    u.value17 = row.neededSA;
    u.descriptionTitle = u.name;
    u.descriptionText = wxString::FromUTF8(row.qualifier);
    u.descriptionCode = wxString::FromUTF8(row.rule);

    // flag0 holds the UT_CARD trait, the one that shows the card label. Every row whose label is
    // empty leaves UT_CARD unset.
    u.flag0 = row.traits & UT_CARD;
    u.forAircraft = row.units & U_AIR;
    u.forZEK = row.units & U_ZEK;
    u.forInfantry = row.units & U_INF;
    u.forPoweredArmor = row.units & U_PA;
    u.forVehicle = row.units & U_VEH;
    // purchasable is the inverse of UT_RETIRED, so ids 10, 11, 17 and 18 are never offered and
    // stay in the file for old force files.
    u.purchasable = !(row.traits & UT_RETIRED);
    u.isAmp = row.traits & UT_AMP;
    u.isArmor = row.traits & UT_ARMOR;
    u.isFIST = row.traits & UT_FIST;
    u.isFireproof = row.traits & UT_FIREPROOF;
    u.isMovement = row.traits & UT_MOVEMENT;
    u.isCombatEngineer = row.traits & UT_ENGINEER;
    // The officer-rules and officer traits land in flag13 and flag14, and the APA and ECM kinds in
    // flag16 and flag17. The three squad traits go to flag18 to flag20, ammunition to flag21 and
    // the APA-or-ECM need to flag22.
    u.flag13 = row.traits & UT_OFFICER_RULES;
    u.flag14 = row.traits & UT_OFFICER;
    u.isPilot = row.traits & UT_PILOT;
    u.flag16 = row.traits & UT_APA;
    u.flag17 = row.traits & UT_ECM;
    u.flag18 = row.traits & UT_SQUAD;
    u.flag19 = row.traits & UT_NO_AIR_SQUAD;
    u.flag20 = row.traits & UT_NO_VEH_SQUAD;
    u.flag21 = row.traits & UT_AMMO;
    u.flag22 = row.traits & UT_NEEDS_APA_ECM;
    u.printDescription = row.traits & UT_PRINT;
    return u;
}

// Upgrades go in table order: 42 records with ids 0 to 41.
std::string UpgradesBytes()
{
    std::vector<UpgradeFixture> records;
    for (const UpgradeRow& row : UPGRADES)
        records.push_back(ToUpgradeFixture(row));
    return UpgradesFileBytes(records);
}

// ---------------------------------------------------------------------------
// Official models (models/official/), written in the current model file format
// as the designer saves them in official mode. Each is a complete, valid design
// that both programs accept: the stored largest ids, hardness and location
// entries are what the designer itself writes for the model.

// Weapon ids of the weapon table above.
constexpr int WEAPON_LIGHT_AUTOGUN = 0;
// Each value is a row of WEAPONS: 1 Medium Autogun, 2 Heavy Autogun, 3 Light Field Gun, 7 Light
// Seeker Missile, 13 Light Beam Projector, 39 Coil Carbine, 43 Grenade Thrower.
constexpr int WEAPON_MEDIUM_AUTOGUN = 1;
constexpr int WEAPON_HEAVY_AUTOGUN = 2;
constexpr int WEAPON_LIGHT_FIELD_GUN = 3;
constexpr int WEAPON_LIGHT_SEEKER = 7;
constexpr int WEAPON_LIGHT_BEAM = 13;
constexpr int WEAPON_COIL_CARBINE = 39;
constexpr int WEAPON_GRENADE_THROWER = 43;

// A mount is only its code, made from the weapon id and the pair mark; PairMark::None, the
// default, is a single weapon.
ModelFileWeapon Mount(int id, PairMark mark = PairMark::None)
{
    ModelFileWeapon weapon;
    weapon.code = MakeWeaponCode(id, mark);
    return weapon;
}

// The designer's official files: official bit set, limits not ignored.
ModelFileFixture OfficialModel(std::int32_t type, std::int32_t movementClass, std::int32_t track,
                               std::int32_t task)
{
    // Every sample official model starts here, so official is always set. The type numbers match
    // the picture types in SAMPLE_FILES: 1 aircraft, 2 ZEK, 3 infantry, 4 vehicle.
    ModelFileFixture m;
    m.official = true;
    m.type = type;
    m.movementClass = movementClass;
    m.damageTrack = track;
    m.task = task;
    return m;
}

// A walker with a matched pair of beam projectors, one of them overcharged.
std::string RidgebackBytes()
{
    ModelFileFixture m = OfficialModel(2, 1, 6, 1);
    m.hard = true;
    // The largest ids are the highest the model holds: weapons 1 and 13 give 13, and SAs 3 and 33
    // give 33.
    m.largestWeaponId = WEAPON_LIGHT_BEAM;
    m.largestSaId = 33;
    // Affiliation 1 is Quessa, and manufacturer 1 is its first named maker, Quessan Foundries,
    // since Various takes index 0.
    m.affiliationId = 1;
    m.manufacturerId = 1;
    // The mod entry ties SA 33, Overcharged, to the Light Beam Projector mount.
    m.mods = {{Mount(WEAPON_LIGHT_BEAM), 33}};
    m.Block(ModelFileBlock::Front) = {Mount(WEAPON_MEDIUM_AUTOGUN)};
    // The left block holds one Light Beam Projector marked Matched, the mark used for a matched
    // pair.
    m.Block(ModelFileBlock::Left) = {Mount(WEAPON_LIGHT_BEAM, PairMark::Matched)};
    // SA 3 is Jump Jets, open to walker ZEKs in the SA table; 33 is the Overcharged used by the
    // mod above.
    m.saIds = {3, 33};
    m.sku = "QF-2201";
    return ModelFileBytes(m);
}

// A tracked fire-support vehicle with a field gun in its turret.
std::string BastionBytes()
{
    ModelFileFixture m = OfficialModel(4, 3, 8, 2);
    m.hard = true;
    // Weapons 2 and 3 give a largest weapon id of 3. The largest SA id is 52 although saIds holds
    // only 11; the SA notes above name 52 for a weapon in the turret, and this model has one.
    m.largestWeaponId = WEAPON_LIGHT_FIELD_GUN;
    m.largestSaId = 52;
    // Affiliation 3 is Dunmar, and manufacturer 1 is Dunmar Ironworks.
    m.affiliationId = 3;
    m.manufacturerId = 1;
    m.emphasis = 0;
    m.Block(ModelFileBlock::Front) = {Mount(WEAPON_HEAVY_AUTOGUN)};
    m.Block(ModelFileBlock::Turret) = {Mount(WEAPON_LIGHT_FIELD_GUN)};
    m.saIds = {11};
    m.sku = "DI-4410";
    m.url = "https://minis.example/dunmar/bastion";
    return ModelFileBytes(m);
}

// Heavy infantry scouts: infantry keep their weapons unassigned and name no maker.
std::string PathfinderTeamBytes()
{
    ModelFileFixture m = OfficialModel(3, 2, 3, 3);
    // Largest ids: weapons 39 and 43 give 43, and SAs 37 and 72 give 72.
    m.largestWeaponId = WEAPON_GRENADE_THROWER;
    m.largestSaId = 72;
    m.affiliationId = 2;
    // Manufacturer 0 is the Various entry every faction starts with, and the stored name matches
    // it.
    m.manufacturerId = 0;
    m.manufacturerName = "Various";
    m.Block(ModelFileBlock::Unassigned) = {Mount(WEAPON_COIL_CARBINE), Mount(WEAPON_GRENADE_THROWER)};
    // SA 37 is Camouflage Netting and 72 is Infiltrator; both are open to infantry in the SA
    // table.
    m.saIds = {37, 72};
    return ModelFileBytes(m);
}

// A VTOL with a seeker missile and a pair of autoguns on its wings.
std::string KestrelBytes()
{
    ModelFileFixture m = OfficialModel(1, 1, 3, 3);
    // Weapons 7 and 0 give 7; the only SA, 58 Decoy Flares, is also the largest.
    m.largestWeaponId = WEAPON_LIGHT_SEEKER;
    m.largestSaId = 58;
    // Affiliation 4 is Halvek; manufacturer 2 is Crestwind, after Various and Halvek Aeroworks.
    m.affiliationId = 4;
    m.manufacturerId = 2;
    m.Block(ModelFileBlock::Front) = {Mount(WEAPON_LIGHT_SEEKER)};
    m.Block(ModelFileBlock::Left) = {Mount(WEAPON_LIGHT_AUTOGUN, PairMark::Matched)};
    m.saIds = {58};
    m.sku = "HA-0307";
    return ModelFileBytes(m);
}

// A hover transport of an independent yard that the factions file does not list.
std::string MuleBytes()
{
    ModelFileFixture m = OfficialModel(4, 2, 4, 4);
    m.hard = true;
    m.largestWeaponId = WEAPON_LIGHT_AUTOGUN;
    m.largestSaId = 55;  // Sprint, which hover vehicles receive
    // Affiliation 7 is the Independent catch-all. Manufacturer id 0 with a name of its own marks a
    // maker that the factions file does not list.
    m.affiliationId = 7;
    m.manufacturerId = 0;
    m.manufacturerName = "Harbor Forge";
    m.Block(ModelFileBlock::Front) = {Mount(WEAPON_LIGHT_AUTOGUN)};
    // Transport twice gives the carrier a capacity of two.
    m.saIds = {51, 51};
    return ModelFileBytes(m);
}

// ---------------------------------------------------------------------------
// The generator's class tables (data/Generation.dat). Each column is a DT Bias
// setting from 1 to 10; its weights share 100 between the damage-track classes,
// from short tracks at a low bias to long tracks at a high one. Vehicles have
// four classes; their fifth row is never used.

std::string GenerationBytes()
{
    // Each column sums to 100: bias 1 of classTable1 is 40 + 30 + 20 + 10 + 0, and bias 10 of
    // classTable2 is 2 + 8 + 20 + 34 + 36.
    GenerationFixture tables;
    tables.classTable1 = {{
        {40, 35, 30, 25, 20, 15, 10, 6, 3, 1},
        {30, 32, 33, 32, 30, 27, 24, 20, 16, 12},
        {20, 22, 25, 28, 30, 32, 34, 36, 37, 37},
        {10, 11, 12, 15, 20, 26, 32, 38, 44, 50},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }};
    tables.classTable2 = {{
        {35, 30, 25, 20, 16, 12, 9, 6, 4, 2},
        {30, 29, 27, 25, 22, 19, 16, 13, 10, 8},
        {20, 21, 23, 25, 26, 26, 25, 24, 22, 20},
        {10, 13, 15, 18, 21, 24, 27, 30, 32, 34},
        {5, 7, 10, 12, 15, 19, 23, 27, 32, 36},
    }};
    return GenerationFileBytes(tables);
}

// ---------------------------------------------------------------------------
// The card background (data/background/CardBackground.png): a plain, light
// gradient in the card's proportions, drawn here so that no picture file has
// to be shipped.

std::string CardBackgroundBytes()
{
    constexpr int WIDTH = 320;
    constexpr int HEIGHT = 212;
    // The PNG handler is added only if none is registered yet, so repeated calls never add a
    // second one.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // From near white at the top left to a pale blue-grey at the bottom right.
            const double t = 0.75 * y / (HEIGHT - 1) + 0.25 * x / (WIDTH - 1);
            const auto channel = [t](double top, double bottom) {
                // Adding 0.5 before the cast rounds to the nearest value. At t = 0.25 the channels
                // come out as 243, 244 and 245.
                return static_cast<unsigned char>(top + (bottom - top) * t + 0.5);
            };
            image.SetRGB(x, y, channel(250, 222), channel(250, 227), channel(248, 234));
        }
    }
    // The image is encoded into memory. A failed encoding returns an empty string, which
    // WriteSampleBaseFolder treats as a failure.
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, wxBITMAP_TYPE_PNG))
        return std::string();
    // The encoded bytes are copied out of the stream into a string of exactly its size.
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// ---------------------------------------------------------------------------
// The folder itself.

const char* const SAMPLE_FOLDERS[] = {
    "data",           "data/fonts",  "data/logs", "data/icon", "data/background", "models/official",
    "models/official/images", "models/user", "forces",    "pdf",       "pdf/forces",      "pdf/models",
};

// path is relative to the base folder. bytes makes the file's content on demand; the captureless
// lambdas in SAMPLE_FILES convert to this plain function pointer.
struct SampleFile {
    const char* path;
    std::string (*bytes)();
};

// Each file's parent folder is in SAMPLE_FOLDERS, which WriteSampleBaseFolder creates before any
// file. The .zmd entries here also form the list that SampleOfficialModelFiles returns.
const SampleFile SAMPLE_FILES[] = {
    {"data/weapons.dat", WeaponsBytes},   {"data/sa.dat", SABytes},           {"data/factions.dat", FactionsBytes},
    {"data/weapon_sa.dat", WeaponSABytes}, {"data/support.dat", SupportBytes}, {"data/upgrades.dat", UpgradesBytes},
    {"data/Generation.dat", GenerationBytes},
    {"data/background/CardBackground.png", CardBackgroundBytes},
    {"models/official/Bastion.zmd", BastionBytes},
    {"models/official/Kestrel.zmd", KestrelBytes},
    {"models/official/Mule.zmd", MuleBytes},
    {"models/official/Pathfinder Team.zmd", PathfinderTeamBytes},
    {"models/official/Ridgeback.zmd", RidgebackBytes},
    // The designer's placeholders for a model without a picture, one per type,
    // and a picture of each official model under its model name.
    {"models/official/images/NoImageAvailableAircraft.jpg", [] { return PlaceholderPictureBytes(1); }},
    {"models/official/images/NoImageAvailableZEK.jpg", [] { return PlaceholderPictureBytes(2); }},
    {"models/official/images/NoImageAvailableInfantry.jpg", [] { return PlaceholderPictureBytes(3); }},
    {"models/official/images/NoImageAvailableVehicle.jpg", [] { return PlaceholderPictureBytes(4); }},
    {"models/official/images/Bastion.jpg", [] { return ModelPictureBytes("Bastion", 4); }},
    {"models/official/images/Kestrel.jpg", [] { return ModelPictureBytes("Kestrel", 1); }},
    {"models/official/images/Mule.jpg", [] { return ModelPictureBytes("Mule", 4); }},
    {"models/official/images/Pathfinder Team.jpg", [] { return ModelPictureBytes("Pathfinder Team", 3); }},
    {"models/official/images/Ridgeback.jpg", [] { return ModelPictureBytes("Ridgeback", 2); }},
    // Each program's window icon.
    {"data/icon/DRAMIK.ico", [] { return ProgramIconBytes("D", 40, 70, 120); }},
    {"data/icon/VOSKU.ico", [] { return ProgramIconBytes("V", 40, 105, 60); }},
};

// Anything at the path counts, even a link that leads nowhere: a user's own
// entry is never replaced.
bool PathTaken(const wxString& path)
{
    // lstat looks at the entry itself rather than following a link, so a dangling link still
    // counts as taken.
    struct stat st {};
    return lstat(path.fn_str(), &st) == 0;
}

wxString Below(const wxString& folder, const char* relative)
{
    // Joins with a forward slash, so paths with subfolders in SAMPLE_FILES work unchanged.
    return folder + "/" + wxString::FromUTF8(relative);
}

bool MakeFolder(const wxString& path)
{
    if (wxDirExists(path))
        return true;
    if (wxFileExists(path))  // a file in the way: fail without the toolkit's error log
        return false;
    // wxPATH_MKDIR_FULL creates missing parents too, and the second wxDirExists confirms a folder
    // is really there afterwards.
    return wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) && wxDirExists(path);
}

}  // namespace

bool WriteSampleBaseFolder(const wxString& folder, SampleWriteMode mode)
{
    // An empty folder name fails at once. Otherwise the base is made first, then every subfolder,
    // and any failure stops the run with what was written so far left in place.
    if (folder.empty() || !MakeFolder(folder))
        return false;
    for (const char* sub : SAMPLE_FOLDERS)
        if (!MakeFolder(Below(folder, sub)))
            return false;
    for (const SampleFile& file : SAMPLE_FILES) {
        const wxString path = Below(folder, file.path);
        // In AddMissing mode an existing entry is skipped before its bytes are made. In Replace
        // mode every file is written again.
        if (mode == SampleWriteMode::AddMissing && PathTaken(path))
            continue;
        // Bytes are generated only for files that will be written, so pictures are encoded only
        // when needed.
        const std::string bytes = file.bytes();
        // Nothing is empty by design: an empty result is a picture that failed to encode.
        if (bytes.empty() || !WriteFileAtomically(path, bytes))
            return false;
    }
    return true;
}

// Returns each .zmd entry under models/official/ with that prefix cut off, in SAMPLE_FILES order:
// Bastion.zmd, Kestrel.zmd, Mule.zmd, Pathfinder Team.zmd, Ridgeback.zmd. The .jpg pictures are
// left out by the suffix test.
std::vector<wxString> SampleOfficialModelFiles()
{
    const wxString folder = "models/official/";
    std::vector<wxString> names;
    for (const SampleFile& file : SAMPLE_FILES) {
        const wxString path = wxString::FromUTF8(file.path);
        if (path.StartsWith(folder) && path.EndsWith(".zmd"))
            names.push_back(path.Mid(folder.length()));
    }
    return names;
}
