// Cells, pairs of cells, column statistics, quartiles, the correlation and
// the subscript operator over the document's table.

#include "FunctionCases.h"

#include "engine/compiler/Tokens.h"
#include "engine/functions/Functions.h"
#include "engine/functions/TableFunctions.h"

#include <cmath>
#include <vector>

namespace veltar::testing {
namespace {

class TableFunctionTest : public FunctionTest {
protected:
    // Writes the numbers down a column from data row 1; NAN leaves a cell empty.
    static void FillColumn(int column, const std::vector<double>& values) {
        for (std::size_t r = 0; r < values.size(); ++r)
            if (!std::isnan(values[r]))
                Doc().TableCells.at(int(r) + 1, column) = {true, Extended(values[r]), {}};
    }

    void SetUp() override {
        FunctionTest::SetUp();
        FillColumn(1, {1, 2, 3, 4});
        FillColumn(2, {2, 4, 6, 8});
        FillColumn(3, {4, 3, 2, 1});
        FillColumn(4, {1, NAN, 3, 4});
        FillColumn(5, {5, 1, 4, 2, 3});
        FillColumn(7, {7});
        FillColumn(8, {0.1, 0.1, 0.1});
        FillColumn(9, {NAN, 9});
        FillColumn(10, {1, 2, 3});
    }
};

TEST_F(TableFunctionTest, CellsAndPairsOfCells) {
    CheckCases({
        {"Cells(1,1)", Num(1)},
        {"Cells(1.4,0.6)", Num(1)},
        {"Cells(0,3)", Num(3)}, // the heading row holds the column numbers
        {"Cells(2,4)", Undef()},
        {"Cells(202,1)", Undef()},
        {"Cells(1,11)", Undef()},
        {"Cells(-1,1)", Undef()},
        {"Cells(False,1)", Undef()},
        {"Cell(0,1)", Num(1)},
        {"Cell(3)", Num(4)}, // column 1 by default
        {"CellsP(1,1)", Pair(1, 2)},
        {"CellsP(1,3)", Pair(4, 1)},
        {"CellsP(2,3)", Undef(kPair)},  // (2, 4) is empty
        {"CellsP(1,10)", Undef(kPair)}, // no column 11
        {"CellP(1,2)", Pair(4, 3)},
        {"CellP(0)", Pair(1, 2)},
    });
}

TEST_F(TableFunctionTest, ColumnStatisticsUseTheEffectiveDataCells) {
    CheckCases({
        {"CountC 1", Num(4)},
        {"SumC 1", Num(10)},
        {"AverageC 1", Num(2.5L)},
        {"StdvC 1", Num(std::sqrt(1.25L))},
        {"MaxC 1", Num(4)},
        {"MinC 1", Num(1)},
        {"CountC 4", Num(3)},
        {"AverageC 4", Num(8.0L / 3)},
        {"CountC 0", Num(kDefaultTableRows)}, // the row numbers
        {"CountC 6", Num(0)},
        {"SumC 6", Num(0)},
        {"AverageC 6", Undef()},
        {"StdvC 6", Undef()},
        {"MaxC 6", Undef()},
        {"MinC 6", Undef()},
        {"StdvC 7", Num(0)},
        {"StdvC 8", Num(0)},
        {"CountC 11", Undef()},
        {"SumC(-1)", Undef()},
    });
}

TEST_F(TableFunctionTest, QuartilesAreMediansOfTheSortedHalves) {
    CheckCases({
        {"QrtlC(1,0)", Num(1)},
        {"QrtlC(1,1)", Num(1.5L)},
        {"QrtlC(1,2)", Num(2.5L)},
        {"QrtlC(1,3)", Num(3.5L)},
        {"QrtlC(1,4)", Num(4)},
        {"QrtlC(5,1)", Num(1.5L)}, // 5 1 4 2 3 sorted
        {"QrtlC(5,2)", Num(3)},
        {"QrtlC(5,3)", Num(4.5L)},
        {"QrtlC(7,1)", Undef()},
        {"QrtlC(7,2)", Num(7)},
        {"QrtlC(7,3)", Undef()},
        {"QrtlC(6,2)", Undef()},
        {"QrtlC(6,0)", Undef()},
        {"QrtlC(1,5)", Undef()},
        {"QrtlC(1,-1)", Undef()},
    });
}

TEST_F(TableFunctionTest, CorrelationNeedsMatchingRows) {
    CheckCases({
        {"CorrelC(1,2)", Num(1)},
        {"CorrelC(1,3)", Num(-1)},
        {"CorrelC(1,5)", Undef()}, // row 5 holds a number in column 5 only
        {"CorrelC(1,4)", Undef()},
        {"CorrelC(10,8)", Undef()}, // a constant column has no spread
        {"CorrelC(6,6)", Undef()},
        {"CorrelC(1,12)", Undef()},
    });
}

TEST_F(TableFunctionTest, SubscriptReadsColumnsAndPairsOfColumns) {
    const struct {
        Extended code, index;
        Tvalue expected;
    } cases[] = {
        {1, 0, Num(1)},                             // a_0: column 1, data row 1
        {3, 3, Num(1)},                             // c_3
        {4, 1, Undef()},                            // d_1 is empty
        {11, 0, Pair(1, 2)},                        // A_0: columns 1 and 2
        {12, 0, Pair(4, 1)},                        // B_0: columns 3 and 4
        {12, 1, Undef(kPair)}, {15, 1, Pair(9, 2)}, // Q_1: columns 9 and 10
        {15, 0, Undef(kPair)},                      // (1, 9) is empty
        {1, 4, Undef()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(double(c.code));
        ExpectValue(Subscript(MakeReal(c.code), MakeReal(c.index)), c.expected);
        ExpectValue(ApplyBinary(tk::Subscript, MakeReal(c.code), MakeReal(c.index)), c.expected);
    }
    ExpectValue(Subscript(MakeUndefined(1), MakeReal(0)), Undef());
    ExpectValue(Subscript(MakeReal(1), MakeUndefined(1)), Undef());
}

TEST_F(TableFunctionTest, SubscriptColumnCodesComeFromTheCompiler) {
    // The compiler puts the column code of the letter before `_` into the
    // executable form: a..t are 1..10, A B C P Q are 11..15.
    const struct {
        const char* text;
        Extended code;
    } cases[] = {{"a_0", 1}, {"t_2", 10}, {"A_0", 11}, {"Q_1", 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TVeltarfunction f = Compiled(c.text);
        ASSERT_GE(f.ExecType.size(), 3u);
        ASSERT_EQ(f.ExecType.back(), char16_t(tk::Subscript));
        EXPECT_EQ(f.constValue(ConstSlotOf(f.ExecType[0])).Value, c.code);
    }
}

TEST_F(TableFunctionTest, ANewTableHasOnlyTheNumberCellsWhateverWasWrittenBefore) {
    // A create() of the size the table has skips its work only while no cell
    // was written since the last one.
    TGTable& table = Doc().TableCells;
    const TGTable& created = table; // reads that write nothing
    const struct {
        const char* name;
        int rows;
        int cols;
        bool writeFirst;
    } cases[] = {{"same size after the fixture's cells", table.rows, table.cols, false},
                 {"same size after a written cell", table.rows, table.cols, true},
                 {"same size, nothing written since", table.rows, table.cols, false},
                 {"smaller after a written cell", 3, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.writeFirst) table.at(1, 1) = {true, 5, u"x"};
        table.create(c.rows, c.cols);
        EXPECT_EQ(created.cells.size(), std::size_t(c.rows + 1) * std::size_t(c.cols + 1));
        EXPECT_FALSE(created.at(1, 1).effective);
        EXPECT_TRUE(created.at(1, 1).str.empty());
        EXPECT_EQ(created.at(0, 2).Value, 2);
        EXPECT_EQ(created.at(c.rows, 0).Value, c.rows);
    }
    ExpectValue(Cells(MakeReal(1), MakeReal(1)), Undef());
}

} // namespace
} // namespace veltar::testing
