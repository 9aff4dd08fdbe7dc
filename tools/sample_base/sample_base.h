#pragma once
// The sample base folder: invented game data of every kind the programs read,
// and the folders they expect, so that either program starts at once.

#include <string>
#include <vector>

#include <wx/string.h>

enum class SampleWriteMode {
    Replace,     // every sample file is written, over what the folder holds
    AddMissing,  // only files the folder lacks; nothing already there is touched
};

// Writes the sample base folder into folder (created if missing). False when a
// file could not be written.
bool WriteSampleBaseFolder(const wxString& folder, SampleWriteMode mode = SampleWriteMode::Replace);

// The names of the official model files the folder holds (in models/official/),
// in name order.
std::vector<wxString> SampleOfficialModelFiles();
