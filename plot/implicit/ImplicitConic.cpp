/*
 * Draws an implicit curve whose F is at most quadratic in y, column by column instead of cell by
 * cell. DrawConicCurve samples F on three rows to get per-column coefficients A, B and C. It then
 * picks one drawing by the highest coefficient that does not vanish: two quadratic branches, the
 * explicit branch y = -C/B, or vertical lines where C changes sign. Every polyline goes through
 * the shared PolyLineWriter, which DrawConicCurve initialises before drawing.
 */
#include "plot/implicit/ImplicitConic.h"

#include "engine/values/Numeric.h"
#include "plot/implicit/ImplicitRows.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/PolyLineWriter.h"

#include <cmath>
#include <vector>

namespace veltar {
namespace {

// The coefficients of F = A y^2 + B y + C per column (index column + 1).
struct ConicColumns {
    std::vector<double> A, B, C;
    std::vector<Extended> xs;
};

// Non-finite values are skipped, so a row holding only NaN or infinity also counts as vanishing.
bool Vanishes(const std::vector<double>& row) {
    for (double v : row)
        if (std::isfinite(v) && std::fabs(v) >= 1e-11) return false;
    return true;
}

// The quadratic through three points, for the discriminant, which is a
// quadratic in x for a conic.
struct Parabola {
    double x0, x1, x2, y0, y1, y2;
    double at(double x) const {
        // Lagrange form through the three samples; it needs three distinct x values.
        return y0 * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) +
               y1 * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
               y2 * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
    }
    // A root between a and b, where the values have opposite signs (bisection).
    double root(double a, double b) const {
        double fa = at(a);
        // Sixty halvings shrink the bracket far below a column width; fa keeps the value at a, so
        // the sign test picks the half that holds the sign change.
        for (int n = 0; n < 60; ++n) {
            const double m = (a + b) / 2, fm = at(m);
            if ((fm < 0) == (fa < 0))
                a = m, fa = fm;
            else
                b = m;
        }
        return (a + b) / 2;
    }
};

class ConicDrawer {
public:
    ConicDrawer(ScaleT& plane, const ConicColumns& k)
        : plane_(plane), k_(k), factor_(Plot().ResolutionFactor) {
        // bottom_ is the lowest view row of the area; send compares against it.
        bottom_ = RoundHalfUp(Extended(plane.y.VHigh) * factor_);
    }

    int viewX(int index) const { return RoundHalfUp(Extended(index - 1) * factor_); }
    int viewXAt(double x) const {
        // Converts world x to a fractional column using the spacing of the first two xs, minus one
        // because index 0 is column -1. For example, x = xs[1] gives column 0 and view x 0,
        // matching viewX(1).
        const Extended c = (x - double(k_.xs[0])) / double(k_.xs[1] - k_.xs[0]) - 1;
        return RoundHalfUp(c * factor_);
    }
    int viewY(double y) { return plane_.y.VEtoVplus(plane_.y.WtoVE(y)); }

    // Sends a polyline, leaving out pieces wholly above or below the area.
    void send(const QPolygon& points) {
        if (points.size() < 2) return;
        TVPolyLine& writer = PolyLineWriter();
        writer.Moveto(points[0].x(), points[0].y());
        for (int i = 1; i < points.size(); ++i) {
            const int a = points[i - 1].y(), b = points[i].y();
            // A piece with both ends above row 0 or both below bottom_ becomes a Moveto, so the
            // pen restarts at the next point.
            if (std::max(a, b) >= 0 && std::min(a, b) <= bottom_)
                writer.Lineto(points[i].x(), b);
            else
                writer.Moveto(points[i].x(), b);
        }
        writer.SendData();
    }

