// How long the designer's batch commands take per model: "Batch Update" over
// 2,000 generated user models and "Batch Export Official PDFs" over 200
// generated official models (in official mode), each in a base folder of its
// own, run through the real main window (under Xvfb),
// every box answered Yes or OK. Each is measured against its floor in the same
// run: for the update, reading every file and writing it back atomically with
// fsync; for the export, writing the card of one loaded model again and again
// (what each exported model must cost at least). "ratio" is batch over floor.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "window_bench_main.h"
#include "dramik_constants.h"
#include "io/data_stream.h"
#include "sample_base/sample_base.h"
#include "saved_files/generated_models.h"
#include "temp_base_folder.h"
#include "ui/main_window_start.h"
#include "window/dramik_frame.h"

namespace {

// ZEK_BENCH_MODELS=n runs both over n models, for a quick profile.
int ModelCount(int usual)
{
    const char* asked = std::getenv("ZEK_BENCH_MODELS");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : usual;
}
const int UPDATE_COUNT = ModelCount(2000);
const int EXPORT_COUNT = ModelCount(200);
const char PHRASE[] = "Keep the ledger honest.";

// A designer started in its own generated base folder: user models for the
// update (the player's case), official models in official mode for the export.
struct Designer {
    TempBaseFolder base;
    DRAMIKFrame* frame = nullptr;
    std::vector<wxString> files;
    wxString folder;
};

std::unique_ptr<Designer> StartDesigner(bool official, int count)
{
    auto d = std::make_unique<Designer>();
    if (!WriteSampleBaseFolder(d->base.Path()))
        return nullptr;
    if (official) {
        d->base.Write("data/dramik.cfg", std::string("official_phrase=") + PHRASE + "\n");
        d->base.Write("ZEK_KT_FAQ_2.txt", PHRASE);
    }
    for (const wxString& file : SampleOfficialModelFiles())
        d->base.Remove("models/official/" + file);
    d->frame = CreateMainWindow<DRAMIKFrame>();
    if (!d->frame || d->frame->IsOfficialMode() != official)
        return nullptr;
    d->folder = official ? OFFICIAL_MODELS_FOLDER : USER_MODELS_FOLDER;
    const int factions = d->frame->GetFactions().GetFactionCount();
    for (int i = 0; i < count; ++i) {
        ModelFileFixture m = GeneratedModel(d->frame->GetWeaponManager(), d->frame->GetSAManager(), factions, i);
        m.official = official;
        // The designer saves user models under the user prefix, so a player's
        // library holds such names and the update rewrites each file in place.
        d->files.push_back(wxString::Format(official ? "generated model %05d.zmd" : "[U] generated model %05d.zmd", i));
        d->base.Write(d->folder + d->files.back(), ModelFileBytes(m, GeneratedModelVersion(i)));
    }
    return d;
}

// Frames close when the program ends, after the last benchmark.
std::vector<std::unique_ptr<Designer>> designers;

// The update's floor: every user model read and written back atomically.
double ResaveEveryFile(const Designer& d)
{
    const auto start = bench::Clock::now();
    std::string bytes;
    for (const wxString& file : d.files) {
        const wxString path = d.base.Path() + d.folder + file;
        bench::ReadFileBytes(std::string(path.fn_str()), bytes);
        WriteFileAtomically(path, bytes);
    }
    return bench::SecondsSince(start);
}

// Whether the batch's log says every model went through.
bool AllOK(const wxString& logPath, int count)
{
    std::string log;
    if (!ReadWholeFile(logPath, log))
        return false;
    std::size_t ok = 0;
    for (std::size_t at = log.find(" - OK\r\n"); at != std::string::npos; at = log.find(" - OK\r\n", at + 1))
        ++ok;
    return ok == static_cast<std::size_t>(count);
}

void BM_BatchUpdate(benchmark::State& state)
{
    designers.push_back(StartDesigner(false, UPDATE_COUNT));
    Designer* designer = designers.back().get();
    if (!designer) {
        state.SkipWithError("the designer could not be started");
        return;
    }
    std::vector<double> batches;
    std::vector<double> floors;
    for (auto _ : state) {
        state.PauseTiming();
        floors.push_back(ResaveEveryFile(*designer));
        state.ResumeTiming();
        const auto start = bench::Clock::now();
        designer->frame->BatchUpdate(USER_MODELS_FOLDER);
        batches.push_back(bench::SecondsSince(start));
    }
    if (!AllOK(designer->base.File("data/logs/" + BATCH_UPDATE_LOG_FILE), UPDATE_COUNT))
        state.SkipWithError("some generated models were not updated");
    state.counters["per_model_ms"] = bench::Median(batches) / UPDATE_COUNT * 1e3;
    state.counters["floor_per_model_ms"] = bench::Median(floors) / UPDATE_COUNT * 1e3;
    state.counters["ratio"] = bench::Median(batches) / bench::Median(floors);
}

void BM_BatchExport(benchmark::State& state)
{
    designers.push_back(StartDesigner(true, EXPORT_COUNT));
    Designer* designer = designers.back().get();
    if (!designer) {
        state.SkipWithError("the designer could not be started");
        return;
    }
    std::vector<double> batches;
    std::vector<double> floors;
    for (auto _ : state) {
        state.PauseTiming();
        // The floor: one loaded model's card written as often as the batch writes cards.
        designer->frame->LoadModel(OFFICIAL_MODELS_FOLDER, designer->files[0], true);
        auto start = bench::Clock::now();
        for (int i = 0; i < EXPORT_COUNT; ++i)
            designer->frame->ExportPDF(true);
        floors.push_back(bench::SecondsSince(start));
        state.ResumeTiming();
        start = bench::Clock::now();
        designer->frame->BatchExportPDFs();
        batches.push_back(bench::SecondsSince(start));
    }
    if (!AllOK(designer->base.File("data/logs/" + BATCH_PDF_LOG_FILE), EXPORT_COUNT))
        state.SkipWithError("some generated cards were not exported");
    state.counters["per_model_ms"] = bench::Median(batches) / EXPORT_COUNT * 1e3;
    state.counters["card_write_ms"] = bench::Median(floors) / EXPORT_COUNT * 1e3;
    state.counters["ratio"] = bench::Median(batches) / bench::Median(floors);
}

BENCHMARK(BM_BatchUpdate)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BatchExport)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::RunWindowBenchmarks(argc, argv, [] {
        for (const auto& d : designers)
            if (d && d->frame)
                d->frame->Destroy();
        designers.clear();
    });
}
