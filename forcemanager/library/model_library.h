#pragma once
// Reading the model library at start: every model file of the official and
// then of the user model folder, the load log that collects the refusals, and
// the one box that tells the user about them.

#include <vector>

#include <wx/string.h>

class ModelFileReader;
class ModelList;
class ModelLoadLog;

// The load log's first line: "VOSKU <version> Log File".
wxString LoadLogHeading();

// The names of the plain, visible files of a folder whose extension is ".zmd"
// in any case, sorted by name so that the library order does not depend on the
// file system. Empty when the folder cannot be read.
std::vector<wxString> ListModelFiles(const wxString& folder);

// Reads every model file of baseFolder + subFolder in name order; a refused
// file sets modelLoadFailed (which nothing here clears). A folder that cannot
// be read adds nothing and shows nothing.
void LoadModelFolder(const wxString& baseFolder, const wxString& subFolder, ModelFileReader& reader,
                     ModelList& library, ModelLoadLog& loadLog, bool& modelLoadFailed);

// Reads the official and then the user model folder into the library; the
// logs folder is created when missing (its parents are not). When a file was
// refused the load log is written there, replacing the last one, and one error
// box points to it; otherwise no log is left (an earlier one is deleted).
// Loading never stops at a refused file.
void LoadModelLibrary(const wxString& baseFolder, ModelFileReader& reader, ModelList& library,
                      bool& modelLoadFailed);
