/*
 * Shows the document's TableCells in a QTableWidget and sends edits back through a TableSheet.
 * Grid rows and columns are 0-based, while the sheet and the selection blocks use 1-based cells.
 * refresh rebuilds the grid from the sheet with refreshing_ set, so its own setText calls are not
 * taken as edits, and every edit, clear, cut or paste is followed by refresh. Keys add copy, cut,
 * paste, undo, Enter to the next row and Delete, and Shift pressed and released alone switches
 * between single and paired column headings.
 */
#include "ui/table/TableGrid.h"

#include "engine/evaluation/DocumentSlots.h"
#include "ui/controller/DocumentController.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace veltar {

namespace {

// Heading letters: one per column from 1 to 10 singly, and one per odd column in pairs.
constexpr char16_t kSingleLetters[] = u"abcdepqrst";
constexpr char16_t kPairLetters[] = u"ABCPQ";

QRect BlockOf(const QTableWidgetSelectionRange& r) {
    // Shifts the 0-based range by one on both axes, with the column in x and the row in y; for
    // example, rows 0 to 2 of column 1 give left 2, top 1 and bottom 3.
    return QRect(QPoint(r.leftColumn() + 1, r.topRow() + 1), QPoint(r.rightColumn() + 1, r.bottomRow() + 1));
}

} // namespace

QString ColumnHeading(int column, bool pairs) {
    const QString number = QString::number(column);
    if (column < 1 || column > 10) return number;
    if (!pairs) return number + u' ' + QChar(kSingleLetters[column - 1]);
    // Traced: column 3 gives "3 c" singly and "3 B" in pairs, since (3-1)/2 is 1; column 4 in
    // pairs shows just "4", and columns outside 1 to 10 show only the number.
    return column % 2 == 1 ? number + u' ' + QChar(kPairLetters[(column - 1) / 2]) : number;
}

TableGrid::TableGrid(DocumentController& controller, QWidget* parent)
    : QTableWidget(parent), controller_(controller), sheet_(controller) {
    setAccessibleName(QStringLiteral("テーブル"));
    refresh();
    connect(this, &QTableWidget::itemChanged, this, &TableGrid::acceptEdit);
    // A replaced document rebuilds the grid from its table.
    connect(&controller_, &DocumentController::documentReplaced, this, &TableGrid::refresh);
}

void TableGrid::refresh() {
    refreshing_ = true;
    const TGTable& table = Doc().TableCells;
    setRowCount(table.rows);
    setColumnCount(table.cols);
    QStringList rowHeadings;
    // Row headings count from 0 while sheet rows count from 1, so sheet row 1 is labelled 0.
    for (int row = 1; row <= table.rows; ++row) rowHeadings << QString::number(row - 1);
    setVerticalHeaderLabels(rowHeadings);
    showHeadings();
    for (int row = 1; row <= table.rows; ++row)
        for (int column = 1; column <= table.cols; ++column) {
            const QString text = sheet_.cellText(row, column);
            QTableWidgetItem* cell = item(row - 1, column - 1);
            // An empty cell without an item gets none, so a sparse table creates few items; an
            // existing item is still overwritten, which blanks cells that became empty.
            if (!cell && text.isEmpty()) continue;
            if (!cell) setItem(row - 1, column - 1, cell = new QTableWidgetItem);
            cell->setText(text);
        }
    refreshing_ = false;
}

void TableGrid::showHeadings() {
    QStringList headings;
    for (int column = 1; column <= columnCount(); ++column) headings << ColumnHeading(column, pairHeadings_);
    setHorizontalHeaderLabels(headings);
}

void TableGrid::setPairHeadings(bool on) {
    pairHeadings_ = on;
    showHeadings();
}

void TableGrid::acceptEdit(QTableWidgetItem* cell) {
    // Ignores the itemChanged signals that refresh's own setText calls raise.
    if (refreshing_) return;
    const int row = cell->row() + 1, column = cell->column() + 1;
    // A rejected value beeps and the current index returns to the cell; the refresh after it
    // restores the sheet's text either way.
    if (!sheet_.setCell(row, column, cell->text())) {
        QApplication::beep();
        // The cursor returns to the cell; the selection stays what the user chose.
        selectionModel()->setCurrentIndex(model()->index(row - 1, column - 1), QItemSelectionModel::NoUpdate);
    }
    refresh();
}

QList<QRect> TableGrid::selectedBlocks() const {
    QList<QRect> blocks;
    for (const QTableWidgetSelectionRange& r : selectedRanges()) blocks << BlockOf(r);
    // With nothing selected, the current cell alone is the block; with no current cell that
    // becomes cell 0,0 in 1-based terms.
    if (blocks.isEmpty()) blocks << QRect(currentColumn() + 1, currentRow() + 1, 1, 1);
    return blocks;
}

QRect TableGrid::selectedCells() const {
    const QList<QRect> blocks = selectedBlocks();
    const QPoint current(currentColumn() + 1, currentRow() + 1);
    for (const QRect& block : blocks)
        if (block.contains(current)) return block;
    // selectedBlocks is never empty, so the last block is always there as the fallback when no
    // block holds the current cell.
    return blocks.last();
}

void TableGrid::copySelection(bool cut) {
    const QRect cells = selectedCells();
    QApplication::clipboard()->setText(
        sheet_.copyText(cells.top(), cells.left(), cells.bottom(), cells.right()));
    if (cut) sheet_.clear(cells.top(), cells.left(), cells.bottom(), cells.right());
    refresh();
}

void TableGrid::moveToNextRow() {
    // Stays put on the last row.
    if (currentRow() + 1 < rowCount()) setCurrentCell(currentRow() + 1, currentColumn());
}

void TableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableWidget::closeEditor(editor, hint);
    // Only an editor closed with SubmitModelCache moves the cursor down a row.
    if (hint == QAbstractItemDelegate::SubmitModelCache) moveToNextRow();
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
    // Any other key pressed while Shift is down clears the flag, so Shift with an arrow does not
    // switch the headings.
    shiftAlone_ = event->key() == Qt::Key_Shift;
    const bool editing = state() == QAbstractItemView::EditingState;
    // Computed before the branches; only Delete uses it.
    const QRect cells = selectedCells();
    if (event->matches(QKeySequence::Copy)) {
        copySelection(false);
    } else if (event->matches(QKeySequence::Cut)) {
        copySelection(true);
    } else if (event->matches(QKeySequence::Paste)) {
        // Pasting starts at the current cell, not at the selection's corner.
        sheet_.paste(currentRow() + 1, currentColumn() + 1, QApplication::clipboard()->text());
        refresh();
    } else if (event->matches(QKeySequence::Undo) && !editing) {
        controller_.undo();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !editing) {
        moveToNextRow();
    } else if (event->key() == Qt::Key_Delete && !editing) {
        sheet_.clear(cells.top(), cells.left(), cells.bottom(), cells.right());
        refresh();
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

void TableGrid::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift && shiftAlone_ && state() != QAbstractItemView::EditingState)
        setPairHeadings(!pairHeadings_);
    shiftAlone_ = false;
    QTableWidget::keyReleaseEvent(event);
}

} // namespace veltar
