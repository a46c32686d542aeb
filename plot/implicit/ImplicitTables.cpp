/*
 * Builds an 11 x 11 table of F at nodes spread over the drawing area and answers from its Lagrange
 * interpolation. prepare must succeed before fits, isQuadratic or interpolate are meaningful.
 * prepareColumns must run before row, which combines the stored per-column x weights with y
 * weights computed on each call. Node positions, like pixel positions, are taken at resolution
 * factor 1.
 */
#include "plot/implicit/ImplicitTables.h"

#include "engine/evaluation/Evaluator.h"
#include "plot/implicit/ImplicitRows.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

#include <cmath>
#include <random>

namespace veltar {
namespace {

// out is written even when the result is undefined or not real.
bool NumberAtNode(const TVeltarfunction& F, Extended x, Extended y, Extended& out) {
    Tvalue r;
    EvalFunction(F, MakeReal(x), MakeReal(y), r, 0);
    r = DemoteComplex(r);
    out = r.Value;
    return r.effective && (r.dimension == kNumber || r.dimension == kAnyZero);
}

} // namespace

bool ImplicitTables::prepare(ScaleT& plane, const TVeltarfunction& F) {
    const int factor = Plot().ResolutionFactor;
    Plot().ResolutionFactor = 1;
    for (int k = 0; k < kNodes; ++k) {
        // The node spacing uses integer division. Example: VHigh 537 gives steps of 53, so the
        // last node is pixel 530, not the edge.
        X[k] = plane.x.VtoW(k * (plane.x.VHigh / 10));
        Y[k] = plane.y.VtoW(k * (plane.y.VHigh / 10));
    }
    Plot().ResolutionFactor = factor;
    // Below 10 the step VHigh / 10 is 0, so every node would be pixel 0.
    if (plane.x.VHigh < 10 || plane.y.VHigh < 10) return false; // the nodes would coincide
    for (int i = 0; i < kNodes; ++i)
        for (int j = 0; j < kNodes; ++j)
            if (!NumberAtNode(F, X[i], Y[j], this->F[i][j])) return false;
    return true;
}

// Lagrange basis at t: w[k] is 1 at node k and 0 at the others, so the weighted sum reproduces any
// polynomial of degree up to 10 exactly. The nodes must be distinct.
std::array<Extended, ImplicitTables::kNodes>
ImplicitTables::weights(const std::array<Extended, kNodes>& nodes, Extended t) const {
    std::array<Extended, kNodes> w;
    for (int k = 0; k < kNodes; ++k) {
        Extended p = 1;
        for (int j = 0; j < kNodes; ++j)
            if (j != k) p *= (t - nodes[j]) / (nodes[k] - nodes[j]);
        w[k] = p;
    }
    return w;
}

// Each x node's values are first combined along y, then weighted along x.
Extended ImplicitTables::interpolate(Extended x, Extended y) const {
    const auto wx = weights(X, x), wy = weights(Y, y);
    Extended sum = 0;
    for (int k = 0; k < kNodes; ++k) {
        Extended inner = 0;
        for (int j = 0; j < kNodes; ++j) inner += F[k][j] * wy[j];
        sum += wx[k] * inner;
    }
    return sum;
}

bool ImplicitTables::fits(const TVeltarfunction& Fn, const PixelWorld& world) const {
    // A fixed seed: the same relation is always judged the same way.
    std::mt19937 random(20240611u);
    // Columns 1..columns - 2 leave out the extra columns -1 and VHigh + 1.
    std::uniform_int_distribution<int> column(1, world.columns() - 2), row(0, world.rows() - 1);
    for (int n = 0; n < 10; ++n) {
        const Extended x = world.xs[column(random)], y = world.ys[row(random)];
        Extended exact;
        if (!NumberAtNode(Fn, x, y, exact)) return false;
        const Extended difference = std::fabs(interpolate(x, y) - exact);
        const bool close =
            std::fabs(exact) >= 10 ? difference < 1e-11L * std::fabs(exact) : difference < 1e-11L;
        if (!close) return false;
    }
    return true;
}

bool ImplicitTables::isQuadratic() const {
    auto at = [this](bool alongX, int i, int j) { return alongX ? F[i][j] : F[j][i]; };
    for (bool alongX : {true, false}) {
        for (int j = 0; j < kNodes; ++j) {
            // Equally spaced samples of a polynomial of degree 2 or less have zero third
            // differences. Example: 0, 1, 4, 9 give 9 - 12 + 3 - 0 = 0.
            for (int i = 0; i + 3 < kNodes; ++i) {
                const Extended third = at(alongX, i + 3, j) - 3 * at(alongX, i + 2, j) +
                                       3 * at(alongX, i + 1, j) - at(alongX, i, j);
                if (std::fabs(third) >= 1e-11L) return false;
            }
        }
        // The second differences along one variable must not change across the other. This rejects
        // terms like x^2 y, which pass the third-difference test.
        for (int j = 0; j + 1 < kNodes; ++j) {
            for (int i = 0; i + 2 < kNodes; ++i) {
                auto second = [&](int jj) {
                    return at(alongX, i + 2, jj) - 2 * at(alongX, i + 1, jj) + at(alongX, i, jj);
                };
                if (std::fabs(second(j + 1) - second(j)) >= 1e-11L) return false;
            }
        }
    }
    return true;
}

void ImplicitTables::prepareColumns(const PixelWorld& world) {
    // kNodes double weights are stored consecutively per column.
    columnWeights_.resize(std::size_t(world.columns()) * kNodes);
    for (int c = 0; c < world.columns(); ++c) {
        const auto w = weights(X, world.xs[c]);
        for (int k = 0; k < kNodes; ++k) columnWeights_[std::size_t(c) * kNodes + k] = double(w[k]);
    }
}

void ImplicitTables::row(Extended y, double* out) const {
    const auto wy = weights(Y, y);
    // g[k] is F along y at x node k, so each column then needs only kNodes products.
    double g[kNodes];
    for (int k = 0; k < kNodes; ++k) {
        Extended inner = 0;
        for (int j = 0; j < kNodes; ++j) inner += F[k][j] * wy[j];
        g[k] = double(inner);
    }
    // The column count comes from prepareColumns; out must hold at least that many entries.
    const int columns = int(columnWeights_.size() / kNodes);
    for (int c = 0; c < columns; ++c) {
        const double* w = &columnWeights_[std::size_t(c) * kNodes];
        double sum = 0;
        for (int k = 0; k < kNodes; ++k) sum += w[k] * g[k];
        out[c] = sum;
    }
}

} // namespace veltar
