/*
 * Expands "?{e|n}" forms into a brace group holding the polynomial text of e. The expression is
 * compiled in the caption's compile mode, and Coefficient reads the coefficients of x^0 up to x^6,
 * which are written highest power first with n significant digits. A failed compile or any
 * coefficient without a value removes the form entirely.
 */
#include "plot/labels/MemoForms.h"
#include "plot/labels/MemoNumber.h"

#include "engine/compiler/Compiler.h"
#include "engine/functions/Polynomial.h"
#include "engine/values/Numeric.h"

#include <array>
#include <optional>

namespace veltar::memo {
namespace {

constexpr int kHighestPower = 6;
const QString kPolynomialOpen = QStringLiteral("?{");

using Coefficients = std::array<Extended, kHighestPower + 1>;

std::optional<Coefficients> PolyCoefficients(const QString& e, int identity) {
    TVeltarfunction f;
    f.TextType = e.toStdU16String();
    if (!CompileText(f, CaptionCompileMode(identity), false).ok || f.ExecType.empty()) return std::nullopt;
    Coefficients c{};
    for (int k = 0; k <= kHighestPower; ++k) {
        const Tvalue v = Coefficient(f, MakeReal(k));
        if (!v.effective) return std::nullopt;
        c[k] = v.Value;
    }
    return c;
}

QString CoefficientText(Extended c, int k, int digits) {
    // For x and its powers a coefficient of ±1 is left out, giving "x^2" or "-x^2"; the constant
    // term keeps it.
    if (k >= 1 && NearlyEqual(c, 1)) return {};
    if (k >= 1 && NearlyEqual(c, -1)) return QStringLiteral("-");
    return GeneralNumberText(c, digits);
}

QString PowerText(int k) {
    if (k == 0) return {};
    return k == 1 ? QStringLiteral("x") : QStringLiteral("x^") + QString::number(k);
}

QString PolynomialText(const Coefficients& c, int digits) {
    QString text;
    // With c2 = 1 and c0 = -3, the terms are "+x^2" and "-3", and dropping the leading "+" gives
    // "x^2-3". Zero terms are skipped; if all are zero, the text is "0".
    for (int k = kHighestPower; k >= 0; --k) {
        if (c[k] == 0) continue;
        const QString coefficient = CoefficientText(c[k], k, digits);
        text += (coefficient.startsWith(u'-') ? coefficient : u'+' + coefficient) + PowerText(k);
    }
    if (text.startsWith(u'+')) text.remove(0, 1);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

void ExpandPolynomialForms(QString& s, int identity) {
    // Each search starts from the beginning because the text that replaces a form never contains
    // "?{". A form ends at the first "}" after it, or at the end of the string when there is none.
    for (qsizetype at = s.indexOf(kPolynomialOpen); at >= 0; at = s.indexOf(kPolynomialOpen)) {
        qsizetype close = s.indexOf(u'}', at + 2);
        if (close < 0) close = s.size();
        const FormInside form = SplitInside(s.mid(at + 2, close - at - 2));
        const std::optional<Coefficients> c = PolyCoefficients(form.expression, identity);
        const QString group = c ? u'{' + PolynomialText(*c, form.digits) + u'}' : QString();
        s.replace(at, std::min(close + 1, s.size()) - at, group);
    }
}

} // namespace veltar::memo
