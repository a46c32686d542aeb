#pragma once
// The graph window's paint box: shows the composed picture of the coordinate
// plane (layer 0 of the controller's plane) at its top-left corner, white beyond it.

#include <QWidget>

namespace veltar {

class DocumentController;

class GraphPaintBox : public QWidget {
    Q_OBJECT

public:
    GraphPaintBox(DocumentController& controller, QWidget* parent = nullptr);

signals:
    // The box got a new size; the window rebuilds the drawing area for it.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DocumentController& controller_;
};

} // namespace veltar
