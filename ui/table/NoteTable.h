#pragma once
// The table page ("テーブル") of the note window: the grid, the table
// formula (its picture button opens the calculator), "計算" filling the
// selected rows with it, and "グラフ" opening the scatter-plot wizard.  Cell
// edits reach the document through the controller as they are made.

#include <QWidget>

class QPushButton;

namespace veltar {

class DocumentController;
class TableGrid;

class NoteTable : public QWidget {
    Q_OBJECT

public:
    NoteTable(DocumentController& controller, QWidget* parent = nullptr);
    TableGrid* grid() const { return grid_; }
    // "計算": fills the selected rows and moves the selection below them.
    void sbCalcClick();
    // "グラフ": the wizard, or the program's message when no slot is free.
    void sbGraphClick();

private:
    void showFormula();

    DocumentController& controller_;
    TableGrid* grid_ = nullptr;
    QPushButton* formula_ = nullptr;
};

} // namespace veltar
