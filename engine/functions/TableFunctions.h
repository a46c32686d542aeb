#pragma once
// The functions that read the document's table (Doc().TableCells): single
// cells, pairs of neighbouring cells, and statistics over the data rows
// 1..rows of a column.  Row and column arguments are of kind R with magnitude
// below 2147483647, rounded half up; a refused argument or a row or column
// outside the table gives undefined (a pair for the pair functions).  Only
// effective cells (cells holding a number) take part.

#include "engine/values/Value.h"

namespace veltar {

Tvalue Cells(Tvalue row, Tvalue column);  // the number in the cell
Tvalue CellsP(Tvalue row, Tvalue column); // the pair of the cells (row, column) and (row, column + 1)
Tvalue Cell(Tvalue n, Tvalue column);     // Cells(n + 1, column): the first data row is n = 0
Tvalue CellP(Tvalue n, Tvalue column);    // CellsP(n + 1, column)

// CountC SumC AverageC StdvC MaxC MinC of a column (token numbers of tk).
// CountC and SumC of an empty column are 0, the others undefined; StdvC is
// the population standard deviation.
Tvalue ColumnStatistic(int token, Tvalue column);
// The correlation coefficient of two columns; undefined when a data row holds
// a number in only one of them.
Tvalue CorrelC(Tvalue column1, Tvalue column2);
// Quartile q (0..4, rounded) of a column: 0 the minimum, 2 the median, 4 the
// maximum; undefined where the range of a quartile is empty (n < 2 for 1 and 3).
Tvalue QrtlC(Tvalue column, Tvalue q);

// The subscript operator a_n: the column code k (1..10: Cells column k;
// 11..15: CellsP columns 2(k - 10) - 1 and the next) and the index n (data row
// n + 1).  Undefined when k is undefined.
Tvalue Subscript(Tvalue columnCode, Tvalue index);

} // namespace veltar
