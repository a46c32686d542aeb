/*
 * Builds one Lagrange-form polynomial and reads it back. SetConfficientFree takes given nodes,
 * while SetConfficient samples an expression at equally spaced nodes and then checks the fit. Both
 * end in formWeights, which turns the node values in Ky into the weights that value() multiplies
 * by node products. Avalue, Integrate and fitCheck all go through value(), which returns undefined
 * whenever setup left effective false.
 */
#include "engine/functions/Lagrange.h"

#include "engine/evaluation/Evaluator.h"

#include <cmath>

namespace veltar {
namespace {

// The fractions of the interval at which the fit is checked, in this order.
constexpr Extended kFitFractions[9] = {0.42L, 0.69L, 0.09L, 0.57L, 0.79L, 0.92L, 0.31L, 0.68L, 0.48L};
// The tolerance is absolute, not relative: an error of 1e-8 or more at any check point, or a NaN,
// rejects the fit.
constexpr Extended kFitTolerance = 1e-8L;
// Closed Newton–Cotes weights for nine points; their sum is kNewtonCotesDivisor.
constexpr Extended kNewtonCotesWeights[9] = {989, 5888, -928, 10496, -4540, 10496, -928, 5888, 989};
// For P = 1 the rule gives 28350 · X / 28350 = X.
constexpr Extended kNewtonCotesDivisor = 28350;

} // namespace

Tvalue NumberAt(const TVeltarfunction& f, Extended x, const Tvalue& y, const Tvalue& z, const Tvalue& w,
                int depth) {
    Tvalue r;
    EvalFunction(f, MakeReal(x), y, r, depth, w, z);
    r = DemoteComplex(r);
    return r.effective && r.dimension == kNumber ? r : MakeUndefined(kNumber);
}

void TLgrComp::SetConfficientFree(std::span<const Tvalue> Xpoints, std::span<const Tvalue> Ypoints) {
    const std::size_t n = Xpoints.size();
    effective = n >= 1 && n <= kCapacity && Ypoints.size() == n;
    for (std::size_t i = 0; effective && i < n; ++i) {
        effective = Xpoints[i].effective && Ypoints[i].effective;
        // Each x is compared with all earlier ones, so a repeated node leaves effective false
        // before formWeights could divide by zero.
        for (std::size_t j = 0; effective && j < i; ++j) effective = Xpoints[i].Value != Xpoints[j].Value;
    }
    if (!effective) return;
    LgrDim = int(n) - 1;
    for (std::size_t i = 0; i < n; ++i) {
        Kx[i] = Xpoints[i].Value;
        Ky[i] = Ypoints[i].Value;
    }
    formWeights();
}

void TLgrComp::SetConfficient(const TVeltarfunction& func, Extended UpX, Extended LowX, Tvalue ysource,
                              Tvalue zsource, Tvalue wsource, int depth) {
    MaxX = UpX;
    MinX = LowX;
    effective = LgrDim >= 1 && LgrDim < kCapacity;
    for (int i = 0; effective && i <= LgrDim; ++i) {
        // Node 0 is UpX and node LgrDim is LowX; e.g. LgrDim = 4, UpX = 2, LowX = −1 gives 2,
        // 1.25, 0.5, −0.25, −1.
        Kx[i] = (i * MinX + (LgrDim - i) * MaxX) / LgrDim;
        Tvalue y = NumberAt(func, Kx[i], ysource, zsource, wsource, depth);
        effective = y.effective;
        Ky[i] = y.Value;
    }
    if (!effective) return;
    formWeights();
    // These are stored before fitCheck because it reads them to resample func.
    yvalue = ysource;
    zvalue = zsource;
    wvalue = wsource;
    effective = fitCheck(func, depth);
}

Tvalue TLgrComp::value(Extended X) const {
    if (!effective) return MakeUndefined(kNumber);
    Tvalue sum = MakeReal(0);
    for (int i = 0; i <= LgrDim; ++i) {
        Extended term = Ky[i];
        for (int j = 0; j <= LgrDim; ++j)
            if (j != i) term *= X - Kx[j];
        // Ky holds the weights c_i here, so each term is c_i · Π_{j≠i}(X − x_j); at a node only
        // its own term is nonzero.
        sum = ValueAdd(sum, Normalise(MakeReal(term)));
    }
    return sum;
}

void TLgrComp::Avalue(const TAValue& X, const EvalAxis& scaleX, TAValue& result) const {
    for (int col = scaleX.VLow; col <= scaleX.VHigh; ++col) {
        const Tvalue& x = X.constance ? X.D(scaleX.lo()) : X.D(col);
        result.D(col) = x.effective ? value(x.Value) : MakeUndefined(kNumber);
    }
    result.constance = false;
}

Tvalue TLgrComp::Integrate(Tvalue X) const {
    if (!effective || !X.effective) return MakeUndefined(kNumber);
    Extended sum = 0;
    for (int k = 0; k <= 8; ++k) {
        // The nodes run from X down to 0 in steps of X/8; the weights are symmetric, so the order
        // does not change the sum.
        Tvalue p = value((8 - k) * X.Value / 8);
        if (!p.effective) return MakeUndefined(kNumber);
        sum += kNewtonCotesWeights[k] * p.Value;
    }
    return Normalise(MakeReal(sum * X.Value / kNewtonCotesDivisor));
}

void TLgrComp::formWeights() {
    for (int i = 0; i <= LgrDim; ++i) {
        Extended denominator = 1;
        for (int j = 0; j <= LgrDim; ++j)
            if (j != i) denominator *= Kx[i] - Kx[j];
        // This works in place and is valid only once per fill, since a second call would divide
        // the weights again; the denominators read only Kx, so overwriting Ky is harmless.
        Ky[i] /= denominator;
    }
}

bool TLgrComp::fitCheck(const TVeltarfunction& func, int depth) const {
    for (Extended fraction : kFitFractions) {
        const Extended t = (MaxX - MinX) * fraction + MinX;
        Tvalue actual = NumberAt(func, t, yvalue, zvalue, wvalue, depth);
        Tvalue fitted = value(t);
        if (!actual.effective || !fitted.effective ||
            !(std::fabs(actual.Value - fitted.Value) < kFitTolerance))
            return false;
    }
    return true;
}

} // namespace veltar
