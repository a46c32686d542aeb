#pragma once
// Mouse mode 6, the free pen: a left drag draws a stroke in the chosen
// colour and width numbers; releasing resamples it and redraws.  A right
// drag, or Shift with the left, draws an eraser rectangle whose pen points
// are removed at release.

#include "plot/overlays/FreePen.h"
#include "ui/graph/tools/GraphTool.h"

namespace veltar {

class PenTool : public GraphTool {
public:
    PenTool(ToolContext& context, TfreePen& pen);

    void setColour(int colorno) { colorno_ = std::uint8_t(colorno); }
    void setWidth(int width) { width_ = std::uint8_t(width); }

    void press(const ToolEvent& e) override;
    void move(const ToolEvent& e) override;
    void release(const ToolEvent& e) override;
    void paintOverlay(QPainter& painter) override;

private:
    void addAt(QPoint pos);

    TfreePen& pen_;
    std::uint8_t colorno_ = 3;
    std::uint8_t width_ = 1;
    bool drawing_ = false;
    bool erasing_ = false;
    QPoint eraseStart_, eraseEnd_;
};

} // namespace veltar
