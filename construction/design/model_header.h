#pragma once
// What the header choices of the model under design decide beyond the size
// rules: the name's user prefix, which list item a typed affiliation names,
// the movement classes a type offers, the model kinds both catalogues are
// filtered for, and which weapon locations the model offers.

#include <array>
#include <vector>

#include <wx/string.h>

// The prefix that marks a model as a user's design.
extern const wxString USER_NAME_PREFIX;  // "[U] "

// True when the name needs the user prefix put in front of it: it is not
// empty, does not begin with the prefix and is not a beginning of it ("[",
// "[U", "[U]"), so that the prefix itself can be typed.
bool NeedsUserPrefix(const wxString& name);

// The item a typed text names: items and text compared upper-cased, the last
// equal item winning; -1 when none is equal.
int FindTypedItem(const std::vector<wxString>& items, const wxString& text);

// The items of the Movement Class choice for a type (-Select- first) and the
// choice's label ("Infantry Class" for infantry, else "Movement Class"). A
// model without a type offers "-Select-" only.
std::vector<wxString> GetMovementClassItems(int type);
wxString GetMovementClassLabel(int type);

// The model kinds that the weapon and the SA catalogue are filtered for.
struct CatalogueKinds {
    // Weapon catalogue.
    bool aircraft = false;
    bool zek = false;
    bool quadZek = false;
    bool vehicle = false;
    bool infantry = false;
    bool poweredArmor = false;
    // SA catalogue.
    bool saAircraft = false;
    bool saFixedWing = false;
    bool saZEK = false;
    bool saQuadZEK = false;
    bool saVehicle = false;
    bool saGravVehicle = false;
    bool saInfantry = false;
    bool saPoweredArmor = false;
};

CatalogueKinds GetCatalogueKinds(int type, int movementClass);

// Which of the location lists Front, Back, Left, Right and Turret the model
// offers (Unassigned always), whether the pair check boxes are offered and
// whether the close-assault field is shown.
struct LocationOffer {
    static constexpr int LIST_COUNT = 5;
    std::array<bool, LIST_COUNT> lists{};
    bool pairChecks = false;
    bool closeAssault = false;
};

LocationOffer GetLocationOffer(int type, int movementClass);
