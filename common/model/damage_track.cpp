#include "model/damage_track.h"

#include <cmath>
#include <cstdint>

namespace {

// value x share rounded half away from zero; the sum is rounded to single
// precision before it is cut, which decides the exact-half cases.
std::int32_t ScaledValue(int value, float share)
{
    double p = static_cast<double>(value) * static_cast<double>(share);
    if (p > 0)
        p += 0.5;
    else if (p < 0)
        p -= 0.5;
    const float rounded = static_cast<float>(p);
    // A fraction from a damaged data file must not make the cut undefined.
    if (std::isnan(rounded))
        return 0;
    if (rounded >= 2147483648.0f)
        return INT32_MAX;
    if (rounded <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

void ComputeTrackSteps(TrackSteps& out, int steps, int value, float floorFraction, float bonusFraction)
{
    if (steps < 0)
        return;
    const int last = steps < CARD_MAX_STEPS ? steps : CARD_MAX_STEPS;
    if (value < -90) {
        for (int i = 0; i <= last; ++i)
            out[i] = -100;
        return;
    }
    if (value <= 0) {
        for (int i = 0; i <= last; ++i)
            out[i] = value;
        return;
    }
    if (steps == 0) {
        out[0] = ScaledValue(value, floorFraction);
        return;
    }

    // Only the shares of the written steps are kept; the decrements run on the
    // unrounded shares, and the last step of the track takes the floor itself.
    const int n = steps;
    const float decrement = static_cast<float>((1.0 - static_cast<double>(floorFraction)) / n);
    std::array<float, CARD_MAX_STEPS + 1> share{};
    share[0] = 1.0f;
    float running = 1.0f;
    for (int i = 1; i <= last; ++i) {
        running = running - decrement;
        const float hundredths = static_cast<float>(100.0 * static_cast<double>(running) + 0.5);
        share[i] = static_cast<float>(std::floor(static_cast<double>(hundredths)) / 100.0);
    }
    if (last == n)
        share[n] = floorFraction;
    for (int i = 1; i <= last; ++i) {
        const float raised = share[i] + bonusFraction;
        share[i] = raised > 1.0f ? 1.0f : raised;
    }
    for (int i = 0; i <= last; ++i)
        out[i] = ScaledValue(value, share[i]);
}
