#include "plot/figures/FigureList.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/HistoryCommands.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/pipeline/ScaleT.h"

#include <algorithm>

namespace veltar {
namespace {

TSegmentData& Data() {
    return TheDocument().Segments;
}

// Shifts the entries after `item` down by one and whitens the freed last one.
void RemoveColour(TsegColor& colours, int item, int count) {
    for (int i = item; i < count; ++i) colours[i] = colours[i + 1];
    colours[count] = kWhite;
}

} // namespace

void TSegments::Init() {
    Data().lastno = 0;
}

FileResult TSegments::AddItem() {
    FileResult result;
    TSegmentData& d = Data();
    if (d.lastno >= kSegmentCount) {
        result.ok = false;
        result.add(MessageKind::Warning, kNoMoreFigures);
        return result;
    }
    ++d.lastno;
    d.Data[d.lastno] = NewSegment(TheDocument().DefaultSegStyle);
    return result;
}

int TSegments::lastSegmentNo() const {
    return Data().lastno;
}

Tsegment TSegments::SItem(int ItemNo) const {
    return Data().Data[std::clamp(ItemNo, 0, kSegmentCount)];
}

void TSegments::SetItem(ScaleT& plane, int ItemNo, const Tsegment& Seg) {
    if (ItemNo < 1 || ItemNo > Data().lastno) return;
    Data().Data[ItemNo] = Seg;
    plane.changes.VisibilityChanged = true;
    plane.changes.ObjectsChanged = true;
    plane.SetScales();
    PushUndo();
}

void TSegments::DeleteItem(int ItemNo) {
    TSegmentData& d = Data();
    const int count = d.lastno;
    if (ItemNo < 1 || ItemNo > count) return;
    for (int i = ItemNo; i < count; ++i) d.Data[i] = d.Data[i + 1];
    d.Data[count] = Tsegment{};
    TColorSet& colours = TheDocument().CurrentColorSet;
    RemoveColour(colours.SColor, ItemNo, count);
    RemoveColour(colours.sDColor, ItemNo, count);
    RemoveColour(colours.sLColor, ItemNo, count);
    d.lastno = count - 1;
    if (Bpnt().ClearSeg(ItemNo)) GraphScale().changes.AfterimagesChanged = true;
}

void TSegments::DeleteItemPlus(ScaleT& plane, int ItemNo) {
    PushUndo();
    DeleteItem(ItemNo);
    plane.changes.ObjectsChanged = true;
    plane.changes.VisibilityChanged = true;
    plane.SetScales();
}

void TSegments::DeleteFiguresOf(int PointNo) {
    for (int item = pos(PointNo); item != 0; item = pos(PointNo)) DeleteItem(item);
}

void TSegments::cleanupItem() {
    for (int item = Data().lastno; item >= 1; --item)
        if (VertexCount(Data().Data[item].vertex) < 2) DeleteItem(item);
}

int TSegments::pos(int PointNo) const {
    if (PointNo == 0) return 0;
    for (int item = Data().lastno; item >= 1; --item) {
        const Tvertex& v = Data().Data[item].vertex;
        if (std::find(v.begin(), v.begin() + kVertexCodes, PointNo) != v.begin() + kVertexCodes) return item;
    }
    return 0;
}

void TSegments::ExchangePoint(int PNo1, int Pno2) {
    const char16_t from = PointLetter(PNo1), to = PointLetter(Pno2);
    for (int item = 1; item <= Data().lastno; ++item) {
        Tsegment& s = Data().Data[item];
        bool replaced = false;
        for (int i = 0; i < kVertexCodes; ++i)
            if (s.vertex[i] != 0 && s.vertex[i] == PNo1) s.vertex[i] = std::uint8_t(Pno2), replaced = true;
        if (replaced && from != to) std::replace(s.Caption.begin(), s.Caption.end(), from, to);
    }
}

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
    return code == VertexXAxis || (code >= 1 && code <= kPntCount && SPvalue[code].kind == 3);
}

bool TSegments::yLike(int code) const {
    return code == VertexYAxis || (code >= 1 && code <= kPntCount && SPvalue[code].kind == 4);
}

bool TSegments::Dragable(int ItemNo) const {
    if (ItemNo < 1 || ItemNo > Data().lastno) return false;
    const Tsegment& s = Data().Data[ItemNo];
    const int n = VertexCount(s.vertex);
    if (!s.canDrag || n < 1) return false;
    for (int i = 0; i < n; ++i) {
        const int code = s.vertex[i];
        if (code >= kOriginSlot || !Hooks().pointDragFlags(code).position) return false;
    }
    return true;
}

int SegPieceCount(int type) {
    switch (type) {
    case 0:
        return 0;
    case 6:
    case 7:
        return 5;
    case 8:
    case 10:
    case 13:
        return 3;
    case 12:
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
