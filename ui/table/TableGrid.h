#pragma once
// The grid of the table page: the document's table with row 0 showing the
// column numbers and column 0 the row's j.  An edited cell is accepted as a
// cell text (a refused text puts the old one back and keeps the cell
// current); Delete clears the selection, Ctrl+C / Ctrl+X / Ctrl+V copy, cut
// and paste tab-separated text, Ctrl+A selects all.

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
    // The selected rectangle in table rows and columns (from 1).
    QRect selectedCells() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void acceptEdit(QTableWidgetItem* item);
    void copySelection(bool cut);

    TableSheet sheet_;
    bool refreshing_ = false;
};

} // namespace veltar
