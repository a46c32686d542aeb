/*
 * Keeps one sampled row per y = f(x) graph and draws those rows. GetYfxvalue must run before
 * drawing. It gives graphs with no compiled code a row of undefined values and re-evaluates
 * compiled rows that changed or are stale. It then repairs the domain ends of visible, coloured
 * graphs with YfxHosei. DrawYfxGraph sets the pens and the colour-set entry of each shown graph,
 * then calls DrawYfxRow. That turns the row into Columns and hands it to the plot, lines or
 * automatic strategy chosen by DrawMode. Each strategy steers a RowDrawer, which feeds moves and
 * lines to the PolyLineWriter and paints dots itself.
 */
#include "plot/graphs/YfxGraph.h"

#include "document/Document.h"
#include "document/PenStyles.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/RowRequest.h"
#include "engine/values/Numeric.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/raster/LinePrimitives.h"
#include "plot/raster/PolyLineWriter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace veltar {
namespace {

// Evaluates f at x, passing the current value of parameter 0 as the second argument.
Tvalue ValueAt(const TVeltarfunction& f, Extended x) {
    Tvalue r;
    EvalFunction(f, MakeReal(x), MakeReal(Doc().Prm(0).Value), r, 0);
    return r;
}

// The columns of one graph turned into what the drawing needs.
struct Columns {
    int lo, hi; // VLow - 1 .. VHigh + 1, within the row
    std::vector<Extended> v, yv;
    std::vector<char> e, out; // bytes: read many times per column while drawing
    std::vector<int> p, x, marks;

    Columns(ScaleT& plane, const TAValue& row, const TAContinue& continuity)
        : lo(std::max(plane.x.VLow - 1, kRowLow)), hi(std::min(plane.x.VHigh + 1, kRowHigh)) {
        // When hi < lo, n is 0, so every vector is empty and the loop does not run.
        const int n = std::max(hi - lo + 1, 0), factor = Plot().ResolutionFactor;
        const Extended bottom = RoundHalfUp(Extended(plane.y.VHigh) * factor);
        const ViewMapping y = plane.y.Mapping();
        v.resize(n), yv.resize(n), e.resize(n), out.resize(n), p.resize(n), x.resize(n), marks.resize(n);
        for (int i = lo; i <= hi; ++i) {
            const int k = i - lo;
            // In complex mode real results come as pairs with no imaginary part.
            const Tvalue t = DemoteComplex(row.D(i));
            // The guard columns lo and hi are never effective, so drawers that read k - 1 and k +
            // 1 for lo + 1 .. hi - 1 stay inside the vectors and see undefined neighbours.
            e[k] = t.effective && t.dimension == kNumber && i != lo && i != hi;
            v[k] = t.Value;
            // An undefined column gets view value 0. Its p and out are still filled but are never
            // used, because every drawer first checks e.
            yv[k] = e[k] ? y.toView(v[k]) : 0;
            p[k] = y.toPixel(yv[k]);
            // Marks a column whose view value lies above 0 or below the bottom edge (VHigh times
            // the resolution factor), so dot() skips it.
            out[k] = yv[k] > bottom || yv[k] < 0;
            // Column position in resolution units: with factor 2, column 10 has x = 20.
            x[k] = i * factor;
            marks[k] = continuity.at(i);
        }
    }
    int at(int i) const { return i - lo; }
};

// Wraps the PolyLineWriter for one row. last_ keeps the previous pixel row, so a step whose two
// ends lie both above row 0 or both below bottom_ becomes a move and draws nothing.
class RowDrawer {
public:
    RowDrawer(ScaleT& plane, const Columns& c, QPainter* graph, QPainter* afterimage, bool aiOn, bool aiOnly,
              double radius)
        : c_(c), graph_(graph), afterimage_(afterimage), aiOn_(aiOn), aiOnly_(aiOnly), radius_(radius),
          bottom_(RoundHalfUp(Extended(plane.y.VHigh) * Plot().ResolutionFactor)) {
        // Sets up the writer with both canvases and their flags before any Moveto or Lineto.
        PolyLineWriter().Init(graph, afterimage, aiOn, aiOnly, 1, 0, 0, 0);
    }

