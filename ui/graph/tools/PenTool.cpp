/*
 * Turns mouse events into free-pen strokes and erasures on the shared TfreePen. A press chooses
 * drawing or erasing, moves add world points or stretch the eraser rectangle, and release
 * resamples the stroke or removes the points in the rectangle, then asks for a redraw.
 */
#include "ui/graph/tools/PenTool.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

PenTool::PenTool(ToolContext& context, TfreePen& pen) : GraphTool(context), pen_(pen) {}

void PenTool::addAt(QPoint pos) {
    ScaleT& plane = context_.controller.plane();
    pen_.add(plane.x.VtoWE(pos.x()), plane.y.VtoWE(pos.y()), colorno_, width_);
}

void PenTool::press(const ToolEvent& e) {
    // Erasing is checked before plain drawing, so Shift with the left button erases.
    if (e.button == Qt::RightButton || (e.button == Qt::LeftButton && e.shift())) {
        erasing_ = true;
        eraseStart_ = eraseEnd_ = e.pos;
        return;
    }
    if (e.button != Qt::LeftButton) return;
    drawing_ = true;
    addAt(e.pos);
    context_.repaint();
}

void PenTool::move(const ToolEvent& e) {
    if (erasing_) eraseEnd_ = e.pos;
    if (drawing_) addAt(e.pos);
    if (erasing_ || drawing_) context_.repaint();
}

void PenTool::release(const ToolEvent&) {
    ScaleT& plane = context_.controller.plane();
    if (drawing_) pen_.Interpolate(plane);
    if (erasing_) pen_.remove(plane, eraseStart_.x(), eraseStart_.y(), eraseEnd_.x(), eraseEnd_.y());
    // A redraw is asked for only after an actual stroke or erasure; clearing both flags then
    // removes the overlay marks.
    if (drawing_ || erasing_) context_.controller.redrawNow(true);
    drawing_ = erasing_ = false;
    context_.repaint();
}

void PenTool::paintOverlay(QPainter& painter) {
    if (drawing_) {
        ScaleT& plane = context_.controller.plane();
        for (int i = pen_.drawOnIndex(); i < pen_.lastPointNo(); ++i) pen_.DrawPoint(plane, painter, i);
    }
    if (erasing_) {
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(Qt::white);
        // The XOR pen keeps the frame visible on any background, and normalized() keeps drags up
        // or to the left valid.
        painter.drawRect(QRect(eraseStart_, eraseEnd_).normalized());
        painter.restore();
    }
}

} // namespace veltar
