// The table page's widgets: typed cells reach the document, "計算" fills the
// selected rows and moves the selection below them, the clipboard keys, and
// "グラフ" creates the point sequence through the wizard.
#include "ui/table/NoteTable.h"
#include "document/UndoRing.h"
#include "engine/evaluation/DocumentSlots.h"
#include "ui/calculator/OwnerSend.h"
#include "ui/controller/DocumentController.h"
#include "ui/table/ScatterWizard.h"
#include "ui/table/TableGrid.h"
#include "ui/table/TableMemory.h"
#include "ui/tests/ControllerFixture.h"
#include "ui/tests/QtPrinting.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace veltar {
namespace {

// Drives the table page's widgets on a controller with a 200 by 150 plane: typed cells, the fill
// formula sent through SendToOwner, the 計算 and グラフ buttons, grid keys, undo and remembered layout.
// Grid rows and columns count from 0, while Doc().TableCells is addressed from 1, so grid cell
// (0,0) is TableCells (1,1). Formula results show that j is the zero-based grid row: j+10 fills
// grid rows 0 to 2 with 10, 11 and 12. ResetTableMemory in SetUp keeps widths and the current cell
// remembered by an earlier NoteTable from leaking between tests.
class NoteTableTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        SetUpPlane(200, 150, 5);
        ResetTableMemory();
    }

    void SetFormula(const char* text) {
        // The definition must be accepted; otherwise a later fill would run without the intended
        // formula.
        ASSERT_TRUE(SendToOwner(controller(), {OwnerKind::TableFormula}, QString::fromUtf8(text),
                                SendKind::Definition)
                        .accepted);
    }

    // Types `text` into a cell as the editor does when it commits.
    static void Type(TableGrid& grid, int row, int column, const QString& text) {
        // A cell that was never typed into has no item yet, so one is created before setting the
        // text that the grid treats as a committed edit.
        if (!grid.item(row, column)) grid.setItem(row, column, new QTableWidgetItem);
        grid.item(row, column)->setText(text);
    }

    static QString Shown(TableGrid& grid, int row, int column) {
        // A cell with no item shows an empty string.
        return grid.item(row, column) ? grid.item(row, column)->text() : QString();
    }
};

TEST_F(NoteTableTest, TypedCellsAndTheFormulaFill) {
    NoteTable note(controller());
    note.show();
    TableGrid& grid = *note.grid();
    Type(grid, 0, 0, QStringLiteral("=2*3"));
    // The result is stored with a leading space, as numbers are shown throughout these tests.
    EXPECT_EQ(QString::fromStdU16String(Doc().TableCells.at(1, 1).str), QStringLiteral(" 6"));

    ASSERT_TRUE(
        SendToOwner(controller(), {OwnerKind::TableFormula}, QStringLiteral("j^2"), SendKind::Definition)
            .accepted);
    // Grid rows 0 to 2 of column 3 are selected, so j^2 fills them with 0, 1 and 4.
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 3, 2, 3), true);
    note.sbCalcClick();
    EXPECT_EQ(Shown(grid, 2, 3), QStringLiteral(" 4"));
    // After the fill the current cell moves to the row just below the block in the same column,
    // and that cell becomes selected.
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 3);
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.model()->index(3, 3)));

    grid.clearSelection();
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 3, 2, 3), true);
    // Ctrl+C copies the selected column from top to bottom, one value per line.
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" 0\n 1\n 4"));

    // "1+" is refused: the document cell stays empty and the grid clears the typed text.
    Type(grid, 0, 1, QStringLiteral("1+"));
    EXPECT_TRUE(Doc().TableCells.at(1, 2).str.empty());
    EXPECT_EQ(Shown(grid, 0, 1), QString());
}

TEST_F(NoteTableTest, GraphButtonCreatesThePointSequence) {
    NoteTable note(controller());
    note.show();
    // The wizard is modal, so sbGraphClick blocks in its event loop. The zero-delay timer fires
    // inside that loop and presses OK; the ASSERT only leaves the lambda.
    QTimer::singleShot(0, [] {
        auto* wizard = qobject_cast<ScatterWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->OkClick();
    });
    note.sbGraphClick();
    EXPECT_EQ(Doc().Pnt[1].kind, PointKind::PointSequence);
    // The new point sequence takes its y from column 2, indexed by k.
    EXPECT_EQ(Doc().Pnt[1].Py.TextType, u"Cell(k,2) ");
}

