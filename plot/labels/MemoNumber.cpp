/*
 * Formats Extended values as caption number text. RoundTo rounds once through std::to_chars in
 * scientific form and parses the result back into a digit string and an exponent. Fixed or
 * Scientific then builds the text, depending on the exponent. ComponentText shows tiny values as
 * "0", and ValueText puts numbers, pairs and complex values together from components.
 */
#include "plot/labels/MemoNumber.h"

#include "document/TstringData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace veltar {
namespace {

constexpr int kMaxDigits = 18;
constexpr int kSmallestFixedExponent = -4;

struct Rounded {
    bool negative = false;
    std::string digits; // without trailing zeros, at least one
    int exponent = 0;   // decimal exponent of the first digit
};

Rounded RoundTo(Extended v, int digits) {
    char buffer[64];
    // Writing digits - 1 fraction digits in scientific form gives `digits` significant digits:
    // 12345.6 at 5 digits is "1.2346e+04", which becomes digits "12346" and exponent 4.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, digits - 1);
    const std::string_view text(buffer, std::size_t(written.ptr - buffer));
    Rounded r;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        r.negative = true;
        ++pos;
    }
    for (; text[pos] != 'e'; ++pos)
        if (text[pos] != '.') r.digits += text[pos];
    const std::size_t exponentStart = text[pos + 1] == '+' ? pos + 2 : pos + 1;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), r.exponent);
    // If every digit is 0, find_last_not_of returns npos, npos + 1 wraps to 0, and the max keeps
    // one digit.
    r.digits.erase(std::max<std::size_t>(1, r.digits.find_last_not_of('0') + 1));
    return r;
}

std::string Fixed(const Rounded& r) {
    // Exponent -3 with digits "25" gives two zeros after the point: "0.0025".
    if (r.exponent < 0) return "0." + std::string(std::size_t(-r.exponent - 1), '0') + r.digits;
    const std::size_t integerDigits = std::size_t(r.exponent) + 1;
    // Digits "1" with exponent 4 are padded to "10000"; digits "12346" with exponent 1 give
    // "12.346".
    if (r.digits.size() <= integerDigits) return r.digits + std::string(integerDigits - r.digits.size(), '0');
    return r.digits.substr(0, integerDigits) + "." + r.digits.substr(integerDigits);
}

std::string Scientific(const Rounded& r) {
    std::string text(1, r.digits.front());
    if (r.digits.size() > 1) text.append(".").append(r.digits, 1);
    return text.append("E").append(std::to_string(r.exponent));
}

QString ImaginaryText(const QString& b) {
    if (b == u"1") return QStringLiteral("i");
    if (b == u"-1") return QStringLiteral("-i");
    return b + u'i';
}

QString ComplexText(const QString& a, const QString& b) {
    const bool zeroB = b == u"0";
    if (a == u"0") return zeroB ? a : ImaginaryText(b);
    if (zeroB) return a;
    return b.startsWith(u'-') ? a + ImaginaryText(b) : a + u'+' + ImaginaryText(b);
}

} // namespace

QString GeneralNumberText(Extended v, int digits) {
    digits = std::clamp(digits, 1, kMaxDigits);
    if (v == 0) return QStringLiteral("0");
    const Rounded r = RoundTo(v, digits);
    // At 5 digits, 123456 rounds to exponent 5, which is not below 5, so it is written as
    // "1.2346E5".
    const bool fixed = r.exponent >= kSmallestFixedExponent && r.exponent < digits;
    const std::string body = fixed ? Fixed(r) : Scientific(r);
    return QString::fromStdString(r.negative ? "-" + body : body);
}

QString ComponentText(Extended v, int digits) {
    // At 5 digits, 1E-6 gives 0.1, which is below 1, so it is written as "0".
    if (std::fabs(v) * std::pow(10.0L, Extended(digits)) < 1) return QStringLiteral("0");
    return GeneralNumberText(v, digits);
}

QString ValueText(const Tvalue& v, int digits, bool asComplex) {
    // A value that is neither a number nor a pair is written as "0".
    if (v.dimension != kPair) return ComponentText(v.dimension == kNumber ? v.Value : 0, digits);
    const QString a = ComponentText(v.Value, digits);
    const QString b = ComponentText(v.Ivalue, digits);
    if (asComplex) return ComplexText(a, b);
    // A pair is joined by ListChar.
    return u'(' + a + QChar(ListChar) + b + u')';
}

} // namespace veltar
