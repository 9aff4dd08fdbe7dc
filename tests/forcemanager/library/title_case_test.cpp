#include <gtest/gtest.h>

#include "library/title_case.h"

namespace {

struct TitleCaseCase {
    const char* name;
    const char* expected;
};

const TitleCaseCase kTitleCases[] = {
    {"heavy-weapon TANK mk II", "Heavy-Weapon Tank Mk Ii"},
    {"my_tank", "My_tank"},  // an underscore starts no word
    {"a  b", "A  B"},        // blanks stay, each one starts a word
    {"", ""},
    {"x", "X"},
    {"MK 2b o'NEIL", "Mk 2b O'neil"},  // a digit after a blank takes the word start
    // The first character is only upper-cased; a leading blank or hyphen starts
    // no word.
    {"-abc def-", "-abc Def-"},
    {" lead", " lead"},
};

}  // namespace

TEST(ToTitleCase, WordsStartAfterBlanksAndHyphensOnly)
{
    for (const TitleCaseCase& c : kTitleCases) {
        EXPECT_EQ(ToTitleCase(wxString(c.name)), wxString(c.expected)) << wxString(c.name);
        wxString inPlace(c.name);
        MakeTitleCase(inPlace);
        EXPECT_EQ(inPlace, wxString(c.expected)) << wxString(c.name);
    }
}
