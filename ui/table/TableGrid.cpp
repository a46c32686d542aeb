#include "ui/table/TableGrid.h"

#include "engine/evaluation/DocumentSlots.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace veltar {

TableGrid::TableGrid(DocumentController& controller, QWidget* parent)
    : QTableWidget(parent), sheet_(controller) {
    setAccessibleName(QStringLiteral("テーブル"));
    refresh();
    connect(this, &QTableWidget::itemChanged, this, &TableGrid::acceptEdit);
}

void TableGrid::refresh() {
    refreshing_ = true;
    const TGTable& table = Doc().TableCells;
    setRowCount(table.rows);
    setColumnCount(table.cols);
    QStringList rowHeadings;
    for (int row = 1; row <= table.rows; ++row) rowHeadings << QString::number(row - 1);
    setVerticalHeaderLabels(rowHeadings);
    for (int row = 1; row <= table.rows; ++row)
        for (int column = 1; column <= table.cols; ++column) {
            const QString text = sheet_.cellText(row, column);
            QTableWidgetItem* cell = item(row - 1, column - 1);
            if (!cell && text.isEmpty()) continue;
            if (!cell) setItem(row - 1, column - 1, cell = new QTableWidgetItem);
            cell->setText(text);
        }
    refreshing_ = false;
}

void TableGrid::acceptEdit(QTableWidgetItem* cell) {
    if (refreshing_) return;
    const int row = cell->row() + 1, column = cell->column() + 1;
    if (!sheet_.setCell(row, column, cell->text())) {
        QApplication::beep();
        setCurrentCell(row - 1, column - 1);
    }
    refresh();
}

QRect TableGrid::selectedCells() const {
    QRect cells;
    for (const QTableWidgetSelectionRange& r : selectedRanges())
        cells |=
            QRect(QPoint(r.leftColumn() + 1, r.topRow() + 1), QPoint(r.rightColumn() + 1, r.bottomRow() + 1));
    return cells.isValid() ? cells : QRect(currentColumn() + 1, currentRow() + 1, 1, 1);
}

void TableGrid::copySelection(bool cut) {
    const QRect cells = selectedCells();
    QApplication::clipboard()->setText(
        sheet_.copyText(cells.top(), cells.left(), cells.bottom(), cells.right()));
    if (cut) sheet_.clear(cells.top(), cells.left(), cells.bottom(), cells.right());
    refresh();
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
    const QRect cells = selectedCells();
    if (event->matches(QKeySequence::Copy)) {
        copySelection(false);
    } else if (event->matches(QKeySequence::Cut)) {
        copySelection(true);
    } else if (event->matches(QKeySequence::Paste)) {
        sheet_.paste(currentRow() + 1, currentColumn() + 1, QApplication::clipboard()->text());
        refresh();
    } else if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        sheet_.clear(cells.top(), cells.left(), cells.bottom(), cells.right());
        refresh();
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

} // namespace veltar
