/*
 * Runs one random force generation. Run reads the budget, FormPools filters the model library once
 * per pool and gives a pool its slider weight only when results exist, WeighKinds turns those
 * pools into squad-kind weights, and the loop picks primary or secondary and a kind per iteration
 * for a builder. The ModelList holds the single current filter: each Filter call replaces the
 * results that later reads (counts, affiliations, draws) depend on. Force changes and the budget
 * go only through the GenerationHost. It also holds pure helpers for transport squad size, class
 * size bands, the cheapest-carrier TransportTable and the transports left empty.
 */
#include "generator/generation_run.h"

#include <algorithm>
#include <climits>

#include "force/squad.h"
#include "force/squad_roster.h"
#include "generator/generation_log.h"
#include "generator/random_draws.h"
#include "library/model_list.h"
#include "model/model_record.h"

namespace {

// Indices into settings.slider. Slots 12 to 19 are reached through kFactionSlot, and 23 and 24 as
// SLOT_LIGHT_INFANTRY plus class minus one.
constexpr int SLOT_ATTACK = 0, SLOT_INFANTRY = 1, SLOT_MECH = 2, SLOT_SPECIALIST = 3;
constexpr int SLOT_FIRE_SUPPORT = 4, SLOT_FLIGHT = 5, SLOT_MORTAR = 6, SLOT_RECON = 7, SLOT_TRANSPORT = 8;
constexpr int SLOT_SPEC_HEAVY = 9, SLOT_SPEC_AIR = 10, SLOT_SPEC_INFANTRY = 11;
constexpr int SLOT_HEAVY_ZEK = 20, SLOT_HEAVY_VEHICLE = 21, SLOT_LIGHT_INFANTRY = 22;
constexpr int SLOT_TRANS_ZEK = 25, SLOT_TRANS_VEHICLE = 26, SLOT_TRANS_AIR = 27;
// Type codes given to PoolFilter::type. A type of 0 leaves the type open.
constexpr int AIRCRAFT = 1, ZEK = 2, INFANTRY = 3, VEHICLE = 4;

// The Faction Bias slot of each affiliation 1..8.
constexpr int kFactionSlot[9] = {0, 12, 14, 15, 16, 17, 18, 19, 13};
// The filter's flag of each affiliation 1..9.
constexpr int kAffiliationFlag[10] = {-1, FA_1, FA_2, FA_3, FA_4, FA_5, FA_6, FA_7, FA_8, FA_9};

// Passes the weights of affiliations 1 to 8, and index 0 is ignored. DrawUnit treats a result of
// -1 as no faction picked.
int PickOf(const std::array<int, 9>& row)
{
    return PickWeighted(row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8]);
}

}  // namespace

// ---------------------------------------------------------------- pure parts

int TransportSquadUnits(int squadSize1)
{
    // A squadSize1 of 2 gives 4 units, 5 gives 5 and 9 gives 6.
    return squadSize1 <= 3 ? 4 : std::min(squadSize1, 6);
}

// For class 3: vehicle 3 to 8, aircraft 3 to 5, and any other type 5 to 10.
void ClassSizeBand(int type, int cls, int& lo, int& hi)
{
    if (type == VEHICLE) {
        lo = 2 * cls - 3;
        hi = 2 * cls + 2;
    } else if (type == AIRCRAFT) {
        lo = cls;
        hi = cls + 2;
    } else {
        lo = 2 * cls - 1;
        hi = 2 * cls + 4;
    }
}

wxString CustomSquadLabel(const Squad* squad)
{
    // A null squad also gives an empty label, so a failed lookup writes an empty log line.
    if (!squad || squad->HasAutoLabel())
        return wxString();
    return squad->GetLabel();
}

TransportTable::TransportTable()
{
    // Every cell starts at NONE, so a capacity with no offer keeps that price and loses each
    // comparison in Complete.
    for (auto& row : cells)
        std::fill(std::begin(row), std::end(row), NONE);
}

void TransportTable::Offer(int capacity, int tv, const Model* model)
{
    // A negative capacity is dropped. Larger capacities fold into the last row and compete with
    // it.
    if (capacity < 0)
        return;
    capacity = std::min(capacity, ROWS - 1);
    // The comparison is strict, so on equal values the first model offered keeps the row.
    if (tv < cells[capacity][1]) {
        cells[capacity][1] = tv;
        models[capacity] = model;
    }
}

