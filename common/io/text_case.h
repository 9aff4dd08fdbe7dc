#pragma once
// Capitals of a text as the cards and the force document print them: every
// letter that has a capital gets it, whatever its script, and nothing depends
// on the locale of the process (the programs set none; the toolkit's own case
// conversion then leaves every letter outside ASCII alone).

#include <wx/string.h>

// The text with each character replaced by its Unicode upper-case mapping,
// character by character ("Zoë Сила Ω" gives "ZOË СИЛА Ω"); the length stays.
wxString UpperText(const wxString& text);
