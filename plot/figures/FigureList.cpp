#include "plot/figures/FigureList.h"

#include "document/DocumentHooks.h"
#include "engine/evaluation/DocumentSlots.h"

namespace veltar {

bool TSegments::getPos(int Pntno, Extended& x, Extended& y) const {
    if (Pntno == VertexXAxis || Pntno == VertexYAxis) {
        x = y = 0;
        return true;
    }
    if (Pntno < 1 || Pntno > kPntCount) return false;
    x = SPvalue[Pntno].pxv;
    y = SPvalue[Pntno].Pyv;
    return true;
}

bool TSegments::xLike(int code) const {
    return code == VertexXAxis ||
           (code >= 1 && code <= kPntCount && SPvalue[code].kind == PointKind::HorizontalLine);
}

bool TSegments::yLike(int code) const {
    return code == VertexYAxis ||
           (code >= 1 && code <= kPntCount && SPvalue[code].kind == PointKind::VerticalLine);
}

bool TSegments::Dragable(int ItemNo) const {
    if (ItemNo < 1 || ItemNo > DocumentFigures().lastSegmentNo()) return false;
    const Tsegment s = DocumentFigures().SItem(ItemNo);
    const int n = VertexCount(s.vertex);
    if (!s.canDrag || n < 1) return false;
    for (int i = 0; i < n; ++i) {
        const int code = s.vertex[i];
        if (code >= kOriginSlot || !Hooks().pointDragFlags(code).position) return false;
    }
    return true;
}

int SegPieceCount(FigureType type) {
    switch (type) {
    case FigureType::None:
        return 0;
    case FigureType::Polyline:
    case FigureType::Polygon:
        return 5;
    case FigureType::Angle:
    case FigureType::Arc:
    case FigureType::RightAngle:
        return 3;
    case FigureType::Bezier:
        return 4;
    default:
        return 2;
    }
}

TSegments& Segments() {
    static TSegments segments;
    return segments;
}

} // namespace veltar
