#pragma once
// The mixed drawing of the benchmarks: 22 points and 30 connected figures that
// all move with the parameter a, and two implicit functions: a circle whose
// radius follows a, and a scanned relation that does not use a.

#include "BenchScene.h"
#include "plot/figures/FigureList.h"

#include <string>
#include <string_view>

namespace veltar::bench {

// Points first..21 on an ellipse about `centre` ("" or a point's name and
// "+"), at angles `turn` + a digit pattern; every seventh a circle of
// `radius`.
inline void DefineRingPoints(int first, std::u16string_view turn, std::u16string_view centre,
                             std::u16string_view radius) {
    for (int slot = first; slot < kOriginSlot; ++slot) {
        TPointFunction& p = Doc().Pnt[slot];
        const std::u16string angle = u"(" + std::u16string(turn) +
                                     std::u16string(1, char16_t(u'0' + slot % 10)) + u"*" +
                                     std::u16string(1, char16_t(u'0' + slot / 10 + 1)) + u")";
        const std::u16string position = std::u16string(centre) + u"(4cos" + angle + u",3sin" + angle + u")";
        p.kind = slot % 7 == 0 ? PointKind::Circle : PointKind::Point;
        Compile(p.pV, position, slot);
        Compile(p.px, u"(" + position + u").x", slot);
        Compile(p.Py, u"(" + position + u").y", slot);
        if (p.kind == PointKind::Circle) Compile(p.Pr, std::u16string(radius), slot);
    }
}

// Points 1..21 on a circle turning with a (some of them circles, one a
// horizontal line); slot 22 stays the origin.
inline void DefinePoints() {
    DefineRingPoints(1, u"a+", u"", u"0.5+a/10");
    TPointFunction& line = Doc().Pnt[21];
    line.kind = PointKind::HorizontalLine;
    Compile(line.Py, u"a/2", 21);
}

// Figures of every type through the points; `styled` adds interiors and captions.
inline void DefineFigures(bool styled = true) {
    using enum FigureType;
    const FigureType types[] = {Segment, Line, Arrow, Rectangle,  Polyline, Polygon,
                                Angle,   Ray,  Arc,   BracketArc, Bezier,   RightAngle};
    for (int i = 0; i < kSegmentCount; ++i) {
        DocumentFigures().AddItem();
        Tsegment& s = TheDocument().Segments.Data[i + 1];
        s.SegType = types[i % 12];
        const int count = SegPieceCount(s.SegType) == 5 ? 4 : SegPieceCount(s.SegType);
        for (int v = 0; v < count; ++v) s.vertex[v] = std::uint8_t(1 + (i + v * 3) % 20);
        if (!styled) continue;
        if (s.SegType == Rectangle || s.SegType == Polygon || s.SegType == Angle || s.SegType == Arc)
            s.DcolorNo = 0x80FF80;
        s.LabelPos = 3;
        s.Caption = u"s";
    }
}

// The two implicit functions C1 and C2.
inline void DefineRelations(const char16_t* first = u"x^2+y^2=(2+a/4)^2",
                            const char16_t* second = u"sin(x y)=cos y") {
    const char16_t* relations[] = {first, second};
    for (int c = 1; c <= 2; ++c) {
        TEquationFunction& e = Doc().Cfn[c];
        e.equation.TextType = relations[c - 1];
        CompileEquation(e, true);
        e.Colorno = 0x008000;
    }
}

// A fresh scene holding the mixed drawing, shown once at 1280 x 800.
inline ScaleT& ShowMixedScene() {
    ResetScene();
    DocumentFigures().Init();
    DefinePoints();
    DefineFigures();
    DefineRelations();
    return ShowScene();
}

} // namespace veltar::bench
