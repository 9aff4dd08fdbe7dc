/*
 * Checks that ScopedEntryDialogs stands in for GetNumberFromUser and GetTextFromUser while it
 * lives: scripted answers and cancels are handed out in the order the calls arrive, and each
 * call's arguments are recorded. A cancelled number comes back as -1 and a cancelled text as an
 * empty string. A call with no scripted answer also cancels and is counted as unexpected. A nested
 * scope takes over the calls until it ends, and then the outer scope's script applies again.
 */
#include "ui/entry_dialogs.h"

#include <gtest/gtest.h>

TEST(EntryDialogs, ScriptedAnswersArriveInOrderAndRequestsAreRecorded)
{
    ScopedEntryDialogs dialogs;
    dialogs.AnswerNumber(3);
    dialogs.CancelNumber();
    dialogs.AnswerText("Hill Fort");
    dialogs.CancelText();

    EXPECT_EQ(GetNumberFromUser("Mortar", "Add:", "VOSKU Support Transaction", 1, 0, 7, nullptr), 3);
    EXPECT_EQ(GetNumberFromUser("Mortar", "Add:", "VOSKU Support Transaction", 1, 0, 7, nullptr), -1);
    EXPECT_EQ(GetTextFromUser("New Name for B001-Bunker", "VOSKU", "B001-Bunker"), "Hill Fort");
    EXPECT_EQ(GetTextFromUser("New Name for B001-Bunker", "VOSKU", "B001-Bunker"), "");

    ASSERT_EQ(dialogs.NumberRequests().size(), 2u);
    const NumberEntryRequest& n = dialogs.NumberRequests()[0];
    EXPECT_EQ(n.message, "Mortar");
    EXPECT_EQ(n.prompt, "Add:");
    EXPECT_EQ(n.caption, "VOSKU Support Transaction");
    EXPECT_EQ(n.value, 1);
    EXPECT_EQ(n.min, 0);
    EXPECT_EQ(n.max, 7);
    EXPECT_EQ(n.parent, nullptr);

    ASSERT_EQ(dialogs.TextRequests().size(), 2u);
    const TextEntryRequest& t = dialogs.TextRequests()[0];
    EXPECT_EQ(t.message, "New Name for B001-Bunker");
    EXPECT_EQ(t.caption, "VOSKU");
    EXPECT_EQ(t.defaultValue, "B001-Bunker");
    // The call passes no centring argument, yet the request records centre as true.
    EXPECT_TRUE(t.centre);

    // Both counts at zero show that all four scripted entries were used and that no call went
    // unscripted.
    EXPECT_EQ(dialogs.UnexpectedCount(), 0);
    EXPECT_EQ(dialogs.PendingCount(), 0);
}

TEST(EntryDialogs, NumberAnswersStayWithinTheLimitsAsTheDialogKeepsThem)
{
    ScopedEntryDialogs dialogs;
    dialogs.AnswerNumber(12);
    dialogs.AnswerNumber(0);
    // The scripted 12 lies above the maximum of 5 and comes back as 5; the next answer, 0, lies
    // below the minimum of 1 and comes back as 1.
    EXPECT_EQ(GetNumberFromUser("B001-Bunker", "Number of spaces:", "VOSKU Bunker Spaces", 3, 1, 5, nullptr), 5);
    EXPECT_EQ(GetNumberFromUser("B001-Bunker", "Number of spaces:", "VOSKU Bunker Spaces", 3, 1, 5, nullptr), 1);
}

TEST(EntryDialogs, UnscriptedDialogCancelsAndIsCountedAndScopesNest)
{
    ScopedEntryDialogs outer;
    outer.AnswerNumber(4);
    {
        ScopedEntryDialogs inner;
        // The outer scope still holds an unused 4, but the inner scope answers this call, and it
        // has no script.
        EXPECT_EQ(GetNumberFromUser("m", "p", "c", 1, 0, 9, nullptr), -1);
        EXPECT_EQ(GetTextFromUser("m", "c", "d"), "");
        EXPECT_EQ(inner.UnexpectedCount(), 2);
    }
    // The outer hook is back in place once the inner scope ends.
    EXPECT_EQ(GetNumberFromUser("m", "p", "c", 1, 0, 9, nullptr), 4);
    // Only the call made after the inner scope was recorded here, since the inner scope took the
    // two calls before it.
    EXPECT_EQ(outer.NumberRequests().size(), 1u);
    EXPECT_EQ(outer.UnexpectedCount(), 0);
}
