#include "plot/pipeline/VectorPicture.h"

#include "plot/afterimages/Afterimages.h"
#include "plot/axes/Axes.h"
#include "plot/axes/AxisColours.h"
#include "plot/implicit/CfnGraph.h"
#include "plot/pipeline/DrawingStages.h"
#include "plot/pipeline/PlaneHost.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/points/PointGraph.h"
#include "plot/raster/LinePrimitives.h"

#include <QPainter>
#include <QPicture>

namespace veltar {
namespace {

// Puts the resolution factor and the screen's grid colour back however the drawing ends.
class ResolutionScope {
public:
    ResolutionScope(int factor, GridOutput grid) {
        Plot().ResolutionFactor = factor;
        UseGridColourFor(grid);
    }
    ~ResolutionScope() {
        Plot().ResolutionFactor = 1;
        UseGridColourFor(GridOutput::Screen);
    }
};

} // namespace

QSize VectorPictureSize(const ScaleT& plane, int resolutionFactor) {
    return {plane.x.VHigh * resolutionFactor + 1, plane.y.VHigh * resolutionFactor + 1};
}

void GetMetaData(ScaleT& plane, QPaintDevice& device, int resolutionFactor, GridOutput grid,
                 bool whiteGround) {
    ResolutionScope scope(resolutionFactor, grid);
    const QSize size = VectorPictureSize(plane, resolutionFactor);
    QPicture throwaway;
    QPainter afterimage(&throwaway);
    QPainter canvas(&device);
    canvas.setClipRect(0, 0, size.width(), size.height());
    SetMaskMode(canvas);
    plane.changes.MarkAreaChanged();
    if (whiteGround) canvas.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    // Every vector picture the program writes begins with a white "OK" at
    // (10, 10): invisible on the white page, it is the picture's first text
    // record, so a picture is never empty of records and its files, pasted
    // into other programs, keep the same record sequence as before.
    canvas.setPen(Qt::white);
    canvas.drawText(10, 10, QStringLiteral("OK"));
    DrawBPnt(plane, canvas, true);
    if (plane.drawsAxes) SetAxes(plane, canvas);
    DrawObjectStages(plane, canvas, afterimage, DrawingPass::Picture);
    printCfnGraph(plane, canvas, afterimage, CanvasTargets::GraphAndFlaggedAfterimages);
    DrawPntGraph2(plane, canvas);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Host().drawStickers(plane, canvas);
    Host().drawOverlays(plane, canvas);
    canvas.setBrush(Qt::NoBrush);
    plane.changes.ClearChanges();
}

} // namespace veltar
