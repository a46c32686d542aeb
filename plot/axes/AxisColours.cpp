/*
 * Holds two fixed colour schemes and a process-wide state that picks which grid colour applies.
 * Each colour query reads the scheme from the document's MeshColorNo at call time. For the grid
 * colour, the output kind and the reverse-display flag then adjust that scheme's colour.
 */
#include "plot/axes/AxisColours.h"

#include "document/Document.h"
#include "engine/values/Numeric.h"
#include "plot/pipeline/PlotState.h"

namespace veltar {
namespace {

constexpr MeshColourScheme kSchemes[] = {
    {0xD09090, 0xA03030, 0x303030, 0x2E2E2E},
    {0xD8D0D0, 0xD0D0D0, 0xD0D0D0, 0xD0D0D0},
};

int SchemeIndex(int meshColorNo) {
    // Only 1 maps to 1, so the index always stays inside the two-entry kSchemes.
    return meshColorNo == 1 ? 1 : 0;
}

const MeshColourScheme& SchemeInForce() {
    return MeshScheme(TheDocument().options.MeshColorNo);
}

} // namespace

const MeshColourScheme& MeshScheme(int meshColorNo) {
    return kSchemes[SchemeIndex(meshColorNo)];
}

AxisColourState& AxisColours() {
    // A function-local static, so it is built on first use and shared by every caller.
    static AxisColourState state;
    return state;
}

void ResetAxisColours() {
    AxisColours() = AxisColourState{};
}

void SetMeshColorNo(int meshColorNo) {
    // The stored option is normalised: for example 7 is stored as 0.
    TheDocument().options.MeshColorNo = SchemeIndex(meshColorNo);
    AxisColours().output = GridOutput::Screen;
}

void UseGridColourFor(GridOutput output) {
    AxisColours().output = output;
}

std::int32_t MeshColour() {
    const MeshColourScheme& scheme = SchemeInForce();
    switch (AxisColours().output) {
    case GridOutput::Export:
        return scheme.exportGrid;
    case GridOutput::Monochrome:
        return scheme.monochromeGrid;
    case GridOutput::Screen:
        break;
    }
    // Screen, and any value the switch does not list, give the screen grid colour.
    return scheme.screenGrid;
}

std::int32_t AxisColour() {
    return SchemeInForce().axis;
}

std::int32_t Darken(std::int32_t bgr) {
    std::int32_t out = 0;
    // Each byte is scaled separately: 0xFF gives 255 × 3/5 = 153 (0x99), and 0x80 gives 76.8,
    // which rounds to 77. The top byte is dropped.
    for (int shift : {0, 8, 16}) out |= RoundHalfUp(((bgr >> shift) & 0xFF) * Extended(3) / 5) << shift;
    return out;
}

std::int32_t GetMeshColours(int psmesh) {
    std::int32_t c = MeshColour();
    if ((psmesh == 1 || psmesh == 3) && TheDocument().options.MeshColorNo == 0) c = Darken(c);
    // A light grid would vanish on the inverted screen display; exports are never inverted.
    if (AxisColours().ReverseDisplay && Plot().ResolutionFactor == 1) c = Darken(c);
    return c;
}

} // namespace veltar
