/*
 * Keeps the upgrade catalogue and answers every question about it. LoadUpgradesFile parses all
 * records first and then appends each one through Add, which gives each record its append position
 * as its id. Sort reorders the catalogue in place by name or cost factor. SetModel stores a unit
 * and runs FilterForModel, which copies every record that Offered accepts into the available list;
 * Offered also consults the SA and weapon catalogues given by SetCatalogues, so those should be
 * set before the unit. A later Sort, Add or ResetUsage does not rebuild that list, so SetModel
 * must run again to refresh it.
 */
#include "catalogues/upgrade_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "io/data_stream.h"
#include "io/number_text.h"
#include "io/text_order.h"
#include "model/model_record.h"

namespace {

// True only for identical, case-sensitive text; a length mismatch answers false before the full
// comparison.
bool SameName(const wxString& a, const wxString& b)
{
    return a.length() == b.length() && a == b;
}

// factor x units + 0.5, truncated toward zero. The 32-bit factor is widened
// unchanged and the arithmetic runs in double, so 0.35f x 10 gives 3, not 4. A
// result beyond int (only from absurd data) is held at the nearest limit.
std::int32_t CostOf(float factor, std::int32_t units)
{
    // Truncation moves negative costs up: factor 1.0 x -3 units gives -2.5, which becomes -2.
    // Factor 1.5 x 7 gives 11.0, which becomes 11.
    const double cost = static_cast<double>(factor) * static_cast<double>(units) + 0.5;
    // A NaN factor gives 0 here, since converting NaN to an integer is undefined.
    if (std::isnan(cost))
        return 0;
    // The clamps must come before the cast, because converting an out-of-range double to int32 is
    // undefined behaviour.
    if (cost >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (cost <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(cost);
}

// base x n as a 32-bit product: it wraps as the 32-bit multiplication does.
std::int32_t Product32(int base, int n)
{
    // Multiplying as unsigned avoids signed-overflow undefined behaviour, and the result wraps
    // modulo 2^32. For example, 65536 x 65536 gives 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) * static_cast<std::uint32_t>(n));
}

// The factor text: "%f", cut after the first digit behind the point, and the
// point dropped as well when that digit is 0. Cut, never rounded.
wxString FactorText(float factor)
{
    // Example: 0.35f prints as "0.350000", the point is at 1, and Left(3) gives "0.3". 10.05f
    // gives "10.0" after the cut and then "10".
    wxString text = FormatFixed6(static_cast<double>(factor));
    const int point = text.Find('.');
    if (point == wxNOT_FOUND)
        return text;
    text = text.Left(static_cast<size_t>(point) + 2);
    // The length test skips text that ends right at the point, such as "3.", where Last would be
    // the point rather than a digit.
    if (text.length() == static_cast<size_t>(point) + 2 && text.Last() == '0')
        text = text.Left(static_cast<size_t>(point));
    return text;
}

// True when the model has a weapon system of that weapon id.
bool CarriesWeapon(const Model& unit, int weaponId)
{
    // Matches on weapon id only. The first system found answers, so several mounts of one weapon
    // count once.
    for (const WeaponSystem& system : unit.GetWeaponSystems())
        if (system.GetId() == weaponId)
            return true;
    return false;
}

}  // namespace

// A plain copy with no checks. The caller supplies the id, and the parameters take flag14 before
// flag13, so callers must pass them in that order.
void UpgradeRecord::Set(int id_, const wxString& name_, bool flag0_, const wxString& cardLabel_, int value3_,
                        float costFactor_, int maxCount_, bool forAircraft_, bool forZEK_, bool forInfantry_,
                        bool forPoweredArmor_, bool forVehicle_, bool purchasable_, int value6_, int value7_,
                        int value8_, int value9_, int value10_, int value11_, int value12_, bool isAmp_,
                        bool isArmor_, bool isFIST_, bool isFireproof_, bool isMovement_, bool isCombatEngineer_,
                        bool flag14_, bool flag13_, bool isPilot_, bool flag16_, bool flag17_, int command_,
                        bool flag18_, bool flag19_, bool flag20_, int value14_, int value15_, int value16_,
                        bool flag21_, bool flag22_, int value17_, bool printDescription_,
                        const wxString& descriptionTitle_, const wxString& descriptionText_,
                        const wxString& descriptionCode_)
{
    id = id_;
    name = name_;
    flag0 = flag0_;
    cardLabel = cardLabel_;
    value3 = value3_;
    costFactor = costFactor_;
    maxCount = maxCount_;
    forAircraft = forAircraft_;
    forZEK = forZEK_;
    forInfantry = forInfantry_;
    forPoweredArmor = forPoweredArmor_;
    forVehicle = forVehicle_;
    purchasable = purchasable_;
    value6 = value6_;
    value7 = value7_;
    value8 = value8_;
    value9 = value9_;
    value10 = value10_;
    value11 = value11_;
    value12 = value12_;
    isAmp = isAmp_;
    isArmor = isArmor_;
    isFIST = isFIST_;
    isFireproof = isFireproof_;
    isMovement = isMovement_;
    isCombatEngineer = isCombatEngineer_;
    flag14 = flag14_;
    flag13 = flag13_;
    isPilot = isPilot_;
    flag16 = flag16_;
    flag17 = flag17_;
    command = command_;
    flag18 = flag18_;
    flag19 = flag19_;
    flag20 = flag20_;
    value14 = value14_;
    value15 = value15_;
    value16 = value16_;
    flag21 = flag21_;
    flag22 = flag22_;
    value17 = value17_;
    printDescription = printDescription_;
    descriptionTitle = descriptionTitle_;
    descriptionText = descriptionText_;
    descriptionCode = descriptionCode_;
}

// All four tables are sized to CAPACITY here and never grow. used and allowance start at 0, and
// the record tables hold default records.
UpgradeManager::UpgradeManager()
    : available(CAPACITY), catalogue(CAPACITY), used(CAPACITY, 0), allowance(CAPACITY, 0)
{
}

// Neither pointer is owned, and either may be null; Offered then skips the ammo check or the
// SA-kind checks.
void UpgradeManager::SetCatalogues(SAManager* sa, WeaponManager* weapons)
{
    saManager = sa;
    weaponManager = weapons;
}

bool UpgradeManager::Add(const wxString& name, bool flag0, const wxString& cardLabel, int value3, float costFactor,
                         int maxCount, bool forAircraft, bool forZEK, bool forInfantry, bool forPoweredArmor,
                         bool forVehicle, bool purchasable, int value6, int value7, int value8, int value9,
                         int value10, int value11, int value12, bool isAmp, bool isArmor, bool isFIST,
                         bool isFireproof, bool isMovement, bool isCombatEngineer, bool flag14, bool flag13,
                         bool isPilot, bool flag16, bool flag17, int command, bool flag18, bool flag19, bool flag20,
                         int value14, int value15, int value16, bool flag21, bool flag22, int value17,
                         bool printDescription, const wxString& descriptionTitle, const wxString& descriptionText,
                         const wxString& descriptionCode)
{
    // A full catalogue changes no state. LoadUpgradesFile limits a file to the free room, so a
    // load never reaches this case.
    if (count >= CAPACITY)
        return false;
    // The id is count at the time of the call. Because count only grows, ids stay unique, but id
    // equals position only until the first sort. Writing at count is safe after a sort, because
    // sorting touches only the first count entries.
    const auto position = static_cast<std::size_t>(count);
    catalogue[position].Set(count, name, flag0, cardLabel, value3, costFactor, maxCount, forAircraft, forZEK,
                            forInfantry, forPoweredArmor, forVehicle, purchasable, value6, value7, value8, value9,
                            value10, value11, value12, isAmp, isArmor, isFIST, isFireproof, isMovement,
                            isCombatEngineer, flag14, flag13, isPilot, flag16, flag17, command, flag18, flag19,
                            flag20, value14, value15, value16, flag21, flag22, value17, printDescription,
                            descriptionTitle, descriptionText, descriptionCode);
    // These two tables are indexed by append position and are not reordered by Sort.
    allowance[position] = maxCount;
    used[position] = 0;
    ++count;
    return true;
}

void UpgradeManager::ResetUsage()
{
    // Resetting to column 0 ascending means a following Sort(0) flips to descending. The catalogue
    // keeps its current order, because nothing is resorted here.
    sortColumn = 0;
    ascending = true;
    // Only the first count entries are cleared; allowance is untouched.
    std::fill(used.begin(), used.begin() + count, 0);
    model = nullptr;
}

const UpgradeRecord& UpgradeManager::GetRecord(int position) const
{
    // This is one shared default record. Its id is 0, the same as the first appended upgrade, so
    // callers cannot tell an out-of-range position by id.
    static const UpgradeRecord none;
    if (position < 0 || position >= count)
        return none;
    return catalogue[static_cast<std::size_t>(position)];
}

// A linear search, because sorting moves records away from their id positions.
const UpgradeRecord* UpgradeManager::FindByID(int id) const
{
    for (int i = 0; i < count; ++i)
        if (catalogue[static_cast<std::size_t>(i)].GetID() == id)
            return &catalogue[static_cast<std::size_t>(i)];
    return nullptr;
}

// Returns the first match in the current sort order, so with duplicate names the order decides
// which one wins.
const UpgradeRecord* UpgradeManager::FindByName(const wxString& name) const
{
    for (int i = 0; i < count; ++i)
        if (SameName(catalogue[static_cast<std::size_t>(i)].GetName(), name))
            return &catalogue[static_cast<std::size_t>(i)];
    return nullptr;
}

void UpgradeManager::Sort(int column)
{
    // Example: with column 2 ascending, Sort(2) makes it descending, and Sort(0) then sorts by
    // name ascending.
    if (column == sortColumn) {
        ascending = !ascending;
    } else {
        sortColumn = column;
        ascending = true;
    }
    ApplySort();
}

void UpgradeManager::ApplySort()
{
    // A negative column leaves the catalogue unchanged but still becomes the stored sortColumn.
    if (sortColumn == 0)
        SortByName();
    else if (sortColumn > 0)
        SortByFactor();
}

template <class Before>
void UpgradeManager::SelectionSort(Before before)
{
    // Remaining records by catalogue position, in their current order. Taking the
    // first strictly best candidate keeps equal keys in their previous order; the
    // explicit selection also keeps a factor that compares with nothing (NaN)
    // from upsetting the order of the others.
    std::vector<int> remaining(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        remaining[static_cast<std::size_t>(i)] = i;
    std::vector<UpgradeRecord> output;
    output.reserve(remaining.size());
    // Each pass removes one record, so the sort takes O(count²) comparisons.
    while (!remaining.empty()) {
        std::size_t candidate = 0;
        for (std::size_t k = 1; k < remaining.size(); ++k) {
            // Descending swaps the arguments, so a later record replaces the candidate only when
            // its key is strictly greater. The first of equal keys still wins, which keeps the
            // sort stable in both directions.
            const bool better = ascending ? before(remaining[k], remaining[candidate])
                                          : before(remaining[candidate], remaining[k]);
            if (better)
                candidate = k;
        }
        // Keys are indexed by the pre-sort position, and the catalogue is not written until the
        // final copy, so the indices stay valid throughout.
        output.push_back(catalogue[static_cast<std::size_t>(remaining[candidate])]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(candidate));
    }
    // Overwrites only the first count entries; the default records beyond them stay as they were.
    std::copy(output.begin(), output.end(), catalogue.begin());
}

void UpgradeManager::SortByName()
{
    // Names are converted once by position, so no comparison re-encodes them.
    std::vector<std::u16string> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        keys[static_cast<std::size_t>(i)] = Utf16Units(catalogue[static_cast<std::size_t>(i)].GetName());
    SelectionSort(
        [&keys](int a, int b) { return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)]; });
}

void UpgradeManager::SortByFactor()
{
    // Example, ascending with keys [3, NaN, 1]: pass one picks 1, pass two picks 3 because NaN<3
    // is false, and pass three picks NaN, giving [1, 3, NaN].
    std::vector<float> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        keys[static_cast<std::size_t>(i)] = catalogue[static_cast<std::size_t>(i)].GetCostFactor();
    SelectionSort(
        [&keys](int a, int b) { return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)]; });
}

