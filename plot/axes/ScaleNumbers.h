#pragma once
// The scale numbers of the axes: the text of a number (decimal, fraction,
// multiple of π, with a degree sign or the imaginary unit), its box beside
// its tick, and its drawing.  Lengths are view lengths (pixels ×
// ResolutionFactor); rows grow downward.

#include "engine/values/Extended.h"

#include <QPainter>
#include <QString>

namespace veltar {

class ScaleT;
class ScaleSubT;

// s trimmed; when it holds a decimal point, trailing "0"s and then a
// trailing point are removed ("2.500" → "2.5", "3.000" → "3").
QString StripTrailingZeros(const QString& s);

// |v| written with 9 decimals and stripped ("0.2", "12", "0" for |v| < 5e-10).
QString DecimalTickText(Extended v);

// What is written for one scale number.  Texts use the minus sign "−" and π.
struct TickNumberText {
    bool formed = false;    // false: nothing is written for this value
    Extended value = 0;     // the tick value; exactly 0 when its text reads "0"
    QString Sign;           // "−" for negative values, else empty
    QString Text;           // Sign + the plain text; for a fraction the longer of its parts (measuring)
    QString Num, Den;       // numerator and denominator (π labels and fractions)
    QString Suffix;         // "π" for π labels
    bool degree = false;    // "°" follows (x numbers in degree mode with DegreeFont)
    bool imaginary = false; // "i" follows (y numbers in complex mode with iFont)

    bool isFraction() const { return !Den.isEmpty() && Den != u"1"; }
};

// The text of the number at world value v of `axis`.  π labels (the axis'
// base_2Pi) and fractions (LetterFrac) need a continued fraction within 1e-7
// with a denominator up to 1000000, else nothing is formed; 0 is formed only
// under AxisOn (otherwise the origin mark stands for it).
TickNumberText FormTickNumber(const ScaleT& plane, const ScaleSubT& axis, Extended v);

// The box of a placed number; width and height 0 and right = column,
// bottom = row when nothing is formed.
struct TickBox {
    int right = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

// Forms the number at v, places it beside the tick at (column, row) and, when
// draw is true and it fits (an x number left of the area's right edge when
// the axis has a name, a y number lower than the top and shorter than the
// spacing of numbers), writes it in the axis colour.  Leaves the number font
// on the canvas.
TickBox DrawTickNumber(QPainter& canvas, ScaleT& plane, ScaleSubT& axis, Extended v, int row, int column,
                       bool draw);

// The cell height of the number font: RoundHalfUp((LabelFontPixels + 1) × ResolutionFactor).
int TickNumberFontHeight();

} // namespace veltar
