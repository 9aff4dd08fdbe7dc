// The squad builders of the generation run: one squad per call, its log lines,
// its purchases through the host, and its exit when it cannot go on.
#include <algorithm>

#include "force/squad.h"
#include "force/squad_roster.h"
#include "generator/generation_log.h"
#include "generator/generation_run.h"
#include "generator/random_draws.h"
#include "library/model_list.h"
#include "model/model_record.h"

namespace {

// The weight picks below put the air, ZEK and vehicle weights in positions 1, 2 and 4 and use the
// result as a type, matching these numbers.
constexpr int AIRCRAFT = 1, ZEK = 2, INFANTRY = 3, VEHICLE = 4;
constexpr int SA_TRANSPORT = 51;
constexpr int SA_TWO_PLACES = 9;

// A missing model counts as TV 0, so a failed draw takes nothing off remaining.
int TVOf(const Model* model) { return model ? model->GetTV() : 0; }

}  // namespace

// which: 0 Attack, 1 the doctrine-3 Specialist squad, 2 Recon, 3 Fire Support.
void GenerationRun::BuildCoreAndAlternative(int which)
{
    // Holds one row per squad kind. A row gives the list the squad goes to (class and task), the
    // pools for the ZEK or vehicle pick, the task sets of the core units and of the alternative
    // first unit, and the prefix, exit code and log texts.
    struct Kind {
        bool primary;
        int task;
        const char* code;
        int zekPool, vehiclePool;
        std::initializer_list<int> core, alternative;
        const char* firstPrefix;
        const char* exitCode;
        const char* fullLine;
        const char* tooExpensive;
        const char* failure;
    };
    static const Kind kinds[4] = {
        {true, 1, "A", P_ZEK_ATTACK, P_VEH_ATTACK, {1}, {2, 3}, "Alt Buy: ", "A", "Attack Squad Max Reached.",
         "Min Attack Squad Too Expensive.", "Attack Purchase Failure."},
        {true, 4, "S", P_ZEK_ATTACK5, P_VEH_ATTACK5, {1}, {2, 3}, "Alt Buy: ", "SA", "Specialist Squad Max Reached.",
         "Min Attack Squad Too Expensive.", "Attack Purchase Failure."},
        {false, 4, "R", P_ZEK_RECON, P_VEH_RECON, {3}, {1, 2}, "Alt Buy: ", "R", "Recon Squad Max Reached.",
         "Min Recon Squad Too Expensive.", "Recon Purchase Failure."},
        {false, 1, "FS", P_ZEK_FS, P_VEH_FS, {2}, {1, 3}, "Buy Alt: ", "FS", "Fire Support Squad Max Reached!",
         "Min Fire Support Squad Too Expensive.", "Fire Support Purchase Failure."},
    };
    const Kind& k = kinds[which];
    // The weight of the chosen kind is bound by reference and passed to AddSquad.
    int& kindWeight = which == 0 ? wAttack : which == 1 ? wSpecialist : which == 2 ? wRecon : wFireSupport;
    const bool doctrine7 = settings.doctrineId == 7;
    const wxString code = k.exitCode;
    // Fire Support exits with its code only; the other kinds add a log line.
    auto notAvailable = [&]() {
        if (which == 3)
            Exit(code + "01", {});
        else
            Exit(code + "01", {"Units not available."});
    };

    log.push_back(GenerationSeparator(k.code));
    // Under doctrine 7 the squad buys one unit fewer than the drawn size.
    int n = Size(1) - (doctrine7 ? 1 : 0);
    // Only this kind's ZEK and vehicle weights are set, so the pick is one of those two types.
    const int type = PickWeighted(0, poolWeight[k.zekPool], 0, poolWeight[k.vehiclePool], 0, 0, 0, 0);
    const int cls = PickClass(classTables, type, settings.dtBias - 1);
    // ClassSizeBand narrows the 1 to 12 band for the drawn type and class.
    int lo = 1, hi = 12;
    ClassSizeBand(type, cls, lo, hi);

    PoolFilter core;
    core.primary = k.primary;
    core.task = k.task;
    core.type = type;
    core.Tasks(k.core);
    if (which == 1)
        core.affiliation = 5;
    const Model* cheapest = nullptr;
    // Widens the size band by 2 on each side, kept within 1 to 12, until the filter finds a model.
    // A band of 5 to 7 is tried as 5..7, 3..9, 1..11 and 1..12 before the kind exits with code 01.
    for (;;) {
        core.sizeMin = lo;
        core.sizeMax = hi;
        Filter(core, remaining);
        cheapest = library.GetCheapestResult();
        if (cheapest)
            break;
        if (lo <= 1 && hi >= 12) {
            notAvailable();
            return;
        }
        lo = std::max(1, lo - 2);
        hi = std::min(12, hi + 2);
    }
    const int coreTV = cheapest->GetTV();

    // The alternative keeps every core filter setting but swaps in the kind's alternative tasks.
    PoolFilter alternativePool = core;
    alternativePool.Tasks(k.alternative);
    Filter(alternativePool, remaining);
    const Model* alternative = nullptr;
    bool counted = false;
    int minimumCost = 0;
    // An alternative first unit is only considered for squads of more than three units. It is
    // counted in the minimum cost when the core's cheapest model costs more and doctrine 7 is not
    // active. CostWithFirst receives that flag along with the alternative's TV.
    if (library.GetResultCount() > 0 && n > 3) {
        alternative = library.GetCheapestResult();
        counted = coreTV > alternative->GetTV() && !doctrine7;
        minimumCost = ModelList::CostWithFirst(n, coreTV, counted, alternative->GetTV());
    } else {
        minimumCost = ModelList::CostOf(n, coreTV);
    }
    // A squad that costs nothing (no units, or models of TV 0) would be bought forever.
    if (minimumCost <= 0) {
        notAvailable();
        return;
    }
    // This check comes before any squad is added, so exit 02 leaves the roster unchanged.
    if (minimumCost > remaining) {
        Exit(code + "02", {k.tooExpensive, GenerationCostsLine(minimumCost, remaining)});
        return;
    }
    // AddSquad gets the kind's full-list text and weight; a negative index ends the build with
    // nothing bought.
    const int index = AddSquad(k.primary ? Squad::CLASS_PRIMARY : Squad::CLASS_SECONDARY, k.task, k.fullLine, kindWeight);
    if (index < 0)
        return;

    // Only the Specialist kind (which 1) passes false as DrawUnit's refilter argument.
    const bool refilter = which != 1;
    if (alternative) {
        PoolFilter wide = core;
        wide.Tasks({1, 2, 3});
        // The first unit may cost up to what is left after reserving the core's cheapest TV for
        // each of the other n - 1 units: remaining 100, n 4 and core TV 15 give a limit of 55. Its
        // floor model is the alternative when that was counted, and otherwise the core's cheapest.
        const int limit = remaining - (n - 1) * coreTV;
        const Model* unit = DrawUnit(wide, limit, nullptr, 0, refilter, counted ? alternative : cheapest);
        if (!Buy(index, unit, k.firstPrefix))
            Exit(code + "03", {k.failure});
        remaining -= TVOf(unit);
        // The first unit is one of the n, so the core loop buys one fewer.
        --n;
    }
    for (int u = 0; u < n; ++u) {
        // Each draw leaves the cheapest core TV for each unit still to come, so the last unit may
        // spend everything that is left.
        const int limit = remaining - (n - 1 - u) * coreTV;
        const Model* unit = DrawUnit(core, limit, nullptr, 0, refilter, cheapest);
        if (!Buy(index, unit, "Buy: "))
            Exit(code + "04", {k.failure});
        remaining -= TVOf(unit);
    }
}

