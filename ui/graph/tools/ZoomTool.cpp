/*
 * Runs the zoom tool on the graph view: it reads mouse events and sets the cursor and status hint,
 * and it either starts a pan or starts a zoom gesture. Right and middle presses always pan. A left
 * press asks ZoomTypeAt whether it pans or zooms, given the press point, the view area and Shift.
 * While zooming_ is set, ZoomGesture tracks the frame, and paintOverlay draws a preview of the
 * result instead of the guides. On release the gesture's area goes to the controller, but only
 * when the gesture reports a change.
 */
#include "ui/graph/tools/ZoomTool.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

namespace {

// Hover hints shown with each zoom type, picked by HintOf: one for Box, one for Move and one for
// any handle type.
const QString kBoxHint = QStringLiteral("拡大：drag\r移動：Shift+drag\r縮小：端からdrag");
const QString kHandleHint = QStringLiteral("縮小：drag\r移動：Shift+drag\r拡大：内部でdrag");
const QString kMoveHint = QStringLiteral("移動：drag");

// Both picks a diagonal by quadrant: in a 400×300 area, (50,40) lies left and above the centre, so
// the tests agree and SizeFDiagCursor is chosen, while (350,40) gets SizeBDiagCursor.
Qt::CursorShape CursorOf(ZoomType type, QPoint pos, QSize area) {
    switch (type) {
    case ZoomType::Both:
        return (pos.x() < area.width() / 2) == (pos.y() < area.height() / 2) ? Qt::SizeFDiagCursor
                                                                             : Qt::SizeBDiagCursor;
    case ZoomType::XOnly:
        return Qt::SizeHorCursor;
    case ZoomType::YOnly:
        return Qt::SizeVerCursor;
    case ZoomType::Move:
        return Qt::SizeAllCursor;
    case ZoomType::Box:
        break;
    }
    return Qt::CrossCursor;
}

const QString& HintOf(ZoomType type) {
    return type == ZoomType::Box ? kBoxHint : type == ZoomType::Move ? kMoveHint : kHandleHint;
}

} // namespace

ZoomTool::ZoomTool(ToolContext& context) : GraphTool(context) {}

// Uses the plane's VHigh on each axis as the view area's width and height, so the guides and
// ZoomTypeAt cover the whole plotted area.
QSize ZoomTool::area() const {
    const ScaleT& plane = context_.controller.plane();
    return {plane.x.VHigh, plane.y.VHigh};
}

void ZoomTool::press(const ToolEvent& e) {
    const bool left = e.button == Qt::LeftButton;
    // Other buttons are ignored, so no drag state is started.
    if (!left && e.button != Qt::RightButton && e.button != Qt::MiddleButton) return;
    const ZoomType type = left ? ZoomTypeAt(e.pos, area(), e.shift()) : ZoomType::Move;
    // A pan leaves zooming_ false, so move and release give the pan priority.
    if (type == ZoomType::Move) {
        pan_.start(e.pos);
        return;
    }
    zooming_ = true;
    gesture_.start(type, e.pos, area());
}

void ZoomTool::hover(const ToolEvent& e) {
    const ZoomType type = ZoomTypeAt(e.pos, area(), e.shift());
    context_.setCursor(CursorOf(type, e.pos, area()));
    context_.showHint(HintOf(type));
}

void ZoomTool::move(const ToolEvent& e) {
    if (pan_.active()) {
        pan_.move(e.pos);
        context_.repaint();
        return;
    }
    // With no drag under way a move is a hover, and the cursor and hint follow the pointer.
    if (!zooming_) return hover(e);
    gesture_.moveTo(e.pos, e.shift(), e.ctrl());
    double kx = 1, ky = 1;
    gesture_.factors(kx, ky);
    // Both factors are shown with two decimals, for example "x: ×1.50 , y: ×1.00" for a
    // horizontal-only stretch.
    context_.showHint(QStringLiteral("x: ×%1 , y: ×%2").arg(kx, 0, 'f', 2).arg(ky, 0, 'f', 2));
    context_.repaint();
}

void ZoomTool::release(const ToolEvent& e) {
    if (pan_.active()) {
        pan_.move(e.pos);
        // The pointer's last position is applied before finishing, so the pan lands where the
        // button was released.
        pan_.finish(context_.controller);
        context_.repaint();
        return;
    }
    if (!zooming_) return;
    zooming_ = false;
    // The hint is cleared and the view repainted before the area changes, so the preview and the
    // factor text don't outlive the gesture.
    context_.showHint(QString());
    context_.repaint();
    // A drag that ends without changing the area sets nothing, so no area step is recorded.
    if (!gesture_.changesArea()) return;
    const ZoomArea a = gesture_.area(context_.controller.plane());
    context_.controller.setArea(a.xLow, a.yLow, a.xHigh, a.yHigh);
}

void ZoomTool::paintGuides(QPainter& painter) const {
    const QSize size = area();
    painter.save();
    // XOR drawing keeps the frame and handles visible over any graph colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(
        QPen(QColor(0x20, 0x20, 0x20), kGuideFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x60, 0x60, 0x60));
    // Each handle is a 9×9 square centred on its position: the offset of 4 leaves 4 pixels on each
    // side of the centre pixel.
    for (const QPoint& h : HandlePositions(size)) painter.drawRect(QRect(h - QPoint(4, 4), QSize(9, 9)));
    painter.restore();
}

void ZoomTool::paintPreview(QPainter& painter) const {
    const QImage& picture = context_.controller.plane().GraphLayers[0];
    const QRectF whole(QPointF(0, 0), QSizeF(picture.size()));
    const QRectF f = gesture_.frame();
    painter.save();
    if (gesture_.type() == ZoomType::Box) {
        // The part inside the frame, as it will fill the area.
        painter.drawImage(whole, picture, f);
    } else {
        // The whole picture, as it will lie in the frame.
        painter.fillRect(whole, Qt::white);
        // The white fill covers the graph outside the frame while the shrunken picture is drawn
        // into the frame.
        painter.drawImage(f, picture, whole);
    }
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // Inset by one pixel so the right and bottom edges of the dashed border stay inside the
    // picture.
    painter.drawRect(whole.adjusted(0, 0, -1, -1));
    painter.restore();
}

void ZoomTool::paintOverlay(QPainter& painter) {
    pan_.paintOverlay(context_.controller, painter);
    // The guides are hidden once a pan has moved, so they don't sit over the shifted picture.
    if (zooming_)
        paintPreview(painter);
    else if (!pan_.moved())
        paintGuides(painter);
}

void ZoomTool::leave() {
    // Leaving drops a zoom gesture without setting its area, but finishes an active pan with its
    // last position.
    zooming_ = false;
    if (pan_.active()) pan_.finish(context_.controller);
}

} // namespace veltar
