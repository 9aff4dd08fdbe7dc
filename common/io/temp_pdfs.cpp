#include "io/temp_pdfs.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "io/data_stream.h"

const wxString TEMP_PDF_FOLDER = "/data/temp/";

wxString TempPDFPath(const wxString& baseFolder, int i)
{
    return baseFolder + TEMP_PDF_FOLDER + wxString::Format("temp%i.pdf", i);
}

wxString FreeTempPDFPath(const wxString& baseFolder)
{
    for (int n = 0; n < TEMP_PDF_COUNT; ++n) {
        const wxString path = TempPDFPath(baseFolder, n);
        if (!wxFileExists(path) || !IsReadOnlyFile(path))
            return path;
    }
    return wxString();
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