void GenerationRun::BuildTransportSquad()
{
    log.push_back(GenerationSeparator("T"));
    // The unit count comes from TransportSquadUnits applied to the drawn size.
    const int units = TransportSquadUnits(Size(1));
    // Picks air, ZEK or vehicle carriers by the transport pool weights.
    const int type = PickWeighted(poolWeight[P_TRANS_AIR], poolWeight[P_TRANS_ZEK], 0, poolWeight[P_TRANS_VEH], 0, 0, 0, 0);
    PoolFilter pool;
    pool.primary = false;
    pool.task = 5;
    pool.type = type;
    pool.Tasks({4});
    // The filter sets minCapacity 1 together with the transport task set.
    pool.minCapacity = 1;
    Filter(pool, remaining);
    const Model* cheapest = library.GetCheapestResult();
    if (!cheapest) {
        Exit("T03", {"Units not available."});
        return;
    }
    const int minimumCost = ModelList::CostOf(units, cheapest->GetTV());
    if (minimumCost <= 0) {
        Exit("T03", {"Units not available."});
        return;
    }
    if (minimumCost > remaining) {
        Exit("T01", {"Min Transport Squad Too Expensive.", GenerationCostsLine(minimumCost, remaining)});
        return;
    }
    const int index = AddSquad(Squad::CLASS_SECONDARY, 5, "Transport Squad Max Reached.", wTransport);
    if (index < 0)
        return;
    // The affiliation kept for the transport pool of the drawn type is passed to every draw.
    const int kept = poolAffiliations[static_cast<std::size_t>(TransportPool(type))];
    for (int u = 0; u < units; ++u) {
        // As in the core squads, each draw leaves the cheapest TV for every unit still to buy.
        const int limit = remaining - (units - 1 - u) * cheapest->GetTV();
        const Model* unit = DrawUnit(pool, limit, nullptr, kept, true, cheapest);
        if (!Buy(index, unit, "Buy: "))
            Exit("T02", {"Transport Purchase Failure."});
        remaining -= TVOf(unit);
    }
}

