/*
 * Hit-tests points, circles and lines in the graph window and decides what may be dragged. Shown
 * keeps slots whose definition and evaluated value both exist and whose definition is visible.
 * Dragable combines the drag-mode bits with the canDrag flags and the plain-number texts of the
 * coordinates. OnpointNo, OnpointNo2 and OnCircleNo each pick the nearest eligible slot, using
 * different distance measures. OnpointNo2 walks the slots in the data panel's row order and, in
 * segment mode, falls back to the axes.
 */
#include "plot/interaction/PointHit.h"

#include "document/PanelLayout.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/References.h"
#include "plot/interaction/PlainNumber.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace veltar {

namespace {

bool Shown(int slot) {
    const TPointFunction& p = Doc().Pnt[std::size_t(slot)];
    const TPointValue& v = Doc().PntValue[std::size_t(slot)];
    return p.kind != PointKind::None && p.visible && v.kind != PointKind::None;
}

bool ParameterFree(const TPointFunction& p) {
    if (p.kind < PointKind::PolarCurve || !p.canDrag) return false;
    // The polar angle θ is the parameter slot named "@".
    const char16_t letter = p.prmChar == u'θ' ? u'@' : p.prmChar;
    const int slot = ParamSlotOfLetter(std::u16string_view(&letter, 1));
    // A parameter counts as free only when it exists and its Defmode is off.
    return slot >= 1 && !Doc().Prm(slot).Defmode;
}

// The data panel's rows of the points: slots with a place by place, then the others by slot.
std::array<int, kPntCount> RowOrder(const PanelLayout& rows) {
    std::array<int, kPntCount> order;
    std::iota(order.begin(), order.end(), 1);
    auto place = [&rows](int slot) {
        const int row = rows.pnt.order[std::size_t(slot)];
        // Slots without a row sort after every placed one, and stable_sort keeps them in slot
        // order.
        return row > 0 ? row : kPntCount + 1;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return place(a) < place(b); });
    return order;
}

Extended Square(Extended v) {
    return v * v;
}

// The weighted squared pixel distance of OnpointNo2; infinite when the point cannot be hit.
Extended PointDistance(ScaleT& plane, int slot, Extended sx, Extended sy) {
    const TPointValue& v = Doc().PntValue[std::size_t(slot)];
    const PointKind definitionKind = Doc().Pnt[std::size_t(slot)].kind;
    switch (v.kind) {
    case PointKind::Point:
    case PointKind::Circle: {
        const Extended d = Square(plane.x.WtoVE(v.pxv) - sx) + Square(plane.y.WtoVE(v.Pyv) - sy);
        // Halving the distance, or scaling it by 15/32 for a point defined as a curve kind, makes
        // a point or circle beat a line at the same pixel distance.
        return IsCurveKind(definitionKind) ? d * 15 / 32 : d / 2;
    }
    case PointKind::HorizontalLine:
        return Square(plane.y.WtoVE(v.Pyv) - sy);
    case PointKind::VerticalLine:
        return Square(plane.x.WtoVE(v.pxv) - sx);
    default:
        // Any other kind gets infinity, which always fails the d < near² test.
        return INFINITY;
    }
}

} // namespace

bool RefersToPoint(const TPointFunction& p, int pointSlot) {
    if (pointSlot < 1 || pointSlot > kPntCount) return false;
    const int token = TokenOfPointNumber(pointSlot);
    return ReferencesToken(token, p.pV) || ReferencesToken(token, p.px) || ReferencesToken(token, p.Py) ||
           ReferencesToken(token, p.Pr);
}

bool Dragable(int mode, int pno) {
    if (pno < 1 || pno > kPntCount) return false;
    const TPointFunction& p = Doc().Pnt[std::size_t(pno)];
    if (p.kind == PointKind::None || !p.visible) return false;
    // A coordinate is free only when the point allows dragging, its kind does not fix that
    // coordinate, and its text is a plain number that a drag may overwrite.
    const bool xFree = p.canDrag && p.kind != PointKind::HorizontalLine && IsPlainNumber(p.px.TextType);
    const bool yFree = p.canDrag && p.kind != PointKind::VerticalLine && IsPlainNumber(p.Py.TextType);
    const bool rFree = p.candragR && p.kind != PointKind::Point && IsPlainNumber(p.Pr.TextType);
    // XY needs both coordinates free; any one satisfied mode bit is enough.
    return ((mode & drag::X) && xFree) || ((mode & drag::Y) && yFree) ||
           ((mode & drag::XY) && xFree && yFree) || ((mode & drag::Parameter) && ParameterFree(p)) ||
           ((mode & drag::Radius) && rFree);
}

