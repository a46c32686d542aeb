#pragma once
// Moving the view with the mouse (the right or middle button, or Shift with
// the left): while dragging the picture follows the mouse as a preview; on
// release the area is shifted by the drag, as one area-history step.

#include <QPainter>
#include <QPoint>

namespace veltar {

class DocumentController;

class PanDrag {
public:
    void start(QPoint pos);
    void move(QPoint pos) { last_ = pos; }
    bool active() const { return active_; }
    bool moved() const { return active_ && last_ != start_; }
    // Sets the shifted area when the mouse moved; false when it did not.
    bool finish(DocumentController& controller);
    void paintOverlay(DocumentController& controller, QPainter& painter) const;

private:
    QPoint start_, last_;
    bool active_ = false;
};

} // namespace veltar
