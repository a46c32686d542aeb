#pragma once
// Which parameter rows the panel shows and in which order
// (ArrangeParameterRows), decided from the document alone.

#include "document/PanelLayout.h"

#include <QString>

#include <vector>

namespace veltar {

// The letter of parameter slot 1..14 as the panel shows it ("a" .. "k", "θ").
QString ParameterLetter(int slot);

// True when parameter slot 1..14 is used: its letter is not the x-axis
// letter, and it occurs in a parameter's defining expression, a graph, an
// implicit function, a point's definition or sweep range, the text of the
// note's script blocks (searched as plain text), the interval's ends or the
// table formula.
bool ParameterUsed(int slot);

// Updates the rows' places in `rows` (order: 1-based place, 0 = none): a used
// parameter without a place is appended after the last one; a parameter no
// longer used loses its place and the rows below move up.  Returns the
// slots of the shown rows (used and not hidden by the user) in display
// order.
std::vector<int> ArrangeParameterRows(ObjectListLayout<kParamCount>& rows);

// Moves the row of `slot` to the place of `target` (both placed); the rows
// in between shift by one.
void MoveParameterRow(ObjectListLayout<kParamCount>& rows, int slot, int target);

} // namespace veltar