    void moveTo(int i) {
        PolyLineWriter().Moveto(c_.x[c_.at(i)], c_.p[c_.at(i)]);
        last_ = c_.p[c_.at(i)];
    }
    void lineTo(int i) {
        const int row = c_.p[c_.at(i)];
        // Example: last_ -5 and row -2 give a maximum of -2, which is below 0, so the step is a
        // Moveto.
        if (std::max(last_, row) >= 0 && std::min(last_, row) <= bottom_)
            PolyLineWriter().Lineto(c_.x[c_.at(i)], row);
        else
            PolyLineWriter().Moveto(c_.x[c_.at(i)], row);
        last_ = row;
    }
    // Paints a filled circle of radius_ in the pen colour on each selected canvas, then puts back
    // the pen and brush it replaced.
    void dot(int i) {
        const int k = c_.at(i);
        if (c_.out[k]) return;
        const QPointF centre(c_.x[k], double(c_.yv[k]));
        auto paint = [&](QPainter* canvas) {
            const QPen pen = canvas->pen();
            const QBrush brush = canvas->brush();
            // A canvas whose pen is white gets no dot; DrawYfxGraph gives the afterimage a white
            // pen when the graph is not meant to show on it.
            if (BgrOf(pen.color()) == kWhiteBgr) return;
            canvas->setPen(Qt::NoPen);
            canvas->setBrush(pen.color());
            canvas->drawEllipse(centre, radius_, radius_);
            canvas->setPen(pen);
            canvas->setBrush(brush);
        };
        if (!aiOnly_) paint(graph_);
        if (aiOn_) paint(afterimage_);
    }
    // Sends the buffered polyline; the lines and automatic strategies call this last.
    void finish() { PolyLineWriter().SendData(); }

private:
    const Columns& c_;
    QPainter* graph_;
    QPainter* afterimage_;
    bool aiOn_, aiOnly_;
    double radius_;
    int bottom_;
    int last_ = 0;
};

// Plot mode: only dots, one per effective column, with no polyline.
void DrawPlotted(const Columns& c, RowDrawer& d) {
    for (int i = c.lo + 1; i <= c.hi - 1; ++i)
        if (c.e[c.at(i)]) d.dot(i);
}

void DrawConnected(const Columns& c, RowDrawer& d) {
    for (int i = c.lo + 2; i <= c.hi - 1; ++i) {
        if (!c.e[c.at(i)]) continue;
        if (c.e[c.at(i - 1)])
            d.lineTo(i);
        else
            d.moveTo(i);
        // A lone effective column, with both neighbours undefined, gets a dot as well, because its
        // moveTo alone draws nothing.
        if (!c.e[c.at(i - 1)] && !c.e[c.at(i + 1)]) d.dot(i);
    }
    d.finish();
}

// Breaks where the row evaluator marked a definite jump, and at possible
// poles where the slope test says the two sides do not belong together.
void DrawAutomatic(const Columns& c, RowDrawer& d) {
    // Works on a copy of the marks. A column with its mark cleared here is drawn with a plain
    // lineTo in the second pass.
    std::vector<int> marks = c.marks;
    for (int i = c.lo + 1; i <= c.hi - 1; ++i) {
        const int k = c.at(i);
        // A column counts as smooth when it and both neighbours are defined, neither neighbour
        // carries a definite break, and its pixel row differs from the previous one by under 2.
        const bool smooth = c.e[k - 1] && c.e[k] && c.e[k + 1] && !(c.marks[k - 1] & kDefiniteBreak) &&
                            !(c.marks[k + 1] & kDefiniteBreak) && std::abs(c.p[k] - c.p[k - 1]) < 2;
        if (smooth) marks[k] = 0;
    }
    // The jump size that triggers the slope test: 10 pixels at factor 1, 20 at factor 2.
    const int threshold = RoundHalfUp(10 * Plot().ResolutionFactor);
    for (int i = c.lo + 1; i <= c.hi - 1; ++i) {
        const int k = c.at(i);
        if (!c.e[k]) continue;
        // Start of a defined run: move there, or just dot the column if the next one is undefined
        // too.
        if (!c.e[k - 1]) {
            if (c.e[k + 1])
                d.moveTo(i);
            else
                d.dot(i);
            continue;
        }
        if (marks[k] & kDefiniteBreak) {
            d.moveTo(i);
            continue;
        }
        if (marks[k] == 0) {
            d.lineTo(i);
            continue;
        }
        const Extended d1 = c.v[k] - c.v[k - 1], d2 = c.v[k + 1] - c.v[k];
        const int G = c.p[k] - c.p[k - 1], H = c.p[k + 1] - c.p[k];
        // A large jump into k breaks the line when the step into k exceeds 50 times the next step,
        // or when the direction reverses. Example: values 1, 100, 101 give d1 = 99 and d2 = 1, so
        // the line breaks.
        if (std::abs(G) > threshold) {
            if (c.e[k + 1] && (std::fabs(d1) > 50 * std::fabs(d2) || d1 * d2 < 0))
                d.moveTo(i);
            else
                d.lineTo(i);
        } else {
            d.lineTo(i);
            // The line reaches k first. A large jump to k + 1 that dominates or reverses the slope
            // then becomes a move, so the step k to k + 1 is not drawn.
            if (c.e[k + 1] && std::abs(H) > threshold && (std::fabs(d2) > 50 * std::fabs(d1) || d1 * d2 < 0))
                d.moveTo(i + 1);
        }
    }
    d.finish();
}

// The brush takes the pen colour as well.
void SetPens(QPainter& painter, std::int32_t colour, int width, int style) {
    QPen pen(ColourOf(DisplayColour(colour)));
    pen.setWidth(width);
    pen.setStyle(Qt::PenStyle(style));
    painter.setPen(pen);
    painter.setBrush(pen.color());
}

// Black, width 1: the state left on both painters after each graph.
void ResetPens(QPainter& painter) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QBrush(Qt::black));
}

} // namespace