void GenerationRun::BuildInfantry()
{
    log.push_back(GenerationSeparator("I"));
    // Only the three primary infantry pool weights are set, so the class is 1, 2 or 3; a failed
    // pick below 1 exits with I03.
    const int cls = PickWeighted(poolWeight[P_INF_PRIMARY], poolWeight[P_INF_PRIMARY + 1],
                                 poolWeight[P_INF_PRIMARY + 2], 0, 0, 0, 0, 0);
    PoolFilter pool;
    pool.primary = true;
    pool.task = 2;
    pool.type = INFANTRY;
    pool.infantryClass = cls;
    pool.Tasks({1});
    Filter(pool, remaining);
    const Model* cheapest = library.GetCheapestResult();
    if (!cheapest || cls < 1) {
        Exit("I03", {"Infantry not available."});
        return;
    }
    const int cheapTV = cheapest->GetTV();
    // Class 3 infantry take their size from Size(3), the other classes from Size(2).
    const int n = cls == 3 ? Size(3) : Size(2);
    const int minimumCost = ModelList::CostOf(n, cheapTV);
    if (minimumCost <= 0) {
        Exit("I03", {"Infantry not available."});
        return;
    }
    if (minimumCost > remaining) {
        Exit("I01", {"Min Infantry Squad Too Expensive.", GenerationCostsLine(minimumCost, remaining)});
        return;
    }
    const int index = AddSquad(Squad::CLASS_PRIMARY, 2, "Infantry Squad Max Reached.", wInfantry);
    if (index < 0)
        return;
    // Doctrine 4 buys two units beyond the size, and the minimum cost does not include them.
    const int units = settings.doctrineId == 4 ? n + 2 : n;
    const int poolTV = remaining;
    // slack is the budget above the minimum. Each draw may cost the cheapest TV plus the slack
    // that is left, and a dearer unit uses up its excess. With remaining 120, a minimum of 80 and
    // cheapest TV 20, the first draw may cost up to 60; buying a 35 leaves slack 25, so the next
    // draw may cost up to 45.
    int slack = remaining - minimumCost;
    // Index of this class's pool row, used for both the faction row and the kept affiliation.
    const std::size_t p = static_cast<std::size_t>(P_INF_PRIMARY + cls - 1);
    for (int u = 0; u < units; ++u) {
        // The pool limit stays at the TV that was available when the loop started.
        const Model* unit =
            DrawUnit(pool, poolTV, &poolFactionRow[p], poolAffiliations[p], true, cheapest, slack + cheapTV);
        if (TVOf(unit) > cheapTV)
            slack -= TVOf(unit) - cheapTV;
        if (!Buy(index, unit, "Buy: "))
            Exit("I02", {"Infantry Purchase Failure."});
        remaining -= TVOf(unit);
    }
}

