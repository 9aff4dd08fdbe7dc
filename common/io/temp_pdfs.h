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
// exist or is a regular file that may be written (by its mode bits); "" when
// none. A name taken by a link or anything but a regular file is passed over,
// so no print file is ever written through a link.
wxString FreeTempPDFPath(const wxString& baseFolder);

// Makes the temporary folder, writable by its owner only, or checks the one
// there: a folder that others may write is made private when it is ours. False
// when the folder is missing afterwards, is a link, or stays open to others.
bool PrepareTempPDFFolder(const wxString& baseFolder);
