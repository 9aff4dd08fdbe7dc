#include "generator/random_draws.h"

#include <algorithm>

#include "generator/generator_tables.h"

namespace {

constexpr std::uint32_t kQuotient = 127773;  // MODULUS / MULTIPLIER
constexpr std::uint32_t kRemainder = 2836;   // MODULUS % MULTIPLIER
// The largest n whose scaling (MODULUS - 2) / n is still at least 1.
constexpr std::int64_t kLargestRange = MinimalStandardEngine::MODULUS - 2;

// Constant-initialised, so it holds the fixed seed before any other code runs.
MinimalStandardEngine sharedEngine;

}  // namespace

std::uint32_t MinimalStandardEngine::Next() {
    // Schrage's split keeps every product below 2^31.
    const std::int32_t hi = static_cast<std::int32_t>(state / kQuotient);
    const std::int32_t lo = static_cast<std::int32_t>(state % kQuotient);
    std::int32_t next = static_cast<std::int32_t>(MULTIPLIER) * lo - static_cast<std::int32_t>(kRemainder) * hi;
    if (next <= 0) next += static_cast<std::int32_t>(MODULUS);
    state = static_cast<std::uint32_t>(next);
    return state;
}

int MinimalStandardEngine::UniformDraw(int n) {
    const std::int64_t range = std::clamp<std::int64_t>(n, 1, kLargestRange);
    const std::int64_t scaling = kLargestRange / range;
    const std::int64_t limit = range * scaling;
    std::int64_t u = 0;
    do {
        u = static_cast<std::int64_t>(Next()) - 1;
    } while (u >= limit);
    return static_cast<int>(u / scaling + 1);
}

std::uint32_t GetRandomEngineState() { return sharedEngine.State(); }

void SetRandomEngineState(std::uint32_t state) { sharedEngine.Seed(state); }

void AdvanceRandomEngine(unsigned long steps) {
    for (unsigned long i = 0; i < steps; ++i) sharedEngine.Next();
}

void AdvanceRandomEngineForTime(std::time_t seconds) {
    long long steps = static_cast<long long>(seconds) % 4000;
    if (steps < 0) steps += 4000;
    AdvanceRandomEngine(static_cast<unsigned long>(steps));
}

void AdvanceRandomEngineByClock() { AdvanceRandomEngineForTime(std::time(nullptr)); }

bool RollPercent(int p) { return sharedEngine.UniformDraw(100) <= p; }

int RandomUpTo(int n) {
    if (n < 1) return 0;
    // The shared engine moves one step; the draw is made from a copy in that new
    // state, whose rejections do not move the shared engine.
    sharedEngine.Next();
    MinimalStandardEngine copy = sharedEngine;
    return copy.UniformDraw(n);
}

int PickWeighted(int w1, int w2, int w3, int w4, int w5, int w6, int w7, int w8) {
    const int weights[8] = {w1, w2, w3, w4, w5, w6, w7, w8};
    std::int64_t sums[8];
    std::int64_t total = 0;
    for (int i = 0; i < 8; ++i) {
        total += weights[i];
        sums[i] = total;
    }
    if (total < 1) return -1;
    // Totals beyond the engine's range are drawn over the largest range it has.
    const int drawn = RandomUpTo(static_cast<int>(std::min(total, kLargestRange)));
    for (int i = 0; i < 8; ++i) {
        if (sums[i] >= drawn) return i + 1;
    }
    return -1;
}

int PickClass(const GenerationClassTables& tables, int type, int column) {
    if (column < 0 || column >= GenerationClassTables::COLUMNS) return -1;
    if (type == 4) {
        const auto& t = tables.classTable1;
        return PickWeighted(t[0][column], t[1][column], t[2][column], t[3][column], 0, 0, 0, 0);
    }
    const auto& t = tables.classTable2;
    return PickWeighted(t[0][column], t[1][column], t[2][column], t[3][column], t[4][column], 0, 0, 0);
}