void GenerationRun::BuildFlight()
{
    log.push_back(GenerationSeparator("F"));
    const int cls = PickClass(classTables, AIRCRAFT, settings.dtBias - 1);
    int lo = 1, hi = 3;
    ClassSizeBand(AIRCRAFT, cls, lo, hi);
    // The flight has two aircraft, or one under doctrine 7, and each model is filtered against an
    // equal share of the TV.
    const int d = settings.doctrineId == 7 ? 1 : 2;
    const int limit = remaining / d;

    PoolFilter pool;
    pool.primary = false;
    pool.task = 2;
    pool.type = AIRCRAFT;
    pool.Tasks({1, 2, 3});
    // After each filter the tried band is narrowed to 2..6. After a miss it is widened by one on
    // each side, and the build exits once it is below 2 and above 6. Starting at 1..3, the tries
    // are 1..3, 1..4, 1..5 and 1..6 before exit F01. A hit at 1..3 continues with the band 2..3.
    for (;;) {
        pool.sizeMin = lo;
        pool.sizeMax = hi;
        Filter(pool, limit);
        lo = std::max(lo, 2);
        hi = std::min(hi, 6);
        if (library.GetResultCount() > 0)
            break;
        --lo;
        ++hi;
        if (lo < 2 && hi > 6) {
            Exit("F01", {"Units not available."});
            return;
        }
    }
    pool.sizeMin = lo;
    pool.sizeMax = hi;

    // Finds the cheapest TV for each of tasks 1 to 3 within the share. A task is affordable when d
    // of its cheapest models fit the remaining TV.
    int price[4] = {};
    bool affordable[4] = {};
    bool any = false;
    for (int t = 1; t <= 3; ++t) {
        PoolFilter one = pool;
        one.Tasks({t});
        Filter(one, limit);
        price[t] = TVOf(library.GetCheapestResult());
        affordable[t] = remaining >= d * price[t];
        any = any || affordable[t];
    }
    if (!any) {
        Exit("F04", {"Min Flight Squad Too Expensive.", GenerationCostsLine(0, remaining)});
        return;
    }
    PoolFilter affordablePool = pool;
    // Only the affordable tasks stay in the task set; the fourth entry is always false.
    affordablePool.tasks = {affordable[1], affordable[2], affordable[3], false};
    Filter(affordablePool, limit);
    int task = 0;
    // The task is taken from a randomly drawn affordable model at index RandomUpTo(count) - 1. If
    // that gives no usable affordable task, the first affordable task in the order 1, 2, 3 is
    // used.
    if (library.GetResultCount() > 0) {
        const Model* drawn = library.GetResult(RandomUpTo(library.GetResultCount()) - 1);
        task = drawn ? drawn->GetTask() : 0;
    }
    if (task < 1 || task > 3 || !affordable[task])
        task = affordable[1] ? 1 : affordable[2] ? 2 : 3;

    PoolFilter taskPool = pool;
    taskPool.Tasks({task});
    // With two aircraft, the first must leave the task's cheapest price for the second: remaining
    // 90 and price 30 give a first limit of 60.
    int firstLimit = d == 2 ? remaining - price[task] : remaining;
    Filter(taskPool, firstLimit);
    if (library.GetResultCount() == 0) {
        Exit("F03", {"Units not available."});
        return;
    }
    const int index = AddSquad(Squad::CLASS_SECONDARY, 2, "Flight Squad Max Reached.", wFlight);
    if (index < 0)
        return;
    int unitLimit = firstLimit;
    for (int a = 0; a < d; ++a) {
        // The second aircraft may find nothing within what the first left: the
        // flight then ends with one aircraft rather than buy a model that is not there.
        Filter(taskPool, unitLimit);
        const Model* cheapest = library.GetCheapestResult();
        if (!cheapest)
            break;
        const Model* unit = DrawUnit(taskPool, unitLimit, nullptr, 0, true, cheapest);
        if (!Buy(index, unit, "Buy: "))
            Exit("F02", {"Flight Purchase Failure."});
        remaining -= TVOf(unit);
        // The second aircraft may use all that the first left.
        unitLimit = remaining;
    }
}

