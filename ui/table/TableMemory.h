#pragma once
// What the note window's table page remembers between openings in one run
// of the program: the column widths and the current cell.

#include <QList>
#include <QPoint>

namespace veltar {

struct TableMemory {
    QList<int> columnWidths; // pixels per column from 1; empty: the grid's defaults
    QPoint currentCell;      // (column, row) of the grid, from 0
};

TableMemory& RememberedTable();
// Forgets it (a test's start).
void ResetTableMemory();

} // namespace veltar
