/*
 * Turns the note window's edits into document changes. The pages are tidied and joined, the
 * scripts compiled, and the sticker defaults, note text and memo written in one Change::Note
 * commit.
 */
#include "ui/note/NoteApply.h"

#include "document/Document.h"
#include "script/CompileScripts.h"
#include "ui/controller/DocumentController.h"
#include "ui/note/NotePages.h"

namespace veltar {

int StickerFontHeightOf(const QString& text, int current) {
    bool ok = false;
    const int height = text.trimmed().toInt(&ok);
    // Example: " 12 " gives 12, while "4" or "abc" keeps current.
    return ok && height > 4 ? height : current;
}

bool ApplyNote(DocumentController& controller, NoteEdits& edits) {
    edits.stickerPage = TidyStickerPage(edits.stickerPage);
    const TextLines noteText = JoinNoteText(edits.stickerPage, edits.scriptPage);
    // The listing comes from a separate CompileScripts call and is taken even when compilation
    // fails, so the memo is replaced either way.
    if (edits.listExpansion) edits.memo = CompileScripts(noteText).listing;
    const bool compiled = controller.compileScripts(noteText);
    if (!compiled) controller.compileScripts(controller.document().NoteText);
    TextLines memo;
    for (const QString& line : edits.memo) memo.push_back(line.toStdU16String());
    controller.commit(Change::Note, [&](ChangeTracking&) {
        Document& d = TheDocument();
        if (compiled) {
            d.sticker = edits.sticker;
            d.NoteText = noteText;
        }
        d.SimpleMemo = memo;
        return true;
    });
    return compiled;
}

} // namespace veltar
