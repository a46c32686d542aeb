/*
 * Expands the caption's value forms "!{e|n}" into brace groups holding the value of e, and
 * rewrites equation forms "!!{e|n}" into an expression followed by a value form. ExpandValueForms
 * hides "!!{" as "&&{" while it runs, so equation forms survive until ExpandEquationForms rewrites
 * them. ChangeMemoLetter then calls ExpandValueForms again to evaluate the value forms that the
 * rewrite produced.
 */
#include "plot/labels/MemoForms.h"
#include "plot/labels/MemoNumber.h"

#include "engine/compiler/Compiler.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/Evaluator.h"

namespace veltar::memo {
namespace {

const QString kValueOpen = QStringLiteral("!{");
const QString kEquationOpen = QStringLiteral("!!{");
const QString kMaskedEquationOpen = QStringLiteral("&&{");

// A form followed by one of these characters acts as a coefficient: a value of -1 before "x" gives
// "{-}x", and a value of 1 gives "{}x".
bool IsCoefficientFollower(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'@' || u == u'(' || u == u'[';
}

// Braces left by inner forms are grouping only; the expression language has none.
QString WithoutBraces(QString e) {
    e.remove(u'{');
    e.remove(u'}');
    return e.isEmpty() ? QStringLiteral(" ") : e;
}

// A compile or argument-check failure gives an undefined value, which ValueGroup writes as " error
// "; x and y are passed in undefined.
Tvalue CaptionValue(const QString& e, int identity) {
    TVeltarfunction f;
    f.TextType = e.toStdU16String();
    if (!CompileText(f, CaptionCompileMode(identity), false).ok || f.ExecType.empty() ||
        !CheckArguments(f, false).ok)
        return MakeUndefined(kNumber);
    Tvalue result;
    EvalFunction(f, MakeUndefined(kNumber), MakeUndefined(kNumber), result, 0);
    return result;
}

bool AsComplex(const QString& e) {
    return Settings().ComplexMode && !(e.contains(QStringLiteral("arg")) && e.contains(u'['));
}

// The group that replaces one value form; `sign` is '+', '-' or 0.
QString ValueGroup(const QString& inside, QChar sign, bool coefficient, int identity) {
    const FormInside form = SplitInside(inside);
    const QString e = WithoutBraces(form.expression);
    Tvalue v = CaptionValue(e, identity);
    if (!v.effective) return QStringLiteral(" error ");
    const bool number = v.dimension != kPair;
    // For numbers, a "-" in front negates the value and the sign becomes "+" unless the text
    // already starts with "-": "x-!{-2}" gives "x{+2}". For a pair, the sign is kept as written in
    // front of it.
    if (number && sign == u'-') v = ValueNeg(v);
    QString text = ValueText(v, form.digits, AsComplex(e));
    QString signText = sign.isNull() ? QString() : QString(sign);
    if (number && !sign.isNull()) signText = text.startsWith(u'-') ? QString() : QStringLiteral("+");
    if (coefficient && text == u"1") text.clear();
    if (coefficient && text == u"-1") text = QStringLiteral("-");
    return u'{' + signText + text + u'}';
}

} // namespace

int CaptionCompileMode(int identity) {
    // Identities up to kPntCount are passed on as compile modes; larger ones compile as plain
    // values.
    return identity <= kPntCount ? identity : mode::Plain;
}

bool ExpandValueForms(QString& s, int identity) {
    s.replace(kEquationOpen, kMaskedEquationOpen);
    bool expanded = false;
    // Searching from the end expands inner forms before outer ones. For "!{1+!{2}}", the inner
    // form takes its "+" and becomes "{+2}"; the outer inside "1{+2}" loses its braces, evaluates
    // 1+2, and becomes "{3}".
    for (qsizetype at = s.lastIndexOf(kValueOpen); at >= 0; at = s.lastIndexOf(kValueOpen)) {
        const QChar before = at > 0 ? s[at - 1] : QChar();
        const QChar sign = before == u'+' || before == u'-' ? before : QChar();
        const qsizetype start = sign.isNull() ? at : at - 1;
        const qsizetype close = ClosingBrace(s, at + 1);
        const qsizetype end = std::min(close + 1, s.size());
        const bool coefficient = end < s.size() && IsCoefficientFollower(s[end]);
        const QString inside = s.mid(at + 2, close - at - 2);
        s.replace(start, end - start, ValueGroup(inside, sign, coefficient, identity));
        expanded = true;
    }
    // The hidden equation forms are restored so that ExpandEquationForms can find them.
    s.replace(kMaskedEquationOpen, kEquationOpen);
    return expanded;
}

void ExpandEquationForms(QString& s) {
    for (qsizetype at = s.indexOf(kEquationOpen); at >= 0; at = s.indexOf(kEquationOpen)) {
        qsizetype close = s.indexOf(u'}', at + 3);
        if (close < 0) close = s.size();
        const FormInside form = SplitInside(s.mid(at + 3, close - at - 3));
        // "!!{a|3}" becomes "{a=!{a|3}}". The form ends at the first "}" after it, not the
        // matching one.
        QString group = u'{' + form.expression + QStringLiteral("=!{") + form.expression;
        if (form.hasDigits) group += u'|' + form.digitText;
        group += QStringLiteral("}}");
        s.replace(at, std::min(close + 1, s.size()) - at, group);
    }
}

} // namespace veltar::memo
