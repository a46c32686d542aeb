/*
 * Connects the caption typesetter to the formula display: the installed function lays out the
 * request's token string, draws it at the requested baseline when asked, and reports the box the
 * caption reserves for it.
 */
#include "plot/formula/FormulaLabelHook.h"

#include "engine/values/Numeric.h"
#include "plot/formula/FormulaLayout.h"

namespace veltar {

FormulaBox TypesetLabelFormula(QPainter& canvas, const FormulaRequest& request) {
    const FormulaLayout layout = LayoutFormula(request.DispType, request.size, request.bold);
    if (request.draw) DrawFormula(canvas, QPointF(request.x, request.baseline), layout, request.colour);
    // The extra width is a fifth of the size, rounded: size 12 adds RoundHalfUp(2.4) = 2 pixels.
    return {layout.width() + RoundHalfUp(request.size / 5.0), layout.above(), layout.below()};
}

void InstallFormulaDisplay() {
    LabelFormulaLayout() = TypesetLabelFormula;
}

} // namespace veltar
