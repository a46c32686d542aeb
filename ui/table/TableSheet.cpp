/*
 * Turns texts typed or pasted into the table page into stored cell texts, and builds a point
 * sequence from two table columns. AcceptCellText decides what a text becomes, and write stores
 * the result through one controller commit, skipping the commit when nothing differs.
 * fillWithFormula, paste and clear write many cells inside one TableAction gesture.
 * EvaluateForCell sets the document's j and l slots before each evaluation and does not restore
 * them.
 */
#include "ui/table/TableSheet.h"

#include "document/Document.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/values/NumberText.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/calculator/CalculatorValue.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

namespace {

// Value of a cell as an evaluation argument: 0 for row 0, column 0, positions outside the table
// and cells whose text did not parse as a number.
Tvalue CellValue(int row, int column) {
    const TGTable& table = Doc().TableCells;
    if (!table.inRange(row, column) || row == 0 || column == 0) return MakeReal(0);
    const TCell& cell = table.at(row, column);
    return cell.effective ? MakeReal(cell.Value) : MakeReal(0);
}

// Evaluates `f` for cell (row, column) with j, l and the neighbour cells.
Tvalue EvaluateForCell(const TVeltarfunction& f, int row, int column) {
    // Example: cell (4, 5) gets j = 3 and l = 5, and the values of cells (4,1), (4,2), (1,5) and
    // (4,3) as arguments.
    DocumentSlots& doc = Doc();
    doc.jValue = MakeReal(row - 1);
    doc.lValue = MakeReal(column);
    Tvalue result;
    EvalFunction(f, CellValue(row, 1), CellValue(row, 2), result, 0, CellValue(1, column), CellValue(row, 3));
    return result;
}

// A pair gives two texts, Value then Ivalue, for this cell and the one to its right.
QStringList TextsOf(const Tvalue& value) {
    if (value.dimension == 2) return {CellNumberText(value.Value), CellNumberText(value.Ivalue)};
    return {CellNumberText(value.Value)};
}

// Keeps the text as given and caches its number: the cell is effective only when the trimmed text
// parses, else Value is 0. Out-of-range positions are ignored, so the second text of a pair
// written at the last column is dropped.
void StoreCell(int row, int column, const QString& text) {
    TGTable& table = Doc().TableCells;
    if (!table.inRange(row, column) || row == 0 || column == 0) return;
    TCell& cell = table.at(row, column);
    cell.str = text.toStdU16String();
    const std::optional<Extended> number = ParseNumber(text.trimmed().toStdString());
    cell.effective = number.has_value();
    cell.Value = number.value_or(0);
}

// One user action on the table, however many cells it writes: one undo snapshot.
class TableAction {
public:
    // Beginning a gesture here and ending it in the destructor groups every commit made while the
    // object lives; copying is forbidden so each begin has exactly one end.
    explicit TableAction(DocumentController& controller) : controller_(controller) {
        controller_.beginGesture();
    }
    ~TableAction() { controller_.endGesture(); }
    TableAction(const TableAction&) = delete;
    TableAction& operator=(const TableAction&) = delete;

private:
    DocumentController& controller_;
};

} // namespace

bool IsLabelText(const QString& text) {
    return text.startsWith(QStringLiteral("//")) || text.startsWith(u'"');
}

QString CellNumberText(long double value) {
    QString text = NumberText12(value);
    if (!text.isEmpty() && (text[0].isDigit() || text[0] == u'-')) text.prepend(u' ');
    return text;
}

// Cases in order: a label is kept untrimmed; one leading '=' is dropped; a blank body yields one
// empty text that clears the cell; a number is rewritten by CellNumberText; anything else is
// compiled in Plain mode and evaluated for this cell, and is refused when it fails to compile or
// is undefined.
std::optional<QStringList> AcceptCellText(const QString& text, int row, int column) {
    if (IsLabelText(text)) return QStringList{text};
    QString body = text.trimmed();
    if (body.startsWith(u'=')) body = body.mid(1).trimmed();
    if (body.isEmpty()) return QStringList{QString()};
    if (const std::optional<Extended> number = ParseNumber(body.toStdString()))
        return QStringList{CellNumberText(*number)};
    TVeltarfunction f;
    f.TextType = body.toStdU16String();
    if (!CompileText(f, mode::Plain, false)) return std::nullopt;
    const Tvalue value = EvaluateForCell(f, row, column);
    if (!value.effective) return std::nullopt;
    return TextsOf(value);
}

QString TableSheet::cellText(int row, int column) const {
    const TGTable& table = Doc().TableCells;
    if (!table.inRange(row, column) || row == 0 || column == 0) return {};
    return QString::fromStdU16String(table.at(row, column).str);
}

// Retyping the stored texts adds no commit; otherwise one commit stores every text and marks the
// tk::CellsP..Cell and tk::AverageC..QrtlC token ranges and the objects as changed.
void TableSheet::write(int row, int column, const QStringList& texts) {
    bool same = true;
    for (int k = 0; k < texts.size(); ++k) same = same && cellText(row, column + k) == texts[k];
    if (same) return; // nothing to record or draw
    controller_.commit(Change::Table, [&](ChangeTracking& marks) {
        for (int k = 0; k < texts.size(); ++k) StoreCell(row, column + k, texts[k]);
        marks.MarkChangedRange(tk::CellsP, tk::Cell);
        marks.MarkChangedRange(tk::AverageC, tk::QrtlC);
        marks.ObjectsChanged = true;
        return true;
    });
}

