#pragma once
// TLgrComp: one interpolating polynomial in Lagrange form,
//   P(t) = Σ c_i · Π_{j≠i} (t − x_j),  c_i = y_i / Π_{j≠i} (x_i − x_j),
// through at most 15 nodes.  It serves the curve through given points
// (`path`), the test whether an expression in x is numerically a polynomial of
// at most a given degree on an interval (`cof`, `solv`), and the exact
// integral of such a polynomial (the primitives of the user functions).
// A component is made for one evaluation and dropped afterwards.  Nothing is
// reported: undefined inputs, repeated nodes or a failed fit check leave
// `effective` false, and every value read from it is then undefined.

#include "engine/compiler/Expression.h"
#include "engine/values/Row.h"
#include "engine/values/Value.h"

#include <array>
#include <span>

namespace veltar {

class TLgrComp {
public:
    static constexpr int kCapacity = 15; // nodes, so LgrDim <= 14

    int LgrDim = 0;                       // degree d; the nodes are 0..d
    std::array<Extended, kCapacity> Kx{}; // the nodes x_0..x_d
    std::array<Extended, kCapacity> Ky{}; // the node values, then the weights c_0..c_d
    bool effective = false;
    Extended MaxX = 0; // the interval of SetConfficient
    Extended MinX = 0;
    Tvalue yvalue, zvalue, wvalue; // the fixed inputs y, z, w of SetConfficient's expression

    // The polynomial through the points (Xpoints[i], Ypoints[i]) (equally many,
    // 1..15): effective when every value is defined and the x are pairwise
    // different (exact comparison).  Only the first components are read.
    void SetConfficientFree(std::span<const Tvalue> Xpoints, std::span<const Tvalue> Ypoints);

    // With LgrDim (1..14) set: samples func at LgrDim + 1 equally spaced nodes
    // from UpX down to LowX with the given y, z, w, and is effective when every
    // sample is a defined number and the polynomial reproduces func within
    // 1e-8 at nine further points of the interval.  `depth` is the nesting
    // depth of the caller's evaluation (0 at the top level).
    void SetConfficient(const TVeltarfunction& func, Extended UpX, Extended LowX, Tvalue ysource,
                        Tvalue zsource, Tvalue wsource, int depth = 0);

    // P(X) as a number, summed term by term; MakeUndefined(1) when not effective.
    Tvalue value(Extended X) const;
    // value() of every defined column VLow..VHigh of X (first components; a
    // constant row is read at its first computed column, scaleX.lo()), the
    // undefined number elsewhere in that range; other columns are not written.
    void Avalue(const TAValue& X, const EvalAxis& scaleX, TAValue& result) const;
    // The integral of P from 0 to X by the closed 9-point Newton–Cotes rule
    // (exact up to degree 9, meant for LgrDim = 8).
    Tvalue Integrate(Tvalue X) const;

private:
    void formWeights();
    bool fitCheck(const TVeltarfunction& func, int depth) const;
};

// f at x with the inputs y, z, w as a number (a complex result without
// imaginary part counts); MakeUndefined(1) when it is anything else.
Tvalue NumberAt(const TVeltarfunction& f, Extended x, const Tvalue& y, const Tvalue& z, const Tvalue& w,
                int depth);

} // namespace veltar
