// Colour values from red, green and blue or from hue, saturation and lightness.

#include "engine/geometry/GeometryInternal.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <cmath>

namespace veltar::geometry {
namespace {

Extended Clamped(Extended v) {
    return std::clamp(v, 0.0L, 1.0L);
}

// A channel of 0..1 as 0..255.
Extended Channel(Extended v) {
    return RoundHalfUp(v * 255);
}

// Blue in the high byte, red in the low byte.
Tvalue ColourValue(Extended red, Extended green, Extended blue) {
    return MakeReal(Channel(blue) * 65536 + Channel(green) * 256 + Channel(red));
}

// The hue's fractional part, counted from 1 downwards for negative hues.
Extended HueTurn(Extended h) {
    if (h >= 0) return h - std::trunc(h);
    return 1 - (-h - std::trunc(-h));
}

// One channel of the hue t between the levels p and q.
Extended HueChannel(Extended p, Extended q, Extended t) {
    if (t < 0)
        t += 1;
    else if (t > 1)
        t -= 1;
    if (6 * t < 1) return p + (q - p) * 6 * t;
    if (2 * t < 1) return q;
    if (3 * t < 2) return p + (q - p) * (2.0L / 3 - t) * 6;
    return p;
}

} // namespace

Tvalue Rgb(Args args) {
    if (!Matches(args, "nnn")) return MakeUndefined(kNumber);
    return ColourValue(Clamped(args[0].Value), Clamped(args[1].Value), Clamped(args[2].Value));
}

Tvalue Hsl(Args args) {
    if (!Matches(args, "nnn")) return MakeUndefined(kNumber);
    const Extended h = Clamped(HueTurn(args[0].Value));
    const Extended s = Clamped(args[1].Value);
    const Extended l = Clamped(args[2].Value);
    const Extended q = l <= 0.5L ? l * (1 + s) : l + s - l * s;
    const Extended p = 2 * l - q;
    const Extended third = 1.0L / 3;
    return ColourValue(HueChannel(p, q, h + third), HueChannel(p, q, h), HueChannel(p, q, h - third));
}

} // namespace veltar::geometry
