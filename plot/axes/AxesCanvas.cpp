/*
 * Pen, width and text helpers shared by the axes drawing. MakeAxesCanvas derives the grid widths
 * from the plane's axis width, and every colour is converted by ColourOf.
 */
#include "plot/axes/AxesCanvas.h"

#include "document/Document.h"
#include "engine/values/Numeric.h"
#include "plot/axes/AxisColours.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <QFontMetrics>

#include <algorithm>

namespace veltar {

// Qt refuses negative pen widths; the geometric pen draws anything below 1 one pixel wide.
void SetCanvasPen(QPainter& canvas, std::int32_t colour, int width, Qt::PenStyle style) {
    QPen pen(ColourOf(colour));
    pen.setWidth(std::max(width, 0));
    pen.setStyle(style);
    canvas.setPen(pen);
}

AxesCanvas MakeAxesCanvas(ScaleT& plane, QPainter& canvas) {
    const Extended e = plane.pscaxiswidthE();
    // Axis width 3 gives b = 2 and widths 2 and 1. Axis width 1 gives b = 0 and −1, which
    // SetCanvasPen clamps to 0.
    const Extended b = std::min(e - 1, e * 2 / 3);
    return {plane, canvas, RoundHalfUp(b), RoundHalfUp(std::min(b - 1, b / 2))};
}

int Scaled(Extended length) {
    return RoundHalfUp(length * Plot().ResolutionFactor);
}

bool IsPolar() {
    return TheDocument().options.AxisType == 1;
}

void SetGridPen(AxesCanvas& axes, bool main) {
    // Both grids take the mesh colour; main lines are dotted only when psmesh is 2, and sub-grid
    // lines are always dotted.
    const std::int32_t colour = GetMeshColours(axes.plane.plane.psmesh);
    if (main)
        SetCanvasPen(axes.canvas, colour, axes.MainGridWidth,
                     axes.plane.plane.psmesh == 2 ? Qt::DotLine : Qt::SolidLine);
    else
        SetCanvasPen(axes.canvas, colour, axes.SubGridWidth, Qt::DotLine);
}

void SetAxisPen(QPainter& canvas, int width) {
    SetCanvasPen(canvas, AxisColour(), width, Qt::SolidLine);
}

int WriteAxisText(QPainter& canvas, int x, int top, const QString& text, const QFont& font) {
    const QPen pen = canvas.pen();
    const QPainter::CompositionMode mode = canvas.compositionMode();
    // Text is drawn with SourceOver whatever mode the canvas is in, such as the mask mode SetAxes
    // sets; the pen and mode are restored, but the font stays set.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    canvas.setPen(ColourOf(AxisColour()));
    canvas.setFont(font);
    // drawText takes a baseline, so top + ascent puts the text's top at `top`; the return value is
    // the x where following text may start.
    canvas.drawText(x, top + QFontMetrics(font).ascent(), text);
    canvas.setPen(pen);
    canvas.setCompositionMode(mode);
    return x + ScaledTextWidth(text, font);
}

} // namespace veltar
