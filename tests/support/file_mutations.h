#pragma once
// Damages a fixture file in the ways the readers must refuse.

#include <wx/string.h>

enum class FileMutation { Missing, WrongVersion, Truncated };

// Removes the file, bumps its leading version word, or cuts it to half its length.
void MutateFile(const wxString& path, FileMutation mutation);
