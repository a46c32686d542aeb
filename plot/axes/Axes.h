#pragma once
// The fixed frame of the graph window, recorded into the axes picture: the
// grid (lines, lattice points or the polar mesh), the axes with their ticks,
// arrow heads and names, the scale numbers, the origin mark "O", and the two
// range texts of the status bar.  Every length is a view length (pixels ×
// ResolutionFactor), so the same drawing serves the screen and the exports.

#include "engine/values/Extended.h"

#include <QPainter>
#include <QString>

namespace veltar {

class ScaleT;
class ScaleSubT;

// Draws everything onto `canvas` (the pipeline records it into AxesMeta).
// Writes each axis' SCLetterwidth, PLinterval (on screen), axisletterPos,
// clears their Changed flags and sets the range texts.
void SetAxes(ScaleT& plane, QPainter& canvas);

// The range texts of the status bar: "Low < name < High" per axis.
struct AreaTexts {
    QString AreaStringX;
    QString AreaStringY;
};
AreaTexts& AreaStrings();

// A world value of the axis written with the decimals one pixel resolves
// (the axis' sigfigure).
QString AxisDisplayText(const ScaleSubT& axis, Extended value);

// The axis font follows the FontHeight option (LabelFontPixels reads it):
// marks the axes picture for redrawing.
void SetFontSize(ScaleT& plane);

} // namespace veltar
