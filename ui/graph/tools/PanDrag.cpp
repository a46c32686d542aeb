/*
 * Tracks a pan from press to release. start and move only record pixels. paintOverlay draws layer
 * 0 shifted by the offset on a white ground. finish converts the pixel offset into world units and
 * sets the shifted area through the controller.
 */
#include "ui/graph/tools/PanDrag.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

void PanDrag::start(QPoint pos) {
    start_ = last_ = pos;
    active_ = true;
}

bool PanDrag::finish(DocumentController& controller) {
    const bool wasMoved = moved();
    active_ = false;
    if (!wasMoved) return false;
    const ScaleT& plane = controller.plane();
    const Extended dx = plane.x.VtoWRE(last_.x() - start_.x());
    const Extended dy = plane.y.VtoWRE(last_.y() - start_.y());
    return controller.setArea(plane.x.Low - dx, plane.y.Low + dy, plane.x.High - dx, plane.y.High + dy);
}

void PanDrag::paintOverlay(DocumentController& controller, QPainter& painter) const {
    if (!moved()) return;
    const QImage& picture = controller.plane().GraphLayers[0];
    painter.fillRect(QRect(QPoint(0, 0), picture.size()), Qt::white);
    painter.drawImage(last_ - start_, picture);
}

} // namespace veltar