int OnpointNo(ScaleT& plane, int sx, int sy) {
    int found = 0;
    // Only points and circles count, measured at their centres within NearDistance pixels, and a
    // tie keeps the lower slot.
    Extended best = NearDistance() * NearDistance();
    for (int slot = 1; slot <= kPntCount; ++slot) {
        const TPointValue& v = Doc().PntValue[std::size_t(slot)];
        if (!Shown(slot) || (v.kind != PointKind::Point && v.kind != PointKind::Circle)) continue;
        const Extended d = Square(plane.x.WtoVE(v.pxv) - sx) + Square(plane.y.WtoVE(v.Pyv) - sy);
        if (d < best) best = d, found = slot;
    }
    return found;
}

int OnpointNo2(ScaleT& plane, const PanelLayout& rows, int sx, int sy, Extended& rx, Extended& ry,
               bool segmentmode) {
    const int near = NearDistance();
    int found = 0;
    Extended best = INFINITY;
    for (int slot : RowOrder(rows)) {
        if (!Shown(slot) || !(segmentmode || Dragable(drag::Hover, slot))) continue;
        const Extended d = PointDistance(plane, slot, sx, sy);
        // A later slot in row order also takes over when it is up to about 6% farther: with best
        // 100 and d 105, 0.94 × 105 = 98.7 ≤ 100, so the later slot wins.
        if (d < near * near && best >= 0.94L * d) best = d, found = slot;
    }
    if (found != 0) {
        const TPointValue& v = Doc().PntValue[std::size_t(found)];
        // For a line the coordinate along it is the cursor's, so the returned position lies on the
        // line under the cursor.
        rx = v.kind == PointKind::HorizontalLine ? plane.x.VtoWE(sx) : v.pxv;
        ry = v.kind == PointKind::VerticalLine ? plane.y.VtoWE(sy) : v.Pyv;
        return found;
    }
    if (!segmentmode) return 0;
    // The x axis is checked first, so near the origin kXAxisCode is returned.
    if (plane.x.AxesVisible && std::abs(sy - plane.y.WtoVE(0)) <= near) {
        rx = plane.x.VtoWE(sx), ry = 0;
        return kXAxisCode;
    }
    if (plane.y.AxesVisible && std::abs(sx - plane.x.WtoVE(0)) <= near) {
        rx = 0, ry = plane.y.VtoWE(sy);
        return kYAxisCode;
    }
    return 0;
}

int OnCircleNo(ScaleT& plane, int sx, int sy, Extended& rx, Extended& ry, int pno, int nearL, int Pntno) {
    const Extended wx = plane.x.VtoWE(sx), wy = plane.y.VtoWE(sy);
    // Distances here are in world units: the pixel reach is converted with the x scale and applies
    // to y distances as well.
    Extended best = plane.x.VtoWRE(nearL < 1 ? NearDistance() : nearL);
    int found = 0;
    for (int slot = 1; slot <= kPntCount; ++slot) {
        if (slot == pno || !Shown(slot) || RefersToPoint(Doc().Pnt[std::size_t(slot)], Pntno)) continue;
        const TPointValue& v = Doc().PntValue[std::size_t(slot)];
        Extended d, fx, fy;
        if (v.kind == PointKind::HorizontalLine) {
            d = std::abs(wy - v.Pyv), fx = wx, fy = v.Pyv;
        } else if (v.kind == PointKind::VerticalLine) {
            d = std::abs(wx - v.pxv), fx = v.pxv, fy = wy;
        } else {
            // A point counts as a circle of radius 0, so its foot is its centre.
            const Extended radius = v.kind == PointKind::Circle ? v.Prv : 0;
            Extended centre = std::hypot(wx - v.pxv, wy - v.Pyv);
            // At the centre itself (within 1e-7) the direction defaults to +x and centre becomes
            // 1, so the foot is the rightmost point of the circle and d = |1 − radius|.
            const Extended ux = centre < 1e-7L ? 1 : (wx - v.pxv) / centre;
            const Extended uy = centre < 1e-7L ? 0 : (wy - v.Pyv) / centre;
            if (centre < 1e-7L) centre = 1;
            d = std::abs(centre - radius), fx = v.pxv + radius * ux, fy = v.Pyv + radius * uy;
        }
        if (d < best) best = d, found = slot, rx = fx, ry = fy;
    }
    return found;
}

} // namespace veltar
