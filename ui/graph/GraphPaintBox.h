#pragma once
// The graph window's paint box: shows the composed picture of the coordinate
// plane (layer 0 of the controller's plane) at its top-left corner, white
// beyond it, with the active tool's temporary marks over it.  Mouse presses,
// moves and releases go to the active tool; the wheel and the mouse position
// go to the window through signals.

#include <QWidget>

namespace veltar {

class DocumentController;
class GraphTool;

class GraphPaintBox : public QWidget {
    Q_OBJECT

public:
    GraphPaintBox(DocumentController& controller, QWidget* parent = nullptr);

    // The tool that receives the mouse (not owned; null: none).
    void setTool(GraphTool* tool);
    // A picture shown instead of layer 0 (the wheel's preview): `source` of
    // layer 0 stretched over the box; an empty rectangle shows layer 0.
    void setPreview(const QRectF& source);

signals:
    // The box got a new size; the window rebuilds the drawing area for it.
    void resized();
    void wheelTurned(int delta, QPoint pos);
    void mouseMovedTo(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    DocumentController& controller_;
    GraphTool* tool_ = nullptr;
    QRectF preview_;
};

} // namespace veltar
