#include <gtest/gtest.h>

#include "force/squad_roster.h"

namespace {

TEST(SquadRosterLookup, IndexOfFollowsTheSquadAsItsIndexMoves)
{
    SquadRoster roster;
    roster.AddSquad(0, 1);
    roster.AddSquad(1, 1);
    const Squad* fireSupport = roster.GetSquad(1);
    EXPECT_EQ(roster.IndexOf(fireSupport), 1);
    roster.AddSquad(0, 2);  // an earlier list moves it down
    EXPECT_EQ(roster.IndexOf(fireSupport), 2);
    roster.RemoveSquad(0);
    EXPECT_EQ(roster.IndexOf(fireSupport), 1);

    Squad stranger;
    EXPECT_EQ(roster.IndexOf(&stranger), -1);
    EXPECT_EQ(roster.IndexOf(nullptr), -1);
}

TEST(SquadRosterLookup, FireSupportCountCountsOnlyThatList)
{
    SquadRoster roster;
    EXPECT_EQ(roster.GetFireSupportCount(), 0);
    roster.AddSquad(1, 1);
    roster.AddSquad(1, 1);
    roster.AddSquad(1, 2);
    roster.AddSquad(0, 1);
    EXPECT_EQ(roster.GetFireSupportCount(), 2);
    // A squad index outside the roster names no squad: null, never the first list.
    EXPECT_EQ(roster.GetSquad(-1), nullptr);
    EXPECT_EQ(roster.GetSquad(4), nullptr);
}

}  // namespace
