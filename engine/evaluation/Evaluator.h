#pragma once
// The scalar evaluator: runs ExecType for one set of inputs.  The row
// evaluator (RowRequest.h) gives the same values over a whole row of pixel
// columns at once.

#include "engine/compiler/Expression.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/Row.h"

namespace veltar {

void EvalFunction(const TVeltarfunction& f, Tvalue x, Tvalue y, Tvalue& result, int depth,
                  Tvalue w = MakeReal(0), Tvalue z = MakeReal(0));
Tvalue Evaluate(const TVeltarfunction& f, Tvalue x = MakeReal(0), Tvalue y = MakeReal(0));

void EvalGraphAt(const TEquationFunction& e, Tvalue x, int depth, Tvalue& result);

void PointValue(int n, int component, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth, Tvalue& result);

} // namespace veltar
