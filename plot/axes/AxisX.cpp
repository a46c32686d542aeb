#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/Numeric.h"
#include "plot/axes/AxesCanvas.h"
#include "plot/axes/AxisColours.h"
#include "plot/axes/AxisDrawing.h"
#include "plot/axes/Mesh.h"
#include "plot/axes/ScaleNumbers.h"
#include "plot/axes/TickSpan.h"
#include "plot/labels/FontRatios.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

// An axis off the area is still drawn under AxisOn, which moves it to the edge.
bool XAxisShown(const ScaleT& plane, int axisRow) {
    const bool onArea = 0 <= axisRow && axisRow <= Scaled(plane.y.VHigh);
    return plane.x.AxesVisible &&
           (onArea || (plane.AxisOn() && (plane.x.ScaleVisible || plane.x.ScaleGuideVisible)));
}

int XNameHeight() {
    return RoundHalfUp(LabelFontPixels() * 1.1L * Plot().ResolutionFactor);
}

// The name ends 3 pixels inside the right edge, its top on the axis row
// (the row is added once it is known).
void PlaceXName(QPainter& canvas, ScaleSubT& x, const QString& name) {
    const int height = XNameHeight();
    const NameExtent extent = MeasureAxisName(canvas, name, height);
    x.axisletterPosX = Scaled(x.VHigh - 3) - extent.width - Scaled(1);
    x.axisletterPosY = RoundHalfUp(height * FontRatios().RefRatio.Top) - extent.top;
}

// The ticks by `step`: from the origin in polar mode, where the axis starts at 0.
TickSpan XTicks(const ScaleSubT& x, Extended step) {
    return IsPolar() ? TicksUpTo(0, x.High, step, TickLimit(x)) : AxisTicks(x, step);
}

NumberExtent MeasureXNumbers(AxesCanvas& axes, int axisRow) {
    ScaleSubT& x = axes.plane.x;
    NumberExtent extent;
    const Extended width = x.ScaleWidth();
    const TickSpan ticks = XTicks(x, width);
    for (long k = ticks.first; k <= ticks.last; ++k) {
        const TickBox box = DrawTickNumber(axes.canvas, axes.plane, x, k * width, axisRow, 0, false);
        extent.width = std::max(extent.width, box.width);
        extent.height = std::max(extent.height, box.height);
    }
    return extent;
}

// Numbers that would reach into the axis name are left out.
void XNumber(AxesCanvas& axes, Extended v, int row, int column) {
    ScaleSubT& x = axes.plane.x;
    const TickBox box = DrawTickNumber(axes.canvas, axes.plane, x, v, row, column, false);
    if (box.right < x.axisletterPosX) DrawTickNumber(axes.canvas, axes.plane, x, v, row, column, true);
}

// In polar mode the circles stand for the x grid lines.
void XTick(AxesCanvas& axes, bool shown, Extended sub, Extended v, int row, int areaHeight) {
    ScaleSubT& x = axes.plane.x;
    const int column = x.WtoV(v);
    const bool main = IsMainTick(x, sub, v);
    if (x.ScaleVisible && axes.plane.plane.psmesh != 1) {
        if (!IsPolar()) DrawGridLine(axes, x, main, QPoint(column, 0), QPoint(column, Scaled(areaHeight)));
    } else if (shown && x.ScaleGuideVisible) {
        const int h = TickHalfLength(axes, x, main);
        DrawTickMark(axes, main, QPoint(column, row - h), QPoint(column, row + h));
    }
}

void XTicksAndNumbers(AxesCanvas& axes, bool shown, int row, int areaHeight, int spacing) {
    ScaleSubT& x = axes.plane.x;
    const Extended sub = x.SubWidth();
    const TickSpan ticks = XTicks(x, sub);
    for (long k = ticks.first; k <= ticks.last; ++k) {
        XTick(axes, shown, sub, k * sub, row, areaHeight);
        if (k % spacing == 0 && shown && x.SvalueVisible) XNumber(axes, k * sub, row, x.WtoV(k * sub));
    }
}

// The polar axis runs from the origin, marked by a disc unless the origin
// point draws its own mark.
void XAxisLine(AxesCanvas& axes, int row) {
    ScaleT& plane = axes.plane;
    QPainter& canvas = axes.canvas;
    SetAxisPen(canvas, plane.pscaxiswidth());
    const int x0 = IsPolar() ? plane.x.WtoV(0) : 0;
    DrawAxisLine(plane, canvas, QPoint(x0, row), QPoint(Scaled(plane.x.VHigh), row));
    if (IsPolar() && Doc().Pnt[kOriginSlot].PColorNo == kWhite) {
        const int r = RoundHalfUp(plane.Dd() * 2 / 3.0L);
        canvas.setBrush(ColourOf(AxisColour()));
        canvas.drawEllipse(QRect(QPoint(x0 - r, row - r), QPoint(x0 + r - 1, row + r - 1)));
    }
    canvas.setBrush(Qt::NoBrush);
}

} // namespace

void DrawXAxis(AxesCanvas& axes, int axisRow, int areaHeight) {
    ScaleT& plane = axes.plane;
    ScaleSubT& x = plane.x;
    const bool shown = XAxisShown(plane, axisRow);
    axes.canvas.setBrush(Qt::NoBrush);
    SetAxisPen(axes.canvas, axes.MainGridWidth);
    const QString name = AxisNameText(x);
    PlaceXName(axes.canvas, x, name);
    const NumberExtent extent = shown && x.SvalueVisible ? MeasureXNumbers(axes, axisRow) : NumberExtent{};
    const Extended width = x.ScaleWidth();
    x.SCLetterwidth = x.VtoWRE(extent.width) / (width * Plot().ResolutionFactor);
    const int spacing = NumberSpacing(x);
    // Under AxisOn an arrow-style x axis sits at the lower edge above its numbers.
    const int row = plane.AxisOn() && plane.AxisStyle == 0
                        ? Scaled(plane.y.VHigh) - extent.height - RoundHalfUp(3 * Screen().ScreenScale)
                        : axisRow;
    x.axisletterPosY += row;
    XTicksAndNumbers(axes, shown, row, areaHeight, spacing);
    if (!shown) return;
    XAxisLine(axes, row);
    DrawAxisName(axes.canvas, name, x.axisletterPosX, x.axisletterPosY, XNameHeight());
}

} // namespace veltar