// Three passes. The first decides which rows are stale, the second evaluates them, and the third
// repairs domain ends.
void GetYfxvalue(ScaleT& plane) {
    const EvalAxis axis{plane.x.VLow, plane.x.VHigh};
    for (int k = 1; k <= kYfxCount; ++k) {
        TyfxValue& stored = plane.YfxValue(k);
        const TEquationFunction& graph = Doc().Yfx[k];
        // Whether the graph has compiled code; the row of a graph without it is just undefined.
        const bool compiled = !graph.equation.ExecType.empty();
        if (!compiled) {
            // An empty graph's row is filled once, not at every drawing.
            if (stored.effective && !plane.changes.Changed(tk::Y1 + k - 1)) continue;
            // Marking the row effective here keeps the second pass from evaluating it.
            stored.values.fill(MakeUndefined(1));
            stored.marks.clear();
            stored.effective = true;
        } else if (plane.changes.Changed(tk::Y1 + k - 1) || !stored.effective) {
            // Changed or stale compiled rows are evaluated again in the second pass.
            stored.effective = false;
        }
    }
    for (int k = 1; k <= kYfxCount; ++k) {
        TyfxValue& stored = plane.YfxValue(k);
        if (stored.effective) continue;
        // Samples the equation over the standard x axis VLow..VHigh and fills both the values and
        // the break marks.
        EvalRowInto(RowRequest::OverStandardX(Doc().Yfx[k].equation, axis), stored.values, stored.marks);
        stored.effective = true;
    }
    for (int k = 1; k <= kYfxCount; ++k) {
        const TEquationFunction& graph = Doc().Yfx[k];
        // The repair runs on every call for visible graphs with a non-zero Colorno, including rows
        // that were not re-evaluated.
        if (!graph.equation.ExecType.empty() && graph.visible && graph.Colorno != 0)
            YfxHosei(plane, graph.equation, plane.YfxValue(k).values);
    }
}