// Passing null empties the list, since FilterForModel then leaves availableCount at 0.
void UpgradeManager::SetModel(const Model* unit)
{
    model = unit;
    FilterForModel();
}

bool UpgradeManager::Offered(const UpgradeRecord& record) const
{
    // Precondition: model is non-null. Only FilterForModel calls this, and it does so after its
    // null check.
    const Model& unit = *model;
    if (!record.IsPurchasable())
        return false;

    bool kindOffered = false;
    // A model type other than these four is never offered anything.
    switch (unit.GetType()) {
    case MT_AIRCRAFT:
        kindOffered = record.IsForAircraft();
        break;
    case MT_ZEK:
        kindOffered = record.IsForZEK();
        break;
    case MT_INFANTRY:
        // An infantry model of movement class 3 is checked against the powered-armor flag; any
        // other infantry model is checked against the infantry flag.
        kindOffered = unit.GetMovementClass() == 3 ? record.IsForPoweredArmor() : record.IsForInfantry();
        break;
    case MT_VEHICLE:
        kindOffered = record.IsForVehicle();
        break;
    default:
        break;
    }
    if (!kindOffered)
        return false;

    // A value of -1 means no requirement. Otherwise the model must carry a weapon system with that
    // weapon id.
    if (record.GetValue16() != -1 && !CarriesWeapon(unit, record.GetValue16()))
        return false;
    if (record.GetValue15() != -1 && !CarriesWeapon(unit, record.GetValue15()))
        return false;
    // Once a weapon is found that uses ammo, short-circuiting stops further catalogue queries,
    // although the loop still runs to the end.
    if (record.GetFlag21()) {
        // Without a weapon catalogue no weapon is known to use ammo.
        bool ammo = false;
        if (weaponManager != nullptr)
            for (const WeaponSystem& system : unit.GetWeaponSystems())
                ammo = ammo || weaponManager->UsesAmmoByName(system.GetName());
        if (!ammo)
            return false;
    }
    // value17 names an SA the model must have, and value14 names an SA that refuses the upgrade.
    if (record.GetValue17() != -1 && !unit.HasSA(record.GetValue17()))
        return false;
    if (record.GetValue14() != -1 && unit.HasSA(record.GetValue14()))
        return false;

    // SA kinds are asked of the model's own SAs by name. Without an SA catalogue
    // no SA is known to be of any kind.
    if (saManager != nullptr && (record.GetFlag16() || record.GetFlag17() || record.IsFireproof())) {
        // Each of the model's SA ids is turned into a name and asked about by name. The upgrade is
        // refused as soon as the model already has an SA of a kind the upgrade is marked with.
        for (const IdValueNode& node : unit.GetSAList()) {
            const wxString saName = saManager->GetNameByID(node.id);
            if (record.GetFlag16() && saManager->IsActivePhasedArrayByName(saName))
                return false;
            if (record.GetFlag17() && saManager->IsECMByName(saName))
                return false;
            if (record.IsFireproof() && saManager->IsFireproofByName(saName))
                return false;
        }
    }
    return true;
}

