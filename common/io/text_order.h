#pragma once
// The order in which the catalogues and lists sort names: by UTF-16 code units,
// case-sensitive, a proper prefix first. It differs from code point order only
// for characters above U+FFFF.

#include <string>

#include <wx/string.h>

// The UTF-16 code units of a text, as a sort key.
std::u16string Utf16Units(const wxString& text);

// True when a sorts before b.
bool Utf16Less(const wxString& a, const wxString& b);
