#pragma once
// The stored form of the note text in the document text.  A sticker
// separator line (one that begins with "~~~~~~~~") is stored as an empty line,
// with one more empty line before it when the line before it does not begin
// with "#"; reading turns each pair of empty lines of the sticker part (the
// lines before the first "#" line) back into a separator.

#include "document/TstringData.h"

namespace veltar {

inline constexpr std::u16string_view kStickerSeparator = u"~~~~~~~~";

TextLines ToStoredNoteForm(const TextLines& noteText);
TextLines FromStoredNoteForm(const TextLines& storedText);

} // namespace veltar
