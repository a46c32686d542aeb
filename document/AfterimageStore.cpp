/*
 * Holds the recorded afterimage frames in a deque, bounded by the capacity read at Init, and
 * removes afterimages from them. AddItem drops frames recorded while recording is suspended or
 * frames that show nothing; AddItemsub then skips a frame equal to the last one and evicts the
 * oldest when full. Each removal runs one change over every frame through changeFrames and reports
 * whether any value differed, using Assign's result. Colour arrays count from 1.
 */
#include "document/AfterimageStore.h"

#include "document/AfterimageReferences.h"
#include "document/Document.h"
#include "document/ReadLimits.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EvalState.h"

#include <algorithm>

namespace veltar {

namespace {

// White means no afterimage, so whitening an entry is how an afterimage is removed.
bool NotWhite(std::int32_t colour) {
    return colour != kWhite;
}

// Colour arrays are numbered from 1; entry 0 plays no part.
template <class Colours> bool AnyColoured(const Colours& colours) {
    return std::any_of(colours.begin() + 1, colours.end(), NotWhite);
}

template <class Colours> bool SameColours(const Colours& a, const Colours& b) {
    return std::equal(a.begin() + 1, a.end(), b.begin() + 1);
}

// The point must be defined in the frame and visible in the document. It then shows when the mark
// colour has PAImage, the curve colour has RAImage, or the interior colour has PAImage and the
// AimgOfArea option is set. It also shows when the point has a line width and a mark colour, or a
// label afterimage with LabelPos 0.
bool PointShows(const TColorSet& c, int i) {
    const TPointValue& p = c.pvalue[std::size_t(i)];
    if (p.kind == PointKind::None || !Doc().Pnt[std::size_t(i)].visible) return false;
    const bool mark = NotWhite(p.PColorNo), curve = NotWhite(p.RcolorNo), interior = NotWhite(p.DcolorNo);
    return (mark && p.PAImage) || (curve && p.RAImage) ||
           (interior && p.PAImage && TheDocument().options.AimgOfArea) || (p.Lwidth != 0 && mark) ||
           (p.LabelAimage && p.LabelPos == 0);
}

// Two undefined points are equal whatever their other fields hold. Label position and
// prmLow/prmHigh are not compared.
bool SamePoint(const TPointValue& a, const TPointValue& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == PointKind::None) return true;
    return a.pxv == b.pxv && a.Pyv == b.Pyv && a.Prv == b.Prv && a.PColorNo == b.PColorNo &&
           a.RcolorNo == b.RcolorNo && a.DcolorNo == b.DcolorNo && a.PAImage == b.PAImage &&
           a.RAImage == b.RAImage && a.PWidth == b.PWidth && a.Lwidth == b.Lwidth && a.RWidth == b.RWidth &&
           a.LabelAimage == b.LabelAimage && a.Lstyle == b.Lstyle && a.PStyle == b.PStyle;
}

// Reports whether the value changed. Callers join these results with `|` rather than `||`, so
// every assignment runs even after one has already changed something.
template <class T> bool Assign(T& target, const T& value) {
    if (target == value) return false;
    target = value;
    return true;
}

bool Whiten(std::int32_t& colour) {
    return Assign(colour, kWhite);
}

bool InSlots(int n, int count) {
    return n >= 1 && n <= count;
}

// Whitens the afterimage colours of the objects in `objects` in one frame.
bool WhitenReferring(TColorSet& c, const ReferringObjects& objects) {
    bool changed = false;
    for (int j = 1; j <= kYfxCount; ++j)
        if (objects.yfx[j]) changed |= Whiten(c.yColor[j]);
    for (int j = 1; j <= kCfnCount; ++j)
        if (objects.cfn[j]) changed |= Whiten(c.cColor[j]);
    for (int j = 1; j <= kPntCount; ++j)
        if (objects.pnt[j]) changed |= Whiten(c.PColor[j]) | Whiten(c.PDcolor[j]);
    return changed;
}

} // namespace

bool ShowsSomething(const TColorSet& c) {
    for (int i = 1; i < kPntCount; ++i)
        if (PointShows(c, i)) return true;
    return AnyColoured(c.yColor) || AnyColoured(c.cColor) || AnyColoured(c.PColor) ||
           AnyColoured(c.PDcolor) || AnyColoured(c.SColor) || AnyColoured(c.sDColor) ||
           AnyColoured(c.sLColor);
}

// Parameters are compared by Value alone.
bool SameFrame(const TColorSet& a, const TColorSet& b) {
    for (int slot = 1; slot <= kLastPrm; ++slot)
        if (a.prm(slot).Value != b.prm(slot).Value) return false;
    if (!SameColours(a.yColor, b.yColor) || !SameColours(a.cColor, b.cColor) ||
        !SameColours(a.PColor, b.PColor) || !SameColours(a.PDcolor, b.PDcolor) ||
        !SameColours(a.SColor, b.SColor) || !SameColours(a.sDColor, b.sDColor) ||
        !SameColours(a.sLColor, b.sLColor))
        return false;
    for (int i = 1; i <= kPntCount; ++i)
        if (!SamePoint(a.pvalue[std::size_t(i)], b.pvalue[std::size_t(i)])) return false;
    return true;
}

void TBpnt::Init() {
    frames_.clear();
    capacity_ = std::clamp(TheDocument().options.NumberOfAimg, 1, kMaxAfterimages);
    nowPoint_ = 0;
}

