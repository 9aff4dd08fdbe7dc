#pragma once
// The sample base folder: invented game data of every kind the programs read,
// and the folders they expect, so that either program starts at once.

#include <string>

#include <wx/string.h>

// Writes the sample base folder into folder (created if missing). False when a
// file could not be written.
bool WriteSampleBaseFolder(const wxString& folder);
