#include "rules/support_rules.h"

#include <gtest/gtest.h>

namespace {

// A limit of a support dialog: the item's TV, how many the force has, the
// hard limit and the room left, and the dialog's maximum.
struct LimitCase {
    const char* what;
    int tv;
    int have;
    bool hardLimit;
    int room;
    int limit;
};

}  // namespace

TEST(SupportRules, LimitsOfTheBuyDialog)
{
    const LimitCase cases[] = {
        {"TV 400: 3,000,000 / 400 in all", 400, 0, false, 0, 7500},
        {"TV 400, some bought", 400, 7499, false, 0, 1},
        {"TV 400, all bought", 400, 7500, false, 0, 0},
        {"TV 100: the 9,999 bound, not 30,000", 100, 0, false, 0, 9999},
        {"TV 300: exactly 10,000 would fit, 9,999 allowed", 300, 0, false, 0, 9999},
        {"hard limit: room 130, TV 50", 50, 0, true, 130, 2},
        {"hard limit: room 30, TV 50", 50, 0, true, 30, 0},
        {"hard limit: overdrawn", 50, 3, true, -120, -2},
        {"room ignored without the hard limit", 50, 0, false, -500, 9999},
        {"TV 0 divides nothing", 0, 0, true, 0, 9999},
        {"negative TV divides nothing", -5, 10, true, 100, 9989},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SupportBuyLimit(c.tv, c.have, c.hardLimit, c.room), c.limit);
    }
}

TEST(SupportRules, LimitsOfTheChangeDialog)
{
    const LimitCase cases[] = {
        {"no hard limit: the cap", 400, 4, false, 0, 7500},
        {"hard limit: have + room / tv", 50, 4, true, 130, 6},
        {"hard limit, overdrawn: have is the floor", 50, 4, true, -300, 4},
        {"hard limit, room below one item", 50, 4, true, 49, 4},
        {"hard limit never above the cap", 100, 4, true, 10000000, 9999},
        {"TV 0: the 9,999 bound", 0, 4, true, 0, 9999},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SupportChangeLimit(c.tv, c.have, c.hardLimit, c.room), c.limit);
    }
}

TEST(SupportRules, ChargeCannotWrap)
{
    EXPECT_EQ(SupportCharge(400, 7500), 3000000);
    EXPECT_EQ(SupportCharge(50, -4), -200);
    EXPECT_EQ(SupportCharge(2000000000, 9999), 2147483647);
    EXPECT_EQ(SupportCharge(-2000000000, 9999), -2147483647 - 1);
}

TEST(SupportRules, StatusTextOfEveryCombination)
{
    struct Case {
        bool ce;
        bool fist;
        bool more;
        const char* text;
    };
    const Case cases[] = {
        {true, true, true, "Requires Combat Engineer, FIST, & More Squads (3)"},
        {true, true, false, "Requires Combat Engineer & FIST"},
        {false, true, true, "Requires FIST & More Squads (3)"},
        {false, true, false, "Requires FIST"},
        {true, false, true, "Requires Combat Engineer & More Squads (3)"},
        {true, false, false, "Requires Combat Engineer"},
        {false, false, true, "Requires More Squads (3)"},
        {false, false, false, "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Built from purchases and no squad member, so the flags come through the evaluation.
        std::vector<SupportNeed> needs;
        needs.push_back({c.ce, c.fist, false, 1});
        if (c.more)
            needs.push_back({false, false, true, 5});
        const SupportStatus status = EvaluateSupportStatus(needs, 2, {});
        EXPECT_EQ(status.Text(), c.text);
        EXPECT_EQ(status.Met(), !c.ce && !c.fist && !c.more);
    }
}

TEST(SupportRules, ShortfallIsTheLargestPositiveExcess)
{
    // Two squads and 5 of a one-per-squad item: 3 missing; another item at 3 keeps it at 3.
    SupportStatus status = EvaluateSupportStatus({{false, false, true, 5}, {false, false, true, 3}}, 2, {});
    EXPECT_TRUE(status.moreSquads);
    EXPECT_EQ(status.shortfall, 3);
    EXPECT_EQ(status.Text(), "Requires More Squads (3)");
    // The order of the purchases does not matter.
    status = EvaluateSupportStatus({{false, false, true, 3}, {false, false, true, 5}}, 2, {});
    EXPECT_EQ(status.shortfall, 3);
    // As many items as squads, or fewer, is no shortfall; neither is an item not limited per squad.
    status = EvaluateSupportStatus({{false, false, true, 2}, {false, false, false, 50}}, 2, {});
    EXPECT_FALSE(status.moreSquads);
    EXPECT_EQ(status.Text(), "OK");
}

TEST(SupportRules, RequirementOnceMetStaysMet)
{
    const std::vector<SupportNeed> needs = {{true, true, false, 1}};
    // The engineer comes first, the FIST unit last; members in between bring neither.
    const std::vector<SupportProvider> members = {{true, false}, {false, false}, {false, true}, {false, false}};
    const SupportStatus status = EvaluateSupportStatus(needs, 2, members);
    EXPECT_FALSE(status.needCombatEngineer);
    EXPECT_FALSE(status.needFIST);
    EXPECT_EQ(status.Text(), "OK");

    EXPECT_EQ(EvaluateSupportStatus(needs, 2, {{false, false}}).Text(), "Requires Combat Engineer & FIST");
    EXPECT_EQ(EvaluateSupportStatus(needs, 2, {{false, true}}).Text(), "Requires Combat Engineer");
    // Nothing bought: OK whatever the squads hold.
    EXPECT_EQ(EvaluateSupportStatus({}, 0, {}).Text(), "OK");
}
