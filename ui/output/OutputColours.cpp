/*
 * Maps stored mode numbers to output modes, and tells which modes draw the vector picture and with
 * which grid colour.
 */
#include "ui/output/OutputColours.h"

namespace veltar {

// Only 0, 3, 10 and 11 are modes; the callers fall back on a default for nullopt.
std::optional<OutputMode> OutputModeOf(int number) {
    switch (number) {
    case 0:
        return OutputMode::ScreenCapture;
    case 3:
        return OutputMode::WholeProgram;
    case 10:
        return OutputMode::HighQualityColour;
    case 11:
        return OutputMode::HighQualityMonochrome;
    default:
        return std::nullopt;
    }
}

bool IsVectorMode(OutputMode mode) {
    return mode == OutputMode::HighQualityColour || mode == OutputMode::HighQualityMonochrome;
}

GridOutput GridFor(OutputMode mode) {
    return mode == OutputMode::HighQualityMonochrome ? GridOutput::Monochrome : GridOutput::Export;
}

// A MonochromeScope is built only when monochrome; otherwise the optional stays empty.
OutputColourScope::OutputColourScope(bool monochrome) {
    if (monochrome) monochrome_.emplace();
}

} // namespace veltar
