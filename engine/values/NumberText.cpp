#include "engine/values/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace veltar {

namespace {

constexpr int kSignificantDigits = 15;
// Fixed notation from 1E-4 up to 15 digits before the point, scientific outside.
constexpr int kSmallestFixedExponent = -4;
constexpr int kLargestFixedExponent = kSignificantDigits - 1;

// A value rounded to 15 significant digits: sign, digits without trailing
// zeros (at least one), and the decimal exponent of the first digit.
struct RoundedDecimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// std::to_chars is locale-independent, unlike printf, which may write ",".
RoundedDecimal RoundToSignificantDigits(Extended x) {
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, x,
                                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    RoundedDecimal rounded;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        rounded.negative = true;
        ++pos;
    }
    for (; text[pos] != 'e'; ++pos)
        if (text[pos] != '.') rounded.digits += text[pos];
    // The exponent is "e+dd" or "e-dd"; from_chars takes no "+".
    const std::size_t exponentStart = text[pos + 1] == '+' ? pos + 2 : pos + 1;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), rounded.exponent);
    const std::size_t lastNonZero = rounded.digits.find_last_not_of('0');
    rounded.digits.erase(lastNonZero + 1);
    return rounded;
}

std::string FixedText(const RoundedDecimal& d) {
    if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= integerDigits) return d.digits + std::string(integerDigits - d.digits.size(), '0');
    return d.digits.substr(0, integerDigits) + "." + d.digits.substr(integerDigits);
}

std::string ScientificText(const RoundedDecimal& d) {
    std::string text(1, d.digits.front());
    if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
    return text.append("E").append(std::to_string(d.exponent));
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    return pos;
}

std::size_t SkipSign(std::string_view text, std::size_t pos) {
    return pos < text.size() && (text[pos] == '+' || text[pos] == '-') ? pos + 1 : pos;
}

// [+-] digits [. digits] [(e|E) [+-] digits], with at least one mantissa digit.
// Checked before conversion so that "inf", "nan" and hexadecimal forms are refused.
bool IsDecimalNumeral(std::string_view text) {
    std::size_t pos = SkipSign(text, 0);
    const std::size_t mantissaStart = pos;
    pos = SkipDigits(text, pos);
    std::size_t mantissaDigits = pos - mantissaStart;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = ++pos;
        pos = SkipDigits(text, pos);
        mantissaDigits += pos - fractionStart;
    }
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        const std::size_t exponentStart = SkipSign(text, pos + 1);
        pos = SkipDigits(text, exponentStart);
        if (pos == exponentStart) return false;
    }
    return pos == text.size();
}

} // namespace

std::string FormatNumber(Extended x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    // Also catches -0, which is written as "0".
    if (x == 0) return "0";
    const RoundedDecimal rounded = RoundToSignificantDigits(x);
    const bool fixed =
        rounded.exponent >= kSmallestFixedExponent && rounded.exponent <= kLargestFixedExponent;
    const std::string body = fixed ? FixedText(rounded) : ScientificText(rounded);
    return rounded.negative ? "-" + body : body;
}

std::optional<Extended> ParseNumber(std::string_view text) {
    if (!IsDecimalNumeral(text)) return std::nullopt;
    // std::from_chars (locale-independent) takes no leading "+".
    if (text.front() == '+') text.remove_prefix(1);
    Extended value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace veltar
