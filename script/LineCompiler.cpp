/*
 * Compiles each expanded script entry into one Tlineset and stores it in the block. CompileEntries
 * walks the entries in order, builds a fresh LineJob for each, and dispatches on the entry's type
 * to the assignment, jump, On-Change, block-flag or general command compiler. These helpers write
 * into job.line and the block flags and report problems through job.fail, which only records an
 * error, so the line is still stored. Jump targets are worked out over the whole entry list by the
 * JumpTargets helpers.
 */
#include "script/LineCompiler.h"

#include "engine/compiler/Tokens.h"
#include "script/CommandLines.h"
#include "script/JumpTargets.h"
#include "script/LineJob.h"
#include "script/LineTypes.h"
#include "script/ScriptMessages.h"
#include "script/ScriptText.h"
#include "script/VarCode.h"

namespace veltar {

using namespace scripttext;

namespace {

// Codes in the closed range PointByNumber..CellP are the indexed targets that VarCode returns with
// two index texts.
bool IsIndexedTarget(int code) {
    return code >= varcode::PointByNumber && code <= varcode::CellP;
}

void CompileAssignment(LineJob& job) {
    const QString& text = job.text();
    qsizetype at = text.indexOf(u":=");
    // Without ":=" the whole text is taken as the target, and an empty value expression follows.
    VarTarget target = VarCode(at < 0 ? text : text.left(at));
    if (target.code == varcode::Invalid) job.fail(scriptmsg::InvalidVariableName);
    job.line.parameter = target.code;
    // The value is always gfunc[0], also when the target is invalid, so the argument positions
    // stay fixed.
    job.addExpression(at < 0 ? QString() : text.mid(at + 2));
    // Indexed targets add their two indices as gfunc[1] and gfunc[2]; for example "P(3).x := 1"
    // adds "3" and "1", the component x.
    if (!IsIndexedTarget(target.code)) return;
    job.addExpression(target.firstIndex);
    job.addExpression(target.secondIndex);
}

// The runtime jumps to `parameter` and then steps on by one.
void CompileJump(LineJob& job) {
    const int at = job.index;
    switch (job.type()) {
    case lt::While:
        // mid(5) skips the five letters of "While".
        job.addExpression(job.text().mid(5));
        job.line.parameter = WhileTarget(job.entries, at);
        break;
    case lt::Wend:
        job.line.parameter = WendTarget(job.entries, at);
        break;
    case lt::If: {
        // The condition lies between "If " and "then"; for "If a>1 then", thenAt is 7 and the
        // condition is "a>1 ". Without "then" the rest of the line is used.
        qsizetype thenAt = job.text().indexOf(u"then", 3, Qt::CaseInsensitive);
        job.addExpression(job.text().mid(3, thenAt < 0 ? -1 : thenAt - 3));
        job.line.parameter = IfTarget(job.entries, at);
        break;
    }
    case lt::Else:
        job.line.parameter = ElseTarget(job.entries, at);
        break;
    }
}

// Every token named so: "P" is both the point P and the point-component function.
QString TokenCodesOfName(const QString& name) {
    // θ is written as @ in the token names, so it is mapped before comparing; each matching token
    // number becomes one character of the result.
    std::u16string wanted = QString(name).replace(u'θ', u'@').toStdU16String();
    QString codes;
    for (int token = 1; token <= kTokenCount; ++token)
        if (TokenName(token) == wanted) codes += QChar(char16_t(token));
    return codes;
}

void CompileOnChange(LineJob& job) {
    // The position error is only recorded; the names are still collected.
    if (job.index >= 3) job.fail(scriptmsg::InvalidPosition);
    const QString& text = job.text();
    // 7 is the length of " change"; any non-blank text after it is an error.
    qsizetype changeAt = text.indexOf(u" change", 0, Qt::CaseInsensitive);
    if (changeAt < 0 || !text.mid(changeAt + 7).trimmed().isEmpty()) job.fail(scriptmsg::InvalidCommand);
    // The names sit between "On " and " change", with every blank removed; a name that matches no
    // token adds nothing.
    QString names = WithoutBlanks(text.mid(3, changeAt < 0 ? -1 : changeAt - 3));
    for (const QString& name : names.split(u',')) job.block.onparamtable += TokenCodesOfName(name);
}

// OnMouseup and On-Change must stand among the first three lines, HideScript first.
void CompileBlockFlag(LineJob& job) {
    const bool hideScript = job.type() == lt::HideScript;
    // A misplaced line sets no flag: HideScript counts only as entry 0, OnMouseup only among
    // entries 0..2.
    if (job.index >= (hideScript ? 1 : 3)) return job.fail(scriptmsg::InvalidPosition);
    if (hideScript)
        job.block.visible = false;
    else
        job.block.OnmouseupExec = true;
}

} // namespace

void CompileEntries(const std::vector<ScriptEntry>& entries, const Tmacrocommand& macro,
                    TMacroCommandsub& block, std::vector<ScriptError>& errors) {
    for (int i = 0; i < int(entries.size()); ++i) {
        // Each entry starts from an empty Tlineset, so no parameter, msg or gfunc carries over
        // from the line before.
        LineJob job{entries, i, macro, block, {}, errors};
        const ScriptEntry& entry = entries[std::size_t(i)];
        switch (entry.type) {
        case lt::Assignment:
            CompileAssignment(job);
            break;
        case lt::While:
        case lt::Wend:
        case lt::If:
        case lt::Else:
            CompileJump(job);
            break;
        case lt::OnChange:
            CompileOnChange(job);
            break;
        case lt::OnMouseup:
        case lt::HideScript:
            CompileBlockFlag(job);
            break;
        default:
            CompileCommand(job);
            break;
        }
        // Every entry is stored at its own index, whether or not it failed, with the entry's own
        // type; the helpers in this file leave msg empty.
        block.Setline(i, entry.sourceLine, entry.type, job.line.parameter, job.line.msg, job.line.gfunc);
    }
}

} // namespace veltar
