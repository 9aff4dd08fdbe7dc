#pragma once
// Damage-control values of the data cards: what a model's damage control is at
// each step of its damage track, by model type and track length. The model
// library takes a model's own damage control from the same tables.

#include <cstdint>

// [size][step]; steps 0 and 1, the steps beyond the size and sizes 0 and 1 hold 0.
extern const std::int32_t AIRCRAFT_DC_TABLE[8][8];
extern const std::int32_t VEHICLE_DC_TABLE[11][11];
extern const std::int32_t ZEK_DC_TABLE[13][13];
// Infantry by step alone.
extern const std::int32_t INFANTRY_DC_TABLE[13];

// The table value for a model type (1 aircraft, 2 ZEK, 3 infantry, 4 vehicle),
// a track size and a step; 0 for anything outside the tables.
std::int32_t CardDCTableValue(int type, int size, int step);
