#pragma once
// The per-drawing options that are not engine settings (AngleMode, LogMode,
// AngleArea, ThetaMode, ComplexMode and AllowSqrtN live in
// engine/EngineSettings.h).  Defaults are the compiled defaults that
// SetDefault restores.

#include <cstdint>

namespace veltar {

// How graphs y = f(x) are drawn (DocumentOptions::DrawMode); the values are
// the numbers project files and the settings store.  A number that is no mode
// draws as Automatic.
enum class GraphDrawMode : std::uint8_t {
    Automatic = 1, // lines, broken at jumps and at poles
    Lines = 2,     // every defined column joined to the next defined one
    Plot = 3       // a dot per defined column
};

struct DocumentOptions {
    std::uint8_t CircleMode = 1; // 1 negative radii allowed in polar forms, 2 not
    bool VectorOn = true;        // the point dialog starts with vector entry
    std::uint8_t ScanWidth = 4;  // pixels per sample of relations: 1, 2, 4 or 8
    GraphDrawMode DrawMode = GraphDrawMode::Automatic;
    std::uint8_t CapStyle = 0;           // line ends of geometric pens: 0 round, 1 flat
    bool ShowSync = false;               // a connected figure is shown only when its end points are
    bool ShowProperty = false;           // deleting an object asks first
    bool AimgOfArea = false;             // afterimages include region interiors
    bool AimgOnMouseup = false;          // afterimages only when the left button is released
    bool DraggableView = false;          // draggable objects are highlighted
    std::uint8_t AfterImageColorNo = 2;  // afterimage density number
    bool CanAImg = true;                 // afterimages are recorded
    std::int32_t NumberOfAimg = 3001;    // capacity of the afterimage store in colour sets
    std::int32_t ArcSize = 40;           // radius of angle marks in pixels, 4..200
    std::uint8_t AxisType = 0;           // 0 cartesian, 1 polar axes
    bool AreaRectify = true;             // ticks fall on whole pixels
    bool AreaFixed = false;              // the graph stretches with the window
    bool AreaSizeByFile = false;         // opening a project restores its drawing-area size
    std::int32_t FontHeight = 24;        // scale font height in points
    bool DegreeFont = false;             // x tick labels get a degree sign
    bool iFont = false;                  // y tick labels get "i"
    std::int32_t MeshColorNo = 0;        // colour scheme of axes and mesh: 0 or 1
    std::int32_t BGMode = 1;             // background picture display mode, 0 = not stretched
    std::int32_t PrmRepeatDelay = 500;   // ms before a held step button repeats
    std::int32_t PrmRepeatInterval = 98; // ms between repeats

    bool operator==(const DocumentOptions&) const = default;
};

inline constexpr int kMinArcSize = 4;
inline constexpr int kMaxArcSize = 200;

} // namespace veltar
