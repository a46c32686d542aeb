#include "engine/values/Numeric.h"
#include "plot/axes/AxisColours.h"
#include "plot/axes/AxisDrawing.h"
#include "plot/axes/ScaleSubT.h"
#include "plot/labels/LabelLine.h"
#include "plot/labels/TextMeasure.h"
#include "plot/raster/LinePrimitives.h"

namespace veltar {
namespace {

constexpr int kAxisCaptionOwner = -2;

// A character the Japanese ANSI code page writes in one byte: ASCII and the
// half-width katakana.
bool IsSingleByte(char16_t c) {
    return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
}

struct NameLine {
    double posx = 0;
    double top = 0;
    double bottom = 0;
};

// The name starts regular in the serif font whatever the numbers left on the
// canvas, which gets its font back afterwards.
NameLine TypesetName(QPainter& canvas, const QString& name, int x, int baseline, int fontHeight, bool draw) {
    const QFont saved = canvas.font();
    canvas.setFont(CellFont(kSerifFamily, fontHeight));
    NameLine line{double(x)};
    DrawLabelLine(canvas, line.posx, line.top, line.bottom, baseline, kAxisCaptionOwner, name, false,
                  fontHeight, ColourOf(AxisColour()), draw);
    canvas.setFont(saved);
    return line;
}

} // namespace

QString AxisNameText(const ScaleSubT& axis) {
    const QString letter = QString::fromStdU16String(axis.Letter);
    for (QChar c : letter)
        if (!IsSingleByte(c.unicode())) return letter;
    return QStringLiteral("<I>") + letter;
}

NameExtent MeasureAxisName(QPainter& canvas, const QString& name, int fontHeight) {
    const NameLine line = TypesetName(canvas, name, 0, 0, fontHeight, false);
    return {RoundHalfUp(line.posx), RoundHalfUp(line.top), RoundHalfUp(line.bottom)};
}

void DrawAxisName(QPainter& canvas, const QString& name, int x, int baseline, int fontHeight) {
    TypesetName(canvas, name, x, baseline, fontHeight, true);
}

} // namespace veltar
