/*
 * Uppercases each code point on its own through GLib, independent of the process locale.
 */
#include "io/text_case.h"

#include <glib.h>

wxString UpperText(const wxString& text)
{
    wxString upper;
    upper.reserve(text.length());
    for (wxUniChar c : text)
        upper += wxUniChar(static_cast<wxUniChar::value_type>(g_unichar_toupper(c.GetValue())));
    return upper;
}
