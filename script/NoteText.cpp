/*
 * Splits the note text into stickers and script lines. Lines up to the first "#" line collect into
 * a sticker that ends at each separator line; the rest, from that "#" line on, is copied as the
 * script part.
 */
#include "script/NoteText.h"

namespace veltar {
namespace {

bool IsScriptLine(const std::u16string& line) {
    return !line.empty() && line.front() == u'#';
}

void AddSticker(std::vector<NoteLines>& stickers, NoteLines& lines) {
    // An empty run is not added; once 20 stickers are held, further runs are dropped, but the run
    // is still cleared.
    if (!lines.empty() && int(stickers.size()) < kMaxStickers) stickers.push_back(lines);
    lines.clear();
}

} // namespace

bool IsStickerSeparator(const std::u16string& line) {
    return line.starts_with(u"~~~~~~~~");
}

NoteTextParts SplitNoteText(const NoteLines& noteText) {
    NoteTextParts parts;
    NoteLines sticker;
    auto line = noteText.begin();
    for (; line != noteText.end() && !IsScriptLine(*line); ++line) {
        if (IsStickerSeparator(*line))
            AddSticker(parts.stickers, sticker);
        else
            sticker.push_back(*line);
    }
    // Adds the last run before the script part; a text with no "#" line leaves scriptLines empty.
    AddSticker(parts.stickers, sticker);
    parts.scriptLines.assign(line, noteText.end());
    return parts;
}

} // namespace veltar
