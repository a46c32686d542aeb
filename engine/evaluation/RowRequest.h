#pragma once
// What the row evaluator is asked for and what it gives back.  A request
// names the executable form, the input rows and the columns; the result holds
// the values of those columns and the break marks between them.

#include "engine/compiler/Expression.h"
#include "engine/evaluation/FastRow.h"
#include "engine/values/Row.h"

#include <memory>

namespace veltar {

struct RowRequest {
    const TVeltarfunction* f = nullptr;
    // x of each column; its columns axis.lo() .. axis.hi() must all be set
    // (ExtrapolateEdges sets the outer two from the inner ones).
    const TAValue* x = nullptr;
    // x in the double lane (MakeLane of x), made once with x; null: made per call.
    const detail::FastRow* xLane = nullptr;
    const TAValue* y = nullptr; // null: y is the value of parameter slot 0 in every column
    const TAValue* z = nullptr; // null: 0
    const TAValue* w = nullptr; // null: 0
    EvalAxis axis;
    int depth = 0;
    // Graph references y1..y20 read their stored row at column · stride
    // (negative strides wrap around the area).
    int stride = 1;
    bool recomputeGraphs = false; // graph references are computed again over x
    // The parameter at prmSlot (1..) takes its value per column from prmRow,
    // whose columns must all be set as x's are; -1 and null: none.
    const TAValue* prmRow = nullptr;
    int prmSlot = -1;

    // A request over the plane's x row and its lane (Eval().graphs()).
    static RowRequest OverStandardX(const TVeltarfunction& f, const EvalAxis& axis);
};

// The values of the requested columns and the marks between them (bit
// kDefiniteBreak: do not join column c - 1 to c; kPossibleBreak: test it
// geometrically).  A result of plain numbers stays in the double lane until
// values() is first asked for after an evaluation.
class RowResult {
public:
    RowResult();
    ~RowResult();
    RowResult(const RowResult&) = delete;
    RowResult& operator=(const RowResult&) = delete;

    TAContinue marks;

    // The values as extended numbers (only the requested columns are set; a
    // constant row holds its value in every requested column).
    const TAValue& values();
    // The values in the double lane, or null when the result is not held there.
    const detail::FastRow* lane() const { return lane_.get(); }

private:
    friend void EvalRow(const RowRequest& request, RowResult& result);
    std::unique_ptr<TAValue> values_;
    detail::FastPtr lane_;
    EvalAxis axis_;
};

// Runs request.f over the requested columns; the result's marks are cleared first.
void EvalRow(const RowRequest& request, RowResult& result);
// The same written straight into a row that is kept (a graph's stored row):
// the requested columns of `values` as extended numbers, `marks` cleared
// first; the other columns keep what they held.
void EvalRowInto(const RowRequest& request, TAValue& values, TAContinue& marks);

// Sets columns lo, lo + 1 and hi - 1, hi of a non-constant row by linear
// extrapolation from the two columns inside each pair (lo = axis.lo(), hi = axis.hi()).
void ExtrapolateEdges(TAValue& row, const EvalAxis& axis);
// The double-lane form of the requested columns of a row, or null when some
// value has none (not a number, or out of the lane's range).  The evaluator
// does not use it while the complex mode is on.
detail::FastPtr MakeLane(const TAValue& row, const EvalAxis& axis);

} // namespace veltar
