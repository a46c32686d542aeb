/*
 * Builds the table page: a toolbar with the formula, calc and graph buttons above a TableGrid. The
 * formula button opens the calculator for the table formula and shows the formula again once the
 * call returns. Calc fills each selected block inside one controller gesture and moves the
 * selection below, and graph opens the scatter wizard when a point slot is free. Column widths and
 * the current cell are restored from RememberedTable at construction and stored back by the
 * destructor.
 */
#include "ui/table/NoteTable.h"

#include "engine/evaluation/DocumentSlots.h"
#include "ui/ShowMsg.h"
#include "ui/calculator/CalcForm.h"
#include "ui/controller/DocumentController.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/table/ScatterWizard.h"
#include "ui/table/TableGrid.h"
#include "ui/table/TableMemory.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltar {

NoteTable::NoteTable(DocumentController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Cell(j,l)="), this);
    formula_ = NamedButton(QString(), this);
    caption->setBuddy(formula_);
    formula_->setAccessibleName(QStringLiteral("Cell(j,l)="));
    auto* calc = NamedButton(QStringLiteral("計算"), this);
    calc->setToolTip(QStringLiteral("式を計算して選択セルに代入する"));
    auto* graph = NamedButton(QStringLiteral("グラフ"), this);
    graph->setToolTip(QStringLiteral("散布図作成"));
    tools->addWidget(caption);
    tools->addWidget(formula_, 1);
    tools->addWidget(calc);
    tools->addWidget(graph);
    layout->addLayout(tools);
    grid_ = new TableGrid(controller, this);
    layout->addWidget(grid_);
    // The grid's corner button selects every cell and shows no text.
    for (QAbstractButton* corner : grid_->findChildren<QAbstractButton*>())
        corner->setAccessibleName(QStringLiteral("すべて選択"));

    connect(formula_, &QPushButton::clicked, this, [this] {
        OpenCalculatorFor(controller_, {OwnerKind::TableFormula}, this);
        // Called right after OpenCalculatorFor returns, so the button shows the formula as it
        // stands at that moment.
        showFormula();
    });
    connect(calc, &QPushButton::clicked, this, &NoteTable::sbCalcClick);
    connect(graph, &QPushButton::clicked, this, &NoteTable::sbGraphClick);
    showFormula();
    // Runs after the grid exists and has been filled by its constructor, so the widths and cell
    // apply to real columns.
    recall();
}

NoteTable::~NoteTable() {
    remember();
}

void NoteTable::recall() {
    const TableMemory& memory = RememberedTable();
    // Bounded by both lengths: stored widths beyond the grid's columns are ignored, and extra grid
    // columns keep their own width.
    for (int column = 0; column < memory.columnWidths.size() && column < grid_->columnCount(); ++column)
        grid_->setColumnWidth(column, memory.columnWidths[column]);
    // The cursor returns to its cell; nothing is selected until the user selects.
    grid_->selectionModel()->setCurrentIndex(
        grid_->model()->index(memory.currentCell.y(), memory.currentCell.x()), QItemSelectionModel::NoUpdate);
}

void NoteTable::remember() const {
    TableMemory& memory = RememberedTable();
    memory.columnWidths.clear();
    for (int column = 0; column < grid_->columnCount(); ++column)
        memory.columnWidths << grid_->columnWidth(column);
    // Qt reports -1 when there is no current cell; the clamp stores cell 0,0 instead.
    memory.currentCell = QPoint(std::max(grid_->currentColumn(), 0), std::max(grid_->currentRow(), 0));
}

void NoteTable::showFormula() {
    const QString text = QString::fromStdU16String(Doc().TableFormula.TextType);
    formula_->setText(text);
    formula_->setAccessibleDescription(text);
}

void NoteTable::sbCalcClick() {
    // The block holding the current cell, in 1-based sheet coordinates.
    const QRect cells = grid_->selectedCells();
    // below starts at the block's top, so an unchanged value after the loop means the selection
    // stays where it is.
    int below = cells.top();
    controller_.beginGesture(); // every selected block filled is one action
    for (const QRect& block : grid_->selectedBlocks()) {
        const int next =
            grid_->sheet().fillWithFormula(block.top(), block.bottom(), block.left(), block.right());
        // Only the block with the current cell decides where the selection goes.
        if (block == cells) below = next;
    }
    controller_.endGesture();
    grid_->refresh();
    if (below == cells.top()) return;
    // The sheet is 1-based and the model 0-based: if fillWithFormula returns 6 for rows 3 to 5,
    // model row 5 (sheet row 6, just below) is selected across the block's columns.
    const QModelIndex first = grid_->model()->index(below - 1, cells.left() - 1);
    const QModelIndex last = grid_->model()->index(below - 1, cells.right() - 1);
    grid_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    grid_->selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void NoteTable::sbGraphClick() {
    // A zero from FreePointSlot means no slot is free, so the message replaces the wizard.
    if (FreePointSlot() == 0) {
        ShowMsg(QStringLiteral("これ以上，図形を追加することはできません"), MsgKind::Warning, MsgButtons::Ok);
        return;
    }
    ScatterWizard wizard(controller_, this);
    // Modal; its created slot is not read here.
    wizard.exec();
}

} // namespace veltar
