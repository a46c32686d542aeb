#pragma once
// The stickers of the note text: the lines before the first line that
// begins with "#" hold the sticker texts, separated by lines that begin with
// "~~~~~~~~"; the rest is the script part.

#include "document/TstringData.h"

#include <vector>

namespace veltar {

inline constexpr int kMaxStickers = 20;

// The sticker texts in order, at most kMaxStickers; a sticker of empty lines
// only is left out.
std::vector<TextLines> StickerBlocks(const TextLines& noteText);

// The note text without its sticker part (the script part alone).
TextLines ScriptPart(const TextLines& noteText);

} // namespace veltar
