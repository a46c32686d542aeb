#pragma once
// The fast lane of the row evaluator: a row of numbers held as doubles with
// a defined flag per column.  Long double arithmetic costs about fifteen
// times double arithmetic on this platform, so rows of plain numbers are
// computed in double while every value stays well inside the double range
// (|v| in [1e-300, 1e300] or 0).  Whenever a result would leave that range,
// or an operation has no fast form, the evaluator recomputes the operation
// in extended precision on the general rows (see RowEvaluator.cpp), so the
// ranges and undefined values of the extended type are kept; values agree
// with the extended computation to about 1e-15 relative.

#include "engine/values/Row.h"

#include <cstdint>
#include <memory>

namespace veltar::detail {

// What is known of a row's values without reading them: every defined value
// is 0 or has a magnitude in [low, high]; `nonNegative` when none is below 0.
// Operations carry the bounds forward, so that a row whose bounds stay in the
// fast range needs no test of each result.
struct Bounds {
    double high = 1e300;
    double low = 1e-300;
    bool nonNegative = false;
    bool inFastRange() const { return high <= 1e300 && low >= 1e-300; }
};

struct FastRow {
    double v[kRowSize];
    std::uint8_t ok[kRowSize]; // 1 = defined; not kept while `allDefined`
    bool constance = false;
    bool allDefined = false; // every computed column is defined
    Bounds bounds;

    double& at(int column) { return v[column - kRowLow]; }
    double at(int column) const { return v[column - kRowLow]; }
    std::uint8_t& okAt(int column) { return ok[column - kRowLow]; }
    bool defined(int column) const { return allDefined || ok[column - kRowLow]; }
};
using FastPtr = std::unique_ptr<FastRow>;

// Reads a fast row that may be constant (value in its first computed column).
struct FastView {
    const FastRow* row;
    int first;
    double v(int c) const { return row->at(row->constance ? first : c); }
    bool ok(int c) const { return row->defined(row->constance ? first : c); }
};

// A row from the pool, not constant, with no column known to be defined.
FastPtr TakeFastRow();
void GiveFastRow(FastPtr row);

// A general row as a fast row, or null when some column is not a number or
// lies outside the fast range.  Its bounds are measured.
FastPtr ToFast(const TAValue& row, int lo, int hi);
// Writes a fast row into a general row.  With `final`, every column is
// written (also of a constant row) and values below 1e-17 become 0.
void ToGeneral(const FastRow& fast, TAValue& row, int lo, int hi, bool final);
// A constant fast row, or null when the value has no fast form.
FastPtr FastConstant(const Tvalue& v, int lo);

// The operations; each returns null when it has no fast form for the token or
// a result leaves the fast range.  Break marks are added to `marks` as the
// general operations add them.
FastPtr FastUnary(int token, FastView a, int lo, int hi, TAContinue& marks);
FastPtr FastBinary(int token, FastView a, FastView b, int lo, int hi, TAContinue& marks);

// One step of a loop accumulator: acc + v (sums), v · acc (products), or
// acc + weight · v over the columns where v is defined (integrals).
enum class Accumulation { Add, Multiply, WeightedAdd };
FastPtr FastAccumulate(Accumulation kind, FastView acc, FastView v, double weight, int lo, int hi);
// The row scaled by a number (the integral's half-width).
FastPtr FastScale(FastView a, double factor, int lo, int hi);
bool AnyDefined(FastView a, int lo, int hi);

} // namespace veltar::detail
