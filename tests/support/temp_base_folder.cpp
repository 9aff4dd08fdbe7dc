/*
 * Gives each test a private folder under /tmp with the program's subfolder layout. The constructor
 * makes it the working folder; the destructor restores the previous working folder and deletes the
 * whole tree. Write and Remove act on files named relative to it.
 */
#include "temp_base_folder.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

bool MakeFolders(const wxString& path)
{
    // Mkdir may report failure when the folder is already there, so a folder that exists
    // afterwards also counts as success.
    return wxFileName::Mkdir(path, 0755, wxPATH_MKDIR_FULL) || wxDirExists(path);
}

TempBaseFolder::TempBaseFolder()
{
    // mkdtemp replaces the six X in place, so the array must be writable, and the filled-in array
    // becomes path_.
    char pattern[] = "/tmp/zek-test-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot create a temporary base folder");
    path_ = pattern;
    // Results are not checked here; Write creates any missing parent folders again itself.
    for (const char* sub : {"data", "data/fonts", "data/logs", "data/temp", "models/official", "models/user",
                            "forces", "pdf/forces", "pdf/models"})
        MakeFolders(File(sub));
    previous_ = wxGetCwd();
    wxSetWorkingDirectory(path_);
}

TempBaseFolder::~TempBaseFolder()
{
    // The working folder is restored first so the process is not inside the folder being deleted.
    wxSetWorkingDirectory(previous_);
    wxFileName::Rmdir(path_, wxPATH_RMDIR_RECURSIVE);
}

void TempBaseFolder::Write(const wxString& relative, const std::string& bytes) const
{
    const wxFileName name(File(relative));
    MakeFolders(name.GetPath());
    // Binary mode writes the bytes unchanged; an existing file is replaced.
    FILE* f = std::fopen(name.GetFullPath().fn_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write a fixture file");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void TempBaseFolder::Remove(const wxString& relative) const
{
    // Removing a file that is not there is no error here: keep the toolkit from
    // showing its log box about it.
    wxLogNull quiet;
    wxRemoveFile(File(relative));
}
