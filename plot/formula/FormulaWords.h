#pragma once
// How a single token is written in a formula: its text and style.  Signs the
// Symbol font shows (π, θ, ≤, ≥, ≠, Γ, Β) are given as Unicode; the geometric
// functions are written as Japanese words.

#include "plot/formula/FormulaTerm.h"

#include <QString>

namespace veltar {

struct DisplayWord {
    QString text;
    TextStyle style = TextStyle::Upright;
};

// Any token 1..240 (spaces, commas and brackets are handled by the parser and
// come back as their names); other codes are written as the character itself.
DisplayWord WordOfToken(char16_t token);

} // namespace veltar
