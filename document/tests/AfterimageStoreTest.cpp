// The afterimage store: which frames are kept, its capacity, its cursor and
// the removal of one object's afterimages.

#include "document/AfterimageStore.h"
#include "document/tests/DocumentFixture.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"

#include <functional>

namespace veltar {
namespace {

using testing::DocumentTest;

// A frame that shows graph y1, told apart by the value of parameter a.
TColorSet GraphFrame(Extended a) {
    // Starts from InitialColorSet so every other slot keeps its reset value; only y1's colour and
    // parameter a change, so two frames differ only when their a values differ.
    TColorSet frame = TheDocument().InitialColorSet;
    frame.yColor[1] = kBlue;
    frame.prm(1).Value = a;
    return frame;
}

// Point n defined at (x, 0) with its mark left as an afterimage.
TColorSet PointFrame(int n, Extended x) {
    // Sets the point's kind, x, a blue mark with PAImage and a line width, which the show test
    // counts as a visible mark; PDcolor is set as well so DeletePntA has a colour to clear.
    TColorSet frame = TheDocument().InitialColorSet;
    TPointValue& p = frame.pvalue[std::size_t(n)];
    p.kind = PointKind::Point;
    p.pxv = x;
    p.PColorNo = kBlue;
    p.PAImage = true;
    p.Lwidth = 2;
    frame.PDcolor[n] = kBlue;
    return frame;
}

// The fixture's SetUp resets the document layer before each test, so every test starts from the
// reset store and options.
class AfterimageStore : public DocumentTest {
protected:
    // A reference, so each call acts on the document's own store rather than on a separate one.
    TBpnt& store = Bpnt();
    // Walks the stored frames with the cursor. SetfirstItem places it on the first frame, and each
    // readItem both reads a frame and moves on, which is what ends the loop at OutOfData. It
    // returns parameter a of each frame, oldest first: adding frames with a = 1, 2, 3 gives {1, 2,
    // 3}.
    std::vector<Extended> StoredParameterA() {
        std::vector<Extended> values;
        TColorSet frame;
        for (store.SetfirstItem(); !store.OutOfData();) {
            store.readItem(frame);
            values.push_back(frame.prm(1).Value);
        }
        return values;
    }
};

// The reset capacity is 3001, the default of NumberOfAimg. A store that is full drops its oldest
// frame. After 3002 additions LastPoint stays 3001, position 1 holds a = 2 and position 3001 holds
// a = 3002, so readItemsub counts from 1.
TEST_F(AfterimageStore, AFullStoreDropsItsOldestFrame) {
    ASSERT_EQ(store.capacity(), 3001);
    // Every AddItem returns true even once the store is full, because room is made instead of the
    // frame being refused.
    for (int n = 1; n <= 3002; ++n) ASSERT_TRUE(store.AddItem(GraphFrame(n)));
    EXPECT_EQ(store.LastPoint(), 3001);
    TColorSet frame;
    store.readItemsub(1, frame);
    EXPECT_EQ(frame.prm(1).Value, 2);
    store.readItemsub(3001, frame);
    EXPECT_EQ(frame.prm(1).Value, 3002);
}

TEST_F(AfterimageStore, TheCapacityIsTheOptionAtInit) {
    TheDocument().options.NumberOfAimg = 3;
    // The option is set before Init, which is where the test expects the capacity to be taken
    // from.
    store.Init();
    for (int n = 1; n <= 5; ++n) store.AddItem(GraphFrame(n));
    EXPECT_EQ(StoredParameterA(), (std::vector<Extended>{3, 4, 5}));
    TheDocument().options.NumberOfAimg = 0;
    // Out-of-range options are clamped at Init: 0 gives capacity 1, and 2^30 gives 10000.
    store.Init();
    EXPECT_EQ(store.capacity(), 1);
    TheDocument().options.NumberOfAimg = 1 << 30;
    store.Init();
    EXPECT_EQ(store.capacity(), 10000);
}

// One case of the table: a name for failure messages, a change applied to a blank frame, and
// whether the changed frame should count as showing something.
struct ShowRow {
    const char* name;
    std::function<void(TColorSet&)> change;
    bool shows;
};

TEST_F(AfterimageStore, OnlyFramesThatShowSomethingAreAdded) {
    // Makes pvalue[3] a defined point and returns it, so each row states only the afterimage
    // fields it adds.
    auto point = [](TColorSet& c) -> TPointValue& {
        c.pvalue[3].kind = PointKind::Point;
        return c.pvalue[3];
    };
    // A mark counts only with a non-white colour and PAImage, and a label only at LabelPos 0.
    // Undefined points, hidden points and the slot-22 row are not looked at. A non-white
    // implicit-function, caption or point-line colour shows something on its own.
    const ShowRow rows[] = {
        {"nothing", [](TColorSet&) {}, false},
        {"defined point without afterimage flags", [&](TColorSet& c) { point(c).PColorNo = kBlue; }, false},
        {"mark", [&](TColorSet& c) { point(c).PColorNo = kBlue, point(c).PAImage = true; }, true},
        {"white mark", [&](TColorSet& c) { point(c).PColorNo = kWhite, point(c).PAImage = true; }, false},
        {"curve", [&](TColorSet& c) { point(c).RcolorNo = 0, point(c).RAImage = true; }, true},
        {"interior without the option",
         [&](TColorSet& c) { point(c).PColorNo = kWhite, point(c).DcolorNo = 0, point(c).PAImage = true; },
         false},
        {"trace", [&](TColorSet& c) { point(c).PColorNo = 0, point(c).Lwidth = 1; }, true},
        {"label at position 0", [&](TColorSet& c) { point(c).LabelAimage = true, point(c).LabelPos = 0; },
         true},
        {"label elsewhere", [&](TColorSet& c) { point(c).LabelAimage = true, point(c).LabelPos = 4; }, false},
        {"undefined point with a mark",
         [&](TColorSet& c) {
             point(c).PColorNo = 0, point(c).PAImage = true, c.pvalue[3].kind = PointKind::None;
         },
         false},
        {"hidden point",
         [&](TColorSet& c) { point(c).PColorNo = 0, point(c).PAImage = true, Doc().Pnt[3].visible = false; },
         false},
        {"origin is not tested", [](TColorSet& c) { c.pvalue[22].PColorNo = 0, c.pvalue[22].PAImage = true; },
         false},
        {"implicit function colour", [](TColorSet& c) { c.cColor[9] = 0; }, true},
        {"figure caption colour", [](TColorSet& c) { c.sLColor[30] = 0; }, true},
        {"point line colour", [](TColorSet& c) { c.PColor[22] = kBlue; }, true},
    };
    for (const ShowRow& row : rows) {
        // Each row starts from an empty store with point 3 visible again, because the hidden-point
        // row sets visible to false in the document itself, not in the frame.
        store.Init();
        Doc().Pnt[3].visible = true;
        TColorSet frame = TheDocument().InitialColorSet;
        row.change(frame);
        // ShowsSomething and AddItem must agree. LastPoint becomes 1 only for rows that show
        // something, so a refused frame leaves no trace.
        EXPECT_EQ(ShowsSomething(frame), row.shows) << row.name;
        EXPECT_EQ(store.AddItem(frame), row.shows) << row.name;
        EXPECT_EQ(store.LastPoint(), row.shows ? 1 : 0) << row.name;
        // AddItemsub, the reader's append, adds what shows nothing as well.
        store.Init();
        EXPECT_TRUE(store.AddItemsub(frame)) << row.name;
    }
    // The interior case depends on the AimgOfArea option: the same kind of frame counted as
    // showing nothing in the table, where the option was left off.
    TColorSet interior = TheDocument().InitialColorSet;
    // Designated initialisers replace the whole TPointValue, so fields not named here take the
    // struct's own defaults, not those of InitialColorSet.
    interior.pvalue[3] = {.kind = PointKind::Point, .DcolorNo = 0, .PAImage = true};
    TheDocument().options.AimgOfArea = true;
    EXPECT_TRUE(ShowsSomething(interior));
}

// AddItem compares a new frame with the last stored one and refuses it when they are equal. Each
// change to `same` lies in a field the comparison skips, so `same` still counts as equal.
TEST_F(AfterimageStore, AFrameEqualToTheLastIsNotAdded) {
    ASSERT_TRUE(store.AddItem(PointFrame(1, 2)));
    TColorSet same = PointFrame(1, 2);
    same.ClrColor = 0;           // not compared
    same.pvalue[1].id = 7;       // not compared
    same.pvalue[1].LabelPos = 5; // not compared
    same.prm(0).Value = 42;      // y is not a parameter of the user
    same.pvalue[2].pxv = 9;      // undefined points are equal whatever they hold
    EXPECT_FALSE(store.AddItem(same));
    EXPECT_EQ(store.LastPoint(), 1);
    // Each change touches a compared field: a point's x, RWidth or kind, a user parameter, a
    // figure's sDColor, or an undefined slot turned into a line.
    const std::vector<std::function<void(TColorSet&)>> differences = {
        [](TColorSet& c) { c.pvalue[1].pxv = 2.5; },
        [](TColorSet& c) { c.pvalue[1].RWidth = 7; },
        [](TColorSet& c) { c.pvalue[1].kind = PointKind::Circle; },
        [](TColorSet& c) { c.prm(14).Value = 0.5; },
        [](TColorSet& c) { c.sDColor[1] = 0; },
        [](TColorSet& c) { c.pvalue[5].kind = PointKind::HorizontalLine; },
    };
    for (std::size_t i = 0; i < differences.size(); ++i) {
        // Each case starts from a store holding only the base frame, so frames added by earlier
        // cases cannot be the one compared against.
        store.Init();
        store.AddItem(PointFrame(1, 2));
        TColorSet other = PointFrame(1, 2);
        differences[i](other);
        EXPECT_TRUE(store.AddItem(other)) << "difference " << i;
    }
}

// While the evaluator's RecordingSuspended is set, AddItem refuses even a frame that shows a
// graph, and the store stays empty.
TEST_F(AfterimageStore, NothingIsRecordedDuringAReplay) {
    Eval().RecordingSuspended = true;
    EXPECT_FALSE(store.AddItem(GraphFrame(1)));
    EXPECT_TRUE(store.empty());
}

TEST_F(AfterimageStore, TheCursorWalksTheFramesInOrder) {
    EXPECT_TRUE(store.empty());
    // On an empty store the cursor reports OutOfData at once, so a walk over it reads nothing.
    store.SetfirstItem();
    EXPECT_TRUE(store.OutOfData());
    for (int n = 1; n <= 3; ++n) store.AddItem(GraphFrame(n));
    EXPECT_TRUE(store.Indata());
    EXPECT_EQ(StoredParameterA(), (std::vector<Extended>{1, 2, 3}));
    EXPECT_TRUE(store.OutOfData());
    TColorSet frame;
    store.readItem(frame); // past the end: the last frame
    EXPECT_EQ(frame.prm(1).Value, 3);
    // Reading past LastPoint (position 4 of 3) yields the blank InitialColorSet, so y1 is white
    // again and a has its reset value.
    store.readItemsub(4, frame);
    EXPECT_EQ(frame.prm(1).Value, TheDocument().InitialColorSet.prm(1).Value);
    EXPECT_EQ(frame.yColor[1], kWhite);
}

// DeletePntA clears only point 1's afterimage parts, namely PAImage, Lwidth and PDcolor, in the
// stored frames; its kind and x stay. Frame 2 is the one checked.
TEST_F(AfterimageStore, ErasingOnePointsAfterimageKeepsItsValues) {
    store.AddItem(PointFrame(1, 2));
    store.AddItem(PointFrame(1, 3));
    EXPECT_TRUE(store.DeletePntA(1));
    // A second call finds no afterimage part of point 1 left to clear and returns false.
    EXPECT_FALSE(store.DeletePntA(1)); // nothing left to change
    TColorSet frame;
    store.readItemsub(2, frame);
    const TPointValue& p = frame.pvalue[1];
    EXPECT_EQ(p.kind, PointKind::Point);
    EXPECT_EQ(p.pxv, 3);
    EXPECT_FALSE(p.PAImage);
    EXPECT_EQ(p.Lwidth, 0);
    EXPECT_EQ(frame.PDcolor[1], kWhite);
}

TEST_F(AfterimageStore, GraphImplicitAndFigureAfterimagesAreErased) {
    // One frame holding graph y1, implicit function 4, figures 2 and 3, and figure 30's caption
    // colour, so each erase below has something to act on.
    TColorSet frame = GraphFrame(1);
    frame.cColor[4] = 0;
    frame.SColor[2] = frame.sDColor[2] = frame.sLColor[2] = 0;
    frame.SColor[3] = 0x00FF00;
    frame.sLColor[30] = 0x0000FF;
    store.AddItem(frame);
    // Deletecfn and Deleteyfx return false when no stored frame colours that slot (implicit 5,
    // graph 21). findCfnAimg tells whether implicit 4 still has an afterimage.
    EXPECT_FALSE(store.Deletecfn(5));
    EXPECT_TRUE(store.findCfnAimg(4));
    EXPECT_TRUE(store.Deletecfn(4));
    EXPECT_FALSE(store.findCfnAimg(4));
    EXPECT_TRUE(store.Deleteyfx(1));
    EXPECT_FALSE(store.Deleteyfx(21));
    EXPECT_TRUE(store.ClearSeg(2)); // figure 2 left the list: 3..30 move down
    store.readItemsub(1, frame);
    EXPECT_EQ(frame.yColor[1], kWhite);
    EXPECT_EQ(frame.cColor[4], kWhite);
    // After the shift, figure 2 holds figure 3's colour and 29 holds 30's caption colour, and slot
    // 30 is refilled white.
    EXPECT_EQ(frame.SColor[2], 0x00FF00);
    EXPECT_EQ(frame.sLColor[29], 0x0000FF);
    EXPECT_EQ(frame.sLColor[30], kWhite);
    // deleteSeg whitens figure 2 in place without shifting, so 29 keeps its caption colour. A
    // repeat call, or figure 0, changes nothing and returns false.
    EXPECT_TRUE(store.deleteSeg(2));
    EXPECT_FALSE(store.deleteSeg(2));
    store.readItemsub(1, frame);
    EXPECT_EQ(frame.SColor[2], kWhite);
    EXPECT_EQ(frame.sLColor[29], 0x0000FF);
    EXPECT_FALSE(store.deleteSeg(0));
}

// Compiles the text with the given mode; the point formulas in these tests pass the point's own
// slot. A fatal gtest assertion in a helper returns only from the helper, so the calling test
// carries on after a failed compile.
void Define(TVeltarfunction& f, const char16_t* text, int mode) {
    f.TextType = text;
    ASSERT_TRUE(CompileText(f, mode, true).ok) << testing::U8(text);
}

// P (point 1) uses parameter a, y2 and Q (point 2) use P, and y3 uses none of them. DeletePnt(1)
// undefines P and whitens y2 and Q's colour, but leaves Q's values and y3 alone.
TEST_F(AfterimageStore, DeletingAPointErasesEverythingThatDependsOnIt) {
    DocumentSlots& d = Doc();
    d.Pnt[1].kind = PointKind::Point;
    Define(d.Pnt[1].pV, u"(1,a)", 1);
    Define(d.Yfx[2].equation, u"x+P.y", mode::Graph);
    d.Pnt[2].kind = PointKind::Point;
    Define(d.Pnt[2].pV, u"(P.x,2)", 2);
    Define(d.Yfx[3].equation, u"x", mode::Graph);
    TColorSet frame = PointFrame(1, 1);
    frame.pvalue[2] = PointFrame(2, 5).pvalue[2];
    // Colour 0 on Q, y2 and y3 makes the whitening of the dependents visible next to y3, which
    // keeps its colour.
    frame.PDcolor[2] = frame.yColor[2] = frame.yColor[3] = 0;
    store.AddItem(frame);
    EXPECT_TRUE(store.DeletePnt(1));
    store.readItemsub(1, frame);
    EXPECT_EQ(frame.pvalue[1].kind, PointKind::None);
    EXPECT_EQ(frame.PDcolor[1], kWhite);
    EXPECT_EQ(frame.yColor[2], kWhite);
    EXPECT_EQ(frame.PDcolor[2], kWhite);
    EXPECT_EQ(frame.pvalue[2].pxv, 5); // a dependent point keeps its values
    EXPECT_EQ(frame.yColor[3], 0);
    // The parameter a is used by P, so by y2 and Q through it.
    frame.yColor[2] = frame.yColor[3] = frame.PDcolor[2] = 0;
    // What DeletePnt whitened has been recoloured; a new store gives DeleteFnc a frame untouched
    // by the first deletion.
    store.Init();
    store.AddItem(frame);
    // DeleteFnc takes a formula token; erasing through parameter slot 1 reaches y2 and Q through
    // P. Slot 2 is used by no formula here, so nothing changes and the call returns false.
    EXPECT_TRUE(store.DeleteFnc(TokenOfParamSlot(1)));
    store.readItemsub(1, frame);
    EXPECT_EQ(frame.yColor[2], kWhite);
    EXPECT_EQ(frame.PDcolor[2], kWhite);
    EXPECT_EQ(frame.yColor[3], 0);
    EXPECT_FALSE(store.DeleteFnc(TokenOfParamSlot(2)));
}

} // namespace
} // namespace veltar
