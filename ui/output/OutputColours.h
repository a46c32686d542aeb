#pragma once
// The colours pictures are drawn in: the output modes of copying and
// printing, and the monochrome colour set of black-and-white pictures.

#include "document/Palette.h"
#include "plot/axes/AxisColours.h"

#include <optional>

namespace veltar {

// What is copied or printed (settings "CopyMode" and "PrintMode").
enum class OutputMode {
    ScreenCapture = 0,          // "グラフ(画面ｷｬﾌﾟﾁｬｰ)": layer 0 with the stickers
    WholeProgram = 3,           // "VELTAR全体": the graph window and the data panel side by side
    HighQualityColour = 10,     // "グラフ(高品位カラー)": the vector picture
    HighQualityMonochrome = 11, // "グラフ(高品位B/W)": the vector picture in black and white
};
inline constexpr int kDefaultOutputMode = 10;

// The mode of a stored number; anything else is nullopt.
std::optional<OutputMode> OutputModeOf(int number);
bool IsVectorMode(OutputMode mode);
// The grid colour a vector picture of `mode` is drawn with.
GridOutput GridFor(OutputMode mode);

// SetMonochromeColours for the lifetime of the object when `monochrome`
// (the monochrome palette and conversion), SetNormalColours afterwards.
class OutputColourScope {
public:
    explicit OutputColourScope(bool monochrome);

private:
    std::optional<MonochromeScope> monochrome_;
};

} // namespace veltar
