/*
 * Expands a block's "#" lines into primitive entries. An Expander walks the lines: it splits
 * one-line If statements into If, Else and Endif entries. It turns each For into an assignment, a
 * Push of the pass count and a While, and each Next into an Inc, a ChangeStack, a Wend and a
 * pop(). Afterwards Inc, Dec and Pop entries are rewritten into assignments or PopDiscard, and
 * "_name" lines into Call. The Expander's loop stack pairs each Next with the latest open For.
 * Once refused, expansion stops and the entries are dropped, but the errors stay.
 */
#include "script/BlockExpansion.h"

#include "script/LineClassifier.h"
#include "script/LineTypes.h"
#include "script/Macro.h"
#include "script/ScriptMessages.h"
#include "script/ScriptText.h"

namespace veltar {
namespace {

using namespace scripttext;

// An open For, kept until its Next. sourceLine tags the generated Inc with the For's line, and
// variable and step are reused to build that Inc.
struct ForLoop {
    int sourceLine;
    QString variable;
    QString step;
};

// The parts of "For V := A to B Step D"; D is "1" when the Step part is missing.
struct ForHeader {
    QString variable, start, end, step = QStringLiteral("1");
};

// mid(4) skips "For ". For "For i := 1 to 10 step 2" the parts are variable "i", start "1", end
// "10" and step "2". Without " to " the end is empty, and without ":=" the start is empty.
ForHeader ParseFor(QStringView text) {
    ForHeader header;
    QStringView rest = text.mid(4);
    qsizetype toAt = rest.indexOf(u" to ", 0, Qt::CaseInsensitive);
    QStringView assignment = toAt < 0 ? rest : rest.left(toAt);
    QStringView range = toAt < 0 ? QStringView() : rest.mid(toAt + 4);
    qsizetype assignAt = assignment.indexOf(u":=");
    header.variable = (assignAt < 0 ? assignment : assignment.left(assignAt)).trimmed().toString();
    header.start = assignAt < 0 ? QString() : assignment.mid(assignAt + 2).trimmed().toString();
    qsizetype stepAt = IndexOfWord(range, u"step");
    header.end = (stepAt < 0 ? range : range.left(stepAt)).trimmed().toString();
    if (stepAt >= 0) header.step = range.mid(stepAt + 4).trimmed().toString();
    return header;
}

class Expander {
public:
    ExpandedBlock result;

    void expandSource(const QString& sourceText, int sourceLine) {
        // mid(1) drops the "#", so the entry text holds neither the mark nor a comment. The type
        // is still taken from the whole source line.
        QString text = CutComment(WithPlainBlanks(sourceText).mid(1)).trimmed();
        expandLine(text, ClassifyScriptLine(sourceText), sourceLine);
    }

    void finish() {
        if (!loops_.empty()) error(scriptmsg::ForNextMismatch, -1);
    }

private:
    std::vector<ForLoop> loops_;

    void error(const QString& message, int sourceLine) { result.errors.push_back({message, sourceLine}); }

    // Only the first refusal records an error, so a block that overflows at several points reports
    // it once.
    void refuse(const QString& message, int sourceLine) {
        if (!result.refused) error(message, sourceLine);
        result.refused = true;
    }

    void append(const QString& text, int type, int sourceLine) {
        // Once the table holds kMaxBlockEntries entries, nothing more is added and the whole block
        // is refused.
        if (int(result.entries.size()) >= kMaxBlockEntries)
            return refuse(scriptmsg::BlockTooLong, sourceLine);
        result.entries.push_back({text, type, sourceLine});
    }

    // Works on views: a hostile line of nested one-line Ifs is expanded
    // without a copy of its rest per level.
    void expandLine(QStringView text, int type, int sourceLine) {
        // After a refusal every further line is ignored, including the rest of a one-line If.
        if (result.refused) return;
        switch (type) {
        case lt::If:
            return expandIf(text, sourceLine);
        case lt::For:
            return openFor(text, sourceLine);
        case lt::Next:
            return closeFor(sourceLine);
        default:
            return append(text.toString(), type, sourceLine);
        }
    }

    // A statement that follows "Then" or "Else" on the same line.
    void expandStatement(QStringView text, int sourceLine) {
        if (text.isEmpty()) return;
        // The "#" is put back because ClassifyScriptLine expects a source line. The statement may
        // itself be an If, For or Next, which recurses.
        const int type = ClassifyScriptLine(QStringLiteral("#") + text.toString());
        expandLine(text, type, sourceLine);
    }

    void expandIf(QStringView text, int sourceLine) {
        // The case-insensitive search for "then" starts after "If ". "If a>0 then b := 1 else b :=
        // 2" gives "If a>0 then", "b := 1", "Else ", "b := 2" and "Endif ". With nothing after
        // "then", no Endif is appended here, so a multi-line If needs its own Endif line.
        qsizetype thenAt = text.indexOf(u"then", 3, Qt::CaseInsensitive);
        QStringView condition = (thenAt < 0 ? text.mid(3) : text.mid(3, thenAt - 3)).trimmed();
        append(QStringLiteral("If ") + condition.toString() + QStringLiteral(" then"), lt::If, sourceLine);
        QStringView rest = thenAt < 0 ? QStringView() : text.mid(thenAt + 4).trimmed();
        if (rest.isEmpty()) return;
        qsizetype elseAt = IndexOfWord(rest, u"else");
        if (elseAt < 0) {
            expandStatement(rest, sourceLine);
        } else {
            expandStatement(rest.left(elseAt).trimmed(), sourceLine);
            append(QStringLiteral("Else "), lt::Else, sourceLine);
            expandStatement(rest.mid(elseAt + 4).trimmed(), sourceLine);
        }
        append(QStringLiteral("Endif "), lt::Endif, sourceLine);
    }

