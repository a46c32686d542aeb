#pragma once
// What the graph window adds over the composed picture: the background
// picture (through the white pixels) and the free pen's strokes.  Drawn by
// the controller's drawOverlays participant, so the screen, picture files
// and vector pictures all get them.

#include "plot/overlays/FreePen.h"

#include <QByteArray>
#include <QImage>

namespace veltar {

class ScaleT;

class GraphOverlays {
public:
    TfreePen& pen() { return pen_; }
    // Draws the background picture (on images only) and the pen strokes.
    void draw(ScaleT& plane, QPainter& painter);

private:
    const QImage& backgroundPicture();

    TfreePen pen_;
    QByteArray decodedBytes_;
    QImage decoded_;
};

} // namespace veltar