// Records are copied, so a later sort or Add leaves the list as it was. The list follows the
// catalogue order at the time of the call.
void UpgradeManager::FilterForModel()
{
    availableCount = 0;
    if (model == nullptr)
        return;
    for (int i = 0; i < count; ++i) {
        const UpgradeRecord& record = catalogue[static_cast<std::size_t>(i)];
        if (Offered(record))
            available[static_cast<std::size_t>(availableCount++)] = record;
    }
}

// Every available accessor goes through this bounds check and returns its fallback on null.
const UpgradeRecord* UpgradeManager::AvailableAt(int i) const
{
    if (i < 0 || i >= availableCount)
        return nullptr;
    return &available[static_cast<std::size_t>(i)];
}

wxString UpgradeManager::GetAvailableName(int i) const
{
    const UpgradeRecord* r = AvailableAt(i);
    return r ? r->GetName() : wxString();
}

wxString UpgradeManager::GetAvailableFactorText(int i) const
{
    const UpgradeRecord* r = AvailableAt(i);
    return r ? FactorText(r->GetCostFactor()) : wxString();
}

// Searches only the filtered list, so the answer is false when no unit is set.
bool UpgradeManager::IsAvailableByName(const wxString& name) const
{
    for (int i = 0; i < availableCount; ++i)
        if (SameName(available[static_cast<std::size_t>(i)].GetName(), name))
            return true;
    return false;
}

