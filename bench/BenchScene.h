#pragma once
// What the plane benchmarks share: a fresh engine, document and plane, the
// drawing area of 1280 x 800 pixels showing -8..8 x -5..5, and the step of
// the parameter a that the parameter-step benchmarks time.

#include "document/Document.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "plot/pipeline/PlotReset.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

#include <string>

namespace veltar::bench {

inline void ResetScene() {
    ResetPlotLayer();
}

inline void Compile(TVeltarfunction& f, const std::u16string& text, int mode) {
    f.TextType = text;
    CompileText(f, mode, true);
}

// Sizes the drawing area and draws the scene once.
inline ScaleT& ShowScene() {
    ScaleT& plane = GraphScale();
    plane.SetViewSize(1280, 800);
    plane.SetArea(-8, -5, 8, 5, false);
    plane.changes.ObjectsChanged = true;
    plane.SetScales();
    return plane;
}

// a grows by 0.01 and the plane is redrawn (as the step button does; with
// pointsOnly, as dragging does, so that moving points leave traces).
inline void StepParameterA(ScaleT& plane, bool pointsOnly = false) {
    Doc().Prm(1).Value += 0.01L;
    plane.changes.ObjectsChanged = true;
    plane.changes.PointsOnlyChanged = pointsOnly;
    plane.changes.MarkChanged(tk::ParamA);
    plane.SetScales();
}

} // namespace veltar::bench
