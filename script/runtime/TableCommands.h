#pragma once
// The table commands of the script language on the table's cells: data rows
// 1..rows, columns 1..cols of a TGTable.  Arguments come as values already
// evaluated; a row argument is zero-based (table row r + 1) like Cell(i, j).
// A command whose argument is undefined, larger than 2147483647 in magnitude
// or outside the table does nothing and returns false.

#include "engine/evaluation/DocumentSlots.h"

namespace veltar {

// Writes a cell when 1 <= row <= rows and 1 <= col <= cols: an undefined
// value empties it (effective false, Value 0, no text); a defined pair puts
// its second component into the cell to the right the same way.
void SetCellValue(TGTable& table, int row, int col, const Tvalue& value);

bool ClrColumn(TGTable& table, const Tvalue& col);
bool ClrCells(TGTable& table, const Tvalue& r1, const Tvalue& c1, const Tvalue& r2, const Tvalue& c2);
// The defined cells move up in order; the rows below them lose their texts.
bool TrimColumn(TGTable& table, const Tvalue& col);
// Rows where either column is undefined lose both marks; then both are trimmed.
bool TrimColumns(TGTable& table, const Tvalue& c1, const Tvalue& c2);
// Trims, then sorts the defined cells ascending (or descending).
bool SortColumn(TGTable& table, const Tvalue& col, bool descending);
void ClrAllCells(TGTable& table);

} // namespace veltar
