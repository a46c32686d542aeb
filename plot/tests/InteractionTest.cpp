// The graph window's logic without widgets: hit tests, the drag test,
// snapping, writing drags and plotted points, the free pen and the
// background picture's stored form.

#include "PlotFixture.h"

#include "document/Document.h"
#include "plot/figures/FigureList.h"
#include "plot/interaction/ApplyDrag.h"
#include "plot/interaction/DragSnap.h"
#include "plot/interaction/PlotPoint.h"
#include "plot/interaction/PointHit.h"
#include "plot/overlays/Background.h"
#include "plot/overlays/FreePen.h"
#include "plot/points/PointValues.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>

#include <cmath>

namespace veltar::testing {
namespace {

// Three point slots in a row; the figure test reads them as kA + i for i = 0..2, so they must stay
// consecutive.
constexpr int kA = 8, kB = 9, kC = 10;

class InteractionTest : public PlotTest {
protected:
    // 500 x 500 pixels over -2.5..2.5 both ways: 100 pixels a unit, the origin at (250, 250);
    // coordinates are written with three decimals at this scale.
    static ScaleT& Square100() { return Plane(500, 500, -2.5L, 2.5L, -2.5L, 2.5L); }
    // Evaluates the point definitions on the plane; tests call it after writing point texts and
    // before reading PntValue or hit-testing the new values.
    static void Compute(ScaleT& plane) { GetPrmPntValue(plane); }
};

// One case of the hit-order test: the panel rows given to A and B, the cursor in view pixels, and
// the slot expected back, 0 for none.
struct NearRow {
    const char* name;
    // A row of 0 leaves a point without a row, and the RowlessPointsComeLast case expects such a
    // point to win as if it stood below every numbered row.
    int rowOfA, rowOfB; // data-panel rows
    QPoint cursor;
    int expected;
};

// Lets gtest name a case in its output by the row's name.
void PrintTo(const NearRow& row, std::ostream* os) {
    *os << row.name;
}

class PointHitOrder : public InteractionTest, public ::testing::WithParamInterface<NearRow> {};

// A at view (250, 250), B 3 pixels to its right.
TEST_P(PointHitOrder, TheLowerRowWinsWithinSixPercent) {
    ScaleT& plane = Square100();
    PlainPoint(kA, u"0", u"0");
    // 0.03 units is 3 pixels at 100 pixels a unit, so B sits at view (253, 250).
    PlainPoint(kB, u"0.03", u"0");
    Compute(plane);
    PanelLayout rows;
    rows.pnt.order[kA] = GetParam().rowOfA;
    rows.pnt.order[kB] = GetParam().rowOfB;
    Extended rx = 0, ry = 0;
    // The last argument false limits the search to draggable points; the segment-mode test shows
    // true also finding locked points and the axes.
    const int found = OnpointNo2(plane, rows, GetParam().cursor.x(), GetParam().cursor.y(), rx, ry, false);
    EXPECT_EQ(found, GetParam().expected);
    // rx receives the found point's world x, so a hit on B must report 0.03.
    if (found == kB) {
        EXPECT_NEAR(double(rx), 0.03, 1e-12);
    }
}

// From (251, 260) the squared pixel distances are 101 to A and 104 to B, about 3% apart, so the
// larger row number wins; at (250, 250) A is 0 pixels away against B's 3 and wins outright; at
// (250, 300) both are about 50 pixels off and nothing is found.
INSTANTIATE_TEST_SUITE_P(Rows, PointHitOrder,
                         ::testing::Values(NearRow{"BelowAndThreePercentFartherWins", 1, 2, {251, 260}, kB},
                                           NearRow{"AboveAndNearerLosesToNothing", 2, 1, {251, 260}, kA},
                                           NearRow{"ClearlyNearerWinsFromAbove", 1, 2, {250, 250}, kA},
                                           NearRow{"RowlessPointsComeLast", 0, 1, {251, 260}, kA},
                                           NearRow{"FarFromBoth", 1, 2, {250, 300}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractionTest, SegmentModeFindsUndraggablePointsAndTheAxes) {
    ScaleT& plane = Square100();
    PlainPoint(kA, u"1", u"1");
    // A locked point is skipped by the ordinary search but still found with the last argument
    // true.
    Doc().Pnt[kA].canDrag = false;
    Compute(plane);
    PanelLayout rows;
    Extended rx = 0, ry = 0;
    // View (350, 150) is world (1, 1), exactly on A.
    EXPECT_EQ(OnpointNo2(plane, rows, 350, 150, rx, ry, false), 0);
    EXPECT_EQ(OnpointNo2(plane, rows, 350, 150, rx, ry, true), kA);
    // (100, 255) lies 5 pixels below the x axis and (245, 100) 5 pixels left of the y axis; for
    // the y axis ry gets the cursor's world y, 150 pixels above the origin giving 1.5.
    EXPECT_EQ(OnpointNo2(plane, rows, 100, 255, rx, ry, true), kXAxisCode);
    EXPECT_EQ(OnpointNo2(plane, rows, 245, 100, rx, ry, true), kYAxisCode);
    EXPECT_DOUBLE_EQ(double(ry), 1.5);
    // Once hidden, A is not found even with the cursor on its exact position.
    Doc().Pnt[kA].visible = false;
    EXPECT_EQ(OnpointNo(plane, 350, 150), 0);
}

TEST_F(InteractionTest, CircleAndLineHitsReturnTheirFoot) {
    ScaleT& plane = Square100();
    // A unit circle at the origin and the horizontal line y = -2, which lies on view row 450.
    PlainPoint(kA, u"0", u"0", PointKind::Circle, u"1");
    PlainPoint(kB, u"0", u"-2", PointKind::HorizontalLine);
    Compute(plane);
    Extended rx = 0, ry = 0;
    EXPECT_EQ(OnCircleNo(plane, 360, 250, rx, ry, 0, 0, 0), kA); // 0.1 outside the circle
    // rx and ry receive the foot on the object: from world (1.1, 0) the nearest circle point is
    // (1, 0).
    EXPECT_NEAR(double(rx), 1, 1e-12);
    EXPECT_NEAR(double(ry), 0, 1e-12);
    EXPECT_EQ(OnCircleNo(plane, 100, 440, rx, ry, 0, 0, 0), kB); // 0.1 above the line y = -2
    EXPECT_NEAR(double(ry), -2, 1e-12);
    // View (400, 100) is world (1.5, 1.5): about 1.12 from the circle and 3.5 from the line, too
    // far from both.
    EXPECT_EQ(OnCircleNo(plane, 400, 100, rx, ry, 0, 0, 0), 0);
    EXPECT_EQ(OnCircleNo(plane, 360, 250, rx, ry, kA, 0, 0), 0) << "the dragged object itself is skipped";
}

// One point setup and the drag modes it must and must not allow; bits in neither mask go
// unchecked.
struct DragRow {
    const char* name;
    PointKind kind;
    const char16_t *x, *y, *r;
    bool canDrag;
    int trueModes;  // every mode bit that must hold
    int falseModes; // every mode bit that must not
};

void PrintTo(const DragRow& row, std::ostream* os) {
    *os << row.name;
}

class DragableModes : public InteractionTest, public ::testing::WithParamInterface<DragRow> {};

TEST_P(DragableModes, EveryBit) {
    const DragRow& row = GetParam();
    PlainPoint(kA, row.x, row.y, row.kind, row.r);
    Doc().Pnt[kA].canDrag = row.canDrag;
    // Each mode is asked alone, so a row can require one bit while forbidding another.
    for (int bit : {drag::X, drag::Y, drag::XY, drag::Parameter, drag::Radius}) {
        if (row.trueModes & bit) {
            EXPECT_TRUE(Dragable(bit, kA)) << "bit " << bit;
        }
        if (row.falseModes & bit) {
            EXPECT_FALSE(Dragable(bit, kA)) << "bit " << bit;
        }
    }
}

// The modes follow the texts: y = x^2 leaves only X, a radius written as the parameter a forbids
// Radius, a horizontal line moves by Y and Radius but not X, and canDrag false forbids all three
// position modes.
INSTANTIATE_TEST_SUITE_P(
    Points, DragableModes,
    ::testing::Values(
        DragRow{"PlainPoint", PointKind::Point, u"1", u"-2.5", u"0", true, drag::X | drag::Y | drag::XY,
                drag::Radius},
        DragRow{"OnAParabola", PointKind::Point, u"1", u"x^2", u"0", true, drag::X, drag::Y | drag::XY},
        DragRow{"Locked", PointKind::Point, u"1", u"2", u"0", false, 0, drag::X | drag::Y | drag::XY},
        DragRow{"Circle", PointKind::Circle, u"0", u"0", u"1.5", true, drag::XY | drag::Radius,
                drag::Parameter},
        DragRow{"CircleOfAParameter", PointKind::Circle, u"0", u"0", u"a", true, drag::XY, drag::Radius},
        DragRow{"HorizontalLine", PointKind::HorizontalLine, u"", u"2", u"0", true, drag::Y | drag::Radius,
                drag::X | drag::XY},
        DragRow{"VerticalLine", PointKind::VerticalLine, u"2", u"", u"0", true, drag::X, drag::Y | drag::XY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractionTest, DragableIsFalseForHiddenOrEmptySlots) {
    PlainPoint(kA, u"1", u"1");
    Doc().Pnt[kA].visible = false;
    // Hover is refused for a hidden point just as for slots where no point was written.
    EXPECT_FALSE(Dragable(drag::Hover, kA));
    EXPECT_FALSE(Dragable(drag::Hover, kB));
    EXPECT_FALSE(Dragable(drag::Hover, 0));
    EXPECT_FALSE(Dragable(drag::Hover, 23));
}

TEST_F(InteractionTest, GridSnappingLandsExactlyOnTheGridLine) {
    ScaleT& plane = Square100();
    // Five grid divisions across the 5-unit span give one line per unit, which the ASSERT confirms
    // before anything relies on it.
    plane.x.NUmberR = plane.y.NUmberR = 5; // a grid line every unit
    ASSERT_EQ(double(plane.x.ScaleWidth()), 1);
    ASSERT_EQ(NearDistance(), 24);
    SnapRequest request;
    request.pno = kA;
    const Extended sx = plane.x.WtoVE(2.03L), sy = plane.y.WtoVE(0.4L); // 2.03 is 3 pixels off x = 2
    SnappedPosition at = ReviseDragPos(plane, sx, sy, request);
    EXPECT_NEAR(double(at.x), 2.03, 1e-9) << "no snapping without Ctrl or the scale button";
    request.ctrl = true;
    // With ctrl set, x, only 3 pixels off the line x = 2, lands on 2 exactly, while y stays.
    at = ReviseDragPos(plane, sx, sy, request);
    EXPECT_EQ(double(at.x), 2);
    EXPECT_NEAR(double(at.y), 0.4, 1e-9) << "y = 0.4 is 40 pixels from its grid line, beyond 2 x 18";
    // xFree false marks x as a coordinate this drag may not change, so even with ctrl it keeps
    // 2.03.
    request.xFree = false;
    at = ReviseDragPos(plane, sx, sy, request);
    EXPECT_NEAR(double(at.x), 2.03, 1e-9) << "a coordinate that may not move stays";
}

TEST_F(InteractionTest, CurveSnappingCatchesANearCircle) {
    ScaleT& plane = Square100();
    PlainPoint(kB, u"0", u"0", PointKind::Circle, u"1");
    Compute(plane);
    SnapRequest request;
    request.pno = kA;
    request.wholePoint = true;
    request.alt = true;
    // View (250, 140) is world (0, 1.1); with alt and wholePoint set it is pulled onto the
    // circle's top at (0, 1) and moved is reported.
    const SnappedPosition at = ReviseDragPos(plane, 250, 140, request); // 0.1 outside the top of the circle
    EXPECT_TRUE(at.moved);
    EXPECT_NEAR(double(at.x), 0, 1e-12);
    EXPECT_NEAR(double(at.y), 1, 1e-12);
}

TEST_F(InteractionTest, OnlyTheFreeCoordinateIsWrittenAndTheOtherFollowsItsDefinition) {
    ScaleT& plane = Square100();
    PlainPoint(kA, u"1", u"x^2");
    // The flags come from Dragable: y = x^2 makes x draggable and y not, so only px is rewritten,
    // with three decimals, and the 0.2 is dropped.
    ASSERT_TRUE(SetPntPosition(plane, plane.changes, kA, 1.5L, 0.2L, Dragable(drag::X, kA),
                               Dragable(drag::Y, kA), false));
    EXPECT_EQ(Doc().Pnt[kA].px.TextType, u"1.500");
    EXPECT_EQ(Doc().Pnt[kA].Py.TextType, u"x^2");
    // Recomputing evaluates y from its kept definition: 1.5 squared is 2.25.
    Compute(plane);
    EXPECT_NEAR(double(Doc().PntValue[kA].pxv), 1.5, 1e-12);
    EXPECT_NEAR(double(Doc().PntValue[kA].Pyv), 2.25, 1e-12);
}

TEST_F(InteractionTest, RadiusAndLineOffsetsAreWritten) {
    ScaleT& plane = Square100();
    PlainPoint(kA, u"0", u"0", PointKind::Circle, u"1");
    PlainPoint(kB, u"", u"1", PointKind::HorizontalLine, u"0");
    Compute(plane);
    // The circle's radius becomes the distance to the given point: (0.6, 0.8) is 1 from the
    // centre.
    ASSERT_TRUE(SetPntRadius(plane, plane.changes, kA, 0.6L, 0.8L, true));
    EXPECT_EQ(Doc().Pnt[kA].Pr.TextType, u"1");
    // For the horizontal line y = 1 the written value is the point's offset from it, 1.5 - 1 =
    // 0.5.
    ASSERT_TRUE(SetPntRadius(plane, plane.changes, kB, 0, 1.5L, true));
    EXPECT_EQ(Doc().Pnt[kB].Pr.TextType, u"0.5");
}

TEST_F(InteractionTest, AFigureDragMovesEveryVertexByOneOffset) {
    ScaleT& plane = Square100();
    PlainPoint(kA, u"0", u"0");
    PlainPoint(kB, u"1", u"0.25");
    PlainPoint(kC, u"-1.5", u"2");
    TSegmentData& figures = TheDocument().Segments;
    // A single figure in slot 1: an arrow through A, B, C and back to A.
    figures.lastno = 1;
    figures.Data[1] = NewSegment(kDefaultSegStyle);
    figures.Data[1].SegType = FigureType::Arrow;
    figures.Data[1].vertex[1] = kA;
    figures.Data[1].vertex[2] = kB;
    figures.Data[1].vertex[3] = kC;
    // A appears twice as a vertex, yet the loop below expects it moved by the offset only once.
    figures.Data[1].vertex[4] = kA;
    Compute(plane);
    // Shifts the figure by (0.3, -0.7) world units; the recompute then shows each vertex's new
    // value.
    ASSERT_TRUE(MoveFigure(plane, plane.changes, 1, 0.3L, -0.7L));
    Compute(plane);
    const std::pair<double, double> before[] = {{0, 0}, {1, 0.25}, {-1.5, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(double(Doc().PntValue[kA + i].pxv) - before[i].first, 0.3, 1e-12);
        EXPECT_NEAR(double(Doc().PntValue[kA + i].Pyv) - before[i].second, -0.7, 1e-12);
    }
}

TEST_F(InteractionTest, PlotFillsTheNextFreeSlotAndRefusesWhenNoneIsLeft) {
    ScaleT& plane = Square100();
    // In an empty document the search from -2 finds slot 1.
    EXPECT_EQ(nextpoint(-2), 1);
    // plot writes a plain point with three-decimal coordinates, a combined value text, caption P
    // and XY dragging.
    ASSERT_TRUE(plot(plane, plane.changes, 1, 0.5L, -1.25L, 0));
    const TPointFunction& p = Doc().Pnt[1];
    EXPECT_EQ(p.kind, PointKind::Point);
    EXPECT_EQ(p.px.TextType, u"0.500");
    EXPECT_EQ(p.Py.TextType, u"-1.250");
    EXPECT_EQ(p.pV.TextType, u"(0.500,-1.250)");
    EXPECT_EQ(p.Caption, u"P");
    EXPECT_TRUE(Dragable(drag::XY, 1));
    // Slot 1 is now taken, so a search starting there, or from 21 which restarts at 1, finds slot
    // 2.
    EXPECT_EQ(nextpoint(1), 2);
    EXPECT_EQ(nextpoint(21), 2) << "a start at 21 starts at 1";
    EXPECT_FALSE(plot(plane, plane.changes, 22, 0, 0, 0)) << "the origin's slot";
    // Slot 1 is filled already, so with slots 2..21 taken no slot is left and nextpoint returns 0.
    for (int slot = 2; slot <= 21; ++slot) Doc().Pnt[slot].kind = PointKind::Point;
    EXPECT_EQ(nextpoint(5), 0);
}

TEST_F(InteractionTest, PenStrokesAreResampledByWidth) {
    ScaleT& plane = Square100();
    // The pen width picks the resampling step: width 3 every 2 pixels, width 1 every 3, width 6
    // every 4.
    for (auto [width, pixels] : {std::pair{3, 2}, std::pair{1, 3}, std::pair{6, 4}}) {
        TfreePen pen;
        pen.add(0, 0, 1, std::uint8_t(width));
        pen.add(0.3L, 0, 1, std::uint8_t(width)); // 30 pixels
        pen.Interpolate(plane);
        // For a 30-pixel stroke the test expects n + 2 points with n = 30 / step, 17 for step 2,
        // and the first inserted point one step, 0.02 units, from the start.
        const int n = 30 / pixels;
        ASSERT_EQ(pen.lastPointNo(), n + 2) << "width " << width;
        EXPECT_NEAR(double(pen.points()[1].x), pixels / 100.0, 1e-12) << "width " << width;
        // After Interpolate the draw-on index equals the point count.
        EXPECT_EQ(pen.drawOnIndex(), pen.lastPointNo());
    }
}

TEST_F(InteractionTest, TheEraserRemovesExactlyThePointsInsideItsRectangle) {
    ScaleT& plane = Square100();
    TfreePen pen;
    for (Extended x : {-1.0L, 0.0L, 0.5L, 1.0L, 2.0L}) pen.add(x, 0, 1, 1);
    pen.Interpolate(plane);
    const int before = pen.lastPointNo();
    pen.remove(plane, 240, 260, 240, 260); // an empty rectangle holding no point
    EXPECT_EQ(pen.lastPointNo(), before);
    TfreePen plain;
    for (Extended x : {-1.0L, 0.0L, 0.5L, 1.0L, 2.0L}) plain.add(x, 0, 1, 1);
    plain.remove(plane, 350, 240, 250, 250); // x 0..1, y 0..0.1: borders included
    // Points at x 0, 0.5 and 1 lie inside or on the border and are removed, leaving -1 and 2 in
    // order.
    ASSERT_EQ(plain.lastPointNo(), 2);
    EXPECT_EQ(double(plain.points()[0].x), -1);
    EXPECT_EQ(double(plain.points()[1].x), 2);
    // The count stops at kMaxPenPoints however many adds follow.
    for (int i = 0; i < kMaxPenPoints; ++i) plain.add(0, 0, 1, 1);
    EXPECT_EQ(plain.lastPointNo(), kMaxPenPoints);
}

TEST_F(InteractionTest, InkAndMarkerColours) {
    ScaleT& plane = Square100();
    TfreePen pen;
    pen.add(-1, 0, 3, 4); // red ink
    pen.add(1, 0, 0, 4);  // yellow marker
    // 501 pixels so view coordinate 500, world 2.5, still lies on the layer.
    QImage layer(501, 501, QImage::Format_RGB32);
    layer.fill(Qt::black);
    QPainter painter(&layer);
    pen.DrawAll(plane, painter);
    painter.end();
    // View (150, 250) is world (-1, 0), under the red stroke.
    EXPECT_EQ(layer.pixelColor(150, 250), PenColour(3));
    // The marker colours every other pixel and leaves the others as they were.
    const bool even = layer.pixelColor(350, 250) == PenColour(0);
    EXPECT_EQ(layer.pixelColor(351, 250), even ? QColor(Qt::black) : PenColour(0));
}

// Encodes the image in the given format into memory; quality -1 leaves the choice to Qt's default.
QByteArray Encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

TEST_F(InteractionTest, BackgroundPicturesAreStoredAsBoundedJpegs) {
    QImage large(5000, 3000, QImage::Format_RGB32);
    large.fill(QColor(250, 240, 200));
    for (int y = 0; y < large.height(); y += 50)
        std::fill_n(reinterpret_cast<QRgb*>(large.scanLine(y)), 5000, 0);
    QByteArray bytes = Encoded(large, "png");
    QString subtype = QStringLiteral("png");
    // The oversized PNG is re-encoded as JPEG under a million bytes and scaled to 4000 x 2400, 0.8
    // of each side, keeping its 5:3 shape.
    ASSERT_TRUE(NormalisePicture(bytes, subtype));
    EXPECT_EQ(subtype, QStringLiteral("jpeg"));
    EXPECT_LE(bytes.size(), 999999);
    QBuffer stored(&bytes);
    QImageReader reader(&stored);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(4000, 2400));

    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 200));
    const QByteArray jpeg = Encoded(photo, "jpeg", 90);
    ASSERT_LE(jpeg.size(), 1000000);
    // A JPEG already within the bound comes back byte for byte.
    QByteArray kept = jpeg;
    ASSERT_TRUE(NormalisePicture(kept, subtype));
    EXPECT_EQ(kept, jpeg);

    QByteArray junk("not a picture");
    // Undecodable data is refused and left untouched.
    EXPECT_FALSE(NormalisePicture(junk, subtype));
    EXPECT_EQ(junk, QByteArray("not a picture"));
}

TEST_F(InteractionTest, TheBackgroundShowsOnlyThroughWhitePixels) {
    QImage layer(100, 50, QImage::Format_RGB32);
    layer.fill(Qt::white);
    layer.setPixel(10, 10, qRgb(0, 0, 0));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    // The 20 x 10 picture covers the 100 x 50 layer but replaces only white pixels, so the black
    // one at (10, 10) stays.
    SetBackGround(layer, picture, 3); // stretched over the whole area
    EXPECT_EQ(layer.pixelColor(50, 25), QColor(0, 200, 0));
    EXPECT_EQ(layer.pixelColor(10, 10), QColor(0, 0, 0));
}

} // namespace
} // namespace veltar::testing
