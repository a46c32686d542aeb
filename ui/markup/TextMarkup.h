#pragma once
// The text markup menu that caption and note edit boxes share: undo, cut,
// copy, paste, and commands that wrap the selected text in the caption
// markup ("<L>" … "</L>", "{" … "}", …).  With nothing selected the pair is
// inserted and the caret put between its halves.

#include <QString>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace veltar {

struct MarkupResult {
    QString text;
    int caret = 0;
};

// `text` with [start, end) wrapped in `open` and `close`; the caret after the
// wrapped text, or between the halves when nothing was selected.
MarkupResult WrapSelection(const QString& text, int start, int end, const QString& open,
                           const QString& close);

// The menu for an edit box (a QLineEdit or a QPlainTextEdit), owned by `parent`.
QMenu* CreateMarkupMenu(QLineEdit* edit, QWidget* parent);
QMenu* CreateMarkupMenu(QPlainTextEdit* edit, QWidget* parent);

} // namespace veltar
