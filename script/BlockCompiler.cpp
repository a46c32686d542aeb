/*
 * Compiles one script block. Its compiled state is reset, its source lines are expanded by
 * ExpandBlock, and the entries are compiled into the block unless the expansion refused them. The
 * errors and entries are then turned into text. The block counts as compiled exactly when no
 * message line comes out.
 */
#include "script/BlockCompiler.h"

#include "script/BlockExpansion.h"
#include "script/LineCompiler.h"

namespace veltar {
namespace {

QString MessageLine(const ScriptError& error, const QStringList& textType) {
    // An error outside the text, such as -1, keeps only its message. Otherwise index 4 is shown as
    // "5", and mid(1) drops the leading "#".
    if (error.sourceLine < 0 || error.sourceLine >= textType.size()) return error.message;
    return error.message + QStringLiteral(": ") + QString::number(error.sourceLine + 1) + u' ' +
           textType[error.sourceLine].mid(1);
}

QStringList MessageLines(const std::vector<ScriptError>& errors, const QStringList& textType) {
    QStringList lines;
    for (const ScriptError& error : errors) {
        QString line = MessageLine(error, textType);
        if (!lines.contains(line)) lines << line;
    }
    return lines;
}

QStringList Listing(const std::vector<ScriptEntry>& entries) {
    QStringList listing;
    for (const ScriptEntry& entry : entries)
        listing << entry.text + QStringLiteral(" // ") + QString::number(entry.sourceLine);
    return listing;
}

} // namespace

BlockCompileResult CompileBlock(Tmacrocommand& macro, int index) {
    TMacroCommandsub& block = macro.block[std::size_t(index)];
    block.lines.clear();
    block.onparamtable.clear();
    block.OnmouseupExec = false;
    block.visible = true;
    ExpandedBlock expanded = ExpandBlock(block.TextType);
    if (!expanded.refused) CompileEntries(expanded.entries, macro, block, expanded.errors);
    BlockCompileResult result{MessageLines(expanded.errors, block.TextType), Listing(expanded.entries)};
    block.compiled = result.messages.isEmpty();
    return result;
}

} // namespace veltar