void TransportTable::Complete()
{
    // Column 1 holds the row's whole price. Column c (c up to r) is the price per place when c
    // places are used, rounded up: price 7, c 3 gives 3. Past the capacity a column repeats its
    // left neighbour. The widening keeps price + c - 1 from overflowing.
    for (int r = 1; r < ROWS; ++r)
        for (int c = 2; c < ROWS; ++c) {
            const std::int32_t price = cells[r][1];
            cells[r][c] = c <= r ? static_cast<std::int32_t>((static_cast<long long>(price) + c - 1) / c)
                                 : cells[r][c - 1];
        }
    // Column 0 of row d stores the capacity with the lowest per-place price for d infantry. The
    // comparison is strict and starts from row 1, so on ties the smaller capacity wins. For amount
    // 3, a row 2 priced 4 (2 per place) beats a row 3 priced 9 (3).
    for (int d = 1; d < ROWS; ++d) {
        int best = 1;
        for (int r = 2; r < ROWS; ++r)
            if (cells[r][d] < cells[best][d])
                best = r;
        cells[d][0] = best;
    }
}

int TransportTable::BestCapacity(int amount) const
{
    return cells[std::clamp(amount, 1, ROWS - 1)][0];
}

long long TransportTable::CarryCost(int n) const
{
    long long cost = 0;
    long long left = n;
    // Greedy: the loop takes the best capacity for what is left (at most ROWS - 1 at a time) and
    // pays that row's whole price. Before Complete, column 0 holds NONE, so the guard stops at
    // once and the cost is 0.
    while (left > 0) {
        const int p = BestCapacity(static_cast<int>(std::min<long long>(left, ROWS - 1)));
        if (p < 1 || p >= ROWS)
            break;
        cost += cells[p][1];
        left -= p;
    }
    return cost;
}

const Model* TransportTable::RowModel(int capacity) const
{
    // Out-of-range or never-offered capacities give null.
    return capacity >= 0 && capacity < ROWS ? models[capacity] : nullptr;
}

std::vector<int> ExcessTransportCapacities(int sa9Infantry, int otherInfantry,
                                           const std::vector<int>& transportCapacities)
{
    // Capacities are clamped into 0 to 13. Bucket 0 is never walked, so zero-capacity transports
    // are never reported.
    constexpr int TOP = 13;
    int count[TOP + 1] = {};
    for (int c : transportCapacities)
        ++count[std::clamp(c, 0, TOP)];
    std::vector<int> excess;
    // Largest capacities come first. An SA-9 takes two places, so a transport seats cap/2 of them,
    // and capacity 1 falls through to other infantry. For SA-9 3, other 0 and capacities {5,4,1}:
    // 5 takes 2, 4 takes 1, and 1 carries nobody, so the result is [1].
    for (int cap = TOP; cap >= 1; --cap)
        for (int t = 0; t < count[cap]; ++t) {
            bool carries = false;
            if (sa9Infantry > 0 && cap >= 2) {
                const int k = std::min(sa9Infantry, cap / 2);
                sa9Infantry -= k;
                carries = true;
            } else if (otherInfantry > 0) {
                otherInfantry -= std::min(otherInfantry, cap);
                carries = true;
            }
            if (!carries)
                excess.push_back(cap);
        }
    return excess;
}

// ---------------------------------------------------------------- the run

GenerationRun::GenerationRun(GenerationHost& h, const SquadRoster& r, ModelList& l,
                             const GenerationClassTables& tables, const GenerationSettings& s)
    : host(h), roster(r), library(l), classTables(tables), settings(s)
{
    // A faction is enabled exactly when its slider weight is above zero. Index 0 stays unused.
    for (int a = 1; a <= 8; ++a) {
        factionWeights[a] = settings.slider[kFactionSlot[a]];
        factionFlags[a] = factionWeights[a] > 0;
    }
}

int GenerationRun::Size(int which) const
{
    // Sizes are read without bounds from the factions file.
    return std::clamp(settings.squadSize[static_cast<std::size_t>(which - 1)], 0, Squad::MAX_MEMBERS);
}

int GenerationRun::TransportPool(int type) const
{
    // Any type other than aircraft or ZEK maps to the vehicle transport pool.
    return type == AIRCRAFT ? P_TRANS_AIR : type == ZEK ? P_TRANS_ZEK : P_TRANS_VEH;
}

