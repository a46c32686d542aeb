#pragma once
// The program's one message box.  Every user error, warning, notice and
// question of the windows goes through ShowMsg; nothing below the ui layer
// shows messages.

#include <QString>

namespace veltar {

// The caption: "警告" (Warning), "エラー" (Error), "お知らせ" (Notice).
enum class MsgKind { Warning = 0, Error = 1, Notice = 2 };
// "O K" alone, or "O K" and "ｷｬﾝｾﾙ".
enum class MsgButtons { Ok, OkCancel };

// Shows `text` in a modal box over the active window and waits for an answer.
// Warnings and errors beep first.  The box opens where the previous box was
// closed (centred over the active window the first time).  Returns true when
// "O K" was pressed; Esc and closing the box answer "ｷｬﾝｾﾙ" when it is there.
bool ShowMsg(const QString& text, MsgKind kind, MsgButtons buttons);

// The caption of a box of the given kind.
QString MsgCaption(MsgKind kind);

} // namespace veltar
