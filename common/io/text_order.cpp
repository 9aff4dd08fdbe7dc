#include "io/text_order.h"

#include <cstdint>

std::u16string Utf16Units(const wxString& text)
{
    std::u16string units;
    units.reserve(text.length());
    for (wxUniChar c : text) {
        const std::uint32_t cp = c.GetValue();
        if (cp >= 0x10000) {
            const std::uint32_t v = cp - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

namespace {

// The first UTF-16 code unit of a code point: the point itself inside the
// basic plane, else its lead surrogate.
std::uint32_t FirstUtf16Unit(std::uint32_t c)
{
    return c < 0x10000 ? c : 0xD800 + ((c - 0x10000) >> 10);
}

}  // namespace

bool Utf16Less(const wxString& a, const wxString& b)
{
    // Compared in place, without building keys: names differ from the first
    // differing code point on; two points outside the basic plane compare as
    // their code units do, otherwise the first code units decide.
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
        const std::uint32_t ca = static_cast<std::uint32_t>((*ia).GetValue());
        const std::uint32_t cb = static_cast<std::uint32_t>((*ib).GetValue());
        if (ca == cb)
            continue;
        if (ca >= 0x10000 && cb >= 0x10000)
            return ca < cb;
        const std::uint32_t ua = FirstUtf16Unit(ca);
        const std::uint32_t ub = FirstUtf16Unit(cb);
        if (ua != ub)
            return ua < ub;
        return ca < cb;  // only reachable with unpaired surrogates
    }
    return ia == a.end() && ib != b.end();
}
