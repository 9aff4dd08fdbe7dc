#include "force/number_texts.h"

#include <limits>

wxString FormatNumber(int n)
{
    return FormatCardNumber(n);
}

TypedNumber ParseTypedNumber(const wxString& text, std::int32_t bound, std::int32_t& value)
{
    if (text.empty()) {
        value = 0;
        return TypedNumber::Empty;
    }
    // Read wider than 32 bits so that the range is tested here and the negation
    // of the most negative value cannot overflow.
    wxLongLong_t number = 0;
    if (!text.ToLongLong(&number, 10) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return TypedNumber::Refused;
    TypedNumber result = TypedNumber::Taken;
    if (number < 0) {
        number = -number;
        result = TypedNumber::Corrected;
    }
    if (number > bound) {
        number /= 10;
        result = TypedNumber::Corrected;
    }
    value = static_cast<std::int32_t>(number);
    return result;
}
