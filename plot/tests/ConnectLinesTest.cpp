// Joining traced pieces into polylines, and the marching-squares pieces of
// one cell, as tables of cases.

#include "plot/implicit/ConnectLines.h"
#include "plot/implicit/ImplicitCell.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace veltar::testing {
namespace {

using Points = std::vector<QPoint>;

std::vector<Points> Finished(const std::vector<Points>& pieces, bool curveToLine) {
    TconnectLines lines;
    lines.init(nullptr, nullptr, false, false, curveToLine);
    for (const Points& p : pieces) lines.Add(p[0], p[1]);
    lines.SortOut(INT_MAX);
    std::vector<Points> out;
    for (const QPolygon& polyline : lines.finished()) out.emplace_back(polyline.begin(), polyline.end());
    return out;
}

struct JoinCase {
    const char* name;
    std::vector<Points> pieces;
    bool curveToLine;
    std::vector<Points> expected;
};

class JoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinTest, JoinsAtEqualEnds) {
    EXPECT_EQ(Finished(GetParam().pieces, GetParam().curveToLine), GetParam().expected);
}

const QPoint a(0, 0), b(1, 0), c(2, 1), d(3, 3), e(5, 3);

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinTest,
    ::testing::Values(
        // A joined into B: last(A) = first(B) gives A then B.
        JoinCase{"lastToFirst", {{a, b}, {b, c}, {c, d}}, false, {{a, b, c, d}}},
        JoinCase{"lastToLast", {{a, b}, {c, b}, {d, c}}, false, {{d, c, b, a}}},
        JoinCase{"firstToLast", {{b, c}, {a, b}, {d, a}}, false, {{d, a, b, c}}},
        JoinCase{"firstToFirst", {{b, c}, {b, a}, {a, d}}, false, {{c, b, a, d}}},
        // Two-point pieces that never joined anything are dropped.
        JoinCase{"loneSegmentDropped", {{a, b}, {d, e}, {c, d}, {e, c}}, false, {{c, d, e, c}}},
        // Curves to lines: one segment between the far ends.
        JoinCase{"curveToLine", {{a, b}, {b, c}, {d, e}}, true, {{a, c}, {d, e}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ends of one row differ only in x; each is found under its own point, and
// a reset forgets every entry of the rows before, at any table size.
TEST(ConnectEndIndexTest, FindsEachEndAndForgetsThemAtReset) {
    ConnectEndIndex ends;
    const auto any = [](int) { return true; };
    for (const int count : {3, 300, 40}) {
        ends.reset(count);
        for (int x = 0; x < count; ++x) ends.add({x, 7}, x);
        ends.add({1, 7}, count + 5); // a second polyline at (1, 7)
        for (int x = 0; x < count; ++x) EXPECT_EQ(ends.firstAfter({x, 7}, -1, any), x) << count << " " << x;
        EXPECT_EQ(ends.firstAfter({1, 7}, 1, any), count + 5);
        EXPECT_EQ(ends.firstAfter({1, 7}, -1, [](int chain) { return chain != 1; }), count + 5);
        EXPECT_EQ(ends.firstAfter({count, 7}, -1, any), -1);
        ends.reset(count);
        for (int x = 0; x < count; ++x) EXPECT_EQ(ends.firstAfter({x, 7}, -1, any), -1) << count << " " << x;
    }
}

TEST(ConnectLinesTest, RetiresOnlyWhatLiesAboveTheCut) {
    TconnectLines lines;
    lines.init(nullptr, nullptr, false, false, false);
    lines.Add({0, 0}, {1, 1});
    lines.Add({1, 1}, {2, 2});
    lines.Add({5, 0}, {6, 5});
    lines.Add({6, 5}, {7, 6});
    lines.SortOut(3);
    ASSERT_EQ(lines.finished().size(), 1u);
    EXPECT_EQ(lines.finished()[0], QPolygon({QPoint(0, 0), QPoint(1, 1), QPoint(2, 2)}));
    EXPECT_EQ(lines.openCount(), 1);
    // A straight line thinned down to its two ends is still a joined line, not noise.
    for (int x = 0; x < 6; ++x) lines.Add({x, 10}, {x + 1, 10});
    lines.SortOut(3);
    lines.SortOut(20);
    ASSERT_EQ(lines.finished().size(), 3u);
    EXPECT_EQ(lines.finished()[2], QPolygon({QPoint(0, 10), QPoint(6, 10)}));
}

TEST(ConnectLinesTest, AllOutDrawsEveryFinishedPolyline) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    TconnectLines lines;
    lines.init(&painter, nullptr, false, false, false);
    for (int x = 2; x < 17; ++x) lines.Add({x, 10}, {x + 1, 10});
    lines.Add({2, 2}, {3, 3}); // a lone piece: noise
    lines.SortOut(0);
    lines.AllOut();
    painter.end();
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(lines.openCount(), 0);
}

TEST(ConnectLinesTest, MonitorShowsProgressOnce) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    TconnectLines lines;
    lines.init(nullptr, nullptr, false, false, false);
    lines.Add({2, 2}, {5, 2});
    lines.Add({5, 2}, {8, 2});
    lines.Add({2, 15}, {5, 15});
    lines.Add({5, 15}, {8, 15});
    lines.SortOut(10); // the upper line is finished, the lower one stays open
    lines.monitor(painter);
    EXPECT_EQ(image.pixel(6, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(6, 15), qRgb(0, 0, 0));
    image.fill(Qt::white);
    lines.monitor(painter); // only the open line again
    painter.end();
    EXPECT_EQ(image.pixel(6, 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(6, 15), qRgb(0, 0, 0));
}

// Marching squares on the cell with bottom right corner (1, 1) at factor 1
// (corners TL (0,0), TR (1,0), BL (0,1), BR (1,1)) and factor 4.
struct CellCase {
    const char* name;
    double tl, tr, bl, br;
    int factor;
    std::vector<QLine> expected;
};

class CellTest : public ::testing::TestWithParam<CellCase> {};

int Sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

TEST_P(CellTest, Pieces) {
    const CellCase& k = GetParam();
    const CellCorners corners{{k.tl, k.tr, k.bl, k.br}, {Sign(k.tl), Sign(k.tr), Sign(k.bl), Sign(k.br)}};
    QLine out[2];
    const int n = CellPieces(corners, 1, 1, k.factor, out);
    EXPECT_EQ(std::vector<QLine>(out, out + n), k.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CellTest,
    ::testing::Values(
        // One corner of another sign: the corner is cut off (crossings at a quarter of the edges).
        CellCase{"cornerCut", -1, 3, 3, 3, 4, {QLine(1, 0, 0, 1)}},
        CellCase{"across", 1, 1, -1, -1, 4, {QLine(0, 2, 4, 2)}},
        // Saddle: the diagonal with the larger product (BL-TR) keeps its corners apart.
        CellCase{"saddle", -1, 2, 2, -1, 4, {QLine(3, 4, 0, 1), QLine(1, 0, 4, 3)}},
        CellCase{"fourZeros", 0, 0, 0, 0, 1, {QLine(0, 1, 1, 1)}},
        CellCase{"threeZerosBL", 0, 0, 1, 0, 1, {QLine(1, 1, 0, 0)}},
        CellCase{"threeZerosBR", 0, 0, 0, 1, 1, {QLine(0, 1, 1, 0)}},
        CellCase{"twoZerosLeftEdge", 0, 1, 0, 1, 1, {}}, CellCase{"twoZerosTopEdge", 0, 0, 1, 1, 1, {}},
        CellCase{"twoZerosBottomEdge", 1, 1, 0, 0, 1, {QLine(0, 1, 1, 1)}},
        CellCase{"twoZerosAndACrossing", 0, 0, 1, -1, 4, {QLine(2, 4, 2, 0)}},
        CellCase{"oneZeroToSmallest", 0, 1, 3, 2, 1, {QLine(0, 0, 1, 0)}},
        CellCase{"oneZeroLargestOpposite", 0, 2, 1, 3, 1, {}},
        CellCase{"oneZeroMixedCut", 0, 1, 1, -1, 4, {QLine(2, 4, 4, 2)}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace veltar::testing
