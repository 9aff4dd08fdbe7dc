#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "io/text_case.h"

namespace {

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

}  // namespace

// Capitals for every letter, in the C locale the programs run in: the
// toolkit's own conversion gives "ZOë Сила Ω" there.
TEST(UpperText, EveryLetterWhateverItsScriptAndWhateverTheLocale)
{
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"Zoë Сила Ω", "ZOË СИЛА Ω"},
        {"", ""},
        {"Heavy Lance-3 (x2), ok_1", "HEAVY LANCE-3 (X2), OK_1"},
        // Outside Latin-1, and a final sigma.
        {"ÿ ǆ ǅ ς", "Ÿ Ǆ Ǆ Σ"},
        // No capital of one character: the letter stays and the length with it.
        {"Straße", "STRAßE"},
        // Beyond the basic plane.
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80"},
        // Capitals, digits, signs and other scripts without case stay.
        {"ЖΩ 7 → 漢字", "ЖΩ 7 → 漢字"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpperText(Utf8(c.text)).utf8_string(), std::string(c.upper)) << c.text;
    std::setlocale(LC_CTYPE, saved.c_str());
}
