#include "io/number_text.h"

#include <charconv>

wxString FormatFixed6(double value)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString HardPointsText(double value)
{
    const wxString text = FormatFixed6(value);
    const int point = text.Find('.');
    if (point == wxNOT_FOUND)
        return text;
    if (static_cast<size_t>(point) + 1 < text.length() && text[point + 1] == '5')
        return text.Left(point + 2);
    return text.Left(point);
}

wxString IntText(long value)
{
    return wxString::Format("%ld", value);
}
