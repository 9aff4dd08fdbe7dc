#pragma once
// The model designer's file names: a model name becomes a file name only when
// it stays one name inside its folder, and model folders are listed in a fixed
// order whatever the system returns.

#include <optional>
#include <vector>

#include <wx/string.h>

// The most names one model-folder listing holds.
constexpr int MAX_LISTED_MODEL_FILES = 9999;

// True when the text can be used as (the start of) one file name in a folder:
// not empty, no "/" or "\", no "..", no control characters.
bool IsSafeFileName(const wxString& name);

// The refusal shown when a model name cannot become a file name.
wxString UnsafeFileNameMessage();

// The files of a folder whose names end in ".zmd" (any case), sorted by name,
// at most MAX_LISTED_MODEL_FILES of them (the first in that order). No value
// when the folder cannot be opened; an empty list for a folder without models.
std::optional<std::vector<wxString>> ListModelFolder(const wxString& folderPath);

// A model file the user may not write in the user folder: read-only (by its mode
// bits, so also for root), in the user models folder, outside official mode.
bool IsReadOnlyUserModel(const wxString& path, const wxString& folder, bool officialMode);

// Creates a folder when it cannot be opened, with its missing parents; true
// when it exists afterwards.
bool EnsureFolder(const wxString& path);
