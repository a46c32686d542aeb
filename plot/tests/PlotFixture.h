#pragma once
// A new document and plane per test, with the drawing area at a chosen size.

#include "document/Document.h"
#include "document/PointForms.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "plot/pipeline/PlotReset.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <gtest/gtest.h>

#include <QImage>

namespace veltar::testing {

class PlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlotLayer();
        TheDocument().options.AreaRectify = false;
        ResetGraphScale();
        // Curves and areas are tested on a blank plane; the axes have tests of their own.
        GraphScale().drawsAxes = false;
    }

    // A plane of width x height pixels showing [xl, xh] x [yl, yh].
    static ScaleT& Plane(int width, int height, Extended xl, Extended xh, Extended yl, Extended yh) {
        ScaleT& plane = GraphScale();
        plane.SetViewSize(width, height);
        plane.SetArea(xl, yl, xh, yh, false);
        return plane;
    }

    // A point of `kind` in `slot` defined by the vector pV (and radius r),
    // with its components as the point dialog stores them.
    static void Point(int slot, PointKind kind, const char16_t* pV, const char16_t* r = nullptr) {
        TPointFunction& p = Doc().Pnt[slot];
        p.kind = kind;
        p.pV.TextType = pV;
        ASSERT_TRUE(CompileText(p.pV, slot, true).ok) << std::u16string(pV).size();
        if (kind == PointKind::Point || kind == PointKind::Circle) {
            // The components, as the point dialog stores them.
            p.px.TextType = u"(" + std::u16string(pV) + u").x";
            p.Py.TextType = u"(" + std::u16string(pV) + u").y";
            ASSERT_TRUE(CompileText(p.px, slot, true).ok && CompileText(p.Py, slot, true).ok);
        }
        if (kind == PointKind::HorizontalLine || kind == PointKind::VerticalLine) {
            TVeltarfunction& f = kind == PointKind::HorizontalLine ? p.Py : p.px;
            f.TextType = pV;
            ASSERT_TRUE(CompileText(f, slot, true).ok);
        }
        if (r) {
            p.Pr.TextType = r;
            ASSERT_TRUE(CompileText(p.Pr, slot, true).ok);
        }
        p.LabelPos = 0;
    }

    // A point whose coordinates are the texts x and y (kinds Point..VerticalLine), as the
    // files and the point dialog store a point that can be dragged.
    static void PlainPoint(int slot, const char16_t* x, const char16_t* y, PointKind kind = PointKind::Point,
                           const char16_t* r = u"0") {
        TPointFunction& p = Doc().Pnt[slot];
        p.kind = kind;
        p.px.TextType = x;
        p.Py.TextType = y;
        p.Pr.TextType = r;
        p.pV.TextType = kind == PointKind::HorizontalLine ? std::u16string(y)
                        : kind == PointKind::VerticalLine ? std::u16string(x)
                                                          : VectorFromComponents(x, y);
        for (TVeltarfunction* f : {&p.px, &p.Py, &p.Pr, &p.pV})
            ASSERT_TRUE(f->empty() || CompileText(*f, slot, true).ok);
        p.LabelPos = 0;
    }

    static void Graph(int k, const char16_t* text, std::int32_t colour = 0xFF0000) {
        TEquationFunction& g = Doc().Yfx[k];
        g.equation.TextType = text;
        ASSERT_TRUE(CompileText(g.equation, mode::Graph, true).ok);
        g.Colorno = colour;
        g.Lwidth = 1;
        GraphScale().changes.ObjectsChanged = true;
        GraphScale().changes.MarkChanged(tk::Y1 + k - 1);
    }

    static bool Dark(const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
    }

    // Dark pixels in column x between rows y0 and y1.
    static int DarkInColumn(const QImage& image, int x, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y) n += Dark(image, x, y);
        return n;
    }
};

} // namespace veltar::testing
