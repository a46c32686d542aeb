// The structures with drawn signs: brackets and bars stretched to their
// content, roots, the conjugate bar, Sum, Product and the integral with their
// limits, and the arrow over a vector.

#include "engine/values/Numeric.h"
#include "plot/formula/FormulaTypesetter.h"
#include "plot/labels/FontRatios.h"
#include "plot/labels/SymbolFont.h"

#include <algorithm>

namespace veltar {
namespace {

using Kind = FormulaTerm::Kind;
using NodeKind = FormulaNode::Kind;

// Makes a node of the given kind and vertical extent; the caller sets its width and adds its
// children.
FormulaNode Box(NodeKind kind, int s, int top, int bottom) {
    FormulaNode box;
    box.kind = kind;
    box.size = s;
    box.above = top;
    box.below = bottom;
    return box;
}

// The vertical span of content: at least that of plain text.
int TopOf(const FormulaNode& content, int s) {
    // above is negative upwards, so min takes whichever top is higher; a lone "-" still gets
    // brackets as tall as a digit.
    return std::min(content.above, DigitAbove(s));
}
int BottomOf(const FormulaNode& content, int s) {
    return std::max(content.below, DescentBelow(s));
}

// The operator-style "=" between the variable and the start value under Σ and Π.
FormulaTerm Equals() {
    FormulaTerm sign;
    sign.kind = Kind::Text;
    sign.style = TextStyle::Operator;
    sign.text = QStringLiteral("=");
    return sign;
}

// Text with the term's default style, used for the cube root's 3 and the integral's d.
FormulaTerm Upright(const QString& text) {
    FormulaTerm t;
    t.kind = Kind::Text;
    t.text = text;
    return t;
}

} // namespace

// Parentheses in a font whose "(" spans the group, their width growing by a
// twelfth of that font height; an open group has only its left parenthesis.
FormulaNode FormulaTypesetter::group(const FormulaTerm& term, int s, int fractionDepth) {
    FormulaNode content = layout(term.parts[0], s, fractionDepth);
    // At s = 30 the margin is 2 and the side is 1; the margin is never below 1.
    const int margin = std::max(1, RoundHalfUp(s / 15.0));
    const int top = TopOf(content, s) - margin;
    const int span = BottomOf(content, s) + margin - top;
    // The bracket font size is chosen so that the glyph's full height equals the span.
    const int cell = std::max(1, RoundHalfUp(span / FontRatios().ParenRatio.fullHeight()));
    const int inkWidth =
        std::max(1, RoundHalfUp(inkOf(u'(', s).width() * (s / 6.0 + cell / 12.0) / (s / 4.0)));
    const int side = RoundHalfUp(s / 30.0);

    FormulaNode box = Box(NodeKind::Group, s, top, top + span);
    box.children.push_back(glyph(u'(', cell, QRect(side, top, inkWidth, span)));
    content.offset.setX(side + inkWidth + margin);
    box.width = content.offset.x() + content.width + margin;
    IncludeExtents(box, content);
    box.children.push_back(std::move(content));
    if (term.closed) {
        // The right parenthesis starts at the current width, and the width then grows by it and
        // the side.
        box.children.push_back(glyph(u')', cell, QRect(box.width, top, inkWidth, span)));
        box.width += inkWidth + side;
    }
    return box;
}

// Absolute value: vertical bars s/8 wide on both sides of the content (only
// the left one while the "]" is missing).
FormulaNode FormulaTypesetter::bars(const FormulaTerm& term, int s, int fractionDepth) {
    FormulaNode content = layout(term.parts[0], s, fractionDepth);
    const int margin = std::max(1, RoundHalfUp(s / 15.0));
    const int top = TopOf(content, s) - margin;
    const int bottom = BottomOf(content, s) + margin;
    const int pen = std::max(1, RoundHalfUp(s / 8.0));
    const int gap = RoundHalfUp(s / 10.0);
    const int side = RoundHalfUp(s / 30.0);

    FormulaNode box = Box(NodeKind::Bars, s, top, bottom);
    // Strokes are centred on their line, so placing it pen/2 in puts the bar's left edge at side.
    const double left = side + pen / 2.0;
    box.strokes.push_back({QLineF(left, top, left, bottom), double(pen)});
    content.offset.setX(side + pen + gap);
    box.width = content.offset.x() + content.width;
    if (term.closed) {
        // The right bar is placed after a gap the same size as the one on the left.
        const double right = box.width + gap + pen / 2.0;
        box.strokes.push_back({QLineF(right, top, right, bottom), double(pen)});
        box.width += gap + pen + side;
    }
    IncludeExtents(box, content);
    box.children.push_back(std::move(content));
    return box;
}

// The radical sign spans the argument and a margin above it; a bar runs over
// the argument from the sign's top.  A cube root adds a small 3.
FormulaNode FormulaTypesetter::radical(const FormulaTerm& term, int s, int fractionDepth) {
    FormulaNode argument = layout(term.parts[0], s, fractionDepth);
    const int signWidth = RoundHalfUp(s / 2.0);
    const int margin = std::max(1, RoundHalfUp(s / 10.0));
    const int pen = std::max(1, RoundHalfUp(s / 26.0));
    const int argumentTop = TopOf(argument, s);
    const int barTop = argumentTop - margin;
    const int span = BottomOf(argument, s) - barTop;
    // The sign's font size is chosen so that its digit height equals the span from the bar to the
    // content's bottom.
    const int cell = std::max(1, RoundHalfUp(span / FontRatios().RadicalRatio.digitHeight()));

    FormulaNode box = Box(NodeKind::Radical, s, barTop, barTop + span);
    box.children.push_back(glyph(QChar(SymbolToUnicode(0xD6)), cell, QRect(0, barTop, signWidth, span)));
    argument.offset.setX(signWidth);
    // The bar runs s/15 past the argument.
    const int barEnd = signWidth + argument.width + RoundHalfUp(s / 15.0);
    box.strokes.push_back(
        {QLineF(signWidth - 0.5, barTop + pen / 2.0, barEnd, barTop + pen / 2.0), double(pen)});
    box.width = barEnd + RoundHalfUp(s / 30.0);
    IncludeExtents(box, argument);
    box.children.push_back(std::move(argument));
    if (term.cube) {
        FormulaNode three =
            layout(Upright(QStringLiteral("3")), std::max(1, RoundHalfUp(0.6 * s)), fractionDepth);
        // The 3 is set at 0.6·s near the sign's left, with its baseline s/6 above the argument's
        // top.
        three.offset = QPoint(RoundHalfUp(0.1 * s), argumentTop - RoundHalfUp(s / 6.0));
        IncludeExtents(box, three);
        box.children.push_back(std::move(three));
    }
    return box;
}

// The complex-conjugate bar over the argument.
FormulaNode FormulaTypesetter::conjugate(const FormulaTerm& term, int s, int fractionDepth) {
    FormulaNode argument = layout(term.parts[0], s, fractionDepth);
    const int pen = std::max(1, RoundHalfUp(s / 26.0));
    const int barTop = TopOf(argument, s) - std::max(1, RoundHalfUp(s / 10.0));
    // The box's own bottom is 0 and its top is the bar; the argument's extents are then added to
    // it.
    FormulaNode box = Box(NodeKind::Conjugate, s, barTop, 0);
    argument.offset.setX(RoundHalfUp(s / 5.0));
    const double y = barTop + pen / 2.0;
    box.strokes.push_back(
        {QLineF(argument.offset.x(), y, argument.offset.x() + argument.width, y), double(pen)});
    box.width = argument.offset.x() + argument.width + RoundHalfUp(s / 30.0);
    IncludeExtents(box, argument);
    box.children.push_back(std::move(argument));
    return box;
}

// Σ (1.3 times the body's height) or Π (the body's height) centred on the
// body, "v = start" centred below it and the end value above it, both at 0.64·s.
FormulaNode FormulaTypesetter::largeOperator(const FormulaTerm& term, int s, int fractionDepth) {
    const bool sum = term.kind == Kind::Sum;
    const int small = std::max(1, RoundHalfUp(0.64 * s));
    FormulaNode body = layout(term.parts[3], s, fractionDepth);
    FormulaTerm header;
    // The lower limit reads "variable = start".
    header.parts = {term.parts[0], Equals(), term.parts[1]};
    FormulaNode lower = layout(header, small, fractionDepth);
    FormulaNode upper = layout(term.parts[2], small, fractionDepth);

    const int bodyTop = TopOf(body, s);
    const int bodyBottom = BottomOf(body, s);
    // A body from −20 to 6 spans 26 pixels, so Σ is RoundHalfUp(33.8) = 34 high and Π is 26.
    const int height = RoundHalfUp((bodyBottom - bodyTop) * (sum ? 1.3 : 1.0));
    const QChar sign = SymbolToUnicode(sum ? 0xE5 : 0xD5);
    const TFontRatio& ratio = sum ? FontRatios().SumRatio : FontRatios().ProductRatio;
    const int cell = std::max(1, RoundHalfUp(height / ratio.digitHeight()));
    const QRectF natural = inkOf(sign, cell);
    // The sign keeps its natural aspect ratio at the chosen height; the max guards against a glyph
    // with no ink height.
    const int signWidth =
        std::max(1, RoundHalfUp(natural.width() * height / std::max(1.0, natural.height())));
    // Centred on the body: (−20 + 6 − 34) / 2 = −24, so Σ spans −24 to 10.
    const int signTop = RoundHalfUp((bodyTop + bodyBottom - height) / 2.0);
    // The column is as wide as the widest of the sign and the two limits, and each is centred in
    // it.
    const int column = std::max({signWidth, lower.width, upper.width});
    const int side = RoundHalfUp(s / 30.0);
    const int gap = std::max(1, RoundHalfUp(s / 15.0));

    FormulaNode box = Box(sum ? NodeKind::Sum : NodeKind::Product, s, signTop, signTop + height);
    box.children.push_back(
        glyph(sign, cell, QRect(side + (column - signWidth) / 2, signTop, signWidth, height)));
    // Subtracting lower.above, which is at most 0, moves the limit down so that its top sits a gap
    // below the sign.
    lower.offset = QPoint(side + (column - lower.width) / 2, signTop + height + gap - lower.above);
    // The end value's bottom sits a gap above the sign.
    upper.offset = QPoint(side + (column - upper.width) / 2, signTop - gap - upper.below);
    body.offset.setX(side + column + RoundHalfUp(s / 10.0));
    box.width = body.offset.x() + body.width;
    for (FormulaNode* part : {&lower, &upper, &body}) IncludeExtents(box, *part);
    box.children.push_back(std::move(lower));
    box.children.push_back(std::move(upper));
    box.children.push_back(std::move(body));
    return box;
}

// ∫ at 1.1·s, stretched to span the body; the limits at 0.64·s beside its
// bottom and top; then the body, "d" and the variable.
FormulaNode FormulaTypesetter::integral(const FormulaTerm& term, int s, int fractionDepth) {
    const int small = std::max(1, RoundHalfUp(0.64 * s));
    FormulaNode body = layout(term.parts[3], s, fractionDepth);
    FormulaNode lower = layout(term.parts[1], small, fractionDepth);
    FormulaNode upper = layout(term.parts[2], small, fractionDepth);
    const QChar sign = SymbolToUnicode(0xF2);
    const int cell = std::max(1, RoundHalfUp(1.1 * s));
    const QRectF natural = inkOf(sign, cell);
    const int margin = RoundHalfUp(s / 10.0);
    const int bodyTop = TopOf(body, s);
    const int bodyBottom = BottomOf(body, s);
    // The sign keeps its natural height unless the body plus a margin above and below is taller.
    const int height = std::max(RoundHalfUp(natural.height()), bodyBottom - bodyTop + 2 * margin);
    const int signWidth = std::max(1, RoundHalfUp(natural.width()));
    const int signTop = RoundHalfUp((bodyTop + bodyBottom - height) / 2.0);
    const int side = RoundHalfUp(s / 30.0);

    FormulaNode box = Box(NodeKind::Integral, s, signTop, signTop + height);
    box.children.push_back(glyph(sign, cell, QRect(side, signTop, signWidth, height)));
    // The lower limit starts 0.6 of the sign's width in, with its baseline at the sign's bottom.
    lower.offset = QPoint(side + RoundHalfUp(0.6 * signWidth), signTop + height);
    // The upper limit sits just right of the sign, with its top level with the sign's top.
    upper.offset = QPoint(side + signWidth + RoundHalfUp(s / 30.0), signTop - upper.above);
    const int limitsEnd = std::max(lower.offset.x() + lower.width, upper.offset.x() + upper.width);
    body.offset.setX(limitsEnd + RoundHalfUp(s / 10.0));
    FormulaNode d = layout(Upright(QStringLiteral("d")), s, fractionDepth);
    // "d" follows the body after a gap of s/6, and the variable follows it directly.
    d.offset.setX(body.offset.x() + body.width + RoundHalfUp(s / 6.0));
    FormulaNode variable = layout(term.parts[0], s, fractionDepth);
    variable.offset.setX(d.offset.x() + d.width);
    box.width = variable.offset.x() + variable.width;
    // Extents are included before each node is moved into the box.
    for (FormulaNode* part : {&lower, &upper, &body, &d, &variable}) {
        IncludeExtents(box, *part);
        box.children.push_back(std::move(*part));
    }
    return box;
}

// An arrow over the span, from its start to its end.
FormulaNode FormulaTypesetter::vector(const FormulaTerm& term, int s, int fractionDepth) {
    FormulaNode content = layout(term.parts[0], s, fractionDepth);
    const int pen = std::max(1, RoundHalfUp(s / 26.0));
    const int head = std::max(2, RoundHalfUp(s / 8.0));
    // The arrow line sits a gap of s/10 plus the head size above the content's top, so the lower
    // head stroke clears the content.
    const double y = TopOf(content, s) - RoundHalfUp(s / 10.0) - head;
    const double end = content.width;
    // The box's top leaves room for the upper head stroke and half a pen more.
    FormulaNode box = Box(NodeKind::Vector, s, int(y) - head - pen, 0);
    box.strokes.push_back({QLineF(0, y, end, y), double(pen)});
    // The two head strokes go back 2·head along the line and head above and below it, meeting at
    // the arrow's end.
    box.strokes.push_back({QLineF(end - 2 * head, y - head, end, y), double(pen)});
    box.strokes.push_back({QLineF(end - 2 * head, y + head, end, y), double(pen)});
    box.width = content.width;
    IncludeExtents(box, content);
    box.children.push_back(std::move(content));
    return box;
}

} // namespace veltar
