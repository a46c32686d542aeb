// The assignments of the script language: parameters, the block's locals,
// points and their parts, and table cells.

#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/values/Numeric.h"
#include "script/LineTypes.h"
#include "script/VarCode.h"
#include "script/runtime/PointText.h"
#include "script/runtime/ScriptFrame.h"
#include "script/runtime/TableCommands.h"

namespace veltar {

namespace {

// Positions 23 and 24 are not document points: assignPoint stores values given to them in the
// block's locals instead of rewriting a definition.
constexpr int kXPoint = 23; // X: the locals x, y
constexpr int kYPoint = 24; // Y: the locals z, w
constexpr int kRadius = 3;

// Dimensions 1 and 255 both pass as a single number; a pair (dimension 2) does not.
bool IsNumber(const Tvalue& v) {
    return v.dimension == 1 || v.dimension == 255;
}

// The type rule of a point assignment; false refuses the value.
bool FitPointValue(int component, Tvalue& v) {
    // In complex mode every component except the radius takes any value once it is promoted to
    // complex, and the radius refuses only pairs. Outside that mode the whole point needs a pair
    // and each single component a number.
    if (Settings().ComplexMode) {
        if (component == kRadius) return v.dimension != 2;
        v = PromoteComplex(v);
        return true;
    }
    return component == varcode::WholePoint ? v.dimension == 2 : IsNumber(v);
}

// Replaces the function's text and compiles it again for point `point`, so the new text takes
// effect at once.
void SetText(TVeltarfunction& f, const QString& text, int point) {
    f.TextType = text.toStdU16String();
    CompileText(f, point, false);
}

QString PairText(const QString& x, const QString& y) {
    return u'(' + x + u',' + y + u')';
}

// The old x and y texts are read before anything changes, so setting only x or only y also
// rebuilds the pair text pV from the new part and the other old part. For example, old texts "1"
// and "2" with component 2 and "5" give pV "(1,5)". The radius touches only Pr.
void WritePoint(int n, int component, const QString& tx, const QString& ty) {
    TPointFunction& p = Doc().Pnt[std::size_t(n)];
    const QString oldX = QString::fromStdU16String(p.px.TextType);
    const QString oldY = QString::fromStdU16String(p.Py.TextType);
    switch (component) {
    case 1:
        SetText(p.px, tx, n);
        SetText(p.pV, PairText(tx, oldY), n);
        break;
    case 2:
        SetText(p.Py, tx, n);
        SetText(p.pV, PairText(oldX, tx), n);
        break;
    case kRadius:
        SetText(p.Pr, tx, n);
        break;
    default:
        SetText(p.px, tx, n);
        SetText(p.Py, ty, n);
        SetText(p.pV, PairText(tx, ty), n);
        break;
    }
}

// Expressions that read the table are computed again.
ScriptMarks TableMarks() {
    // Every token code set in tableRelated is listed, together with the table flag.
    ScriptMarks marks;
    const TokenSet& tokens = Classes().tableRelated;
    for (std::size_t code = 0; code < tokens.size(); ++code)
        if (tokens.test(code)) marks.names.push_back(int(code));
    marks.table = true;
    return marks;
}

} // namespace

void ScriptRuntime::assign(Frame& frame, const Tlineset& line) {
    // A first expression named "Popvalue" takes the value from the block's own stack; otherwise
    // expression 0 is evaluated as the right side.
    const bool fromStack = !line.gfunc.empty() && line.gfunc[0].TextType == u"Popvalue";
    Tvalue v = fromStack ? frame.stack.pop() : value(frame, line, 0);
    const int code = line.parameter;
    if (code >= 1 && code <= kLastPrm) {
        // An undefined value leaves the parameter unchanged.
        if (v.effective) host_.setParameterValue(code, v.Value);
    } else if (code >= varcode::LocalX && code <= varcode::LocalW) {
        // A local always holds dimension 1, even when a pair was assigned; only the real part is
        // kept.
        v.dimension = 1;
        frame.locals[std::size_t(code - varcode::LocalX)] = v;
    } else if (code == varcode::PointByNumber) {
        const Tvalue i = value(frame, line, 1);
        // Only 0.5 ≤ i ≤ 22.5 is accepted, which rounds to points 1..22, so X and Y cannot be
        // reached by number.
        if (!i.effective || i.Value < 0.5L || i.Value > 22.5L) return;
        const Tvalue k = value(frame, line, 2);
        if (!k.effective) return;
        // k rounds half up and 0 selects the whole point; for example, k = 2.4 gives 2, the y
        // part.
        int component = RoundHalfUp(k.Value);
        if (component == 0) component = varcode::WholePoint;
        if (component < 1 || component > 4) return;
        assignPoint(frame, component, RoundHalfUp(i.Value), v);
    } else if (code >= varcode::Cells && code <= varcode::CellP) {
        assignCell(frame, line, v);
    } else if (code >= varcode::ComponentStep) {
        // The code splits into component and point; for example, 2005 gives component 2 (y) of
        // point 5.
        assignPoint(frame, code / varcode::ComponentStep, code % varcode::ComponentStep, v);
    }
}

void ScriptRuntime::assignPoint(Frame& frame, int component, int n, Tvalue v) {
    if (component < 1 || component > 4 || n < 1 || n > kYPoint || !FitPointValue(component, v)) return;
    // X fills x and y, and Y fills z and w, each from the real and the imaginary part. An
    // undefined value makes both locals undefined.
    if (n == kXPoint || n == kYPoint) {
        const std::size_t first = n == kXPoint ? 0 : 2;
        frame.locals[first] = v.effective ? MakeReal(v.Value) : MakeUndefined(1);
        frame.locals[first + 1] = v.effective ? MakeReal(v.Ivalue) : MakeUndefined(1);
        return;
    }
    // For a document point, an undefined value leaves its definition as it was.
    if (!v.effective) return;
    const QString tx = PointNumberText(v.Value);
    const QString ty = PointNumberText(v.Ivalue);
    ScriptMarks marks;
    marks.names.push_back(TokenOfPointNumber(n));
    marks.points = true;
    host_.editDocument(marks, [&] { WritePoint(n, component, tx, ty); });
    // Records the point, so that the next Refresh or draw reports its row to showParameters.
    pointEdited_[std::size_t(n)] = true;
}

void ScriptRuntime::assignCell(Frame& frame, const Tlineset& line, Tvalue v) {
    const int code = line.parameter;
    Tvalue row = value(frame, line, 1);
    const Tvalue col = value(frame, line, 2);
    if (!row.effective || !col.effective) return;
    // Cell and CellP count rows from one further on, so Cell(0, j) addresses the same row as
    // Cells(1, j).
    if (code == varcode::Cell || code == varcode::CellP) row.Value += 1;
    const TGTable& table = Doc().TableCells;
    // The bounds allow -0.5..rows + 0.5, so the half-up rounding below yields 0..rows (row 3.4 of
    // 3 rows gives 3). Anything outside does nothing.
    if (row.Value < -0.5L || row.Value > table.rows + 0.5L || col.Value < -0.5L ||
        col.Value > table.cols + 0.5L)
        return;
    // CellsP needs a pair; any other value is written as undefined.
    if (code == varcode::CellsP && v.dimension != 2) v = MakeUndefined(1);
    const int r = RoundHalfUp(row.Value);
    const int c = RoundHalfUp(col.Value);
    host_.editDocument(TableMarks(), [&] { SetCellValue(Doc().TableCells, r, c, v); });
}

void ScriptRuntime::tableCommand(const Tlineset& line, const Frame& frame) {
    // The arguments are evaluated inside the edit, one at a time, as each command asks for them.
    auto arg = [&](int k) { return value(frame, line, k); };
    host_.editDocument(TableMarks(), [&] {
        TGTable& table = Doc().TableCells;
        switch (line.Stype) {
        case lt::ClrColumn:
            ClrColumn(table, arg(0));
            break;
        case lt::TrimColumn:
            TrimColumn(table, arg(0));
            break;
        case lt::TrimColumns:
            TrimColumns(table, arg(0), arg(1));
            break;
        case lt::SortColumn:
        case lt::SortDesColumn:
            SortColumn(table, arg(0), line.Stype == lt::SortDesColumn);
            break;
        case lt::ClrCells:
            ClrCells(table, arg(0), arg(1), arg(2), arg(3));
            break;
        default:
            // Among the types executeMore sends here, only ClrAllCells reaches this branch.
            ClrAllCells(table);
            break;
        }
    });
}

} // namespace veltar
