/*
 * Helpers shared by the x and y axis drawings: the axis line, the spacing of numbers, grid lines
 * and tick marks. Each one sets its own pen on the shared AxesCanvas before drawing.
 */
#include "engine/values/Numeric.h"
#include "plot/axes/Arrow.h"
#include "plot/axes/AxesCanvas.h"
#include "plot/axes/AxisDrawing.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

constexpr double kAxisArrowRatio = 2.75;

} // namespace

void DrawAxisLine(const ScaleT& plane, QPainter& canvas, QPoint p1, QPoint p2) {
    // Only AxisStyle 1 gives a plain capped line; any other value draws an arrow.
    if (plane.AxisStyle == 1)
        GeoPolylineCap(canvas, QPolygon({p1, p2}));
    else
        DrawArrow(canvas, p1, p2, kAxisArrowRatio);
}

int NumberSpacing(ScaleSubT& axis) {
    const int perMain = axis.widthboldcount;
    // This rounds down to a multiple of the ticks per main tick. For example, LetterInterval 7,
    // widthboldcount 5 and LInterval 1 give trunc(1.4 + 0) × 5 = 5.
    int spacing = int(std::trunc(Extended(axis.LetterInterval()) / perMain + axis.LInterval - 1)) * perMain;
    // Only the screen drawing (factor 1) stores the spacing. Exports reuse it, so the screen must
    // have been drawn first.
    if (Plot().ResolutionFactor == 1)
        axis.PLinterval = spacing;
    else
        spacing = axis.PLinterval;
    // Callers take k % spacing, so 0 would be a modulo by zero.
    return std::max(spacing, 1);
}

void DrawGridLine(AxesCanvas& axes, const ScaleSubT& axis, bool main, QPoint from, QPoint to) {
    if (!main && !axis.Scalesubvisible) return;
    SetGridPen(axes, main);
    GeoPolyline(axes.canvas, QPolygon({from, to}), true);
}

int TickHalfLength(const AxesCanvas& axes, const ScaleSubT& axis, bool main) {
    const int dd = axes.plane.Dd();
    if (main) return dd;
    // A sub tick is two-thirds of a main one: dd 6 gives 4, and dd 5 gives 3.33, which rounds to
    // 3.
    return axis.Scalesubvisible ? RoundHalfUp(dd * 2 / 3.0L) : 0;
}

void DrawTickMark(AxesCanvas& axes, bool main, QPoint from, QPoint to) {
    // A zero-length tick draws nothing (a round cap would leave a dot).
    if (from == to) return;
    SetAxisPen(axes.canvas, main ? axes.MainGridWidth : axes.SubGridWidth);
    GeoPolylineCap(axes.canvas, QPolygon({from, to}));
}

} // namespace veltar
