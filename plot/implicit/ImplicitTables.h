#pragma once
// F(x, y) on 11 x 11 nodes spread evenly over the drawing area, and its
// Lagrange interpolation in both variables.  Decides whether F is a
// polynomial that interpolation reproduces (then rows are interpolated
// instead of evaluated) and whether it is at most quadratic (a conic).

#include "engine/compiler/Expression.h"

#include <array>
#include <vector>

namespace veltar {

class ScaleT;
struct PixelWorld;

class ImplicitTables {
public:
    static constexpr int kNodes = 11;

    // Node positions and values; false when some node value is undefined.
    bool prepare(ScaleT& plane, const TVeltarfunction& F);
    // F agrees with the interpolation at 10 pseudo-random pixels (relative
    // difference below 1e-11 where |F| >= 10, absolute below 1e-11 otherwise).
    bool fits(const TVeltarfunction& F, const PixelWorld& world) const;
    // All third differences along x and along y, and the changes of second
    // differences across the other variable, vanish: degree at most 2.
    bool isQuadratic() const;
    // The column weights of the interpolation (needed before row()).
    void prepareColumns(const PixelWorld& world);
    // The interpolated F at world y over the columns of prepareColumns.
    void row(Extended y, double* out) const;
    Extended interpolate(Extended x, Extended y) const;

private:
    std::array<Extended, kNodes> weights(const std::array<Extended, kNodes>& nodes, Extended t) const;

    std::array<Extended, kNodes> X{}, Y{};
    std::array<std::array<Extended, kNodes>, kNodes> F{}; // F[i][j] = F(X_i, Y_j)
    std::vector<double> columnWeights_;                   // kNodes per column
};

} // namespace veltar
