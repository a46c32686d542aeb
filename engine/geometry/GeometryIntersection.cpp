// intr: the intersection of two lines, of a line and a circle, or of two circles.

#include "engine/geometry/GeometryInternal.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <cmath>

namespace veltar::geometry {
namespace {

// The line ab meets the circle about c with radius |r|; the sign of r chooses
// the point further along a→b (positive) or the other one.  A tangent line
// counts as missing the circle.
std::optional<Point> LineAndCircle(Point a, Point b, Point c, Extended r) {
    std::optional<Point> foot = Foot(c, a, b);
    if (!foot) return std::nullopt;
    const Extended h = Length(c - *foot);
    const Extended length = Length(b - a);
    if (length == 0 || h >= std::fabs(r)) return std::nullopt;
    return *foot + (SignOf(r) * std::sqrt(r * r - h * h) / length) * (b - a);
}

// The circles about a and b meet; with both radii positive the point reached
// by turning the direction a→b counterclockwise about a, the other one when
// exactly one radius is negative.
std::optional<Point> TwoCircles(Point a, Extended r1, Point b, Extended r2) {
    const Extended d = Length(b - a);
    const Extended radius1 = std::fabs(r1);
    const Extended radius2 = std::fabs(r2);
    if (d > radius1 + radius2 || d < std::fabs(radius1 - radius2) || d == 0) return std::nullopt;
    if (r1 == 0) return a;
    const Extended cosine = std::clamp((r1 * r1 + d * d - r2 * r2) / (2 * radius1 * d), -1.0L, 1.0L);
    const Extended phi = std::acos(cosine) * SignOf(r1) * SignOf(r2);
    return a + (radius1 / d) * Rotated(b - a, std::cos(phi), std::sin(phi));
}

} // namespace

Tvalue Intr(Args args) {
    auto p = [&](int k) { return PointOf(args[k]); };
    if (Matches(args, "PPPP")) return AsPair(LineIntersection(p(0), p(1), p(2), p(3)));
    if (Matches(args, "PPPn")) return AsPair(LineAndCircle(p(0), p(1), p(2), args[3].Value));
    if (Matches(args, "PnPP")) return AsPair(LineAndCircle(p(2), p(3), p(0), args[1].Value));
    if (Matches(args, "PnPn")) return AsPair(TwoCircles(p(0), args[1].Value, p(2), args[3].Value));
    return MakeUndefined(kPair);
}

} // namespace veltar::geometry
