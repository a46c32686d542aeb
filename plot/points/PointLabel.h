#pragma once
// Captions of points and figures, placed around their point by the label
// position number.

#include "engine/evaluation/DocumentSlots.h"

#include <QPainter>
#include <QString>

namespace veltar {

// Label position numbers: 0 no caption; 1 upper left, 2 lower left, 3 upper
// right, 4 lower right, 5 centred on the point, 6 above, 7 below, 8 left, 9
// right.
inline constexpr int kLabelHidden = 0;

// Draws `text` (caption markup, DrawLabelLine) near the view position (X, Y)
// in black at height RoundHalfUp(LabelFontPixels × ResolutionFactor).  Nothing
// when labelPos is 0 or the text is empty.  The caption of a horizontal line
// keeps its x at the left edge, the right edge or the middle of the drawing
// area, that of a vertical line its baseline at the top, the bottom or the
// middle; `kind` is the object's point kind (None for a figure).
void DrawPointLabel(QPainter& canvas, int labelPos, const QString& text, int identity, PointKind kind, int Y,
                    int X);

} // namespace veltar
