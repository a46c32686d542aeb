/*
 * Implements mode 0. A press is either a pan (right, middle, or Shift with the left), handled by
 * PanDrag, or a left drag of whatever FindDragTarget reports under the cursor. A drag opens a
 * controller gesture, commits one change per move through the controller, and endDrag closes the
 * gesture. An interval end is only drawn while dragging and is committed at release. Without a
 * drag or pan, moves only update the cursor shape.
 */
#include "ui/graph/tools/NormalTool.h"

#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "plot/figures/FigureList.h"
#include "plot/interaction/ApplyDrag.h"
#include "plot/interaction/CurveHit.h"
#include "plot/interaction/DragSnap.h"
#include "plot/interaction/IntervalDrag.h"
#include "plot/interaction/PointHit.h"
#include "plot/labels/IntervalOverlay.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

namespace {

const QString kPointHint = QStringLiteral("移動:Drag\r格子点固定:Ctrl+Drag  曲線上:Alt+Drag");
const QString kCurvePointHint = QStringLiteral("移動:Drag\r頂点固定:Ctrl+Drag");

// Slot 1 means the start and 2 the end, the encoding FindDragTarget uses.
IntervalEnd EndOf(const DragTarget& target) {
    return target.slot == 1 ? IntervalEnd::Start : IntervalEnd::End;
}

// The interval's end lines are caught this many pixels either side.
int IntervalReach() {
    return NearDistance() / 3;
}

} // namespace

DragTarget FindDragTarget(DocumentController& controller, QPoint pos) {
    ScaleT& plane = controller.plane();
    // The order sets the priority: interval ends beat points, points beat radii, and radii beat
    // figures, so a point lying on a circle is dragged as a point.
    const IntervalEnd end = IntervalEndAt(plane, pos.x(), IntervalReach());
    if (end != IntervalEnd::None) return {DragTarget::Kind::IntervalEnd, end == IntervalEnd::Start ? 1 : 2};
    Extended rx = 0, ry = 0;
    const int point = OnpointNo2(plane, TheDocument().panels, pos.x(), pos.y(), rx, ry, false);
    // Only results in 1..kPntCount count as points; any other result falls through to the circle
    // test.
    if (point >= 1 && point <= kPntCount && Dragable(drag::Hover, point))
        return {DragTarget::Kind::Point, point};
    const int circle = OnCircleNo(plane, pos.x(), pos.y(), rx, ry, 0, 0, 0);
    if (circle != 0 && Dragable(drag::Radius, circle)) return {DragTarget::Kind::Radius, circle};
    const int figure = Segments().ExistOnDragNo(plane, pos.x(), pos.y());
    if (figure != 0) return {DragTarget::Kind::Figure, figure};
    return {};
}

NormalTool::NormalTool(ToolContext& context, ContextMenu contextMenu)
    : GraphTool(context), contextMenu_(std::move(contextMenu)) {}

void NormalTool::press(const ToolEvent& e) {
    // Pans are checked first, so Shift with the left button pans even over a draggable point.
    if (e.button == Qt::RightButton || e.button == Qt::MiddleButton ||
        (e.button == Qt::LeftButton && e.shift())) {
        pan_.start(e.pos);
        return;
    }
    if (e.button != Qt::LeftButton) return;
    target_ = FindDragTarget(context_.controller, e.pos);
    if (target_.kind == DragTarget::Kind::None) return;
    dragging_ = true;
    // pressed_ keeps the press position so that endDrag can tell whether an interval end moved at
    // all.
    last_ = pressed_ = e.pos;
    context_.controller.beginGesture();
    if (target_.kind == DragTarget::Kind::Point)
        context_.showHint(Dragable(drag::Parameter, target_.slot) ? kCurvePointHint : kPointHint);
    if (target_.kind == DragTarget::Kind::IntervalEnd) context_.repaint();
}

void NormalTool::move(const ToolEvent& e) {
    if (pan_.active()) {
        pan_.move(e.pos);
        context_.repaint();
        return;
    }
    if (dragging_) {
        // Moves that repeat the last position are skipped, so they commit no change.
        if (e.pos != last_) drag(e);
        return;
    }
    const DragTarget::Kind over = FindDragTarget(context_.controller, e.pos).kind;
    context_.setCursor(over == DragTarget::Kind::None          ? Qt::CrossCursor
                       : over == DragTarget::Kind::IntervalEnd ? Qt::SizeHorCursor
                                                               : Qt::SizeAllCursor);
}