// A cursor past the last frame reads the last frame. A cursor of 0, before SetfirstItem, gives
// InitialColorSet, because slot 0 is not in 1..LastPoint.
void TBpnt::readItem(TColorSet& Cset) {
    readItemsub(std::min(nowPoint_, LastPoint()), Cset);
    ++nowPoint_;
}

void TBpnt::readItemsub(int Itemno, TColorSet& Cset) const {
    Cset = InSlots(Itemno, LastPoint()) ? frames_[std::size_t(Itemno - 1)] : TheDocument().InitialColorSet;
}

bool TBpnt::AddItem(const TColorSet& Cset) {
    if (Eval().RecordingSuspended || !ShowsSomething(Cset)) return false;
    return AddItemsub(Cset);
}

// At capacity the oldest frame goes before the push, so the size never exceeds capacity. For
// example, with capacity 3 and three frames, slot 1 is dropped and the new frame becomes slot 3;
// the cursor is not adjusted.
bool TBpnt::AddItemsub(const TColorSet& Cset) {
    if (!empty() && SameFrame(frames_.back(), Cset)) return false;
    if (LastPoint() >= capacity_) frames_.pop_front();
    frames_.push_back(Cset);
    return true;
}

template <class Change> bool TBpnt::changeFrames(Change change) {
    bool changed = false;
    for (TColorSet& frame : frames_) changed |= change(frame);
    return changed;
}

bool TBpnt::Deleteyfx(int yfxNo) {
    if (!InSlots(yfxNo, kYfxCount)) return false;
    return changeFrames([yfxNo](TColorSet& c) { return Whiten(c.yColor[yfxNo]); });
}

bool TBpnt::findCfnAimg(int cfnNo) const {
    if (!InSlots(cfnNo, kCfnCount)) return false;
    return std::any_of(frames_.begin(), frames_.end(),
                       [cfnNo](const TColorSet& c) { return NotWhite(c.cColor[cfnNo]); });
}

bool TBpnt::Deletecfn(int cfnNo) {
    // Returns false at once when no frame shows C n, so the frames are not walked for nothing.
    if (!findCfnAimg(cfnNo)) return false;
    return changeFrames([cfnNo](TColorSet& c) { return Whiten(c.cColor[cfnNo]); });
}

bool TBpnt::DeletePntA(int n) {
    if (!InSlots(n, kPntCount)) return false;
    return changeFrames([n](TColorSet& c) {
        TPointValue& p = c.pvalue[std::size_t(n)];
        return Whiten(c.PColor[n]) | Whiten(c.PDcolor[n]) | Assign(p.PAImage, false) |
               Assign(p.RAImage, false) | Assign(p.LabelAimage, false) | Assign(p.Lwidth, std::uint8_t(0));
    });
}

// The point's own flag is set so its colours are whitened too, and its value becomes a default
// TPointValue, which is undefined. WhitenReferring comes first in the `||`, so it runs in every
// frame.
bool TBpnt::DeletePnt(int n) {
    if (!InSlots(n, kPntCount)) return false;
    ReferringObjects objects = ObjectsReferringTo(TokenOfPointNumber(n));
    objects.pnt[std::size_t(n)] = true;
    return changeFrames([n, &objects](TColorSet& c) {
        const bool valueChanged = !SamePoint(c.pvalue[std::size_t(n)], TPointValue{});
        c.pvalue[std::size_t(n)] = TPointValue{};
        return WhitenReferring(c, objects) || valueChanged;
    });
}

// Each referring point goes through DeletePnt, so objects that refer to those points are whitened
// as well.
bool TBpnt::DeleteFnc(int token) {
    const ReferringObjects objects = ObjectsReferringTo(token);
    bool changed = false;
    for (int j = 1; j <= kYfxCount; ++j)
        if (objects.yfx[j]) changed |= Deleteyfx(j);
    for (int j = 1; j <= kCfnCount; ++j)
        if (objects.cfn[j]) changed |= Deletecfn(j);
    for (int j = 1; j <= kPntCount; ++j)
        if (objects.pnt[j]) changed |= DeletePnt(j);
    return changed;
}

bool TBpnt::deleteSeg(int SegNo) {
    if (!InSlots(SegNo, kSegmentCount)) return false;
    return changeFrames([SegNo](TColorSet& c) {
        return Whiten(c.SColor[SegNo]) | Whiten(c.sDColor[SegNo]) | Whiten(c.sLColor[SegNo]);
    });
}

// Example: with SegNo 5, entries 6..kSegmentCount move to 5..kSegmentCount-1 in all three arrays,
// and the last entry becomes white.
bool TBpnt::ClearSeg(int SegNo) {
    if (!InSlots(SegNo, kSegmentCount)) return false;
    return changeFrames([SegNo](TColorSet& c) {
        bool changed = false;
        for (TsegColor* colours : {&c.SColor, &c.sDColor, &c.sLColor}) {
            for (int j = SegNo; j < kSegmentCount; ++j) changed |= Assign((*colours)[j], (*colours)[j + 1]);
            changed |= Whiten((*colours)[kSegmentCount]);
        }
        return changed;
    });
}

TBpnt& Bpnt() {
    // A function-local static, created on the first call and shared by every caller.
    static TBpnt store;
    return store;
}

} // namespace veltar
