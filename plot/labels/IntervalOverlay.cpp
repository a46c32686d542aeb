/*
 * Draws the integral overlay with XOR pens: one line at each evaluated interval end, and a shading
 * made of one vertical line per pixel column between the integrand's computed values and the lower
 * boundary. SetVIline is the entry point. It draws both end lines through SetIline and
 * SetIlinesub, then calls SetInterval, which checks ShadingPossible, clips the column range to the
 * view and hands it to ShadeColumns. The painter is saved and restored around each XOR drawing.
 * Only Svalue and Evalue are read, so EvaluateIntervalEnds must run before drawing.
 */
#include "plot/labels/IntervalOverlay.h"

#include "document/PenStyles.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/Evaluator.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"

#include <algorithm>
#include <utility>

namespace veltar {
namespace {

constexpr std::int32_t kEndLineColour = 0x55AAAA;
constexpr int kEndLineWidthNumber = 3;
// XOR colours (0xBBGGRR) of the two kinds of column: on white they show light
// red and light blue; on the reversed display the pair is its own.
constexpr std::pair<std::int32_t, std::int32_t> kShading{0x333300, 0x003333};
constexpr std::pair<std::int32_t, std::int32_t> kReversedShading{0x7777CC, 0xCC7777};

// An empty host function counts as false.
bool Holds(const std::function<bool()>& query) {
    return query && query();
}

// Neither an undefined value nor a pair-valued one counts as a number.
bool IsNumber(const Tvalue& v) {
    return v.effective && v.dimension != kPair;
}

Tvalue EndValue(const TVeltarfunction& end) {
    // With an empty ExecType the end is undefined, and later steps draw nothing for it.
    if (end.ExecType.empty()) return MakeUndefined(kNumber);
    return Evaluate(end, MakeReal(0), MakeReal(0));
}

bool IsGraphNumber(int k) {
    return k >= 1 && k <= kYfxCount;
}

// An SFuncno of 0 makes the x axis the lower boundary, which needs no graph values.
bool ShadingPossible(ScaleT& plane, const Tinterval& interval) {
    if (!IsNumber(interval.Svalue) || !IsNumber(interval.Evalue)) return false;
    if (!IsGraphNumber(interval.DFuncno) || interval.DFuncno == interval.SFuncno) return false;
    // Equal ends leave no width to shade.
    if (interval.Svalue.Value == interval.Evalue.Value) return false;
    if (!plane.YfxValue(interval.DFuncno).effective) return false;
    return interval.SFuncno == 0 ||
           (IsGraphNumber(interval.SFuncno) && plane.YfxValue(interval.SFuncno).effective);
}

// The XOR pen of one column: solid, one pixel, flat ends.
void SetXorPen(QPainter& canvas, std::int32_t colour, int width) {
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(QPen(ColourOf(colour), width, Qt::SolidLine, Qt::FlatCap));
}

void ShadeColumns(ScaleT& plane, QPainter& canvas, const Tinterval& interval, int X1, int X2, bool reversed) {
    const auto [a, b] = Holds(IntervalHost().reverseDisplay) ? kReversedShading : kShading;
    const TAValue& upper = plane.YfxValue(interval.DFuncno).values;
    const TAValue* lower = interval.SFuncno == 0 ? nullptr : &plane.YfxValue(interval.SFuncno).values;
    // The view row of y = 0 is the lower boundary when no second graph is given.
    const int axisRow = plane.y.WtoV(0);
    for (int c = X1; c <= X2; ++c) {
        const Tvalue& v = upper.D(c);
        // A column is left unshaded where either graph is undefined.
        if (!v.effective || (lower && !lower->D(c).effective)) continue;
        const int Y1 = plane.y.WtoV(v.Value);
        const int Y2 = lower ? plane.y.WtoV(lower->D(c).Value) : axisRow;
        // With AreaQ every column counts as up, so the whole area takes one colour; otherwise the
        // colour follows which of Y1 and Y2 is smaller, and it flips when the interval runs
        // backwards.
        const bool up = Y1 < Y2 || interval.AreaQ;
        SetXorPen(canvas, up == reversed ? a : b, 1);
        canvas.drawLine(c, Y1, c, Y2);
    }
}

} // namespace

IntervalOverlayHost& IntervalHost() {
    static IntervalOverlayHost host;
    return host;
}

void EvaluateIntervalEnds() {
    Tinterval& interval = Doc().Interval;
    interval.Svalue = EndValue(interval.Sfunc);
    interval.Evalue = EndValue(interval.Efunc);
}

void SetVIline(ScaleT& plane, QPainter& imageCanvas, bool showY) {
    // An empty toolDown counts as the tool being up, so nothing is drawn.
    if (!Holds(IntervalHost().toolDown)) return;
    SetIline(plane, imageCanvas, true);
    SetIline(plane, imageCanvas, false);
    SetInterval(plane, imageCanvas, showY);
}

void SetIline(ScaleT& plane, QPainter& imageCanvas, bool startQ) {
    const Tinterval& interval = Doc().Interval;
    const TVeltarfunction& end = startQ ? interval.Sfunc : interval.Efunc;
    if (end.visible) SetIlinesub(plane, imageCanvas, startQ ? interval.Svalue : interval.Evalue);
}

void SetIlinesub(ScaleT& plane, QPainter& imageCanvas, const Tvalue& end) {
    if (!IsNumber(end)) return;
    const int X = plane.x.WtoV(end.Value);
    // The line width follows the screen's drawing scale.
    const int width = PixelWidth(kEndLineWidthNumber, Screen().DrawingScale());
    imageCanvas.save();
    SetXorPen(imageCanvas, kEndLineColour, width);
    imageCanvas.drawLine(X, plane.y.VLow, X, plane.y.VHigh);
    imageCanvas.restore();
}

void SetInterval(ScaleT& plane, QPainter& imageCanvas, bool showY) {
    // The integral window refreshes even when no shading can be drawn.
    if (showY && IntervalHost().showIvalue) IntervalHost().showIvalue();
    const Tinterval& interval = Doc().Interval;
    if (!ShadingPossible(plane, interval)) return;
    int X1 = plane.x.WtoV(interval.Svalue.Value), X2 = plane.x.WtoV(interval.Evalue.Value);
    // A backward interval has its columns swapped, and reversed is kept so that the colours flip.
    const bool reversed = X2 < X1;
    if (reversed) std::swap(X1, X2);
    // An interval wholly outside the view draws nothing; otherwise it is clamped, so X1 -20 and X2
    // 50 with VLow 0 shade columns 0 to 50.
    if (X2 < plane.x.VLow || X1 > plane.x.VHigh) return;
    X1 = std::max(X1, int(plane.x.VLow));
    X2 = std::min(X2, int(plane.x.VHigh));
    imageCanvas.save();
    ShadeColumns(plane, imageCanvas, interval, X1, X2, reversed);
    imageCanvas.restore();
}

} // namespace veltar
