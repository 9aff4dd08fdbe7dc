/*
 * Tests the free helpers behind the model header: the user name prefix check and the matching of
 * typed text against choice items. It also tests the movement class choices, catalogue kinds and
 * offered weapon locations that follow from a type and a movement class. Each test is table driven
 * and labels its failures with SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include "catalogues/vocabulary.h"
#include "design/model_header.h"

TEST(ModelHeader, UserPrefixGoesBeforeEveryNameButThePrefixBeingTyped)
{
    struct Case {
        const char* name;
        bool needs;
    };
    // The prefix is not needed for the empty name, for any leading part of [U] , or for names
    // already starting with it. The match is case sensitive and anchored at the start, so [u] a, a
    // leading space, and [U]a without the space all need the prefix.
    const Case cases[] = {
        {"", false},     {"[", false},      {"[U", false},      {"[U]", false},    {"[U] ", false},
        {"[U] a", false}, {"a", true},      {"Scout", true},    {"[U]a", true},    {"[X", true},
        {"U", true},     {" [U] a", true},  {"[u] a", true},    {"[[", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NeedsUserPrefix(c.name), c.needs);
    }
    EXPECT_EQ(USER_NAME_PREFIX, "[U] ");
}

TEST(ModelHeader, TypedTextNamesTheLastItemEqualIgnoringCase)
{
    const std::vector<wxString> items = {"Unaligned", "Dunmar", "Halvek", "dunmar", "Open", wxString::FromUTF8("Zoë Сила")};
    struct Case {
        const char* typed;
        int found;
    };
    // Matching is on the whole text and ignores case, non-ASCII letters included, and the last
    // equal item wins. DUNMAR therefore matches dunmar at 3, not Dunmar at 1, while a prefix, an
    // extension or empty text finds -1.
    const Case cases[] = {
        {"Halvek", 2}, {"HALVEK", 2}, {"halvek", 2}, {"DUNMAR", 3}, {"Dunma", -1},
        {"Halveks", -1}, {"", -1},     {"Freeport", -1}, {"ZOË СИЛА", 5}, {"zoë сила", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FindTypedItem(items, wxString::FromUTF8(c.typed)), c.found);
    }
    EXPECT_EQ(FindTypedItem({}, "Open"), -1);
}

TEST(ModelHeader, MovementClassChoicesAndLabelByType)
{
    struct Case {
        int type;
        std::vector<wxString> items;
        const char* label;
    };
    // Types without classes, including the unknown 7, offer only -Select-. Every list shown starts
    // with -Select-, so class numbers index it directly: aircraft 3 is Fixed, ZEK 2 is Quad,
    // infantry 3 is Powered and vehicle 1 is Grav. Only infantry uses a different label.
    const Case cases[] = {
        {MT_NONE, {"-Select-"}, "Movement Class"},
        {MT_AIRCRAFT, {"-Select-", "VTOL", "Rotorcraft", "Fixed"}, "Movement Class"},
        {MT_ZEK, {"-Select-", "Walker", "Quad"}, "Movement Class"},
        {MT_INFANTRY, {"-Select-", "Light", "Heavy", "Powered"}, "Infantry Class"},
        {MT_VEHICLE, {"-Select-", "Grav", "Hover", "Tracked", "Wheeled"}, "Movement Class"},
        {7, {"-Select-"}, "Movement Class"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GetMovementClassItems(c.type), c.items);
        EXPECT_EQ(GetMovementClassLabel(c.type), c.label);
    }
}

TEST(ModelHeader, CatalogueKindsByTypeAndClass)
{
    // Weapon kinds: aircraft, ZEK, quad, vehicle, infantry, powered armor.
    // SA kinds: aircraft, fixed wing, ZEK, quad ZEK, vehicle, grav vehicle, infantry, powered armor.
    struct Case {
        int type;
        int movementClass;
        const char* weapons;
        const char* sas;
    };
    // Each string has one digit per flag, in the order given in the comment above. The class picks
    // the narrower kind: fixed wing aircraft (3), quad ZEK (2, which also keeps the ZEK weapons),
    // grav vehicle (1) and powered armor (3). No type offers nothing.
    const Case cases[] = {
        {MT_NONE, 0, "000000", "00000000"},     {MT_NONE, 2, "000000", "00000000"},
        {MT_AIRCRAFT, 0, "100000", "10000000"}, {MT_AIRCRAFT, 2, "100000", "10000000"},
        {MT_AIRCRAFT, 3, "100000", "01000000"}, {MT_ZEK, 0, "010000", "00100000"},
        {MT_ZEK, 1, "010000", "00100000"},      {MT_ZEK, 2, "011000", "00010000"},
        {MT_INFANTRY, 0, "000010", "00000010"}, {MT_INFANTRY, 2, "000010", "00000010"},
        {MT_INFANTRY, 3, "000001", "00000001"}, {MT_VEHICLE, 0, "000100", "00001000"},
        {MT_VEHICLE, 1, "000100", "00000100"},  {MT_VEHICLE, 4, "000100", "00001000"},
    };
    const auto bits = [](std::initializer_list<bool> flags) {
        std::string text;
        for (const bool flag : flags)
            text += flag ? '1' : '0';
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.movementClass);
        const CatalogueKinds k = GetCatalogueKinds(c.type, c.movementClass);
        EXPECT_EQ(bits({k.aircraft, k.zek, k.quadZek, k.vehicle, k.infantry, k.poweredArmor}), c.weapons);
        EXPECT_EQ(bits({k.saAircraft, k.saFixedWing, k.saZEK, k.saQuadZEK, k.saVehicle, k.saGravVehicle,
                        k.saInfantry, k.saPoweredArmor}),
                  c.sas);
    }
}

TEST(ModelHeader, OfferedLocationsByTypeAndClass)
{
    // Lists Front, Back, Left, Right, Turret; then the pair check boxes and the CA field.
    struct Case {
        int type;
        int movementClass;
        const char* offer;
    };
    // Read each string as five list digits, then pairs, then close assault. Aircraft lack Back and
    // close assault, and an unclassed ZEK gets Front and Back. A walker adds Left and Right, while
    // a quad adds Turret instead. Powered infantry gets only close assault, and vehicles get
    // everything.
    const Case cases[] = {
        {MT_NONE, 0, "00000 0 0"},     {MT_AIRCRAFT, 1, "10111 1 0"}, {MT_AIRCRAFT, 3, "10111 1 0"},
        {MT_ZEK, 0, "11000 1 1"},      {MT_ZEK, 1, "11110 1 1"},      {MT_ZEK, 2, "11001 1 1"},
        {MT_INFANTRY, 3, "00000 0 1"}, {MT_VEHICLE, 0, "11111 1 1"},  {MT_VEHICLE, 2, "11111 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.movementClass);
        const LocationOffer offer = GetLocationOffer(c.type, c.movementClass);
        std::string text;
        for (const bool shown : offer.lists)
            text += shown ? '1' : '0';
        text += offer.pairChecks ? " 1" : " 0";
        text += offer.closeAssault ? " 1" : " 0";
        EXPECT_EQ(text, c.offer);
    }
}
