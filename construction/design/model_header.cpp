/*
 * Maps the header choices of the model under design to what the editor offers next. The Type value
 * selects the movement-class items and label. Type and movement class together decide which weapon
 * and SA catalogue kinds are flagged and which weapon location lists are enabled. NeedsUserPrefix
 * and FindTypedItem work on the typed name and affiliation text. Every function here reads only
 * its arguments and the shared choice tables.
 */
#include "design/model_header.h"

#include <iterator>

#include "catalogues/vocabulary.h"
#include "io/text_case.h"

// Shared through the header's extern declaration; NeedsUserPrefix compares names against both its
// text and its length.
const wxString USER_NAME_PREFIX = "[U] ";

namespace {

// Movement-class values per type. Two of them are both 3, which is harmless because each is only
// compared inside its own type's switch case.
constexpr int ZEK_WALKER = 1;
constexpr int ZEK_QUAD = 2;
constexpr int AIRCRAFT_FIXED = 3;
constexpr int INFANTRY_POWERED = 3;
constexpr int VEHICLE_GRAV = 1;

// Copies a fixed-size choice table into a vector, with N deduced from the array, so the tables
// need no separate item counts.
template <std::size_t N>
std::vector<wxString> Items(const wxString (&table)[N])
{
    return std::vector<wxString>(std::begin(table), std::end(table));
}

}  // namespace

bool NeedsUserPrefix(const wxString& name)
{
    if (name.empty() || name.StartsWith(USER_NAME_PREFIX))
        return false;
    // A short name that begins the prefix is the prefix being typed.
    return !(name.length() < USER_NAME_PREFIX.length() && USER_NAME_PREFIX.StartsWith(name));
}

int FindTypedItem(const std::vector<wxString>& items, const wxString& text)
{
    const wxString typed = UpperText(text);
    int found = -1;
    // The loop never breaks on a match, so a later equal item overwrites found. The length test
    // skips unequal items before upper-casing them.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].length() == typed.length() && UpperText(items[i]) == typed)
            found = static_cast<int>(i);
    return found;
}

std::vector<wxString> GetMovementClassItems(int type)
{
    switch (type) {
    case MT_AIRCRAFT:
        return Items(AIRCRAFT_CLASS_CHOICES);
    case MT_ZEK:
        return Items(ZEK_CLASS_CHOICES);
    case MT_INFANTRY:
        return Items(INFANTRY_CLASS_CHOICES);
    case MT_VEHICLE:
        return Items(VEHICLE_CLASS_CHOICES);
    default:
        // Any value outside the four types, including none, offers only the placeholder.
        return {"-Select-"};
    }
}

wxString GetMovementClassLabel(int type)
{
    return type == MT_INFANTRY ? "Infantry Class" : "Movement Class";
}

CatalogueKinds GetCatalogueKinds(int type, int movementClass)
{
    CatalogueKinds kinds;
    switch (type) {
    case MT_AIRCRAFT:
        kinds.aircraft = true;
        // Every aircraft gets the aircraft weapon kind. The SA kind splits into fixed-wing for
        // class 3 and general aircraft for every other class, including no class selected yet.
        kinds.saAircraft = movementClass != AIRCRAFT_FIXED;
        kinds.saFixedWing = movementClass == AIRCRAFT_FIXED;
        break;
    case MT_ZEK:
        kinds.zek = true;
        kinds.quadZek = movementClass == ZEK_QUAD;
        kinds.saZEK = movementClass != ZEK_QUAD;
        kinds.saQuadZEK = movementClass == ZEK_QUAD;
        break;
    case MT_INFANTRY:
        // Infantry gets exactly one of the plain pair and the powered-armor pair, in both
        // catalogues, decided by whether the class is 3. Class 0 counts as plain.
        kinds.infantry = kinds.saInfantry = movementClass != INFANTRY_POWERED;
        kinds.poweredArmor = kinds.saPoweredArmor = movementClass == INFANTRY_POWERED;
        break;
    case MT_VEHICLE:
        kinds.vehicle = true;
        kinds.saVehicle = movementClass != VEHICLE_GRAV;
        kinds.saGravVehicle = movementClass == VEHICLE_GRAV;
        break;
    default:
        break;
    }
    return kinds;
}

LocationOffer GetLocationOffer(int type, int movementClass)
{
    // lists: Front, Back, Left, Right, Turret.
    LocationOffer offer;
    switch (type) {
    case MT_AIRCRAFT:
        offer.lists = {true, false, true, true, true};
        offer.pairChecks = true;
        break;
    case MT_ZEK:
        // Walkers offer the four sides, quads offer front, back and turret, and any other ZEK
        // class, including none selected, offers only front and back.
        if (movementClass == ZEK_WALKER)
            offer.lists = {true, true, true, true, false};
        else if (movementClass == ZEK_QUAD)
            offer.lists = {true, true, false, false, true};
        else
            offer.lists = {true, true, false, false, false};
        offer.pairChecks = true;
        offer.closeAssault = true;
        break;
    // All lists stay false and pair checks stay off, so infantry is offered only Unassigned and
    // the close-assault field.
    case MT_INFANTRY:
        offer.closeAssault = true;
        break;
    case MT_VEHICLE:
        offer.lists = {true, true, true, true, true};
        offer.pairChecks = true;
        offer.closeAssault = true;
        break;
    // A model without a type gets nothing beyond the Unassigned list.
    default:
        break;
    }
    return offer;
}
