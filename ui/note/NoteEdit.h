#pragma once
// The multi-line edit of the note window's sticker and script pages: Tab
// inserts four blanks; Ctrl+Tab and Ctrl+Shift+Tab move the keyboard focus
// on, since Tab no longer does.

#include <QPlainTextEdit>

namespace veltar {

class NoteEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace veltar
