#include "plot/pipeline/VectorPicture.h"

#include "plot/afterimages/Afterimages.h"
#include "plot/axes/AxisColours.h"
#include "plot/graphs/YfxGraph.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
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

template <typename Hook, typename... Args> void Run(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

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
    canvas.setPen(Qt::white);
    canvas.drawText(10, 10, QStringLiteral("OK"));
    PipelineHooks& h = plane.hooks;
    DrawBPnt(plane, canvas, true);
    Run(h.drawAxes, plane, canvas);
    Run(h.drawFigures, plane, canvas, afterimage);
    Run(h.drawLoci, plane, canvas, afterimage);
    Run(h.drawLocusEquations, plane, canvas, afterimage);
    DrawYfxGraph(plane, canvas, afterimage, false, false);
    Run(h.drawPoints, plane, canvas, afterimage);
    Run(h.drawImplicitFunctionsOnto, plane, canvas);
    Run(h.drawPointMarksOnTop, plane, canvas);
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Run(h.drawStickers, plane, canvas);
    Run(h.drawBackground, plane, canvas);
    canvas.setBrush(Qt::NoBrush);
    plane.changes.ClearChanges();
}

} // namespace veltar
