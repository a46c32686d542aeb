// Connected figures: every type drawn and hit, figures with the origin or an
// axis kept still, the vertex rules of the figure dialog.

#include "PlotFixture.h"

#include "plot/figures/FigureList.h"
#include "plot/figures/FigureVertexLetters.h"
#include "plot/points/PointValues.h"

namespace veltar::testing {
namespace {

// These are the point slots used as figure vertices. The origin and the two axes have their own
// vertex values.
constexpr int kP = 1, kQ = 2, kR = 3, kS = 4, kT = 5, kU = 6, kV = 7;

// Each test starts with the figure list initialised, a 200 × 200 plane and seven compiled points,
// and then adds the figures it checks.
class FigureTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        DocumentFigures().Init();
        // Pixel y grows downward. For example, P (-1, 0) lands on (50, 100), U (1, 1) on (150, 50)
        // and T (-1, -1) on (50, 150).
        Plane(200, 200, -2, 2, -2, 2); // 50 px per unit; (0, 0) at pixel (100, 100)
        const std::pair<int, const char16_t*> points[] = {{kP, u"(-1,0)"}, {kQ, u"(1,0)"},   {kR, u"(0,1)"},
                                                          {kS, u"(0,0)"},  {kT, u"(-1,-1)"}, {kU, u"(1,1)"},
                                                          {kV, u"(1,-1)"}};
        for (auto [slot, text] : points) {
            TPointFunction& p = Doc().Pnt[slot];
            p.kind = PointKind::Point;
            p.pV.TextType = text;
            // If a point text fails to compile, the test stops here instead of running against
            // points that have no value.
            ASSERT_TRUE(CompileText(p.pV, slot, true).ok);
            p.PColorNo = kWhite;
            p.LabelPos = 0;
        }
        // Point values are evaluated only after every text has been compiled.
        Compute();
    }
    // This must run again whenever a point changes, so that the figures see the new values. The
    // flag marks the objects as changed before the values are evaluated, and the evaluated values
    // are then handed to the figure list.
    static void Compute() {
        ScaleT& plane = GraphScale();
        plane.changes.ObjectsChanged = true;
        GetPrmPntValue(plane);
        Segments().SetPvalue(Doc().PntValue);
    }
    // A new item is appended, its record is taken, filled in, and written back at the same index.
    // The number returned is the one that ExistOn and ExistOnNo report.
    static int Add(FigureType type, const std::vector<int>& vertices, std::int32_t interior = kWhite) {
        EXPECT_TRUE(DocumentFigures().AddItem().ok);
        const int item = DocumentFigures().lastSegmentNo();
        Tsegment s = DocumentFigures().SItem(item);
        s.SegType = type;
        int i = 0;
        // Vertices are stored as bytes, starting from slot 0. Slots beyond the given list are left
        // as AddItem made them.
        for (int v : vertices) s.vertex[i++] = std::uint8_t(v);
        s.Colorno = 0;
        s.Lwidth = 1;
        s.DcolorNo = interior;
        TheDocument().Segments.Data[item] = s;
        return item;
    }
    // Checking the 3 × 3 neighbourhood lets a line drawn one pixel off still count.
    static bool DarkNear(const QImage& image, QPoint p) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Dark(image, p.x() + dx, p.y() + dy)) return true;
        return false;
    }
};

struct FigureRow {
    const char* name;
    FigureType type;
    std::vector<int> vertices;
    // On means the figure is drawn at this pixel and a hit is reported there.
    QPoint on;  // drawn and hit here
    QPoint off; // neither drawn nor hit here
};

class FigureTypeTest : public FigureTest, public ::testing::WithParamInterface<FigureRow> {};

TEST_P(FigureTypeTest, IsDrawnAndHit) {
    const FigureRow& row = GetParam();
    const int item = Add(row.type, row.vertices, 0xFF0000);
    ScaleT& plane = GraphScale();
    // Setting the change flag makes SetScales redraw layer 0 with the new figure.
    plane.changes.ObjectsChanged = true;
    plane.SetScales();
    const QImage& image = plane.GraphLayers[0];
    EXPECT_TRUE(DarkNear(image, row.on));
    EXPECT_FALSE(DarkNear(image, row.off));
    EXPECT_TRUE(Segments().ExistOn(plane, item, row.on.x(), row.on.y()));
    EXPECT_FALSE(Segments().ExistOn(plane, item, row.off.x(), row.off.y()));
    EXPECT_EQ(Segments().ExistOnNo(plane, row.on.x(), row.on.y()), item);
}

