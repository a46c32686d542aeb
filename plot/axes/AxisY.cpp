#include "engine/values/Numeric.h"
#include "plot/axes/AxesCanvas.h"
#include "plot/axes/AxisDrawing.h"
#include "plot/axes/Mesh.h"
#include "plot/axes/ScaleNumbers.h"
#include "plot/axes/TickSpan.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

bool YAxisShown(const ScaleT& plane, int axisColumn) {
    const bool onArea = 0 <= axisColumn && axisColumn <= Scaled(plane.x.VHigh);
    return plane.y.AxesVisible &&
           (onArea || (plane.AxisOn() && (plane.y.ScaleVisible || plane.y.ScaleGuideVisible)));
}

int YNameHeight() {
    return RoundHalfUp(Scaled(LabelFontPixels()) * 1.1L);
}

// The name stands left of the axis with its top at the top edge (the column
// is added once it is known); returns the height of its line.
int PlaceYName(QPainter& canvas, ScaleSubT& y, const QString& name) {
    const NameExtent extent = MeasureAxisName(canvas, name, YNameHeight());
    y.axisletterPosX = -extent.width - Scaled(LabelFontPixels() / 4);
    y.axisletterPosY = -extent.top;
    return extent.bottom - extent.top;
}

// The numbers' widths decide how far right of the left edge the axis stands
// under AxisOn; "y0" is the narrowest room kept.
NumberExtent MeasureYNumbers(AxesCanvas& axes) {
    ScaleSubT& y = axes.plane.y;
    NumberExtent extent;
    extent.width = ScaledTextWidth(QStringLiteral("y0"), CellFont(kSerifFamily, Scaled(LabelFontPixels())));
    if (!y.AxesVisible || !y.SvalueVisible) return extent;
    const Extended width = y.ScaleWidth();
    const TickSpan ticks = AxisTicks(y, width);
    for (long k = ticks.first; k <= ticks.last; ++k) {
        const Extended v = k * width;
        const TickBox box = DrawTickNumber(axes.canvas, axes.plane, y, v, y.WtoV(v), 100, false);
        extent.width = std::max(extent.width, box.width);
        extent.height = std::max(extent.height, box.height);
    }
    return extent;
}

void YTick(AxesCanvas& axes, bool shown, Extended sub, Extended v, int column, int areaWidth) {
    ScaleSubT& y = axes.plane.y;
    const int row = y.WtoV(v);
    const bool main = IsMainTick(y, sub, v);
    if (y.ScaleVisible && axes.plane.plane.psmesh != 1) {
        DrawGridLine(axes, y, main, QPoint(0, row), QPoint(Scaled(areaWidth), row));
    } else if (shown && y.ScaleGuideVisible) {
        const int h = TickHalfLength(axes, y, main);
        DrawTickMark(axes, main, QPoint(column - h, row), QPoint(column + h, row));
    }
}

// Numbers never run into the name at the top.
void YTicksAndNumbers(AxesCanvas& axes, bool shown, int column, int areaWidth, int spacing, int nameHeight) {
    ScaleSubT& y = axes.plane.y;
    const Extended sub = y.SubWidth();
    // Both heights are already in the canvas's units (ResolutionFactor applied).
    const int topLimit = RoundHalfUp(TickNumberFontHeight() / 4.0L) + nameHeight;
    const TickSpan ticks = AxisTicks(y, sub);
    for (long k = ticks.first; k <= ticks.last; ++k) {
        const Extended v = k * sub;
        YTick(axes, shown, sub, v, column, areaWidth);
        const int row = y.WtoV(v);
        if (k % spacing == 0 && shown && y.SvalueVisible && row > topLimit)
            DrawTickNumber(axes.canvas, axes.plane, y, v, row, column, true);
    }
}

} // namespace

void DrawYAxis(AxesCanvas& axes, int axisColumn, int areaWidth) {
    ScaleT& plane = axes.plane;
    ScaleSubT& y = plane.y;
    const bool shown = YAxisShown(plane, axisColumn);
    const QString name = AxisNameText(y);
    const int nameHeight = PlaceYName(axes.canvas, y, name);
    const NumberExtent extent = MeasureYNumbers(axes);
    axes.canvas.setBrush(Qt::NoBrush);
    SetAxisPen(axes.canvas, axes.MainGridWidth);
    y.SCLetterwidth = y.VtoWRE(extent.height) / (y.ScaleWidth() * Plot().ResolutionFactor);
    const int spacing = NumberSpacing(y);
    // Under AxisOn the y axis stands right of its numbers at the left edge.
    const int column = plane.AxisOn() ? RoundHalfUp(3 * Screen().ScreenScale) + extent.width : axisColumn;
    y.axisletterPosX += column;
    YTicksAndNumbers(axes, shown, column, areaWidth, spacing, nameHeight);
    if (!shown) return;
    SetAxisPen(axes.canvas, plane.pscaxiswidth());
    DrawAxisLine(plane, axes.canvas, QPoint(column, Scaled(plane.y.VHigh)), QPoint(column, 0));
    DrawAxisName(axes.canvas, name, y.axisletterPosX, y.axisletterPosY, YNameHeight());
}

} // namespace veltar
