/*
 * Number text that does not depend on the locale. Fixed six-decimal formatting comes from
 * std::to_chars, the hard-points display is cut from that text, and whole numbers are read
 * strictly and clamped.
 */
#include "io/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

wxString FormatFixed6(double value)
{
    // Big enough for the widest double: up to 309 integer digits, a sign, the point and six
    // decimals.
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
    // 3.5 gives "3.500000", the point at 1 and the next digit '5', so "3.5"; 0.49 gives "0.490000"
    // and is cut to "0".
    if (static_cast<size_t>(point) + 1 < text.length() && text[point + 1] == '5')
        return text.Left(point + 2);
    return text.Left(point);
}

wxString IntText(long value)
{
    return wxString::Format("%ld", value);
}

std::optional<long> ReadWholeNumber(const wxString& text, long min, long max)
{
    wxString digits = text;
    digits.Trim(true).Trim(false);
    const bool negative = digits.StartsWith("-");
    if (negative || digits.StartsWith("+"))
        digits.Remove(0, 1);
    // A lone sign leaves no digits, so it is no number.
    if (digits.empty())
        return std::nullopt;
    // Saturates rather than wraps: a longer number is beyond any limit anyway.
    constexpr long MOST = std::numeric_limits<long>::max();
    long magnitude = 0;
    for (const wxUniChar c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const long digit = static_cast<long>(c.GetValue() - '0');
        magnitude = magnitude > (MOST - digit) / 10 ? MOST : magnitude * 10 + digit;
    }
    // std::max(min, max) keeps clamp's lower bound not above its upper, so with max below min
    // every number gives min; "  -42 " in [-10, 100] gives -10.
    return std::clamp(negative ? -magnitude : magnitude, min, std::max(min, max));
}
