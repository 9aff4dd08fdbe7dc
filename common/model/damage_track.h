#pragma once
// The values of one data-card row along the damage track: the full value at the
// undamaged step, falling to a fixed share of it at the last step. Both programs'
// cards use it. The arithmetic is done in single precision on purpose: the cards
// must round exact halves the way the printed cards always have.

#include <array>
#include <cstdint>

// The step columns a card has room for: steps 0 to 12.
constexpr int CARD_MAX_STEPS = 12;
using TrackSteps = std::array<std::int32_t, CARD_MAX_STEPS + 1>;

// Fills out[0..steps] with the row's value at every step.
//   value below -90: -100 everywhere (the mark of a missing RAV value);
//   value -90 to 0: the value unchanged everywhere;
//   value 1 or more: value x share, rounded half away from zero, where the share
//     falls from 1.0 by equal decrements, rounded to two decimals, to exactly
//     floorFraction at the last step; bonusFraction is added to every share after
//     step 0, capped at 1.0. With steps 0 the single value uses floorFraction.
// Steps below 0 write nothing. Steps beyond the array are computed with the same
// shares but only steps 0 to 12 are written, so a long track never writes past
// the array.
void ComputeTrackSteps(TrackSteps& out, int steps, int value, float floorFraction, float bonusFraction);
