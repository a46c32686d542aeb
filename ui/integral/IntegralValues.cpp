/*
 * Computes the integral window's numbers: it evaluates the document's graphs at Gauss–Legendre
 * nodes spread over the interval's slices. ComputeIntegrals fixes the sample points once. It
 * evaluates the subtracted graph there once, then sums weighted differences for each defined
 * graph. Hidden graphs get 0 and undefined graphs stay empty. IntegralText turns a computed value
 * into the window's fixed-decimal text. ParseSliceCount checks the typed slice count.
 */
#include "ui/integral/IntegralValues.h"

#include "engine/evaluation/Evaluator.h"

#include <cmath>
#include <cstdio>

namespace veltar {

namespace {

// A node's position t on [−1, 1] and its weight w.
struct GaussNode {
    long double t;
    long double w;
};

// The published 5-point Gauss–Legendre rule on [−1, 1].
const std::array<GaussNode, 5>& GaussRule() {
    // Built on first use by a static local, so the square roots are computed once; the five
    // weights sum to 2, the length of [−1, 1] (128/225 + 644/900 + 644/900).
    static const std::array<GaussNode, 5> rule = [] {
        const long double a = std::sqrt(10.0L / 7.0L);
        const long double inner = std::sqrt(5.0L - 2.0L * a) / 3.0L;
        const long double outer = std::sqrt(5.0L + 2.0L * a) / 3.0L;
        const long double s70 = std::sqrt(70.0L);
        const long double wInner = (322.0L + 13.0L * s70) / 900.0L;
        const long double wOuter = (322.0L - 13.0L * s70) / 900.0L;
        return std::array<GaussNode, 5>{
            {{-outer, wOuter}, {-inner, wInner}, {0.0L, 128.0L / 225.0L}, {inner, wInner}, {outer, wOuter}}};
    }();
    return rule;
}

Extended GraphAt(int graph, Extended x) {
    Tvalue result;
    EvalGraphAt(Doc().Yfx[std::size_t(graph)], MakeReal(x), 0, result);
    // Only an effective result whose dimension is not 2 counts; any other result adds 0 to the
    // sum.
    return result.effective && result.dimension != 2 ? result.Value : 0;
}

} // namespace

bool GraphDefined(int graph) {
    const TEquationFunction& e = Doc().Yfx[std::size_t(graph)];
    // Both the equation text and its compiled form must be non-empty.
    return !e.equation.empty() && !e.equation.ExecType.empty();
}

IntegralValues ComputeIntegrals(const Tinterval& interval) {
    IntegralValues out;
    // Either bound undefined gives all values nullopt with boundsDefined false.
    if (!interval.Svalue.effective || !interval.Evalue.effective) return out;
    out.boundsDefined = true;
    const int n = interval.SliceNo;
    const Extended s = interval.Svalue.Value;
    // h is half a slice's width: S=0, E=1, n=2 give h=0.25, and the slice midpoints are 0.25 and
    // 0.75; E<S makes h negative and flips every sign.
    const Extended h = (interval.Evalue.Value - s) / n * 0.5L;
    const auto& rule = GaussRule();
    std::vector<Extended> xs, gs;
    for (int i = 0; i < n; ++i) {
        const Extended m = (2 * i + 1) * h + s;
        for (const GaussNode& node : rule) {
            // Each node is mapped from [−1, 1] onto the slice around midpoint m.
            const Extended x = m + h * node.t;
            xs.push_back(x);
            // The subtracted graph is sampled once at every node, not once per graph, and counts 0
            // when SFuncno is 0.
            gs.push_back(interval.SFuncno ? GraphAt(interval.SFuncno, x) : 0);
        }
    }
    for (int k = 1; k <= kYfxCount; ++k) {
        if (!GraphDefined(k)) continue;
        if (!Doc().Yfx[std::size_t(k)].visible) {
            out.values[std::size_t(k)] = 0;
            continue;
        }
        Extended sum = 0;
        for (std::size_t p = 0; p < xs.size(); ++p) {
            Extended d = GraphAt(k, xs[p]) - gs[p];
            if (interval.AreaQ) d = std::fabs(d);
            // The points are stored five per slice in the rule's order, so p modulo 5 gives each
            // point's weight.
            sum += rule[p % rule.size()].w * d;
        }
        // Multiplying by h scales the rule from [−1, 1] to each slice; for y=x² on [0, 1] this
        // gives 1/3, since the rule is exact for such polynomials.
        out.values[std::size_t(k)] = sum * h;
    }
    return out;
}

QString IntegralText(const IntegralValues& values, int graph) {
    if (!values.boundsDefined) return QStringLiteral("---");
    const auto& v = values.values[std::size_t(graph)];
    // A graph without a definition shows an empty text.
    if (!v) return {};
    // 15 significant digits first, then shown with 14 decimals.
    char rounded[64];
    // %.14Le keeps 15 significant digits: 2/3 becomes "6.66666666666667e-01", and that is read
    // back before printing with 14 decimals as "0.66666666666667".
    std::snprintf(rounded, sizeof rounded, "%.14Le", *v);
    const long double fifteen = std::strtold(rounded, nullptr);
    char text[512];
    // A value that rounds to zero, including negative zero, is printed as plain 0.
    std::snprintf(text, sizeof text, "%.14Lf", fifteen == 0 ? 0.0L : fifteen);
    return QString::fromLatin1(text);
}

std::optional<int> ParseSliceCount(const QString& text) {
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    // Text that isn't a whole number, and counts outside 1..200, give nullopt.
    if (!ok || count < kMinSlices || count > kMaxSlices) return std::nullopt;
    return count;
}

} // namespace veltar
