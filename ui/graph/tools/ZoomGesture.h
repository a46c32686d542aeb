#pragma once
// The logic of mouse mode 1 without widgets: which handle the cursor is on,
// the factors and the frame of a zoom drag, and the area it gives.  View
// positions are pixels of the drawing area (0..VHigh on each axis).
//   - The zoom box (type 0) enlarges: the frame is the part of the picture
//     that will fill the area.
//   - The handles (types 1 x only, 2 y only, 3 both) shrink: the frame is
//     where the whole current picture will lie.
//   - With Shift held during a drag the cursor's movement moves the frame
//     instead of changing its size.

#include "engine/values/Extended.h"

#include <QPoint>
#include <QRectF>
#include <QSize>

#include <array>

namespace veltar {

class ScaleT;

enum class ZoomType { Box = 0, XOnly = 1, YOnly = 2, Both = 3, Move = 4 };

// Handles are caught within this many pixels; the guide frame's pen width;
// the handles' distance inside the area's border; the handle zoom centre's
// least distance from the border.
inline constexpr int kHandleReach = 29;
inline constexpr int kGuideFrameWidth = 21;
inline constexpr int kHandleInset = 15;
inline constexpr int kCentreMargin = 45;

// The zoom type under `pos` on a drawing area of `area` pixels: a corner
// (both axes), the middle of the left or right edge (x only), of the top or
// bottom edge (y only), the centre (move), elsewhere the zoom box; Shift
// always moves.
ZoomType ZoomTypeAt(QPoint pos, QSize area, bool shift);

// The zoom-box factor along one axis for a drag of `distance` pixels on a
// drawing area `width` pixels wide: exp(5 (d - 30) / width) within 1..10.
double ZoomBoxFactor(double distance, int width);

// The eight handle positions (corners and edge middles, kHandleInset inside).
std::array<QPoint, 8> HandlePositions(QSize area);

struct ZoomArea {
    Extended xLow = 0, yLow = 0, xHigh = 0, yHigh = 0;
};

class ZoomGesture {
public:
    // A drag of `type` (Box, XOnly, YOnly or Both) pressed at `press`.
    void start(ZoomType type, QPoint press, QSize area);
    // The cursor at `pos`: with shift its movement since the last call moves
    // the frame; with ctrl the two factors stay apart.
    void moveTo(QPoint pos, bool shift, bool ctrl);

    ZoomType type() const { return type_; }
    void factors(double& kx, double& ky) const;
    // The frame, view pixels.
    QRectF frame() const;
    // Whether the release changes the area (a factor other than 1 or a shift offset).
    bool changesArea() const;
    // The area after release, from the plane's current ranges.
    ZoomArea area(const ScaleT& plane) const;

private:
    void boxFactors(double& kx, double& ky) const;
    void handleFactors(double& kx, double& ky) const;
    QPointF centre() const;

    ZoomType type_ = ZoomType::Box;
    QSize area_;
    QPoint press_, cursor_, last_;
    QPoint shift_;            // collected while Shift is held
    int dirX_ = 0, dirY_ = 0; // fixed by the first movement beyond 15 pixels
    bool ctrl_ = false;
};

} // namespace veltar
