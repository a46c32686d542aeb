#pragma once
// The colours of the grid and the axes.  Two schemes (the option
// MeshColorNo, 0 or 1) give the grid colour for the screen, for exported
// pictures and for black-and-white pictures, and the axis colour.  The
// colours follow the option as it stands, so a loaded drawing or a reset
// needs no extra step.  Colours are 0xBBGGRR.

#include <cstdint>

namespace veltar {

struct MeshColourScheme {
    std::int32_t screenGrid;
    std::int32_t exportGrid;
    std::int32_t monochromeGrid;
    std::int32_t axis;
};

// Scheme 0 or 1; any other number gives scheme 0.
const MeshColourScheme& MeshScheme(int meshColorNo);

// Which grid colour of the scheme is in force: the picture export switches to
// Export or Monochrome before it draws and back to Screen afterwards.
enum class GridOutput { Screen, Export, Monochrome };

// Process-wide.  ReverseDisplay is the graph window's colour-inverted display
// (its tool button "Reverse"), which darkens the grid on screen.
struct AxisColourState {
    GridOutput output = GridOutput::Screen;
    bool ReverseDisplay = false;
};
AxisColourState& AxisColours();
// Screen colours, display not reversed.
void ResetAxisColours();

// Chooses a scheme: stores it in the option MeshColorNo and puts the screen
// grid colour in force.
void SetMeshColorNo(int meshColorNo);
void UseGridColourFor(GridOutput output);

// The grid colour in force (of the scheme, for the output) and the axis colour.
std::int32_t MeshColour();
std::int32_t AxisColour();

// Each of red, green and blue times 3/5, rounded half up.
std::int32_t Darken(std::int32_t bgr);

// The grid colour to draw with (main and sub grid share it): MeshColour,
// darkened for the dark grids (psmesh 1 and 3) of scheme 0, and darkened once
// more on the reversed screen display.
std::int32_t GetMeshColours(int psmesh);

} // namespace veltar
