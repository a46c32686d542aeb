#include "engine/values/Numeric.h"
#include "plot/axes/AxesCanvas.h"
#include "plot/axes/ScaleNumbers.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

namespace veltar {
namespace {

const QString kDegree = QStringLiteral("\u00B0");

// Where a number stands: its left and right edges and its top row.
struct Placement {
    int left = 0;
    int right = 0;
    int row = 0;
};

bool IsX(const ScaleSubT& axis) {
    return axis.Identity == u'x';
}

// On the grid the number is centred on its tick; otherwise it stands below
// and left of the crossing, clear of both lines.
bool OnGrid(const ScaleT& plane, const ScaleSubT& axis) {
    const int position = plane.plane.Letterposition;
    return position == 1 || plane.plane.psmesh == 1 ||
           (position == 0 && (!axis.ScaleVisible || axis.Lposition == 1));
}

Placement Place(const ScaleT& plane, const ScaleSubT& axis, int width, int height, int row, int column) {
    if (!OnGrid(plane, axis)) return {column - width - Scaled(3), column, row + Scaled(1)};
    if (IsX(axis)) {
        column += width / 2;
        return {column - width, column, row + Scaled(2)};
    }
    return {column - width - Scaled(3), column, row - RoundHalfUp(height / 2.0L)};
}

// x numbers stay left of the right edge when the axis has a name; y numbers
// stay below the top and must be shorter than the spacing of numbers.
bool Fits(ScaleT& plane, ScaleSubT& axis, const Placement& at, int height) {
    if (IsX(axis)) return axis.Letter.empty() || at.right < Scaled(plane.x.VHigh);
    const int spacing = axis.WtoVR(axis.LetterInterval() * axis.ScaleWidth());
    return height < spacing && (axis.Letter.empty() || at.row > 0);
}

// The fraction at (x, row): the longer part written first, the shorter one
// centred on it, the bar between them.  Returns the position after the bar.
int DrawFraction(QPainter& canvas, int x, int row, const QString& num, const QString& den,
                 const QFont& font) {
    const int a = ScaledTextHeight(QStringLiteral("8"), font);
    const int o = RoundHalfUp(0.4L * a);
    const int fontHeight = TickNumberFontHeight();
    x += RoundHalfUp(fontHeight / 10.0L);
    const int start = x;
    int end = 0;
    if (den.size() < num.size()) {
        end = WriteAxisText(canvas, x, row - o, num, font);
        WriteAxisText(canvas, (end + start - ScaledTextWidth(den, font)) / 2, row + o, den, font);
    } else {
        end = WriteAxisText(canvas, x, row + o, den, font);
        WriteAxisText(canvas, (end + start - ScaledTextWidth(num, font)) / 2, row - o, num, font);
    }
    const QPen pen = canvas.pen();
    SetAxisPen(canvas, RoundHalfUp(fontHeight / 15.0L));
    const int barRow = row + RoundHalfUp(a / 2.0L);
    GeoPolyline(canvas, QPolygon({QPoint(start - RoundHalfUp(a / 20.0L), barRow), QPoint(end + 1, barRow)}),
                true);
    canvas.setPen(pen);
    return end + 1;
}

// π/2 is written as π over 2; 3π/2 as 3 over 2 followed by π.
void WriteFractionForm(QPainter& canvas, const TickNumberText& t, const Placement& at, int height,
                       const QFont& font) {
    const int g = RoundHalfUp(TickNumberFontHeight() / 10.0L);
    const int row = at.row + RoundHalfUp(height / 8.0L);
    int x = WriteAxisText(canvas, at.left - 2 * g, row, t.Sign, font) + g;
    const QString num = t.Num == u"1" && !t.Suffix.isEmpty() ? t.Suffix : t.Num;
    x = DrawFraction(canvas, x, row, num, t.Den, font);
    if (num != t.Suffix) WriteAxisText(canvas, x + g, row, t.Suffix, font);
}

void WriteNumber(QPainter& canvas, const TickNumberText& t, const Placement& at, int height,
                 const QFont& font) {
    if (t.isFraction()) {
        WriteFractionForm(canvas, t, at, height, font);
    } else {
        WriteAxisText(canvas, at.left, at.row, t.Text, font);
        if (t.degree) WriteAxisText(canvas, at.right, at.row - Scaled(2), kDegree, font);
    }
    if (t.imaginary) {
        QFont italic = CellFont(kSerifFamily, TickNumberFontHeight());
        italic.setItalic(true);
        WriteAxisText(canvas, at.right, at.row, QStringLiteral("i"), italic);
    }
}

} // namespace

int TickNumberFontHeight() {
    return Scaled(LabelFontPixels() + 1);
}

TickBox DrawTickNumber(QPainter& canvas, ScaleT& plane, ScaleSubT& axis, Extended v, int row, int column,
                       bool draw) {
    const QFont font = CellFont(kSerifFamily, TickNumberFontHeight());
    canvas.setFont(font);
    const TickNumberText t = FormTickNumber(plane, axis, v);
    if (!t.formed) return {column, row, 0, 0};
    const int width = ScaledTextWidth(t.Text, font);
    int height = ScaledTextHeight(QStringLiteral("8"), font);
    if (t.isFraction()) height = RoundHalfUp(height * 1.6L);
    // Room for the "i" that follows.
    if (t.imaginary) column -= ScaledTextWidth(QStringLiteral("n"), font);
    const Placement at = Place(plane, axis, width, height, row, column);
    if (draw && Fits(plane, axis, at, height)) WriteNumber(canvas, t, at, height, font);
    return {at.right, at.row + height, width, height};
}

} // namespace veltar
