// The script commands' effects on the document, the drawing area and the
// objects, and their refusals.

#include "engine/compiler/Tokens.h"
#include "script/runtime/PointText.h"
#include "script/tests/FakeScriptHost.h"
#include "script/tests/ScriptFixture.h"

namespace veltar::testing {
namespace {

// Uses Doc(), Settings(), host and Run from HostedScriptTest, and adds a cell table for the Cell
// commands.
class RuntimeCommandsTest : public HostedScriptTest {
protected:
    void SetUp() override {
        HostedScriptTest::SetUp();
        Doc().TableCells.create(20, 10);
    }
    // The text forms of point n's x, y and pair fields, turned into QString for comparison with
    // Q().
    static QString PointX(int n) { return QString::fromStdU16String(Doc().Pnt[std::size_t(n)].px.TextType); }
    static QString PointY(int n) { return QString::fromStdU16String(Doc().Pnt[std::size_t(n)].Py.TextType); }
    static QString PointV(int n) { return QString::fromStdU16String(Doc().Pnt[std::size_t(n)].pV.TextType); }
    static const TCell& Cell(int r, int c) { return Doc().TableCells.at(r, c); }
};

// Equal x ends (1 and 1) abandon the run. a := 7 never runs, so slot 1 keeps its reset value 1,
// and no area is set.
TEST_F(RuntimeCommandsTest, SetAreaWithEqualEndsAbandonsWithItsLine) {
    Run({"#SetArea(1, 2, 1, 5)", "#a := 7"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, Q("範囲指定の不正 : SetArea(1, 2, 1, 5)"));
    EXPECT_EQ(host.draws, 1) << "redrawn before the message";
    EXPECT_EQ(Doc().Prm(1).Value, 1);
    EXPECT_EQ(host.areaSets, 0);
}

// Each axis is sorted low to high: x ends 3 and -1 give -1..3, and y ends 4 and -2 give -2..4.
TEST_F(RuntimeCommandsTest, SetAreaOrdersItsEnds) {
    Run({"#SetArea(3, 4, -1, -2)"});
    EXPECT_EQ(host.currentArea.xLow, -1);
    EXPECT_EQ(host.currentArea.yLow, -2);
    EXPECT_EQ(host.currentArea.xHigh, 3);
    EXPECT_EQ(host.currentArea.yHigh, 4);
    Run({"#SetArea(1, 2, 1/0, 5)"});
    // areaSets stays at the 1 from the first Run: an undefined end sets nothing and shows no
    // message.
    EXPECT_EQ(host.areaSets, 1) << "an undefined end changes nothing";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(RuntimeCommandsTest, SetAreaSizeLimits) {
    struct Case {
        const char* line;
        bool accepted;
    };
    // Boundary rows on each side of the accepted range, width 380 to 2500 and height 380 to 1800.
    for (const Case& c : {Case{"#SetAreaSize(379, 600)", false}, Case{"#SetAreaSize(380, 380)", true},
                          Case{"#SetAreaSize(2500, 1800)", true}, Case{"#SetAreaSize(2501, 600)", false},
                          Case{"#SetAreaSize(600, 1801)", false}}) {
        SCOPED_TRACE(c.line);
        // The host keeps its records across Runs, so each case clears the messages and the size it
        // reads back.
        host.messages.clear();
        host.areaSize = {0, 0};
        Run({c.line});
        if (c.accepted) {
            EXPECT_TRUE(host.messages.empty());
            EXPECT_NE(host.areaSize.first, 0);
        } else {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text,
                      Q("画面サイズは 380×380 から 2500×1800 までです : ") + Q(c.line + 1));
            EXPECT_EQ(host.areaSize.first, 0);
        }
    }
}

TEST_F(RuntimeCommandsTest, ZoomKeepsTheCentre) {
    struct Case {
        const char* line;
        WorldArea after;
    };
    // Zoom(f) keeps the centre (5, 10) and divides each half-extent by f. Zoom(2) turns the
    // half-extents 5 and 10 into 2.5 and 5, giving 2.5..7.5 and 5..15. The factors 0.01 and 101
    // and a pair argument leave the area as it was.
    const std::vector<Case> cases = {
        {"#Zoom(0.01)", {0, 0, 10, 20}},   {"#Zoom(100)", {4.95L, 9.9L, 5.05L, 10.1L}},
        {"#Zoom(2)", {2.5L, 5, 7.5L, 15}}, {"#Zoom(101)", {0, 0, 10, 20}},
        {"#Zoom(0.5)", {-5, -10, 15, 30}}, {"#Zoom((1, 2))", {0, 0, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        host.currentArea = {0, 0, 10, 20};
        Run({c.line});
        EXPECT_NEAR(double(host.currentArea.xLow), double(c.after.xLow), 1e-12);
        EXPECT_NEAR(double(host.currentArea.yLow), double(c.after.yLow), 1e-12);
        EXPECT_NEAR(double(host.currentArea.xHigh), double(c.after.xHigh), 1e-12);
        EXPECT_NEAR(double(host.currentArea.yHigh), double(c.after.yHigh), 1e-12);
    }
}

TEST_F(RuntimeCommandsTest, SetCenterPosTakesAPairOrTwoNumbers) {
    // The 10 by 20 size is kept. Centre (1, 2) gives x -4..6 and y -8..12, and centre (0, 0) then
    // gives x -5..5 and y -10..10.
    host.currentArea = {0, 0, 10, 20};
    Run({"#SetCenterPos((1, 2))"});
    EXPECT_EQ(host.currentArea.xLow, -4);
    EXPECT_EQ(host.currentArea.yHigh, 12);
    Run({"#SetCenterPos(0, 0)"});
    EXPECT_EQ(host.currentArea.xLow, -5);
    EXPECT_EQ(host.currentArea.yLow, -10);
}

TEST_F(RuntimeCommandsTest, NumbersWrittenIntoPointTexts) {
    struct Case {
        const char* line;
        const char* x;
        const char* y;
        const char* v;
    };
    // Each row gives the texts expected afterwards in point 1's x, y and pair fields. Refused or
    // undefined assignments leave "0", "0" and an empty pair. P(1, 2) := 6 writes only the second
    // coordinate, and P(1) := (7, 8) writes the whole point.
    const std::vector<Case> cases = {
        {"#P.x := 10^(-7)", "0", "0", "(0,0)"},
        {"#P.x := 10^20", "1·10^(20)", "0", "(1·10^(20),0)"}, // "*" as the compiler writes it,
        {"#P.y := 2.5", "0", "2.5", "(0,2.5)"},
        {"#P := (3, -4)", "3", "-4", "(3,-4)"},
        {"#P(1, 2) := 6", "0", "6", "(0,6)"},
        {"#P(1) := (7, 8)", "7", "8", "(7,8)"},
        {"#P.x := (1, 2)", "0", "0", ""}, // a pair into a coordinate: refused
        {"#P := 3", "0", "0", ""},        // a number into the whole point: refused
        {"#P(23, 1) := 5", "0", "0", ""}, // no such point
        {"#P.x := 1/0", "0", "0", ""},    // undefined: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // P is point 1; its texts are reset before each case so that a case shows only its own
        // writes.
        TPointFunction& p = Doc().Pnt[1];
        p.px.TextType = u"0";
        p.Py.TextType = u"0";
        p.pV.TextType.clear();
        Run({c.line});
        EXPECT_EQ(PointX(1), Q(c.x));
        EXPECT_EQ(PointY(1), Q(c.y));
        EXPECT_EQ(PointV(1), Q(c.v));
    }
}

TEST(PointNumberTextTest, ExponentsBecomePowersOfTenOrZero) {
    // Tiny magnitudes become "0", and large ones a mantissa times a power of ten. Ordinary
    // decimals are kept as they are.
    EXPECT_EQ(PointNumberText(1e-7L), Q("0"));
    EXPECT_EQ(PointNumberText(1.5e20L), Q("1.5*10^(20)"));
    EXPECT_EQ(PointNumberText(-2.25L), Q("-2.25"));
}

TEST_F(RuntimeCommandsTest, PointAssignmentMarksThePointAndItsRowBeforeTheNextDraw) {
    // Q is point 2. The next Draw receives point 2's token first among its marks, records 2 as the
    // edited point and redraws the points only.
    Run({"#Q.x := 2", "#Draw"});
    ASSERT_FALSE(host.lastMarks.names.empty());
    EXPECT_EQ(host.lastMarks.names[0], TokenOfPointNumber(2));
    EXPECT_EQ(host.editedPoints, std::vector<int>{2});
    EXPECT_TRUE(host.lastDrawPointsOnly);
}

TEST_F(RuntimeCommandsTest, DrawWithColonRedrawsEverything) {
    Run({"#Draw:"});
    EXPECT_EQ(host.draws, 1);
    EXPECT_FALSE(host.lastDrawPointsOnly);
}

// In complex mode a number assigned to the whole point becomes (3, 0), while a pair as radius is
// refused and the radius text stays empty.
TEST_F(RuntimeCommandsTest, ComplexModeTurnsNumbersIntoPairsAndRefusesPairRadii) {
    Settings().ComplexMode = true;
    Run({"#P := 3", "#P.r := (1, 1)"});
    EXPECT_EQ(PointX(1), Q("3"));
    EXPECT_EQ(PointY(1), Q("0"));
    EXPECT_TRUE(Doc().Pnt[1].Pr.TextType.empty());
}

TEST_F(RuntimeCommandsTest, LocalPointsXAndY) {
    // X and Y are the block's local points. Their coordinates read back as x, y, z and w, which
    // land in slots 1 to 4.
    Run({"#X := (1, 2)", "#Y := (3, 4)", "#a := x", "#b := y", "#c := z", "#d := w"});
    EXPECT_EQ(Doc().Prm(1).Value, 1);
    EXPECT_EQ(Doc().Prm(2).Value, 2);
    EXPECT_EQ(Doc().Prm(3).Value, 3);
    EXPECT_EQ(Doc().Prm(4).Value, 4);
}

TEST_F(RuntimeCommandsTest, CellAssignments) {
    // Cell(0, 1) := pair fills table cells (1, 1) and (1, 2) with value and text. Cells(2, 3)
    // fills (2, 3), a_4 lands in (5, 1), and the pair-only CellsP refuses the number 9.
    Run({"#Cell(0, 1) := (5, 6)", "#Cells(2, 3) := 7", "#CellsP(3, 1) := 9", "#a_4 := 11"});
    EXPECT_EQ(Cell(1, 1).Value, 5);
    EXPECT_EQ(Cell(1, 2).Value, 6);
    EXPECT_EQ(Cell(1, 2).str, u"6");
    EXPECT_EQ(Cell(2, 3).Value, 7);
    EXPECT_FALSE(Cell(3, 1).effective);
    EXPECT_EQ(Cell(5, 1).Value, 11);
    EXPECT_TRUE(host.lastMarks.table);
    Run({"#CellsP(1, 1) := 5"});
    EXPECT_FALSE(Cell(1, 1).effective) << "a number is not a pair: the cell is emptied";
    EXPECT_TRUE(Cell(1, 1).str.empty());
}

TEST_F(RuntimeCommandsTest, HideShowAndToggle) {
    // Visibility is keyed by object kind and number; two entries start visible and two hidden.
    host.visibility[{int(ScriptObjectKind::Graph), 1}] = true;
    host.visibility[{int(ScriptObjectKind::Implicit), 2}] = false;
    host.visibility[{int(ScriptObjectKind::Point), 1}] = true;
    host.visibility[{int(ScriptObjectKind::Figure), 3}] = false;
    Run({"#HideObj(y1, C2, P, L3)"});
    for (const auto& [key, visible] : host.visibility) EXPECT_FALSE(visible);
    // Two toggles bring point 1 back to hidden, and ShowObj makes implicit 2 visible.
    Run({"#ShowToggleObj(P)", "#ShowToggleObj(P)", "#ShowObj(C2, y9)"});
    EXPECT_FALSE((host.visibility[{int(ScriptObjectKind::Point), 1}]));
    EXPECT_TRUE((host.visibility[{int(ScriptObjectKind::Implicit), 2}]));
}

TEST_F(RuntimeCommandsTest, ColoursAndStepWidthsNeedDefinedValuesInRange) {
    // Only SetColor(y1, 255) reaches the host, because 16777216 and -1 are out of range. a's step
    // width becomes 0.5, while b's undefined width leaves its 0.1 in place.
    Run({"#SetColor(y1, 255)", "#SetInsideColor(P, 16777216)", "#SetLineColor(C2, -1)",
         "#SetStepSize(a, 0.5)", "#SetStepSize(b, 1/0)"});
    ASSERT_EQ(host.colours.size(), 1u);
    EXPECT_EQ(host.colours[0].colour, 255);
    EXPECT_EQ(host.colours[0].kind, 0);
    EXPECT_EQ(Doc().Prm(1).Delta, 0.5L);
    EXPECT_EQ(Doc().Prm(2).Delta, 0.1L);
}

TEST_F(RuntimeCommandsTest, AxesAndMeshCommands) {
    Run({"#HideAxes", "#ShowToggleMesh"});
    EXPECT_EQ(host.axesShown[0], -1);
    EXPECT_EQ(host.axesShown[1], 0);
}

} // namespace
} // namespace veltar::testing
