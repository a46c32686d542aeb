/*
 * Turns a FormulaTerm tree into a FormulaNode box tree at font height s. layout picks a helper by
 * the term's kind, and the helpers call layout again for their parts, so the box tree follows the
 * term tree. Every node holds its width, its offset inside its parent, and the extents above
 * (negative, since y grows downward) and below its baseline. Vertical proportions are the
 * reference ratios scaled by s. fractionDepth passes down through every helper and is raised only
 * inside fractions, where it shrinks the parts.
 */
#include "plot/formula/FormulaTypesetter.h"

#include "engine/values/Numeric.h"
#include "plot/labels/FontRatios.h"
#include "plot/labels/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace veltar {
namespace {

using Kind = FormulaTerm::Kind;
using NodeKind = FormulaNode::Kind;

// The reference proportions that all vertical sizes here are scaled from.
const TFontRatio& Ref() {
    return FontRatios().RefRatio;
}

} // namespace

// above grows by taking the minimum, because upward is negative. The child's offset moves its
// extents into the box's frame: a child with above −10 at offset y −5 reaches −15.
void IncludeExtents(FormulaNode& box, const FormulaNode& child) {
    box.above = std::min(box.above, child.offset.y() + child.above);
    box.below = std::max(box.below, child.offset.y() + child.below);
}

// Negated so that the digit height lies above the baseline in y-down coordinates.
int DigitAbove(int s) {
    return -RoundHalfUp(Ref().digitHeight() * s);
}

// The part of the reference cell between baseline and bottom, scaled by s. It is positive, below
// the baseline.
int DescentBelow(int s) {
    return RoundHalfUp((Ref().Bottom - Ref().base) * s);
}

// Each helper builds its parts through this call, so a nested term such as a fraction inside a
// root is laid out by recursion.
FormulaNode FormulaTypesetter::layout(const FormulaTerm& term, int s, int fractionDepth) {
    switch (term.kind) {
    case Kind::Row:
        return row(term.parts, s, fractionDepth);
    case Kind::Text:
    case Kind::Comma:
        return text(term, s);
    case Kind::Space:
        // The blank between juxtaposed factors is s/5 wide: 4 pixels at s = 20.
        return blank(NodeKind::Space, RoundHalfUp(s / 5.0), s);
    case Kind::Group:
        return group(term, s, fractionDepth);
    case Kind::Bars:
        return bars(term, s, fractionDepth);
    case Kind::Fraction:
        return fraction(term, s, fractionDepth);
    case Kind::Superscript:
    case Kind::Subscript:
        return script(term, s, fractionDepth);
    case Kind::Radical:
        return radical(term, s, fractionDepth);
    case Kind::Conjugate:
        return conjugate(term, s, fractionDepth);
    case Kind::Sum:
    case Kind::Product:
        return largeOperator(term, s, fractionDepth);
    case Kind::Integral:
        return integral(term, s, fractionDepth);
    case Kind::Vector:
        return vector(term, s, fractionDepth);
    }
    // Reached only for a kind value outside the enumeration; it yields a small empty row.
    return blank(NodeKind::Row, RoundHalfUp(s / 4.0), s);
}

// Gives a node digit-height extents even at width 0, so an empty piece still has height and a row
// containing it does not collapse.
FormulaNode FormulaTypesetter::blank(FormulaNode::Kind kind, int width, int s) const {
    FormulaNode node;
    node.kind = kind;
    node.size = s;
    node.width = width;
    node.above = DigitAbove(s);
    node.below = DescentBelow(s);
    return node;
}

// Parts side by side on one baseline; an empty row is a small empty box.
FormulaNode FormulaTypesetter::row(const std::vector<FormulaTerm>& parts, int s, int fractionDepth) {
    // At s = 20 an empty row is a blank 5 pixels wide with digit extents.
    if (parts.empty()) return blank(NodeKind::Row, RoundHalfUp(s / 4.0), s);
    FormulaNode box;
    box.size = s;
    // The row starts at zero extents, not digit extents, so only its parts set its height.
    box.above = 0;
    box.below = 0;
    for (const FormulaTerm& part : parts) {
        FormulaNode child = layout(part, s, fractionDepth);
        // Parts are placed left to right at y offset 0, all on the row's baseline.
        child.offset.setX(box.width);
        box.width += child.width;
        IncludeExtents(box, child);
        box.children.push_back(std::move(child));
    }
    return box;
}

