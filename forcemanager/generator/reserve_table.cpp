#include "generator/reserve_table.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ReserveTable::ReserveTable() {
    for (auto& row : cells) std::fill(std::begin(row), std::end(row), NO_TRANSPORT);
}

void ReserveTable::Load(bool halveCapacity, const std::int32_t cellsRowMajor[CELL_COUNT]) {
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) cells[r][c] = cellsRowMajor[r * COLUMNS + c];
    std::fill(std::begin(reserve), std::end(reserve), 0);
    halve = halveCapacity;
}

void ReserveTable::ComputeReserves(int total, int n) {
    for (int k = 1; k <= LARGEST_CAPACITY; ++k) {
        if (n <= k) {
            reserve[k] = total;
            continue;
        }
        // Walk column 0 for the infantry this transport leaves behind. The table
        // only has rows for up to ten, and a capacity of 0 (or less) would never
        // end the walk, so both stop it at the table's edge.
        std::int64_t left = std::min<std::int64_t>(static_cast<std::int64_t>(n) - k, ROWS - 1);
        std::int64_t cost = 0;
        while (left > 0) {
            const std::int32_t capacity = cells[left][0];
            if (capacity < 1) break;
            cost += cells[std::min<std::int32_t>(capacity, ROWS - 1)][1];
            left -= capacity;
        }
        reserve[k] = ClampToInt32(static_cast<std::int64_t>(total) - cost);
    }
}

bool ReserveTable::ReserveExceeds(int k, int value) const {
    return GetReserve(halve ? k / 2 : k) > value;
}

std::int32_t ReserveTable::GetReserve(int k) const {
    if (k < 0) return 0;
    return reserve[std::min(k, LARGEST_CAPACITY)];
}