void NormalTool::drag(const ToolEvent& e) {
    DocumentController& controller = context_.controller;
    ScaleT& plane = controller.plane();
    const int slot = target_.slot;
    switch (target_.kind) {
    case DragTarget::Kind::IntervalEnd:
        context_.repaint(); // the end line follows the mouse; the interval is set at release
        break;
    case DragTarget::Kind::Figure: {
        // The delta is taken since the last event, not since the press, so the figure moves step
        // by step. y is negated because view y grows downward.
        const Extended dx = plane.x.VtoWRE(e.pos.x() - last_.x()),
                       dy = -plane.y.VtoWRE(e.pos.y() - last_.y());
        controller.commit(Change::Points,
                          [&](ChangeTracking& marks) { return MoveFigure(plane, marks, slot, dx, dy); });
        break;
    }
    case DragTarget::Kind::Radius: {
        SnapRequest request;
        request.pno = slot;
        request.alt = e.alt();
        request.ctrl = e.ctrl();
        const SnappedPosition at = ReviseDragPos(plane, e.pos.x(), e.pos.y(), request);
        controller.commit(Change::Points, [&](ChangeTracking& marks) {
            return SetPntRadius(plane, marks, slot, at.x, at.y, e.ctrl());
        });
        break;
    }
    case DragTarget::Kind::Point:
        dragPoint(e);
        break;
    case DragTarget::Kind::None:
        break;
    }
    // last_ advances after every kind, which keeps Figure deltas relative and gives endDrag the
    // final position.
    last_ = e.pos;
}

void NormalTool::dragPoint(const ToolEvent& e) {
    DocumentController& controller = context_.controller;
    ScaleT& plane = controller.plane();
    const int slot = target_.slot;
    if (Dragable(drag::Parameter, slot)) {
        const CurveParameterPosition at = SetPostoParam(plane, slot, e.pos.x(), e.pos.y(), e.ctrl());
        // When no curve parameter is found, this move changes nothing.
        if (!at.found) return;
        controller.commit(Change::Parameters, [&](ChangeTracking& marks) {
            Doc().Prm(at.prmSlot).Value = at.parameter;
            marks.ParameterChanged(at.prmSlot);
            return true;
        });
        return;
    }
    SnapRequest request;
    request.pno = slot;
    request.alt = e.alt();
    request.ctrl = e.ctrl();
    request.xFree = Dragable(drag::X, slot);
    request.yFree = Dragable(drag::Y, slot);
    request.wholePoint = Dragable(drag::XY, slot);
    const SnappedPosition at = ReviseDragPos(plane, e.pos.x(), e.pos.y(), request);
    const bool exact = TheDocument().options.AxisType == 1 && at.moved;
    controller.commit(Change::Points, [&](ChangeTracking& marks) {
        return SetPntPosition(plane, marks, slot, at.x, at.y, request.xFree, request.yFree, exact);
    });
}

void NormalTool::release(const ToolEvent& e) {
    if (pan_.active()) {
        // moved() must be read before finish, because finish clears active_ and moved() is then
        // false.
        const bool moved = pan_.moved();
        pan_.finish(context_.controller);
        context_.repaint();
        // A right click that did not move opens the menu instead of shifting the area.
        if (!moved && e.button == Qt::RightButton && contextMenu_) contextMenu_(e.pos);
        return;
    }
    if (!dragging_) return;
    if (e.pos != last_) drag(e); // the final position
    endDrag();
}

void NormalTool::endDrag() {
    dragging_ = false;
    DocumentController& controller = context_.controller;
    if (target_.kind == DragTarget::Kind::IntervalEnd) {
        const Extended wx = controller.plane().x.VtoWE(last_.x());
        // An interval end released where it was pressed commits nothing, but the gesture is still
        // closed below.
        if (last_ != pressed_)
            controller.commit(Change::Definitions, [&](ChangeTracking& marks) {
                SetIntervalEnd(marks, EndOf(target_), wx);
                return true;
            });
        controller.endGesture();
        target_ = {};
        context_.repaint();
        return;
    }
    controller.endGesture();
    context_.showHint(QString());
    // With afterimages taken at release, the frame of the finished drag is recorded now.
    if (TheDocument().options.AimgOnMouseup && target_.kind != DragTarget::Kind::Figure)
        controller.apply(Change::Points, [slot = target_.slot](ChangeTracking& marks) {
            marks.PointMoved(slot);
            return true;
        });
    controller.graphMouseReleased();
    target_ = {};
}

void NormalTool::paintOverlay(QPainter& painter) {
    pan_.paintOverlay(context_.controller, painter);
    // While an interval end is dragged, its line is drawn at the mouse's world x; the interval
    // itself changes only in endDrag.
    if (dragging_ && target_.kind == DragTarget::Kind::IntervalEnd) {
        ScaleT& plane = context_.controller.plane();
        SetIlinesub(plane, painter, MakeReal(plane.x.VtoWE(last_.x())));
    }
}

void NormalTool::leave() {
    // Leaving mid-drag finishes like a release at the last position: the gesture is closed, and an
    // interval end is committed if it moved. A pan under way is applied.
    if (dragging_) endDrag();
    if (pan_.active()) pan_.finish(context_.controller);
}

} // namespace veltar
