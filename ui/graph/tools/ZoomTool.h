#pragma once
// Mouse mode 1: a left drag from a point enlarges the area around it (the
// frame shows the part that will fill the area, the factors in the status
// bar); Shift with the left, the right or the middle button moves the area.

#include "ui/graph/tools/GraphTool.h"
#include "ui/graph/tools/PanDrag.h"

namespace veltar {

// The zoom-box factor along one axis for a drag of `distance` pixels on a
// drawing area `width` pixels wide: exp(5 (d - 30) / width) within 1..10.
double ZoomBoxFactor(double distance, int width);

class ZoomTool : public GraphTool {
public:
    explicit ZoomTool(ToolContext& context);

    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    void paintOverlay(QPainter& painter) override;
    void leave() override;

    // The frame for the current drag, view pixels.
    QRectF frame() const;

private:
    void factors(double& kx, double& ky) const;

    PanDrag pan_;
    bool zooming_ = false;
    QPoint start_, last_;
    int dirX_ = 0, dirY_ = 0; // fixed by the first movement beyond 15 pixels
    bool ctrl_ = false;
};

} // namespace veltar
