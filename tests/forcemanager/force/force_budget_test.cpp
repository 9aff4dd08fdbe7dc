/*
 * Unit tests for ForceBudget. They cover how a typed total sets the units, flexible, support and
 * upgrade limits, how spending past one pool spills into the next, and how CanAfford and the
 * remaining figures react to overspending. BudgetOf builds a budget with a typed total and an
 * allowance setting. Spending is passed as units, upgrades and support, in that order.
 */
#include <gtest/gtest.h>

#include "force/force_budget.h"

namespace {

// Fails the calling test if the text is refused, then sets the allowance, which takes its upgrade
// limit from the total just set.
ForceBudget BudgetOf(const char* total, bool allowance = false)
{
    ForceBudget budget;
    EXPECT_TRUE(budget.SetTotalFromText(total));
    budget.SetUpgradeAllowance(allowance);
    return budget;
}

TEST(ForceBudget, StartsAt3000WithEmptyLimits)
{
    ForceBudget budget;
    EXPECT_EQ(budget.GetTotalText(), "3000");
    EXPECT_EQ(budget.GetUnitsLimit(), 0);
    EXPECT_EQ(budget.GetFlexibleLimit(), 0);
    EXPECT_EQ(budget.GetUpgradesLimit(), 0);

    budget = BudgetOf("1000");
    budget.ResetTotal();
    EXPECT_EQ(budget.GetTotal(), 3000);
    // ResetTotal brings back 3000, but the units limit stays at 900, which is 90% of the earlier
    // 1000.
    EXPECT_EQ(budget.GetUnitsLimit(), 900);  // the limits follow only a new text
}

TEST(ForceBudget, LimitsAreTenthsRoundedHalfUp)
{
    struct Case {
        const char* total;
        int units, flexible, upgrades;
    };
    // Units get 90% and the flexible pool 10%, each rounded half up, so together they can exceed
    // the total: 3005 gives 2705 + 301 = 3006.
    const Case cases[] = {
        {"3000", 2700, 300, 300}, {"3004", 2704, 300, 300}, {"3005", 2705, 301, 301},
        {"9", 8, 1, 1},           {"1", 1, 0, 0},           {"15", 14, 2, 2},
    };
    for (const Case& c : cases) {
        const ForceBudget budget = BudgetOf(c.total, true);
        EXPECT_EQ(budget.GetTotalText(), c.total);
        EXPECT_EQ(budget.GetUnitsLimit(), c.units) << c.total;
        EXPECT_EQ(budget.GetFlexibleLimit(), c.flexible) << c.total;
        EXPECT_EQ(budget.GetSupportLimit(), c.flexible) << c.total;
        EXPECT_EQ(budget.GetUpgradesLimit(), c.upgrades) << c.total;
        EXPECT_EQ(budget.GetRemaining(), c.units + c.flexible);
    }
}

TEST(ForceBudget, TypedTotals)
{
    struct Case {
        const char* text;
        bool taken;
        int total;
    };
    // Each starts from a total of 4321.
    const Case cases[] = {
        {"-3000", false, 3000},
        {"12345678", false, 1234567},
        {"2147483647", false, 214748364},
        {"-2147483648", false, 214748364},
        {"9999999", true, 9999999},
        {"10000000", false, 1000000},
        {" 3000", true, 3000},
        {"+3000", true, 3000},
        {"3000 ", false, 4321},
        {"3k", false, 4321},
        {"2147483648", false, 4321},
        {"0x10", false, 4321},
        {"-", false, 4321},
        {" ", false, 4321},
        {"", true, 0},
    };
    // A refused text can still change the total. The minus sign is dropped, and a number of more
    // than seven digits loses its last digit, so 12345678 becomes 1234567. Trailing spaces,
    // letters, hex, a lone sign or blank, and one past the 32-bit maximum leave 4321. An empty
    // text is taken as 0.
    for (const Case& c : cases) {
        ForceBudget budget = BudgetOf("4321");
        EXPECT_EQ(budget.SetTotalFromText(c.text), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(budget.GetTotal(), c.total) << '"' << c.text << '"';
        EXPECT_EQ(budget.GetFlexibleLimit(), (c.total + 5) / 10) << '"' << c.text << '"';
    }
}

TEST(ForceBudget, AnEmptyTotalLeavesNothingToSpend)
{
    ForceBudget budget = BudgetOf("3000", true);
    EXPECT_TRUE(budget.SetTotalFromText(""));
    EXPECT_EQ(budget.GetUnitsLimit(), 0);
    EXPECT_EQ(budget.GetSupportLimit(), 0);
    // The upgrade limit was taken at 3000 when the allowance was set, and the new total does not
    // change it.
    EXPECT_EQ(budget.GetUpgradesLimit(), 300);  // until the allowance is set again
    EXPECT_TRUE(budget.CanAfford(0, 0, 0));
    budget.AddSpent(1, 0, 0);
    EXPECT_EQ(budget.GetRemainingText(), "-1");
    // Once the remaining figure drops below zero, even a purchase of nothing is refused.
    EXPECT_FALSE(budget.CanAfford(0, 0, 0));
}

TEST(ForceBudget, UnitsAndSupportOverflowIntoTheFlexiblePool)
{
    ForceBudget budget = BudgetOf("3000");
    // Units fill their 2700 limit exactly. Support's 350 passes its 300 limit, so 50 spills into
    // the flexible pool, leaving 250 of it.
    budget.AddSpent(2700, 0, 350);
    EXPECT_EQ(budget.GetUnitsCounted(), 2700);
    EXPECT_EQ(budget.GetSupportCounted(), 300);
    EXPECT_EQ(budget.GetFlexibleUsed(), 50);
    EXPECT_EQ(budget.GetRemainingText(), "250");
    EXPECT_EQ(budget.GetFlexibleRemainingText(), "250");
    EXPECT_EQ(budget.GetSupportRemainingText(), "0");
    EXPECT_EQ(budget.GetUnitsRemainingText(), "0");
    EXPECT_EQ(budget.GetUpgradeRemainingText(), "0");
    EXPECT_TRUE(budget.CanAfford(250, 0, 0));
    EXPECT_FALSE(budget.CanAfford(251, 0, 0));
    // All 200 units spill into the flexible pool and so do 51 of support, 251 in all against the
    // 250 left.
    EXPECT_FALSE(budget.CanAfford(200, 0, 51));

    // Sales give back what they took.
    budget.AddSpent(-100, 0, -50);
    // Units drop to 2600 and support to 300, so the flexible pool is empty again; 100 of units
    // plus 300 flexible leaves 400.
    EXPECT_EQ(budget.GetFlexibleUsed(), 0);
    EXPECT_EQ(budget.GetRemainingText(), "400");
    budget.ResetSpent();
    EXPECT_EQ(budget.GetRemainingText(), "3000");
}

TEST(ForceBudget, UpgradesOverflowThroughTheSupportPool)
{
    ForceBudget budget = BudgetOf("3000", true);
    // 400 of upgrades fill the 300 upgrade limit, and the other 100 go to support rather than to
    // the flexible pool.
    budget.AddSpent(0, 400, 0);
    EXPECT_EQ(budget.GetUpgradesCounted(), 300);
    EXPECT_EQ(budget.GetSupportCounted(), 100);
    EXPECT_EQ(budget.GetFlexibleUsed(), 0);
    EXPECT_EQ(budget.GetUpgradeRemainingText(), "0");
    EXPECT_EQ(budget.GetFlexibleAndSupportRemaining(), 500);

    budget.AddSpent(0, 0, 250);
    // Support reaches 100 + 250 = 350, passing its 300 limit by 50, which is what the flexible
    // pool now holds.
    EXPECT_EQ(budget.GetSupportCounted(), 300);
    EXPECT_EQ(budget.GetFlexibleUsed(), 50);
    EXPECT_TRUE(budget.CanAfford(0, 250, 0));
    EXPECT_FALSE(budget.CanAfford(0, 251, 0));

    // Without the allowance every upgrade is support spending.
    budget.SetUpgradeAllowance(false);
    EXPECT_EQ(budget.GetUpgradesCounted(), 0);
    // All 650 of upgrades and support now count as support: 300 fit and 350 spill.
    EXPECT_EQ(budget.GetFlexibleUsed(), 350);
}

TEST(ForceBudget, TheAllowanceTakesTheTotalOfItsMoment)
{
    ForceBudget budget = BudgetOf("3000", true);
    ASSERT_TRUE(budget.SetTotalFromText("1000"));
    EXPECT_EQ(budget.GetUpgradesLimit(), 300);
    budget.SetUpgradeAllowance(true);
    EXPECT_EQ(budget.GetUpgradesLimit(), 100);
}

TEST(ForceBudget, ATotalCutBelowTheSpendingOverspends)
{
    ForceBudget budget = BudgetOf("3000");
    budget.AddSpent(2700, 0, 0);
    EXPECT_TRUE(budget.CanAfford(0, 0, 0));
    ASSERT_TRUE(budget.SetTotalFromText("1000"));
    EXPECT_EQ(budget.GetUnitsSpent(), 2700);
    EXPECT_EQ(budget.GetUnitsCounted(), 900);
    // Units spent stay at 2700 but only 900 count against the new units limit; the other 1800 go
    // to a flexible pool of 100, so 1000 - 2700 remain.
    EXPECT_EQ(budget.GetFlexibleUsed(), 1800);
    EXPECT_EQ(budget.GetRemainingText(), "-1700");
    EXPECT_FALSE(budget.CanAfford(0, 0, 0));
}

TEST(ForceBudget, ANegativeAmountFreesNothingInTheTest)
{
    ForceBudget budget = BudgetOf("3000");
    budget.AddSpent(3000, 0, 0);  // the flexible pool is full
    EXPECT_TRUE(budget.CanAfford(0, 0, 300));
    // Selling 50 of units would free 50 of the flexible pool once charged,
    // but the test only carries shortfalls.
    EXPECT_FALSE(budget.CanAfford(-50, 0, 301));
}

TEST(ForceBudget, ShareForTheGeneratorHandlesLargeTotals)
{
    ForceBudget budget = BudgetOf("3000");
    budget.AddSpent(1000, 0, 0);
    // The figure is the total, less the share as a percentage of it, less spending: 3000 - 300 -
    // 1000 = 1700. At 100 the whole total goes to the share, leaving -1000.
    EXPECT_EQ(budget.GetRemainingForShare(10), 1700);
    EXPECT_EQ(budget.GetRemainingForShare(100), -1000);

    // 100 x 214,748,364 does not fit in 32 bits.
    EXPECT_FALSE(budget.SetTotalFromText("2147483647"));
    // The refused text still sets the total to 214748364. With a share of 25, three quarters of it
    // is 161061273, and 1000 of units are still spent.
    EXPECT_EQ(budget.GetRemainingForShare(0), 214748364 - 1000);
    EXPECT_EQ(budget.GetRemainingForShare(25), 161061273 - 1000);
}

}  // namespace
