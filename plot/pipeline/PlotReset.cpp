/*
 * Restores every process-wide plot state to its start values.
 */
#include "plot/pipeline/PlotReset.h"

#include "document/DocumentReset.h"
#include "plot/axes/AxisColours.h"
#include "plot/figures/FigureList.h"
#include "plot/labels/IntervalOverlay.h"
#include "plot/pipeline/PaintingThread.h"
#include "plot/pipeline/PlaneHost.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

namespace veltar {

void ResetPlotLayer() {
    SetPlaneHost(nullptr);
    ResetDocumentLayer();
    ResetPlotState();
    Screen() = ScreenFactors{};
    ResetAxisColours();
    IntervalHost() = IntervalOverlayHost{};
    Segments() = TSegments{};
    // The new plane reads the document's axes, so the document layer is reset before it is made.
    ResetGraphScale();
    UsePaintingThread(true);
}

} // namespace veltar
