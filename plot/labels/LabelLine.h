#pragma once
// The one-line label typesetter of the graph window and the label helpers
// built on it: captions of points and figures, axis names, note stickers.
// Lengths are view lengths (pixels × ResolutionFactor).

#include <QColor>
#include <QPainter>
#include <QString>

namespace veltar {

// Typesets `str` — caption markup as the user wrote it: tags, expression
// forms, formula groups; converted by ChangeMemoLetter (MemoLetter.h) here,
// and everything from "//" on dropped — on one line from x = posx with its
// baseline at defaultBaseLine.  Draws only when showOk (otherwise measures);
// posx ends after the text; lineTop and lineBottom return the extent above
// (negative) and below the baseline, 0 when nothing was set.  identity names
// the owner of the caption for the expression forms (a point slot number; -2
// for the axes).
//
// The line starts in the style (bold, italic, underline) of the canvas font,
// at height defaultHeight (a cell height, TextMeasure.h) in defaultColor; the
// reset codes return to these two.  With iamMemo (lines of a note) it instead
// continues in the canvas font's height and the pen colour, and leaves the
// font and colour it ends with on the canvas; otherwise the canvas is left as
// it was.  Text is drawn over the canvas (SourceOver), the vector arrows,
// overlines and fraction bars in the canvas' own composition mode.  Colours
// pass through LabelTextColour (monochrome output, afterimage replay).
void DrawLabelLine(QPainter& imageCanvas, double& posx, double& lineTop, double& lineBottom,
                   double defaultBaseLine, int identity, const QString& str, bool iamMemo,
                   double defaultHeight, const QColor& defaultColor, bool showOk);

} // namespace veltar
