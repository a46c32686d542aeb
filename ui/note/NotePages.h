#pragma once
// The texts of the note window's sticker and script pages and the note text
// they are joined into.  No widgets: the window shows these lines and hands
// them back on "O K" or "適用".
//
// The sticker page holds the sticker texts one after the other, separated by
// lines "~~~~~~~~"; the script page holds the script blocks without their
// leading "#", blocks separated by an empty line.

#include "document/TstringData.h"

#include <QStringList>

namespace veltar {

struct Tmacrocommand;

// The sticker page of a note text: the texts of its stickers with a line
// "~~~~~~~~" between two stickers.
QStringList StickerPageLines(const TextLines& noteText);

// The script page of a compiled script set: each block's source lines with
// their first character (the "#") removed, an empty line between two blocks.
QStringList ScriptPageLines(const Tmacrocommand& macro);

// The sticker page as it is applied: trailing lines that are empty or begin
// with "~~~~~~~~" are removed, two empty lines in a row become one separator
// line, and two separator lines in a row become one.
QStringList TidyStickerPage(const QStringList& lines);

// The new note text: every sticker-page line, with a blank put before a line
// that begins with "#" (no sticker line is taken for a script line); then
// every script-page line, with "#" put before a line that is not empty after
// trimming and does not begin with "#" already.
TextLines JoinNoteText(const QStringList& stickerPage, const QStringList& scriptPage);

// A page's text as lines ("" gives no lines) and back.
QStringList PageLines(const QString& text);
QString PageText(const QStringList& lines);

} // namespace veltar