// Builds the whole filter afresh, replacing the library's previous results. tvMin is always 0.
void GenerationRun::Filter(const PoolFilter& pool, int tvMax)
{
    ModelFilterSettings f;
    f.officialOnly = settings.officialOnly;
    f.factionId = settings.factionId;
    f.primarySquad = pool.primary;
    f.squadTask = pool.task;
    f.tvMin = 0;
    f.tvMax = tvMax;
    f.sizeMin = pool.sizeMin;
    f.sizeMax = pool.sizeMax;
    f.taskFlags = pool.tasks;
    // A pool affiliation of 1 to 9 enables only that one. Otherwise the faction flags from the
    // sliders apply.
    if (pool.affiliation > 0 && pool.affiliation <= 9) {
        f.affiliationFlags[static_cast<std::size_t>(kAffiliationFlag[pool.affiliation])] = true;
    } else {
        for (int a = 1; a <= 8; ++a)
            f.affiliationFlags[static_cast<std::size_t>(kAffiliationFlag[a])] = factionFlags[a];
    }
    // Affiliation 9 stays enabled whatever the pool or sliders say.
    f.affiliationFlags[FA_9] = true;
    f.infantryClass = pool.infantryClass;
    f.forcedType = pool.type;
    f.forcedTypeExclusive = pool.type != 0;
    if (pool.useReserve)
        f.reserveTable = ReserveTableRef(&reserveTable);
    f.minTransportSA = pool.minCapacity;
    library.SetFilter(f);
}

std::array<int, 9> GenerationRun::FactionWeightsOfResults() const
{
    // Only affiliations present in the current results keep their weight, so PickOf cannot choose
    // one with no models. This reflects whichever Filter ran last.
    std::array<int, 9> row{};
    for (int a = 1; a <= 8; ++a)
        row[a] = library.HasResultWithAffiliation(a) ? factionWeights[a] : 0;
    return row;
}

// Filters, picks a faction from the given row or the results' row, and when refilter is set
// narrows to that faction (plus 9) at refilterTvMax if given. It then draws r up to the weighted
// total and returns the result at CountAffordable(n, r) - 1. An empty weighting returns the
// fallback.
const Model* GenerationRun::DrawUnit(const PoolFilter& pool, int tvMax, const std::array<int, 9>* factionRow,
                                     int keptCount, bool refilter, const Model* fallback, int refilterTvMax)
{
    Filter(pool, tvMax);
    const std::array<int, 9> row = factionRow ? *factionRow : FactionWeightsOfResults();
    const int f = PickOf(row);
    if (f != -1 && refilter) {
        PoolFilter one = pool;
        one.affiliation = f;
        Filter(one, refilterTvMax >= 0 ? refilterTvMax : tvMax);
    }
    // A positive keptCount overrides the results' affiliation count, and n is never below 1.
    const int n = std::max(1, keptCount > 0 ? keptCount : library.CountResultAffiliations());
    const int total = library.GetWeightedCount(n);
    if (total < 1)
        return fallback;
    const int r = RandomUpTo(total);
    return library.GetResult(library.CountAffordable(n, r) - 1);
}

// Only sets stop. Run checks it after the current attempt and leaves the loop.
void GenerationRun::Exit(const wxString& code, std::initializer_list<wxString> lines)
{
    log.push_back("Exit Code: " + code);
    for (const wxString& line : lines)
        log.push_back(line);
    stop = true;
}

// When the host refuses the squad, the line is logged and the caller's kind weight is zeroed so
// the kind is never drawn again. Run's availability checks then see that. On success the custom
// label is logged, even when empty.
int GenerationRun::AddSquad(int squadClass, int task, const wxString& fullLine, int& kindWeight)
{
    const int index = host.AddSquad(squadClass, task);
    if (index < 0) {
        log.push_back(fullLine);
        kindWeight = 0;
        return -1;
    }
    log.push_back(CustomSquadLabel(roster.GetSquad(index)));
    return index;
}

// The model's name is logged even when the purchase fails. A null model logs nothing.
bool GenerationRun::Buy(int squadIndex, const Model* model, const wxString& prefix)
{
    if (!model)
        return false;
    const bool bought = host.PurchaseUnit(squadIndex, model);
    log.push_back(prefix + model->GetName());
    return bought;
}

