/*
 * Tests the shared random engine and the draws built on it. A minimal-standard engine steps its
 * state on each Next and keeps it between 1 and MODULUS − 1. RandomUpTo moves the shared engine
 * one step per call, while RollPercent, PickWeighted and PickClass are checked against sequences
 * recorded from the fixed seed. The clock advance steps by the seconds modulo 4000. The fixture
 * resets the shared state to the fixed seed before and after each test so the recorded sequences
 * repeat.
 */
#include <gtest/gtest.h>

#include <vector>

#include "generator/generator_tables.h"
#include "generator/random_draws.h"

namespace {

class RandomDrawsTest : public ::testing::Test {
protected:
    // Resetting at both ends keeps every expected sequence independent of the order the tests run
    // in.
    void SetUp() override { SetRandomEngineState(MinimalStandardEngine::FIXED_SEED); }
    void TearDown() override { SetRandomEngineState(MinimalStandardEngine::FIXED_SEED); }
};

TEST(MinimalStandardEngineTest, StepsFromTheFixedSeed) {
    MinimalStandardEngine engine;
    // A default engine starts at the fixed seed's state, 1351727965, the value later tests check
    // for "no step taken".
    EXPECT_EQ(engine.State(), 1351727965u);
    EXPECT_EQ(engine.Next(), 262406142u);
    EXPECT_EQ(engine.Next(), 1476101303u);
}

TEST(MinimalStandardEngineTest, StaysInsideItsRangeAtTheEdges) {
    // The classic check value: 10000 steps from 1 give 1043618065.
    MinimalStandardEngine engine(1);
    for (int i = 0; i < 10000; ++i) engine.Next();
    EXPECT_EQ(engine.State(), 1043618065u);

    // The largest valid state still steps into range.
    MinimalStandardEngine top(MinimalStandardEngine::MODULUS - 1);
    const std::uint32_t next = top.Next();
    EXPECT_GE(next, 1u);
    EXPECT_LT(next, MinimalStandardEngine::MODULUS);

    // Seeds 0 and MODULUS both start at 1, because a state of 0 would never move.
    MinimalStandardEngine zero(0);
    EXPECT_EQ(zero.State(), 1u);
    MinimalStandardEngine modulus(MinimalStandardEngine::MODULUS);
    EXPECT_EQ(modulus.State(), 1u);
}

TEST_F(RandomDrawsTest, RandomUpToSequences) {
    struct Case {
        int n;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {100, {69, 52, 48, 65, 36}},
        {10, {7, 6, 5, 7, 4, 4, 3, 3}},
    };
    for (const Case& c : cases) {
        // Each case is reseeded so both sequences start from the same state.
        SetRandomEngineState(MinimalStandardEngine::FIXED_SEED);
        std::vector<int> drawn;
        for (size_t i = 0; i < c.expected.size(); ++i) drawn.push_back(RandomUpTo(c.n));
        EXPECT_EQ(drawn, c.expected) << "n " << c.n;
    }
}

TEST_F(RandomDrawsTest, RandomUpToMovesTheSharedEngineOneStepPerCall) {
    // A private engine from the fixed seed steps in parallel and shows where the shared engine
    // should be after each call.
    MinimalStandardEngine reference;
    // A range that rejects often (n just above half the engine's range) still
    // moves the shared engine exactly one step.
    for (int n : {1, 7, 1073741824, 2147483645}) {
        const int drawn = RandomUpTo(n);
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, n);
        EXPECT_EQ(GetRandomEngineState(), reference.Next()) << "n " << n;
    }
    // With n = 1 the only possible result is 1.
    EXPECT_EQ(RandomUpTo(1), 1);
}

TEST_F(RandomDrawsTest, RandomUpToOfAnEmptyRangeDrawsNothing) {
    // Zero, negative values and the smallest int all return 0 without stepping.
    for (int n : {0, -1, -2147483647 - 1}) {
        EXPECT_EQ(RandomUpTo(n), 0);
        EXPECT_EQ(GetRandomEngineState(), 1351727965u);
    }
}

TEST_F(RandomDrawsTest, RollPercent) {
    std::vector<bool> rolled;
    // At the fixed seed, a 50 percent roll gives exactly this pattern.
    for (int i = 0; i < 5; ++i) rolled.push_back(RollPercent(50));
    EXPECT_EQ(rolled, (std::vector<bool>{true, false, false, true, false}));

    // Zero and below never succeed, and 100 and above always do.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(RollPercent(0));
        EXPECT_FALSE(RollPercent(-5));
        EXPECT_TRUE(RollPercent(100));
        EXPECT_TRUE(RollPercent(250));
    }
}

