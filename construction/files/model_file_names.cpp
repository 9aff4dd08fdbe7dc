/*
 * Helpers for model file names: the refusal text for an unusable name, a capped folder listing and
 * the read-only test for user models.
 */
#include "files/model_file_names.h"

#include "dramik_constants.h"
#include "io/data_stream.h"
#include "model/model_file_format.h"

wxString UnsafeFileNameMessage()
{
    return "Model name cannot be used as a file name!\n"
           "Remove any /, \\, .. and control characters from the name.";
}

std::optional<std::vector<wxString>> ListModelFolder(const wxString& folderPath)
{
    std::optional<std::vector<wxString>> names = ReadModelFolder(folderPath);
    // The cap keeps the first names in ReadModelFolder's order, and a failed read passes through
    // as no value.
    if (names && names->size() > static_cast<std::size_t>(MAX_LISTED_MODEL_FILES))
        names->resize(static_cast<std::size_t>(MAX_LISTED_MODEL_FILES));
    return names;
}

bool IsReadOnlyUserModel(const wxString& path, const wxString& folder, bool officialMode)
{
    return folder == USER_MODELS_FOLDER && !officialMode && IsReadOnlyFile(path);
}