void GenerationRun::FormPools()
{
    const int tvMax = startBudget;
    // Each pool is filtered at the start budget. Its weight is the slider value when any model
    // matches, else 0. The count and row flags capture affiliations and faction rows while that
    // pool's filter is still the current one.
    auto form = [&](int pool, const PoolFilter& filter, int weight, bool count, bool row) {
        Filter(filter, tvMax);
        poolWeight[pool] = library.GetResultCount() > 0 ? weight : 0;
        if (count)
            poolAffiliations[pool] = library.CountResultAffiliations();
        if (row)
            poolFactionRow[pool] = FactionWeightsOfResults();
    };
    const int* s = settings.slider.data();

    struct Heavy {
        int slot, type, lo, hi, first;
    };
    // ZEK sizes run 3 to 12 and vehicles 1 to 8. The five pools fill first to first+4 in the
    // enum's order: attack, attack of affiliation 5, specialist, fire support and recon.
    const Heavy heavies[2] = {{SLOT_HEAVY_ZEK, ZEK, 3, 12, P_ZEK_ATTACK}, {SLOT_HEAVY_VEHICLE, VEHICLE, 1, 8, P_VEH_ATTACK}};
    for (const Heavy& h : heavies) {
        if (s[h.slot] <= 0)
            continue;
        PoolFilter p;
        p.type = h.type;
        p.sizeMin = h.lo;
        p.sizeMax = h.hi;
        p.primary = true;
        p.task = 1;
        p.Tasks({1});
        form(h.first, p, s[h.slot], false, false);
        // The affiliation-5 copy is taken before p's task changes. Later pools reuse p, keeping
        // every field not reassigned.
        PoolFilter p5 = p;
        p5.affiliation = 5;
        form(h.first + 1, p5, s[h.slot], false, false);
        p.task = 4;
        p.Tasks({1, 2, 3});
        form(h.first + 2, p, s[h.slot], false, false);
        p.primary = false;
        p.task = 1;
        p.Tasks({2});
        form(h.first + 3, p, s[h.slot], false, false);
        p.task = 4;
        p.Tasks({3});
        form(h.first + 4, p, s[h.slot], false, false);
    }
    // Light infantry classes 1 to 3 read slots 22 to 24, and each takes size 3 only.
    for (int c = 1; c <= 3; ++c) {
        const int slot = SLOT_LIGHT_INFANTRY + c - 1;
        if (s[slot] <= 0)
            continue;
        PoolFilter p;
        p.type = INFANTRY;
        p.infantryClass = c;
        p.sizeMin = p.sizeMax = 3;
        p.primary = true;
        p.task = 2;
        p.Tasks({1});
        form(P_INF_PRIMARY + c - 1, p, s[slot], true, true);
        p.task = 4;
        p.Tasks({1, 2, 3});
        form(P_INF_SPEC + c - 1, p, s[slot], false, false);
        p.primary = false;
        p.task = 3;
        p.Tasks({2});
        form(P_INF_MORTAR + c - 1, p, s[slot], true, false);
    }
    if (s[SLOT_SPEC_AIR] > 0) {
        PoolFilter p;
        p.type = AIRCRAFT;
        p.sizeMin = 2;
        p.sizeMax = 6;
        p.primary = true;
        p.task = 4;
        p.Tasks({1, 2, 3});
        form(P_SPEC_AIR, p, s[SLOT_SPEC_AIR], false, false);
    }
    if (s[SLOT_FLIGHT] > 0) {
        PoolFilter p;
        p.type = AIRCRAFT;
        p.sizeMin = 2;
        p.sizeMax = 6;
        p.primary = false;
        p.task = 2;
        p.Tasks({1, 2, 3});
        form(P_FLIGHT, p, s[SLOT_FLIGHT], false, false);
    }
    const struct {
        int slot, type, pool;
    } transports[3] = {{SLOT_TRANS_ZEK, ZEK, P_TRANS_ZEK}, {SLOT_TRANS_VEHICLE, VEHICLE, P_TRANS_VEH},
                       {SLOT_TRANS_AIR, AIRCRAFT, P_TRANS_AIR}};
    for (const auto& t : transports) {
        if (s[t.slot] <= 0)
            continue;
        PoolFilter p;
        p.type = t.type;
        p.primary = false;
        p.task = 3;
        p.Tasks({4});
        // A minimum capacity of 1 keeps only models that carry someone.
        p.minCapacity = 1;
        form(t.pool, p, s[t.slot], true, true);
    }
}

