/*
 * Two standalone helpers with no shared state: one checks whether a text can serve as a single
 * file name, the other makes sure a folder exists.
 */
#include "io/file_names.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

bool IsSafeFileName(const wxString& name)
{
    if (name.empty() || name.Contains("..") || name.Contains("/") || name.Contains("\\"))
        return false;
    for (const wxUniChar c : name) {
        const wxUint32 code = c.GetValue();
        if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0))
            return false;
    }
    return true;
}

bool EnsureFolder(const wxString& path)
{
    if (wxDirExists(path))
        return true;
    wxLogNull quiet;
    // A failed Mkdir still counts as success when the folder exists by then, so a folder made in
    // the meantime is accepted.
    return wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) || wxDirExists(path);
}
