// One random force generation run at TVP 3,000 and 30,000 over a library of
// 2,000 models (heavy units, infantry, aircraft and transports of every
// affiliation), with the page's default settings. The force model is the plain
// roster and budget; the window's refreshes are not part of the figure.

#include <memory>

#include <benchmark/benchmark.h>

#include "force/force_budget.h"
#include "force/squad_roster.h"
#include "generator/generation_run.h"
#include "generator/random_draws.h"
#include "library/model_list.h"
#include "saved_files/model_builder.h"

namespace {

// Fulfils GenerationHost with a bare SquadRoster and ForceBudget, so each timed run covers the
// run's own work plus this bookkeeping, and nothing else. Spent TV goes into the budget's first
// spent figure; the other two stay 0.
class PlainHost : public GenerationHost {
public:
    // The total reaches the budget as text, as a typed field would give it: 3000 becomes "3000".
    explicit PlainHost(int total) { budget.SetTotalFromText(wxString::Format("%i", total)); }
    int RemainingForShare(int reserve) override { return budget.GetRemainingForShare(reserve); }
    int AddSquad(int squadClass, int task) override { return roster.AddSquad(squadClass, task); }
    // Never refuses a purchase: the model is put in the squad and its TV is added to the spent
    // total.
    bool PurchaseUnit(int squadIndex, const Model* model) override
    {
        roster.AddModelToSquad(model, squadIndex);
        budget.AddSpent(model->GetTV(), 0, 0);
        return true;
    }
    void RemoveUnit(int squadIndex, int member) override
    {
        // The TV is read before RemoveMember, because afterwards that index no longer holds this
        // member.
        budget.AddSpent(-roster.GetMember(squadIndex, member)->GetModel().GetTV(), 0, 0);
        roster.RemoveMember(squadIndex, member);
    }
    SquadRoster roster;
    ForceBudget budget;
};

ModelList& Library()
{
    // Built on the first call only and kept for the whole process, so both arguments run over the
    // same 2,000 models. Each benchmark builds it before its timed loop.
    static ModelList library;
    if (library.GetLibraryCount() == 0) {
        for (int i = 0; i < 2000; ++i) {
            ModelBuilder b;
            // Example: for i = 7, the affiliation is 1 + 7 % 9 = 8 and the TV is 20 + 259 % 180 =
            // 99. TVs stay within 20..199.
            b.Name(wxString::Format("Model %04d", i)).Official(true).Affiliation(1 + i % 9).TV(20 + (i * 37) % 180);
            // i % 5 cycles through five model shapes. In the default case, i = 9 gives type 4 (odd
            // i), size 1 + 9 % 8 = 2 and 1 + 9 % 6 = 4 copies of SA 51.
            switch (i % 5) {
            case 0: b.Type(2).Task(1 + i % 3).Size(3 + i % 10); break;
            case 1: b.Type(4).Task(1 + i % 3).Size(1 + i % 8); break;
            case 2: b.Type(3).Task(1 + i % 3).Size(3).MovementClass(1 + i % 3); break;
            case 3: b.Type(1).Task(1 + i % 3).Size(2 + i % 5); break;
            default:
                b.Type(i % 2 ? 4 : 2).Task(4).Size(1 + i % 8);
                for (int c = 0; c < 1 + i % 6; ++c)
                    b.SA(51);
                break;
            }
            library.AppendModel(std::make_unique<Model>(b.Build()));
        }
    }
    return library;
}

GenerationSettings Defaults()
{
    GenerationSettings s;
    const int sliders[28] = {50, 35, 15, 0, 60, 10, 15, 15, 0, 0, 0, 0, 14, 14,
                             14, 14, 14, 14, 14, 0, 50, 50, 45, 35, 20, 30, 50, 20};
    // The array length and the loop bound must both stay 28.
    for (int i = 0; i < 28; ++i)
        s.slider[static_cast<std::size_t>(i)] = sliders[i];
    s.factionId = 7;
    s.officialOnly = true;
    s.squadSize = {6, 10, 8, 6, 4};
    return s;
}

void BM_GenerationRun(benchmark::State& state)
{
    ModelList& library = Library();
    const GenerationClassTables tables;
    const GenerationSettings settings = Defaults();
    long squads = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        // The seed rises by one each iteration, so iterations draw different sequences. Runs still
        // repeat from process to process, because the seed always starts at 1.
        SetRandomEngineState(seed++);
        // A fresh host per iteration starts with an empty roster and a budget of state.range(0),
        // either 3000 or 30000.
        PlainHost host(static_cast<int>(state.range(0)));
        GenerationRun run(host, host.roster, library, tables, settings);
        run.Run();
        squads += host.roster.GetSquadCount();
        // Reading the log's size keeps the run's output observed, so the run cannot be optimised
        // away.
        benchmark::DoNotOptimize(run.Log().size());
    }
    // Squads averaged per iteration: 10 iterations totalling 120 squads report 12.
    state.counters["squads"] = benchmark::Counter(static_cast<double>(squads) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GenerationRun)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
