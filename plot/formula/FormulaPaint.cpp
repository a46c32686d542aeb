/*
 * Paints a laid-out formula tree. DrawFormula sets up the painter (source-over, no antialiasing,
 * no brush, the origin and the scale) and walks the nodes depth-first, adding each node's offset
 * to its parent's position. Text is drawn in the node's font with its own translation and stretch,
 * strokes are drawn as flat-capped lines in the formula colour, and the children are drawn last.
 * The rectangle overload picks a scale and a baseline so the formula fits and is centred
 * vertically.
 */
#include "plot/formula/FormulaLayout.h"

#include <QPen>

namespace veltar {
namespace {

void PaintNode(QPainter& painter, const FormulaNode& node, QPointF origin, const QColor& colour) {
    const QPointF here = origin + node.offset;
    if (!node.text.isEmpty()) {
        // The save and restore keep this text's translation and stretch from reaching the strokes
        // and children drawn after it.
        painter.save();
        painter.setFont(node.font);
        painter.translate(here + node.textOrigin);
        if (node.scaleX != 1 || node.scaleY != 1) painter.scale(node.scaleX, node.scaleY);
        painter.drawText(QPointF(0, 0), node.text);
        painter.restore();
    }
    for (const FormulaStroke& stroke : node.strokes) {
        // Each stroke sets its own pen width, and the flat cap ends the line exactly at its
        // endpoints.
        painter.setPen(QPen(colour, stroke.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(stroke.line.translated(here));
    }
    for (const FormulaNode& child : node.children) PaintNode(painter, child, here, colour);
}

} // namespace

void DrawFormula(QPainter& painter, QPointF origin, const FormulaLayout& layout, const QColor& colour,
                 qreal scale) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(colour);
    painter.translate(origin);
    if (scale != 1) painter.scale(scale, scale);
    PaintNode(painter, layout.root, QPointF(0, 0), colour);
    painter.restore();
}

void DrawFormula(QPainter& painter, const QRectF& rect, const FormulaLayout& layout, const QColor& colour) {
    const int height = layout.root.height();
    // Only shrinks: a 60-pixel formula in a 40-pixel rectangle gets scale 2/3, and a shorter
    // formula keeps scale 1.
    const qreal scale = height > rect.height() && height > 0 ? rect.height() / height : 1;
    // above is at most 0, so with above −30, below 10, scale 1 and a 40-pixel rectangle, the
    // baseline is top + (40 + 20) / 2 = top + 30, and the formula spans top to top + 40.
    const qreal baseline = rect.top() + (rect.height() - (layout.above() + layout.below()) * scale) / 2;
    DrawFormula(painter, QPointF(rect.left(), baseline), layout, colour, scale);
}

} // namespace veltar
