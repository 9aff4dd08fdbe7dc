// How long the force manager takes to read its model library at start: a
// sample base folder with 2,000 generated model files (half official, half
// user), read with the sample catalogues. Reports the time per file, both for
// the whole start-up load (listing, reading, checks, load log) and for the
// checks alone on bytes already in memory. The files stay in the page cache
// after the first pass, so the figures leave out cold disk reads.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapon_catalogue.h"
#include "fixtures/model_file_fixture.h"
#include "io/data_file.h"
#include "library/model_file_reader.h"
#include "library/model_library.h"
#include "library/model_list.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"

namespace {

constexpr int FILE_COUNT = 2000;

// The generated base folder and the catalogues read from it.
struct Library {
    TempBaseFolder base;
    std::unique_ptr<WeaponManager> weapons = std::make_unique<WeaponManager>();
    std::unique_ptr<SAManager> sas = std::make_unique<SAManager>();
    std::unique_ptr<FactionTable> factions = std::make_unique<FactionTable>();
    std::vector<std::string> files;  // the bytes of every model file
    bool ok = false;
};

Library* library = nullptr;

// Three kinds of model that the sample catalogues accept, with weapons in
// several blocks, pairs, a modification and bought SAs.
ModelFileFixture MakeModel(const Library& lib, int i)
{
    const auto weapon = [&lib](const char* name) { return lib.weapons->GetIDByName(name); };
    const auto sa = [&lib](const char* name) { return lib.sas->GetIDByName(name); };
    const int autogun = weapon("Light Autogun");
    const int heavierAutogun = weapon("Medium Autogun");
    const int beam = weapon("Light Beam Projector");
    const int carbine = weapon("Beam Carbine");

    ModelFileFixture m;
    m.storedName = "generated";
    m.affiliationId = 1 + i % std::max(1, lib.factions->GetFactionCount() - 1);
    m.manufacturerId = 1;
    m.task = 1 + i % 3;
    m.sku = "SKU-0000";
    m.url = "https://example.invalid/mini";
    switch (i % 3) {
    case 0:  // walker
        m.type = MT_ZEK;
        m.movementClass = 1;
        m.damageTrack = 8;
        m.mods = {{{autogun, {}}, 33}};
        m.Block(ModelFileBlock::Front) = {{autogun, {}}, {autogun, {}}};
        m.Block(ModelFileBlock::Left) = {{MakeWeaponCode(heavierAutogun, PairMark::Matched), {}}};
        m.Block(ModelFileBlock::Back) = {{beam, {}}};
        m.saIds = {sa("Veteran Crew"), sa("Night Optics")};
        break;
    case 1:  // tracked vehicle with a turret pair
        m.type = MT_VEHICLE;
        m.movementClass = 3;
        m.damageTrack = 6;
        m.Block(ModelFileBlock::Front) = {{autogun, {}}};
        m.Block(ModelFileBlock::Turret) = {{MakeWeaponCode(heavierAutogun, PairMark::SameLocation), {}}};
        m.saIds = {sa("Veteran Crew")};
        break;
    default:  // light infantry
        m.type = MT_INFANTRY;
        m.movementClass = 1;
        m.damageTrack = 4;
        m.Block(ModelFileBlock::Unassigned) = {{carbine, {}}, {carbine, {}}};
        m.saIds = {sa("Night Optics")};
        break;
    }
    return m;
}

bool Prepare(Library& lib)
{
    const wxString path = lib.base.Path();
    if (!WriteSampleBaseFolder(path))
        return false;
    if (LoadWeaponsFile(DataFilePath(path, DataFile::Weapons), *lib.weapons, AppKind::ForceManager) !=
            DataFileStatus::Ok ||
        LoadSAFile(DataFilePath(path, DataFile::SpecialAbilities), *lib.sas) != DataFileStatus::Ok ||
        LoadFactionsFile(DataFilePath(path, DataFile::Factions), *lib.factions, AppKind::ForceManager) !=
            DataFileStatus::Ok)
        return false;
    for (int i = 0; i < FILE_COUNT; ++i) {
        lib.files.push_back(ModelFileBytes(MakeModel(lib, i)));
        const wxString folder = i % 2 == 0 ? "models/official/" : "models/user/";
        lib.base.Write(folder + wxString::Format("generated model %04d.zmd", i), lib.files.back());
    }
    return true;
}

void BM_LoadModelLibrary(benchmark::State& state)
{
    if (!library || !library->ok) {
        state.SkipWithError("the generated library could not be written");
        return;
    }
    int loaded = 0;
    bool failed = false;
    for (auto _ : state) {
        ModelList models;
        ModelFileReader reader(*library->weapons, *library->sas, library->factions->GetFactionCount());
        failed = false;
        LoadModelLibrary(library->base.Path(), reader, models, failed);
        loaded = models.GetLibraryCount();
        benchmark::DoNotOptimize(loaded);
    }
    // The sample base folder's own official models load beside the generated ones.
    if (failed || loaded != FILE_COUNT + static_cast<int>(SampleOfficialModelFiles().size()))
        state.SkipWithError("some generated model files were refused");
    state.SetItemsProcessed(state.iterations() * FILE_COUNT);
    state.counters["per_file"] = benchmark::Counter(
        FILE_COUNT, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CheckModelBytes(benchmark::State& state)
{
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
    if (loaded != FILE_COUNT)
        state.SkipWithError("some generated model files were refused");
    state.SetItemsProcessed(state.iterations() * FILE_COUNT);
    state.counters["per_file"] = benchmark::Counter(
        FILE_COUNT, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LoadModelLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckModelBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    {
        Library lib;
        lib.ok = Prepare(lib);
        if (!lib.ok)
            std::fprintf(stderr, "cannot write the generated model library\n");
        library = &lib;
        benchmark::RunSpecifiedBenchmarks();
        library = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
