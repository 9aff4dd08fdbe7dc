#pragma once
// The title case of model names in the force manager's library.

#include <wx/string.h>

// The first character upper-cased; after it every character lower-cased except
// the first one following a blank or a hyphen, which is upper-cased. Only the
// blank and the hyphen start a word (not an underscore, digit or apostrophe),
// and both stay as they are. An empty name stays empty.
wxString ToTitleCase(const wxString& name);
// The same, changing the name itself.
void MakeTitleCase(wxString& name);
