// The document history and the area history, alone and through the undo and
// redo commands.

#include "document/UndoRing.h"
#include "document/AreaHistory.h"
#include "document/HistoryCommands.h"
#include "document/tests/DocumentFixture.h"

namespace veltar {
namespace {

using testing::DocumentTest;

// A snapshot is a header line plus one text line, and TextOf reads that text back, or "" if it is
// missing.
TstringData Snapshot(const std::u16string& text) {
    TstringData data;
    data.Add(u"Veltar/win 2.9");
    data.Add(text);
    return data;
}

std::u16string TextOf(const TstringData& data) {
    return data.Count() > 1 ? data.Get(1) : u"";
}

std::u16string Numbered(int n) {
    return u"state " + QString::number(n).toStdU16String();
}

// A push equal to the snapshot just before the position is dropped. "one" after "two" is new, so
// three snapshots remain.
TEST(UndoRingAlone, SameLinesTwiceAreRecordedOnce) {
    TBackUp ring;
    ring.push(Snapshot(u"one"));
    ring.push(Snapshot(u"one"));
    EXPECT_EQ(ring.lastpt(), 1);
    ring.push(Snapshot(u"two"));
    ring.push(Snapshot(u"one")); // only the snapshot just before the position counts
    EXPECT_EQ(ring.lastpt(), 3);
    EXPECT_EQ(ring.BackupPt(), 3);
}

// After kUndoCapacity + 1 pushes, state 1 is gone. Pop returns the newest first, so the sequence
// runs from state kUndoCapacity + 1 down to state 2.
TEST(UndoRingAlone, The51stSnapshotDiscardsTheFirst) {
    TBackUp ring;
    for (int n = 1; n <= kUndoCapacity + 1; ++n) ring.push(Snapshot(Numbered(n)));
    EXPECT_EQ(ring.BackupPt(), kUndoCapacity);
    EXPECT_EQ(ring.lastpt(), kUndoCapacity);
    TstringData out;
    std::vector<std::u16string> popped;
    while (ring.Pop(out)) popped.push_back(TextOf(out));
    ASSERT_EQ(popped.size(), std::size_t(kUndoCapacity));
    EXPECT_EQ(popped.front(), Numbered(kUndoCapacity + 1));
    EXPECT_EQ(popped.back(), Numbered(2));
    EXPECT_TRUE(ring.empty());
}

// On an empty ring, Pop and GetNextData fail and leave out untouched. The first Pop after pushing
// returns the newest snapshot "two" itself, and only the second Pop returns "one".
TEST(UndoRingAlone, PopAndRedoStopAtTheEnds) {
    TBackUp ring;
    TstringData out = Snapshot(u"untouched");
    EXPECT_FALSE(ring.Pop(out));
    EXPECT_FALSE(ring.GetNextData(out));
    EXPECT_EQ(TextOf(out), u"untouched");
    ring.push(Snapshot(u"one"));
    ring.push(Snapshot(u"two"));
    EXPECT_FALSE(ring.GetNextData(out)); // at the newest snapshot
    EXPECT_FALSE(ring.CanGoFward());
    EXPECT_TRUE(ring.Pop(out));
    EXPECT_EQ(TextOf(out), u"two");
    EXPECT_TRUE(ring.Pop(out));
    EXPECT_EQ(TextOf(out), u"one");
    EXPECT_TRUE(ring.CanGoFward());
    EXPECT_TRUE(ring.GetNextData(out));
    EXPECT_EQ(TextOf(out), u"two");
}

// After two Pops only "one" lies before the position. "four" is stored right after it, and both
// "two" and "three" are freed, which gives BackupPt and lastpt of 2.
TEST(UndoRingAlone, APushAfterStepsBackFreesTheRedoTail) {
    TBackUp ring;
    for (const char16_t* text : {u"one", u"two", u"three"}) ring.push(Snapshot(text));
    TstringData out;
    ring.Pop(out);
    ring.Pop(out);
    ring.push(Snapshot(u"four"));
    EXPECT_EQ(ring.BackupPt(), 2);
    EXPECT_EQ(ring.lastpt(), 2);
    EXPECT_FALSE(ring.CanGoFward());
    ring.Pop(out);
    EXPECT_EQ(TextOf(out), u"four");
    ring.Pop(out);
    EXPECT_EQ(TextOf(out), u"one");
    ring.Clear();
    EXPECT_EQ(ring.lastpt(), 0);
    EXPECT_TRUE(ring.empty());
}

// Counts the history callbacks and records the sizeChanged flag of each area restore. dragging is
// the value dragInProgress() reports.
class CountingHistoryHooks : public DocumentHooks {
public:
    int changed = 0;
    int restored = 0;
    bool dragging = false;
    std::vector<bool> areaSizeChanges;
    bool dragInProgress() override { return dragging; }
    void historiesChanged() override { ++changed; }
    void documentRestored() override { ++restored; }
    void areaRestored(bool sizeChanged) override { areaSizeChanges.push_back(sizeChanged); }
};

class DocumentHistory : public DocumentTest {
protected:
    CountingHistoryHooks hooks;
    void SetUp() override {
        DocumentTest::SetUp();
        SetDocumentHooks(&hooks);
    }
    // A change of the document, recorded as the windows record it.
    static void Change(const char16_t* formula) {
        Doc().Usr[1].TextType = formula;
        PushUndo();
    }
    static std::u16string Formula() { return Doc().Usr[1].TextType; }
};

// One undo from two records goes back to "x+1" and moves BackupPt from 2 to 0 while lastpt stays
// 2. Redo then restores "x+2" with BackupPt 1. Each successful undo or redo calls documentRestored
// once, and a redo at the end calls nothing.
TEST_F(DocumentHistory, UndoAndRedoStepBetweenTheRecordedStates) {
    Change(u"x+1");
    Change(u"x+2");
    EXPECT_EQ(UndoRing().BackupPt(), 2);
    UndoDocument();
    EXPECT_EQ(Formula(), u"x+1");
    EXPECT_EQ(UndoRing().BackupPt(), 0);
    EXPECT_EQ(UndoRing().lastpt(), 2);
    EXPECT_TRUE(UndoRing().CanGoFward());
    RedoDocument();
    EXPECT_EQ(Formula(), u"x+2");
    EXPECT_EQ(UndoRing().BackupPt(), 1);
    EXPECT_EQ(hooks.restored, 2);
    RedoDocument(); // at the end: nothing
    EXPECT_EQ(hooks.restored, 2);
}

// An undo keeps the unrecorded "x+5" reachable: the redo returns to it.
TEST_F(DocumentHistory, UndoFromAnUnrecordedChangeReturnsToTheLastRecordedState) {
    Change(u"x+1");
    Doc().Usr[1].TextType = u"x+5"; // not recorded yet
    UndoDocument();
    EXPECT_EQ(Formula(), u"x+1");
    RedoDocument();
    EXPECT_EQ(Formula(), u"x+5");
}

// With a single record there is no earlier state. The undo leaves "x+1", empties the ring and
// still reloads the document once.
TEST_F(DocumentHistory, TheFirstChangeOfANewDocumentCannotBeUndone) {
    Change(u"x+1");
    UndoDocument();
    EXPECT_EQ(Formula(), u"x+1");
    EXPECT_TRUE(UndoRing().empty());
    EXPECT_EQ(hooks.restored, 1); // the current state is read again
}

// After the undo, "x+3" replaces the redo tail. Redo then finds nothing newer, and undo finds
// nothing older than "x+3".
TEST_F(DocumentHistory, AChangeAfterUndoEndsTheRedoTail) {
    Change(u"x+1");
    Change(u"x+2");
    UndoDocument();
    Change(u"x+3");
    EXPECT_FALSE(UndoRing().CanGoFward());
    RedoDocument();
    EXPECT_EQ(Formula(), u"x+3");
    UndoDocument(); // no further back than the new change
    EXPECT_EQ(Formula(), u"x+3");
}

// While dragInProgress() is true, PushUndo records nothing. Two identical changes afterwards give
// one record. ClearUndo empties the ring and reports it once through historiesChanged.
TEST_F(DocumentHistory, NothingIsRecordedDuringADragAndClearingEmptiesTheRing) {
    hooks.dragging = true;
    Change(u"x+1");
    EXPECT_EQ(UndoRing().lastpt(), 0);
    hooks.dragging = false;
    Change(u"x+1");
    Change(u"x+1");
    EXPECT_EQ(UndoRing().lastpt(), 1);
    const int changes = hooks.changed;
    ClearUndo();
    EXPECT_EQ(UndoRing().lastpt(), 0);
    EXPECT_EQ(hooks.changed, changes + 1);
}

TEST_F(DocumentHistory, ResettingTheDocumentClearsBothHistories) {
    Change(u"x+1");
    PushArea(false);
    ResetDocument();
    EXPECT_EQ(UndoRing().lastpt(), 0);
    EXPECT_EQ(AreaHistory().lastpt(), 0);
}

// Builds a record with the same low and high on both axes. Width, height and densities are filled
// in so that single fields can be varied.
TAreaRecord Area(Extended low, Extended high, int width = 800) {
    TAreaRecord record;
    record.Xlow = low;
    record.Xhigh = high;
    record.YLow = low;
    record.YHigh = high;
    record.GWidth = width;
    record.GHeight = 600;
    record.numX = record.NumY = 8;
    return record;
}

// Pushes that differ only in numX, NumY or ASquareQ count as the same record, but a one-pixel
// change of GWidth makes a new one.
TEST(AreaHistoryAlone, RecordsDifferingOnlyInDensityOrSquarenessAreOne) {
    TBackUpArea history;
    TAreaRecord record = Area(-5, 5);
    history.push(record);
    record.numX = 20;
    record.NumY = 3;
    record.ASquareQ = true;
    history.push(record);
    EXPECT_EQ(history.lastpt(), 1);
    record.GWidth = 801;
    history.push(record);
    EXPECT_EQ(history.lastpt(), 2);
}

// After kAreaHistoryCapacity + 1 pushes the oldest record, Xhigh 1, is gone, so the last Pop
// yields Xhigh 2.
TEST(AreaHistoryAlone, The1001stRecordDiscardsTheFirst) {
    TBackUpArea history;
    for (int n = 1; n <= kAreaHistoryCapacity + 1; ++n) history.push(Area(-n, n));
    EXPECT_EQ(history.BackupPt(), kAreaHistoryCapacity);
    TAreaRecord out;
    int last = 0;
    while (history.Pop(out)) last = int(out.Xhigh);
    EXPECT_EQ(last, 2);
}

class AreaHistoryCommands : public DocumentHistory {
protected:
    // Sets both axes to the same range without recording anything.
    static void SetArea(Extended low, Extended high) {
        Document& d = TheDocument();
        d.xAxis.Low = d.yAxis.Low = low;
        d.xAxis.High = d.yAxis.High = high;
    }
    // A change of the area, recorded as the plane records it: before the change.
    static void ChangeArea(Extended low, Extended high) {
        PushArea(false);
        SetArea(low, high);
    }
};

// The first ChangeArea records the starting area -5..5 with NUmberR 8, and the second records
// -2..2 with NUmberR 12, so undos restore each axis in full. All six commands call areaRestored
// with false, including the undo and the redo made at the ends of the history.
TEST_F(AreaHistoryCommands, UndoAndRedoRestoreTheAxes) {
    ChangeArea(-2, 2);
    TheDocument().xAxis.NUmberR = 12;
    ChangeArea(-1, 1);
    UndoArea();
    EXPECT_EQ(TheDocument().xAxis.Low, -2);
    EXPECT_EQ(TheDocument().xAxis.NUmberR, 12);
    UndoArea();
    EXPECT_EQ(TheDocument().xAxis.Low, -5);
    EXPECT_EQ(TheDocument().xAxis.NUmberR, 8);
    UndoArea(); // at the start: the area is set again, unchanged
    EXPECT_EQ(TheDocument().yAxis.High, 5);
    RedoArea();
    EXPECT_EQ(TheDocument().yAxis.High, 2);
    RedoArea();
    EXPECT_EQ(TheDocument().yAxis.High, 1);
    RedoArea();
    EXPECT_EQ(TheDocument().yAxis.High, 1);
    EXPECT_EQ(hooks.areaSizeChanges, std::vector<bool>(6, false));
}

// The undo restores VHigh from 640 to 800, and both restores report a size change.
TEST_F(AreaHistoryCommands, ARestoredSizeAsksForAResize) {
    PushArea(false);
    TheDocument().xAxis.VHigh = 640;
    UndoArea();
    EXPECT_EQ(TheDocument().xAxis.VHigh, 800);
    RedoArea();
    EXPECT_EQ(TheDocument().xAxis.VHigh, 640);
    EXPECT_EQ(hooks.areaSizeChanges, (std::vector<bool>{true, true}));
}

// Consecutive PushArea(true) calls record only the first size of the drag. After PushArea(false),
// a later PushArea(true) records again. While a drag is in progress even PushArea(false) records
// nothing.
TEST_F(AreaHistoryCommands, AResizeDragRecordsOnlyItsFirstSize) {
    for (int width : {700, 710, 720}) {
        PushArea(true);
        TheDocument().xAxis.VHigh = width;
    }
    EXPECT_EQ(AreaHistory().lastpt(), 1);
    PushArea(false);
    EXPECT_EQ(AreaHistory().lastpt(), 2);
    TheDocument().xAxis.VHigh = 725;
    PushArea(true); // a new drag after another change records again
    TheDocument().xAxis.VHigh = 730;
    PushArea(true);
    EXPECT_EQ(AreaHistory().lastpt(), 3);
    hooks.dragging = true;
    SetArea(-1, 1);
    PushArea(false);
    EXPECT_EQ(AreaHistory().lastpt(), 3);
    ClearArea();
    EXPECT_TRUE(AreaHistory().empty());
    EXPECT_EQ(AreaHistory().lastpt(), 0);
}

} // namespace
} // namespace veltar
