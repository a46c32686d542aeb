#pragma once
// Mouse modes 4, 5 and 7: a cross-hair follows the mouse (caught by a point
// under it or by snapping); a left click plots a new point (mode 7) or hands
// the clicked or newly created point's letter to the figure dialog (modes 4
// and 5); a right click returns to mode 0.

#include "engine/values/Extended.h"
#include "ui/graph/tools/GraphTool.h"

namespace veltar {

// Receives the vertices picked in modes 4 and 5 (the figure dialog).
class VertexPicker {
public:
    virtual ~VertexPicker() = default;
    // The letter of the picked point, or "x" / "y" for an axis.
    virtual void vertexPicked(char16_t letter) = 0;
};

class PlotTool : public GraphTool {
public:
    // `picker` is used in modes 4 and 5 (may be null: then the controller's
    // vertexPicked participant, the open figure dialog, receives the vertices).
    // In mode 7 the open point dialog (the pointPicked participant) takes a
    // click before a point is plotted.
    PlotTool(ToolContext& context, VertexPicker* picker);

    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void paintOverlay(QPainter& painter) override;
    void leave() override { crossOn_ = false; }

    // The last point slot created (the next plot starts after it).
    int lastPoint() const { return lastpoint1_; }

private:
    struct Aim {
        QPoint view;
        Extended wx = 0, wy = 0;
        int pointUnder = 0; // slot, axis code or 0
    };
    Aim aimAt(const ToolEvent& e) const;
    void plotAt(const Aim& aim);
    void pickAt(const Aim& aim);

    VertexPicker* picker_;
    QPoint cross_;
    bool crossOn_ = false;
    int lastpoint1_ = 0;
};

} // namespace veltar
