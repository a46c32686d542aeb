/*
 * Turns a token string into a layout by parsing it into a term tree and typesetting that tree with
 * a fresh FormulaTypesetter at the chosen size. FitFormula parses once and then typesets again at
 * smaller sizes until the needed height is within the limit.
 */
#include "plot/formula/FormulaLayout.h"

#include "engine/values/Numeric.h"
#include "plot/formula/FormulaTerm.h"
#include "plot/formula/FormulaTypesetter.h"

#include <algorithm>

namespace veltar {

int FormulaLayout::neededHeight() const {
    // A root 45 pixels high needs RoundHalfUp(45 / 0.9) = 50 pixels.
    return RoundHalfUp(root.height() / 0.9);
}

FormulaLayout LayoutFormula(std::u16string_view dispType, int size, bool bold) {
    FormulaLayout layout;
    layout.size = std::max(size, 1);
    layout.root = FormulaTypesetter(bold).layout(ParseFormula(dispType), layout.size, 0);
    return layout;
}

FormulaLayout FitFormula(std::u16string_view dispType, int size, int maxHeight, bool bold) {
    const FormulaTerm term = ParseFormula(dispType);
    FormulaLayout layout;
    layout.size = std::max(size, 1);
    for (;;) {
        // The parsed term is reused on each pass, and only the typesetting is repeated at the new
        // size.
        layout.root = FormulaTypesetter(bold).layout(term, layout.size, 0);
        const int needed = layout.neededHeight();
        if (needed <= maxHeight || layout.size == 1) return layout;
        // Rounding can leave the scaled formula a pixel too high: shrink until it fits.
        const int scaled = int(double(layout.size) * std::max(maxHeight, 0) / needed);
        // At size 24 with maxHeight 60 and needed 72, the scaled size is 20. The clamp keeps each
        // pass at least one size smaller, so the loop ends, and never below 1, where it returns
        // even if the formula still does not fit.
        layout.size = std::clamp(scaled, 1, layout.size - 1);
    }
}

FormulaLayout FitFormula(const TVeltarfunction& f, int size, int maxHeight, bool bold) {
    return FitFormula(f.DispType, size, maxHeight, bold);
}

} // namespace veltar