// Example: factor 1.5 with base 7 costs 11.
std::int32_t UpgradeManager::GetAvailableCost(int i, int base) const
{
    const UpgradeRecord* r = AvailableAt(i);
    return r ? CostOf(r->GetCostFactor(), base) : 0;
}

// The base times n wraps before the factor applies: base 100000 x n 50000 gives 5e9, which wraps
// to 705032704 as a 32-bit value.
std::int32_t UpgradeManager::GetAvailableCostTimes(int i, int base, int n) const
{
    const UpgradeRecord* r = AvailableAt(i);
    return r ? CostOf(r->GetCostFactor(), Product32(base, n)) : 0;
}

// Searches the whole catalogue by id, whether or not the upgrade is available to the stored unit.
std::int32_t UpgradeManager::GetCost(int id, int base) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? CostOf(r->GetCostFactor(), base) : 0;
}

std::int32_t UpgradeManager::GetCostTimes(int id, int base, int n) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? CostOf(r->GetCostFactor(), Product32(base, n)) : 0;
}

wxString UpgradeManager::GetNameByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetName() : wxString("None");
}

wxString UpgradeManager::GetCardLabelByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetCardLabel() : wxString("None");
}

wxString UpgradeManager::GetDescriptionTitleByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetDescriptionTitle() : wxString("ERROR");
}