void GenerationRun::BuildSpecialist()
{
    log.push_back(GenerationSeparator("S"));
    // atStart is kept for the cost line of exit S05, while squadBudget shrinks with each purchase
    // alongside remaining.
    const int atStart = remaining;
    int squadBudget = remaining;
    int index = -1;
    // Draws up to four units, stopping when stop is set or when a check exits.
    for (int draw = 0; draw < 4 && !stop; ++draw) {
        // u is 1 for air, 2 for heavy and 3 for infantry. Heavy units then pick ZEK or vehicle,
        // and infantry also pick a class and a transport type.
        const int u = PickWeighted(wSpecAir, wSpecHeavy, wSpecInfantry, 0, 0, 0, 0, 0);
        int type = 0;
        int infantryClass = 0;
        int transportType = 0;
        if (u == 1) {
            type = AIRCRAFT;
        } else if (u == 2) {
            type = PickWeighted(0, poolWeight[P_ZEK_SPEC], 0, poolWeight[P_VEH_SPEC], 0, 0, 0, 0);
        } else if (u == 3) {
            type = INFANTRY;
            infantryClass = PickWeighted(poolWeight[P_INF_SPEC], poolWeight[P_INF_SPEC + 1],
                                         poolWeight[P_INF_SPEC + 2], 0, 0, 0, 0, 0);
            transportType = PickWeighted(poolWeight[P_TRANS_AIR], poolWeight[P_TRANS_ZEK], 0,
                                         poolWeight[P_TRANS_VEH], 0, 0, 0, 0);
        }
        // A failed weight pick (-1) ends the squad with S02.
        if (u == -1 || type == -1) {
            Exit("S02", {"Units not available."});
            break;
        }
        PoolFilter pool;
        pool.primary = true;
        pool.task = 4;
        pool.type = type;
        pool.infantryClass = std::max(infantryClass, 0);
        pool.Tasks({1, 2, 3});
        const Model* unit = DrawUnit(pool, squadBudget, nullptr, 0, true, nullptr);
        if (!unit) {
            Exit("S02", {"Units not available."});
            break;
        }
        int price = unit->GetTV();
        const Model* transport = nullptr;
        if (u == 3) {
            PoolFilter carrier;
            carrier.primary = true;
            carrier.task = 4;
            carrier.type = transportType;
            carrier.Tasks({4});
            // Infantry whose model has SA_TWO_PLACES need a carrier with at least two places, and
            // the carrier must fit in the budget left after the infantry.
            carrier.minCapacity = unit->HasSA(SA_TWO_PLACES) ? 2 : 1;
            const int limit = squadBudget - unit->GetTV();
            Filter(carrier, limit);
            // The log notes an empty carrier pool, but the draw is still tried and exits with S01
            // if it finds nothing.
            if (library.GetResultCount() == 0)
                log.push_back("Pre-Check - Transport Units NOT Found.");
            const std::size_t p = static_cast<std::size_t>(TransportPool(transportType));
            transport = DrawUnit(carrier, limit, &poolFactionRow[p], 0, true, nullptr);
            if (!transport) {
                Exit("S01", {"Units not available."});
                break;
            }
            price += transport->GetTV();
        }
        // price covers the infantry and its carrier together.
        if (price > squadBudget) {
            Exit("S05", {"Min Specialist Squad Too Expensive.", GenerationCostsLine(price, atStart)});
            break;
        }
        // The squad is added only after the first unit has passed every check, so an exit on the
        // first draw leaves no empty squad.
        if (index < 0) {
            index = AddSquad(Squad::CLASS_PRIMARY, 4, "Specialist Squad Max Reached.", wSpecialist);
            if (index < 0)
                return;
        }
        if (!Buy(index, unit, "Buy: "))
            Exit("S03", {"Specialist Squad Purchase Failure."});
        if (transport && !Buy(index, transport, "Trans Buy: "))
            Exit("S04", {"Specialist Squad Transport Purchase Failure."});
        squadBudget -= price;
        remaining -= price;
    }
}

