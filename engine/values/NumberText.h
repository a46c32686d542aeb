#pragma once
// The program's number text: what project files, the line store and the
// command line write for a number.  15 significant digits, "." as the decimal
// point, "E" exponents without "+" or leading zeros: 0.1, 3.14, 1E-5, 1E20, 0.

#include "engine/values/Extended.h"

#include <optional>
#include <string>
#include <string_view>

namespace veltar {

// Non-finite values, which no operator produces, are written "NAN", "INF" and
// "-INF" and are refused by ParseNumber.
std::string FormatNumber(Extended x);
// Strict conversion of a whole token (no trailing characters); nullopt on failure.
// Accepts [+-]digits[.digits][(e|E)[+-]digits] with at least one mantissa digit
// on either side of the point; refuses blanks, "," as the point, "inf", "nan",
// hexadecimal forms and values outside the range of Extended.
std::optional<Extended> ParseNumber(std::string_view text);

} // namespace veltar
