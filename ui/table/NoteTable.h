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
    // Remembers the column widths and the current cell for the next opening.
    ~NoteTable() override;
    TableGrid* grid() const { return grid_; }
    // "計算": fills the selected blocks and moves the selection below the
    // block of the current cell; one undo step.
    void sbCalcClick();
    // "グラフ": the wizard, or the program's message when no slot is free.
    void sbGraphClick();

private:
    void showFormula();
    void recall();
    void remember() const;

    DocumentController& controller_;
    TableGrid* grid_ = nullptr;
    QPushButton* formula_ = nullptr;
};

} // namespace veltar
