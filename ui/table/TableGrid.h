#pragma once
// The grid of the table page: the document's table with row 0 showing the
// column numbers and column 0 the row's j.  An edited cell is accepted as a
// cell text (a refused text puts the old one back and keeps the cell
// current without selecting it).  Keys: Enter moves to the next row (also
// after an edit), F2 edits, Esc drops an edit, Delete clears the selection,
// Ctrl+C / Ctrl+X / Ctrl+V copy, cut and paste tab-separated text, Ctrl+A
// selects all, Ctrl+Z undoes the last change (the document's undo), and
// Shift alone switches the column headings' subscript letters between the
// single columns and the column pairs.  The grid follows the document when
// it is replaced (an undo step).

#include "ui/table/TableSheet.h"

#include <QTableWidget>

namespace veltar {

class TableGrid : public QTableWidget {
    Q_OBJECT

public:
    TableGrid(DocumentController& controller, QWidget* parent = nullptr);

    TableSheet& sheet() { return sheet_; }
    // Shows the document's table again.
    void refresh();
    // The selected blocks in table rows and columns (from 1), each as
    // selected; the current cell alone when nothing is selected.
    QList<QRect> selectedBlocks() const;
    // The block that holds the current cell (else the last one selected).
    QRect selectedCells() const;
    // The column headings show the letters of the column pairs.
    bool pairHeadings() const { return pairHeadings_; }
    void setPairHeadings(bool on);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void acceptEdit(QTableWidgetItem* item);
    void copySelection(bool cut);
    void moveToNextRow();
    void showHeadings();

    DocumentController& controller_;
    TableSheet sheet_;
    bool refreshing_ = false;
    bool pairHeadings_ = false;
    bool shiftAlone_ = false;
};

// A column's heading: its number and, over columns 1..10, the letter that
// names it in a subscript: single columns "a b c d e p q r s t", or the
// pairs starting at columns 1, 3, 5, 7, 9 "A B C P Q".
QString ColumnHeading(int column, bool pairs);

} // namespace veltar
