/*
 * Handles the twenty numbered print files under the base folder's /data/temp. PrepareTempPDFFolder
 * readies a private folder, FreeTempPDFPath picks a name to write, and DeleteTempPDFs removes the
 * writable files, then the folder if it is empty.
 */
#include "io/temp_pdfs.h"

#include <sys/stat.h>
#include <unistd.h>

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
        struct stat st {};
        // lstat does not follow links, so a link keeps its own type and is passed over below; any
        // failed lstat counts the name as free.
        if (lstat(path.fn_str(), &st) != 0)
            return path;
        if (S_ISREG(st.st_mode) && !IsReadOnlyFile(path))
            return path;
    }
    return wxString();
}

bool PrepareTempPDFFolder(const wxString& baseFolder)
{
    const wxString folder = baseFolder + "/data/temp";
    const wxCharBuffer name = folder.fn_str();
    constexpr mode_t OPEN_TO_OTHERS = S_IWGRP | S_IWOTH;
    struct stat st {};
    if (lstat(name, &st) != 0) {
        {
            wxLogNull quiet;  // an existing "data" folder is no error
            wxFileName::Mkdir(baseFolder + "/data", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        }
        // mkdir makes only the last level, hence the "data" parent above; the second lstat fills
        // st for the checks below.
        if (mkdir(name, 0755) != 0 || lstat(name, &st) != 0)
            return false;
    }
    if (!S_ISDIR(st.st_mode))
        return false;
    if ((st.st_mode & OPEN_TO_OTHERS) != 0) {
        // Only the owner may chmod; group and other write bits are dropped, while the rest of the
        // permission and special bits stay.
        if (st.st_uid != geteuid() || chmod(name, st.st_mode & 07777 & ~OPEN_TO_OTHERS) != 0)
            return false;
    }
    return true;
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
