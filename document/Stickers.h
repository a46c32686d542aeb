#pragma once
// The sticker store: the note text's stickers as the graph window shows them,
// their places and the sticker defaults.

#include "document/TstringData.h"
#include "engine/evaluation/DocumentSlots.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltar {

inline constexpr int kStickerSlots = 21;     // sticker controls 1..21
inline constexpr int kRestoredStickers = 20; // the most the note text can fill

struct TMemoStr {
    std::array<TextLines, kStickerSlots + 1> block{};             // the sticker's text lines
    std::array<std::u16string, kStickerSlots + 1> memofunction{}; // its expression text
    std::array<bool, kStickerSlots + 1> ReWriteon{};              // must be redrawn
    std::array<TextLines, kStickerSlots + 1> table{};             // its current text
    std::array<TextLines, kStickerSlots + 1> btable{};            // the text last shown
    std::int32_t count = 0;                                       // stickers in use
};

// Where a sticker lies: pixels relative to the drawing area, or docked in the
// data panel's sticker group.
struct StickerPlace {
    std::int32_t left = 24;
    std::int32_t top = 4;
    bool docked = true;
};

inline constexpr int kMaxStickerStyle = 4; // 0 hidden .. 4 filled without frame
inline constexpr int kMaxStickerBGColour = 3;

struct StickerDefaults {
    std::uint8_t style = 3;
    std::int32_t colour = kBlue;
    std::uint8_t backgroundColourNo = 0;
    std::int32_t StickerFontHeight = 24; // points
};

} // namespace veltar
