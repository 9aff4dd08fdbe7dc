#include "library/title_case.h"

#include <wx/wxcrt.h>

wxString ToTitleCase(const wxString& name)
{
    if (name.empty())
        return wxString();
    // Each character is changed on its own, as the toolkit's whole-string
    // upper and lower case change them.
    const auto upper = [](const wxUniChar c) { return wxUniChar(static_cast<wxChar>(wxToupper(c))); };
    const auto lower = [](const wxUniChar c) { return wxUniChar(static_cast<wxChar>(wxTolower(c))); };
    wxString result;
    result.reserve(name.length());
    // The first character is raised whatever it is; a word starts after a
    // blank or a hyphen from the second character on.
    bool first = true;
    bool wordStart = false;
    for (const wxUniChar c : name) {
        if (first) {
            result += upper(c);
            first = false;
        } else if (c == ' ' || c == '-') {
            result += c;
            wordStart = true;
        } else {
            result += wordStart ? upper(c) : lower(c);
            wordStart = false;
        }
    }
    return result;
}
