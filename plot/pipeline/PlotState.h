#pragma once
// Process-wide drawing state shared by every drawing routine.  ResetPlotState()
// restores the start values (tests use it between cases).

namespace veltar {

struct PlotState {
    // View coordinates are pixels times this factor: 1 on screen, larger while
    // a picture is drawn for export.
    int ResolutionFactor = 1;
    int PixelLimit() const { return 100000 * ResolutionFactor; }
};

PlotState& Plot();
void ResetPlotState();

} // namespace veltar
