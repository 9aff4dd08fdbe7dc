/*
 * Checks the helpers that put commas into digit text, and a C3 tally that adds a typed bonus to
 * squad, unit and upgrade parts. AddThousandsSeparators works on the text alone without checking
 * that it is a number, and FormatNumber applies the same grouping to an int. C3Tally parses its
 * bonus from text and returns whether the whole text was taken.
 */
#include <gtest/gtest.h>

#include "force/c3_tally.h"
#include "force/number_texts.h"

namespace {

TEST(NumberTexts, SeparatorsByLengthAndSign)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // At most two commas go in, each splitting off three characters from the right; whatever is
    // left stays as the leading group, even four digits as in "2147,483,647". A leading minus sign
    // is not counted, so "-1000" becomes "-1,000".
    const Case cases[] = {
        {"", ""},
        {"999", "999"},
        {"1000", "1,000"},
        {"999999", "999,999"},
        {"1000000", "1,000,000"},
        {"214748364", "214,748,364"},
        {"2147483647", "2147,483,647"},
        {"-999", "-999"},
        {"-1000", "-1,000"},
        {"-999999", "-999,999"},
        {"-1000000", "-1,000,000"},
        {"-2147483648", "-2147,483,648"},
        {"abcd", "a,bcd"},  // not tested to be a number
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddThousandsSeparators(c.text), c.expected) << c.text;
}

TEST(NumberTexts, FormatNumber)
{
    EXPECT_EQ(FormatNumber(-1234567), "-1,234,567");
    EXPECT_EQ(FormatNumber(12), "12");
    EXPECT_EQ(FormatNumber(2147483647), "2147,483,647");
    EXPECT_EQ(FormatNumber(0), "0");
}

TEST(C3Tally, TypedBonus)
{
    struct Case {
        const char* text;
        bool taken;
        int bonus;
    };
    // Each starts from a bonus of 7.
    const Case cases[] = {
        {"", true, 0},           {"42", true, 42},       {"99999", true, 99999},
        {"-5", false, 5},        {"123456", false, 12345}, {"2147483647", false, 214748364},
        {"12a", false, 7},       {"5 ", false, 7},       {"99999999999", false, 7},
    };
    // An empty text sets the bonus to 0 and is taken. "-5", "123456" and "2147483647" are refused
    // yet still change the bonus, to 5, 12345 and 214748364. A stray character or "99999999999"
    // leaves the 7 in place.
    for (const Case& c : cases) {
        C3Tally tally;
        ASSERT_TRUE(tally.SetBonusFromText("7"));
        EXPECT_EQ(tally.SetBonusFromText(c.text), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(tally.GetBonus(), c.bonus) << '"' << c.text << '"';
        EXPECT_EQ(tally.GetBonusText(), wxString::Format("%i", c.bonus));
    }
}

TEST(C3Tally, TotalOfBonusAndParts)
{
    C3Tally tally;
    EXPECT_EQ(tally.GetTotalText(), "0");
    EXPECT_EQ(tally.GetBonusText(), "0");
    tally.SetBonusFromText("10");
    tally.AddSquadC3(1);
    tally.AddSquadC3(-1);
    EXPECT_EQ(tally.GetSquadC3(), 0);
    tally.AddSquadC3(3);
    tally.AddUnitC3(2);
    tally.AddUpgradeC3(4);
    // The total is bonus plus the three parts: 10 + 3 + 2 + 4 = 19.
    EXPECT_EQ(tally.GetTotalText(), "19");
    tally.ResetParts();
    // ResetParts clears the squad, unit and upgrade parts but keeps the bonus of 10. ResetBonus
    // then clears only the bonus, leaving the unit part of -3.
    EXPECT_EQ(tally.GetTotalText(), "10");
    tally.AddUnitC3(-3);
    EXPECT_EQ(tally.GetTotalText(), "7");
    tally.ResetBonus();
    EXPECT_EQ(tally.GetTotalText(), "-3");
}

}  // namespace