// A kind weight is its slider value only when some pool serving it has models. Mech infantry needs
// infantry and transports, and mortar needs transports and a mortar pool.
void GenerationRun::WeighKinds()
{
    const int* s = settings.slider.data();
    const auto& w = poolWeight;
    auto when = [](bool condition, int value) { return condition ? value : 0; };
    const bool infantry = w[P_INF_PRIMARY] + w[P_INF_PRIMARY + 1] + w[P_INF_PRIMARY + 2] > 0;
    const bool transports = w[P_TRANS_ZEK] + w[P_TRANS_VEH] + w[P_TRANS_AIR] > 0;

    wAttack = when(w[P_ZEK_ATTACK] + w[P_VEH_ATTACK] > 0, s[SLOT_ATTACK]);
    bool specialist = false;
    // Under doctrine 3 a specialist depends on the affiliation-5 attack pools. Otherwise a fresh
    // primary filter with capacity at least 1 decides, which also replaces the library's results.
    if (settings.doctrineId == 3) {
        specialist = w[P_ZEK_ATTACK5] + w[P_VEH_ATTACK5] > 0;
    } else {
        PoolFilter p;
        p.primary = true;
        p.task = 4;
        p.Tasks({1, 2, 3, 4});
        p.minCapacity = 1;
        Filter(p, startBudget);
        specialist = library.GetResultCount() > 0;
    }
    wSpecialist = when(specialist, s[SLOT_SPECIALIST]);
    wSpecHeavy = when(w[P_ZEK_SPEC] + w[P_VEH_SPEC] > 0, s[SLOT_SPEC_HEAVY]);
    wSpecAir = when(w[P_SPEC_AIR] > 0, s[SLOT_SPEC_AIR]);
    wSpecInfantry = when(w[P_INF_SPEC] + w[P_INF_SPEC + 1] + w[P_INF_SPEC + 2] > 0, s[SLOT_SPEC_INFANTRY]);
    wInfantry = when(infantry, s[SLOT_INFANTRY]);
    wMechInfantry = when(infantry && transports, s[SLOT_MECH]);
    wFireSupport = when(w[P_ZEK_FS] + w[P_VEH_FS] > 0, s[SLOT_FIRE_SUPPORT]);
    wFlight = when(w[P_FLIGHT] > 0, s[SLOT_FLIGHT]);
    wMortar = when(transports && w[P_INF_MORTAR] + w[P_INF_MORTAR + 1] + w[P_INF_MORTAR + 2] > 0, s[SLOT_MORTAR]);
    wRecon = when(w[P_ZEK_RECON] + w[P_VEH_RECON] > 0, s[SLOT_RECON]);
    wTransport = when(transports, s[SLOT_TRANSPORT]);
}

