/*
 * Derivatives and primitives of user functions, evaluated numerically around x. UserDerivative has
 * Sample evaluate f at the seven offsets of the rule that BuildRule computes once and
 * SevenPointRule caches. It then combines the samples with the first- or second-derivative
 * weights. When the fixed step meets an undefined sample, the step is retried at a tenth of a
 * pixel, taken from the host's view by PixelStep. UserPrimitive fits a Lagrange polynomial through
 * f and integrates it.
 */
#include "engine/evaluation/UserFunctions.h"

#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/functions/Lagrange.h"

#include <cmath>

namespace veltar {
namespace {

DerivativeRule BuildRule() {
    DerivativeRule rule{};
    const Extended magnitudes[3] = {0.25L, 0.5L, 1.0L};
    int k = 0;
    for (int sign : {-1, 1}) {
        for (int m = 0; m < 3; ++m) {
            const Extended c = magnitudes[m], a = magnitudes[(m + 1) % 3], b = magnitudes[(m + 2) % 3];
            const Extended common = (c * c - a * a) * (c * c - b * b);
            rule.t[k] = sign * c;
            rule.first[k] = sign * a * a * b * b / (2 * c * common);
            rule.second[k] = a * a * b * b / (c * c * common);
            ++k;
        }
        if (sign < 0) {
            rule.t[k] = 0;
            rule.first[k] = 0;
            // The centre weight -2 · (16 + 4 + 1) = -42 balances the six outer second weights,
            // which sum to 42, so a constant has second derivative 0.
            rule.second[k] = -2 * (1 / (0.25L * 0.25L) + 1 / (0.5L * 0.5L) + 1);
            ++k;
        }
    }
    return rule;
}

// Stops at the first sample that is not effective and returns false; the entries after it keep
// what they held.
bool Sample(const TVeltarfunction& f, Extended x, Extended h, Tvalue y, Tvalue z, Tvalue w, int depth,
            Tvalue* out) {
    const DerivativeRule& rule = SevenPointRule();
    for (int k = 0; k < 7; ++k) {
        EvalFunction(f, MakeReal(x + rule.t[k] * h), y, out[k], depth, w, z);
        if (!out[k].effective) return false;
    }
    return true;
}

// A tenth of the world width of one pixel, e.g. xLow -10, xHigh 10 and width 800 give 20 / 800 /
// 10 = 0.0025; 0 when there is no view or its width is not positive.
Extended PixelStep() {
    std::optional<ViewArea> view = Eval().host->viewArea();
    if (!view || view->width <= 0) return 0;
    return (view->xHigh - view->xLow) / view->width / 10;
}

} // namespace

const DerivativeRule& SevenPointRule() {
    static const DerivativeRule rule = BuildRule();
    return rule;
}

Tvalue UserDerivative(const TVeltarfunction& f, int order, Tvalue x, Tvalue y, Tvalue z, Tvalue w,
                      int depth) {
    if (!x.effective) return MakeUndefined(1);
    Tvalue values[7];
    // 2^-6, so the outermost samples lie at x ± 0.015625.
    Extended h = 0.015625L;
    if (!Sample(f, x.Value, h, y, z, w, depth, values)) {
        h = PixelStep();
        // A zero pixel step means no retry is possible.
        if (h == 0 || !Sample(f, x.Value, h, y, z, w, depth, values))
            return MakeUndefined(values[0].dimension);
    }
    const DerivativeRule& rule = SevenPointRule();
    // Any order other than 1 takes the second-derivative weights.
    const Extended* weights = order == 1 ? rule.first : rule.second;
    Tvalue sum = MakeAnyZero();
    for (int k = 0; k < 7; ++k) sum = ValueAdd(sum, ValueScale(MakeReal(weights[k]), values[k]));
    // With h = 2^-6 the sum is scaled by 64 for f' or by 4096 for f''.
    return ValueScale(MakeReal(order == 1 ? 1 / h : 1 / (h * h)), sum);
}

Tvalue UserPrimitive(const TVeltarfunction& f, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth) {
    // All four arguments must be effective before the polynomial is built.
    if (!x.effective || !y.effective || !z.effective || !w.effective) return MakeUndefined(1);
    TLgrComp polynomial;
    polynomial.LgrDim = 8;
    // Over [0, x] when |x| > 1, else over [5, x], so that the nodes never crowd together.
    polynomial.SetConfficient(f, x.Value, std::fabs(x.Value) > 1 ? 0 : 5, y, z, w, depth);
    // The fit can fail, and then the result is undefined.
    return polynomial.effective ? polynomial.Integrate(x) : MakeUndefined(1);
}

} // namespace veltar
