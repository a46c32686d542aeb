// Regions of inequalities and systems: which pixels are hatched, the
// boundary styles, and the coarse region grid.

#include "ImplicitFixture.h"

#include "plot/implicit/Hatch.h"

namespace veltar::testing {
namespace {

// Colour 0xFF0000 as the tests read it from a painted pixel.
const QRgb kBlue = qRgb(0, 0, 255);
// The lighter colour that BdrNo 0 is expected to use for a boundary.
const QRgb kLightBlue = ColourOf(LightenColour(0xFF0000, 0.6)).rgb();

// Converts the world point to a pixel and asks the region grid of Cfn[k].
bool InRegion(int k, Extended x, Extended y) {
    const QPoint p(GraphScale().x.WtoV(x), GraphScale().y.WtoV(y));
    return GraphScale().cfnImages[k].inRegion(p.x(), p.y());
}

// The circle of radius 120 pixels spans columns 80..320. At columns 120..280 its half-height is at
// least 89 pixels, so rows 180..220 are all inside. BdrNo 2 draws no boundary that could add
// pixels.
TEST_F(ImplicitTest, HatchPatternOneDrawsVerticalLinesEverySixteenColumns) {
    Implicit(1, u"x^2 + y^2 < 9", 1, 2);
    GraphScale().SetScales();
    const QImage& image = Layer(1);
    // Inside the circle (radius 120 pixels about (200, 200)): exactly the columns divisible by 16.
    for (int column = 120; column <= 280; ++column) {
        const int painted = PaintedIn(image, QRect(column, 180, 1, 41));
        EXPECT_EQ(painted, column % 16 == 0 ? 41 : 0) << column;
        if (column % 16 == 0) {
            EXPECT_EQ(image.pixel(column, 200), kBlue);
        }
    }
    // The circle's top is row 80, below these rows.
    EXPECT_EQ(PaintedIn(image, QRect(0, 0, 400, 60)), 0); // outside
}

// Pattern 0 paints nothing, yet the region grid is still filled.
TEST_F(ImplicitTest, HatchPatternZeroDrawsNothingButKeepsTheRegion) {
    Implicit(1, u"x^2 + y^2 < 9", 0, 2);
    GraphScale().SetScales();
    EXPECT_EQ(PaintedIn(Layer(1), QRect(0, 0, 401, 401)), 0);
    EXPECT_TRUE(InRegion(1, 0, 0));
    EXPECT_FALSE(InRegion(1, 4, 4));
}

// Example: pattern 3 at a = 17, b = 1 gives 16 % 16 == 0, drawn. For negative a - b, % yields 0
// only on multiples of 16 too.
TEST(HatchTest, PatternsFollowTheirFormula) {
    for (int b = 0; b < 32; ++b) {
        for (int a = 0; a < 32; ++a) {
            EXPECT_FALSE(HatchDrawn(0, true, a, b));
            EXPECT_EQ(HatchDrawn(1, false, a, b), a % 16 == 0);
            EXPECT_EQ(HatchDrawn(1, true, a, b), a % 16 == 0 || a % 16 == 15); // bold: also left of the line
            EXPECT_EQ(HatchDrawn(2, false, a, b), b % 16 == 0);
            EXPECT_EQ(HatchDrawn(3, false, a, b), (a - b) % 16 == 0);
            EXPECT_EQ(HatchDrawn(4, false, a, b), (a + b) % 16 == 0);
            // Pattern 10 is drawn where a + 10 - 4b is a multiple of 16, e.g. a = 6, b = 0.
            EXPECT_EQ(HatchDrawn(10, false, a, b), ((a + 10 - 4 * b) & 15) == 0);
        }
    }
}

// The expected look of a strict inequality's boundary for one BdrNo.
struct BorderCase {
    const char* name;
    int BdrNo;
    QRgb colour;   // of the boundary pixels
    bool dashed;   // gaps along the boundary
    bool boundary; // drawn at all
};

class BorderStyleTest : public ImplicitTest, public ::testing::WithParamInterface<BorderCase> {};

// A relation computed by the scan whose boundary is the line y = 1 (row 160).
TEST_P(BorderStyleTest, StrictBoundaryFollowsBdrNo) {
    const BorderCase& c = GetParam();
    Implicit(1, u"exp(y - 1) > 1", 0, c.BdrNo);
    GraphScale().SetScales();
    const QImage& image = Layer(1);
    const int row = At(0, 1).y();
    int painted = 0, gaps = 0;
    for (int column = 50; column < 350; ++column) {
        bool here = false;
        for (int r = row - 1; r <= row + 1; ++r) {
            if (!Painted(image, column, r)) continue;
            here = true;
            EXPECT_EQ(image.pixel(column, r), c.colour) << column;
        }
        painted += here;
        gaps += !here;
    }
    EXPECT_EQ(painted > 0, c.boundary);
    EXPECT_EQ(gaps > 20, c.dashed || !c.boundary);
    EXPECT_TRUE(InRegion(1, 0, 3));
    EXPECT_FALSE(InRegion(1, 0, -1));
}

// BdrNo 0 gives a solid boundary in the lighter colour, 1 dashes in full colour, and 2 draws none.
INSTANTIATE_TEST_SUITE_P(Borders, BorderStyleTest,
                         ::testing::Values(BorderCase{"solidLighter", 0, kLightBlue, false, true},
                                           BorderCase{"dashed", 1, kBlue, true, true},
                                           BorderCase{"none", 2, kBlue, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SystemCase {
    const char* name;
    const char16_t* text;
    bool q1, q2, q3, q4; // quadrants in the region
};

class SystemTest : public ImplicitTest, public ::testing::WithParamInterface<SystemCase> {};

// Probes one point per quadrant at (±2, ±2).
TEST_P(SystemTest, FillsTheQuadrants) {
    const SystemCase& c = GetParam();
    Implicit(1, c.text, 1);
    GraphScale().SetScales();
    EXPECT_EQ(InRegion(1, 2, 2), c.q1);
    EXPECT_EQ(InRegion(1, -2, 2), c.q2);
    EXPECT_EQ(InRegion(1, -2, -2), c.q3);
    EXPECT_EQ(InRegion(1, 2, -2), c.q4);
    // The hatch on column 16 (x = -4.6) shows quadrants 2 and 3 only where they are in the region.
    EXPECT_EQ(PaintedIn(Layer(1), QRect(16, 20, 1, 160)) == 160, c.q2);
    EXPECT_EQ(PaintedIn(Layer(1), QRect(16, 220, 1, 160)) == 160, c.q3);
}

// "and" binds tighter than "or": the third case is (x > 0 and y > 0) or x < -1, which covers
// quadrants 2 and 3 at x = -2.
INSTANTIATE_TEST_SUITE_P(Systems, SystemTest,
                         ::testing::Values(SystemCase{"and", u"x > 0 and y > 0", true, false, false, false},
                                           SystemCase{"or", u"x > 0 or y > 0", true, true, false, true},
                                           SystemCase{"andThenOr", u"x > 0 and y > 0 or x < -1", true, true,
                                                      true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With BdrNo 3, boundaries are drawn after the fill and only where they border the region. The x =
// 0 boundary is therefore drawn for y > 0 (rows 20..189), and the y = 0 boundary only for x > 0.
TEST_F(ImplicitTest, SystemBoundariesAreDrawnAfterTheFill) {
    Implicit(1, u"x > 0 and y > 0", 0, 3);
    GraphScale().SetScales();
    const QImage& image = Layer(1);
    const QPoint origin = At(0, 0);
    // The boundary of the quadrant: the positive half axes, not the negative ones.
    EXPECT_GE(PaintedIn(image, QRect(origin.x() - 1, 20, 3, 170)), 170);
    EXPECT_GE(PaintedIn(image, QRect(220, origin.y() - 1, 170, 3)), 170);
    EXPECT_EQ(PaintedIn(image, QRect(origin.x() - 1, 220, 3, 170)), 0);
    EXPECT_EQ(PaintedIn(image, QRect(20, origin.y() - 1, 170, 3)), 0);
    // Without BdrNo 3 the boundaries are traced in full while computing.
    Implicit(1, u"x > 0 and y > 0", 0, 0);
    GraphScale().SetScales();
    // BdrNo 0 traces each inequality's whole line, so the lower half of x = 0 now shows.
    EXPECT_GE(PaintedIn(Layer(1), QRect(origin.x() - 1, 220, 3, 170)), 170);
}

// <> puts every pixel where sin x is non-zero in the region, so both sides of each zero are in it.
TEST_F(ImplicitTest, NotEqualMarksBothSidesButNotTheCurve) {
    Implicit(1, u"sin x <> 0", 1);
    GraphScale().SetScales();
    EXPECT_TRUE(InRegion(1, -1, 0));
    EXPECT_TRUE(InRegion(1, 1, 0));
    // sin x is exactly 0 on column 200 (x = 0): not in the region, both neighbours are.
    const Tcfnimage& grid = GraphScale().cfnImages[1];
    for (int row : {0, 100, 333}) {
        EXPECT_FALSE(grid.inRegion(200, row));
        EXPECT_TRUE(grid.inRegion(199, row));
        EXPECT_TRUE(grid.inRegion(201, row));
    }
}

TEST_F(ImplicitTest, SolvedInequalityFillsAboveOrBelow) {
    Implicit(1, u"y > x", 1);
    Implicit(2, u"y - 1 <= 0", 1);
    GraphScale().SetScales();
    EXPECT_TRUE(InRegion(1, -2, 2));
    EXPECT_FALSE(InRegion(1, 2, -2));
    EXPECT_TRUE(InRegion(2, 3, -3));
    EXPECT_FALSE(InRegion(2, 3, 3));
}

// Grids 1..8 are seeded with a marker in word 5 and the valid word set. Only C9 is marked changed
// and AreaChanged is cleared, so those grids must come through unchanged.
TEST_F(ImplicitTest, DrawingC9RebuildsOnlyItsOwnGrid) {
    ScaleT& plane = GraphScale();
    for (int k = 1; k <= 8; ++k) {
        plane.cfnImages[k].words.assign(kCfnImageWords, 0);
        plane.cfnImages[k].words[5] = std::uint16_t(k);
        plane.cfnImages[k].words[kCfnValidWord] = 1;
    }
    Implicit(9, u"x > 1", 2);
    plane.changes.AreaChanged = false; // only C9 is redrawn
    plane.SetScales();
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(plane.cfnImages[k].words[5], k);
        EXPECT_TRUE(plane.cfnImages[k].valid());
    }
    const Tcfnimage& grid = plane.cfnImages[9];
    EXPECT_TRUE(grid.valid());
    EXPECT_FALSE(grid.empty());
    EXPECT_TRUE(InRegion(9, 3, 0));
    EXPECT_FALSE(InRegion(9, 0, 0));
    // Every pixel of the grid agrees with x > 1 (column 240 is x = 1).
    for (int column = 0; column <= 400; column += 7)
        EXPECT_EQ(grid.inRegion(column, 33), column > 240) << column;
}

// A plain equation builds no region grid, so hatch 1 draws nothing inside the circle.
TEST_F(ImplicitTest, SingleEquationHasNoRegion) {
    Implicit(1, u"x^2 + y^2 = 4", 1);
    GraphScale().SetScales();
    EXPECT_FALSE(GraphScale().cfnImages[1].valid());
    EXPECT_EQ(PaintedNear(Layer(1), At(0, 0), 50), 0);
}

} // namespace
} // namespace veltar::testing
