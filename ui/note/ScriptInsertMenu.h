#pragma once
// The insertion menu of the note window's script page: one sub-menu per
// template group; an entry inserts its text and a line break at the caret
// of the edit, "[関数電卓]" opens the calculator and inserts what it sends.

class QMenu;
class QPlainTextEdit;
class QWidget;

namespace veltar {

class DocumentController;

QMenu* CreateScriptInsertMenu(DocumentController& controller, QPlainTextEdit* edit, QWidget* parent);

} // namespace veltar
