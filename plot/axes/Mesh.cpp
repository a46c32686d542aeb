#include "plot/axes/Mesh.h"

#include "engine/values/Numeric.h"
#include "plot/axes/AxesCanvas.h"
#include "plot/axes/AxisColours.h"
#include "plot/axes/TickSpan.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <cmath>
#include <vector>

namespace veltar {
namespace {

// Crosses are drawn on both axes' ticks, so each axis keeps them further
// apart than its ticks: the crosses stay a few ten thousand at most.
constexpr long kLatticeSpacingFactor = 2;

// The tick values of one axis inside its range, stepping by repeated
// addition; none when they would lie closer than the lattice allows.
std::vector<Extended> LatticeValues(const ScaleSubT& axis, Extended w) {
    Extended value = std::trunc(axis.Low / w) * w;
    if (value < axis.Low) value += w;
    const Extended count = std::trunc((axis.High - value) / w);
    std::vector<Extended> values;
    if (!(count >= 0 && count < TickLimit(axis) / kLatticeSpacingFactor)) return values;
    for (long i = 0; i <= long(count); ++i, value += w) values.push_back(value);
    return values;
}

// Out and back, so that both end pixels of an arm are covered whatever the cap style.
void Cross(QPainter& canvas, int x, int y, int arm) {
    GeoPolylineCap(canvas, QPolygon({QPoint(x - arm, y), QPoint(x + arm, y), QPoint(x - arm, y)}));
    GeoPolylineCap(canvas, QPolygon({QPoint(x, y - arm), QPoint(x, y + arm), QPoint(x, y - arm)}));
}

void DrawCrosses(AxesCanvas& axes, Extended wx, Extended wy, int arm, bool skipMain) {
    ScaleT& plane = axes.plane;
    const Extended subX = plane.x.SubWidth(), subY = plane.y.SubWidth();
    const std::vector<Extended> ys = LatticeValues(plane.y, wy);
    for (Extended xv : LatticeValues(plane.x, wx)) {
        const int column = plane.x.WtoV(xv);
        const bool xMain = IsMainTick(plane.x, subX, xv);
        for (Extended yv : ys) {
            if (skipMain && xMain && IsMainTick(plane.y, subY, yv)) continue;
            Cross(axes.canvas, column, plane.y.WtoV(yv), arm);
        }
    }
}

} // namespace

bool IsMainTick(const ScaleSubT& axis, Extended subWidth, Extended v) {
    return RoundHalfUp(v / subWidth) % axis.widthboldcount == 0;
}

void DrawLatticeMesh(AxesCanvas& axes) {
    ScaleT& plane = axes.plane;
    if (!plane.x.ScaleVisible || !plane.y.ScaleVisible) return;
    const int arm = Scaled(RoundHalfUp(3 * Screen().ScreenScale));
    const std::int32_t colour = GetMeshColours(plane.plane.psmesh);
    SetCanvasPen(axes.canvas, colour, axes.MainGridWidth, Qt::SolidLine);
    DrawCrosses(axes, plane.x.ScaleWidth(), plane.y.ScaleWidth(), arm, false);
    if (plane.x.Scalesubvisible && plane.y.Scalesubvisible) {
        SetCanvasPen(axes.canvas, colour, axes.SubGridWidth, Qt::SolidLine);
        DrawCrosses(axes, plane.x.SubWidth(), plane.y.SubWidth(), arm / 3, true);
    }
    SetAxisPen(axes.canvas, 1);
}

} // namespace veltar
