/*
 * Overrides the key handling of the note pages' edit box; every other key goes to QPlainTextEdit.
 */
#include "ui/note/NoteEdit.h"

#include <QKeyEvent>

namespace veltar {

void NoteEdit::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // Only a bare Tab inserts blanks; Shift+Tab arrives as Backtab and falls through to the
    // default handling.
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
        insertPlainText(QStringLiteral("    "));
        return;
    }
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // Backtab, or Tab with Shift held, both move the focus backwards.
        const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        back ? focusPreviousChild() : focusNextChild();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace veltar
