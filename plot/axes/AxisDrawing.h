#pragma once
// The steps of the axes picture shared by the x and y axis drawings.
// View coordinates throughout.

#include "engine/values/Extended.h"

#include <QPainter>
#include <QPoint>
#include <QString>

namespace veltar {

class ScaleT;
class ScaleSubT;
struct AxesCanvas;

// Grid lines, ticks, numbers, the axis line and the name of one axis.
// axisRow / axisColumn is the view position of the other axis' zero;
// areaHeight / areaWidth the other axis' VHigh in pixels.
void DrawXAxis(AxesCanvas& axes, int axisRow, int areaHeight);
void DrawYAxis(AxesCanvas& axes, int axisColumn, int areaWidth);

// The axis line from p1 to p2: an arrow with its head at p2 (AxisStyle 0)
// or a plain line (AxisStyle 1), in the canvas pen.
void DrawAxisLine(const ScaleT& plane, QPainter& canvas, QPoint p1, QPoint p2);

// The widest and the tallest scale number of an axis (at least 1 each).
struct NumberExtent {
    int width = 1;
    int height = 1;
};

// The spacing of numbers in sub-ticks (at least 1).  The screen drawing
// stores it in PLinterval; an export reuses it so that it numbers the same
// ticks as the screen.
int NumberSpacing(ScaleSubT& axis);

// One grid line from `from` to `to`: a main line always, a sub line only when
// the axis shows sub-divisions.
void DrawGridLine(AxesCanvas& axes, const ScaleSubT& axis, bool main, QPoint from, QPoint to);
// Half-length of the tick at a main or sub tick (0: no tick).
int TickHalfLength(const AxesCanvas& axes, const ScaleSubT& axis, bool main);
// A tick mark across the axis in the axis colour.
void DrawTickMark(AxesCanvas& axes, bool main, QPoint from, QPoint to);

// The axis name as typeset: italic when it is plain single-byte text.
QString AxisNameText(const ScaleSubT& axis);
struct NameExtent {
    int width = 0;
    int top = 0;    // above the baseline: negative
    int bottom = 0; // below the baseline
};
NameExtent MeasureAxisName(QPainter& canvas, const QString& name, int fontHeight);
// Writes the name in the axis colour from x with its baseline at `baseline`.
void DrawAxisName(QPainter& canvas, const QString& name, int x, int baseline, int fontHeight);

} // namespace veltar
