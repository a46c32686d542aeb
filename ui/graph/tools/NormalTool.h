#pragma once
// Mouse mode 0: hovering shows what can be dragged; a left drag moves a
// point (snapped; a curve point along its curve by its parameter), a
// circle's radius or a line's offset, a whole connected figure, or an end of
// the integral interval (set at release), as one undo step; the right or middle button, or Shift
// with the left, pans; a right click that does not move opens the context
// menu.  At release the script blocks marked for mouse-up run.

#include "ui/graph/tools/GraphTool.h"
#include "ui/graph/tools/PanDrag.h"

#include <functional>

namespace veltar {

// What a left press in mode 0 would drag.
struct DragTarget {
    enum class Kind { None, IntervalEnd, Point, Radius, Figure } kind = Kind::None;
    int slot = 0; // point slot, figure number, or 1 (start) / 2 (end) of the interval
};

// The hover priority: an end of the integral interval, a draggable point
// (a curve point along its curve), a circle or line whose radius may be
// dragged, a draggable connected figure.
DragTarget FindDragTarget(DocumentController& controller, QPoint pos);

class NormalTool : public GraphTool {
public:
    using ContextMenu = std::function<void(QPoint)>;
    NormalTool(ToolContext& context, ContextMenu contextMenu);

    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    void paintOverlay(QPainter& painter) override;
    void leave() override;

private:
    void drag(const ToolEvent& e);
    void dragPoint(const ToolEvent& e);
    void endDrag();

    ContextMenu contextMenu_;
    PanDrag pan_;
    DragTarget target_;
    bool dragging_ = false;
    QPoint pressed_, last_;
};

} // namespace veltar
