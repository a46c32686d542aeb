#pragma once
// The afterimage store (TBpnt): the frames recorded while the drawing
// changes, oldest first, in slots FirstPoint (always 1) .. LastPoint.  The
// capacity is the option NumberOfAimg at the last Init; when the store is
// full, adding a frame drops the oldest.  A read cursor (NowPoint) walks the
// frames for replays and the afterimage file.
//
// The store changes nothing else.  The operations that remove afterimages
// return true when they changed a frame; the caller then marks the
// afterimages as changed (AfterimagesChanged) so that they are redrawn.

#include "document/ColorSet.h"

#include <deque>

namespace veltar {

class TBpnt {
public:
    // Empties the store and takes its capacity from the document's options
    // (NumberOfAimg, bounded to 1..10000); the cursor goes to 0.
    void Init();

    bool empty() const { return LastPoint() < FirstPoint(); }
    bool Indata() const { return !empty(); }
    bool EndOfData() const { return NowPoint() == LastPoint(); }
    bool OutOfData() const { return LastPoint() < NowPoint(); }
    void SetfirstItem() { nowPoint_ = FirstPoint(); }
    // Copies the frame at the cursor (the last frame when the cursor is past
    // it) and advances the cursor.
    void readItem(TColorSet& Cset);
    // The frame in slot `Itemno` without moving the cursor; a slot that holds
    // no frame gives the document's InitialColorSet.
    void readItemsub(int Itemno, TColorSet& Cset) const;

    // Adds `Cset` when recording is not suspended (Eval().RecordingSuspended),
    // the frame shows something (ShowsSomething) and it differs from the last
    // frame.  True when added.
    bool AddItem(const TColorSet& Cset);
    // Adds `Cset` unless it equals the last frame (SameFrame).  True when added.
    bool AddItemsub(const TColorSet& Cset);

    // --- removing afterimages from every frame (true when a frame changed) ---
    // The graph y n (1..20).
    bool Deleteyfx(int yfxNo);
    // The implicit function C n (1..9), when some frame shows it.
    bool Deletecfn(int cfnNo);
    // True when some frame shows the implicit function C n.
    bool findCfnAimg(int cfnNo) const;
    // The marks, curves, label and trace of point n (1..22); its values stay
    // because other objects' traces and figures use them.
    bool DeletePntA(int Pntno);
    // Point n with its values, and the afterimages of every graph, implicit
    // function and point whose definition refers to point n.
    bool DeletePnt(int Pntno);
    // The afterimages of every graph, implicit function and point whose
    // definition refers to `token` (a user function's or a parameter's token).
    bool DeleteFnc(int token);
    // The colours of connected figure n (1..30).
    bool deleteSeg(int SegNo);
    // Figure n was removed from the list: the colours of figures n+1..30 move
    // down by one and figure 30 gets white.
    bool ClearSeg(int SegNo);

    int FirstPoint() const { return 1; }
    int LastPoint() const { return int(frames_.size()); }
    int NowPoint() const { return nowPoint_; }
    int capacity() const { return capacity_; }

private:
    template <class Change> bool changeFrames(Change change);

    std::deque<TColorSet> frames_; // slot k is frames_[k - 1]
    int capacity_ = 1;
    int nowPoint_ = 0;
};

// The one afterimage store of the program (Bpnt); tests reset it with Init.
TBpnt& Bpnt();

// True when the frame leaves something on the afterimage layer: a point
// 1..21 that is defined in the frame, visible in the document and shows its
// mark, curve, interior (with AimgOfArea), trace or label there, or a colour
// entry that is not white.
bool ShowsSomething(const TColorSet& Cset);
// Equal parameters a..k, colour arrays and points (two undefined points are
// equal; defined points compare their kind, coordinates, radius and styles).
bool SameFrame(const TColorSet& a, const TColorSet& b);

} // namespace veltar
