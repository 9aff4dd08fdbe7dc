#pragma once
// The model designer's file names: the refusal of a model name that cannot be a
// file name, model folders listed in a fixed order whatever the system returns,
// and the user folder's read-only models.

#include <optional>
#include <vector>

#include <wx/string.h>

// The most names one model-folder listing holds.
constexpr int MAX_LISTED_MODEL_FILES = 9999;

// The refusal shown when a model name cannot become a file name.
wxString UnsafeFileNameMessage();

// The files of a folder whose names end in ".zmd" (any case), sorted by name,
// at most MAX_LISTED_MODEL_FILES of them (the first in that order). No value
// when the folder cannot be opened; an empty list for a folder without models.
std::optional<std::vector<wxString>> ListModelFolder(const wxString& folderPath);

// A model file the user may not write in the user folder: read-only (by its mode
// bits, so also for root), in the user models folder, outside official mode.
bool IsReadOnlyUserModel(const wxString& path, const wxString& folder, bool officialMode);
