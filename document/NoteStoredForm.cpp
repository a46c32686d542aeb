#include "document/NoteStoredForm.h"

#include "document/TextUtil.h"

namespace veltar {

namespace {

bool IsScriptLine(std::u16string_view line) {
    return StartsWith(line, u"#");
}

// A run of k empty lines of the sticker part: the second line of each pair is
// a separator's own line and the first the one inserted before it, so the
// pairs are counted from the end of the run and an odd line stays empty.
void AppendEmptyRun(TextLines& out, std::size_t run) {
    if (run % 2) out.emplace_back();
    for (std::size_t pair = 0; pair < run / 2; ++pair) out.emplace_back(kStickerSeparator);
}

} // namespace

TextLines ToStoredNoteForm(const TextLines& noteText) {
    TextLines stored;
    for (std::size_t i = 0; i < noteText.size(); ++i) {
        if (!StartsWith(noteText[i], kStickerSeparator)) {
            stored.push_back(noteText[i]);
            continue;
        }
        if (i == 0 || !IsScriptLine(noteText[i - 1])) stored.emplace_back();
        stored.emplace_back();
    }
    return stored;
}

TextLines FromStoredNoteForm(const TextLines& storedText) {
    TextLines note;
    std::size_t i = 0;
    while (i < storedText.size() && !IsScriptLine(storedText[i])) {
        std::size_t run = 0;
        while (i + run < storedText.size() && storedText[i + run].empty()) ++run;
        AppendEmptyRun(note, run);
        i += run;
        if (i < storedText.size() && !IsScriptLine(storedText[i])) note.push_back(storedText[i++]);
    }
    note.insert(note.end(), storedText.begin() + std::ptrdiff_t(i), storedText.end());
    return note;
}

} // namespace veltar
