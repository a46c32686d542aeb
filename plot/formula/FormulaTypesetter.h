#pragma once
// Lays out a display term into a box tree at a font height s (pixels).  Every
// length is a fraction of s rounded half up; the vertical proportions come
// from the reference record of "Times New Roman" (FontRatios().RefRatio).

#include "plot/formula/FormulaBox.h"
#include "plot/formula/FormulaFonts.h"
#include "plot/formula/FormulaTerm.h"

#include <QChar>
#include <QRect>

namespace veltar {

class FormulaTypesetter {
public:
    explicit FormulaTypesetter(bool bold) : bold_(bold) {}

    // `fractionDepth` counts the fractions the term sits in.
    FormulaNode layout(const FormulaTerm& term, int s, int fractionDepth);

private:
    bool bold_;
    FormulaFonts fonts_;

    FormulaNode row(const std::vector<FormulaTerm>& parts, int s, int fractionDepth);
    FormulaNode text(const FormulaTerm& term, int s);
    FormulaNode blank(FormulaNode::Kind kind, int width, int s) const;
    FormulaNode fraction(const FormulaTerm& term, int s, int fractionDepth);
    FormulaNode script(const FormulaTerm& term, int s, int fractionDepth);
    FormulaNode group(const FormulaTerm& term, int s, int fractionDepth);
    FormulaNode bars(const FormulaTerm& term, int s, int fractionDepth);
    FormulaNode radical(const FormulaTerm& term, int s, int fractionDepth);
    FormulaNode conjugate(const FormulaTerm& term, int s, int fractionDepth);
    FormulaNode largeOperator(const FormulaTerm& term, int s, int fractionDepth);
    FormulaNode integral(const FormulaTerm& term, int s, int fractionDepth);
    FormulaNode vector(const FormulaTerm& term, int s, int fractionDepth);

    // A sign of the serif font drawn at cell height `cellHeight` and stretched
    // so that its ink fills `ink` (in the parent's coordinates) exactly; the
    // node's origin lies at the ink's left end on the parent's baseline.
    FormulaNode glyph(QChar sign, int cellHeight, const QRect& ink);
    // The ink of `sign` at cell height `cellHeight`, relative to its baseline start.
    QRectF inkOf(QChar sign, int cellHeight);
};

// Widens the extents of `box` by those of `child` placed at its offset.
void IncludeExtents(FormulaNode& box, const FormulaNode& child);

// Extents of an empty piece and of plain text at font height s.
int DigitAbove(int s);
int DescentBelow(int s);

} // namespace veltar
