// Projections of space onto the plane, Bezier curves, travelling round a
// polygon, and the signed area of a polygon.

#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/FastMath.h"
#include "engine/geometry/GeometryInternal.h"
#include "engine/values/Numeric.h"

#include <cmath>

namespace veltar::geometry {
namespace {

constexpr Extended kParallelDistance = 1e-6L;
constexpr Extended kEyeMargin = 1e-7L;
constexpr Extended kPolygonParameterLimit = 2147483646.0L;

// Screen coordinates and depth (towards the viewer) of a space point.
struct Projected {
    Point screen;
    Extended depth = 0;
};

// (x, y, z, azimuth, elevation[, eye distance]), a pair counting as two numbers.
std::optional<Projected> Project(Args args) {
    std::optional<Numbers> n = Flattened(args);
    if (!n || (n->count != 5 && n->count != 6)) return std::nullopt;
    const Extended x = n->value[0], y = n->value[1], z = n->value[2];
    const Extended theta = ToRadians(n->value[3]), phi = ToRadians(n->value[4]);
    const Extended ct = CosE(theta), st = SinE(theta), cp = CosE(phi), sp = SinE(phi);
    const Extended along = x * ct + y * st;
    Projected p{{-x * st + y * ct, -along * sp + z * cp}, along * cp + z * sp};
    const Extended eye = n->count == 6 ? n->value[5] : 0;
    if (eye >= 0 && eye <= kParallelDistance) return p;
    if (eye < 0 || p.depth >= eye - kEyeMargin) return std::nullopt;
    p.screen = (eye / (eye - p.depth)) * p.screen;
    return p;
}

// The vertices of a polygon: pairs, and numbers read as (number, 0) in complex mode.
std::optional<Points> PolygonVertices(Args args) {
    if (args.size() > kMaxArguments) return std::nullopt;
    Points points;
    for (const Tvalue& v : args) {
        const bool number = v.dimension == kNumber && Settings().ComplexMode;
        if (!v.effective || (v.dimension != kPair && !number)) return std::nullopt;
        points.value[points.count++] = {v.Value, number ? 0 : v.Ivalue};
    }
    return points;
}

// The position t along the closed polygon: vertex k + 1 at t = k, cyclically.
Point AlongPolygon(const Points& p, Extended t) {
    const Extended k = FloorE(t);
    Extended f = t - k;
    if (NearZero(f))
        f = 0;
    else if (NearZero(f - 1))
        f = 1;
    const long long n = p.count;
    const long long from = (static_cast<long long>(k) % n + n) % n;
    return (1 - f) * p.value[from] + f * p.value[(from + 1) % n];
}

} // namespace

Tvalue Proj(Args args) {
    std::optional<Projected> p = Project(args);
    return AsPair(p ? std::optional<Point>(p->screen) : std::nullopt);
}

Tvalue Projz(Args args) {
    std::optional<Projected> p = Project(args);
    return AsNumber(p ? std::optional<Extended>(p->depth) : std::nullopt);
}

Tvalue Bezier(Args args) {
    if (args.size() < 2 || !Matches(args.first(1), "n") || !AllEffectivePairs(args.subspan(1)))
        return MakeUndefined(kPair);
    const Extended t = args[0].Value;
    const Args points = args.subspan(1);
    // The weights below divide by 1 − t; at t = 1 the curve is at its last point.
    if (t == 1) return AsPair(PointOf(points.back()));
    const int m = int(points.size()) - 1;
    const Extended ratio = t / (1 - t);
    Extended weight = std::pow(1 - t, m);
    Point sum = weight * PointOf(points[0]);
    for (int k = 1; k <= m; ++k) {
        weight *= Extended(m - k + 1) / k * ratio;
        sum = sum + weight * PointOf(points[k]);
    }
    return AsPair(sum);
}

Tvalue Polygon(Args args) {
    if (args.size() < 2) return MakeUndefined(kPair);
    const Tvalue t = DemoteComplex(args[0]);
    if (!t.effective || t.dimension != kNumber || std::fabs(t.Value) > kPolygonParameterLimit)
        return MakeUndefined(kPair);
    std::optional<Points> vertices = PolygonVertices(args.subspan(1));
    return AsPair(vertices ? std::optional<Point>(AlongPolygon(*vertices, t.Value)) : std::nullopt);
}

Tvalue AreaS(Args args) {
    std::optional<Points> p = PolygonVertices(args);
    if (!p) return MakeUndefined(kNumber);
    if (p->count <= 2) return MakeReal(0);
    Extended twiceArea = 0;
    for (int k = 0; k < p->count; ++k) twiceArea += Cross(p->value[k], p->value[(k + 1) % p->count]);
    return AsNumber(twiceArea / 2);
}

} // namespace veltar::geometry
