#pragma once
// The random force generation run: from the Generation page's slider values it
// forms the model pools, weighs the squad kinds, and builds one squad per
// iteration with that kind's builder until an exit, a full force or the budget
// ends it. It writes every choice into its log lines.
//
// The run reaches the force only through a GenerationHost: the window's own
// routines (adding a squad with its grid row, the unit purchase and removal,
// the budget) in the program, a plain force model in the tests.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include <wx/string.h>

#include "generator/generator_tables.h"
#include "generator/reserve_table.h"

class Model;
class ModelList;
class Squad;
class SquadRoster;

// What the run reads of the page and the force header, once per run.
struct GenerationSettings {
    std::array<int, 28> slider{};  // bias slider values by slot (slot 3: the primary "Specialist")
    int tvpReserve = 10;
    int primarySecondary = 50;
    int dtBias = 5;
    int doctrineId = 0;
    int factionId = 7;        // a typed faction or none selected counts as 7
    bool officialOnly = true;
    std::array<int, 5> squadSize{};  // squadSize1 .. squadSize5 of the faction
};

class GenerationHost {
public:
    virtual ~GenerationHost() = default;
    // ForceBudget::GetRemainingForShare of the reserve.
    virtual int RemainingForShare(int reserve) = 0;
    // Adds a squad to the roster and to the pages as the generator adds it;
    // its index, or -1 when the roster refuses.
    virtual int AddSquad(int squadClass, int task) = 0;
    // The unit purchase, not interactive.
    virtual bool PurchaseUnit(int squadIndex, const Model* model) = 0;
    virtual void RemoveUnit(int squadIndex, int member) = 0;
    // The squad counts of the generator options (start of each iteration).
    virtual void SetSquadCounts() {}
    // The overspending box.
    virtual void ShowOverspent(const wxString& /*text*/) {}
    // The progress gauge: the TVP spent of the start budget.
    virtual void ShowProgress(int /*spent*/) {}
};

enum class GenerationOutcome {
    CannotGenerate,  // no primary kind has a weight: nothing built, no log
    Finished,        // the run ended (with or without squads)
};

// Pure parts of the builders.
// Units of a Transport squad for squadSize1: 4 up to 3, else at most 6.
int TransportSquadUnits(int squadSize1);
// The size band of a damage-track class: ZEK 2c-1..2c+4, Vehicle 2c-3..2c+2,
// Aircraft c..c+2.
void ClassSizeBand(int type, int cls, int& lo, int& hi);
// The custom label of a squad: "" while its label is the automatic one.
wxString CustomSquadLabel(const Squad* squad);

// The cheapest transports by capacity for a squad's infantry.
class TransportTable {
public:
    static constexpr int ROWS = ReserveTable::ROWS;
    static constexpr int NONE = 999999;
    TransportTable();
    // A transport of this capacity (already halved for powered infantry; capped
    // at 10) and value; kept when cheaper than the row's.
    void Offer(int capacity, int tv, const Model* model);
    // Per-place prices and the best capacity for every amount 1..10.
    void Complete();
    // The cost of carrying n infantry along column 0 (amounts above 10 are
    // carried ten at a time).
    long long CarryCost(int n) const;
    int BestCapacity(int amount) const;  // column 0, amount clamped to 1..10
    const Model* RowModel(int capacity) const;
    int Cell(int row, int col) const { return cells[row][col]; }
    const std::int32_t* RowMajor() const { return &cells[0][0]; }

private:
    std::int32_t cells[ROWS][ROWS];
    const Model* models[ROWS] = {};
};

// The capacities of the transports that carry nobody, in the order they are
// found: going from capacity 13 down to 1, each transport takes SA-9 infantry
// (two places each) while there are any, else the other infantry. Capacities
// above 13 count as 13.
std::vector<int> ExcessTransportCapacities(int sa9Infantry, int otherInfantry,
                                           const std::vector<int>& transportCapacities);

