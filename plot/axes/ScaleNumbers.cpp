#include "plot/axes/ScaleNumbers.h"

#include "document/Document.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/values/NumberText.h"
#include "engine/values/Numeric.h"
#include "engine/values/Value.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace veltar {
namespace {

constexpr Extended kMaxDenominator = 1000000;
// Fixed-point text with 9 decimals keeps 19 significant digits up to here.
constexpr Extended kFixedLimit = 1e19L;
const QString kMinus = QStringLiteral("\u2212");
const QString kPiText = QStringLiteral("\u03C0");

QString WholeNumberText(Extended n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0Lf", n);
    return QString::fromLatin1(buffer);
}

// Tick values are sums of rounded widths: 2.9999999999 means 3.
Extended SnapNearInteger(Extended m) {
    const Extended n = std::trunc(std::fabs(m) + 0.5L);
    return NearlyEqual(std::fabs(m), n) ? SignOf(m) * n : m;
}

// Num and Den of |m|, and the larger of the two as text (the measuring pass
// takes its width for the fraction's); nothing when no fraction with a small
// enough denominator exists.
std::optional<QString> SetFraction(TickNumberText& t, Extended m) {
    const RationalApproxResult r = RationalApprox(std::fabs(m));
    if (!r.ok || r.denominator > kMaxDenominator) return std::nullopt;
    t.Num = WholeNumberText(r.numerator);
    t.Den = WholeNumberText(r.denominator);
    return WholeNumberText(std::max(r.numerator, r.denominator));
}

bool FormPiMultiple(TickNumberText& t, Extended v) {
    const Extended m = SnapNearInteger(v / kPi);
    const std::optional<QString> larger = SetFraction(t, m);
    if (!larger) return false;
    if (m == 0) {
        t.Text = QStringLiteral("0");
        return true;
    }
    t.Suffix = kPiText;
    if (std::fabs(m) == 1)
        t.Text = kPiText;
    else
        t.Text = *larger + (t.Num == u"1" ? QString() : kPiText);
    return true;
}

bool FormFraction(TickNumberText& t, Extended v) {
    const Extended m = SnapNearInteger(v);
    const std::optional<QString> larger = SetFraction(t, m);
    if (!larger) return false;
    t.Text = m == 0 ? QStringLiteral("0") : *larger;
    return true;
}

bool FormText(TickNumberText& t, const ScaleT& plane, const ScaleSubT& axis, Extended v) {
    if (axis.base_2Pi()) return FormPiMultiple(t, v);
    if (plane.plane.LetterFrac) return FormFraction(t, v);
    t.Text = DecimalTickText(v);
    // The imaginary unit alone stands for 1 and -1.
    if (t.imaginary && t.Text == u"1") t.Text.clear();
    return true;
}

} // namespace

QString StripTrailingZeros(const QString& s) {
    QString text = s.trimmed();
    if (!text.contains(u'.')) return text;
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

QString DecimalTickText(Extended v) {
    const Extended magnitude = std::fabs(v);
    if (magnitude >= kFixedLimit) return QString::fromStdString(FormatNumber(magnitude));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9Lf", magnitude);
    return StripTrailingZeros(QString::fromLatin1(buffer));
}

TickNumberText FormTickNumber(const ScaleT& plane, const ScaleSubT& axis, Extended v) {
    TickNumberText t;
    const bool isY = axis.Identity == u'y';
    t.imaginary = isY && Settings().ComplexMode && TheDocument().options.iFont;
    if (!FormText(t, plane, axis, v)) return t;
    t.value = v;
    if (t.Text == u"0") {
        t.value = 0;
        t.imaginary = false;
    }
    // Without AxisOn the origin mark "O" stands for the two zeros.
    if (t.value == 0 && !plane.AxisOn()) return t;
    t.formed = true;
    if (t.value < 0 && (!t.Text.isEmpty() || t.imaginary)) t.Sign = kMinus;
    t.Text = t.Sign + t.Text;
    t.degree = !isY && !t.isFraction() && Settings().AngleMode == 2 && TheDocument().options.DegreeFont;
    return t;
}

} // namespace veltar
