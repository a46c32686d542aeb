#pragma once
// The table page's logic without its grid widget: accepting a cell text
// (labels, numbers, expressions evaluated with j = row - 1, l = column and
// the neighbour cells as x, y, z, w; a pair fills the next cell too), filling
// selected rows with the table formula, tab-separated copy and paste, and
// the scatter-plot wizard that turns two columns into a point sequence.
// Cells live in the document's table (Doc().TableCells, rows and columns
// from 1); every change goes through the document controller, and each
// user action (a cell, a fill, a paste, a clearing) is one undo snapshot.

#include <QString>
#include <QStringList>

#include <optional>

namespace veltar {

class DocumentController;

// Accepting one text for cell (row, column): the texts to write from that
// cell rightwards (one, or two for a pair), or nothing when refused (an
// expression that does not compile or is undefined).
std::optional<QStringList> AcceptCellText(const QString& text, int row, int column);
// A label: a text starting with "//" or a double quote, never evaluated.
bool IsLabelText(const QString& text);
// A number as a cell shows it: 12 significant digits, a leading blank when it
// starts with a digit or "-".
QString CellNumberText(long double value);

class TableSheet {
public:
    explicit TableSheet(DocumentController& controller) : controller_(controller) {}

    // The stored text of a cell ("" outside the table).
    QString cellText(int row, int column) const;
    // Accepts and writes `text` at (row, column); false when refused.
    bool setCell(int row, int column, const QString& text);
    // Fills rows first..last, columns firstColumn..lastColumn with the table
    // formula; returns the row below the filled block (first when the formula
    // is empty).
    int fillWithFormula(int first, int last, int firstColumn, int lastColumn);
    // The rectangle as lines of tab-separated cell texts.
    QString copyText(int top, int left, int bottom, int right) const;
    // Pastes lines of tab-separated texts from (row, column), clipped to the
    // table; pieces that are refused leave their cells unchanged.
    void paste(int row, int column, const QString& text);
    void clear(int top, int left, int bottom, int right);

private:
    void write(int row, int column, const QStringList& texts);

    DocumentController& controller_;
};

// The wizard's choices (TGwizard1).
struct ScatterRequest {
    int xColumn = 1;
    int yColumn = 2;
    QString startRow = QStringLiteral("1");
    QString endRow = QStringLiteral("100");
    bool points = true;
    bool polyline = true;
    int slot = 0; // a free point slot 1..21
};

enum class ScatterResult { Created, NoFreeSlot, BadRows, NothingChosen };

// The first free point slot 1..21, or 0 when all are in use.
int FreePointSlot();
// Creates the point sequence k -> (Cell(k,x), Cell(k,y)) in request.slot as
// one undoable commit.
ScatterResult CreateScatterPlot(DocumentController& controller, const ScatterRequest& request);

} // namespace veltar
