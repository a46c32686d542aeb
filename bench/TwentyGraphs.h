#pragma once
// The drawing of twenty graphs y1..y20 of the benchmarks; the first two use
// the parameter a.

#include "BenchScene.h"

namespace veltar::bench {

// Polynomials, trigonometric functions, rationals with poles, int and Sum;
// the first two use the parameter a.
inline const char16_t* const kGraphs[20] = {
    u"a x^2/4",     u"sin(a x)",       u"x^3/10 - x",           u"cos 2x + 1", u"1/x",
    u"tan x",       u"int x",          u"Sum(k,1,5,sin(kx)/k)", u"x/(x^2-1)",  u"exp(-x^2)",
    u"Sqrt(abs x)", u"x^4/50 - x^2/2", u"sin x + cos 3x",       u"ln(abs x)",  u"(x+1)(x-2)/(x-3)",
    u"2sin(x/2)",   u"abs(x) - 2",     u"round(x)/2",           u"x^5/500",    u"1/(x^2+1)",
};

inline ScaleT& Setup() {
    ResetScene();
    for (int k = 1; k <= 20; ++k) {
        TEquationFunction& g = Doc().Yfx[k];
        Compile(g.equation, kGraphs[k - 1], mode::Graph);
        g.Colorno = 0xFF0000;
    }
    return ShowScene();
}

} // namespace veltar::bench
