#pragma once
// The print files both programs leave in the temporary folder ("temp0.pdf" to
// "temp19.pdf" under "/data/temp/").

#include <wx/string.h>

constexpr int TEMP_PDF_COUNT = 20;

// Below the base folder.
extern const wxString TEMP_PDF_FOLDER;  // "/data/temp/"

// Path of temporary print file i under the base folder.
wxString TempPDFPath(const wxString& baseFolder, int i);

// Removes the writable print files, then the temporary folder once none of the
// twenty names is left and it is empty. A read-only file (by its mode bits, so
// also when running as root) stays, and so does the folder. Reports nothing.
void DeleteTempPDFs(const wxString& baseFolder);

// The first of the twenty print files under the base folder that does not
// exist or may be written (by its mode bits); "" when none.
wxString FreeTempPDFPath(const wxString& baseFolder);
