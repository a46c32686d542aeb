#pragma once
// Pieces shared by the files of the geometry and colour functions: argument
// patterns, plane vectors, angles in the user's unit, lines, and the functions
// themselves, one per token.  Points are in world units.

#include "engine/values/Value.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace veltar::geometry {

using Args = std::span<const Tvalue>;
using Point = TpointE;

inline constexpr int kMaxArguments = 22;

// ---- arguments --------------------------------------------------------------

// True when there are exactly as many arguments as letters and each is
// effective: a pair for 'P', a number for 'n'.
bool Matches(Args args, std::string_view pattern);
bool MatchesAny(Args args, std::initializer_list<std::string_view> patterns);
// True when every argument is an effective pair (also for none).
bool AllEffectivePairs(Args args);
Point PointOf(const Tvalue& pair);

// The arguments as numbers in order, a pair giving its two components.
struct Numbers {
    std::array<Extended, 2 * kMaxArguments> value{};
    int count = 0;
};
// Empty when an argument is undefined or neither a number nor a pair.
std::optional<Numbers> Flattened(Args args);

// The flattened numbers regrouped into consecutive points.
struct Points {
    std::array<Point, kMaxArguments> value{};
    int count = 0;
};
// Empty as Flattened, and for an odd count of numbers.
std::optional<Points> PairedPoints(Args args);

// Results: an empty or overflowing result becomes MakeUndefined of its kind.
Tvalue AsPair(std::optional<Point> p);
Tvalue AsNumber(std::optional<Extended> x);

// ---- vectors ----------------------------------------------------------------

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Extended k, Point p) {
    return {k * p.x, k * p.y};
}
inline Extended Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
inline Extended Cross(Point a, Point b) {
    return a.x * b.y - b.x * a.y;
}
inline Point Midpoint(Point a, Point b) {
    return 0.5L * (a + b);
}

Extended Length(Point p);
// p turned counterclockwise by the angle whose cosine and sine are given.
Point Rotated(Point p, Extended cosine, Extended sine);
// The direction from `from` to `to` turned by a right angle counterclockwise.
Point Normal(Point from, Point to);
// p / divisor; empty when |divisor| <= 1e-7, as for every division of the language.
std::optional<Point> Divided(Point p, Extended divisor);

// ---- angles -----------------------------------------------------------------

// An angle in the user's unit (AngleMode) in radians.
Extended ToRadians(Extended angle);
// The angle of the vector p in the user's unit and range (AngleArea); empty for (0, 0).
std::optional<Extended> AngleOf(Point p);

// ---- lines ------------------------------------------------------------------

// The intersection of the line p1p2 with the line p3p4; empty when a line's two
// points coincide (within 1e-11) or the lines are parallel.
std::optional<Point> LineIntersection(Point p1, Point p2, Point p3, Point p4);
// The foot of the perpendicular from p to the line ab; empty when a = b.
std::optional<Point> Foot(Point p, Point a, Point b);
// The distance from p to the line ab; empty when a = b.
std::optional<Extended> DistanceToLine(Point p, Point a, Point b);

// ---- the functions, arguments in the order written --------------------------

Tvalue Len(Args args);
Tvalue Arg(Args args);
Tvalue Det(Args args);
Tvalue Mid(Args args);
Tvalue Rot(Args args);
Tvalue Perp(Args args);
Tvalue PerpL(Args args);
Tvalue Intr(Args args);
Tvalue Ccentr(Args args);
Tvalue Icentr(Args args);
Tvalue Hcentr(Args args);
Tvalue Ecentr(Args args);
Tvalue Crad(Args args);
Tvalue Irad(Args args);
Tvalue Gcentr(Args args);
Tvalue Ptan(Args args);
Tvalue Proj(Args args);
Tvalue Projz(Args args);
Tvalue Bezier(Args args);
Tvalue Polygon(Args args);
Tvalue AreaS(Args args);
Tvalue Rgb(Args args);
Tvalue Hsl(Args args);

} // namespace veltar::geometry
