/*
 * Sets up implicit-function tests on a 400 x 400 view of -5..5 on both axes. Implicit compiles a
 * relation into Cfn[k] and marks it changed, so the next SetScales draws it. At, Layer and the
 * painted-pixel counters then turn world points into pixels and count the non-white ones around
 * them.
 */
#pragma once
// Implicit functions on a 401 x 401 plane showing -5..5 both ways (40 pixels
// per unit, the origin at pixel (200, 200)).

#include "PlotFixture.h"

#include "engine/compiler/Tokens.h"

namespace veltar::testing {

class ImplicitTest : public PlotTest {
protected:
    // The region tests expect this value to paint as qRgb(0, 0, 255).
    static constexpr std::int32_t kColour = 0xFF0000; // blue

    void SetUp() override {
        PlotTest::SetUp();
        Plane(400, 400, -5, 5, -5, 5);
    }

    static TEquationFunction& Implicit(int k, const char16_t* text, int hatch = 0, int border = 0) {
        TEquationFunction& c = Doc().Cfn[k];
        c.equation.TextType = text;
        EXPECT_TRUE(CompileEquation(c, true).ok) << k;
        c.Colorno = kColour;
        c.Lwidth = 1;
        c.HptnNo = std::uint8_t(hatch);
        c.BdrNo = std::uint8_t(border);
        GraphScale().changes.ObjectsChanged = true;
        GraphScale().changes.MarkChanged(tk::C1 + k - 1);
        return c;
    }
    // Function k is drawn on plane layer k + 2, so Layer(1) is plane layer 3.
    static const QImage& Layer(int k) { return GraphScale().Layer(k + 2); }
    static QPoint At(Extended x, Extended y) { return {GraphScale().x.WtoV(x), GraphScale().y.WtoV(y)}; }
    // Pixels off the image count as unpainted.
    static bool Painted(const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               image.pixel(x, y) != qRgb(255, 255, 255);
    }
    // Painted pixels within `radius` of p.
    static int PaintedNear(const QImage& image, QPoint p, int radius) {
        int n = 0;
        // Counts a square of side 2 * radius + 1, not a disc.
        for (int y = p.y() - radius; y <= p.y() + radius; ++y)
            for (int x = p.x() - radius; x <= p.x() + radius; ++x) n += Painted(image, x, y);
        return n;
    }
    static int PaintedIn(const QImage& image, QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += Painted(image, x, y);
        return n;
    }
};

} // namespace veltar::testing
