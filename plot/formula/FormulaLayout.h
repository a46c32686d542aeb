#pragma once
// The formula display: typesets an expression from its token string
// (DispType) and draws it onto any paint device at any scale.
//
// Laying out measures only (no painter is needed, only a QGuiApplication for
// the fonts); drawing paints a layout.  Callers measure first, choose where
// the formula goes, then draw:
//
//   const FormulaLayout layout = FitFormula(f.DispType, 24, 60);
//   DrawFormula(painter, QPointF(x, baseline), layout, Qt::black);
//
// Lengths are pixels at the size the layout was made for; the baseline of the
// formula is y = 0 and it starts at x = 0.

#include "engine/compiler/Expression.h"
#include "plot/formula/FormulaBox.h"

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <string_view>

namespace veltar {

struct FormulaLayout {
    FormulaNode root;
    int size = 0; // font height in pixels (the cell height of "Times New Roman")

    int width() const { return root.width; }
    int above() const { return root.above; } // ≤ 0
    int below() const { return root.below; } // ≥ 0
    // The height a picture needs for the formula: its height with a tenth to spare.
    int neededHeight() const;
};

// Typesets `dispType` at font height `size` (at least 1), bold when asked.
// An empty token string gives a small empty box; text after the error token
// is kept as raw text.
FormulaLayout LayoutFormula(std::u16string_view dispType, int size, bool bold = false);

// The same, at a smaller font height when the formula would need more than
// `maxHeight` pixels: the size is scaled by maxHeight / neededHeight until it
// fits (or is 1).
FormulaLayout FitFormula(std::u16string_view dispType, int size, int maxHeight, bool bold = false);
FormulaLayout FitFormula(const TVeltarfunction& f, int size, int maxHeight, bool bold = false);

// Paints the layout with its baseline start at `origin` (in the painter's
// coordinates), every length multiplied by `scale`.  Text is drawn over what
// is there (source-over); lines without antialiasing.  The painter's state is
// restored afterwards.
void DrawFormula(QPainter& painter, QPointF origin, const FormulaLayout& layout, const QColor& colour,
                 qreal scale = 1);

// Paints the layout at the left of `rect`, centred vertically, scaled down
// when it is higher than the rectangle.
void DrawFormula(QPainter& painter, const QRectF& rect, const FormulaLayout& layout, const QColor& colour);

} // namespace veltar
