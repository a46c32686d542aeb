/*
 * Turns drag gestures into edits of a point's definition texts. DragValueText formats a world
 * value. SetPntPosition and SetPntRadius write the new texts and recompile through Recompile,
 * which puts back the whole point on any failure. They mark the definition changed only when
 * recompiling succeeds. MoveFigure shifts each distinct draggable vertex point of a figure by one
 * world offset, written in exact form.
 */
#include "plot/interaction/ApplyDrag.h"

#include "document/Document.h"
#include "document/PointForms.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/axes/Axes.h"
#include "plot/interaction/PointHit.h"
#include "plot/pipeline/ScaleT.h"

#include <QString>

#include <cmath>
#include <set>

namespace veltar {

namespace {

std::u16string ToText(const QString& text) {
    return text.toStdU16String();
}

// Compiles `texts` into the point's expressions; on failure the old ones come back.
bool Recompile(int slot, TPointFunction& p, const TPointFunction& before) {
    // Empty expressions are skipped. The first one that fails restores every expression, including
    // texts already replaced.
    for (TVeltarfunction* f : {&p.px, &p.Py, &p.pV, &p.Pr})
        if (!f->empty() && !CompileText(*f, slot, false).ok) {
            p = before;
            return false;
        }
    return true;
}

} // namespace

std::u16string DragValueText(const ScaleT& plane, bool alongX, Extended value, bool exact) {
    // Exact form uses 15 significant digits in 'g' notation. Example: 0.30000000000000004 is
    // written "0.3".
    if (exact) return ToText(QString::number(double(value), 'g', 15));
    const QString text = AxisDisplayText(alongX ? plane.x : plane.y, value);
    // "-0" and "-0.00" read as zero anyway; write the plain form.
    return ToText(text.toDouble() == 0 ? QStringLiteral("0") : text);
}

bool SetPntPosition(ScaleT& plane, ChangeTracking& marks, int slot, Extended wx, Extended wy, bool xFree,
                    bool yFree, bool exact) {
    TPointFunction& p = Doc().Pnt[std::size_t(slot)];
    // Only the kinds from Point to VerticalLine in enum order qualify, and only when some
    // coordinate is free.
    if (p.kind < PointKind::Point || p.kind > PointKind::VerticalLine || !(xFree || yFree)) return false;
    // This copy is what Recompile restores on failure.
    const TPointFunction before = p;
    if (xFree) p.px.TextType = DragValueText(plane, true, wx, exact);
    if (yFree) p.Py.TextType = DragValueText(plane, false, wy, exact);
    // pV is rebuilt from the new texts: a horizontal line's from y, a vertical line's from x, and
    // other kinds from both as a vector.
    if (p.kind == PointKind::HorizontalLine)
        p.pV.TextType = p.Py.TextType;
    else if (p.kind == PointKind::VerticalLine)
        p.pV.TextType = p.px.TextType;
    else
        p.pV.TextType = VectorFromComponents(p.px.TextType, p.Py.TextType);
    if (!Recompile(slot, p, before)) return false;
    marks.DefinitionChanged(TokenOfPointNumber(slot));
    return true;
}

bool SetPntRadius(ScaleT& plane, ChangeTracking& marks, int slot, Extended wx, Extended wy, bool exact) {
    if (!Dragable(drag::Radius, slot)) return false;
    TPointFunction& p = Doc().Pnt[std::size_t(slot)];
    const TPointValue& v = Doc().PntValue[std::size_t(slot)];
    const TPointFunction before = p;
    // Offsets are measured from the point's current computed value. Example: centre (1, 2) dragged
    // to (4, 6) gives radius 5, formatted with the x axis precision.
    if (p.kind == PointKind::HorizontalLine)
        p.Pr.TextType = DragValueText(plane, false, wy - v.Pyv, exact);
    else if (p.kind == PointKind::VerticalLine)
        p.Pr.TextType = DragValueText(plane, true, wx - v.pxv, exact);
    else
        p.Pr.TextType = DragValueText(plane, true, std::hypot(wx - v.pxv, wy - v.Pyv), exact);
    if (!Recompile(slot, p, before)) return false;
    marks.DefinitionChanged(TokenOfPointNumber(slot));
    return true;
}

bool MoveFigure(ScaleT& plane, ChangeTracking& marks, int segno, Extended dx, Extended dy) {
    const TSegmentData& figures = TheDocument().Segments;
    if (segno < 1 || segno > figures.lastno) return false;
    std::set<int> vertices;
    // The set drops repeated vertex codes, so a point shared by several vertices moves once, in
    // ascending slot order.
    for (int i = 1; i <= kVertexCodes; ++i) {
        const int code = figures.Data[std::size_t(segno)].vertex[std::size_t(i)];
        if (code >= 1 && code <= kPntCount && Dragable(drag::XY, code)) vertices.insert(code);
    }
    bool moved = false;
    for (int slot : vertices) {
        const TPointValue& v = Doc().PntValue[std::size_t(slot)];
        // Each target is the current value plus the offset, with both coordinates free and exact.
        // moved is true if any single point accepted the move.
        moved |= SetPntPosition(plane, marks, slot, v.pxv + dx, v.Pyv + dy, true, true, true);
    }
    return moved;
}

} // namespace veltar
