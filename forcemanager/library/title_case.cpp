#include "library/title_case.h"

#include <wx/wxcrt.h>

void MakeTitleCase(wxString& name)
{
    // Each character is changed on its own, as the toolkit's whole-string
    // upper and lower case change them. The first character is raised
    // whatever it is; a word starts after a blank or a hyphen from the second
    // character on.
    bool first = true;
    bool wordStart = false;
    for (wxString::iterator it = name.begin(); it != name.end(); ++it) {
        const wxUniChar c = *it;
        if (first) {
            *it = wxUniChar(static_cast<wxChar>(wxToupper(c)));
            first = false;
        } else if (c == ' ' || c == '-') {
            wordStart = true;
        } else {
            *it = wxUniChar(static_cast<wxChar>(wordStart ? wxToupper(c) : wxTolower(c)));
            wordStart = false;
        }
    }
}

wxString ToTitleCase(const wxString& name)
{
    wxString result(name);
    MakeTitleCase(result);
    return result;
}
