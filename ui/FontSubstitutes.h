#pragma once
// Font names that drawings and captions ask for but Debian does not ship.

namespace veltar {

// Maps "ＭＳ Ｐゴシック" and "MS PGothic" to IPAPGothic and "ＭＳ Ｐ明朝" to
// IPAPMincho (fontconfig knows no alias for them).  Call once at start-up,
// after the application object exists and before any of these fonts is used.
void InstallFontSubstitutes();

} // namespace veltar
