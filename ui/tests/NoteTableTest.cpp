// The table page's widgets: typed cells reach the document, "計算" fills the
// selected rows and moves the selection below them, the clipboard keys, and
// "グラフ" creates the point sequence through the wizard.
#include "ui/table/NoteTable.h"
#include "engine/evaluation/DocumentSlots.h"
#include "ui/calculator/OwnerSend.h"
#include "ui/controller/DocumentController.h"
#include "ui/table/ScatterWizard.h"
#include "ui/table/TableGrid.h"
#include "ui/tests/ControllerFixture.h"
#include "ui/tests/QtPrinting.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace veltar {
namespace {

class NoteTableTest : public testing::ControllerTest {
protected:
    void SetUp() override { SetUpPlane(200, 150, 5); }

    // Types `text` into a cell as the editor does when it commits.
    static void Type(TableGrid& grid, int row, int column, const QString& text) {
        if (!grid.item(row, column)) grid.setItem(row, column, new QTableWidgetItem);
        grid.item(row, column)->setText(text);
    }

    static QString Shown(TableGrid& grid, int row, int column) {
        return grid.item(row, column) ? grid.item(row, column)->text() : QString();
    }
};

TEST_F(NoteTableTest, TypedCellsAndTheFormulaFill) {
    NoteTable note(controller());
    note.show();
    TableGrid& grid = *note.grid();
    Type(grid, 0, 0, QStringLiteral("=2*3"));
    EXPECT_EQ(QString::fromStdU16String(Doc().TableCells.at(1, 1).str), QStringLiteral(" 6"));

    ASSERT_TRUE(
        SendToOwner(controller(), {OwnerKind::TableFormula}, QStringLiteral("j^2"), SendKind::Definition)
            .accepted);
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 3, 2, 3), true);
    note.sbCalcClick();
    EXPECT_EQ(Shown(grid, 2, 3), QStringLiteral(" 4"));
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(grid.currentColumn(), 3);
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.model()->index(3, 3)));

    grid.clearSelection();
    grid.setRangeSelected(QTableWidgetSelectionRange(0, 3, 2, 3), true);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" 0\n 1\n 4"));

    Type(grid, 0, 1, QStringLiteral("1+"));
    EXPECT_TRUE(Doc().TableCells.at(1, 2).str.empty());
    EXPECT_EQ(Shown(grid, 0, 1), QString());
}

TEST_F(NoteTableTest, GraphButtonCreatesThePointSequence) {
    NoteTable note(controller());
    note.show();
    QTimer::singleShot(0, [] {
        auto* wizard = qobject_cast<ScatterWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->OkClick();
    });
    note.sbGraphClick();
    EXPECT_EQ(Doc().Pnt[1].kind, 7);
    EXPECT_EQ(Doc().Pnt[1].Py.TextType, u"Cell(k,2) ");
}

} // namespace
} // namespace veltar
