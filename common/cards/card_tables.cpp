/*
 * Turns a model type, a track size and a step into a damage-control value. The type picks one of
 * four tables, and any type, size or step outside its table gives 0. The three square tables go
 * through one bounds-checked template. Infantry reads one row by step alone and ignores the size.
 */
#include "cards/card_tables.h"

#include "catalogues/vocabulary.h"

// clang-format off
const std::int32_t AIRCRAFT_DC_TABLE[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 2, 0, 0, 0, 0, 0},
    {0, 0, 4, 0, 0, 0, 0, 0},
    {0, 0, 4, 2, 0, 0, 0, 0},
    {0, 0, 4, 2, 1, 0, 0, 0},
    {0, 0, 4, 3, 2, 1, 0, 0},
    {0, 0, 4, 3, 3, 2, 1, 0},
};

const std::int32_t VEHICLE_DC_TABLE[11][11] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 5, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 5, 2, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 5, 3, 2, 1, 0, 0, 0, 0, 0},
    {0, 0, 5, 4, 3, 2, 1, 0, 0, 0, 0},
    {0, 0, 5, 5, 4, 3, 2, 1, 0, 0, 0},
    {0, 0, 5, 5, 4, 4, 3, 2, 1, 0, 0},
    {0, 0, 5, 5, 4, 4, 3, 3, 2, 1, 0},
};

const std::int32_t ZEK_DC_TABLE[13][13] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 6, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 6, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 6, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 6, 5, 3, 2, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0},
    {0, 0, 6, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0},
    {0, 0, 6, 6, 5, 5, 4, 3, 2, 1, 0, 0, 0},
    {0, 0, 6, 6, 5, 5, 4, 3, 3, 2, 1, 0, 0},
    {0, 0, 6, 6, 5, 5, 4, 3, 3, 2, 2, 1, 0},
};
// clang-format on

const std::int32_t INFANTRY_DC_TABLE[13] = {0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};

namespace {

// N is deduced from the array, so each table is bounded by its own size. Example: a vehicle of
// size 5 at step 3 reads row {0,0,5,2,1,…} and gives 2; size 11 gives 0, since 11 >= N.
template <int N>
std::int32_t Lookup(const std::int32_t (&table)[N][N], int size, int step)
{
    if (size < 0 || size >= N || step < 0 || step >= N)
        return 0;
    return table[size][step];
}

}  // namespace

std::int32_t CardDCTableValue(int type, int size, int step)
{
    switch (type) {
    case MT_AIRCRAFT:
        return Lookup(AIRCRAFT_DC_TABLE, size, step);
    case MT_ZEK:
        return Lookup(ZEK_DC_TABLE, size, step);
    case MT_VEHICLE:
        return Lookup(VEHICLE_DC_TABLE, size, step);
    case MT_INFANTRY:
        // The bound 12 matches the 13 infantry entries. Any size at step 2 gives 3.
        return step >= 0 && step <= 12 ? INFANTRY_DC_TABLE[step] : 0;
    default:
        // Unknown types give 0, never a table read.
        return 0;
    }
}
