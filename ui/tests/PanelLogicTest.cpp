// The panel's commands on the document, without widgets: stepping through
// the controller with its clamping, step widths with synchronised sweeps,
// which parameter rows are shown, deleting and hiding objects, the window
// pair's placement.
#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "document/UndoRing.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/tests/PlotFixture.h"
#include "ui/controller/DocumentController.h"
#include "ui/panel/PanelObjects.h"
#include "ui/panel/PanelSettings.h"
#include "ui/panel/ParameterArrangement.h"
#include "ui/panel/ParameterStepper.h"
#include "ui/panel/RenameIdentifier.h"
#include "ui/panel/WindowPair.h"

#include <gtest/gtest.h>

#include <optional>

namespace veltar {
namespace {

// The names a, b and t are fixed slot numbers in the parameter table.
constexpr int kA = 1, kB = 2, kT = 10; // parameter slots of a, b, t

class PanelLogic : public testing::PlotTest {
protected:
    // The plane has no graphs, so each test adds only the objects it needs.
    void SetUp() override {
        PlotTest::SetUp();
        // Made after the layers' reset, which uninstalls every host.
        made.emplace();
        Plane(200, 150, -5, 5, -5, 5);
    }

    DocumentController& controller() { return *made; }
    std::optional<DocumentController> made;
};

// Ten steps take a from 1 to 2, so the default width is 0.1. The steps must leave a redraw pending
// while adding nothing to undo and not marking the document modified.
TEST_F(PanelLogic, StepsGoThroughTheControllerUnrecorded) {
    Graph(1, u"a x");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(IncParameter(controller(), kA, true, 1));
    EXPECT_EQ(Doc().Prm(kA).Value, 2.0L);
    EXPECT_TRUE(controller().redrawPending());
    EXPECT_FALSE(controller().canUndo());
    EXPECT_FALSE(controller().isModified());
}

// A fixed parameter, a defined one, and slot 15 are all refused, and both values stay at their
// default 1.
TEST_F(PanelLogic, FixedAndDefinedParametersDoNotStep) {
    Doc().Prm(kA).variable = false;
    EXPECT_FALSE(IncParameter(controller(), kA, true, 1));
    Doc().Prm(kB).Defmode = true;
    EXPECT_FALSE(IncParameter(controller(), kB, true, 1));
    EXPECT_FALSE(IncParameter(controller(), 15, true, 1));
    EXPECT_EQ(Doc().Prm(kA).Value, 1);
    EXPECT_EQ(Doc().Prm(kB).Value, 1);
}

// The parametric curve sweeps t over 0..5 in step with the parameter. So 4.9 + 0.5 clamps to 5,
// and a further step stays at 5. Assigning 7 is refused, while -3 is accepted and clamped to 0.
// SetStep returns true only when the width actually changes.
TEST_F(PanelLogic, ASynchronisedSweepLimitsItsParameter) {
    Point(1, PointKind::ParametricCurve, u"(t, t^2)");
    TPointFunction& sweep = Doc().Pnt[1];
    sweep.prmChar = u't';
    sweep.prmsync = true;
    Doc().PntValue[1].prmLow = MakeReal(0);
    Doc().PntValue[1].prmHigh = MakeReal(5);
    Doc().Prm(kT).Value = 4.9L;
    Doc().Prm(kT).Delta = 0.5L;
    IncParameter(controller(), kT, true, 1);
    EXPECT_EQ(Doc().Prm(kT).Value, 5);
    IncParameter(controller(), kT, true, 1);
    EXPECT_EQ(Doc().Prm(kT).Value, 5);
    EXPECT_FALSE(AssignParameter(controller(), kT, 7));
    EXPECT_TRUE(AssignParameter(controller(), kT, -3));
    EXPECT_EQ(Doc().Prm(kT).Value, 0);
    // The sweep follows the parameter's step width.
    EXPECT_TRUE(SetStep(controller(), kT, 0.25L));
    EXPECT_EQ(sweep.prmD, 0.25L);
    EXPECT_FALSE(SetStep(controller(), kT, 0.25L));
}

// Switching to multiplicative steps makes the width 1.1. A negative width of -3 is stored as its
// magnitude 3. Switching back to additive must give a width of 2.
TEST_F(PanelLogic, MultiplicativeWidthsAreMagnitudesAndModesSwitchBack) {
    ToggleStepMode(controller(), kA);
    EXPECT_FALSE(Doc().Prm(kA).Dsum);
    EXPECT_NEAR(double(Doc().Prm(kA).Delta), 1.1, 1e-15);
    SetStep(controller(), kA, -3);
    EXPECT_EQ(Doc().Prm(kA).Delta, 3);
    ToggleStepMode(controller(), kA);
    EXPECT_TRUE(Doc().Prm(kA).Dsum);
    EXPECT_EQ(Doc().Prm(kA).Delta, 2);
}

// Initialising puts a back to 1 with additive steps, sets θ (slot 13) to 0, and restores the
// repeat interval to 98.
TEST_F(PanelLogic, InitialisingParametersResetsEveryOne) {
    Doc().Prm(kA).Value = 7;
    Doc().Prm(kA).Dsum = false;
    Doc().Prm(13).Value = 2; // θ
    TheDocument().options.PrmRepeatInterval = 40;
    InitialiseParameters(controller());
    EXPECT_EQ(Doc().Prm(kA).Value, 1);
    EXPECT_TRUE(Doc().Prm(kA).Dsum);
    EXPECT_EQ(Doc().Prm(13).Value, 0);
    EXPECT_EQ(TheDocument().options.PrmRepeatInterval, 98);
}

// Rows follow first appearance: in "b x + a", b comes first by text but a keeps its lower slot
// order, giving a, b. t then comes from the script block after the "#" line. When a's only graph
// drops it, b and t move up to orders 1 and 2, and a re-enters last. A hidden row is left out, and
// MoveParameterRow places a before b.
TEST_F(PanelLogic, RowsForUsedParametersInTheOrderTheyAppear) {
    ObjectListLayout<kParamCount> rows;
    EXPECT_TRUE(ArrangeParameterRows(rows).empty());
    Graph(1, u"b x + a");
    EXPECT_EQ(ArrangeParameterRows(rows), (std::vector<int>{kA, kB}));
    // A parameter named only inside a script block still gets a row (the
    // block's text is searched letter by letter); sticker text does not count.
    TheDocument().NoteText = {u"speed is v", u"#", u"t=1"};
    EXPECT_EQ(ArrangeParameterRows(rows), (std::vector<int>{kA, kB, kT}));
    // a leaves: the rows below move up; a returns at the end.
    Graph(1, u"b x");
    EXPECT_EQ(ArrangeParameterRows(rows), (std::vector<int>{kB, kT}));
    EXPECT_EQ(rows.order[kB], 1);
    EXPECT_EQ(rows.order[kT], 2);
    Graph(2, u"a");
    EXPECT_EQ(ArrangeParameterRows(rows), (std::vector<int>{kB, kT, kA}));
    rows.visible[kT] = false;
    EXPECT_EQ(ArrangeParameterRows(rows), (std::vector<int>{kB, kA}));
    rows.visible[kT] = true;
    MoveParameterRow(rows, kA, kB);
    EXPECT_EQ(ArrangeParameterRows(rows), (std::vector<int>{kA, kB, kT}));
}

// θ counts as a parameter (slot 13) until it becomes the x axis letter.
TEST_F(PanelLogic, TheXAxisLetterIsNoParameter) {
    Graph(1, u"θ + a");
    ObjectListLayout<kParamCount> rows;
    EXPECT_EQ(ArrangeParameterRows(rows), (std::vector<int>{kA, 13}));
    TheDocument().xAxis.axisLetter = u'θ';
    EXPECT_FALSE(ParameterUsed(13));
}

// The layout order puts y3 before y1 regardless of slot numbers. The origin O is listed among the
// figures after A. A hidden row drops out of the default list, and passing true includes hidden
// rows again.
TEST_F(PanelLogic, GroupsListTheirObjectsInLayoutOrder) {
    Graph(1, u"x");
    Graph(3, u"x^2");
    Point(1, PointKind::PolarCurve, u"(cos(t), sin(t))");
    Point(8, PointKind::Point, u"(1, 2)");
    PanelLayout layout;
    layout.yfx.order[3] = 1;
    layout.yfx.order[1] = 2;
    const auto graphs = GroupObjects(PanelGroup::Graphs, layout);
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(ObjectName(graphs[0]), QStringLiteral("y3"));
    EXPECT_EQ(ObjectName(GroupObjects(PanelGroup::Curves, layout).at(0)), QStringLiteral("P"));
    const auto figures = GroupObjects(PanelGroup::Figures, layout); // A and the origin O
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(ObjectName(figures[0]), QStringLiteral("A"));
    EXPECT_EQ(ObjectName(figures[1]), QStringLiteral("O"));
    SetRowHidden(layout, graphs[0], true);
    EXPECT_EQ(GroupObjects(PanelGroup::Graphs, layout).size(), 1u);
    EXPECT_EQ(GroupObjects(PanelGroup::Graphs, layout, true).size(), 2u);
}

// Each toggle is its own undo step, so one undo reverts only the second toggle and leaves y1
// hidden.
TEST_F(PanelLogic, HidingAnObjectIsOneUndoStep) {
    Graph(1, u"x");
    const ObjectRef y1{ObjectKind::Graph, 1};
    ToggleVisible(controller(), y1);
    EXPECT_FALSE(Doc().Yfx[1].visible);
    EXPECT_TRUE(controller().isModified());
    ToggleVisible(controller(), y1);
    EXPECT_TRUE(Doc().Yfx[1].visible);
    controller().undo();
    EXPECT_FALSE(Doc().Yfx[1].visible);
}

// Figure 1 uses point 7, so deleting V removes it, and figure 2 moves down into slot 1 with its
// caption. The emptied point slot keeps the caption "V". The origin can be neither deleted nor
// reported as deletable. Undoing the figure deletion brings the one figure back.
TEST_F(PanelLogic, DeletingAPointTakesItsFiguresAndTheOriginStays) {
    Point(7, PointKind::Point, u"(1, 0)"); // V
    Point(8, PointKind::Point, u"(0, 1)"); // A
    TSegmentData& figures = TheDocument().Segments;
    figures.lastno = 2;
    figures.Data[1].vertex = {7, 8, kOriginSlot};
    figures.Data[2].vertex = {8, kOriginSlot};
    figures.Data[2].Caption = u"second";
    EXPECT_FALSE(CanDelete({ObjectKind::Point, kOriginSlot}));
    EXPECT_FALSE(DeleteObject(controller(), {ObjectKind::Point, kOriginSlot}));
    ASSERT_TRUE(DeleteObject(controller(), {ObjectKind::Point, 7}));
    EXPECT_EQ(Doc().Pnt[7].kind, PointKind::None);
    EXPECT_EQ(Doc().Pnt[7].Caption, u"V");
    ASSERT_EQ(figures.lastno, 1);
    EXPECT_EQ(figures.Data[1].Caption, u"second");
    ASSERT_TRUE(DeleteObject(controller(), {ObjectKind::Figure, 1}));
    EXPECT_EQ(figures.lastno, 0);
    controller().undo();
    EXPECT_EQ(TheDocument().Segments.lastno, 1);
    EXPECT_EQ(TheDocument().Segments.Data[1].Caption, u"second");
}

// y2 is taken, so 3 is the first free slot. Renaming y1 rewrites the text in y2 and in point A and
// recompiles them, as the non-empty ExecType shows. A parameter rename carries the value 3 to b,
// and a returns to its default 1.
TEST_F(PanelLogic, RenamingRewritesEveryReference) {
    Graph(1, u"a x");
    Graph(2, u"y1 + 1");
    Point(8, PointKind::Point, u"(y1(2), 0)"); // A
    const RenameTarget y1{false, {ObjectKind::Graph, 1}, 1};
    EXPECT_EQ(FreeSlots(y1, {}).front(), 3);
    ASSERT_TRUE(RenameIdentifier(controller(), y1, 3));
    EXPECT_TRUE(Doc().Yfx[1].equation.empty());
    EXPECT_EQ(Doc().Yfx[3].equation.TextType, u"a x");
    EXPECT_EQ(Doc().Yfx[2].equation.TextType, u"y3 + 1");
    EXPECT_FALSE(Doc().Yfx[2].equation.ExecType.empty());
    EXPECT_EQ(Doc().Pnt[8].pV.TextType, u"(y3(2), 0)");
    // A parameter takes its value and step with it.
    Doc().Prm(kA).Value = 3;
    ASSERT_TRUE(RenameIdentifier(controller(), {true, {}, kA}, kB));
    EXPECT_EQ(Doc().Yfx[3].equation.TextType, u"b x");
    EXPECT_EQ(Doc().Prm(kB).Value, 3);
    EXPECT_EQ(Doc().Prm(kA).Value, 1);
}

// The caption prefix, the locus letter of Cfn[1] and the figure's first vertex all follow A to B,
// and the emptied slot 8 keeps the bare caption "A".
TEST_F(PanelLogic, RenamingAPointMovesItsFiguresCaptionAndLocus) {
    Point(8, PointKind::Point, u"(1, 2)"); // A
    Doc().Pnt[8].Caption = u"A: top";
    Doc().Cfn[1].LocusPointchar = u'A';
    TheDocument().Segments.lastno = 1;
    TheDocument().Segments.Data[1].vertex = {8, kOriginSlot};
    ASSERT_TRUE(RenameIdentifier(controller(), {false, {ObjectKind::Point, 8}, 8}, 9)); // A -> B
    EXPECT_EQ(Doc().Pnt[8].kind, PointKind::None);
    EXPECT_EQ(Doc().Pnt[8].Caption, u"A");
    EXPECT_EQ(Doc().Pnt[9].kind, PointKind::Point);
    EXPECT_EQ(Doc().Pnt[9].Caption, u"B: top");
    EXPECT_EQ(Doc().Cfn[1].LocusPointchar, u'B');
    EXPECT_EQ(TheDocument().Segments.Data[1].vertex[0], 9);
}

// y1 names y3, so moving y1 into slot 3 would make the graph refer to itself. The rename fails,
// every text stays as it was, and the undo ring and modified flag are unchanged.
TEST_F(PanelLogic, ACircularRenameIsUndoneCompletely) {
    Graph(1, u"y3 + x"); // names the empty y3
    Graph(2, u"y1");
    const int recorded = UndoRing().lastpt();
    EXPECT_FALSE(RenameIdentifier(controller(), {false, {ObjectKind::Graph, 1}, 1}, 3));
    EXPECT_EQ(Doc().Yfx[1].equation.TextType, u"y3 + x");
    EXPECT_EQ(Doc().Yfx[2].equation.TextType, u"y1");
    EXPECT_TRUE(Doc().Yfx[3].equation.empty());
    EXPECT_EQ(UndoRing().lastpt(), recorded);
    EXPECT_FALSE(controller().isModified());
}

// The pair is centred horizontally, (1920 - 830 - 420) / 2 = 335, and placed at the top. The panel
// takes the graph's height, and the side is set by graphIsLeft.
TEST(WindowPairPlacement, SideBySideWithoutOverlapOnAFullHdScreen) {
    const QRect monitor(0, 0, 1920, 1040);
    const QRect graph(300, 200, 830, 680);
    for (const bool graphIsLeft : {true, false}) {
        const PairRects rects = InitialPlacement(monitor, graph, 420, graphIsLeft);
        EXPECT_FALSE(rects.graph.intersects(rects.panel)) << graphIsLeft;
        EXPECT_TRUE(monitor.contains(rects.graph) && monitor.contains(rects.panel)) << graphIsLeft;
        EXPECT_EQ(rects.panel.height(), graph.height());
        EXPECT_EQ(rects.graph.top(), 0);
        EXPECT_EQ(std::min(rects.graph.left(), rects.panel.left()), (1920 - 830 - 420) / 2);
        EXPECT_EQ(rects.graph.left() < rects.panel.left(), graphIsLeft);
    }
    // Wider than the monitor: the panel stays on it.
    const PairRects wide = InitialPlacement(QRect(0, 0, 1280, 800), QRect(0, 0, 1100, 700), 420, true);
    EXPECT_EQ(wide.panel.right(), 1279);
}

// With the graph spanning x 100..899 and y 50..649: "far right" starts 200 past the graph and 150
// below its top. "left side" ends 100 before the graph. The small gap of 60 and the raised top of
// -100 both snap to 0.
TEST(WindowPairPlacement, ThePanelsPlaceSnapsAndFollows) {
    const QRect graph(100, 50, 800, 600);
    struct {
        const char* name;
        QRect panel;
        bool graphIsLeft;
        int gap, drop;
    } rows[] = {
        {"touching right", QRect(900, 50, 300, 600), true, 0, 0},
        {"small gap snaps", QRect(960, 80, 300, 600), true, 0, 0},
        {"far right", QRect(1100, 200, 300, 600), true, 200, 150},
        {"left side", QRect(-300, 50, 300, 600), false, 100, 0},
        {"above snaps to top", QRect(900, -100, 300, 600), true, 0, 0},
    };
    for (const auto& row : rows) {
        const PairPlace place = PlaceFromPanel(graph, row.panel, 400, 100, 50);
        EXPECT_EQ(place.graphIsLeft, row.graphIsLeft) << row.name;
        EXPECT_EQ(place.gap, row.gap) << row.name;
        EXPECT_EQ(place.drop, row.drop) << row.name;
    }
    // The graph moved by (30, 40) has its right edge at 930, and adding the gap of 200 gives x
    // 1130. Its top of 90 plus the drop of 150 gives y 240. On the left side, 100 - 100 - 300 =
    // -300.
    EXPECT_EQ(PanelPosition(graph.translated(30, 40), 300, {true, 200, 150}), QPoint(1130, 240));
    EXPECT_EQ(PanelPosition(graph, 300, {false, 100, 0}), QPoint(-300, 50));
    // A top of -20 is pulled to 0. A bottom of 549 is pulled to 489, which is the area's bottom of
    // 499 less the margin of 10.
    EXPECT_EQ(KeepInside(QRect(0, -20, 100, 100), QRect(0, 0, 500, 500), 10).top(), 0);
    EXPECT_EQ(KeepInside(QRect(0, 450, 100, 100), QRect(0, 0, 500, 500), 10).bottom(), 489);
}

// Nine entries numbered 0..8 are valid only as a permutation, so a repeat or an out-of-range 9
// fails.
TEST(PanelSettingsCheck, GroupOrderMustNameEachGroupOnce) {
    EXPECT_TRUE(ValidGroupOrder({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(ValidGroupOrder({0, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_FALSE(ValidGroupOrder({0, 1, 1, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(ValidGroupOrder({0, 1, 2, 3, 4, 5, 6, 7, 9}));
    EXPECT_FALSE(ValidGroupOrder({0, 0, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace
} // namespace veltar
