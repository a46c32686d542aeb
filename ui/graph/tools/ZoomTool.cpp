#include "ui/graph/tools/ZoomTool.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

#include <algorithm>
#include <cmath>

namespace veltar {

double ZoomBoxFactor(double distance, int width) {
    return std::min(std::max(std::exp(5 * (distance - 30) / std::max(1, width)), 1.0), 10.0);
}

ZoomTool::ZoomTool(ToolContext& context) : GraphTool(context) {}

void ZoomTool::press(const ToolEvent& e) {
    if (e.button == Qt::RightButton || e.button == Qt::MiddleButton ||
        (e.button == Qt::LeftButton && e.shift())) {
        pan_.start(e.pos);
        return;
    }
    if (e.button != Qt::LeftButton) return;
    zooming_ = true;
    start_ = last_ = e.pos;
    dirX_ = dirY_ = 0;
}

void ZoomTool::move(const ToolEvent& e) {
    if (pan_.active()) {
        pan_.move(e.pos);
        context_.repaint();
        return;
    }
    if (!zooming_) {
        context_.showHint(QStringLiteral("拡大：drag\r移動：Shift+drag\r縮小：端からdrag"));
        return;
    }
    last_ = e.pos;
    ctrl_ = e.ctrl();
    const QPoint d = last_ - start_;
    if (dirX_ == 0 && std::abs(d.x()) > 15) dirX_ = d.x() > 0 ? 1 : -1;
    if (dirY_ == 0 && std::abs(d.y()) > 15) dirY_ = d.y() > 0 ? 1 : -1;
    double kx = 1, ky = 1;
    factors(kx, ky);
    context_.showHint(QStringLiteral("x: ×%1 , y: ×%2").arg(kx, 0, 'f', 2).arg(ky, 0, 'f', 2));
    context_.repaint();
}

void ZoomTool::factors(double& kx, double& ky) const {
    const int width = context_.controller.plane().x.VHigh;
    const double dx = std::abs(last_.x() - start_.x()), dy = std::abs(last_.y() - start_.y());
    kx = ZoomBoxFactor(dx, width);
    ky = ZoomBoxFactor(dy, width);
    const int sideX = last_.x() >= start_.x() ? 1 : -1, sideY = last_.y() >= start_.y() ? 1 : -1;
    if (sideX != (dirX_ == 0 ? 1 : dirX_)) kx = 1 / kx;
    if (sideY != (dirY_ == 0 ? 1 : dirY_)) ky = 1 / ky;
    if (dy < dx / 10 + 30)
        ky = 1;
    else if (dx < dy / 10 + 30)
        kx = 1;
    else if (!ctrl_)
        kx = ky = std::max(kx, ky);
}

QRectF ZoomTool::frame() const {
    const ScaleT& plane = context_.controller.plane();
    double kx = 1, ky = 1;
    factors(kx, ky);
    const double px = start_.x(), py = start_.y();
    return QRectF(px - px / kx, py - py / ky, plane.x.VHigh / kx, plane.y.VHigh / ky);
}

void ZoomTool::release(const ToolEvent&) {
    if (pan_.active()) {
        pan_.finish(context_.controller);
        context_.repaint();
        return;
    }
    if (!zooming_) return;
    zooming_ = false;
    double kx = 1, ky = 1;
    factors(kx, ky);
    context_.showHint(QString());
    context_.repaint();
    if (kx == 1 && ky == 1) return;
    const ScaleT& plane = context_.controller.plane();
    const QRectF f = frame();
    context_.controller.setArea(plane.x.VtoWE(f.left()), plane.y.VtoWE(f.bottom()), plane.x.VtoWE(f.right()),
                                plane.y.VtoWE(f.top()));
}

void ZoomTool::paintOverlay(QPainter& painter) {
    pan_.paintOverlay(context_.controller, painter);
    if (!zooming_) return;
    const QImage& picture = context_.controller.plane().GraphLayers[0];
    const QRectF f = frame();
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size())), picture, f);
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.drawRect(QRectF(QPointF(0, 0), QSizeF(picture.size())).adjusted(0, 0, -1, -1));
}

void ZoomTool::leave() {
    zooming_ = false;
    if (pan_.active()) pan_.finish(context_.controller);
}

} // namespace veltar
