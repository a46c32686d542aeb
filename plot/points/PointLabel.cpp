/*
 * Draws a point's caption in two passes: it measures the text, then places it according to the
 * label position number. DrawPointLabel switches to the serif label font and runs DrawLabelLine
 * once with its last flag false. It reads the width left in `end` and the `top` and `bottom`
 * extents, and condenses them into a LabelBox. Offset turns that box into a displacement from the
 * point. For horizontal and vertical lines, one coordinate is then replaced by an edge or the
 * middle of the drawing area. The second DrawLabelLine call, with the flag true, draws at the
 * result, and the caller's font is put back.
 */
#include "plot/points/PointLabel.h"

#include "engine/values/Numeric.h"
#include "plot/labels/LabelLine.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

namespace veltar {
namespace {

// The measured caption: half its width and height, and its extents.
struct LabelBox {
    int hw = 0;
    int hh = 0;
    int top = 0;
    int bottom = 0;
};

struct Placement {
    int x = 0;
    int baseline = 0;
};

// Converts a view-scale length to canvas pixels of the current resolution, rounding half up.
int Scaled(double value) {
    return RoundHalfUp(value * Plot().ResolutionFactor);
}

// The four diagonal positions move the caption by half its size plus the gap g. The four side
// positions move it along one axis only, with the wider gap g2. Position 5 and any other number
// leave it centred on the point. Example: H = 16 gives g = 3 and g2 = 5; with hw = 30 and hh = 8,
// position 1 gives (-33, -11) and position 9 gives (35, 0).
Placement Offset(int labelPos, const LabelBox& box, int g, int g2) {
    switch (labelPos) {
    case 1:
        return {-box.hw - g, -box.hh - g};
    case 2:
        return {-box.hw - g, box.hh + g};
    case 3:
        return {box.hw + g, -box.hh - g};
    case 4:
        return {box.hw + g, box.hh + g};
    case 6:
        return {0, -box.hh - g2};
    case 7:
        return {0, box.hh + g2};
    case 8:
        return {-box.hw - g2, 0};
    case 9:
        return {box.hw + g2, 0};
    default:
        return {0, 0};
    }
}

// Left positions start the caption g inside the left edge, and right positions end it at the right
// edge (start = edge − full width). Every other position centres it on half of x.VHigh.
int HorizontalLineX(int labelPos, const LabelBox& box, int g) {
    const ScaleT& plane = GraphScale();
    switch (labelPos) {
    case 1:
    case 2:
    case 8:
        return Scaled(plane.x.VLow) + g;
    case 3:
    case 4:
    case 9:
        return Scaled(plane.x.VHigh) - 2 * box.hw;
    default:
        return Scaled(plane.x.VHigh / 2.0) - box.hw;
    }
}

// Top positions put the baseline a full caption height plus g below the top edge, and bottom
// positions put it g above the bottom edge. Every other position centres the caption on half of
// y.VHigh.
int VerticalLineBaseline(int labelPos, const LabelBox& box, int g) {
    const ScaleT& plane = GraphScale();
    switch (labelPos) {
    case 1:
    case 3:
    case 6:
        return Scaled(plane.y.VLow) + 2 * box.hh + g;
    case 2:
    case 4:
    case 7:
        return Scaled(plane.y.VHigh) - g;
    default:
        return Scaled(plane.y.VHigh / 2.0) + box.hh;
    }
}

} // namespace

void DrawPointLabel(QPainter& canvas, int labelPos, const QString& text, int identity, PointKind kind, int Y,
                    int X) {
    // A hidden label or empty text returns before the font is changed, so there is nothing to
    // restore.
    if (labelPos == kLabelHidden || text.isEmpty()) return;
    const int H = Scaled(LabelFontPixels());
    // Both gaps scale with the font height: the diagonal gap is 0.2 H and the side gap 0.33 H.
    const int g = RoundHalfUp(0.2 * H), g2 = RoundHalfUp(0.33 * H);
    const QFont saved = canvas.font();
    canvas.setFont(CellFont(kSerifFamily, H));
    double end = 0, top = 0, bottom = 0;
    DrawLabelLine(canvas, end, top, bottom, Y, identity, text, false, H, Qt::black, false);
    LabelBox box;
    box.hw = int(end) / 2;
    box.hh = RoundHalfUp((bottom - top) / 2);
    const Placement offset = Offset(labelPos, box, g, g2);
    // x and baseline first centre the caption on (X, Y), using the half-width and the middle of
    // the measured top and bottom, and then add the offset.
    double x = X - box.hw + offset.x;
    int baseline = Y - RoundHalfUp((bottom + top) / 2) + offset.baseline;
    // For lines the point's own coordinate along the line is replaced; the other coordinate keeps
    // the offset just computed.
    if (kind == PointKind::HorizontalLine) x = HorizontalLineX(labelPos, box, g);
    if (kind == PointKind::VerticalLine) baseline = VerticalLineBaseline(labelPos, box, g);
    DrawLabelLine(canvas, x, top, bottom, baseline, identity, text, false, H, Qt::black, true);
    canvas.setFont(saved);
}

} // namespace veltar
