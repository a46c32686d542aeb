/*
 * Reads the document's table through Table() and checks column arguments: ColumnOf accepts
 * 0..cols, and CellAt defers to inRange. The statistics first gather a column's effective numbers
 * from rows 1..rows with ColumnValues, then dispatch on the token in Statistic. CorrelC and QrtlC
 * reuse the same helpers, and the cell and subscript functions shift the row by one before
 * reading.
 */
#include "engine/functions/TableFunctions.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/functions/FunctionArgs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace veltar {
namespace {

using detail::IntegerArgument;

const TGTable& Table() {
    return Doc().TableCells;
}

std::optional<int> ColumnOf(const Tvalue& column) {
    std::optional<int> c = IntegerArgument(column);
    if (!c || *c < 0 || *c > Table().cols) return std::nullopt;
    return c;
}

// The cell at (row, column) when both arguments lie inside the table.
const TCell* CellAt(const Tvalue& row, const Tvalue& column) {
    std::optional<int> r = IntegerArgument(row), c = IntegerArgument(column);
    if (!r || !c || !Table().inRange(*r, *c)) return nullptr;
    return &Table().at(*r, *c);
}

// The numbers of the effective cells in a column's data rows, top to bottom.
std::vector<Extended> ColumnValues(int column) {
    std::vector<Extended> values;
    for (int r = 1; r <= Table().rows; ++r)
        if (const TCell& cell = Table().at(r, column); cell.effective) values.push_back(cell.Value);
    return values;
}

Tvalue Count(const std::vector<Extended>& v) {
    return MakeReal(Extended(v.size()));
}

Tvalue Sum(const std::vector<Extended>& v) {
    Extended sum = 0;
    for (Extended x : v) sum += x;
    return Normalise(MakeReal(sum));
}

Tvalue Average(const std::vector<Extended>& v) {
    // An empty column gives a zero count here, and mean, standard deviation and correlation all
    // inherit this division.
    return ValueDiv(Sum(v), Count(v));
}

// The mean square deviation equals Σv²/n − (Σv/n)² but is summed about the
// mean, so that rounding cannot make it negative for a constant column.
Tvalue StandardDeviation(const std::vector<Extended>& v) {
    Tvalue mean = Average(v);
    // An undefined mean, as for an empty column, returns before the division by v.size().
    if (!mean.effective) return MakeUndefined(kNumber);
    Extended squares = 0;
    for (Extended x : v) squares += (x - mean.Value) * (x - mean.Value);
    return Normalise(MakeReal(std::sqrt(squares / Extended(v.size()))));
}

Tvalue Extreme(const std::vector<Extended>& v, bool maximum) {
    if (v.empty()) return MakeUndefined(kNumber);
    return MakeReal(maximum ? *std::max_element(v.begin(), v.end()) : *std::min_element(v.begin(), v.end()));
}

Tvalue Statistic(int token, const std::vector<Extended>& v) {
    switch (token) {
    case tk::CountC:
        return Count(v);
    case tk::SumC:
        return Sum(v);
    case tk::AverageC:
        return Average(v);
    case tk::StdvC:
        return StandardDeviation(v);
    case tk::MaxC:
        return Extreme(v, true);
    case tk::MinC:
        return Extreme(v, false);
    default:
        return MakeUndefined(kNumber);
    }
}

// The median of the sorted values at the positions first..last (from 1).
Tvalue Median(const std::vector<Extended>& sorted, int first, int last) {
    if (last < first) return MakeUndefined(kNumber);
    // Positions are 1-based: first = 1, last = 4 averages positions 2 and 3, while last = 5 takes
    // position 3 twice.
    Extended lower = sorted[(first + last) / 2 - 1], upper = sorted[(first + last + 1) / 2 - 1];
    return Normalise(MakeReal((lower + upper) / 2));
}

} // namespace

Tvalue Cells(Tvalue row, Tvalue column) {
    const TCell* cell = CellAt(row, column);
    return cell && cell->effective ? MakeReal(cell->Value) : MakeUndefined(kNumber);
}

Tvalue CellsP(Tvalue row, Tvalue column) {
    const TCell* first = CellAt(row, column);
    // The column is incremented before rounding, so column 2.5 reads columns 3 and 4.
    const TCell* second = CellAt(row, ValueAdd(column, MakeReal(1)));
    if (!first || !second || !first->effective || !second->effective) return MakeUndefined(kPair);
    return MakePair(first->Value, second->Value);
}

Tvalue Cell(Tvalue n, Tvalue column) {
    return Cells(ValueAdd(n, MakeReal(1)), column);
}
Tvalue CellP(Tvalue n, Tvalue column) {
    return CellsP(ValueAdd(n, MakeReal(1)), column);
}

Tvalue ColumnStatistic(int token, Tvalue column) {
    std::optional<int> c = ColumnOf(column);
    return c ? Statistic(token, ColumnValues(*c)) : MakeUndefined(kNumber);
}

Tvalue CorrelC(Tvalue column1, Tvalue column2) {
    std::optional<int> c1 = ColumnOf(column1), c2 = ColumnOf(column2);
    if (!c1 || !c2) return MakeUndefined(kNumber);
    Extended products = 0;
    for (int r = 1; r <= Table().rows; ++r) {
        const TCell &a = Table().at(r, *c1), &b = Table().at(r, *c2);
        // A row filled in only one column is refused, so v1 and v2 below have equal length and
        // Count(v1) is n for both.
        if (a.effective != b.effective) return MakeUndefined(kNumber);
        if (a.effective) products += a.Value * b.Value;
    }
    std::vector<Extended> v1 = ColumnValues(*c1), v2 = ColumnValues(*c2);
    Tvalue covariance =
        ValueSub(ValueDiv(Normalise(MakeReal(products)), Count(v1)), ValueMul(Average(v1), Average(v2)));
    return ValueDiv(covariance, ValueMul(StandardDeviation(v1), StandardDeviation(v2)));
}

Tvalue QrtlC(Tvalue column, Tvalue q) {
    std::optional<int> c = ColumnOf(column), k = IntegerArgument(q);
    if (!c || !k || *k < 0 || *k > 4) return MakeUndefined(kNumber);
    std::vector<Extended> v = ColumnValues(*c);
    if (*k == 0 || *k == 4) return Extreme(v, *k == 4);
    std::sort(v.begin(), v.end());
    const int n = int(v.size());
    // For n = 5, quartile 1 is the median of positions 1..2 and quartile 3 that of 4..5, with the
    // middle value excluded; n = 4 gives 1..2 and 3..4. With n = 1 both ranges are empty.
    if (*k == 1) return Median(v, 1, n / 2);
    if (*k == 2) return Median(v, 1, n);
    return Median(v, (n + 3) / 2, n);
}

Tvalue Subscript(Tvalue columnCode, Tvalue index) {
    if (!columnCode.effective) return MakeUndefined(kNumber);
    Tvalue row = ValueAdd(index, MakeReal(1));
    // Codes above 10 address column pairs: k = 12 reads columns 3 and 4 of row index + 1.
    if (columnCode.Value > 10) return CellsP(row, MakeReal(2 * (columnCode.Value - 10) - 1));
    return Cells(row, columnCode);
}

} // namespace veltar