// Plain text carries the extents of digits and descenders, so that pieces of
// a row share their proportions; Japanese words (always regular) take their
// own ink.
FormulaNode FormulaTypesetter::text(const FormulaTerm& term, int s) {
    const bool japanese = term.style == TextStyle::Japanese;
    // Japanese words use a smaller cell: 18 at s = 20.
    const int cell = japanese ? RoundHalfUp(0.9 * s) : s;
    const FormulaFonts::Face& face = fonts_.face(japanese ? kFormulaJapaneseFamily : kSerifFamily, cell,
                                                 term.style == TextStyle::Italic, bold_ && !japanese);
    // An operator gets s/10 on each side: at s = 20 that is 2, so the node is 4 wider than its
    // text.
    const int gap = term.style == TextStyle::Operator ? RoundHalfUp(s / 10.0) : 0;
    // Italic letters lean over their advance; a little room keeps ")" clear of them.
    const int lean = term.style == TextStyle::Italic ? RoundHalfUp(s / 30.0) : 0;
    const int trailing = term.kind == Kind::Comma ? RoundHalfUp(s / 5.0) : 0;
    // Starting from a blank gives every text node the digit and descender extents.
    FormulaNode node = blank(NodeKind::Text, 0, s);
    node.text = term.text;
    node.font = face.font;
    // The text is drawn after the leading gap, so it sits between the two gaps.
    node.textOrigin = QPointF(gap, 0);
    // Example: an operator at s = 30 whose text advance is 12 is 3 + 12 + 3 = 18 wide.
    node.width = gap + RoundHalfUp(face.metrics.horizontalAdvance(term.text)) + gap + lean + trailing;
    // Japanese ink can only enlarge the extents. floor and ceil round outward so the ink is never
    // cut off.
    if (japanese && !term.text.isEmpty()) {
        const QRectF ink = face.metrics.tightBoundingRect(term.text);
        node.above = std::min(node.above, int(std::floor(ink.top())));
        node.below = std::max(node.below, int(std::ceil(ink.bottom())));
    }
    return node;
}

// Numerator and denominator a little smaller, centred on the wider of the two
// over a bar 0.8·(base − Center)·s above the baseline.
FormulaNode FormulaTypesetter::fraction(const FormulaTerm& term, int s, int fractionDepth) {
    // Parts of an outermost fraction are 0.96·s, and parts of a nested one 0.92·s. At s = 25 that
    // gives 24 and 23. The size never drops below 1.
    const int inner = std::max(1, RoundHalfUp((fractionDepth > 0 ? 0.92 : 0.96) * s));
    FormulaNode numerator = layout(term.parts[0], inner, fractionDepth + 1);
    FormulaNode denominator = layout(term.parts[1], inner, fractionDepth + 1);
    const int pad = RoundHalfUp(s / 10.0);
    const int gap = std::max(1, RoundHalfUp(s / 15.0));
    const int thickness = std::max(1, RoundHalfUp(s / 18.0));
    const int wide = std::max(numerator.width, denominator.width);
    // Negative, so the bar lies above the baseline. Subtracting half the thickness centres the
    // stroke on the 0.8 height.
    const int barTop = -RoundHalfUp(0.8 * Ref().baseToCenter() * s) - thickness / 2;

    FormulaNode box;
    box.kind = NodeKind::Fraction;
    box.size = s;
    box.width = wide + 2 * pad;
    // The numerator's lowest ink sits gap above the bar. Integer centring puts an odd leftover
    // pixel on the right.
    numerator.offset = QPoint(pad + (wide - numerator.width) / 2, barTop - gap - numerator.below);
    // The denominator's highest ink sits gap below the bar's lower edge.
    denominator.offset =
        QPoint(pad + (wide - denominator.width) / 2, barTop + thickness + gap - denominator.above);
    // The box starts with the bar's own extents, then widens to take in both parts.
    box.above = barTop;
    box.below = barTop + thickness;
    IncludeExtents(box, numerator);
    IncludeExtents(box, denominator);
    const double barY = barTop + thickness / 2.0;
    // The stroke is inset by half the pad at each end, so it reaches half a pad beyond the wider
    // part.
    box.strokes.push_back({QLineF(pad / 2.0, barY, box.width - pad / 2.0, barY), double(thickness)});
    // children[0] is the numerator and children[1] the denominator.
    box.children = {std::move(numerator), std::move(denominator)};
    return box;
}

