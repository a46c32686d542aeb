// The table commands on a small table.

#include "script/runtime/TableCommands.h"
#include "engine/evaluation/DocumentSlots.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltar {
namespace {

// Wraps a number as a defined real value.
Tvalue N(Extended v) {
    return MakeReal(v);
}

class TableCommandsTest : public ::testing::Test {
protected:
    // Five rows and three columns; rows and columns count from 1 in SetCellValue and at().
    void SetUp() override { table.create(5, 3); }
    // Value v goes to row r + 1; a 0 in `values` skips that cell.
    void Fill(int col, const std::vector<int>& values) { // 0 leaves a cell empty
        for (std::size_t r = 0; r < values.size(); ++r)
            if (values[r]) SetCellValue(table, int(r) + 1, col, N(values[r]));
    }
    // Reads a column top to bottom, with each cell that is not effective reading as 0.
    std::vector<int> Column(int col) const {
        std::vector<int> out;
        for (int r = 1; r <= table.rows; ++r)
            out.push_back(table.at(r, col).effective ? int(table.at(r, col).Value) : 0);
        return out;
    }
    TGTable table;
};

// Trimming moves the filled cells up in their order and empties the freed cells, text included.
// Sorting, either way, keeps the empty cells at the bottom.
TEST_F(TableCommandsTest, TrimAndSort) {
    Fill(1, {4, 0, 2, 0, 9});
    EXPECT_TRUE(TrimColumn(table, N(1)));
    EXPECT_EQ(Column(1), (std::vector<int>{4, 2, 9, 0, 0}));
    EXPECT_TRUE(table.at(4, 1).str.empty());
    EXPECT_TRUE(SortColumn(table, N(1), false));
    EXPECT_EQ(Column(1), (std::vector<int>{2, 4, 9, 0, 0}));
    EXPECT_TRUE(SortColumn(table, N(1), true));
    EXPECT_EQ(Column(1), (std::vector<int>{9, 4, 2, 0, 0}));
}

// A row goes when either column is empty there (row 2 lacks column 2, row 3 lacks column 1), so
// the remaining pairs stay on shared rows.
TEST_F(TableCommandsTest, TrimColumnsKeepsPairsOnOneRow) {
    Fill(1, {1, 2, 0, 4, 5});
    Fill(2, {10, 0, 30, 40, 50});
    EXPECT_TRUE(TrimColumns(table, N(1), N(2)));
    EXPECT_EQ(Column(1), (std::vector<int>{1, 4, 5, 0, 0}));
    EXPECT_EQ(Column(2), (std::vector<int>{10, 40, 50, 0, 0}));
}

TEST_F(TableCommandsTest, ClearingAndRefusedArguments) {
    Fill(1, {1, 2, 3, 4, 5});
    Fill(2, {1, 2, 3, 4, 5});
    Fill(3, {1, 2, 3, 4, 5});
    // The expected result clears rows 2 to 4 of columns 2 and 3 and leaves column 1 alone. So the
    // row arguments here count from 0, and a row argument of 5 lies past the five rows.
    EXPECT_TRUE(ClrCells(table, N(3), N(2), N(1), N(3)));
    EXPECT_EQ(Column(2), (std::vector<int>{1, 0, 0, 0, 5}));
    EXPECT_EQ(Column(3), (std::vector<int>{1, 0, 0, 0, 5}));
    EXPECT_EQ(Column(1), (std::vector<int>{1, 2, 3, 4, 5}));
    // Refused: columns 0 and 4 lie outside 1..3, an undefined value, and 3e9, which no int holds.
    for (const Tvalue& bad : {N(0), N(4), MakeUndefined(1), N(3e9)}) EXPECT_FALSE(ClrColumn(table, bad));
    EXPECT_FALSE(ClrCells(table, N(5), N(1), N(0), N(1))) << "row 5 is the sixth row";
    EXPECT_TRUE(ClrColumn(table, N(1)));
    EXPECT_EQ(Column(1), (std::vector<int>{0, 0, 0, 0, 0}));
    ClrAllCells(table);
    EXPECT_EQ(Column(3), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(TableCommandsTest, APairFillsTheCellToTheRight) {
    SetCellValue(table, 1, 2, MakePair(5, 6));
    EXPECT_EQ(table.at(1, 2).str, u"5");
    EXPECT_EQ(table.at(1, 3).str, u"6");
    // In the last column only the pair's first part is written.
    SetCellValue(table, 1, 3, MakePair(7, 8)); // no column to the right
    EXPECT_EQ(table.at(1, 3).str, u"7");
    SetCellValue(table, 6, 1, N(1)); // outside: nothing
    // An undefined value empties the cell: not effective, with no text.
    SetCellValue(table, 1, 2, MakeUndefined(1));
    EXPECT_FALSE(table.at(1, 2).effective);
    EXPECT_TRUE(table.at(1, 2).str.empty());
}

} // namespace
} // namespace veltar
