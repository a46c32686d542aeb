/*
 * A white widget that paints layer 0 of the graph plane at its top-left corner and emits `resized`
 * on every resize.
 */
#include "ui/GraphPaintBox.h"

#include "plot/pipeline/ScaleT.h"

#include <QPainter>

namespace veltar {

GraphPaintBox::GraphPaintBox(QWidget* parent) : QWidget(parent) {
    // The white background shows wherever layer 0 does not cover the widget.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void GraphPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, GraphScale().GraphLayers[0]);
}

void GraphPaintBox::resizeEvent(QResizeEvent*) {
    emit resized();
}

} // namespace veltar