GenerationOutcome GenerationRun::Run()
{
    // The budget is taken from the host's share after the reserve, once for the progress base and
    // once as the working value.
    startBudget = remaining = Remaining();
    FormPools();
    WeighKinds();
    // Without any primary weight the run returns before writing any log line.
    if (wAttack + wInfantry + wMechInfantry + wSpecialist == 0)
        return GenerationOutcome::CannotGenerate;

    bool secondaryAvailable = wFireSupport + wFlight + wMortar + wRecon + wTransport > 0;
    bool primaryAvailable = true;
    // Drawn once before the loop, it only affects iteration 0.
    const bool specialistFirst = wSpecialist >= RandomUpTo(100);
    int previousKind = -1;
    bool previousPrimary = true;
    const bool doctrine9 = settings.doctrineId == 9;

    for (int iteration = 0;; ++iteration) {
        remaining = Remaining();
        const int before = remaining;
        const int squadsBefore = roster.GetSquadCount();
        int kind = -1;
        bool primary = true;
        const bool flightDoctrine = doctrine9 && wFlight > 0;

        // Kind 4 is recorded so that a later overspending text names "Specialist". Doctrine 3
        // builds it through the core-and-alternative builder's variant 1.
        if (iteration == 0 && specialistFirst) {
            kind = 4;
            if (settings.doctrineId == 3)
                BuildCoreAndAlternative(1);
            else
                BuildSpecialist();
        } else {
            host.SetSquadCounts();
            const int P = roster.GetPrimaryCount();
            const int S = roster.GetSecondaryCount();
            // 1 primary, 0 secondary, -1 none (an exit was logged).
            auto noPrimaryRule = [&]() {
                // With doctrine 9 and flights, a secondary is allowed while 2P > S, otherwise
                // while P > S. Failing that, the run exits: P 2 and S 2 without doctrine 9 gives
                // G01.
                if (flightDoctrine) {
                    if (2 * P > S)
                        return 0;
                    Exit("G02", {"Cannot Create Secondary Squad."});
                    return -1;
                }
                if (P > S)
                    return 0;
                Exit("G01", {"Cannot Create Secondary Squad."});
                return -1;
            };
            auto roll = [&]() { return RollPercent(settings.primarySecondary) ? 1 : 0; };
            int choice;
            // With no secondaries, a primary is built if possible. With no primaries, the rule
            // above decides. Under doctrine 9, a primary is forced when S equals 2P. Otherwise the
            // roll applies only while P > S: P 1 and S 1 forces a primary.
            if (!secondaryAvailable)
                choice = primaryAvailable ? 1 : noPrimaryRule();
            else if (!primaryAvailable)
                choice = noPrimaryRule();
            else if (flightDoctrine)
                choice = 2 * P == S ? 1 : roll();
            else
                choice = P > S ? roll() : 1;

            if (choice == 1) {
                primary = true;
                // The primary draw offers kinds 1 to 3 only. A result with no builder leaves the
                // iteration without a squad.
                kind = PickWeighted(wAttack, wInfantry, wMechInfantry, 0, 0, 0, 0, 0);
            } else if (choice == 0) {
                primary = false;
                kind = PickWeighted(wFireSupport, wFlight, wMortar, wRecon, wTransport, 0, 0, 0);
                // Under doctrine 9, when the secondaries outside list 2 number exactly P, Flight
                // (kind 2) is forced.
                if (doctrine9 && kind != -1 && S - roster.GetListCount(Squad::CLASS_SECONDARY, 2) == P)
                    kind = 2;
            }
            if (choice != -1) {
                // A budget driven negative by the previous iteration is reported with that
                // iteration's kind, and the build still proceeds.
                if (remaining < 0) {
                    const wxString text =
                        GenerationOverspentText(remaining, GeneratedKindName(previousPrimary, previousKind));
                    log.push_back(text);
                    host.ShowOverspent(text);
                }
                if (primary)
                    BuildPrimary(kind);
                else
                    BuildSecondary(kind);
            }
        }

        // Availability can only turn off. It is re-checked after each builder, since refusals zero
        // kind weights.
        primaryAvailable = primaryAvailable && (wAttack != 0 || wInfantry != 0 || wMechInfantry != 0);
        secondaryAvailable = secondaryAvailable &&
                             (wFireSupport != 0 || wFlight != 0 || wMortar != 0 || wRecon != 0 || wTransport != 0);
        // Once primaries are out, the run goes on only while secondaries remain and the counts are
        // unbalanced. Otherwise it exits with G03.
        if (!primaryAvailable) {
            const int P = roster.GetPrimaryCount();
            const int S = roster.GetSecondaryCount();
            // The Flight weight as the attempt left it: a full Flight list has
            // set it to 0, and the doctrine-9 count then no longer applies.
            const bool flightsCounted = doctrine9 && wFlight > 0;
            const bool moreSecondaries =
                secondaryAvailable && (flightsCounted ? 2 * P != S + roster.GetFireSupportCount() : P != S);
            if (!moreSecondaries) {
                Exit("G03", {"Max Squads Purchased."});
                break;
            }
        }
        // Set by Exit, whether from the choice rule or inside a builder.
        if (stop)
            break;
        // A squad that cost nothing (models of TV 0) would come again and again.
        if (roster.GetSquadCount() > squadsBefore && Remaining() >= before)
            break;
        host.ShowProgress(startBudget - Remaining());
        // Kept for the next iteration's overspending text.
        previousKind = kind;
        previousPrimary = primary;
    }
    return GenerationOutcome::Finished;
}

void GenerationRun::BuildPrimary(int kind)
{
    // Kind 1 builds attack through variant 0, 2 infantry, and 3 carried infantry without mortar.
    // Other kinds build nothing.
    switch (kind) {
    case 1: BuildCoreAndAlternative(0); break;
    case 2: BuildInfantry(); break;
    case 3: BuildCarriedInfantry(false); break;
    default: break;
    }
}

void GenerationRun::BuildSecondary(int kind)
{
    // Fire Support uses variant 3 and Recon variant 2, and Mortar is carried infantry with mortar.
    // Unknown kinds, including -1, build nothing.
    switch (kind) {
    case 1: BuildCoreAndAlternative(3); break;
    case 2: BuildFlight(); break;
    case 3: BuildCarriedInfantry(true); break;
    case 4: BuildCoreAndAlternative(2); break;
    case 5: BuildTransportSquad(); break;
    default: break;
    }
}