class GenerationRun {
public:
    GenerationRun(GenerationHost& host, const SquadRoster& roster, ModelList& library,
                  const GenerationClassTables& classTables, const GenerationSettings& settings);

    // The pools, the kind weights and the main loop. Log lines are appended to
    // Log() from its current end.
    GenerationOutcome Run();

    std::vector<wxString>& Log() { return log; }
    int GetStartBudget() const { return startBudget; }

private:
    // One model pool: the filter arguments that differ between the pools.
    struct PoolFilter {
        bool primary = true;
        int task = 1;
        int sizeMin = 1;
        int sizeMax = 12;
        std::array<bool, 4> tasks{};
        int type = 0;
        int infantryClass = 0;
        bool useReserve = false;
        int minCapacity = 0;
        int affiliation = 0;  // 0: the faction flags; else only this one (and 9)

        PoolFilter& Tasks(std::initializer_list<int> list)
        {
            tasks = {};
            for (int t : list)
                tasks[static_cast<std::size_t>(t - 1)] = true;
            return *this;
        }
    };

    void FormPools();
    void WeighKinds();
    void BuildPrimary(int kind);
    void BuildSecondary(int kind);

    // Builders.
    void BuildCoreAndAlternative(int which);
    void BuildTransportSquad();
    void BuildInfantry();
    void BuildFlight();
    void BuildSpecialist();
    void BuildCarriedInfantry(bool mortar);

    // Shared steps.
    void Filter(const PoolFilter& pool, int tvMax);
    const Model* DrawUnit(const PoolFilter& pool, int tvMax, const std::array<int, 9>* factionRow, int keptCount,
                          bool refilter, const Model* fallback, int refilterTvMax = -1);
    std::array<int, 9> FactionWeightsOfResults() const;
    int AddSquad(int squadClass, int task, const wxString& fullLine, int& kindWeight);
    void Exit(const wxString& code, std::initializer_list<wxString> lines);
    bool Buy(int squadIndex, const Model* model, const wxString& prefix);
    int Remaining() { return host.RemainingForShare(settings.tvpReserve); }
    int Size(int which) const;

    GenerationHost& host;
    const SquadRoster& roster;
    ModelList& library;
    const GenerationClassTables& classTables;
    GenerationSettings settings;
    ReserveTable reserveTable;
    std::vector<wxString> log;

    std::array<bool, 9> factionFlags{};   // by affiliation id 1..8 (index 0 unused)
    std::array<int, 9> factionWeights{};  // by affiliation id 1..8
    int startBudget = 0;
    int remaining = 0;
    bool stop = false;

    // Pool weights, affiliation counts and faction rows.
    enum Pools {
        P_ZEK_ATTACK, P_ZEK_ATTACK5, P_ZEK_SPEC, P_ZEK_FS, P_ZEK_RECON,
        P_VEH_ATTACK, P_VEH_ATTACK5, P_VEH_SPEC, P_VEH_FS, P_VEH_RECON,
        P_INF_PRIMARY,                   // + class - 1
        P_INF_SPEC = P_INF_PRIMARY + 3,  // + class - 1
        P_INF_MORTAR = P_INF_SPEC + 3,   // + class - 1
        P_SPEC_AIR = P_INF_MORTAR + 3,
        P_FLIGHT,
        P_TRANS_ZEK, P_TRANS_VEH, P_TRANS_AIR,
        P_COUNT
    };
    std::array<int, P_COUNT> poolWeight{};
    std::array<int, P_COUNT> poolAffiliations{};
    std::array<std::array<int, 9>, P_COUNT> poolFactionRow{};
    int TransportPool(int type) const;

    // Kind weights.
    int wAttack = 0, wInfantry = 0, wMechInfantry = 0, wSpecialist = 0;
    int wFireSupport = 0, wFlight = 0, wMortar = 0, wRecon = 0, wTransport = 0;
    int wSpecHeavy = 0, wSpecAir = 0, wSpecInfantry = 0;
};
