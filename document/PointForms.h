#pragma once
// The two forms of a point's position: the vector expression `pV` and the
// coordinate expressions `px`, `Py`.

#include <string>
#include <string_view>

namespace veltar {

// pV from px and Py: E when they are "(E).x" and "(E).y" with the same E;
// else "(px,Py)" when either is not empty; else empty.
std::u16string VectorFromComponents(std::u16string_view px, std::u16string_view py);

struct PointComponents {
    std::u16string x;
    std::u16string y;
};

// px and Py from pV (trimmed): a bracket "(" … ")" holding a list separator
// at its top level splits there; any other text E gives "(E).x" and
// "(E).y"; an empty text gives two empty components.
PointComponents ComponentsOfVector(std::u16string_view pV);

// "sqrt" and "cbrt" written "Sqrt" and "Cbrt", as point expressions are compiled.
std::u16string WithCapitalRoots(std::u16string text);

} // namespace veltar
