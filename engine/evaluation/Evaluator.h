#pragma once
// The evaluator: runs ExecType for one set of inputs (EvalFunction) or over a
// whole row of pixel columns at once (EvalFunctionRow).  Both give the same
// values; the row form also writes break marks into ContinueMarks().

#include "engine/compiler/Expression.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/Row.h"

namespace veltar {

void EvalFunction(const TVeltarfunction& f, Tvalue x, Tvalue y, Tvalue& result, int depth,
                  Tvalue w = MakeReal(0), Tvalue z = MakeReal(0));
Tvalue Evaluate(const TVeltarfunction& f, Tvalue x = MakeReal(0), Tvalue y = MakeReal(0));

void EvalGraphAt(const TEquationFunction& e, Tvalue x, int depth, Tvalue& result);

// Rows passed as pointers may be null where the form allows it (prmRow when
// prmSlot is -1; wRow, zRow mean constant 0 rows).
void EvalFunctionRow(const TVeltarfunction& f, const TAValue& xRow, const TAValue& yRow, TAValue& result,
                     int depth, int stride, bool recomputeGraphs, const TAValue* prmRow, int prmSlot,
                     const EvalAxis& axis, const TAValue* wRow = nullptr, const TAValue* zRow = nullptr);
void EvalParamRow(const TVeltarfunction& f, const TAValue& xRow, const EvalAxis& axis, TAValue& result,
                  int depth, int stride, bool recomputeGraphs, const TAValue* prmRow, int prmSlot);

void PointValue(int n, int component, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth, Tvalue& result);

TAContinue& ContinueMarks();
void ClearContinueMarks();

} // namespace veltar
