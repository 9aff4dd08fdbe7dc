/*
 * Holds the model library, which owns every model, and a filtered, sorted view of it (results)
 * made of pointers into that library. SetFilter copies the settings, treats an empty task or
 * affiliation group as all of it, works out which model types the squad kind and task admit, then
 * rebuilds the results through Passes in library order and sorts them. Sort reuses the column and
 * direction that SortByColumn last chose. The result accessors give 0 or null outside the list,
 * and the counting and costing helpers clamp their sums to the 32-bit int range.
 */
#include "library/model_list.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "catalogues/vocabulary.h"
#include "io/text_order.h"

namespace {

// Model tasks run 1 to 4, and task - 1 indexes taskFlags, whose order is attack, fire support,
// recon, transport.
constexpr int TASK_ATTACK = 1;
constexpr int TASK_TRANSPORT = 4;

// Transport capacity is the number of these entries.
constexpr int SA_TRANSPORT = 51;
// Bars a model from every squad but a primary Specialist squad.
constexpr int SA_62 = 62;

// Affiliation 9 is priced and counted apart by the generator.
constexpr int AFFILIATION_9 = 9;
// A model's own (custom) affiliation in older model files.
constexpr int AFFILIATION_CUSTOM = -1;

constexpr int DOCTRINE_2 = 2;
constexpr int DOCTRINE_3 = 3;

// Clamps a wide sum into the int32 range, so 3,000,000,000 becomes 2,147,483,647 instead of
// wrapping.
std::int32_t Saturate(long long value)
{
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

// The affiliation flag that admits an affiliation id, or -1 when none can.
int AffiliationFlagIndex(int id)
{
    // Ids 7 and the custom -1 share one flag. Any id outside 1..9 that is not -1 gives -1, and
    // Passes then refuses the model.
    switch (id) {
    case 1:
        return FA_1;
    case 8:
        return FA_8;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return id;  // FA_2 .. FA_6 sit at their own ids
    case 7:
    case AFFILIATION_CUSTOM:
        return FA_7;
    case AFFILIATION_9:
        return FA_9;
    default:
        return -1;
    }
}


}  // namespace

ModelList::ModelList() = default;

// A null model is ignored and null is returned. Otherwise the returned pointer stays valid until
// FreeModels, because moving the unique_ptr during vector growth does not move the model.
Model* ModelList::AppendModel(std::unique_ptr<Model> model)
{
    if (!model)
        return nullptr;
    library.push_back(std::move(model));
    return library.back().get();
}

void ModelList::FreeModels()
{
    // The results point into the library; they must not outlive it.
    results.clear();
    library.clear();
}

Model* ModelList::GetLibraryModel(int i) const
{
    if (i < 0 || i >= GetLibraryCount())
        return nullptr;
    return library[static_cast<std::size_t>(i)].get();
}

Model* ModelList::FindModelByName(const wxString& name) const
{
    for (const auto& model : library) {
        const wxString modelName = model->GetName();
        // The length test is only an early exit; the result is the same as the plain comparison.
        // With duplicate names, the first in library order wins.
        if (modelName.length() == name.length() && modelName == name)
            return model.get();
    }
    return nullptr;
}

void ModelList::SetFilter(bool officialOnly, int factionId, bool primarySquad, int squadTask, int tvMin, int tvMax,
                          int sizeMin, int sizeMax, bool taskAttack, bool taskFireSupport, bool taskRecon,
                          bool taskTransport, bool affiliation1, bool affiliation8, bool affiliation2,
                          bool affiliation3, bool affiliation4, bool affiliation5, bool affiliation6,
                          bool affiliation7, bool affiliation9, int infantryClass, int forcedType,
                          ReserveTableRef reserveTable, bool forcedTypeExclusive, int minTransportSA)
{
    ModelFilterSettings settings;
    settings.officialOnly = officialOnly;
    settings.factionId = factionId;
    settings.primarySquad = primarySquad;
    settings.squadTask = squadTask;
    settings.tvMin = tvMin;
    settings.tvMax = tvMax;
    settings.sizeMin = sizeMin;
    settings.sizeMax = sizeMax;
    // The argument order must match the array order: tasks are attack, fire support, recon,
    // transport, and affiliations are 1, 8, 2..7, 9.
    settings.taskFlags = {taskAttack, taskFireSupport, taskRecon, taskTransport};
    settings.affiliationFlags = {affiliation1, affiliation8, affiliation2, affiliation3, affiliation4,
                                 affiliation5, affiliation6, affiliation7, affiliation9};
    settings.infantryClass = infantryClass;
    settings.forcedType = forcedType;
    settings.reserveTable = std::move(reserveTable);
    settings.forcedTypeExclusive = forcedTypeExclusive;
    settings.minTransportSA = minTransportSA;
    SetFilter(settings);
}

void ModelList::SetFilter(const ModelFilterSettings& settings)
{
    filter = settings;
    auto& tasks = filter.taskFlags;
    auto& affiliations = filter.affiliationFlags;
    // An empty group means all of it.
    if (std::none_of(tasks.begin(), tasks.end(), [](bool b) { return b; }))
        tasks.fill(true);
    if (std::none_of(affiliations.begin(), affiliations.end(), [](bool b) { return b; }))
        affiliations.fill(true);

    // typeFlags is indexed by model type minus one, as IsTypeAllowed and the forced-type step
    // show, so this enum must follow MT_AIRCRAFT through MT_VEHICLE.
    enum { AIRCRAFT, ZEK, INFANTRY, VEHICLE };
    typeFlags.fill(false);
    // Opens Zek and vehicles, and aircraft only when asked; it never opens infantry.
    auto allowVehicles = [this](bool aircraft) {
        typeFlags[AIRCRAFT] = aircraft;
        typeFlags[ZEK] = true;
        typeFlags[VEHICLE] = true;
    };
    // A squad task not listed in either switch leaves every type closed, so no model passes unless
    // a forced type opens one below.
    if (filter.primarySquad) {
        switch (filter.squadTask) {
        case PS_ATTACK:
            allowVehicles(false);
            tasks[FT_TRANSPORT] = false;
            break;
        case PS_INFANTRY:
            typeFlags[INFANTRY] = true;
            break;
        case PS_MECH_INFANTRY:
            // For example, with only attack chosen, the squad admits infantry alone; adding
            // transport also opens aircraft, Zek and vehicles.
            if (tasks[FT_ATTACK])
                typeFlags[INFANTRY] = true;
            if (tasks[FT_TRANSPORT])
                allowVehicles(true);
            tasks[FT_FIRE_SUPPORT] = false;
            tasks[FT_RECON] = false;
            break;
        case PS_SPECIALIST:
            typeFlags.fill(true);
            break;
        default:
            break;
        }
    } else {
        switch (filter.squadTask) {
        case SS_FIRE_SUPPORT:
        case SS_RECON:
            allowVehicles(false);
            tasks[FT_TRANSPORT] = false;
            break;
        case SS_FLIGHT:
            typeFlags[AIRCRAFT] = true;
            tasks[FT_TRANSPORT] = false;
            break;
        case SS_MORTAR:
            if (tasks[FT_ATTACK] || tasks[FT_FIRE_SUPPORT] || tasks[FT_RECON])
                typeFlags[INFANTRY] = true;
            if (tasks[FT_TRANSPORT])
                allowVehicles(true);
            break;
        case SS_TRANSPORT:
            allowVehicles(true);
            break;
        default:
            break;
        }
    }

    // A forced type closes all non-infantry types, keeps infantry unless exclusive, and then opens
    // the forced type. A forced type outside the type range leaves at most infantry open.
    if (filter.forcedType != 0) {
        typeFlags[AIRCRAFT] = false;
        typeFlags[ZEK] = false;
        typeFlags[VEHICLE] = false;
        if (filter.forcedTypeExclusive)
            typeFlags[INFANTRY] = false;
        if (filter.forcedType >= MT_AIRCRAFT && filter.forcedType <= MT_VEHICLE)
            typeFlags[static_cast<std::size_t>(filter.forcedType - 1)] = true;
    }

    // Rebuilt in library order so that the stable sort keeps that order for equal keys.
    results.clear();
    for (const auto& model : library)
        if (Passes(*model))
            results.push_back(model.get());
    Sort();
}

bool ModelList::IsTypeAllowed(int type) const
{
    if (type < MT_AIRCRAFT || type > MT_VEHICLE)
        return false;
    return typeFlags[static_cast<std::size_t>(type - 1)];
}

bool ModelList::Passes(const Model& model) const
{
    // Counted once and used again by the reserve-table check on transports.
    const int capacity = model.CountSA(SA_TRANSPORT);
    if (capacity < filter.minTransportSA)
        return false;

    const int tv = model.GetTV();
    const int size = model.GetSize();
    if (tv < filter.tvMin || tv > filter.tvMax || size < filter.sizeMin || size > filter.sizeMax)
        return false;

    const int affiliationFlag = AffiliationFlagIndex(model.GetAffiliationId());
    if (affiliationFlag < 0 || !filter.affiliationFlags[static_cast<std::size_t>(affiliationFlag)])
        return false;

    const int task = model.GetTask();
    if (task < TASK_ATTACK || task > TASK_TRANSPORT || !filter.taskFlags[static_cast<std::size_t>(task - 1)])
        return false;
    // When a reserve table is set, a transport must also satisfy the table's ReserveExceeds test
    // for its own capacity and TV.
    if (task == TASK_TRANSPORT && filter.reserveTable.IsSet() && !filter.reserveTable.ReserveExceeds(capacity, tv))
        return false;

    const int type = model.GetType();
    if (!IsTypeAllowed(type))
        return false;
    // Infantry class 0 admits any class. Classes 1 to 3 must equal the movement class, and any
    // other value refuses all infantry.
    if (type == MT_INFANTRY && filter.infantryClass != 0) {
        if (filter.infantryClass < 1 || filter.infantryClass > 3)
            return false;
        if (model.GetMovementClass() != filter.infantryClass)
            return false;
    }

    const bool specialist = filter.primarySquad && filter.squadTask == PS_SPECIALIST;
    if (!specialist && model.HasSA(SA_62))
        return false;
    // The type flags may have opened vehicles for the transport slot, so the attack slot of a
    // mechanised infantry squad is held to infantry here. The mortar rule below does the same for
    // its non-transport tasks.
    if (filter.primarySquad && filter.squadTask == PS_MECH_INFANTRY && task == TASK_ATTACK && type != MT_INFANTRY)
        return false;
    if (!filter.primarySquad && filter.squadTask == SS_MORTAR && task != TASK_TRANSPORT && type != MT_INFANTRY)
        return false;
    if (type == MT_INFANTRY && task == TASK_TRANSPORT)
        return false;

    if (filter.officialOnly && !model.IsOfficial())
        return false;
    return true;
}

void ModelList::SortByColumn(int column)
{
    // Choosing the same column again reverses the direction; a new column starts ascending.
    if (column == sortColumn) {
        sortAscending = !sortAscending;
    } else {
        sortColumn = column;
        sortAscending = true;
    }
    Sort();
}

void ModelList::Sort()
{
    // A column outside the known range leaves the results in their current order.
    if (sortColumn < MS_NAME || sortColumn > MS_TV)
        return;
    // Equal keys keep their order in both directions: the library order after
    // a filter, the previous sort's order after a column change.
    if (sortColumn == MS_NAME) {
        // Each name is converted once to UTF-16 units, which are compared unit by unit, instead of
        // being converted again on every comparison.
        std::vector<std::pair<std::u16string, Model*>> keyed;
        keyed.reserve(results.size());
        for (Model* model : results)
            keyed.emplace_back(Utf16Units(model->GetName()), model);
        const bool ascending = sortAscending;
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a.first < b.first : b.first < a.first;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            results[i] = keyed[i].second;
        return;
    }
    const int column = sortColumn;
    auto key = [column](const Model* model) {
        switch (column) {
        case MS_TYPE:
            return model->GetType();
        case MS_TASK:
            return model->GetTask();
        case MS_SIZE:
            return model->GetSize();
        // Reached for MS_TV and for any other in-range column that is not named above.
        default:
            return model->GetTV();
        }
    };
    const bool ascending = sortAscending;
    std::stable_sort(results.begin(), results.end(), [&key, ascending](const Model* a, const Model* b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
}

Model* ModelList::GetResult(int i) const
{
    // An empty list or an index past the end gives null. A negative index reads the first result.
    if (results.empty() || i >= GetResultCount())
        return nullptr;
    return results[static_cast<std::size_t>(std::max(i, 0))];
}

wxString ModelList::GetResultName(int i) const
{
    const Model* model = GetResult(i);
    return model ? model->GetName() : wxString();
}

int ModelList::GetResultType(int i) const
{
    const Model* model = GetResult(i);
    return model ? model->GetType() : 0;
}

int ModelList::GetResultTask(int i) const
{
    const Model* model = GetResult(i);
    return model ? model->GetTask() : 0;
}

int ModelList::GetResultSize(int i) const
{
    const Model* model = GetResult(i);
    return model ? model->GetSize() : 0;
}

int ModelList::GetResultTV(int i) const
{
    const Model* model = GetResult(i);
    return model ? model->GetTV() : 0;
}

int ModelList::CountResultTransportSA(int i) const
{
    const Model* model = GetResult(i);
    return model ? model->CountSA(SA_TRANSPORT) : 0;
}

bool ModelList::HasResultWithAffiliation(int id) const
{
    return std::any_of(results.begin(), results.end(),
                       [id](const Model* model) { return model->GetAffiliationId() == id; });
}

// Counts how many of affiliations 1 to 8 appear among the results. The result is never below 1, so
// a list holding only affiliation 9 models, or nothing, gives 1.
int ModelList::CountResultAffiliations() const
{
    int count = 0;
    for (int id = 1; id <= 8; ++id)
        if (HasResultWithAffiliation(id))
            ++count;
    return std::max(count, 1);
}

// Each affiliation 9 model counts 1 and every other model counts weight. For example, with three
// results, one of them affiliation 9, and weight 4, the sum is 1 + 4 + 4 = 9.
int ModelList::GetWeightedCount(int weight) const
{
    long long sum = 0;
    for (const Model* model : results)
        sum += model->GetAffiliationId() == AFFILIATION_9 ? 1 : weight;
    return Saturate(sum);
}

// Walks the results in order and counts the model that takes the remainder below 1. For example,
// with budget 5, weight 2 and three models, the remainder goes 3, 1, then -1, so the count is 3.
int ModelList::CountAffordable(int weight, int budget) const
{
    if (budget < 1)
        return 0;
    long long remaining = budget;
    int count = 0;
    for (const Model* model : results) {
        remaining -= model->GetAffiliationId() == AFFILIATION_9 ? 1 : weight;
        ++count;
        if (remaining < 1)
            break;
    }
    return count;
}

// Uses a strict comparison, so the first of several equally cheap results is kept. An empty list
// gives null.
Model* ModelList::GetCheapestResult() const
{
    Model* cheapest = nullptr;
    for (Model* model : results)
        if (!cheapest || model->GetTV() < cheapest->GetTV())
            cheapest = model;
    return cheapest;
}

int ModelList::CostOf(int count, int unit)
{
    if (count < 1)
        return 0;
    return Saturate(static_cast<long long>(count) * unit);
}

// The first unit is priced apart. For example, count 3, unit 10 and first 25 give 25 + 2 × 10 =
// 45.
int ModelList::CostWithFirst(int count, int unit, bool withFirst, int first)
{
    if (count < 1)
        return 0;
    if (withFirst)
        return Saturate(first + static_cast<long long>(count - 1) * unit);
    return Saturate(static_cast<long long>(count) * unit);
}

// The checks run in order and the first match decides. Affiliation 9 passes while its filter flag
// is set. Squad class 0 with task PS_SPECIALIST under doctrine 3 admits affiliation 5 alone.
// Doctrine 2 also admits affiliation 4. Otherwise the affiliation must equal the faction, and the
// custom affiliation passes only for faction 7.
bool ModelList::IsModelAllowedForAffiliation(const Model* model, int factionId, int squadClass, int squadTask,
                                             int doctrineId) const
{
    if (!model)
        return false;
    const int affiliation = model->GetAffiliationId();
    if (affiliation == AFFILIATION_9 && filter.affiliationFlags[FA_9])
        return true;
    if (squadClass == 0 && squadTask == PS_SPECIALIST && doctrineId == DOCTRINE_3)
        return affiliation == 5;
    if (doctrineId == DOCTRINE_2 && affiliation == 4)
        return true;
    if (affiliation == factionId)
        return true;
    if (affiliation == AFFILIATION_CUSTOM)
        return factionId == 7;
    return false;
}
