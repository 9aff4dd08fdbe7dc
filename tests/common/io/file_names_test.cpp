/*
 * Tests IsSafeFileName, which accepts a single name that stays inside its folder and rejects empty
 * names, slashes and backslashes, any name containing "..", and control characters such as tab,
 * BEL and DEL, while it allows ".hidden" and non-ASCII letters.
 */
#include <gtest/gtest.h>

#include "io/file_names.h"

TEST(FileNames, OnlyOneNameInsideItsFolderIsSafe)
{
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"Scout", true},          {"[U] Scout Mk. II", true}, {"Über-Läufer", true}, {".hidden", true},
        {"", false},              {"a/b", false},             {"/abs", false},       {"a\\b", false},
        {"..", false},            {"x..y", false},            {"tab\there", false},  {"bell\x07", false},
        {"del\x7f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeFileName(wxString::FromUTF8(c.name)), c.safe) << c.name;
}
