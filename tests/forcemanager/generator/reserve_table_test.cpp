#include <gtest/gtest.h>

#include <vector>

#include "generator/reserve_table.h"

namespace {

// A builder's table: every cell "no transport" but the rows given as
// {amount, capacity chosen, cheapest TV of that capacity}.
struct Row {
    int row;
    std::int32_t capacity;
    std::int32_t cheapest;
};

std::vector<std::int32_t> Cells(std::initializer_list<Row> rows) {
    std::vector<std::int32_t> cells(ReserveTable::CELL_COUNT, 999999);
    for (const Row& r : rows) {
        cells[r.row * ReserveTable::COLUMNS + 0] = r.capacity;
        cells[r.row * ReserveTable::COLUMNS + 1] = r.cheapest;
    }
    return cells;
}

TEST(ReserveTableTest, ReservesLeaveRoomForTheInfantryLeftBehind) {
    ReserveTable table;
    const auto cells = Cells({{1, 1, 30}, {2, 2, 50}});
    table.Load(false, cells.data());
    table.ComputeReserves(200, 3);
    EXPECT_EQ(table.GetReserve(1), 150);
    EXPECT_EQ(table.GetReserve(2), 170);
    for (int k = 3; k <= 11; ++k) EXPECT_EQ(table.GetReserve(k), 200) << k;

    EXPECT_TRUE(table.ReserveExceeds(1, 149));
    EXPECT_FALSE(table.ReserveExceeds(1, 150));  // the reserve itself is too dear
    EXPECT_TRUE(table.ReserveExceeds(2, 169));
}

TEST(ReserveTableTest, NothingLeftToCarryReservesTheWholeBudget) {
    ReserveTable table;
    const auto cells = Cells({{1, 1, 30}});
    table.Load(false, cells.data());
    table.ComputeReserves(500, 0);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(table.GetReserve(k), 500) << k;
    EXPECT_EQ(table.GetReserve(0), 0);
}

TEST(ReserveTableTest, LoadClearsOldReservesAndKeepsTheHalvingFlag) {
    ReserveTable table;
    EXPECT_FALSE(table.IsHalved());
    const auto cells = Cells({{1, 1, 30}, {2, 2, 50}});
    table.Load(false, cells.data());
    table.ComputeReserves(200, 3);
    table.Load(true, cells.data());
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(table.GetReserve(k), 0) << k;
    table.ComputeReserves(200, 3);
    EXPECT_TRUE(table.IsHalved());
}

TEST(ReserveTableTest, HalvedCapacities) {
    ReserveTable table;
    const auto cells = Cells({{1, 1, 30}, {2, 2, 50}});
    table.Load(true, cells.data());
    table.ComputeReserves(200, 3);
    // Capacity 1 looks up reserve 0, which stays 0: no model (TV 0 or more) passes.
    for (int value : {0, 1, 150, 100000}) EXPECT_FALSE(table.ReserveExceeds(1, value)) << value;
    // Capacity 4 carries two powered infantry: reserve[2].
    EXPECT_TRUE(table.ReserveExceeds(4, 169));
    EXPECT_FALSE(table.ReserveExceeds(4, 170));
    // Capacity 14 looks up reserve[7].
    EXPECT_TRUE(table.ReserveExceeds(14, 199));
}

TEST(ReserveTableTest, ReadsAndWritesStayInsideTheTable) {
    ReserveTable table;
    // Every amount needs one capacity-1 transport at 10, and "no transport" rows
    // point far outside the table.
    std::vector<std::int32_t> cells(ReserveTable::CELL_COUNT, 999999);
    for (int a = 1; a <= 10; ++a) {
        cells[a * ReserveTable::COLUMNS + 0] = 1;
        cells[a * ReserveTable::COLUMNS + 1] = 10;
    }
    table.Load(false, cells.data());

    // Eleven infantry: capacity 1 leaves ten behind, all inside the table.
    table.ComputeReserves(1000, 11);
    EXPECT_EQ(table.GetReserve(1), 900);
    EXPECT_EQ(table.GetReserve(11), 1000);
    // Far more infantry than rows: the amount left is taken as the table's last row.
    table.ComputeReserves(1000, 40);
    EXPECT_EQ(table.GetReserve(1), 900);
    EXPECT_EQ(table.GetReserve(11), 900);

    // Capacities beyond the table read its last reserve; negative ones read 0.
    EXPECT_TRUE(table.ReserveExceeds(14, 899));
    EXPECT_FALSE(table.ReserveExceeds(14, 900));
    EXPECT_TRUE(table.ReserveExceeds(1000000, 899));
    EXPECT_FALSE(table.ReserveExceeds(-3, 0));
}

TEST(ReserveTableTest, WalkEndsOnZeroOrOutsideCapacities) {
    ReserveTable table;
    // A 0 cell would loop for ever; a capacity beyond the rows reads the last row.
    auto cells = Cells({{3, 0, 40}, {2, 50, 70}});
    cells[10 * ReserveTable::COLUMNS + 1] = 80;
    table.Load(false, cells.data());
    table.ComputeReserves(300, 4);
    EXPECT_EQ(table.GetReserve(1), 300);  // amount 3: capacity 0 ends the walk at once
    EXPECT_EQ(table.GetReserve(2), 220);  // amount 2: capacity 50, priced as row 10
    EXPECT_EQ(table.GetReserve(4), 300);
}

TEST(ReserveTableTest, CostsNeverWrapTheReserve) {
    ReserveTable table;
    std::vector<std::int32_t> cells(ReserveTable::CELL_COUNT, 0);
    for (int a = 1; a <= 10; ++a) {
        cells[a * ReserveTable::COLUMNS + 0] = 1;
        cells[a * ReserveTable::COLUMNS + 1] = 2147483647;
    }
    table.Load(false, cells.data());
    table.ComputeReserves(-2147483647, 11);
    EXPECT_EQ(table.GetReserve(1), -2147483647 - 1);
    EXPECT_FALSE(table.ReserveExceeds(1, 0));
}

}  // namespace