wxString UpgradeManager::GetDescriptionTextByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetDescriptionText() : wxString("ERROR");
}

wxString UpgradeManager::GetDescriptionCodeByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetDescriptionCode() : wxString("ERROR");
}

// The -1 fallback differs from the record's default maxCount of 0, so an absent id can be told
// apart from a record holding the default.
std::int32_t UpgradeManager::GetMaxCountByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetMaxCount() : -1;
}

std::int32_t UpgradeManager::GetValue6ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue6() : -1;
}

std::int32_t UpgradeManager::GetValue7ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue7() : 0;
}

std::int32_t UpgradeManager::GetValue8ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue8() : 0;
}

std::int32_t UpgradeManager::GetValue9ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue9() : 0;
}

std::int32_t UpgradeManager::GetValue10ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue10() : 0;
}

std::int32_t UpgradeManager::GetValue11ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue11() : 0;
}

std::int32_t UpgradeManager::GetValue12ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue12() : 0;
}

std::int32_t UpgradeManager::GetCommandByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetCommand() : -1;
}

std::int32_t UpgradeManager::GetValue15ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue15() : -1;
}

std::int32_t UpgradeManager::GetValue16ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r ? r->GetValue16() : -1;
}

bool UpgradeManager::IsAmpByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->IsAmp();
}

bool UpgradeManager::IsArmorUpgradeByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->IsArmor();
}

bool UpgradeManager::IsFISTUpgradeByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->IsFIST();
}

bool UpgradeManager::IsMovementUpgradeByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->IsMovement();
}

bool UpgradeManager::IsCombatEngineerByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->IsCombatEngineer();
}

bool UpgradeManager::GetFlag13ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetFlag13();
}

bool UpgradeManager::GetFlag14ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetFlag14();
}

bool UpgradeManager::IsPilotByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->IsPilot();
}

bool UpgradeManager::GetFlag16ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetFlag16();
}

bool UpgradeManager::GetFlag17ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetFlag17();
}

bool UpgradeManager::GetFlag18ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetFlag18();
}

bool UpgradeManager::GetFlag19ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetFlag19();
}

bool UpgradeManager::GetFlag20ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetFlag20();
}

bool UpgradeManager::GetFlag22ByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetFlag22();
}

bool UpgradeManager::GetPrintDescriptionByID(int id) const
{
    const UpgradeRecord* r = FindByID(id);
    return r && r->GetPrintDescription();
}

// A fallback of 0 is indistinguishable from the id of the first appended upgrade.
std::int32_t UpgradeManager::GetIDByName(const wxString& name) const
{
    const UpgradeRecord* r = FindByName(name);
    return r ? r->GetID() : 0;
}

std::int32_t UpgradeManager::GetMaxCountByName(const wxString& name) const
{
    const UpgradeRecord* r = FindByName(name);
    return r ? r->GetMaxCount() : -1;
}

bool UpgradeManager::GetFlag0ByName(const wxString& name) const
{
    const UpgradeRecord* r = FindByName(name);
    return r && r->GetFlag0();
}

