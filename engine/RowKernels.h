#pragma once
// Fast column loops of the row evaluator for the commonest case: both
// operands effective numbers.  They give exactly what the general operators
// give for such operands (same operations in the same order) and fall back
// to the general operator for every other column.

#include "engine/Row.h"

namespace veltar::detail {

// Reads a row that may be constant (only its first computed column is set).
struct RowView {
    const TAValue* row;
    int first;
    const Tvalue& operator[](int c) const { return row->constance ? row->D(first) : row->D(c); }
};

// False when the token has no fast loop; the caller then runs the general one.
bool FastBinaryRow(int token, RowView a, RowView b, TAValue& r, int lo, int hi);
bool FastUnaryRow(int token, RowView a, TAValue& r, int lo, int hi);

}  // namespace veltar::detail