    // The loop counts its remaining passes on the value stack: int((B - A) / D)
    // is pushed, the body runs while that count is at least 0, and each Next
    // steps V by D (times the count's sign) and lowers the count by 1.
    void openFor(QStringView text, int sourceLine) {
        // Deeper nesting than kMaxForNesting refuses the block. Example: "For i := 1 to 10 step 2"
        // pushes int(9/2) = 4. The body then runs five times, with i at 1, 3, 5, 7 and 9, while
        // the count falls 4, 3, 2, 1, 0 and then below -0.5.
        if (int(loops_.size()) >= kMaxForNesting) return refuse(scriptmsg::ForTooDeep, sourceLine);
        ForHeader h = ParseFor(text);
        loops_.push_back({sourceLine, h.variable, h.step});
        append(h.variable + QStringLiteral(" := ") + h.start, lt::Assignment, sourceLine);
        append(QStringLiteral("Push(int((") + h.end + QStringLiteral("-(") + h.variable +
                   QStringLiteral("))/(") + h.step + QStringLiteral(")))"),
               lt::Push, sourceLine);
        append(QStringLiteral("while PeepStack> -0.5"), lt::While, sourceLine);
    }

    void closeFor(int sourceLine) {
        // A Next without an open For is reported without a line number, and no entries are
        // appended for it.
        if (loops_.empty()) return error(scriptmsg::ForNextMismatch, -1);
        ForLoop loop = loops_.back();
        loops_.pop_back();
        // The Inc carries the For's source line and the ChangeStack is marked as generated. The
        // final pop() is later turned into PopDiscard by RewritePop, dropping the count once the
        // While exits.
        append(QStringLiteral("Inc(") + loop.variable + QStringLiteral(", sign(PeepStack) * (") + loop.step +
                   QStringLiteral("))"),
               lt::Inc, loop.sourceLine);
        append(QStringLiteral("ChangeStack(PeepStack -1)"), lt::ChangeStack, -1);
        append(QStringLiteral("Wend "), lt::Wend, sourceLine);
        append(QStringLiteral("pop()"), lt::Pop, sourceLine);
    }
};

// Inc(V, N) -> V := (V)+(N); Dec(V, N) -> V := (V)-(N); N defaults to 1.
void RewriteStep(ScriptEntry& entry) {
    // Example: "Inc(i, 2)" becomes "i := (i)+(2)", and "Dec(n)" becomes "n := (n)-(1)".
    QStringList parts = SplitFirstArgument(FirstParenGroup(entry.text).inside);
    QString variable = parts.first().trimmed();
    QString amount = parts.size() > 1 ? parts[1].trimmed() : QStringLiteral("1");
    QString sign = entry.type == lt::Inc ? QStringLiteral("+") : QStringLiteral("-");
    entry.text = variable + QStringLiteral(" := (") + variable + QStringLiteral(")") + sign +
                 QStringLiteral("(") + amount + QStringLiteral(")");
    entry.type = lt::Assignment;
}

// Pop(V) -> V := Popvalue; Pop() drops the top of the stack.
void RewritePop(ScriptEntry& entry) {
    QString variable = FirstParenGroup(entry.text).inside.trimmed();
    if (variable.isEmpty()) {
        // An empty Pop() becomes a PopDiscard entry with the text "Pop()", keeping its source
        // line.
        entry = {QStringLiteral("Pop()"), lt::PopDiscard, entry.sourceLine};
        return;
    }
    entry.text = variable + QStringLiteral(" := Popvalue");
    entry.type = lt::Assignment;
}

// _name(a1, ...) -> Call(name,a1, ...); _name -> Call(name).
void RewriteCallShorthand(ScriptEntry& entry) {
    // "_f(a, b)" becomes "Call(f,a, b)" because its first "(" is replaced by ","; "_f" becomes
    // "Call(f)".
    QString call = entry.text.mid(1);
    qsizetype open = call.indexOf(u'(');
    if (open < 0)
        call += u')';
    else
        call[open] = u',';
    entry.text = QStringLiteral("Call(") + call;
}

void RewritePrimitives(std::vector<ScriptEntry>& entries) {
    for (ScriptEntry& entry : entries) {
        if (entry.type == lt::Inc || entry.type == lt::Dec)
            RewriteStep(entry);
        else if (entry.type == lt::Pop)
            RewritePop(entry);
    }
}

void RewriteCallShorthands(std::vector<ScriptEntry>& entries) {
    for (ScriptEntry& entry : entries)
        if (entry.type == lt::Call && entry.text.startsWith(u'_')) RewriteCallShorthand(entry);
}

} // namespace

ExpandedBlock ExpandBlock(const QStringList& textType) {
    Expander expander;
    for (int i = 0; i < textType.size() && !expander.result.refused; ++i)
        if (textType[i].startsWith(u'#')) expander.expandSource(textType[i], i);
    // A refused block keeps its errors but no entries, and it skips the rewrites and the
    // unclosed-For check.
    if (expander.result.refused) {
        expander.result.entries.clear();
        return std::move(expander.result);
    }
    // The rewrites run only after every line is expanded, because the Inc and pop() entries
    // generated for For loops need them too. finish runs last, so an unclosed For is reported
    // after the other errors.
    RewritePrimitives(expander.result.entries);
    RewriteCallShorthands(expander.result.entries);
    expander.finish();
    return std::move(expander.result);
}

} // namespace veltar
