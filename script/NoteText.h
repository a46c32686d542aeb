#pragma once
// The note text holds the sticker texts and the script blocks.  The lines
// before the first line that begins with "#" are the sticker part: stickers
// separated by lines that begin with "~~~~~~~~"; the script part runs from the
// first "#" line to the end.  (The project file's stored form, in which a
// separator is a pair of empty lines, is converted back by the reader before
// the note text gets here.)

#include <string>
#include <vector>

namespace veltar {

// The note text, one line per entry, as the document holds it.
using NoteLines = std::vector<std::u16string>;

inline constexpr int kMaxStickers = 20;

// The note text cut into its parts.  A plain value: the sticker store of the
// document (TMemoStr) belongs to the document, which copies stickers[i] into
// sticker i + 1 and sets its count to stickers.size().
struct NoteTextParts {
    std::vector<NoteLines> stickers; // at most kMaxStickers, none without lines
    NoteLines scriptLines;           // from the first "#" line on
};

// True for a sticker separator line (it begins with eight "~").
bool IsStickerSeparator(const std::u16string& line);

// A sticker that would hold no line (two separators in a row, a separator at
// either end) is left out; stickers beyond kMaxStickers are dropped.
NoteTextParts SplitNoteText(const NoteLines& noteText);

} // namespace veltar
