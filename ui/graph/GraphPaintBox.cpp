/*
 * Shows layer 0 of the controller's plane, or a stretched part of it while a preview rectangle is
 * set, with the active tool's marks painted last. Mouse presses, moves and releases become
 * ToolEvents for the tool. Wheel turns and pointer positions go out as signals. The tool and the
 * preview each trigger a repaint when set.
 */
#include "ui/graph/GraphPaintBox.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"
#include "ui/graph/tools/GraphTool.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace veltar {

namespace {

ToolEvent ToolEventOf(const QMouseEvent& event) {
    return {event.position().toPoint(), event.button(), event.buttons(), event.modifiers()};
}

} // namespace

GraphPaintBox::GraphPaintBox(DocumentController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    // Auto-fill with a white window colour paints the area beyond layer 0 white.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    // Tracking delivers moves with no button held, so the position signal and the tool see hover
    // too.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void GraphPaintBox::setTool(GraphTool* tool) {
    tool_ = tool;
    update();
}

void GraphPaintBox::setPreview(const QRectF& source) {
    preview_ = source;
    update();
}

void GraphPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& picture = controller_.plane().GraphLayers[0];
    if (preview_.isEmpty()) {
        painter.drawImage(0, 0, picture);
    } else {
        painter.fillRect(rect(), Qt::white);
        // The `preview_` part of layer 0 is scaled into a rectangle of layer 0's own size at the
        // origin.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size())), picture, preview_);
    }
    if (tool_) tool_->paintOverlay(painter);
}

void GraphPaintBox::resizeEvent(QResizeEvent*) {
    emit resized();
}

void GraphPaintBox::mousePressEvent(QMouseEvent* event) {
    if (tool_) tool_->press(ToolEventOf(*event));
}

void GraphPaintBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMovedTo(event->position().toPoint());
    if (tool_) tool_->move(ToolEventOf(*event));
}

void GraphPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (tool_) tool_->release(ToolEventOf(*event));
}

void GraphPaintBox::wheelEvent(QWheelEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A wheel position outside the box is neither signalled nor accepted here.
    if (!rect().contains(pos)) return;
    emit wheelTurned(event->angleDelta().y(), pos);
    event->accept();
}

} // namespace veltar
