/*
 * Finds the graph object under a view position and draws a tip picture for it. FindTipObject runs
 * the hit tests in a fixed priority and returns a kind with a slot. TipName and TipFormula read
 * that slot's name and formula token string from the current document. TipPicture sets the bold
 * name and the typeset formula on one shared baseline inside a framed image. Nothing is cached:
 * each call reads the document and the plane of the last drawing afresh.
 */
#include "ui/graph/FormulaTip.h"

#include "document/Document.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/afterimages/Afterimages.h"
#include "plot/formula/FormulaLayout.h"
#include "plot/interaction/CurveHit.h"
#include "plot/interaction/GraphHit.h"
#include "plot/interaction/PointHit.h"
#include "plot/pipeline/ScaleT.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace veltar {

namespace {

constexpr int kTipPixels = 18; // font height of the name and the formula
// Height cap handed to FitFormula, so a tall formula is fitted to at most 80 pixels.
constexpr int kMaxTipHeight = 80;
constexpr int kMargin = 4;
const QColor kTipGround(0xFF, 0xFF, 0xE1);

// Points, circles, lines, curves and implicit functions get an italic name; only y = f(x) graphs
// are upright.
QFont NameFont(const TipObject& object) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(kTipPixels);
    font.setBold(true);
    font.setItalic(object.kind != TipObject::Kind::Graph);
    return font;
}

} // namespace

TipObject FindTipObject(ScaleT& plane, QPoint pos) {
    using Kind = TipObject::Kind;
    Extended rx = 0, ry = 0;
    // The first test with a non-zero result wins, so a point lying on a curve yields the point. A
    // zero result counts as no hit.
    if (const int point = OnpointNo(plane, pos.x(), pos.y())) return {Kind::Point, point};
    if (const int stored = ExistOnNo(plane, pos.x(), pos.y(), rx, ry)) return {Kind::Point, stored};
    // Circles, lines and curves report Point, because TipName and TipFormula find them in the
    // document's point table by the same slot.
    if (const int line = OnCircleNo(plane, pos.x(), pos.y(), rx, ry, 0, 0, 0)) return {Kind::Point, line};
    if (const int curve = OnCrvNo(plane, pos.x(), pos.y(), rx, ry, 0, 0)) return {Kind::Point, curve};
    if (const int graph = OnYfxNo(plane, pos.x(), pos.y(), rx, ry, 0, 0)) return {Kind::Graph, graph};
    if (const int cfn = OnCfnNo(plane, pos.x(), pos.y(), rx, ry, 0, 0)) return {Kind::Implicit, cfn};
    return {};
}

QString TipName(const TipObject& object) {
    switch (object.kind) {
    case TipObject::Kind::Graph:
        // Slot 3, for example, gives "y3=".
        return QStringLiteral("y%1=").arg(object.slot);
    case TipObject::Kind::Implicit:
        return QStringLiteral("C%1:").arg(object.slot);
    case TipObject::Kind::Point: {
        const std::u16string& caption = Doc().Pnt[std::size_t(object.slot)].Caption;
        // A point with an empty caption is named by PointLetter of its slot.
        return caption.empty() ? QString(QChar(PointLetter(object.slot)))
                               : QString::fromStdU16String(caption);
    }
    case TipObject::Kind::None:
        break;
    }
    return {};
}

std::u16string TipFormula(const TipObject& object) {
    switch (object.kind) {
    case TipObject::Kind::Graph:
        return Doc().Yfx[std::size_t(object.slot)].equation.DispType;
    case TipObject::Kind::Implicit:
        return Doc().Cfn[std::size_t(object.slot)].equation.DispType;
    case TipObject::Kind::Point: {
        const TPointFunction& p = Doc().Pnt[std::size_t(object.slot)];
        // The formula shown depends on the point's kind: Py for a horizontal line, px for a
        // vertical line, Pr for a polar curve, and pV for every other kind.
        switch (p.kind) {
        case PointKind::HorizontalLine:
            return p.Py.DispType;
        case PointKind::VerticalLine:
            return p.px.DispType;
        case PointKind::PolarCurve:
            return p.Pr.DispType;
        default:
            return p.pV.DispType;
        }
    }
    case TipObject::Kind::None:
        break;
    }
    return {};
}

QImage TipPicture(const TipObject& object) {
    if (object.kind == TipObject::Kind::None) return {};
    const QString name = TipName(object);
    const QFont font = NameFont(object);
    const QFontMetrics metrics(font);
    const FormulaLayout formula = FitFormula(TipFormula(object), kTipPixels, kMaxTipHeight);
    // Three extra pixels separate the name from the formula.
    const int nameWidth = metrics.horizontalAdvance(name) + 3;
    // above() is negated before the comparison, and the larger of the font's ascent and the
    // formula's extent over the baseline wins. With an ascent of 16 and above() of -24, the top
    // part is 24 pixels.
    const int above = std::max(metrics.ascent(), -formula.above());
    const int below = std::max(metrics.descent(), formula.below());
    QImage image(nameWidth + formula.width() + 2 * kMargin, above + below + 2 * kMargin,
                 QImage::Format_RGB32);
    image.fill(kTipGround);
    QPainter painter(&image);
    painter.setPen(Qt::gray);
    // The rectangle is shrunk by one pixel so the frame's right and bottom edges fall inside the
    // image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    const int baseline = kMargin + above;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kMargin, baseline, name);
    DrawFormula(painter, QPointF(kMargin + nameWidth, baseline), formula, Qt::black);
    return image;
}

} // namespace veltar
