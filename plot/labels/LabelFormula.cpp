/*
 * Holds the formula layout in force and the plain layout it starts with, which writes the token
 * names as serif text and reports their box.
 */
#include "plot/labels/LabelFormula.h"

#include "engine/compiler/Tokens.h"
#include "engine/values/Numeric.h"
#include "plot/labels/FontRatios.h"
#include "plot/labels/TextMeasure.h"

namespace veltar {

FormulaLayoutFunction& LabelFormulaLayout() {
    static FormulaLayoutFunction layout = PlainFormulaLayout;
    return layout;
}

FormulaBox PlainFormulaLayout(QPainter& canvas, const FormulaRequest& request) {
    QString text;
    // Each token is replaced by its name, and the names are joined without spaces.
    for (char16_t token : request.DispType) {
        const std::u16string_view name = TokenName(token);
        text += QString::fromUtf16(name.data(), qsizetype(name.size()));
    }
    QFont font = CellFont(kSerifFamily, request.size);
    font.setBold(request.bold);
    const TFontRatio& ref = FontRatios().RefRatio;
    FormulaBox box;
    // The trailing fifth of the size is the room a caption takes back after a formula.
    box.width = text.isEmpty() ? RoundHalfUp(request.size / 4.0)
                               : ScaledTextWidth(text, font) + RoundHalfUp(request.size / 5.0);
    // The extents come from the reference digit and descender, whatever the tokens are; with the
    // default numbers, size 20 gives above -12 and below 4.
    box.above = -RoundHalfUp(ref.digitHeight() * request.size);
    box.below = RoundHalfUp((ref.Bottom - ref.base) * request.size);
    if (request.draw) {
        canvas.save();
        canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
        canvas.setFont(font);
        canvas.setPen(request.colour);
        // drawText's y is the baseline, so no ascent is added here.
        canvas.drawText(request.x, request.baseline, text);
        canvas.restore();
    }
    return box;
}

} // namespace veltar
