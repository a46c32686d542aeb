#pragma once
// A project with one graph, written through the document, for the tests that
// open or export projects: y1 = x^2/4 in red on x -5..5 and y -3.75..3.75,
// without axes, grid, ticks or scale numbers, so that the picture is white
// wherever the curve does not pass.

#include "document/Document.h"
#include "document/DocumentReset.h"
#include "document/ProjectFile.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cmath>

namespace veltar::testing {

inline const QColor kGraphColour(255, 0, 0);
inline constexpr double kGraphXLow = -5, kGraphXHigh = 5, kGraphYLow = -3.75, kGraphYHigh = 3.75;

// The curve's y at x.
inline double GraphY(double x) {
    return x * x / 4;
}

// Resets the document to a new drawing holding the graph project with a
// drawing area of `area` pixels (AreaRectify off, so the ranges stay exact)
// and saves it as `projectPath` + ".vlt".  The document stays as written.
inline bool SaveGraphProject(const QString& projectPath, QSize area) {
    ResetDocumentLayer();
    Document& d = TheDocument();
    d.options.AreaRectify = false;
    TEquationFunction& graph = Doc().Yfx[1];
    graph.equation.TextType = u"x^2/4";
    graph.Colorno = 0x0000FF; // red, as the document stores colours (blue in the high byte)
    for (AxisState* axis : {&d.xAxis, &d.yAxis}) {
        axis->AxesVisible = axis->ScaleVisible = axis->SvalueVisible = false;
        axis->ScaleGuideVisible = axis->Scalesubvisible = false;
    }
    d.xAxis.VHigh = area.width();
    d.yAxis.VHigh = area.height();
    d.xAxis.Low = kGraphXLow;
    d.xAxis.High = kGraphXHigh;
    d.yAxis.Low = kGraphYLow;
    d.yAxis.High = kGraphYHigh;
    d.ProjectPath = projectPath;
    return SaveProjectFile().ok;
}

// The pixel of world point (x, y) on a drawing area of `area` pixels showing the project's ranges.
inline QPoint GraphPixel(QSize area, double x, double y) {
    return {int(std::lround((x - kGraphXLow) / (kGraphXHigh - kGraphXLow) * area.width())),
            int(std::lround((kGraphYHigh - y) / (kGraphYHigh - kGraphYLow) * area.height()))};
}

} // namespace veltar::testing
