#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "cards/card_tables.h"
#include "model/damage_track.h"

namespace {

std::vector<int> Steps(int value, int steps, float floorFraction, float bonus)
{
    TrackSteps out;
    out.fill(12345);
    ComputeTrackSteps(out, steps, value, floorFraction, bonus);
    const int last = steps < CARD_MAX_STEPS ? steps : CARD_MAX_STEPS;
    return std::vector<int>(out.begin(), out.begin() + last + 1);
}

struct TrackCase {
    int value;
    int steps;
    float floorFraction;
    float bonus;
    std::vector<int> expected;
};

void PrintTo(const TrackCase& c, std::ostream* os)
{
    *os << "value " << c.value << ", " << c.steps << " steps, floor " << c.floorFraction << ", bonus " << c.bonus;
}

class DamageTrackTable : public testing::TestWithParam<TrackCase> {};

TEST_P(DamageTrackTable, GivesTheStepValues)
{
    const TrackCase& c = GetParam();
    EXPECT_EQ(Steps(c.value, c.steps, c.floorFraction, c.bonus), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DamageTrackTable,
    testing::Values(TrackCase{6, 6, 0.6f, 0.0f, {6, 6, 5, 5, 4, 4, 4}},
                    TrackCase{6, 6, 0.6f, 0.1f, {6, 6, 6, 5, 5, 5, 4}},
                    TrackCase{8, 6, 0.5f, 0.0f, {8, 7, 7, 6, 5, 5, 4}},
                    TrackCase{10, 6, 0.5f, 0.0f, {10, 9, 8, 8, 7, 6, 5}},
                    TrackCase{5, 4, 0.25f, 0.0f, {5, 4, 3, 2, 1}},
                    TrackCase{5, 10, 0.25f, 0.0f, {5, 5, 4, 4, 4, 3, 3, 2, 2, 2, 1}},
                    TrackCase{2, 6, 0.5f, 0.0f, {2, 2, 2, 2, 1, 1, 1}},
                    TrackCase{0, 6, 0.3f, 0.2f, {0, 0, 0, 0, 0, 0, 0}},
                    TrackCase{-5, 4, 0.5f, 0.0f, {-5, -5, -5, -5, -5}},
                    TrackCase{-100, 6, 0.5f, 0.0f, {-100, -100, -100, -100, -100, -100, -100}},
                    // The edges of the "no value" mark.
                    TrackCase{-90, 3, 0.5f, 0.0f, {-90, -90, -90, -90}},
                    TrackCase{-91, 3, 0.5f, 0.0f, {-100, -100, -100, -100}},
                    // A single step uses the floor and no bonus.
                    TrackCase{7, 0, 0.6f, 0.3f, {4}},
                    // 1 x 0.6 + 0.5 is cut to 1.
                    TrackCase{1, 6, 0.6f, 0.0f, {1, 1, 1, 1, 1, 1, 1}},
                    // A floor above 1 makes every share 1 after the cap.
                    TrackCase{9, 4, 1.5f, 0.0f, {9, 9, 9, 9, 9}},
                    // The bonus never lifts a share above 1, and step 0 ignores it.
                    TrackCase{10, 2, 0.5f, 0.9f, {10, 10, 10}}));

// Shares 1.00 0.94 0.88 0.81 0.75 0.69 0.63 0.56 0.50: the last step takes the
// floor itself, not the sum of the decrements.
TEST(DamageTrack, EightStepsFromOneToHalf)
{
    EXPECT_EQ(Steps(100, 8, 0.5f, 0.0f), (std::vector<int>{100, 94, 88, 81, 75, 69, 63, 56, 50}));
}

// The share 0.70 is a float just below 0.7; the single-precision rounding of
// 5 x 0.70 + 0.5 gives exactly 4, where double precision would give 3.
TEST(DamageTrack, SinglePrecisionDecidesTheHalf)
{
    // Shares of 10 steps from 1.0 to 0.0: step 3 is 0.70.
    EXPECT_EQ(Steps(5, 10, 0.0f, 0.0f)[3], 4);
    // Values below 0 are never scaled, so a negative half is not rounded.
    EXPECT_EQ(Steps(-3, 10, 0.0f, 0.0f)[3], -3);
}

TEST(DamageTrack, WritesNothingOutsideItsSteps)
{
    TrackSteps out;
    out.fill(77);
    ComputeTrackSteps(out, -1, 6, 0.6f, 0.0f);
    for (int v : out)
        EXPECT_EQ(v, 77);
    ComputeTrackSteps(out, 3, 6, 0.6f, 0.0f);
    EXPECT_EQ(out[4], 77);
}

// A track longer than the card keeps the shares of its real length and fills
// only the card's thirteen steps.
TEST(DamageTrack, LongTrackFillsOnlyTheCardsSteps)
{
    TrackSteps out;
    out.fill(0);
    ComputeTrackSteps(out, 1000000000, 100, 0.5f, 0.0f);
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(out[12], 100);
    ComputeTrackSteps(out, 24, 100, 0.5f, 0.0f);
    TrackSteps shorter;
    ComputeTrackSteps(shorter, 12, 100, 0.5f, 0.0f);
    EXPECT_EQ(out[12], 75);
    EXPECT_EQ(shorter[12], 50);
}

TEST(DamageTrack, DamagedFractionsStayDefined)
{
    TrackSteps out;
    ComputeTrackSteps(out, 0, 2000000000, 100.0f, 0.0f);
    EXPECT_EQ(out[0], 2147483647);
    ComputeTrackSteps(out, 2, 5, std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(out[2], 0);
}

struct DCCase {
    int type;
    int size;
    std::vector<int> steps2On;
};

TEST(CardDCTables, RowsOfEachType)
{
    const DCCase cases[] = {
        {1, 4, {4, 2, 0}},
        {1, 7, {4, 3, 3, 2, 1, 0}},
        {4, 6, {5, 3, 2, 1, 0}},
        {4, 10, {5, 5, 4, 4, 3, 3, 2, 1, 0}},
        {2, 12, {6, 6, 5, 5, 4, 3, 3, 2, 2, 1, 0}},
        {2, 3, {3, 0}},
        {3, 3, {3, 2}},
    };
    for (const DCCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " size " << c.size);
        EXPECT_EQ(CardDCTableValue(c.type, c.size, 0), 0);
        EXPECT_EQ(CardDCTableValue(c.type, c.size, 1), 0);
        for (std::size_t k = 0; k < c.steps2On.size(); ++k)
            EXPECT_EQ(CardDCTableValue(c.type, c.size, static_cast<int>(k) + 2), c.steps2On[k]);
    }
}

TEST(CardDCTables, OutsideTheTablesIsZero)
{
    EXPECT_EQ(CardDCTableValue(1, 8, 2), 0);
    EXPECT_EQ(CardDCTableValue(4, 11, 2), 0);
    EXPECT_EQ(CardDCTableValue(2, 13, 2), 0);
    EXPECT_EQ(CardDCTableValue(2, -1, 2), 0);
    EXPECT_EQ(CardDCTableValue(2, 6, 13), 0);
    EXPECT_EQ(CardDCTableValue(3, 3, 13), 0);
    EXPECT_EQ(CardDCTableValue(0, 6, 2), 0);
}

}  // namespace
