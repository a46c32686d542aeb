/*
 * Fills in the line record of a command line from its text. CompileCommand picks a helper by line
 * type. Each helper cuts out the parenthesised arguments, sets the line's msg or parameter, adds
 * one expression per argument through addExpression, and reports bad input through fail. Most
 * helpers carry on after a failure, so one line can report several messages. Missing optional
 * arguments are added as empty expressions, so each helper adds the same number of expressions
 * every time.
 */
#include "script/CommandLines.h"

#include "script/LineTypes.h"
#include "script/ObjectNames.h"
#include "script/ScriptMessages.h"
#include "script/ScriptText.h"
#include "script/VarCode.h"

namespace veltar {
namespace {

using namespace scripttext;

// The argument written with its parentheses, "(E)": the text from the first
// "(" on.  Empty parentheses give an empty expression (SetSampleRate() takes
// its default).
void CompileParenthesised(LineJob& job) {
    const QString& text = job.text();
    bool empty = FirstParenGroup(text).inside.trimmed().isEmpty();
    // For "Push(a+1)" the expression is "(a+1)" with its parentheses, plus anything after them.
    // "SetSampleRate()" gives an empty expression.
    job.addExpression(empty ? QString() : text.mid(text.indexOf(u'(')));
}

void CompileObjectList(LineJob& job) {
    ParenGroup group = FirstParenGroup(job.text());
    // An unclosed list fails but its names are still checked. msg keeps the raw list, and the
    // first unknown name ends the check.
    if (!group.closed) job.fail(scriptmsg::CloseMissing);
    job.line.msg = group.inside;
    for (const QString& name : ObjectNamePieces(group.inside))
        if (!ObjectOfName(name)) return job.fail(scriptmsg::InvalidFigureName);
}

// Draw, Calc, OverDraw: nothing or ":" may follow.
void CompileRedraw(LineJob& job) {
    // 8 is the length of "OverDraw" and 4 that of "Draw" and "Calc". So "Draw :" passes, while
    // "Draw now" fails as an invalid command.
    const int keywordLength = job.type() == lt::OverDraw ? 8 : 4;
    QString rest = job.text().mid(keywordLength).trimmed();
    job.line.msg = rest;
    if (!rest.isEmpty() && rest != u":") job.fail(scriptmsg::InvalidCommand);
}

// `count` expressions from the parenthesised list; missing ones are empty.
void CompileExpressionList(LineJob& job, int count, bool mustClose) {
    ParenGroup group = FirstParenGroup(job.text());
    // SetArea needs the text to end in ")", while ClrCells and the two-argument commands do not.
    // "SetArea(1,2)" gives the expressions "1", "2", "" and "".
    if (mustClose && !group.endsWithClose()) job.fail(scriptmsg::CloseMissing);
    QStringList args = SplitArguments(group.inside);
    if (args.size() > count) job.fail(scriptmsg::TooManyArguments);
    for (int i = 0; i < count; ++i) job.addExpression(i < args.size() ? args[i] : QString());
}

// Play(V, s, e, f): V is x or a parameter letter.
void CompilePlay(LineJob& job) {
    ParenGroup group = FirstParenGroup(job.text());
    if (!group.endsWithClose()) job.fail(scriptmsg::CloseMissing);
    QStringList args = SplitArguments(group.inside);
    if (args.size() > 4) job.fail(scriptmsg::TooManyArguments);
    QString variable = WithoutBlanks(args[0]);
    // Only "x" or a name that ScriptParamSlot maps to 1 or more is accepted. The remaining three
    // arguments become expressions, and missing ones stay empty.
    job.line.parameter = variable == u"x" ? varcode::PlayX : ScriptParamSlot(variable);
    if (job.line.parameter < 1) job.fail(scriptmsg::InvalidParameter);
    for (int i = 1; i <= 3; ++i) job.addExpression(i < args.size() ? args[i] : QString());
}

// "(first, E)" with E defaulting to `fallback`; the text must end in ")".
QStringList NameAndValue(LineJob& job, const QString& fallback) {
    ParenGroup group = FirstParenGroup(job.text());
    if (!group.endsWithClose()) job.fail(scriptmsg::InvalidParameter);
    QStringList parts = SplitFirstArgument(group.inside);
    bool hasValue = parts.size() > 1 && !parts[1].trimmed().isEmpty();
    // The fallback also covers an empty second part. Both "SetColor(f1)" and "SetColor(f1, )" get
    // the value "-1".
    return {parts[0].trimmed(), hasValue ? parts[1] : fallback};
}

void CompileColour(LineJob& job) {
    QStringList parts = NameAndValue(job, QStringLiteral("-1"));
    job.line.msg = parts[0];
    if (!ObjectOfName(parts[0])) job.fail(scriptmsg::InvalidFigureName);
    job.addExpression(parts[1]);
}

void CompileStepSize(LineJob& job) {
    // A step size written without a value gets the expression "1".
    QStringList parts = NameAndValue(job, QStringLiteral("1"));
    job.line.parameter = ScriptParamSlot(WithoutBlanks(parts[0]));
    if (job.line.parameter < 1) job.fail(scriptmsg::InvalidParameter);
    job.addExpression(parts[1]);
}

void CompileZoom(LineJob& job) {
    ParenGroup group = FirstParenGroup(job.text());
    if (!group.closed) job.fail(scriptmsg::CloseMissing);
    // Zoom takes the whole inside as one expression, commas included. It checks only that the
    // group closes, not that the text ends in ")".
    job.addExpression(group.inside);
}

void CompileChangeStack(LineJob& job) {
    ParenGroup group = FirstParenGroup(job.text());
    // Unlike Zoom, ChangeStack needs the text to end in ")", and it fails as an invalid parameter
    // rather than as a missing close.
    if (!group.endsWithClose()) job.fail(scriptmsg::InvalidParameter);
    job.addExpression(group.inside);
}

// Call(name, a1, a2, a3, a4): four argument expressions, missing ones empty.
void CompileCall(LineJob& job) {
    QStringList args = SplitArguments(FirstParenGroup(job.text()).inside);
    if (args.size() > 5) job.fail(scriptmsg::TooManyArguments);
    // CompileScripts adds every block before compiling any, so a Call may name a block further
    // down the note. An unknown name leaves the parameter at -1 and fails.
    std::optional<int> target = job.macro.BlockIndexOfName(args[0].trimmed());
    job.line.parameter = target.value_or(-1);
    if (!target) job.fail(scriptmsg::InvalidScriptName);
    for (int i = 1; i <= 4; ++i) job.addExpression(i < args.size() ? args[i] : QString());
}

// Pause or Pause(text): the question shown, the text (when given) above it.
void CompilePause(LineJob& job) {
    const QString question = QStringLiteral("    ") + scriptmsg::ContinueQuestion;
    // msg always holds the indented question. "Pause(Ready)" makes it "Ready", a carriage return,
    // then the question. Text after the ")" fails as an invalid command.
    job.line.msg = question;
    QString rest = TrimmedLeft(job.text().mid(5));
    if (rest.isEmpty()) return;
    if (!rest.startsWith(u'(')) return job.fail(scriptmsg::InvalidCommand);
    ParenGroup group = FirstParenGroup(rest);
    if (!group.closed)
        job.fail(scriptmsg::CloseMissing);
    else if (!group.after.trimmed().isEmpty())
        job.fail(scriptmsg::InvalidCommand);
    QString note = group.inside.trimmed();
    if (!note.isEmpty()) job.line.msg = note + u'\r' + question;
}

} // namespace

void CompileCommand(LineJob& job) {
    switch (job.type()) {
    case lt::WaitFor:
    case lt::SetSampleRate:
    case lt::SetTime:
    case lt::ClrColumn:
    case lt::TrimColumn:
    case lt::SortColumn:
    case lt::SortDesColumn:
    case lt::Push:
        return CompileParenthesised(job);
    case lt::ClrAImgOf:
    case lt::ClrAImgDataOf:
    case lt::ShowObj:
    case lt::HideObj:
    case lt::InvShowObj:
    case lt::ShowToggleObj:
        return CompileObjectList(job);
    case lt::Draw:
    case lt::Calc:
    case lt::OverDraw:
        return CompileRedraw(job);
    case lt::SetArea:
        return CompileExpressionList(job, 4, true);
    case lt::ClrCells:
        return CompileExpressionList(job, 4, false);
    case lt::SetAreaSize:
    case lt::SetCenterPos:
    case lt::TrimColumns:
        return CompileExpressionList(job, 2, false);
    case lt::Play:
    case lt::PlaySync:
    case lt::PlayAfter:
        return CompilePlay(job);
    case lt::SetColor:
    case lt::SetLineColor:
    case lt::SetInsideColor:
        return CompileColour(job);
    case lt::SetStepSize:
        return CompileStepSize(job);
    case lt::Zoom:
        return CompileZoom(job);
    case lt::ChangeStack:
        return CompileChangeStack(job);
    case lt::Call:
    case lt::Sub:
        return CompileCall(job);
    case lt::Pause:
        return CompilePause(job);
    case lt::Unknown:
        // Unknown is the type ClassifyScriptLine gives a "#" line that no rule matched.
        return job.fail(scriptmsg::SyntaxError);
    default:
        return; // the commands without arguments, comments and non-script lines
    }
}

} // namespace veltar
