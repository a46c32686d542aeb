/*
 * Resizes the graph plane's drawing area and adjusts its world ranges. Unless the area is fixed,
 * each axis keeps its centre and scale, and its tick density is scaled by the same ratio as its
 * size.
 */
#include "ui/graph/AreaResize.h"

#include "plot/pipeline/ScaleT.h"

#include <algorithm>

namespace veltar {

namespace {

struct Range {
    Extended low;
    Extended high;
};

// Example: Low -5, High 5 and ratio 1.5 give centre 0 and half range 7.5, so -7.5..7.5.
Range KeepScale(const ScaleSubT& axis, Extended ratio) {
    const Extended centre = (axis.Low + axis.High) / 2;
    const Extended half = (axis.High - axis.Low) / 2 * ratio;
    return {centre - half, centre + half};
}

void ScaleDensity(ScaleSubT& axis, Extended ratio) {
    axis.NUmberR *= ratio;
    axis.NumRevise(axis.NUmberR);
}

} // namespace

QSize ClampedAreaSize(QSize size) {
    return {std::clamp(size.width(), kMinimumAreaSize.width(), kMaximumAreaSize.width()),
            std::clamp(size.height(), kMinimumAreaSize.height(), kMaximumAreaSize.height())};
}

bool ResizeDrawingArea(ScaleT& plane, QSize area, bool areaFixed) {
    const QSize old(plane.x.VHigh, plane.y.VHigh);
    if (area == old) return false;
    // Ratio of new to old size per axis: a width going from 400 to 600 pixels gives kx = 1.5.
    const Extended kx = Extended(area.width()) / old.width();
    const Extended ky = Extended(area.height()) / old.height();
    Range xs{plane.x.Low, plane.x.High};
    Range ys{plane.y.Low, plane.y.High};
    if (!areaFixed) {
        xs = KeepScale(plane.x, kx);
        ys = KeepScale(plane.y, ky);
    }
    // NumRevise bounds the density by the new size, so the size comes first.
    plane.SetViewSize(area.width(), area.height());
    if (!areaFixed) {
        ScaleDensity(plane.x, kx);
        ScaleDensity(plane.y, ky);
    }
    plane.SetArea(xs.low, ys.low, xs.high, ys.high, false);
    return true;
}

} // namespace veltar
