/*
 * Rebuilds the process-wide script set. Macro() is reset, and the note text is cut into runs of
 * "#" lines, each added under the name taken from its first line. Each block is then compiled in
 * order: its listing is gathered, and any messages are recorded as one failure.
 */
#include "script/CompileScripts.h"

#include "script/BlockCompiler.h"
#include "script/Macro.h"
#include "script/ScriptText.h"

namespace veltar {
namespace {

using namespace scripttext;

bool IsBlockLine(const QString& plainLine) {
    return plainLine.startsWith(u'#') && !TrimmedLeft(plainLine.mid(1)).startsWith(u"---");
}

void CollectBlocks(const NoteLines& noteText, Tmacrocommand& macro) {
    QStringList block;
    for (const std::u16string& line : noteText) {
        QString plain = WithPlainBlanks(QString::fromStdU16String(line));
        if (IsBlockLine(plain)) {
            block << plain;
            continue;
        }
        // Any other line, "#---" lines included, closes the current block. A block still open at
        // the end is added after the loop.
        if (!block.isEmpty()) macro.Add(BlockName(block.first()), block);
        block.clear();
    }
    if (!block.isEmpty()) macro.Add(BlockName(block.first()), block);
}

} // namespace

QString BlockName(const QString& line) {
    QString name = line.mid(1);
    qsizetype comment = name.indexOf(u"//");
    if (comment >= 0) name = name.mid(comment + 2);
    return name.trimmed();
}

ScriptsCompileResult CompileScripts(const NoteLines& noteText) {
    Tmacrocommand& macro = Macro();
    macro.init();
    CollectBlocks(noteText, macro);
    ScriptsCompileResult result;
    for (int i = 0; i < macro.count(); ++i) {
        BlockCompileResult block = CompileBlock(macro, i);
        result.listing << block.listing;
        if (!block.messages.isEmpty())
            result.failures.push_back({i, macro.block[std::size_t(i)].name, block.messages});
    }
    result.ok = result.failures.empty();
    return result;
}

} // namespace veltar
