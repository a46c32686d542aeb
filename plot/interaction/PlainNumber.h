#pragma once
// Whether a definition text is a plain number, the form a dragged coordinate
// is written in (and the only form that may be overwritten by a drag).

#include <string_view>

namespace veltar {

// True for an optional sign, digits with at most one "." and an optional
// exponent, surrounded by blanks at most: "2", "-0.5", " 1e-3 ".
bool IsPlainNumber(std::u16string_view text);

} // namespace veltar
