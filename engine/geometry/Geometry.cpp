// Dispatch of the geometry and colour tokens to their functions.

#include "engine/geometry/Geometry.h"

#include "engine/compiler/Tokens.h"
#include "engine/geometry/GeometryInternal.h"

#include <algorithm>

namespace veltar {
namespace {

using GeometryFunction = Tvalue (*)(geometry::Args);

// Maps a compiler token to the function that computes it, or nullptr for any token outside this
// switch. A null result is how ApplyGeometry tells the caller that the token is not a geometry or
// colour function.
GeometryFunction FunctionOf(int token) {
    using namespace geometry;
    switch (token) {
    case tk::Len:
        return Len;
    case tk::Arg:
        return Arg;
    case tk::Det:
        return Det;
    case tk::Mid:
        return Mid;
    case tk::Rot:
        return Rot;
    case tk::Perp:
        return Perp;
    case tk::PerpL:
        return PerpL;
    case tk::Intr:
        return Intr;
    case tk::Ccentr:
        return Ccentr;
    case tk::Icentr:
        return Icentr;
    case tk::Hcentr:
        return Hcentr;
    case tk::Ecentr:
        return Ecentr;
    case tk::Crad:
        return Crad;
    case tk::Irad:
        return Irad;
    case tk::Gcentr:
        return Gcentr;
    case tk::Ptan:
        return Ptan;
    case tk::Proj:
        return Proj;
    case tk::Projz:
        return Projz;
    case tk::Bezier:
        return Bezier;
    case tk::Polygon:
        return Polygon;
    case tk::AreaS:
        return AreaS;
    case tk::Rgb:
        return Rgb;
    case tk::Hsl:
        return Hsl;
    default:
        return nullptr;
    }
}

} // namespace

bool ApplyGeometry(int token, const Tvalue* args, int count, Tvalue& result) {
    GeometryFunction function = FunctionOf(token);
    // Returning here leaves result unwritten, so the caller's value survives an unknown token.
    if (!function) return false;
    // A negative count is clamped to 0, so the span is empty rather than huge once the count is
    // converted to size_t; a count of 0 then reaches the function as no arguments.
    result = function(geometry::Args(args, std::size_t(std::max(count, 0))));
    return true;
}

} // namespace veltar
