#include "files/model_file_names.h"


#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "dramik_constants.h"
#include "io/data_stream.h"
#include "model/model_file_format.h"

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

wxString UnsafeFileNameMessage()
{
    return "Model name cannot be used as a file name!\n"
           "Remove any /, \\, .. and control characters from the name.";
}

std::optional<std::vector<wxString>> ListModelFolder(const wxString& folderPath)
{
    std::optional<std::vector<wxString>> names = ReadModelFolder(folderPath);
    if (names && names->size() > static_cast<std::size_t>(MAX_LISTED_MODEL_FILES))
        names->resize(static_cast<std::size_t>(MAX_LISTED_MODEL_FILES));
    return names;
}

bool IsReadOnlyUserModel(const wxString& path, const wxString& folder, bool officialMode)
{
    return folder == USER_MODELS_FOLDER && !officialMode && IsReadOnlyFile(path);
}

bool EnsureFolder(const wxString& path)
{
    if (wxDirExists(path))
        return true;
    wxLogNull quiet;
    return wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) || wxDirExists(path);
}
