#pragma once
// The brush of an interior: colour value and pattern number (PtnNo) of a
// circle, strip or figure.  Patterns are 8 x 8 pixel pictures with white
// gaps, so that under the mask pen mode the gaps leave what lies below
// (Qt's own hatch brushes turn their gaps black under raster operations).

#include <QBrush>

#include <cstdint>

namespace veltar {

// White gives a solid white brush (nothing under the mask mode); a pattern
// number outside 1..8 gives no brush.  The pattern is scaled by
// ResolutionFactor so that exported pictures keep the screen's spacing.
QBrush InteriorBrush(int patternNumber, std::int32_t colour);

} // namespace veltar