void GenerationRun::BuildCarriedInfantry(bool mortar)
{
    // Mortar squads are secondary and use the mortar infantry pools, while Mech Infantry squads
    // are primary and use the primary infantry pools; both are task 3.
    const wxString code = mortar ? "M" : "MI";
    const wxString failure = mortar ? "Mortar Purchase Failure." : "Mech Infantry Purchase Failure.";
    const int infantryPools = mortar ? P_INF_MORTAR : P_INF_PRIMARY;
    const int squadClass = mortar ? Squad::CLASS_SECONDARY : Squad::CLASS_PRIMARY;
    log.push_back(GenerationSeparator(code));

    const int cls = PickWeighted(poolWeight[static_cast<std::size_t>(infantryPools)],
                                 poolWeight[static_cast<std::size_t>(infantryPools + 1)],
                                 poolWeight[static_cast<std::size_t>(infantryPools + 2)], 0, 0, 0, 0, 0);
    // Class 3 is powered infantry: each unit takes two transport places, so carriers need capacity
    // 2 and their places are halved.
    const bool powered = cls == 3;
    PoolFilter infantry;
    infantry.primary = !mortar;
    infantry.task = 3;
    infantry.type = INFANTRY;
    infantry.infantryClass = std::max(cls, 0);
    infantry.Tasks({mortar ? 2 : 1});
    Filter(infantry, remaining);
    // A failed class pick leaves no cheapest model, so infantryCost is 0 and the build exits
    // below.
    const Model* cheapest = cls > 0 ? library.GetCheapestResult() : nullptr;
    const int cheapTV = TVOf(cheapest);
    const int n = mortar ? Size(5) : Size(4);
    const int units = !mortar && settings.doctrineId == 4 ? n + 2 : n;
    // Costs are kept in long long so that n times a large TV cannot overflow int.
    long long infantryCost = cheapest ? static_cast<long long>(n) * cheapTV : 0;

    const int type = PickWeighted(poolWeight[P_TRANS_AIR], poolWeight[P_TRANS_ZEK], 0, poolWeight[P_TRANS_VEH], 0, 0, 0, 0);
    PoolFilter carriers;
    carriers.primary = !mortar;
    carriers.task = 3;
    carriers.type = type;
    carriers.Tasks({4});
    carriers.minCapacity = powered ? 2 : 1;
    Filter(carriers, remaining);
    if (library.GetResultCount() == 0) {
        if (mortar)
            Exit("M01", {"No Transports Available."});
        else
            Exit("MI01", {"Transports not available."});
        return;
    }
    TransportTable table;
    // Each carrier is entered with its places, its TV and its model; places are halved for powered
    // infantry, so 5 transport SA carry 2. The completed table is loaded into reserveTable for the
    // transport purchases and gives the cost of carrying all units.
    for (int i = 0; i < library.GetResultCount(); ++i) {
        int capacity = library.CountResultTransportSA(i);
        if (powered)
            capacity /= 2;
        table.Offer(capacity, library.GetResultTV(i), library.GetResult(i));
    }
    table.Complete();
    reserveTable.Load(powered, table.RowMajor());
    const long long transportCost = table.CarryCost(units);

    // The Mortar squad's alternative first unit.
    const Model* alternative = nullptr;
    bool alternativeCounted = false;
    // A Mortar squad of more than three infantry may buy one unit from tasks 1 and 3 first. A
    // cheaper candidate replaces one cheapest unit in the cost: n 5, cheapest 10 and candidate 8
    // give 4 × 10 + 8 = 48. A dearer candidate is only kept when the squad with it and its
    // transports still fits the remaining TV.
    if (mortar && n > 3 && cheapest) {
        PoolFilter alternativePool = infantry;
        alternativePool.Tasks({1, 3});
        Filter(alternativePool, remaining);
        const Model* candidate = library.GetCheapestResult();
        if (candidate) {
            const long long withIt = static_cast<long long>(n - 1) * cheapTV + candidate->GetTV();
            if (candidate->GetTV() < cheapTV) {
                alternative = candidate;
                alternativeCounted = true;
                infantryCost = withIt;
            } else if (withIt + transportCost <= remaining) {
                alternative = candidate;
            }
        }
    }

    // The exit is logged first, followed by a line for each cost that came out as 0.
    if (infantryCost <= 0 || transportCost <= 0) {
        std::vector<wxString> lines;
        Exit(mortar ? "M06" : "MI05", {});
        if (infantryCost <= 0)
            log.push_back("Infantry not available.");
        if (transportCost <= 0)
            log.push_back("Transports not available.");
        return;
    }
    if (infantryCost + transportCost > remaining) {
        // The sum is capped at INT32_MAX before the cast to int for the cost line.
        Exit(mortar ? "M02" : "MI02", {mortar ? "Min Mortar Squad Too Expensive." : "Min Mech Infantry Squad Too Expensive.",
                                       GenerationCostsLine(static_cast<int>(std::min<long long>(infantryCost + transportCost, INT32_MAX)), remaining)});
        return;
    }
    int& kindWeight = mortar ? wMortar : wMechInfantry;
    const int index = AddSquad(squadClass, 3, mortar ? "Mortar Squad Max Reached." : "Mech Infantry Squad Max Reached.",
                               kindWeight);
    if (index < 0)
        return;

    const int kept = poolAffiliations[static_cast<std::size_t>(infantryPools + cls - 1)];
    // Each infantry draw leaves the cheapest TV for each infantry still to come plus the whole
    // transport cost. The limit is computed in long long and clamped into int range.
    for (int u = 0; u < units; ++u) {
        const long long limit = static_cast<long long>(remaining) - static_cast<long long>(cheapTV) * (units - 1 - u) -
                                transportCost;
        const int cappedLimit = static_cast<int>(std::clamp<long long>(limit, INT32_MIN, INT32_MAX));
        const Model* unit = nullptr;
        // Only the first draw uses the alternative, drawing from the wide task pool with the
        // alternative as floor model when it was counted.
        if (u == 0 && alternative) {
            PoolFilter wide = infantry;
            wide.Tasks({1, 2, 3});
            unit = DrawUnit(wide, cappedLimit, nullptr, kept, true, alternativeCounted ? alternative : cheapest);
        } else {
            unit = DrawUnit(infantry, cappedLimit, nullptr, kept, true, cheapest);
        }
        if (!Buy(index, unit, "Inf Buy: "))
            Exit(mortar ? (u == 0 ? "M03" : "M04") : "MI03", {failure});
        remaining -= TVOf(unit);
    }

    // The transports, each within what the infantry still to carry needs.
    int toCarry = units;
    // The transport budget is what Remaining() reports after the infantry purchases, and toCarry
    // starts at the planned unit count.
    int budget = Remaining();
    PoolFilter reserved = carriers;
    reserved.useReserve = true;
    while (toCarry > 0) {
        // Reserves are recomputed for the current budget and the places still needed before each
        // filter; the reserved filter has useReserve set.
        reserveTable.ComputeReserves(budget, toCarry);
        Filter(reserved, budget);
        const Model* transport = nullptr;
        int capacity = 0;
        // When the filtered pool is empty, the table's best row for the places still needed is
        // bought instead. If that row has no model, the loop stops.
        if (library.GetResultCount() == 0) {
            log.push_back((mortar ? wxString("Mortar - Not detecting Infantry Transports.\nRemaining TV: ")
                                  : wxString("Mech Infantry - Not detecting Infantry Transports!\nRemaining TV: ")) +
                          wxString::Format("%i\nInf Needing Trans: %i", budget, toCarry));
            capacity = table.BestCapacity(toCarry);
            transport = table.RowModel(capacity);
            if (!transport)
                break;
        } else {
            transport = DrawUnit(reserved, budget, nullptr, 0, true, library.GetCheapestResult());
            if (!transport)
                break;
            // Places carried come from the model's SA_TRANSPORT count, halved for powered
            // infantry.
            capacity = transport->CountSA(SA_TRANSPORT);
            if (powered)
                capacity /= 2;
        }
        budget -= transport->GetTV();
        remaining -= transport->GetTV();
        if (!Buy(index, transport, "Trans Buy: "))
            Exit(mortar ? "M05" : "MI04", {failure});
        // A refused transport still counts as carrying its places, so that a
        // transport that is always refused cannot keep the loop going.
        toCarry -= std::max(capacity, 1);
    }

    // Transports that carry nobody are sold back.
    const Squad* squad = roster.GetSquad(index);
    if (!squad)
        return;
    // The squad's first CountInfantry() members are treated as its infantry, and those with
    // MemberHasSA9 are counted apart from the rest. Every member from there on is taken as a
    // transport, with its place count.
    const int infantryMembers = squad->CountInfantry();
    int sa9 = 0;
    for (int j = 0; j < infantryMembers; ++j)
        if (squad->MemberHasSA9(j))
            ++sa9;
    std::vector<int> capacities;
    for (int j = infantryMembers; j < squad->GetMemberCount(); ++j)
        capacities.push_back(squad->CountMemberTransportSA(j));
    // ExcessTransportCapacities names the capacities of the transports to sell. For each one, the
    // first transport member with that capacity is removed through the host; when it names 13, any
    // member above 13 also matches. The squad is looked up again each time because a removal
    // shifts the members after it.
    for (int capacity : ExcessTransportCapacities(sa9, infantryMembers - sa9, capacities)) {
        log.push_back("Selling Back Excess Transport.");
        const Squad* now = roster.GetSquad(index);
        const int first = now->CountInfantry();
        for (int j = first; j < now->GetMemberCount(); ++j) {
            const int c = now->CountMemberTransportSA(j);
            if (c == capacity || (capacity == 13 && c > 13)) {
                host.RemoveUnit(index, j);
                break;
            }
        }
    }
}
