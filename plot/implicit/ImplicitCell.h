#pragma once
// Marching squares on the pixel grid: the pieces of an implicit curve inside
// one cell, from the values and signs of F at its four corners.  The cell
// lies between columns c - 1, c and rows r - 1, r (pixels of the screen);
// pieces are in view coordinates (pixels times the resolution factor).

#include <QLine>

namespace veltar {

// Corner order: top left, top right, bottom left, bottom right (the bottom
// row is the later one of the scan).  Signs are 1, 0 or -1.
enum CellCorner { TL = 0, TR = 1, BL = 2, BR = 3 };

struct CellCorners {
    double v[4];
    int s[4];
};

// Writes up to two pieces into `out` and returns how many.  The caller
// passes only cells whose signs add up to a magnitude of at most 3 (no
// undefined corner, not all of one sign).
int CellPieces(const CellCorners& corners, int column, int row, int factor, QLine out[2]);

} // namespace veltar
