// Writes the force document of a sample force, to look at how the roster, the
// squad breakdown, the support table, the cards and the reference pages come out.
//
//   zek_force_sheet OUTPUT.pdf [BASE_FOLDER [UNITS [BUNKERS]]]
//
// Without BASE_FOLDER a sample base folder is written to a temporary folder
// first. The fonts are taken from BASE_FOLDER/data/fonts/; without them DejaVu
// Sans Condensed stands in.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include "document/force_document.h"
#include "pdf/pdf_document.h"
#include "sample_base/sample_base.h"
#include "sample_force/sample_force.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.pdf [BASE_FOLDER [UNITS [BUNKERS]]]\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit;
    wxString base = argc > 2 ? wxString(argv[2]) : wxString();
    if (base.empty()) {
        base = wxFileName::CreateTempFileName("zek_force_sheet");
        wxRemoveFile(base);
        if (!WriteSampleBaseFolder(base)) {
            std::fprintf(stderr, "could not write a sample base folder\n");
            return 1;
        }
    }
    const int units = argc > 3 ? std::atoi(argv[3]) : 24;
    const int bunkers = argc > 4 ? std::atoi(argv[4]) : 12;
    auto force = std::make_unique<SampleForce>();
    if (!force->Load(base))
        return 1;
    force->Build(units, bunkers);
    const ForceDocumentView view = force->View();
    ForceDocumentWriter writer(view);
    const std::unique_ptr<PdfDocument> pdf = writer.BuildForceDocument();
    if (!pdf->SaveAsFile(wxString::FromUTF8(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d pages\n", argv[1], pdf->PageNo());
    return 0;
}
