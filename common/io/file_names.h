#pragma once
// Names typed by the user or read from a file become file names only when they
// stay one name inside their folder; folders are created on demand.

#include <wx/string.h>

// True when the text can be used as (the start of) one file name in a folder:
// not empty, no "/" or "\", no "..", no control characters.
bool IsSafeFileName(const wxString& name);

// Creates a folder when it cannot be opened, with its missing parents; true
// when it exists afterwards.
bool EnsureFolder(const wxString& path);
