/*
 * Splits a note text into sticker texts and a script part, both ending at the first line that
 * begins with "#". StickerBlocks gathers lines between separator lines into blocks, drops blocks
 * with only blanks, and keeps at most kMaxStickers. ScriptPart returns the lines from that first
 * "#" line to the end.
 */
#include "document/StickerTexts.h"

#include <algorithm>
#include <string_view>

namespace veltar {

namespace {

bool StartsWith(const std::u16string& line, std::u16string_view prefix) {
    return std::u16string_view(line).substr(0, prefix.size()) == prefix;
}

bool IsScriptLine(const std::u16string& line) {
    return StartsWith(line, u"#");
}

bool HasText(const TextLines& block) {
    return std::any_of(block.begin(), block.end(), [](const std::u16string& l) {
        return l.find_first_not_of(u" \t") != std::u16string::npos;
    });
}

} // namespace

std::vector<TextLines> StickerBlocks(const TextLines& noteText) {
    std::vector<TextLines> blocks;
    TextLines current;
    auto close = [&] {
        // Blocks past kMaxStickers are dropped, but scanning goes on until the "#" line or the
        // end.
        if (HasText(current) && int(blocks.size()) < kMaxStickers) blocks.push_back(current);
        current.clear();
    };
    for (const std::u16string& line : noteText) {
        if (IsScriptLine(line)) break;
        if (StartsWith(line, u"~~~~~~~~"))
            close();
        else
            current.push_back(line);
    }
    // Closes the last block, which no separator line follows.
    close();
    return blocks;
}

TextLines ScriptPart(const TextLines& noteText) {
    const auto first = std::find_if(noteText.begin(), noteText.end(), IsScriptLine);
    return TextLines(first, noteText.end());
}

} // namespace veltar