TEST_F(RandomDrawsTest, PickWeightedSequenceAndZeroWeights) {
    std::vector<int> picked;
    // Weights are positional and results 1-based: the only nonzero weights sit at positions 2 and
    // 4, so only 2 or 4 come back.
    for (int i = 0; i < 8; ++i) picked.push_back(PickWeighted(0, 5, 0, 5, 0, 0, 0, 0));
    EXPECT_EQ(picked, (std::vector<int>{4, 4, 2, 4, 2, 2, 2, 2}));

    for (int i = 0; i < 500; ++i) {
        const int p = PickWeighted(0, 5, 0, 5, 0, 0, 0, 0);
        EXPECT_TRUE(p == 2 || p == 4) << p;
        // A single nonzero weight always picks its own position, 8.
        EXPECT_EQ(PickWeighted(0, 0, 0, 0, 0, 0, 0, 9), 8);
    }
}

TEST_F(RandomDrawsTest, PickWeightedBelowOneTakesNoStep) {
    // Each list totals below one: all zeros, a negative that outweighs a positive, and all
    // negatives.
    const int lists[][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0},
        {-3, 2, 0, 0, 0, 0, 0, 0},
        {-5, -5, -5, -5, -5, -5, -5, -5},
    };
    for (const auto& w : lists) {
        EXPECT_EQ(PickWeighted(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]), -1);
        EXPECT_EQ(GetRandomEngineState(), 1351727965u);
    }
}

TEST_F(RandomDrawsTest, PickWeightedWithHugeWeightsStaysInRange) {
    // Weights whose total passes the 32-bit range neither wrap nor stall.
    for (int i = 0; i < 50; ++i) {
        // Three weights of INT_MAX total more than 6 billion.
        const int p = PickWeighted(2147483647, 2147483647, 2147483647, 0, 0, 0, 0, 0);
        EXPECT_GE(p, 1);
        EXPECT_LE(p, 3);
    }
}

TEST_F(RandomDrawsTest, PickClassOverATableOfOnes) {
    const GenerationClassTables ones;
    struct Case {
        int type;
        int classes;
    };
    // Type 4 draws among 4 classes, and types 1 and 2 among 5; the second field of each case is
    // that count.
    for (const Case c : {Case{4, 4}, Case{2, 5}, Case{1, 5}}) {
        std::vector<int> seen(7, 0);
        for (int i = 0; i < 2000; ++i) {
            // DT Bias is passed 0-based here, cycling from 0 to 9.
            const int k = PickClass(ones, c.type, i % 10);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, c.classes) << "type " << c.type;
            ++seen[k];
        }
        for (int k = 1; k <= c.classes; ++k) {
            // Each class must appear more than half its even share, for example 2000/4/2 = 250 for
            // type 4.
            EXPECT_GT(seen[k], 2000 / c.classes / 2) << "type " << c.type << " class " << k;
        }
    }
}

TEST_F(RandomDrawsTest, PickClassOfAnEmptyOrMissingColumn) {
    GenerationClassTables tables;
    // Zeroing column 3 of table 2 empties that column for type 2.
    for (auto& row : tables.classTable2) row[3] = 0;
    EXPECT_EQ(PickClass(tables, 2, 3), -1);
    // Columns -1 and 10 fall outside 0 to 9, and none of these three calls steps the engine.
    EXPECT_EQ(PickClass(tables, 2, -1), -1);
    EXPECT_EQ(PickClass(tables, 4, 10), -1);
    EXPECT_EQ(GetRandomEngineState(), 1351727965u);
    // The vehicle table's fifth row is never drawn.
    for (auto& row : tables.classTable1) row.fill(0);
    for (auto& cell : tables.classTable1[4]) cell = 100;
    EXPECT_EQ(PickClass(tables, 4, 0), -1);
}

TEST_F(RandomDrawsTest, ClockAdvanceDependsOnlyOnSecondsModulo4000) {
    // 8000 is 0 modulo 4000, so the engine takes no step.
    AdvanceRandomEngineForTime(8000);
    EXPECT_EQ(GetRandomEngineState(), 1351727965u);

    AdvanceRandomEngineForTime(2);
    const std::uint32_t afterTwo = GetRandomEngineState();
    SetRandomEngineState(MinimalStandardEngine::FIXED_SEED);
    AdvanceRandomEngineForTime(4002);
    EXPECT_EQ(GetRandomEngineState(), afterTwo);
    // Two seconds equal two steps from the fixed seed: the second Next value in
    // StepsFromTheFixedSeed, which 4002 seconds also reach.
    EXPECT_EQ(afterTwo, 1476101303u);
}

}  // namespace
