#pragma once
// Assignment targets of the script language and their codes (the `parameter`
// of an assignment line).

#include <QString>

namespace veltar {

namespace varcode {
inline constexpr int Invalid = -1;
// 1..14: the parameter slot a, b, c, d, m, n, p, q, s, t, u, v, θ, k.
inline constexpr int LocalX = 51; // the block's local values x, y, z, w
inline constexpr int LocalY = 52;
inline constexpr int LocalZ = 53;
inline constexpr int LocalW = 54;
inline constexpr int PointByNumber = 101; // P(i [, k])
inline constexpr int Cells = 102;         // Cells(i, j): table row i
inline constexpr int CellsP = 103;        // CellsP(i, j): a pair in row i, columns j and j + 1
inline constexpr int Cell = 104;          // Cell(i, j): table row i + 1
inline constexpr int CellP = 105;         // CellP(i, j)
// A point component is ComponentStep × k + the point's position 1..24 in
// PntLetters (23 X, 24 Y), k = 1 x, 2 y, 3 radius, 4 the whole point.
inline constexpr int ComponentStep = 1000;
inline constexpr int WholePoint = 4;
// Play, PlaySync, PlayAfter: the sampled variable is x.
inline constexpr int PlayX = 15;
} // namespace varcode

struct VarTarget {
    int code = varcode::Invalid;
    // The index expression texts of the codes 101..105: P(i, k) gives i and k
    // (k "0" for the whole point, "1".."3" from a ".x", ".y", ".r" suffix);
    // the cell forms give the row and the column ("0" when left out).
    QString firstIndex;
    QString secondIndex;
};

// The code of an assignment target; blanks are removed first, "θ" is read
// as the parameter θ.  Unknown targets give varcode::Invalid.
VarTarget VarCode(const QString& target);

// The parameter slot 1..14 of a one-letter parameter name ("θ" or "@" for θ); -1 otherwise.
int ScriptParamSlot(const QString& name);

} // namespace veltar
