// How long the force manager takes to read its model library at start: a
// sample base folder with 2,000 or 20,000 generated model files (half
// official, half user), read with the sample catalogues. Reports the time per
// file, both for the whole start-up load (listing, reading, checks, load log)
// and for the checks alone on bytes already in memory. The whole load is
// measured against its floor in the same run: listing the two folders and
// reading every file's bytes with plain system calls, timed in turn with each
// load; "ratio" is the median load over the median floor. The files stay in
// the page cache after the first pass, so the figures leave out cold disk
// reads.

#include <algorithm>
#include <map>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include "bench_floor.h"
#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "io/data_file.h"
#include "library/model_file_reader.h"
#include "library/model_library.h"
#include "library/model_list.h"
#include "sample_base/sample_base.h"
#include "saved_files/generated_models.h"
#include "saved_files/model_file_fixture.h"
#include "temp_base_folder.h"

namespace {


// The generated base folder and the catalogues read from it.
struct Library {
    TempBaseFolder base;
    std::unique_ptr<WeaponManager> weapons = std::make_unique<WeaponManager>();
    std::unique_ptr<SAManager> sas = std::make_unique<SAManager>();
    std::unique_ptr<FactionTable> factions = std::make_unique<FactionTable>();
    std::vector<std::string> files;  // the bytes of every model file
    int count = 0;
    bool ok = false;
};

// One generated library per size, made when a benchmark first asks for it.
std::map<int, std::unique_ptr<Library>> libraries;

bool Prepare(Library& lib, int count)
{
    lib.count = count;
    const wxString path = lib.base.Path();
    if (!WriteSampleBaseFolder(path))
        return false;
    if (LoadWeaponsFile(DataFilePath(path, DataFile::Weapons), *lib.weapons, AppKind::ForceManager) !=
            DataFileStatus::Ok ||
        LoadSAFile(DataFilePath(path, DataFile::SpecialAbilities), *lib.sas) != DataFileStatus::Ok ||
        LoadFactionsFile(DataFilePath(path, DataFile::Factions), *lib.factions, AppKind::ForceManager) !=
            DataFileStatus::Ok)
        return false;
    for (int i = 0; i < count; ++i) {
        lib.files.push_back(ModelFileBytes(GeneratedModel(*lib.weapons, *lib.sas, lib.factions->GetFactionCount(), i),
                                           GeneratedModelVersion(i)));
        const wxString folder = i % 2 == 0 ? "models/official/" : "models/user/";
        lib.base.Write(folder + wxString::Format("generated model %05d.zmd", i), lib.files.back());
    }
    return true;
}

Library* LibraryOf(int count)
{
    std::unique_ptr<Library>& lib = libraries[count];
    if (!lib) {
        lib = std::make_unique<Library>();
        lib->ok = Prepare(*lib, count);
        if (!lib->ok)
            std::fprintf(stderr, "cannot write the generated model library\n");
    }
    return lib.get();
}

// The floor: both model folders listed and every file read, nothing checked.
std::size_t ReadLibraryBytes(const Library& lib)
{
    std::vector<std::string> names;
    const std::string base(lib.base.Path().fn_str());
    return bench::ListAndReadFolder(base + "/models/official", names) +
           bench::ListAndReadFolder(base + "/models/user", names);
}

void BM_LoadModelLibrary(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Library* library = LibraryOf(count);
    if (!library || !library->ok) {
        state.SkipWithError("the generated library could not be written");
        return;
    }
    int loaded = 0;
    bool failed = false;
    std::vector<double> loads;
    std::vector<double> floors;
    for (auto _ : state) {
        // The floor runs untimed beside every load, so that both see the
        // machine in the same state.
        state.PauseTiming();
        auto start = bench::Clock::now();
        benchmark::DoNotOptimize(ReadLibraryBytes(*library));
        floors.push_back(bench::SecondsSince(start));
        state.ResumeTiming();

        start = bench::Clock::now();
        ModelList models;
        ModelFileReader reader(*library->weapons, *library->sas, library->factions->GetFactionCount());
        failed = false;
        LoadModelLibrary(library->base.Path(), reader, models, failed);
        loaded = models.GetLibraryCount();
        benchmark::DoNotOptimize(loaded);
        loads.push_back(bench::SecondsSince(start));
    }
    // The sample base folder's own official models load beside the generated ones.
    if (failed || loaded != count + static_cast<int>(SampleOfficialModelFiles().size()))
        state.SkipWithError("some generated model files were refused");
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_file"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    const double floor = bench::Median(floors);
    state.counters["floor_per_file_us"] = floor / count * 1e6;
    state.counters["ratio"] = floor > 0 ? bench::Median(loads) / floor : 0.0;
}

void BM_CheckModelBytes(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Library* library = LibraryOf(count);
    if (!library || !library->ok) {
        state.SkipWithError("the generated library could not be written");
        return;
    }
    ModelFileReader reader(*library->weapons, *library->sas, library->factions->GetFactionCount());
    int loaded = 0;
    for (auto _ : state) {
        loaded = 0;
        for (const std::string& bytes : library->files)
            loaded += reader.ReadModel("Generated", bytes).result == ModelFileResult::Loaded ? 1 : 0;
        benchmark::DoNotOptimize(loaded);
    }
    if (loaded != count)
        state.SkipWithError("some generated model files were refused");
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_file"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LoadModelLibrary)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckModelBytes)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    libraries.clear();
    benchmark::Shutdown();
    return 0;
}
