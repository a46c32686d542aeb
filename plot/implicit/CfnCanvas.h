#pragma once
// Where one implicit function is drawn: the graph and afterimage canvases,
// the graph layer's pixels on screen (the region is written straight into
// them), and the flags of the drawing.

#include <QImage>
#include <QPainter>

namespace veltar {

struct CfnCanvas {
    QPainter* graph = nullptr;
    QPainter* afterimage = nullptr;
    QImage* graphImage = nullptr; // the layer under `graph`; null when printing
    bool AImageOn = false;
    bool AimageOnly = false;
    bool printoutQ = false;
};

} // namespace veltar
