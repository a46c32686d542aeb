#pragma once
// The two forms of a point's position: the vector expression `pV` and the
// coordinate expressions `px`, `Py`.

#include <string>
#include <string_view>

namespace veltar {

// pV from px and Py: E when they are "(E).x" and "(E).y" with the same E;
// else "(px,Py)" when either is not empty; else empty.
std::u16string VectorFromComponents(std::u16string_view px, std::u16string_view py);

} // namespace veltar
