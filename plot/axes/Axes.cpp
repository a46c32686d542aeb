/*
 * SetAxes draws the mesh and axes through the AxisDrawing and Mesh helpers, then sets the font,
 * the range texts and the origin mark. AxisDisplayText formats the ends of the range texts.
 */
#include "plot/axes/Axes.h"

#include "engine/evaluation/DocumentSlots.h"
#include "plot/axes/AxesCanvas.h"
#include "plot/axes/AxisDrawing.h"
#include "plot/axes/Mesh.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

namespace veltar {
namespace {

// With Low −5, High 5, sigfigure 2 and name x this gives "-5.00 < x < 5.00".
QString RangeText(const ScaleSubT& axis) {
    return AxisDisplayText(axis, axis.Low) + QStringLiteral(" < ") + QString::fromStdU16String(axis.Sletter) +
           QStringLiteral(" < ") + AxisDisplayText(axis, axis.High);
}

// The origin's own caption "O" is written by the axes (below left of the
// crossing) when the point itself shows no label and the axes show zeros
// nowhere else.
bool OriginMarkWanted(const ScaleT& plane) {
    const ScaleSubT &x = plane.x, &y = plane.y;
    // The axes show a zero of their own when both are visible, or when a visible axis shows its
    // scale values. The mark is written only then, only when AxisOn() is false, and only for an
    // unlabelled origin captioned "O" (surrounding spaces ignored).
    const bool axesShowIt = (x.AxesVisible && y.AxesVisible) || (x.AxesVisible && x.SvalueVisible) ||
                            (y.AxesVisible && y.SvalueVisible);
    const TPointFunction& origin = Doc().Pnt[kOriginSlot];
    return !plane.AxisOn() && axesShowIt && origin.LabelPos == 0 &&
           QString::fromStdU16String(origin.Caption).trimmed() == u"O";
}

void DrawOriginMark(ScaleT& plane, QPainter& canvas, const QFont& font) {
    if (!OriginMarkWanted(plane)) return;
    const QString mark = QStringLiteral("O");
    // The text's right edge ends 2 scaled pixels left of world x = 0, and its top sits 4 scaled
    // pixels below world y = 0.
    const int left = plane.x.WtoV(0) - ScaledTextWidth(mark, font) - Scaled(2);
    WriteAxisText(canvas, left, plane.y.WtoV(0) + Scaled(4), mark, font);
}

} // namespace

void SetAxes(ScaleT& plane, QPainter& canvas) {
    AxesCanvas axes = MakeAxesCanvas(plane, canvas);
    SetMaskMode(canvas);
    // In polar mode the polar mesh takes the place of the y axis; otherwise the lattice mesh is
    // drawn only when psmesh is 1.
    if (IsPolar()) {
        DrawPolarMesh(axes);
        DrawXAxis(axes, plane.y.WtoV(0), plane.y.VHigh);
    } else {
        if (plane.plane.psmesh == 1) DrawLatticeMesh(axes);
        DrawXAxis(axes, plane.y.WtoV(0), plane.y.VHigh);
        DrawYAxis(axes, plane.x.WtoV(0), plane.x.VHigh);
    }
    const QFont font = CellFont(kSerifFamily, Scaled(LabelFontPixels()));
    canvas.setFont(font);
    plane.x.Changed = plane.y.Changed = false;
    AreaStrings() = {RangeText(plane.x), RangeText(plane.y)};
    DrawOriginMark(plane, canvas, font);
}

AreaTexts& AreaStrings() {
    static AreaTexts texts;
    return texts;
}

// Fixed-point through double: for 3, sigfigure 0 gives "3" and sigfigure 2 gives "3.00".
QString AxisDisplayText(const ScaleSubT& axis, Extended value) {
    return QString::number(double(value), 'f', axis.sigfigure);
}

void SetFontSize(ScaleT& plane) {
    plane.changes.ScaleStyleChanged = true;
}

} // namespace veltar
