/*
 * Draws a relation already solved for y as a y = f(x) graph. It appends a unary minus to the
 * difference F and evaluates it across the standard x row with the parameter y held at 0, which
 * gives the curve y = -F(x, 0). The row then goes to the y = f(x) drawing. When a pixel grid and a
 * nonzero bit are given, MarkColumns sets that bit on each column's side of the curve.
 */
#include "plot/implicit/ImplicitExplicit.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/RowRequest.h"
#include "plot/graphs/YfxGraph.h"
#include "plot/implicit/CfnPlotPixels.h"
#include "plot/implicit/ImplicitRelation.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <memory>

namespace veltar {
namespace {

// Row indices grow downward, so "above" marks rows 0..curve and "below" marks rows curve..bottom;
// "<>" marks both, and "=" marks neither. Example: ">" with the curve at row 30 marks rows 0..30.
void MarkColumns(ScaleT& plane, const TAValue& row, int relation, TPlotPixels& pixels,
                 std::uint16_t plotbit) {
    const bool above = relation == tk::Greater || relation == tk::GreaterEq || relation == tk::NotEqual;
    const bool below = relation == tk::Less || relation == tk::LessEq || relation == tk::NotEqual;
    const int bottom = pixels.height - 1;
    for (int c = 0; c < pixels.width; ++c) {
        const Tvalue v = DemoteComplex(row.D(c));
        // Columns where the curve is undefined or not a plain number get no bits.
        if (!v.effective || v.dimension != kNumber) continue;
        // A curve beyond the top or bottom is clamped onto the edge row, so its region covers the
        // whole column or only that edge row.
        const int curve = std::clamp(plane.y.WtoV(v.Value), 0, bottom);
        if (above)
            for (int r = 0; r <= curve; ++r) pixels.at(c, r) |= plotbit;
        if (below)
            for (int r = curve; r <= bottom; ++r) pixels.at(c, r) |= plotbit;
    }
}

} // namespace

void DrawExplicitRelation(ScaleT& plane, const ImplicitRelation& relation, QPainter& graph,
                          QPainter& afterimage, bool aiOn, bool aiOnly, int pixelWidth, TPlotPixels* pixels,
                          std::uint16_t plotbit) {
    // y = -F(x, 0), since F(x, y) = y + F(x, 0).
    TVeltarfunction curve = relation.difference;
    curve.ExecType += char16_t(tk::UnaryMinus);
    // With y = 0 only F(x, 0) remains; the old y comes back before drawing.
    const Extended savedY = Doc().Prm(0).Value;
    Doc().Prm(0).Value = 0;
    RowResult result;
    EvalRow(RowRequest::OverStandardX(curve, EvalAxis{plane.x.VLow, plane.x.VHigh}), result);
    auto row = std::make_unique<TAValue>(result.values());
    const TAContinue& marks = result.marks;
    YfxHosei(plane, curve, *row);
    Doc().Prm(0).Value = savedY;
    DrawYfxRow(plane, *row, marks, graph, afterimage, aiOn, aiOnly, pixelWidth);
    if (pixels && plotbit) MarkColumns(plane, *row, relation.relation, *pixels, plotbit);
}

} // namespace veltar
