// Lengths, angles, determinants, division points, rotations and perpendiculars.

#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/FastMath.h"
#include "engine/geometry/GeometryInternal.h"

namespace veltar::geometry {
namespace {

// The angle from the vector u to the vector v, counterclockwise.
std::optional<Extended> AngleBetween(Point u, Point v) {
    return AngleOf({Dot(u, v), Cross(u, v)});
}

std::optional<Extended> AngleOfPoints(const Points& p) {
    switch (p.count) {
    case 1:
        return AngleOf(p.value[0]);
    case 2:
        return AngleBetween(p.value[0], p.value[1]);
    case 3:
        return AngleBetween(p.value[0] - p.value[1], p.value[2] - p.value[1]);
    default:
        return std::nullopt;
    }
}

// A point and a line given by two of its points; (A, B) alone means the point O.
struct PointAndLine {
    Point p;
    Point a;
    Point b;
};

std::optional<PointAndLine> ReadPointAndLine(Args args) {
    if (Matches(args, "PPP")) return PointAndLine{PointOf(args[0]), PointOf(args[1]), PointOf(args[2])};
    if (Matches(args, "PP")) return PointAndLine{{0, 0}, PointOf(args[0]), PointOf(args[1])};
    return std::nullopt;
}

} // namespace

Tvalue Len(Args args) {
    std::optional<Points> p = PairedPoints(args);
    if (!p || p->count < 1 || p->count > 2) return MakeUndefined(kNumber);
    return AsNumber(Length(p->count == 1 ? p->value[0] : p->value[1] - p->value[0]));
}

Tvalue Arg(Args args) {
    // In complex mode a number is the complex number (z, 0).
    if (Settings().ComplexMode && Matches(args, "n")) return AsNumber(AngleOf({args[0].Value, 0}));
    std::optional<Points> p = PairedPoints(args);
    return AsNumber(p ? AngleOfPoints(*p) : std::nullopt);
}

Tvalue Det(Args args) {
    std::optional<Points> p = PairedPoints(args);
    if (!p || p->count != 2) return MakeUndefined(kNumber);
    return AsNumber(Cross(p->value[0], p->value[1]));
}

Tvalue Mid(Args args) {
    if (Matches(args, "PP")) return AsPair(Midpoint(PointOf(args[0]), PointOf(args[1])));
    if (!Matches(args, "PPnn")) return MakeUndefined(kPair);
    const Extended m = args[2].Value;
    const Extended n = args[3].Value;
    return AsPair(Divided(n * PointOf(args[0]) + m * PointOf(args[1]), m + n));
}

Tvalue Rot(Args args) {
    if (Matches(args, "n")) {
        const Extended t = ToRadians(args[0].Value);
        return AsPair(Point{CosE(t), SinE(t)});
    }
    if (!MatchesAny(args, {"P", "Pn", "PP", "PPn"})) return MakeUndefined(kPair);
    const bool angled = args.back().dimension == kNumber;
    const std::size_t pointCount = args.size() - (angled ? 1 : 0);
    const Point centre = pointCount == 2 ? PointOf(args[1]) : Point{0, 0};
    // Without an angle the turn is an exact right angle.
    Extended cosine = 0;
    Extended sine = 1;
    if (angled) {
        const Extended t = ToRadians(args.back().Value);
        cosine = CosE(t);
        sine = SinE(t);
    }
    return AsPair(centre + Rotated(PointOf(args[0]) - centre, cosine, sine));
}

Tvalue Perp(Args args) {
    std::optional<PointAndLine> in = ReadPointAndLine(args);
    return AsPair(in ? Foot(in->p, in->a, in->b) : std::nullopt);
}

Tvalue PerpL(Args args) {
    std::optional<PointAndLine> in = ReadPointAndLine(args);
    return AsNumber(in ? DistanceToLine(in->p, in->a, in->b) : std::nullopt);
}

} // namespace veltar::geometry
