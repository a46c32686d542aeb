#pragma once
// The values of the export mode's arguments: what an output name asks for
// and the size of the drawing area.

#include "ui/PictureFiles.h"

#include <optional>
#include <string_view>

namespace veltar {

// The drawing area's size in pixels (x.VHigh, y.VHigh).
struct AreaSize {
    int width = 0;
    int height = 0;
    bool operator==(const AreaSize&) const = default;
};

// True when `name` ends in ".vlt" (in any letter case).
bool IsProjectName(std::string_view name);
// The picture format that `name`'s extension asks for, in any letter case:
// .png, .jpg or .jpeg, .bmp, .gif, .svg, .pdf, .emf or .wmf; nullopt for anything else.
std::optional<PictureFormat> PictureFormatOf(std::string_view name);

// True when `name` ends in ".webp" (in any letter case): an animated film.
bool IsWebpName(std::string_view name);
// True when `name` ends in ".wav" (in any letter case): a script's sound.
bool IsWaveName(std::string_view name);

// "WxH" in decimal digits with 1 <= W <= 2500 and 1 <= H <= 1800 (the largest
// area a project may hold); nullopt for any other text.
std::optional<AreaSize> ParseAreaSize(std::string_view text);

} // namespace veltar
