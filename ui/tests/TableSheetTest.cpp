// The table page's logic: cell texts, the table formula, copy and paste, the
// table feeding Cell in a graph, and the scatter-plot wizard's points.
#include "ui/table/TableSheet.h"
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/calculator/CalculatorOwner.h"
#include "ui/calculator/OwnerSend.h"
#include "ui/controller/DocumentController.h"
#include "ui/tests/ControllerFixture.h"
#include "ui/tests/QtPrinting.h"

#include <gtest/gtest.h>

#include <optional>

namespace veltar {
namespace {

class TableSheetTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        // A 200 × 200 plane at 10 pixels a unit, with the origin at pixel 100: in the tests below
        // y = 4 is drawn at pixel row 60.
        SetUpPlane(200, 200, 10);
        // The sheet needs the controller, so it is built here rather than as a plain member.
        sheet_.emplace(controller());
    }

    static bool IsWhite(int x, int y) {
        // The top byte is masked off, so only the colour decides whether a pixel is white, that
        // is, untouched.
        return (GraphScale().GraphLayers[0].pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    }

    TableSheet& sheet() { return *sheet_; }
    std::optional<TableSheet> sheet_;
};

// A computed cell is stored with a leading space: "x+y" reads the row's first two cells, 1 + 2,
// giving " 3". Text starting with "//" or a quote is kept as typed, and a pair spills its second
// value into the next column. A cell is effective exactly when it holds a number. Input that fails
// to evaluate is refused and leaves the cell empty.
TEST_F(TableSheetTest, CellTexts) {
    ASSERT_TRUE(sheet().setCell(3, 1, QStringLiteral("1")));
    ASSERT_TRUE(sheet().setCell(3, 2, QStringLiteral("2")));
    struct Row {
        const char* typed;
        int column;
        const char* stored;
        const char* next;
    } rows[] = {
        {"=2*3", 4, " 6", ""},
        {"// note", 4, "// note", ""},
        {"\"quoted", 4, "\"quoted", ""},
        {"x+y", 4, " 3", ""},
        {"(1,2)", 4, " 1", " 2"},
        {"-0.5", 6, " -0.5", ""},
        {"// 測定値", 6, "// 測定値", ""},
    };
    for (const Row& row : rows) {
        // The cells are cleared before each row so that the value spilled by the pair row does not
        // stay behind.
        sheet().clear(3, 4, 3, 7);
        ASSERT_TRUE(sheet().setCell(3, row.column, QString::fromUtf8(row.typed))) << row.typed;
        EXPECT_EQ(sheet().cellText(3, row.column), QString::fromUtf8(row.stored)) << row.typed;
        EXPECT_EQ(sheet().cellText(3, row.column + 1), QString::fromUtf8(row.next)) << row.typed;
        EXPECT_EQ(Doc().TableCells.at(3, row.column).effective, row.stored[0] == ' ') << row.typed;
    }
    for (const char* refused : {"1+", "1/0", "(("}) {
        EXPECT_FALSE(sheet().setCell(3, 8, QString::fromUtf8(refused))) << refused;
        EXPECT_EQ(sheet().cellText(3, 8), QString()) << refused;
    }
}

TEST_F(TableSheetTest, FormulaFillsRowsWithJAndFeedsCellInAGraph) {
    ASSERT_TRUE(
        SendToOwner(controller(), {OwnerKind::TableFormula}, QStringLiteral("j^2"), SendKind::Definition)
            .accepted);
    // The formula fills rows 1–3 of column 4 with j^2, where j counts rows from 0: 0, 1 and 4.
    EXPECT_EQ(sheet().fillWithFormula(1, 3, 4, 4), 4);
    EXPECT_EQ(sheet().copyText(1, 4, 3, 4), QStringLiteral(" 0\n 1\n 4"));

    ASSERT_TRUE(
        SendToOwner(controller(), {OwnerKind::Graph, 1}, QStringLiteral("Cell(2,4)"), SendKind::Definition)
            .accepted);
    controller().redrawNow();
    // Cell counts rows from 0 as well, so Cell(2,4) reads sheet row 3, which holds 4: a line at y
    // = 4, pixel row 100 - 40 = 60.
    EXPECT_FALSE(IsWhite(100, 60)); // y = 4
    EXPECT_TRUE(IsWhite(100, 100));
}

TEST_F(TableSheetTest, CopyAndPasteTabSeparatedText) {
    // Tabs separate cells and both "\r\n" and "\n" end rows. "=3*3" is evaluated, while "// x"
    // stays text.
    sheet().paste(2, 2, QStringLiteral("1\t2\r\n=3*3\t// x\n"));
    EXPECT_EQ(sheet().copyText(2, 2, 3, 3), QStringLiteral(" 1\t 2\n 9\t// x"));
    // Pasting at the last row and column keeps the first value in the corner cell.
    sheet().paste(Doc().TableCells.rows, Doc().TableCells.cols, QStringLiteral("5\t6\n7"));
    EXPECT_EQ(sheet().cellText(Doc().TableCells.rows, Doc().TableCells.cols), QStringLiteral(" 5"));
}

TEST_F(TableSheetTest, WizardDrawsFivePointsJoinedByAPolyline) {
    // Row r holds r - 1 in columns 1 and 2. Cell(k,1) reads row k + 1, so point k is drawn at (k,
    // k), which is pixel (100 + 10k, 100 - 10k).
    for (int row = 1; row <= 7; ++row) {
        sheet().setCell(row, 1, QString::number(row - 1));
        sheet().setCell(row, 2, QString::number(row - 1));
    }
    ScatterRequest request;
    request.endRow = QStringLiteral("5");
    request.slot = FreePointSlot();
    ASSERT_EQ(CreateScatterPlot(controller(), request), ScatterResult::Created);
    const TPointFunction& p = Doc().Pnt[request.slot];
    EXPECT_EQ(p.kind, PointKind::PointSequence);
    EXPECT_EQ(p.px.TextType, u"Cell(k,1)");
    controller().redrawNow();
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(IsWhite(100 + 10 * k, 100 - 10 * k)) << k;
    // (115, 85) is midway between point 1 at (110, 90) and point 2 at (120, 80).
    EXPECT_FALSE(IsWhite(115, 85)); // the polyline between the first two points
    EXPECT_TRUE(IsWhite(170, 30));  // k = 7 is not part of it

    request.startRow = QStringLiteral("a");
    // A non-numeric start row is refused before anything is drawn; with both points and polyline
    // turned off, nothing is chosen.
    EXPECT_EQ(CreateScatterPlot(controller(), request), ScatterResult::BadRows);
    request.startRow = QStringLiteral("1");
    request.points = request.polyline = false;
    EXPECT_EQ(CreateScatterPlot(controller(), request), ScatterResult::NothingChosen);
}

} // namespace
} // namespace veltar
