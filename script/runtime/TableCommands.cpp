/*
 * Carries out the table commands on a TGTable's cells. Each exported command first turns its
 * evaluated arguments into table coordinates through Argument, Column and Row. These reject
 * undefined values, magnitudes above kLargestArgument and anything outside the table, so a false
 * return means no cell was touched. Cells are written only through WriteCell, which keeps a cell's
 * number and its FormatNumber text in step. The packing helper Trim moves a column's defined cells
 * upward and is shared by TrimColumn, TrimColumns and SortColumn.
 */
#include "script/runtime/TableCommands.h"

#include "engine/values/NumberText.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace veltar {

namespace {

constexpr Extended kLargestArgument = 2147483647.0L;

// Undefined values and magnitudes above kLargestArgument yield nothing; the rest are rounded with
// RoundHalfUp, so the range checks that follow work on whole numbers.
std::optional<int> Argument(const Tvalue& v) {
    if (!v.effective || std::fabs(v.Value) > kLargestArgument) return std::nullopt;
    return RoundHalfUp(v.Value);
}

std::optional<int> Column(const TGTable& table, const Tvalue& v) {
    auto c = Argument(v);
    if (!c || *c < 1 || *c > table.cols) return std::nullopt;
    return c;
}

// A zero-based row argument as the table row 1..rows.
std::optional<int> Row(const TGTable& table, const Tvalue& v) {
    auto r = Argument(v);
    // Example: with rows 5, arguments 0..4 are accepted and become table rows 1..5, while an
    // argument of 5 is rejected.
    if (!r || *r < 0 || *r >= table.rows) return std::nullopt;
    return *r + 1;
}

void WriteCell(TCell& cell, bool effective, Extended number) {
    cell.effective = effective;
    // An undefined cell holds Value 0 and no text; a defined one gets the FormatNumber text of its
    // number.
    cell.Value = effective ? number : 0;
    cell.str.clear();
    if (effective) {
        const std::string text = FormatNumber(number);
        cell.str.assign(text.begin(), text.end());
    }
}

void Empty(TCell& cell) {
    WriteCell(cell, false, 0);
}

} // namespace

void SetCellValue(TGTable& table, int row, int col, const Tvalue& value) {
    if (row < 1 || row > table.rows || col < 1 || col > table.cols) return;
    WriteCell(table.at(row, col), value.effective, value.Value);
    // A pair whose cell is in the last column keeps only its first component, since col + 1 would
    // fall outside the table.
    if (value.effective && value.dimension == 2 && col + 1 <= table.cols)
        WriteCell(table.at(row, col + 1), true, value.Ivalue);
}

bool ClrColumn(TGTable& table, const Tvalue& col) {
    auto c = Column(table, col);
    if (!c) return false;
    for (int r = 1; r <= table.rows; ++r) Empty(table.at(r, *c));
    return true;
}

bool ClrCells(TGTable& table, const Tvalue& r1, const Tvalue& c1, const Tvalue& r2, const Tvalue& c2) {
    // Every corner is checked before any cell changes, so one bad argument leaves the table
    // untouched; the corners may come in any order, because the loops run from min to max.
    auto rowA = Row(table, r1);
    if (!rowA) return false;
    auto colA = Column(table, c1);
    if (!colA) return false;
    auto rowB = Row(table, r2);
    if (!rowB) return false;
    auto colB = Column(table, c2);
    if (!colB) return false;
    for (int r = std::min(*rowA, *rowB); r <= std::max(*rowA, *rowB); ++r)
        for (int c = std::min(*colA, *colB); c <= std::max(*colA, *colB); ++c) Empty(table.at(r, c));
    return true;
}

namespace {

void Trim(TGTable& table, int c) {
    // k counts the defined cells seen so far and is also the row the next defined cell moves to.
    int k = 0;
    for (int r = 1; r <= table.rows; ++r) {
        if (!table.at(r, c).effective) continue;
        ++k;
        // The cell is copied rather than moved, so the old row still holds it until the clean-up
        // loop below empties it.
        if (k != r) table.at(k, c) = table.at(r, c);
    }
    // Rows below the packed cells are emptied when they still hold text or a defined mark, which
    // includes the rows whose cells were copied upward.
    for (int r = k + 1; r <= table.rows; ++r)
        if (!table.at(r, c).str.empty() || table.at(r, c).effective) Empty(table.at(r, c));
}

} // namespace

bool TrimColumn(TGTable& table, const Tvalue& col) {
    auto c = Column(table, col);
    if (!c) return false;
    Trim(table, *c);
    return true;
}

bool TrimColumns(TGTable& table, const Tvalue& c1, const Tvalue& c2) {
    auto a = Column(table, c1);
    auto b = Column(table, c2);
    if (!a || !b) return false;
    // Only the marks are cleared here; the texts of those rows go when Trim empties the rows below
    // the packed cells.
    for (int r = 1; r <= table.rows; ++r) {
        if (table.at(r, *a).effective && table.at(r, *b).effective) continue;
        table.at(r, *a).effective = false;
        table.at(r, *b).effective = false;
    }
    Trim(table, *a);
    Trim(table, *b);
    return true;
}

bool SortColumn(TGTable& table, const Tvalue& col, bool descending) {
    auto c = Column(table, col);
    if (!c) return false;
    Trim(table, *c);
    int k = 0;
    while (k + 1 <= table.rows && table.at(k + 1, *c).effective) ++k;
    auto before = [descending](Extended a, Extended b) { return descending ? a > b : a < b; };
    // Selection sort: for each row p, best is the row whose value most belongs before p's, or 0
    // when none does and p stays put. Example ascending with 3, 1, 2: p 1 picks row 2 and swaps,
    // giving 1, 3, 2; p 2 picks row 3 and swaps, giving 1, 2, 3.
    for (int p = 1; p < k; ++p) {
        int best = 0;
        for (int q = p + 1; q <= k; ++q) {
            const Extended candidate = table.at(q, *c).Value;
            const Extended reference = best ? table.at(best, *c).Value : table.at(p, *c).Value;
            if (before(candidate, reference)) best = q;
        }
        if (best) std::swap(table.at(p, *c), table.at(best, *c));
    }
    return true;
}

void ClrAllCells(TGTable& table) {
    for (int r = 1; r <= table.rows; ++r)
        for (int c = 1; c <= table.cols; ++c) Empty(table.at(r, c));
}

} // namespace veltar
