#pragma once
// What the drawing steps of the axes picture share: the plane, the canvas
// and the grid pen widths computed once per drawing.  Every length is a view
// length (pixels × ResolutionFactor).

#include "engine/values/Extended.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <cstdint>

namespace veltar {

class ScaleT;

struct AxesCanvas {
    ScaleT& plane;
    QPainter& canvas;
    int MainGridWidth = 0; // below 1 draws one pixel wide
    int SubGridWidth = 0;
};

// The canvas with the grid widths derived from the axis pen width.
AxesCanvas MakeAxesCanvas(ScaleT& plane, QPainter& canvas);

// A screen length as a view length: RoundHalfUp(length × ResolutionFactor).
int Scaled(Extended length);

// The option AxisType is 1: polar mesh, x axis from the origin only.
bool IsPolar();

// A pen of the colour 0xBBGGRR; widths below 0 count as 0.
void SetCanvasPen(QPainter& canvas, std::int32_t colour, int width, Qt::PenStyle style);
// Pen of the main or sub grid in the grid colour: main grid lines are dotted
// for psmesh 2 and solid otherwise, sub grid lines always dotted.
void SetGridPen(AxesCanvas& axes, bool main);
// A solid pen of the axis colour.
void SetAxisPen(QPainter& canvas, int width);

// Writes text in the axis colour with its cell's top-left corner at (x, top)
// and returns x advanced by ScaledTextWidth.  Text is composed over the
// layer, not by the mask raster operation (antialiased glyphs would smear);
// pen and composition mode are restored.
int WriteAxisText(QPainter& canvas, int x, int top, const QString& text, const QFont& font);

} // namespace veltar
