/*
 * Recognises output kinds by file-name extension, ignoring case, and parses the WxH drawing size
 * with each side held to the area limits.
 */
#include "app/ExportArguments.h"

#include "document/AreaLimits.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace veltar {

namespace {

// `suffix` is in lower case.
bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    // Compares the tail of name with suffix, lower-casing only name's characters: '.PNG' matches
    // '.png', which is why suffix must be in lower case.
    return name.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(), [](char lower, char c) {
               return lower == std::tolower(static_cast<unsigned char>(c));
           });
}

// A whole text of decimal digits in 1..limit.
std::optional<int> ParseDimension(std::string_view text, int limit) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be digits: '800' passes, while '800px', '' and '-5' fail, as does any
    // value above limit.
    if (error != std::errc() || stop != end || value < 1 || value > limit) return std::nullopt;
    return value;
}

} // namespace

bool IsProjectName(std::string_view name) {
    return EndsWithNoCase(name, ".vlt");
}

bool IsWebpName(std::string_view name) {
    return EndsWithNoCase(name, ".webp");
}

bool IsWaveName(std::string_view name) {
    return EndsWithNoCase(name, ".wav");
}

std::optional<PictureFormat> PictureFormatOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, PictureFormat>, 9> kExtensions{{
        {".png", PictureFormat::Png},
        {".jpg", PictureFormat::Jpeg},
        {".jpeg", PictureFormat::Jpeg},
        {".bmp", PictureFormat::Bmp},
        {".gif", PictureFormat::Gif},
        {".emf", PictureFormat::Emf},
        {".wmf", PictureFormat::Emf},
        {".svg", PictureFormat::Svg},
        {".pdf", PictureFormat::Pdf},
    }};
    // The dot is part of each suffix, so 'imagepng' is no picture. Both .emf and .wmf give Emf.
    for (const auto& [extension, format] : kExtensions)
        if (EndsWithNoCase(name, extension)) return format;
    return std::nullopt;
}

std::optional<AreaSize> ParseAreaSize(std::string_view text) {
    // Splits at the first lower-case 'x': '800x600' gives 800 and 600, while 'x600', '800X600' and
    // '800x600x2' fail.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseDimension(text.substr(0, cross), kMaxAreaWidth);
    const auto height = ParseDimension(text.substr(cross + 1), kMaxAreaHeight);
    if (!width || !height) return std::nullopt;
    return AreaSize{*width, *height};
}

} // namespace veltar
