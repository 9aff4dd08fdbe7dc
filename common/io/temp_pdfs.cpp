#include "io/temp_pdfs.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "io/data_stream.h"

wxString TempPDFPath(const wxString& baseFolder, int i)
{
    return baseFolder + "/data/temp/" + wxString::Format("temp%i.pdf", i);
}

void DeleteTempPDFs(const wxString& baseFolder)
{
    for (int i = 0; i < TEMP_PDF_COUNT; ++i) {
        const wxString path = TempPDFPath(baseFolder, i);
        if (wxFileExists(path) && !IsReadOnlyFile(path))
            wxRemoveFile(path);
    }
    for (int i = 0; i < TEMP_PDF_COUNT; ++i)
        if (wxFileExists(TempPDFPath(baseFolder, i)))
            return;
    const wxString folder = baseFolder + "/data/temp";
    if (wxDirExists(folder)) {
        wxLogNull quiet;  // a folder that still holds other files stays, silently
        wxRmdir(folder);
    }
}