// Moves each domain end to its end point in the nearer column. The end point is found by bisection
// between the x values of neighbouring columns.
void YfxHosei(ScaleT& plane, const TVeltarfunction& func, TAValue& row) {
    // A constant row is left as it is.
    if (row.constance) return;
    const TAValue& xs = plane.Xvalue();
    const int vhigh = plane.x.VHigh;
    for (int a = 0; a < vhigh; ++a) {
        // The domain begins between a and a + 1: columns a - 1 and a are undefined and a + 1 is
        // defined. a > 0 keeps a - 1 in range.
        const bool leftEnd =
            a > 0 && !row.D(a - 1).effective && !row.D(a).effective && row.D(a + 1).effective;
        // The domain ends between a and a + 1: column a is defined and a + 1 and a + 2 are not.
        const bool rightEnd =
            a + 1 < vhigh && row.D(a).effective && !row.D(a + 1).effective && !row.D(a + 2).effective;
        if (!leftEnd && !rightEnd) continue;
        const Extended x1 = xs.D(a).Value, x2 = xs.D(a + 1).Value;
        // d starts on the defined side and u on the undefined side. The loop keeps that, so d
        // always ends where f is defined.
        Extended d = leftEnd ? x2 : x1, u = leftEnd ? x1 : x2;
        // 50 halvings shrink the interval by a factor of 2^50.
        for (int step = 0; step < 50; ++step) {
            const Extended m = (d + u) / 2;
            if (ValueAt(func, m).effective)
                d = m;
            else
                u = m;
        }
        // Example: x1 = 0, x2 = 1, with the domain starting at 0.8. Since 0.2 < 0.8, column a + 1
        // takes f(0.8). The ++a also makes the loop skip to a + 2.
        if (x2 - d < d - x1) ++a;
        // Left unchanged when the end point is exactly that column's x.
        if (d != xs.D(a).Value) row.D(a) = ValueAt(func, d);
    }
}

void DrawYfxRow(ScaleT& plane, const TAValue& row, const TAContinue& marks, QPainter& graph,
                QPainter& afterimage, bool aiOn, bool aiOnly, int pixelWidth) {
    const Columns columns(plane, row, marks);
    // Dot radius. pixelWidth 1 at factor 1 gives (0.7 + 1) * 2 = 3.4, which rounds to 3, so the
    // radius is 1.5.
    const double radius = RoundHalfUp((7.0 * pixelWidth / 10 + 1) * 2 * Plot().ResolutionFactor) / 2.0;
    RowDrawer drawer(plane, columns, &graph, &afterimage, aiOn, aiOnly, radius);
    switch (TheDocument().options.DrawMode) {
    case GraphDrawMode::Plot:
        DrawPlotted(columns, drawer);
        break;
    case GraphDrawMode::Lines:
        DrawConnected(columns, drawer);
        break;
    // Any mode other than Plot and Lines uses the automatic break detection.
    default:
        DrawAutomatic(columns, drawer);
        break;
    }
}

void DrawYfxGraph(ScaleT& plane, QPainter& graph, QPainter& afterimage, CanvasTargets targets) {
    const bool AimageOnly = AfterimageOnly(targets);
    const bool AImageOn = EveryObjectAfterimage(targets);
    Document& document = TheDocument();
    const int factor = Plot().ResolutionFactor;
    const double scale = Screen().DrawingScale();
    for (int k = 1; k <= kYfxCount; ++k) {
        const TEquationFunction& g = Doc().Yfx[k];
        // Shown needs text and visibility; whether a row exists was settled by GetYfxvalue from
        // ExecType.
        const bool shown = !g.equation.TextType.empty() && g.visible;
        const bool toAfterimage = shown && (g.AImage || AImageOn);
        // The colour set records the graph's colour only when it goes to the afterimage, and white
        // otherwise. It is left untouched when only the afterimage is drawn.
        if (!AimageOnly) document.CurrentColorSet.yColor[k] = toAfterimage ? g.Colorno : kWhiteBgr;
        if (!shown) continue;
        const TyfxValue& stored = plane.YfxValue(k);
        const int pixelWidth = PixelWidth(g.Lwidth, scale);
        // Pen width in resolution units.
        const int width = RoundHalfUp(Extended(pixelWidth) * factor);
        const int style = LineStyleToPen(g.Lstyle);
        // A white afterimage pen keeps the graph off the afterimage; dot() checks for it.
        SetPens(afterimage, toAfterimage ? AfterimageColour(g.Colorno) : kWhiteBgr, width, style);
        if (!AimageOnly) SetPens(graph, g.Colorno, width, style);
        DrawYfxRow(plane, stored.values, stored.marks, graph, afterimage, toAfterimage, AimageOnly,
                   pixelWidth);
        ResetPens(afterimage);
        if (!AimageOnly) ResetPens(graph);
    }
}

} // namespace veltar