    void verticalLines();
    void explicitBranch();
    void bothBranches();

private:
    ScaleT& plane_;
    const ConicColumns& k_;
    int factor_;
    int bottom_;
};

void ConicDrawer::verticalLines() {
    const std::vector<double>& C = k_.C;
    for (int i = 1; i < int(C.size()); ++i) {
        double x;
        // An exact zero puts the line on the column, and a sign change is interpolated linearly.
        // For example, C = 2 and then -1 place x two thirds of the way between the columns.
        if (C[i] == 0)
            x = double(k_.xs[i]);
        else if (C[i - 1] * C[i] < 0)
            x = double(k_.xs[i - 1] + (k_.xs[i] - k_.xs[i - 1]) * (C[i - 1] / (C[i - 1] - C[i])));
        else
            continue;
        const int vx = viewXAt(x);
        send(QPolygon({QPoint(vx, 0), QPoint(vx, bottom_)}));
    }
}

void ConicDrawer::explicitBranch() {
    QPolygon piece;
    for (int i = 0; i < int(k_.B.size()); ++i) {
        const double B = k_.B[i], C = k_.C[i];
        const bool defined = std::isfinite(B) && std::isfinite(C) && B != 0;
        // A change of sign in B between defined columns counts as a pole, and the piece is cut
        // there so that no line spans it.
        const bool pole = i > 0 && defined && k_.B[i - 1] * B < 0;
        if (!defined || pole) {
            send(piece);
            piece.clear();
        }
        if (defined) piece << QPoint(viewX(i), viewY(-C / B));
    }
    send(piece);
}

void ConicDrawer::bothBranches() {
    const int n = int(k_.A.size());
    std::vector<double> D(n);
    for (int i = 0; i < n; ++i) D[i] = k_.B[i] * k_.B[i] - 4 * k_.A[i] * k_.C[i];
    // For a conic, D is quadratic in x, so a parabola through the first, middle and last columns
    // stands in for it between the samples.
    const Parabola fit{double(k_.xs[0]), double(k_.xs[n / 2]), double(k_.xs[n - 1]), D[0], D[n / 2],
                       D[n - 1]};
    // The vertical tangent between columns i - 1 and i, where D changes sign.
    auto tangent = [&](int i) {
        double x = fit.root(double(k_.xs[i - 1]), double(k_.xs[i]));
        // A root outside the bracket, or NaN, is replaced by the right column.
        if (!(x >= double(k_.xs[i - 1]) && x <= double(k_.xs[i]))) x = double(k_.xs[i]);
        const double t = (x - double(k_.xs[i - 1])) / double(k_.xs[i] - k_.xs[i - 1]);
        const double A = k_.A[i - 1] + (k_.A[i] - k_.A[i - 1]) * t,
                     B = k_.B[i - 1] + (k_.B[i] - k_.B[i - 1]) * t;
        // Where D is 0, both roots equal -B / 2A, with A and B interpolated at x, so this point
        // joins the two branches.
        return QPoint(viewXAt(x), viewY(-B / (2 * A)));
    };
    QPolygon upper, lower;
    auto flush = [&] {
        send(upper);
        send(lower);
        upper.clear();
        lower.clear();
    };
    for (int i = 0; i < n; ++i) {
        const bool real = std::isfinite(D[i]) && D[i] >= 0 && k_.A[i] != 0;
        const bool wasReal = i > 0 && std::isfinite(D[i - 1]) && D[i - 1] >= 0 && k_.A[i - 1] != 0;
        const bool turns =
            i > 0 && std::isfinite(D[i - 1]) && std::isfinite(D[i]) && (D[i - 1] < 0) != (D[i] < 0);
        // When the real part begins with a sign change of D, both branches start at the shared
        // tangent point.
        if (real && !wasReal && turns) {
            const QPoint t = tangent(i);
            upper << t;
            lower << t;
        }
        // When the real part ends, both branches close at the tangent if D changed sign; then both
        // are sent and restarted empty.
        if (!real && wasReal) {
            if (turns) {
                const QPoint t = tangent(i);
                upper << t;
                lower << t;
            }
            flush();
        }
        if (!real) continue;
        const double root = std::sqrt(D[i]), twiceA = 2 * k_.A[i];
        // upper takes +sqrt(D); which of the two lies higher on screen depends on the sign of A.
        upper << QPoint(viewX(i), viewY((-k_.B[i] + root) / twiceA));
        lower << QPoint(viewX(i), viewY((-k_.B[i] - root) / twiceA));
    }
    flush();
}

} // namespace

void DrawConicCurve(ScaleT& plane, const TVeltarfunction& F, const PixelWorld& world, QPainter* graph,
                    QPainter* afterimage, bool aiOn, bool aiOnly) {
    const int n = world.columns();
    ConicColumns k{std::vector<double>(n), std::vector<double>(n), std::vector<double>(n), world.xs};
    {
        std::vector<double> f0(n), f1(n), fm(n);
        RowEvaluation evaluation(plane);
        evaluation.row(F, 0, f0.data());
        evaluation.row(F, 1, f1.data());
        evaluation.row(F, -1, fm.data());
        for (int i = 0; i < n; ++i) {
            // These differences invert the three samples. If the rows are y = 0, 1 and -1 and F =
            // A y^2 + B y + C, they return A, B and C exactly; for example, F = y^2 - x gives A =
            // 1, B = 0, C = -x.
            k.A[i] = (f1[i] + fm[i]) / 2 - f0[i];
            k.B[i] = (f1[i] - fm[i]) / 2;
            k.C[i] = f0[i];
        }
    }
    PolyLineWriter().Init(graph, afterimage, aiOn, aiOnly, 1, 0, 0, 0);
    ConicDrawer drawer(plane, k);
    // The first coefficient, from A down, that does not vanish decides how the curve is drawn.
    if (!Vanishes(k.A))
        drawer.bothBranches();
    else if (!Vanishes(k.B))
        drawer.explicitBranch();
    else
        drawer.verticalLines();
}

} // namespace veltar
