#pragma once
// A laid-out formula: a tree of boxes in pixels, measured without painting.
//
// Every node has an origin on its baseline at its left end, given as an offset
// from its parent's origin (x to the right, y downward).  Its width and its
// extents above (≤ 0) and below (≥ 0) the baseline are relative to that
// origin.  Text and Glyph nodes carry what is painted: their text in `font`
// with the baseline start at `textOrigin`, a glyph stretched by (scaleX,
// scaleY) about that point.  Lines (fraction bars, radical and absolute-value
// bars, arrows) are strokes of a node, in its own coordinates.

#include <QFont>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

namespace veltar {

// A straight line drawn `width` pixels wide with flat ends.
struct FormulaStroke {
    QLineF line;
    double width = 1;
};

struct FormulaNode {
    enum class Kind : unsigned char {
        Row,
        Text,
        Glyph, // a stretched sign: parenthesis, radical, summation, product, integral
        Space,
        Group,       // children: "(" glyph, content[, ")" glyph]
        Bars,        // children: content; strokes: the bars
        Fraction,    // children: numerator, denominator; strokes: the bar
        Superscript, // children: base, exponent
        Subscript,   // children: base, index
        Radical,     // children: radical glyph, argument[, the small 3]; strokes: the bar over it
        Conjugate,   // children: argument; strokes: the bar over it
        Sum,         // children: sign, lower limit, upper limit, body
        Product,     // children: sign, lower limit, upper limit, body
        Integral,    // children: sign, lower limit, upper limit, body, "d", variable
        Vector,      // children: content; strokes: the arrow over it
    };
    Kind kind = Kind::Row;
    QPoint offset;
    int width = 0;
    int above = 0;
    int below = 0;
    int size = 0; // the font height the node was laid out at

    QString text;
    QFont font;
    QPointF textOrigin;
    double scaleX = 1;
    double scaleY = 1;

    std::vector<FormulaStroke> strokes;
    std::vector<FormulaNode> children;

    int height() const { return below - above; }
};

// Calls visit(node, absolute origin) for `node` and all its descendants,
// parents before children.
void VisitFormula(const FormulaNode& node, QPoint origin,
                  const std::function<void(const FormulaNode&, QPoint)>& visit);

} // namespace veltar