std::int32_t UpgradeManager::GetValue3ByName(const wxString& name) const
{
    const UpgradeRecord* r = FindByName(name);
    return r ? r->GetValue3() : -1;
}

namespace {

// One record as the file holds it, flags decoded.
struct UpgradeFileEntry {
    wxString name;
    wxString cardLabel;
    std::int32_t value3 = 0;
    float costFactor = 0.0f;
    std::int32_t maxCount = 0;
    std::int32_t value6 = -1;
    std::int32_t value7 = 0;
    std::int32_t value8 = 0;
    std::int32_t value9 = 0;
    std::int32_t value10 = 0;
    std::int32_t value11 = 0;
    std::int32_t value12 = 0;
    std::int32_t command = 0;
    std::int32_t value14 = -1;
    std::int32_t value15 = -1;
    std::int32_t value16 = -1;
    std::int32_t value17 = -1;
    wxString descriptionTitle;
    wxString descriptionText;
    wxString descriptionCode;
    // Holds the decoded flag bits; bit k is read back with FlagSet(flags, k).
    std::uint32_t flags = 0;
};

bool ParseUpgrade(DataReader& reader, UpgradeFileEntry& e)
{
    std::int32_t word = 0;
    // The fields are read in file order, and && stops at the first failed read, leaving the later
    // fields at their previous values.
    const bool ok = reader.ReadString(e.name) && reader.ReadString(e.cardLabel) && reader.ReadInt32(e.value3) &&
                    reader.ReadFloat(e.costFactor) && reader.ReadInt32(e.maxCount) && reader.ReadInt32(e.value6) &&
                    reader.ReadInt32(e.value7) && reader.ReadInt32(e.value8) && reader.ReadInt32(e.value9) &&
                    reader.ReadInt32(e.value10) && reader.ReadInt32(e.value11) && reader.ReadInt32(e.value12) &&
                    reader.ReadInt32(e.command) && reader.ReadInt32(e.value14) && reader.ReadInt32(e.value15) &&
                    reader.ReadInt32(e.value16) && reader.ReadInt32(e.value17) &&
                    reader.ReadString(e.descriptionTitle) && reader.ReadString(e.descriptionText) &&
                    reader.ReadString(e.descriptionCode) && reader.ReadInt32(word);
    // Decoding runs even after a failed read, in which case word is still 0. Success is reported
    // only through ok.
    e.flags = DecodeFlagWord(word, UPGRADE_FLAG_COUNT);
    return ok;
}

}  // namespace

DataFileStatus LoadUpgradesFile(const wxString& path, UpgradeManager& manager)
{
    std::vector<UpgradeFileEntry> entries;
    // room is the number of free slots, passed to the reader as the most records it may return, so
    // every Add below has space.
    const int room = UpgradeManager::CAPACITY - manager.GetCount();
    const DataFileStatus status = ReadDataRecords(path, UPGRADES_FILE_VERSION, room, ParseUpgrade, entries);
    // Every record is parsed before any Add, so a failure leaves the catalogue untouched.
    if (status != DataFileStatus::Ok)
        return status;
    for (const UpgradeFileEntry& e : entries) {
        const auto flag = [&e](int k) { return FlagSet(e.flags, k); };
        // Bit 14 is passed before bit 13 because Add takes flag14 first, so bit 13 still lands in
        // flag13. Bit 15 sets isPilot and bit 23 sets printDescription. On an empty catalogue,
        // each id equals the record's position in the file.
        manager.Add(e.name, flag(0), e.cardLabel, e.value3, e.costFactor, e.maxCount, flag(1), flag(2), flag(3),
                    flag(4), flag(5), flag(6), e.value6, e.value7, e.value8, e.value9, e.value10, e.value11,
                    e.value12, flag(7), flag(8), flag(9), flag(10), flag(11), flag(12), flag(14), flag(13), flag(15),
                    flag(16), flag(17), e.command, flag(18), flag(19), flag(20), e.value14, e.value15, e.value16,
                    flag(21), flag(22), e.value17, flag(23), e.descriptionTitle, e.descriptionText,
                    e.descriptionCode);
    }
    // Reaching here means every entry was appended, since the room check keeps Add from refusing
    // any of them.
    return DataFileStatus::Ok;
}
