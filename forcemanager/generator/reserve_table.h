#pragma once
// While the generator buys the transports of a Mech. Infantry or Mortar squad,
// the price the next transport may reach for each capacity, so that the infantry
// still without a ride can afterwards be carried at the cheapest price.

#include <cstdint>

class ReserveTable {
public:
    static constexpr int ROWS = 11;          // amounts / capacities 0..10
    static constexpr int COLUMNS = 11;
    static constexpr int CELL_COUNT = ROWS * COLUMNS;
    static constexpr int LARGEST_CAPACITY = 11;  // reserves exist for 0..11
    static constexpr std::int32_t NO_TRANSPORT = 9999;

    ReserveTable();

    // Copies the builder's 121 cells (row-major), clears the reserves and keeps
    // the halving flag for powered infantry (two places per model).
    void Load(bool halve, const std::int32_t cellsRowMajor[CELL_COUNT]);
    // Reserves for a budget total and n infantry still to carry.
    void ComputeReserves(int total, int n);
    // Whether a transport of capacity k costing value stays below its reserve;
    // k is halved first for powered infantry.
    bool ReserveExceeds(int k, int value) const;

    std::int32_t GetReserve(int k) const;
    bool IsHalved() const { return halve; }

private:
    std::int32_t cells[ROWS][COLUMNS];
    std::int32_t reserve[LARGEST_CAPACITY + 1] = {};
    bool halve = false;
};
