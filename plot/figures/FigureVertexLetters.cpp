#include "plot/figures/FigureVertexLetters.h"

#include "engine/evaluation/DocumentSlots.h"
#include "plot/figures/FigureList.h"

#include <algorithm>

namespace veltar {
namespace {

bool IsLineKind(int code) {
    return code >= 1 && code <= kPntCount &&
           (Doc().Pnt[code].kind == PointKind::HorizontalLine ||
            Doc().Pnt[code].kind == PointKind::VerticalLine);
}

bool IsAxis(int code) {
    return code == VertexXAxis || code == VertexYAxis;
}

bool TakesAxesAndLines(FigureType type) {
    switch (type) {
    case FigureType::None:
    case FigureType::Segment:
    case FigureType::Line:
    case FigureType::Arrow:
    case FigureType::Rectangle:
    case FigureType::Ray:
    case FigureType::BracketArc:
        return true;
    default:
        return false;
    }
}

} // namespace

int VertexCodeOfLetter(char16_t letter) {
    const char16_t upper = letter >= u'a' && letter <= u'z' ? char16_t(letter - u'a' + u'A') : letter;
    if (upper == u'X') return VertexXAxis;
    if (upper == u'Y') return VertexYAxis;
    for (int slot = 1; slot <= kPntCount; ++slot)
        if (PntLetters[slot - 1] == upper) return Doc().Pnt[slot].kind != PointKind::None ? slot : 0;
    return 0;
}

std::u16string checkLetters(const std::u16string& text, FigureType type, int& caret) {
    std::u16string kept;
    const bool all = TakesAxesAndLines(type);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool repeatedLast = i + 1 == text.size() && i > 0 && text[i] == text[i - 1];
        const int code = VertexCodeOfLetter(text[i]);
        const bool valid = code != 0 && (all || (!IsAxis(code) && !IsLineKind(code)));
        if (valid && !repeatedLast) {
            kept.push_back(text[i]);
        } else if (int(i) < caret) {
            --caret;
        }
    }
    return kept;
}

FigureType FitSegTypeToVertices(FigureType type, int n) {
    const int c = SegPieceCount(type);
    if (n == 0) return FigureType::None;
    if (n == 2 && c != 2) return FigureType::Segment;
    if (n >= 3 && c <= 2) return FigureType::Polyline;
    const bool anyCount =
        type == FigureType::Polyline || type == FigureType::Polygon || type == FigureType::Bezier;
    if (n > 3 && c <= 4 && !anyCount) return FigureType::Polyline;
    return type;
}

VertexConfirmation ConfirmVertices(const std::u16string& letters, FigureType type) {
    VertexConfirmation result;
    if (type == FigureType::None || letters.size() < 2) {
        result.deleteFigure = true;
        return result;
    }
    std::u16string used = SegPieceCount(type) < 3 ? letters.substr(0, 2) : letters.substr(0, kVertexCodes);
    int count = 0, xAxes = 0, yAxes = 0;
    bool invalid = false, axisOrLine = false;
    for (char16_t letter : used) {
        const int code = VertexCodeOfLetter(letter);
        if (code == 0) {
            invalid = true;
            continue;
        }
        xAxes += code == VertexXAxis;
        yAxes += code == VertexYAxis;
        axisOrLine = axisOrLine || IsAxis(code) || IsLineKind(code);
        result.vertex[count++] = std::uint8_t(code);
    }
    if (count < 2) result.message = kTooFewVertices;
    if (invalid) result.message = kInvalidVertex;
    if (SegPieceCount(type) >= 3 && axisOrLine) result.message = kNoAxisInPolygon;
    if (xAxes > 1 || yAxes > 1) result.message = kInvalidVertex;
    if (!result.message.empty()) result.vertex = Tvertex{};
    return result;
}

} // namespace veltar