// A refused edit puts the cursor back on its cell but leaves the block the
// user chose selected: "計算" fills that block, not the refused cell's column.
TEST_F(NoteTableTest, FillAfterARefusedEditCoversOnlyTheChosenBlock) {
    NoteTable note(controller());
    note.show();
    TableGrid& grid = *note.grid();
    SetFormula("j+10");
    grid.clearSelection();
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 4, 2, 4), true);
    // NoUpdate moves the current cell to the top of the block without changing the selection.
    grid.setCurrentCell(0, 4, QItemSelectionModel::NoUpdate);
    // The refused edit at (1,1) pulls the current cell there, away from the block.
    Type(grid, 1, 1, QStringLiteral("1/"));
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 1);
    note.sbCalcClick();
    // Grid column 4 is TableCells column 5, and j+10 for grid rows 0 to 2 gives row+9. Columns 1
    // to 4, including the refused cell's column, must stay empty.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(QString::fromStdU16String(Doc().TableCells.at(row, 5).str),
                  QStringLiteral(" ") + QString::number(row + 9))
            << row;
        for (int column = 1; column <= 4; ++column)
            EXPECT_TRUE(Doc().TableCells.at(row, column).str.empty()) << row << "," << column;
    }
    // The cursor ends below the chosen block, at grid row 3, column 4.
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 4);
}

TEST_F(NoteTableTest, TableEditsAreUndoneOneActionAtATime) {
    NoteTable note(controller());
    note.show();
    TableGrid& grid = *note.grid();
    // lastpt marks the undo ring's position, so the count of snapshots added can be checked.
    const int recorded = UndoRing().lastpt();
    Type(grid, 0, 0, QStringLiteral("5"));
    SetFormula("j*2");
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 1, 3, 1), true);
    grid.setCurrentCell(0, 1, QItemSelectionModel::NoUpdate);
    note.sbCalcClick();
    EXPECT_EQ(QString::fromStdU16String(Doc().TableCells.at(4, 2).str), QStringLiteral(" 6"));
    EXPECT_EQ(UndoRing().lastpt(), recorded + 3); // the cell, the formula, the fill

    grid.setFocus();
    // Ctrl+Z on the focused grid undoes only the last action, the fill; the typed 5 remains.
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Doc().TableCells.at(4, 2).str.empty());
    EXPECT_TRUE(Shown(grid, 3, 1).isEmpty());
    EXPECT_EQ(Shown(grid, 0, 0).trimmed(), QStringLiteral("5"));

    grid.clearSelection();
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
    // Delete clears the selected cell in the document, and the controller's undo brings the 5 back
    // into the grid.
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_TRUE(Doc().TableCells.at(1, 1).str.empty());
    controller().undo();
    EXPECT_EQ(Shown(grid, 0, 0).trimmed(), QStringLiteral("5"));
}

TEST_F(NoteTableTest, KeysOfTheGrid) {
    NoteTable note(controller());
    note.show();
    TableGrid& grid = *note.grid();
    grid.setFocus();
    grid.setCurrentCell(2, 3);
    // Return moves down one row in the same column; on the last row the cursor stays put.
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 3);
    grid.setCurrentCell(grid.rowCount() - 1, 0);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentRow(), grid.rowCount() - 1);

    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("1 a"));
    EXPECT_EQ(grid.horizontalHeaderItem(9)->text(), QStringLiteral("10 t"));
    // Each Shift press toggles the paired headings. While they are on, odd columns show an
    // upper-case letter and even columns show only the number.
    QTest::keyClick(&grid, Qt::Key_Shift);
    EXPECT_TRUE(grid.pairHeadings());
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("1 A"));
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(grid.horizontalHeaderItem(8)->text(), QStringLiteral("9 Q"));
    QTest::keyClick(&grid, Qt::Key_Shift);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("1 a"));
}

TEST_F(NoteTableTest, ColumnWidthsAndTheCurrentCellAreRemembered) {
    {
        NoteTable note(controller());
        // The width and the current cell are set on a NoteTable that is destroyed at the end of
        // this block, and a new one on the same controller must restore both.
        note.grid()->setColumnWidth(2, 151);
        note.grid()->setCurrentCell(4, 2);
    }
    NoteTable again(controller());
    EXPECT_EQ(again.grid()->columnWidth(2), 151);
    EXPECT_EQ(again.grid()->currentRow(), 4);
    EXPECT_EQ(again.grid()->currentColumn(), 2);
}

} // namespace
} // namespace veltar
