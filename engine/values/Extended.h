#pragma once
// The extended-precision real type used for every stored value of the program
// (80-bit x87 on this platform). Change it here and nowhere else.

namespace veltar {

using Extended = long double;

} // namespace veltar
