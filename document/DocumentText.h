#pragma once
// The document text: the whole drawing as lines of a TstringData, the form of
// the project file and of every undo snapshot.

#include "document/FileMessages.h"
#include "document/TstringData.h"

namespace veltar {

// The header's version text of what WriteDocument writes.
inline constexpr std::u16string_view kVersionText = u"Veltar/win 2.9";
inline constexpr std::u16string_view kOldestVersionText = u"Veltar/win 2.6";
inline constexpr std::u16string_view kSeparatorLine = u"----------";

// Clears `store` and writes the current document into it, section by section.
void WriteDocument(TstringData& store);

// Resets the document and reads it from a copy of `store`.  `ok` is false only
// when reading could not go on (memory ran out); expressions that do not
// compile add "対応できない数式が含まれています", scripts that do not compile
// "対応できないスクリプトが含まれています", values clamped to the reader's
// bounds their own message.  What was read stays in every case.
FileResult ReadDocument(const TstringData& store);

} // namespace veltar
