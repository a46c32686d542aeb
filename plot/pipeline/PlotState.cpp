/*
 * One lazily made PlotState; ResetPlotState overwrites it with defaults.
 */
#include "plot/pipeline/PlotState.h"

namespace veltar {

PlotState& Plot() {
    static PlotState state;
    return state;
}

void ResetPlotState() {
    Plot() = PlotState{};
}

} // namespace veltar
