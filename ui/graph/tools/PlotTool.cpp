/*
 * Serves the plotting and vertex-picking modes. aimAt turns the cursor into a world position,
 * caught by a point under it or snapped, and this aim drives both the XOR cross-hair and the left
 * click. In PlotPoints mode a click plots a new point in the next free slot after lastpoint1_. In
 * the other modes a click takes the point under the cursor, or creates one, and hands its letter
 * to the picker or to the controller's vertexPicked participant.
 */
#include "ui/graph/tools/PlotTool.h"

#include "document/Document.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/interaction/DragSnap.h"
#include "plot/interaction/PlotPoint.h"
#include "plot/interaction/PointHit.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/ShowMsg.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

namespace {

const QString kNoFreePoint = QStringLiteral("これ以上，点を追加することはできません");

} // namespace

PlotTool::PlotTool(ToolContext& context, VertexPicker* picker) : GraphTool(context), picker_(picker) {}

PlotTool::Aim PlotTool::aimAt(const ToolEvent& e) const {
    ScaleT& plane = context_.controller.plane();
    const bool picking = context_.controller.mouseMode() != MouseMode::PlotPoints;
    const bool snapping = plane.curveon || plane.ScaleOn || e.alt() || e.ctrl();
    Aim aim{e.pos, plane.x.VtoWE(e.pos.x()), plane.y.VtoWE(e.pos.y()), 0};
    Extended rx = 0, ry = 0;
    aim.pointUnder = OnpointNo2(plane, TheDocument().panels, e.pos.x(), e.pos.y(), rx, ry, picking);
    // A point under the cursor captures the aim only when not snapping; when snapping, the snapped
    // position is used even over a point, but pointUnder is still reported.
    if (aim.pointUnder != 0 && !snapping) {
        aim.wx = rx, aim.wy = ry;
    } else if (snapping) {
        SnapRequest request;
        request.wholePoint = true;
        request.alt = e.alt();
        request.ctrl = e.ctrl();
        const SnappedPosition at = ReviseDragPos(plane, e.pos.x(), e.pos.y(), request);
        aim.wx = at.x, aim.wy = at.y;
    }
    // The view position is recomputed from the world one, so the cross-hair sits on the caught or
    // snapped spot rather than the raw mouse position.
    aim.view = QPoint(plane.x.WtoV(aim.wx), plane.y.WtoV(aim.wy));
    return aim;
}

void PlotTool::move(const ToolEvent& e) {
    cross_ = aimAt(e).view;
    crossOn_ = true;
    context_.repaint();
}

void PlotTool::press(const ToolEvent& e) {
    DocumentController& controller = context_.controller;
    if (e.button == Qt::RightButton) {
        controller.setMouseMode(MouseMode::Normal);
        return;
    }
    if (e.button != Qt::LeftButton) return;
    const Aim aim = aimAt(e);
    if (controller.mouseMode() == MouseMode::PlotPoints)
        plotAt(aim);
    else
        pickAt(aim);
}

void PlotTool::plotAt(const Aim& aim) {
    const auto& pointPicked = context_.controller.participants().pointPicked;
    // A participant that returns true has handled the click, and no point is plotted.
    if (pointPicked && pointPicked(aim.pointUnder, aim.wx, aim.wy)) return;
    const int slot = nextpoint(lastpoint1_);
    if (slot == 0) {
        ShowMsg(kNoFreePoint, MsgKind::Warning, MsgButtons::Ok);
        return;
    }
    ScaleT& plane = context_.controller.plane();
    // Only a real point slot is passed as copyOf; axis codes and 0 become 0.
    const int copyOf = aim.pointUnder >= 1 && aim.pointUnder <= kPntCount ? aim.pointUnder : 0;
    if (context_.controller.commit(Change::Definitions, [&](ChangeTracking& marks) {
            return plot(plane, marks, slot, aim.wx, aim.wy, copyOf);
        }))
        lastpoint1_ = slot;
}

void PlotTool::pickAt(const Aim& aim) {
    int slot = aim.pointUnder;
    if (slot == 0) {
        slot = nextpoint(lastpoint1_);
        if (slot == 0) {
            ShowMsg(kNoFreePoint, MsgKind::Warning, MsgButtons::Ok);
            return;
        }
        ScaleT& plane = context_.controller.plane();
        context_.controller.commit(Change::Definitions, [&](ChangeTracking& marks) {
            return plot(plane, marks, slot, aim.wx, aim.wy, 0);
        });
        lastpoint1_ = slot;
    }
    // The picker given at construction takes precedence over the controller's participant.
    if (picker_)
        picker_->vertexPicked(PointLetter(slot));
    else if (const auto& vertexPicked = context_.controller.participants().vertexPicked)
        vertexPicked(PointLetter(slot));
}

void PlotTool::paintOverlay(QPainter& painter) {
    if (!crossOn_) return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(0xAA, 0xAA, 0x55)); // 0x55AAAA with red in the low byte
    painter.drawLine(cross_.x(), 0, cross_.x(), painter.device()->height());
    painter.drawLine(0, cross_.y(), painter.device()->width(), cross_.y());
    painter.restore();
}

} // namespace veltar
