#include "library/title_case.h"

wxString ToTitleCase(const wxString& name)
{
    if (name.empty())
        return wxString();
    // Case conversion is per character, so the three strings line up.
    const wxString upper = name.Upper();
    const wxString lower = name.Lower();
    wxString result;
    result.reserve(name.length());
    result += upper[0];
    bool wordStart = false;
    for (std::size_t i = 1; i < name.length(); ++i) {
        const wxUniChar c = name[i];
        if (c == ' ' || c == '-') {
            result += c;
            wordStart = true;
        } else if (wordStart) {
            result += upper[i];
            wordStart = false;
        } else {
            result += lower[i];
        }
    }
    return result;
}
