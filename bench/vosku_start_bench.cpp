// How long the force manager takes from its start to its shown main window
// with 2,000 generated models in its library, against the same start with no
// models, measured in turn in the same run (under Xvfb). "ratio" is the
// median start with the models over the median start without them.

#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/filefn.h>

#include "bench_floor.h"
#include "window_bench_main.h"
#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "io/data_file.h"
#include "sample_base/sample_base.h"
#include "saved_files/generated_models.h"
#include "temp_base_folder.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

namespace {

constexpr int MODEL_COUNT = 2000;

// A sample base folder, with count generated models besides the sample's own.
std::unique_ptr<TempBaseFolder> MakeBase(int count)
{
    auto base = std::make_unique<TempBaseFolder>();
    if (!WriteSampleBaseFolder(base->Path()))
        return nullptr;
    WeaponManager weapons;
    SAManager sas;
    FactionTable factions;
    if (count > 0 &&
        (LoadWeaponsFile(DataFilePath(base->Path(), DataFile::Weapons), weapons, AppKind::ForceManager) !=
             DataFileStatus::Ok ||
         LoadSAFile(DataFilePath(base->Path(), DataFile::SpecialAbilities), sas) != DataFileStatus::Ok ||
         LoadFactionsFile(DataFilePath(base->Path(), DataFile::Factions), factions, AppKind::ForceManager) !=
             DataFileStatus::Ok))
        return nullptr;
    for (int i = 0; i < count; ++i) {
        const wxString folder = i % 2 == 0 ? "models/official/" : "models/user/";
        base->Write(folder + wxString::Format("generated model %05d.zmd", i),
                    ModelFileBytes(GeneratedModel(weapons, sas, factions.GetFactionCount(), i),
                                   GeneratedModelVersion(i)));
    }
    return base;
}

// Starts the program's window in a base folder and closes it again; the
// seconds until it was shown.
double StartIn(const TempBaseFolder& base)
{
    wxSetWorkingDirectory(base.Path());
    const auto start = bench::Clock::now();
    DRAMIKFrame* frame = CreateMainWindow<DRAMIKFrame>();
    const double seconds = bench::SecondsSince(start);
    if (frame)
        frame->Destroy();
    wxTheApp->ProcessIdle();
    return frame ? seconds : -1.0;
}

void BM_VoskuStart(benchmark::State& state)
{
    const auto empty = MakeBase(0);
    const auto full = MakeBase(MODEL_COUNT);
    if (!empty || !full) {
        state.SkipWithError("the base folders could not be written");
        return;
    }
    std::vector<double> withModels;
    std::vector<double> without;
    for (auto _ : state) {
        state.PauseTiming();
        without.push_back(StartIn(*empty));
        state.ResumeTiming();
        withModels.push_back(StartIn(*full));
    }
    state.counters["start_ms"] = bench::Median(withModels) * 1e3;
    state.counters["empty_start_ms"] = bench::Median(without) * 1e3;
    state.counters["ratio"] = bench::Median(withModels) / bench::Median(without);
}

BENCHMARK(BM_VoskuStart)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, [] {});
}
