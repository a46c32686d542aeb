// Triangle centres and radii, the centroid of any number of points, and the
// point of contact of a tangent from a point to a circle.

#include "engine/geometry/GeometryInternal.h"

#include <algorithm>
#include <cmath>

namespace veltar::geometry {
namespace {

struct Triangle {
    Point a;
    Point b;
    Point c;
};

std::optional<Triangle> ReadTriangle(Args args) {
    if (!Matches(args, "PPP")) return std::nullopt;
    return Triangle{PointOf(args[0]), PointOf(args[1]), PointOf(args[2])};
}

// Intersection of the perpendicular bisectors of AB and BC.
std::optional<Point> Circumcentre(const Triangle& t) {
    const Point m1 = Midpoint(t.a, t.b);
    const Point m2 = Midpoint(t.b, t.c);
    return LineIntersection(m1, m1 + Normal(t.a, t.b), m2, m2 + Normal(t.b, t.c));
}

// Intersection of the altitudes from A and from B.
std::optional<Point> Orthocentre(const Triangle& t) {
    return LineIntersection(t.a, t.a + Normal(t.b, t.c), t.b, t.b + Normal(t.c, t.a));
}

// The vertices weighted by the lengths of their opposite sides; the weight of A
// taken negative gives the excentre inside the angle BAC instead of the incentre.
std::optional<Point> SideWeightedCentre(const Triangle& t, Extended signOfA) {
    const Extended a = signOfA * Length(t.c - t.b);
    const Extended b = Length(t.a - t.c);
    const Extended c = Length(t.b - t.a);
    return Divided(a * t.a + b * t.b + c * t.c, a + b + c);
}

std::optional<Point> Incentre(const Triangle& t) {
    return SideWeightedCentre(t, 1);
}
std::optional<Point> Excentre(const Triangle& t) {
    return SideWeightedCentre(t, -1);
}

std::optional<Extended> Circumradius(const Triangle& t) {
    std::optional<Point> centre = Circumcentre(t);
    if (!centre) return std::nullopt;
    return Length(t.c - *centre);
}

std::optional<Extended> Inradius(const Triangle& t) {
    std::optional<Point> centre = Incentre(t);
    if (!centre) return std::nullopt;
    return DistanceToLine(*centre, t.b, t.c);
}

Tvalue TrianglePoint(Args args, std::optional<Point> (*construct)(const Triangle&)) {
    std::optional<Triangle> t = ReadTriangle(args);
    return AsPair(t ? construct(*t) : std::nullopt);
}

Tvalue TriangleNumber(Args args, std::optional<Extended> (*measure)(const Triangle&)) {
    std::optional<Triangle> t = ReadTriangle(args);
    return AsNumber(t ? measure(*t) : std::nullopt);
}

// The sign of r chooses which of the two tangents from p; a point on the
// circle is its own point of contact.
std::optional<Point> TangentPoint(Point p, Point centre, Extended r) {
    const Point v = centre - p;
    const Extended b = Length(v);
    if (b < std::fabs(r) || b == 0) return std::nullopt;
    const Extended e = std::asin(std::clamp(r / b, -1.0L, 1.0L));
    return p + std::cos(e) * Rotated(v, std::cos(e), std::sin(e));
}

} // namespace

Tvalue Ccentr(Args args) {
    return TrianglePoint(args, Circumcentre);
}
Tvalue Icentr(Args args) {
    return TrianglePoint(args, Incentre);
}
Tvalue Hcentr(Args args) {
    return TrianglePoint(args, Orthocentre);
}
Tvalue Ecentr(Args args) {
    return TrianglePoint(args, Excentre);
}
Tvalue Crad(Args args) {
    return TriangleNumber(args, Circumradius);
}
Tvalue Irad(Args args) {
    return TriangleNumber(args, Inradius);
}

Tvalue Gcentr(Args args) {
    if (args.empty() || !AllEffectivePairs(args)) return MakeUndefined(kPair);
    Point sum{0, 0};
    for (const Tvalue& v : args) sum = sum + PointOf(v);
    return AsPair((1.0L / args.size()) * sum);
}

Tvalue Ptan(Args args) {
    if (Matches(args, "PPn")) return AsPair(TangentPoint(PointOf(args[0]), PointOf(args[1]), args[2].Value));
    if (Matches(args, "Pn")) return AsPair(TangentPoint({0, 0}, PointOf(args[0]), args[1].Value));
    return MakeUndefined(kPair);
}

} // namespace veltar::geometry
