#pragma once
// The work of the note window's "O K" and "適用" (ApplyNote), without
// widgets: the pages' texts are joined into the note text, its scripts
// compiled, and the result handed to the document controller as one
// recorded user action.

#include "document/Stickers.h"

#include <QString>
#include <QStringList>

namespace veltar {

class DocumentController;

// What the window hands over.
struct NoteEdits {
    QStringList stickerPage; // tidied in place by ApplyNote
    QStringList scriptPage;
    QStringList memo;
    StickerDefaults sticker; // the page's style, text colour, background number and font height
    // Alt was held: the memo becomes the listing of the expanded script
    // lines, each followed by " // " and its source line number.
    bool listExpansion = false;
};

// The font height the size list's text gives: the number when it is above 4,
// else `current`.
int StickerFontHeightOf(const QString& text, int current);

// Joins the sticker and script pages into a new note text and compiles its
// scripts (the script participant shows a failing block's messages).  When
// every block compiled, the sticker defaults and the note text are replaced
// (the stickers follow it); otherwise the old note text is compiled again so
// that the previous scripts stay in force.  The memo (replaced in `edits`
// by the listing when asked) is applied in both cases.  One undo snapshot, the modified mark, one drawing.
// Returns true when the scripts compiled.
bool ApplyNote(DocumentController& controller, NoteEdits& edits);

} // namespace veltar
