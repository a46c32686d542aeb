#pragma once
// The rules by which typed vertex letters become the vertex codes of a
// connected figure (the figure dialog applies them as the user types and on
// confirming).  Letters are matched case-insensitively; "x" and "y" name the
// axes; a point letter counts only while that point slot is defined.

#include "document/Segments.h"

#include <string>

namespace veltar {

// The vertex code of a letter (1..22, VertexXAxis, VertexYAxis), or 0.
int VertexCodeOfLetter(char16_t letter);

// Filters typed letters for figure type `type`: a repeated last letter is
// dropped, letters naming no vertex are dropped, and types other than None,
// Segment, Line, Arrow, Rectangle, Ray and BracketArc keep only points that
// are not lines (no axes, no horizontal or vertical lines).  `caret` (an index into the text) moves back
// for every letter removed before it.
std::u16string checkLetters(const std::u16string& text, FigureType type, int& caret);

// The figure type that fits n vertex letters, starting from `type`.
FigureType FitSegTypeToVertices(FigureType type, int n);

inline const std::u16string kTooFewVertices = u"２つ以上の頂点を指定してください";
inline const std::u16string kInvalidVertex = u"頂点の指定が不正です";
inline const std::u16string kNoAxisInPolygon = u"軸や直線を多角形の頂点に指定することはできません";

struct VertexConfirmation {
    bool deleteFigure = false; // type None or fewer than 2 letters
    std::u16string message;    // empty when the vertices are accepted
    Tvertex vertex{};          // the accepted codes
};

// Confirming the dialog with `letters` for figure type `type`.
VertexConfirmation ConfirmVertices(const std::u16string& letters, FigureType type);

} // namespace veltar
