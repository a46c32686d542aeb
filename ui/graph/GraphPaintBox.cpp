#include "ui/graph/GraphPaintBox.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

#include <QPainter>

namespace veltar {

GraphPaintBox::GraphPaintBox(DocumentController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void GraphPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, controller_.plane().GraphLayers[0]);
}

void GraphPaintBox::resizeEvent(QResizeEvent*) {
    emit resized();
}

} // namespace veltar
