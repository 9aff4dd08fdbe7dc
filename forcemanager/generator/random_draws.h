#pragma once
// The generator's random draws. One minimal-standard engine (x := 16807 x mod
// 2^31 - 1) serves the whole process; it starts from a fixed state, and the class
// tables' construction moves it on by the clock, the only variation between runs.

#include <cstdint>
#include <ctime>

struct GenerationClassTables;

// The engine itself: a state of 1 .. 2147483646.
class MinimalStandardEngine {
public:
    static constexpr std::uint32_t MULTIPLIER = 16807;
    static constexpr std::uint32_t MODULUS = 2147483647;
    // The state every process starts from.
    static constexpr std::uint32_t FIXED_SEED = 1351727965;

    constexpr explicit MinimalStandardEngine(std::uint32_t seed = FIXED_SEED) : state(Reduced(seed)) {}

    // A state outside 1 .. MODULUS - 1 is reduced into it (0 becomes 1).
    void Seed(std::uint32_t seed) { state = Reduced(seed); }
    std::uint32_t State() const { return state; }
    // One step; answers the new state.
    std::uint32_t Next();
    // A draw of 1..n made from this engine; every rejected value costs a step.
    // n is taken into 1 .. MODULUS - 2 so that the scaling never reaches 0.
    int UniformDraw(int n);

private:
    static constexpr std::uint32_t Reduced(std::uint32_t seed) {
        return seed % MODULUS == 0 ? 1 : seed % MODULUS;
    }

    std::uint32_t state;
};

// The process-wide engine's state, for tests that need known draws.
std::uint32_t GetRandomEngineState();
void SetRandomEngineState(std::uint32_t state);

// Moves the shared engine on by the given number of steps.
void AdvanceRandomEngine(unsigned long steps);
// The class tables' construction: seconds % 4000 steps for a clock reading.
void AdvanceRandomEngineForTime(std::time_t seconds);
// The same for the current clock.
void AdvanceRandomEngineByClock();

// True when a draw of 1..100 from the shared engine is at most p.
bool RollPercent(int p);
// A draw of 1..n; the shared engine moves exactly one step. An empty range
// (n below 1) draws nothing and answers 0.
int RandomUpTo(int n);
// The 1-based index of the weight drawn, with the chance of its weight over the
// total; -1 without a step when the weights total below 1.
int PickWeighted(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int w8);
// A damage-track class from column (0..9) of the type's table: 1..4 for vehicles
// (type 4), 1..5 for any other type; -1 when the column totals below 1 or the
// column lies outside the tables.
int PickClass(const GenerationClassTables& tables, int type, int column);
