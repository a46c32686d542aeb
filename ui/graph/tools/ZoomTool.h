#pragma once
// Mouse mode 1: guides show the frame and its eight handles; a left drag
// from inside enlarges the area around the press point (the zoom box), a
// drag from a handle shrinks it (x only, y only, or both), a drag from the
// centre, with Shift, the right or the middle button moves it.  While
// dragging, a preview shows the picture as it will be and the status bar the
// factors; the release sets the area as one area-history step.

#include "ui/graph/tools/GraphTool.h"
#include "ui/graph/tools/PanDrag.h"
#include "ui/graph/tools/ZoomGesture.h"

namespace veltar {

class ZoomTool : public GraphTool {
public:
    explicit ZoomTool(ToolContext& context);

    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    void paintOverlay(QPainter& painter) override;
    void leave() override;

    // The frame for the current drag, view pixels.
    QRectF frame() const { return gesture_.frame(); }

private:
    QSize area() const;
    void hover(const ToolEvent& e);
    void paintGuides(QPainter& painter) const;
    void paintPreview(QPainter& painter) const;

    PanDrag pan_;
    ZoomGesture gesture_;
    bool zooming_ = false;
};

} // namespace veltar
