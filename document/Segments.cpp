/*
 * Edits the figure list held in a Document's Segments. AddItem appends at lastno + 1 and refuses
 * past 30. DeleteItem shifts the later figures down and shifts the SColor, sDColor and sLColor
 * entries of the current colour set in step. It then has Bpnt clear the figure's stored
 * afterimages and returns that answer. DeleteFiguresOf and cleanupItem repeat DeleteItem and
 * combine its answers, while pos and ExchangePoint search or rewrite vertex codes.
 */
#include "document/Segments.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "engine/evaluation/DocumentSlots.h"

#include <algorithm>

namespace veltar {
namespace {

// Shifts the entries after `item` down by one and whitens the freed last one.
void RemoveColour(TsegColor& colours, int item, int count) {
    // With item 2 and count 4, entries 3 and 4 move to 2 and 3, and entry 4 becomes white.
    for (int i = item; i < count; ++i) colours[i] = colours[i + 1];
    colours[count] = kWhite;
}

} // namespace

// Only the four style fields come from `style`; the rest keep Tsegment's defaults.
Tsegment NewSegment(const TLineStyleSet& style) {
    Tsegment segment;
    segment.Colorno = style.Colorno;
    segment.Lwidth = style.Lwidth;
    segment.Lstyle = style.Lstyle;
    segment.Lstyle2 = style.Lstyle2;
    return segment;
}

// Counts every non-zero byte among the first 22 and does not stop at the first 0. The 23rd byte is
// excluded.
int VertexCount(const Tvertex& vertex) {
    return int(
        std::count_if(vertex.begin(), vertex.begin() + kVertexCodes, [](std::uint8_t c) { return c != 0; }));
}

TSegmentData& SegmentList::data() const {
    return document_.Segments;
}

void SegmentList::Init() {
    data().lastno = 0;
}

FileResult SegmentList::AddItem() {
    FileResult result;
    TSegmentData& d = data();
    if (d.lastno >= kSegmentCount) {
        result.ok = false;
        result.add(MessageKind::Warning, kNoMoreFigures);
        return result;
    }
    ++d.lastno;
    d.Data[d.lastno] = NewSegment(document_.DefaultSegStyle);
    return result;
}

int SegmentList::lastSegmentNo() const {
    return data().lastno;
}

Tsegment SegmentList::SItem(int ItemNo) const {
    // ItemNo 0, or anything below it, returns the unused slot 0.
    return data().Data[std::clamp(ItemNo, 0, kSegmentCount)];
}

bool SegmentList::DeleteItem(int ItemNo) {
    TSegmentData& d = data();
    const int count = d.lastno;
    // Out-of-range numbers change nothing and report no afterimage change.
    if (ItemNo < 1 || ItemNo > count) return false;
    for (int i = ItemNo; i < count; ++i) d.Data[i] = d.Data[i + 1];
    d.Data[count] = Tsegment{};
    TColorSet& colours = document_.CurrentColorSet;
    RemoveColour(colours.SColor, ItemNo, count);
    RemoveColour(colours.sDColor, ItemNo, count);
    RemoveColour(colours.sLColor, ItemNo, count);
    d.lastno = count - 1;
    return Bpnt().ClearSeg(ItemNo);
}

bool SegmentList::DeleteFiguresOf(int PointNo) {
    bool afterimagesChanged = false;
    // pos is searched again after each deletion because the item numbers have shifted. The loop
    // ends once no figure holds the point.
    for (int item = pos(PointNo); item != 0; item = pos(PointNo)) afterimagesChanged |= DeleteItem(item);
    return afterimagesChanged;
}

bool SegmentList::cleanupItem() {
    bool afterimagesChanged = false;
    // Walks downwards, so a deletion never shifts a figure that has not yet been checked.
    for (int item = data().lastno; item >= 1; --item)
        if (VertexCount(data().Data[item].vertex) < 2) afterimagesChanged |= DeleteItem(item);
    return afterimagesChanged;
}

int SegmentList::pos(int PointNo) const {
    // 0 ends a vertex list, so it is never matched as a point.
    if (PointNo == 0) return 0;
    for (int item = data().lastno; item >= 1; --item) {
        const Tvertex& v = data().Data[item].vertex;
        if (std::find(v.begin(), v.begin() + kVertexCodes, PointNo) != v.begin() + kVertexCodes) return item;
    }
    return 0;
}

void SegmentList::ExchangePoint(int PNo1, int Pno2) {
    const char16_t from = PointLetter(PNo1), to = PointLetter(Pno2);
    for (int item = 1; item <= data().lastno; ++item) {
        Tsegment& s = data().Data[item];
        bool replaced = false;
        for (int i = 0; i < kVertexCodes; ++i)
            if (s.vertex[i] != 0 && s.vertex[i] == PNo1) s.vertex[i] = std::uint8_t(Pno2), replaced = true;
        // Captions change only in figures whose vertices changed, and only when the two points'
        // letters differ.
        if (replaced && from != to) std::replace(s.Caption.begin(), s.Caption.end(), from, to);
    }
}

SegmentList DocumentFigures() {
    return SegmentList(TheDocument());
}

} // namespace veltar
