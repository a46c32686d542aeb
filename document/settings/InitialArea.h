#pragma once
// The drawing area a new document starts with: the ranges and pixel sizes of
// both axes kept in "Option/ScaleX" and "Option/ScaleY" ("Low", "High",
// "VHigh").

#include <QSettings>

#include <cstdint>

namespace veltar {

struct Document;

struct InitialArea {
    double xLow = -5, xHigh = 5;
    double yLow = -5, yHigh = 5;
    std::int32_t xVHigh = 800, yVHigh = 800; // pixels

    // World height per world width, in pixels of the stored sizes:
    // (yHigh − yLow) × xVHigh / yVHigh / (xHigh − xLow).
    double StoredAspect() const;
    // yVHigh / xVHigh.
    double SizeRatio() const;
};

// The stored area; all six values revert to the defaults when any range is
// empty or reversed or any size below one pixel.
InitialArea LoadInitialArea(const QSettings& settings);
// Ranges and sizes into both axes of `document` (not yet fitted to a screen).
void ApplyInitialArea(const InitialArea& area, Document& document);

} // namespace veltar
