#pragma once
// The axes picture drawn through the pipeline: a plane whose drawAxes step
// is SetAxes, rendered into layer 0, with helpers that read its pixels.

#include "PlotFixture.h"

#include "plot/axes/Axes.h"
#include "plot/axes/AxisColours.h"
#include "plot/axes/ScaleNumbers.h"
#include "plot/labels/TextMeasure.h"

#include <QPicture>

namespace veltar::testing {

class AxesTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        ResetAxisColours();
    }
    void TearDown() override { ResetAxisColours(); }

    // The default plane: 400 × 400 pixels over -5..5 both ways, 40 pixels a unit, origin at (200, 200).
    static ScaleT& DefaultPlane() { return Plane(400, 400, -5, 5, -5, 5); }

    static const QImage& Render(ScaleT& plane) {
        plane.drawsAxes = true;
        plane.changes.ScaleStyleChanged = true;
        plane.SetScales();
        return plane.GraphLayers[0];
    }

    static bool HasColour(const QImage& image, int x, int y, std::int32_t bgr) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               BgrOf(QColor(image.pixel(x, y))) == bgr;
    }

    static int CountColour(const QImage& image, const QRect& area, std::int32_t bgr) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += HasColour(image, x, y, bgr);
        return n;
    }

    static int CountDark(const QImage& image, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) n += Dark(image, x, y);
        return n;
    }

    // An axis line: dark across the whole area (rows or columns 20..380).
    static bool FullDarkColumn(const QImage& image, int column) {
        return DarkInColumn(image, column, 20, 380) == 361;
    }
    static bool FullDarkRow(const QImage& image, int row) {
        return CountDark(image, QRect(20, row, 361, 1)) == 361;
    }
    static int FirstFullDarkColumn(const QImage& image) {
        for (int x = 0; x < image.width(); ++x)
            if (FullDarkColumn(image, x)) return x;
        return -1;
    }
    static int FirstFullDarkRow(const QImage& image, int from) {
        for (int y = from; y < image.height(); ++y)
            if (FullDarkRow(image, y)) return y;
        return -1;
    }

    // The box of the scale number at v as the axes place it (measured on a scratch picture).
    static QRect NumberBox(ScaleT& plane, ScaleSubT& axis, Extended v, int row, int column) {
        QPicture scratch;
        QPainter painter(&scratch);
        const TickBox box = DrawTickNumber(painter, plane, axis, v, row, column, false);
        return QRect(box.right - box.width, box.bottom - box.height, box.width, box.height);
    }
};

} // namespace veltar::testing
