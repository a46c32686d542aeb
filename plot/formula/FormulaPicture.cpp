/*
 * Renders a formula into its own RGB32 image. The caption's width, plus half a digit and 2 pixels,
 * sets where the formula starts; FitToPicture picks the image height and may shrink the formula;
 * the formula is then drawn with its baseline placed to centre it vertically. The caption is
 * always measured, so the formula's start is the same whether or not it is shown.
 */
#include "plot/formula/FormulaPicture.h"

#include "engine/values/Numeric.h"
#include "plot/labels/TextMeasure.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace veltar {
namespace {

const QColor kCaptionGreen(0, 128, 0);

// Fits the formula to the picture and returns the picture's height.
int FitToPicture(const FormulaPictureRequest& request, FormulaLayout& layout) {
    layout = LayoutFormula(request.dispType, request.size, request.bold);
    const int needed = layout.neededHeight();
    // A fixed height is kept as it is, and the formula is refitted only when it needs more.
    if (request.fixedHeight) {
        if (needed > request.height)
            layout = FitFormula(request.dispType, request.size, request.height, request.bold);
        return request.height;
    }
    // With height 40 and maxScale 2.5 the limit is 100. A formula needing 120 is refitted to 100
    // and the picture is 100 high; one needing 70 gives 70; one needing 30 keeps 40.
    const int allowed = RoundHalfUp(request.height * request.maxScale);
    if (allowed < needed) {
        layout = FitFormula(request.dispType, request.size, allowed, request.bold);
        return allowed;
    }
    return std::max(request.height, needed);
}

} // namespace

FormulaPicture DrawFormulaPicture(const FormulaPictureRequest& request) {
    const QFont captionFont = CellFont(kSerifFamily, request.size);
    const QFontMetrics metrics(captionFont);
    // An empty caption is measured as one blank, so the formula is still set a little way in.
    const QString caption = request.caption.isEmpty() ? QStringLiteral(" ") : request.caption;
    const int start = metrics.horizontalAdvance(caption) + metrics.horizontalAdvance(u'8') / 2 + 2;

    FormulaPicture picture;
    // The image is at least 1 pixel high even when the request asks for a height of 0.
    const int height = std::max(1, FitToPicture(request, picture.layout));
    const FormulaLayout& layout = picture.layout;
    // With height 60, above −30 and below 10 the baseline is (60 + 30 − 10 + 1) / 2 = 40, so the
    // formula spans rows 10 to 50; the +1 rounds odd differences down the image.
    picture.origin = QPoint(start, (height - layout.above() - layout.below() + 1) / 2);
    picture.image =
        QImage(start + layout.width() + RoundHalfUp(layout.size / 4.0), height, QImage::Format_RGB32);
    picture.image.fill(request.background);
    QPainter painter(&picture.image);
    if (request.showCaption) {
        painter.setFont(captionFont);
        painter.setPen(kCaptionGreen);
        // The caption's baseline is placed at its ascent, so its top sits at the image's top edge.
        painter.drawText(QPoint(2, metrics.ascent()), request.caption);
    }
    DrawFormula(painter, QPointF(picture.origin), layout, request.colour);
    return picture;
}

} // namespace veltar