bool TableSheet::setCell(int row, int column, const QString& text) {
    const std::optional<QStringList> texts = AcceptCellText(text, row, column);
    if (!texts) return false;
    write(row, column, *texts);
    return true;
}

// When the formula's text or compiled form is empty, nothing is written and first is returned.
// Bounds are clipped to the table; a pair result fills two columns and the loop skips the second.
// Example: last 5 on a 100-row table returns 6, but last 100 returns 100.
int TableSheet::fillWithFormula(int first, int last, int firstColumn, int lastColumn) {
    const TVeltarfunction& formula = Doc().TableFormula;
    if (formula.TextType.empty() || formula.ExecType.empty()) return first;
    const TableAction action(controller_);
    const int rows = Doc().TableCells.rows, columns = Doc().TableCells.cols;
    for (int row = first; row <= std::min(last, rows); ++row)
        for (int column = firstColumn; column <= std::min(lastColumn, columns); ++column) {
            const Tvalue value = EvaluateForCell(formula, row, column);
            const QStringList texts = value.effective ? TextsOf(value) : QStringList{QString()};
            write(row, column, texts);
            column += int(texts.size()) - 1;
        }
    return std::min(last + 1, rows);
}

QString TableSheet::copyText(int top, int left, int bottom, int right) const {
    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column) cells << cellText(row, column);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

// A final newline leaves an empty last line; it is dropped because its single empty piece would
// otherwise clear a cell in the row below the pasted block.
void TableSheet::paste(int row, int column, const QString& text) {
    const TGTable& table = Doc().TableCells;
    const TableAction action(controller_);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (int k = 0; k < lines.size() && row + k <= table.rows; ++k) {
        const QStringList pieces = lines[k].split(u'\t');
        for (int m = 0; m < pieces.size() && column + m <= table.cols; ++m) {
            QString piece = pieces[m];
            // Removing CR makes CR LF lines split like LF ones.
            piece.remove(u'\r');
            setCell(row + k, column + m, piece);
        }
    }
}

// Each cell gets an empty text; cells that are already empty add no commit.
void TableSheet::clear(int top, int left, int bottom, int right) {
    const TableAction action(controller_);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) write(row, column, {QString()});
}

int FreePointSlot() {
    for (int slot = 1; slot < kOriginSlot; ++slot)
        if (Doc().Pnt[slot].kind == PointKind::None) return slot;
    return 0;
}

// Checks run in order: a free slot, row bounds that parse as numbers, then points or polyline
// chosen. Example: columns 1 and 2 give x = Cell(k,1), y = Cell(k,2) and the point
// (Cell(k,1),Cell(k,2)), with k stepping by 1.
ScatterResult CreateScatterPlot(DocumentController& controller, const ScatterRequest& request) {
    if (FreePointSlot() == 0) return ScatterResult::NoFreeSlot;
    if (!ParseNumber(request.startRow.trimmed().toStdString()) ||
        !ParseNumber(request.endRow.trimmed().toStdString()))
        return ScatterResult::BadRows;
    if (!request.points && !request.polyline) return ScatterResult::NothingChosen;
    const int slot = request.slot > 0 ? request.slot : FreePointSlot();
    const std::u16string x = u"Cell(k," + QString::number(request.xColumn).toStdU16String() + u")";
    const std::u16string y = u"Cell(k," + QString::number(request.yColumn).toStdU16String() + u")";
    controller.commit(Change::Definitions, [&](ChangeTracking& marks) {
        TPointFunction& p = Doc().Pnt[slot];
        const TFigureStyle& style = TheDocument().DefaultFigureStyle;
        // A shown part whose default colour is kWhite gets 0x0000FF instead; a part that was not
        // chosen gets kWhite.
        auto visible = [](std::int32_t colour) { return colour == kWhite ? std::int32_t(0x0000FF) : colour; };
        p.kind = PointKind::PointSequence;
        p.px.TextType = x;
        p.Py.TextType = y + u" ";
        p.pV.TextType = u"(" + x + u"," + y + u")";
        p.prmChar = u'k';
        p.prmD = 1;
        p.prmLowStr.TextType = request.startRow.trimmed().toStdU16String();
        p.PrmHighStr.TextType = request.endRow.trimmed().toStdU16String();
        p.PColorNo = request.points ? visible(style.PColorNo) : kWhite;
        p.RcolorNo = request.polyline ? visible(TheDocument().DefaultSegStyle.Colorno) : kWhite;
        // Coordinate texts compile with the slot number as their mode, and the row bounds compile
        // in Plain mode.
        for (TVeltarfunction* f : {&p.px, &p.Py, &p.pV}) CompileText(*f, slot, false);
        CompileText(p.prmLowStr, mode::Plain, false);
        CompileText(p.PrmHighStr, mode::Plain, false);
        marks.DefinitionChanged(TokenOfPointNumber(slot));
        return true;
    });
    return ScatterResult::Created;
}

} // namespace veltar