// The exponent at 0.64·s, s/15 to the right, its baseline raised by
// max(h − (base − Center)·s', base·s − (base − Top)·s') with h the height of
// its base; the index at 0.64·s with its baseline 0.2·s lower.
FormulaNode FormulaTypesetter::script(const FormulaTerm& term, int s, int fractionDepth) {
    const bool raised = term.kind == Kind::Superscript;
    // Scripts are drawn at 0.64·s: 16 at s = 25.
    const int small = std::max(1, RoundHalfUp(0.64 * s));
    FormulaNode base = layout(term.parts[0], s, fractionDepth);
    FormulaNode index = layout(term.parts[1], small, fractionDepth);
    if (raised) {
        // h is the base's height above the baseline; above is negative, hence the sign.
        const double h = -base.above;
        const double rise =
            std::max(h - Ref().baseToCenter() * small, Ref().base * s - Ref().digitHeight() * small);
        // Over an index the exponent stands right above it: x₁².
        const bool stacked = base.kind == NodeKind::Subscript;
        index.offset = QPoint(stacked ? base.children[1].offset.x() : base.width + RoundHalfUp(s / 15.0),
                              -RoundHalfUp(rise));
    } else {
        // At s = 25 the index starts 1 pixel after the base and its baseline lies 5 pixels lower.
        index.offset = QPoint(base.width + RoundHalfUp(s / 30.0), RoundHalfUp(0.2 * s));
    }
    FormulaNode box;
    box.kind = raised ? NodeKind::Superscript : NodeKind::Subscript;
    box.size = s;
    // Includes s/30 of room after the index. When stacked, the base may be wider and then decides
    // the width.
    box.width = std::max(base.width, index.offset.x() + index.width + RoundHalfUp(s / 30.0));
    box.above = base.above;
    box.below = base.below;
    IncludeExtents(box, index);
    box.children = {std::move(base), std::move(index)};
    return box;
}

// Uses the regular serif face, the same one glyph uses, so its ink and glyph's scaling agree.
QRectF FormulaTypesetter::inkOf(QChar sign, int cellHeight) {
    return fonts_.face(kSerifFamily, cellHeight, false, false).metrics.boundingRect(sign);
}

FormulaNode FormulaTypesetter::glyph(QChar sign, int cellHeight, const QRect& ink) {
    const FormulaFonts::Face& face = fonts_.face(kSerifFamily, cellHeight, false, false);
    const QRectF natural = face.metrics.boundingRect(sign);
    FormulaNode node;
    node.kind = NodeKind::Glyph;
    node.size = cellHeight;
    node.text = QString(sign);
    node.font = face.font;
    // The scales map the sign's natural ink onto the requested rectangle. A zero natural size
    // keeps a scale of 1 to avoid division by zero.
    node.scaleX = natural.width() > 0 ? ink.width() / natural.width() : 1;
    node.scaleY = natural.height() > 0 ? ink.height() / natural.height() : 1;
    // Only the x position goes into the offset; y stays 0, so the node sits on the parent's
    // baseline.
    node.offset = QPoint(ink.left(), 0);
    // Shifts the drawing origin so that the scaled natural ink starts at the node's origin
    // horizontally and at ink.top vertically.
    node.textOrigin = QPointF(-natural.left() * node.scaleX, ink.top() - natural.top() * node.scaleY);
    node.width = ink.width();
    // The extents are exactly the requested ink, top and bottom.
    node.above = ink.top();
    node.below = ink.top() + ink.height();
    return node;
}

} // namespace veltar
