// How long Export PDF takes for a large force: the sample models bought as
// 100 units (a card each), with upgrades, support items, 20 bunkers and the
// reference pages, built and written to a file. The sample base folder and
// its catalogues are read once, outside the measurement.

#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>
#include <wx/filefn.h>
#include <wx/init.h>

#include "document/force_document.h"
#include "pdf/pdf_document.h"
#include "sample_base/sample_base.h"
#include "sample_force/sample_force.h"
#include "temp_base_folder.h"

namespace {

constexpr int UNITS = 100;
constexpr int BUNKERS = 20;

void BM_ExportForceDocument(benchmark::State& state)
{
    TempBaseFolder base;
    if (!WriteSampleBaseFolder(base.Path())) {
        state.SkipWithError("no sample base folder");
        return;
    }
    auto force = std::make_unique<SampleForce>();
    if (!force->Load(base.Path())) {
        state.SkipWithError("sample catalogues not read");
        return;
    }
    force->Build(UNITS, BUNKERS);
    ForceDocumentView view = force->View();
    view.printEveryModel = true;
    view.printReference = true;
    const wxString target = base.File("pdf/forces/Sample.pdf");
    int pages = 0;
    for (auto _ : state) {
        ForceDocumentWriter writer(view);
        const std::unique_ptr<PdfDocument> pdf = writer.BuildForceDocument();
        pages = pdf->PageNo();
        if (!pdf->SaveAsFile(target))
            state.SkipWithError("not written");
    }
    state.counters["pages"] = pages;
    state.counters["units"] = UNITS;
}
BENCHMARK(BM_ExportForceDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
