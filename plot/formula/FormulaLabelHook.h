#pragma once
// Puts the typeset formula display behind the formula groups of captions and
// stickers ("{" … "}").  Call once at start-up, after the fonts are set up.

#include "plot/labels/LabelFormula.h"

namespace veltar {

// The caption typesetter's formula operation: lays out request.DispType at
// request.size and draws it when request.draw is set.  The width includes the
// fifth of the size of room that a caption takes back after a formula.
FormulaBox TypesetLabelFormula(QPainter& canvas, const FormulaRequest& request);

// LabelFormulaLayout() := TypesetLabelFormula.
void InstallFormulaDisplay();

} // namespace veltar
