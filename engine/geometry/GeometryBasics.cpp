// Plane vectors, angles in the user's unit and the intersection of lines,
// shared by the geometry functions.

#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/FastMath.h"
#include "engine/geometry/GeometryInternal.h"
#include "engine/values/Numeric.h"

#include <cmath>

namespace veltar::geometry {
namespace {

// A line a·x + b·y = c.
struct Line {
    Extended a = 0;
    Extended b = 0;
    Extended c = 0;
};

std::optional<Line> LineThrough(Point p1, Point p2) {
    Line line{p2.y - p1.y, p1.x - p2.x, p1.x * p2.y - p1.y * p2.x};
    if (NearZero(line.a) && NearZero(line.b)) return std::nullopt;
    return line;
}

bool InDegrees() {
    return Settings().AngleMode == 2;
}

} // namespace

Extended Length(Point p) {
    return std::hypot(p.x, p.y);
}

Point Rotated(Point p, Extended cosine, Extended sine) {
    return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

Point Normal(Point from, Point to) {
    return {from.y - to.y, to.x - from.x};
}

std::optional<Point> Divided(Point p, Extended divisor) {
    if (NearlyEqual(divisor, 0)) return std::nullopt;
    return (1 / divisor) * p;
}

Extended ToRadians(Extended angle) {
    return InDegrees() ? angle * kPi / 180 : angle;
}

std::optional<Extended> AngleOf(Point p) {
    if (p.x == 0 && p.y == 0) return std::nullopt;
    // Adding +0 turns a negative zero into a positive one, so that atan2 never
    // answers −π, which lies outside (−π, π].
    Extended angle = Atan2E(p.y + 0.0L, p.x);
    const bool fromZero = Settings().AngleArea == 1;
    if (fromZero && angle < 0) angle += 2 * kPi;
    if (InDegrees()) angle = angle * 180 / kPi;
    // A tiny negative angle can round up to a full turn, which is the angle 0.
    const Extended fullTurn = InDegrees() ? 360 : 2 * kPi;
    if (fromZero && angle >= fullTurn) angle = 0;
    return angle;
}

std::optional<Point> LineIntersection(Point p1, Point p2, Point p3, Point p4) {
    std::optional<Line> first = LineThrough(p1, p2);
    std::optional<Line> second = LineThrough(p3, p4);
    if (!first || !second) return std::nullopt;
    const Extended g = first->a * second->b - second->a * first->b;
    if (std::fabs(g) < kSnapTolerance) return std::nullopt;
    return Point{(first->c * second->b - second->c * first->b) / g,
                 (first->a * second->c - second->a * first->c) / g};
}

std::optional<Point> Foot(Point p, Point a, Point b) {
    return LineIntersection(b, a, p + Normal(a, b), p);
}

std::optional<Extended> DistanceToLine(Point p, Point a, Point b) {
    std::optional<Point> foot = Foot(p, a, b);
    if (!foot) return std::nullopt;
    return Length(p - *foot);
}

} // namespace veltar::geometry
