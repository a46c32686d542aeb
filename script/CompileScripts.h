#pragma once
// Reading the script blocks out of the note text and compiling them into the
// process-wide script set Macro().

#include "script/NoteText.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace veltar {

struct BlockFailure {
    int block = 0; // index in Macro()
    QString name;
    QStringList messages; // CompileBlock's message lines
    // The text of the block's warning box: the message lines, one per line.
    QString text() const { return messages.join(u'\n'); }
};

struct ScriptsCompileResult {
    bool ok = true;                     // every block compiled (also when there is none)
    std::vector<BlockFailure> failures; // in block order; each is one warning box
    QStringList listing;                // the expanded lines of every block, for the Alt listing
    explicit operator bool() const { return ok; }
};

// The name of a block whose first line is `line`: the line without its first
// "#"; when it holds "//", the text after the first "//"; trimmed.
QString BlockName(const QString& line);

// Rebuilds Macro() from the note text and compiles every block.  A block is a
// run of lines that begin with "#" and are not "---" lines (full-width blanks
// count as blanks); any other line ends it.  At most 30 blocks are kept.
// Shows nothing: the caller shows each failure as a warning and then refreshes
// the script buttons (all hidden when any block failed).
ScriptsCompileResult CompileScripts(const NoteLines& noteText);

} // namespace veltar
