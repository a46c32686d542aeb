/*
 * Paints the graph window's extras onto a plane: the document's background picture, decoded and
 * cached until its bytes change, then the free pen's strokes.
 */
#include "ui/graph/GraphOverlays.h"

#include "document/Document.h"
#include "plot/overlays/Background.h"
#include "plot/pipeline/ScaleT.h"

namespace veltar {

const QImage& GraphOverlays::backgroundPicture() {
    const Document& d = TheDocument();
    // The picture is decoded again only when the document's byte stream differs from the cached
    // one.
    if (d.BGImageStream != decodedBytes_) {
        decodedBytes_ = d.BGImageStream;
        decoded_ = QImage::fromData(decodedBytes_);
    }
    return decoded_;
}

void GraphOverlays::draw(ScaleT& plane, QPainter& painter) {
    const Document& d = TheDocument();
    if (d.HasBGImage)
        if (auto* layer = dynamic_cast<QImage*>(painter.device()))
            SetBackGround(*layer, backgroundPicture(), d.BGStretchOn ? d.options.BGMode : 0);
    pen_.DrawAll(plane, painter);
}

} // namespace veltar