// The points follow from the plane. Segment P–Q spans (50, 100) to (150, 100), and Line extends
// past P to (5, 100). The polyline point (75, 75) is the midpoint of P–R. Arc Q–S–R passes through
// (135, 65), which is about 50 pixels, one unit, from S. The polygon point (100, 150) lies on the
// edge T–V. The point (100, 170) lies off every row's figure.
INSTANTIATE_TEST_SUITE_P(
    Types, FigureTypeTest,
    ::testing::Values(FigureRow{"Segment", FigureType::Segment, {kP, kQ}, {100, 100}, {100, 170}},
                      FigureRow{"Line", FigureType::Line, {kP, kQ}, {5, 100}, {100, 170}},
                      FigureRow{"Ray", FigureType::Ray, {kP, kQ}, {195, 100}, {100, 170}},
                      FigureRow{"Arrow", FigureType::Arrow, {kP, kQ}, {145, 100}, {100, 170}},
                      FigureRow{"Rectangle", FigureType::Rectangle, {kT, kU}, {100, 100}, {10, 10}},
                      FigureRow{"Polyline", FigureType::Polyline, {kP, kR, kQ}, {75, 75}, {100, 170}},
                      FigureRow{"Polygon", FigureType::Polygon, {kT, kV, kR}, {100, 150}, {10, 10}},
                      FigureRow{"Angle", FigureType::Angle, {kQ, kS, kR}, {128, 72}, {100, 170}},
                      FigureRow{"Arc", FigureType::Arc, {kQ, kS, kR}, {135, 65}, {100, 170}},
                      FigureRow{"BracketArc", FigureType::BracketArc, {kP, kQ}, {100, 85}, {100, 170}},
                      FigureRow{"Bezier", FigureType::Bezier, {kP, kR, kQ}, {100, 75}, {100, 170}},
                      FigureRow{"RightAngle", FigureType::RightAngle, {kQ, kS, kR}, {120, 90}, {100, 170}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FigureTest, InteriorsAreFilled) {
    Add(FigureType::Polygon, {kT, kV, kR}, 0xFF0000);
    ScaleT& plane = GraphScale();
    plane.changes.ObjectsChanged = true;
    plane.SetScales();
    // The interior 0xFF0000 is held as BGR, so the pixel reads back as blue.
    EXPECT_EQ(plane.GraphLayers[0].pixel(100, 125), qRgb(0, 0, 255)) << "inside the triangle";
    EXPECT_EQ(plane.GraphLayers[0].pixel(60, 60), qRgb(255, 255, 255));
}

TEST_F(FigureTest, SegmentToAnAxisOrALineEndsAtTheFoot) {
    // With an axis as the second vertex, the segment ends at the foot of the perpendicular from U.
    const int toAxis = Add(FigureType::Segment, {kU, VertexXAxis});
    Doc().Pnt[kR].kind = PointKind::HorizontalLine; // a horizontal line y = 3
    Doc().Pnt[kR].Py.TextType = u"3";
    ASSERT_TRUE(CompileText(Doc().Pnt[kR].Py, kR, true).ok);
    // R has become a line, so the values are computed again before the figure that uses it is
    // added.
    Compute();
    const int toLine = Add(FigureType::Segment, {kU, kR});
    int count = 0;
    TDrawPoints p;
    TDrawPointsE e;
    Extended rr;
    ScaleT& plane = GraphScale();
    ASSERT_TRUE(Segments().GetEndPointPos(plane, toAxis, count, p, e, rr));
    EXPECT_EQ(p[1], QPoint(150, 100)) << "(U.x, 0)";
    ASSERT_TRUE(Segments().GetEndPointPos(plane, toLine, count, p, e, rr));
    // The line y = 3 lies at pixel y = 100 − 3 × 50 = −50, above the area. U sits at y = 1, so the
    // distance rr to the line is 2.
    EXPECT_EQ(p[1], QPoint(150, -50)) << "(U.x, 3)";
    EXPECT_NEAR(double(rr), 2, 1e-9) << "from U to its foot on the line";
}

TEST_F(FigureTest, BezierIsSampledInCubicPieces) {
    std::vector<TpointE> seven(7), five(5);
    std::vector<QPoint> samples;
    // Seven default points yield 120 samples.
    TSegments::getBezieCurvepos(GraphScale(), seven, samples);
    EXPECT_EQ(samples.size(), 120u);
    samples.clear();
    five = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {-1, -1}};
    TSegments::getBezieCurvepos(GraphScale(), five, samples);
    ASSERT_EQ(samples.size(), 120u);
    // Five points form two cubic pieces of 60 samples each. Sample 59 ends the first piece at the
    // fourth point, (1, 0), which is pixel (150, 100). Sample 119 ends at (-1, -1), which is pixel
    // (50, 150).
    EXPECT_EQ(samples[59], QPoint(150, 100)) << "the first piece ends at the fourth point";
    EXPECT_EQ(samples[119], QPoint(50, 150));
}

TEST_F(FigureTest, FiguresWithTheOriginOrAnAxisAreNotDraggable) {
    const int plain = Add(FigureType::Segment, {kP, kQ});
    const int origin = Add(FigureType::Segment, {kP, kOriginSlot});
    const int axis = Add(FigureType::Segment, {kP, VertexYAxis});
    EXPECT_TRUE(Segments().Dragable(plain));
    EXPECT_FALSE(Segments().Dragable(origin));
    EXPECT_FALSE(Segments().Dragable(axis));
}

TEST_F(FigureTest, OverlappingFiguresHitTheHigherNumber) {
    Add(FigureType::Segment, {kP, kQ});
    const int upper = Add(FigureType::Line, {kP, kQ});
    // Both figures pass through (100, 100). The figure added later, with the higher item number,
    // is the one reported.
    EXPECT_EQ(Segments().ExistOnNo(GraphScale(), 100, 100), upper);
}

struct LetterRow {
    const char* name;
    FigureType type;
    // Typed is the text entered, kept is what the filter leaves, and fittedType is the type chosen
    // for the kept count.
    const char16_t* typed;
    const char16_t* kept;
    FigureType fittedType;
};

class VertexLetterTest : public FigureTest, public ::testing::WithParamInterface<LetterRow> {};

TEST_P(VertexLetterTest, Filter) {
    // With R turned into a line, the filter rejects it where lines are not allowed.
    Doc().Pnt[kR].kind = PointKind::HorizontalLine; // R is a horizontal line
    // The caret starts at the end of the typed text and must end at the end of the kept text.
    int caret = int(std::u16string(GetParam().typed).size());
    const std::u16string kept = checkLetters(GetParam().typed, GetParam().type, caret);
    EXPECT_EQ(kept, GetParam().kept);
    EXPECT_EQ(caret, int(kept.size()));
    EXPECT_EQ(FitSegTypeToVertices(GetParam().type, int(kept.size())), GetParam().fittedType);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, VertexLetterTest,
    ::testing::Values(
        LetterRow{"RepeatedLast", FigureType::Segment, u"PP", u"P", FigureType::Segment},
        LetterRow{"LowerCaseAndAxis", FigureType::Segment, u"px", u"px", FigureType::Segment},
        LetterRow{"UndefinedPoint", FigureType::Segment, u"PZQ", u"PQ", FigureType::Segment},
        LetterRow{"NoAxisInPolygon", FigureType::Polygon, u"PxQS", u"PQS", FigureType::Polygon},
        LetterRow{"NoLineInPolygon", FigureType::Polygon, u"PRQS", u"PQS", FigureType::Polygon},
        LetterRow{"AngleWithFourBecomesPolyline", FigureType::Angle, u"PQST", u"PQST", FigureType::Polyline},
        LetterRow{"SegmentWithThree", FigureType::Segment, u"PQS", u"PQS", FigureType::Polyline},
        LetterRow{"AngleWithTwo", FigureType::Angle, u"PQ", u"PQ", FigureType::Segment},
        LetterRow{"Empty", FigureType::Polyline, u"", u"", FigureType::None}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConfirmRow {
    const char* name;
    FigureType type;
    const char16_t* letters;
    bool deletes;
    std::u16string message;
};

class ConfirmTest : public FigureTest, public ::testing::WithParamInterface<ConfirmRow> {};

TEST_P(ConfirmTest, Confirm) {
    Doc().Pnt[kR].kind = PointKind::HorizontalLine;
    const VertexConfirmation c = ConfirmVertices(GetParam().letters, GetParam().type);
    EXPECT_EQ(c.deleteFigure, GetParam().deletes);
    EXPECT_EQ(c.message, GetParam().message);
}

// A segment reads only its first two letters, so a trailing unknown Z passes. Type None and a
// single letter both delete the figure without a message. A line in an angle gets the same message
// as an axis in a polygon.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfirmTest,
    ::testing::Values(ConfirmRow{"Segment", FigureType::Segment, u"PQ", false, u""},
                      ConfirmRow{"OnlyFirstTwoForSegments", FigureType::Segment, u"PQZ", false, u""},
                      ConfirmRow{"TypeZeroDeletes", FigureType::None, u"PQ", true, u""},
                      ConfirmRow{"OneLetterDeletes", FigureType::Segment, u"P", true, u""},
                      ConfirmRow{"UnknownLetter", FigureType::Segment, u"PZ", false, kInvalidVertex},
                      ConfirmRow{"AxisInPolygon", FigureType::Polygon, u"PQx", false, kNoAxisInPolygon},
                      ConfirmRow{"LineInAngle", FigureType::Angle, u"PQR", false, kNoAxisInPolygon},
                      ConfirmRow{"AxisTwice", FigureType::Polyline, u"xPx", false, kInvalidVertex}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace veltar::testing
