/*
 * Tests ReadWholeNumber(text, low, high). Surrounding whitespace and a single leading sign are
 * allowed, and anything else gives nullopt. An accepted number is clamped into [low, high] instead
 * of being refused.
 */
#include "io/number_text.h"

#include <optional>

#include <gtest/gtest.h>

// For example, "1000" gives 999 and "-2" gives 1. A 23-digit number is clamped rather than
// failing, so overflow behaves like any other out-of-range value. A full-width seven is refused:
// only ASCII digits count.
TEST(ReadWholeNumber, TakesOnlyAWholeNumberAndKeepsItWithinTheLimits)
{
    struct Case {
        const char* text;
        std::optional<long> number;  // read within [1, 999]
    };
    const Case cases[] = {
        {"7", 7},
        {" 7 ", 7},
        {"\t42\n", 42},
        {"+3", 3},
        {"007", 7},
        {"999", 999},
        {"1000", 999},
        {"-2", 1},
        {"0", 1},
        {"-0", 1},
        {"99999999999999999999999", 999},
        {"-99999999999999999999999", 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"7x", std::nullopt},
        {"x7", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {"7 7", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"- 3", std::nullopt},
        {"\xEF\xBC\x97", std::nullopt},  // a full-width seven
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadWholeNumber(wxString::FromUTF8(c.text), 1, 999), c.number);
    }
}

// With a lower limit of 0, "0" stays 0, " -1" is clamped up to 0, and "7501" is clamped down to
// 7500.
TEST(ReadWholeNumber, ZeroIsAnAnswerWhereTheLimitsAllowIt)
{
    EXPECT_EQ(ReadWholeNumber("0", 0, 7500), 0);
    EXPECT_EQ(ReadWholeNumber(" -1", 0, 7500), 0);
    EXPECT_EQ(ReadWholeNumber("7501", 0, 7500), 7500);
}
