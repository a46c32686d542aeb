#include "engine/evaluation/DocumentSlots.h"

#include "engine/compiler/Compiler.h"

#include <memory>

namespace veltar {

const char16_t PntLetters[25] = u"PQRSTUVABCDEFGHIJKLMNOXY";
const char16_t PrmLetters[17] = u"xyabcdmnpqstuv@k";

void TGTable::create(int tableRows, int tableCols) {
    tableRows = std::max(0, tableRows);
    tableCols = std::max(0, tableCols);
    if (asCreated_ && rows == tableRows && cols == tableCols) return;
    rows = tableRows;
    cols = tableCols;
    cells.assign(std::size_t(rows + 1) * std::size_t(cols + 1), TCell{});
    for (int r = 1; r <= rows; ++r) at(r, 0) = {true, Extended(r), {}};
    for (int c = 1; c <= cols; ++c) at(0, c) = {true, Extended(c), {}};
    asCreated_ = true;
}

DocumentSlots& Doc() {
    static DocumentSlots slots;
    return slots;
}

namespace {

TPointFunction CompiledOrigin() {
    TPointFunction o;
    o.kind = PointKind::Point;
    o.pV.TextType = u"(0,0)";
    o.px.TextType = u"0";
    o.Py.TextType = u"0";
    o.EquationDimension = 2;
    o.PColorNo = kWhite;
    o.canDrag = false;
    o.visible = true;
    o.LabelPos = 0;
    const int origin = kOriginSlot;
    CompileText(o.pV, origin, false);
    CompileText(o.px, origin, false);
    CompileText(o.Py, origin, false);
    o.Caption = std::u16string(1, PointLetter(kOriginSlot));
    return o;
}

TVeltarfunction CompiledNumber(std::u16string_view text) {
    TVeltarfunction f;
    f.TextType = text;
    CompileText(f, mode::Plain, false);
    return f;
}

// The origin and the interval's ends hold only numbers, which compile alike
// in every state: they are compiled once and copied by every reset.
const TPointFunction& Origin() {
    static const TPointFunction origin = CompiledOrigin();
    return origin;
}

const TVeltarfunction& IntervalStart() {
    static const TVeltarfunction start = CompiledNumber(u"-1");
    return start;
}

const TVeltarfunction& IntervalEnd() {
    static const TVeltarfunction end = CompiledNumber(u"1");
    return end;
}

// Returns a slot to a new object's state by ending its life and starting a
// new one in place: the slot frees what it held, as when a new object is
// assigned, without a temporary object built and moved in.
template <typename T> void Renew(T& slot) {
    std::destroy_at(&slot);
    std::construct_at(&slot);
}

} // namespace

void ResetDocumentSlots() {
    DocumentSlots& d = Doc();
    for (auto& u : d.Usr) Renew(u);
    for (auto& y : d.Yfx) Renew(y);
    for (auto& c : d.Cfn) Renew(c);
    for (int n = 0; n <= kPntCount; ++n) {
        Renew(d.Pnt[n]);
        d.Pnt[n].Caption = n ? std::u16string(1, PntLetters[n - 1]) : std::u16string{};
        d.PntValue[n] = TPointValue{};
    }
    d.PntValue[kOriginSlot].id = kOriginSlot;
    d.PntValue[kOriginSlot].kind = PointKind::Point;
    d.PntValue[kOriginSlot].EffectiveX = d.PntValue[kOriginSlot].EffectiveY = true;
    d.Pnt[kOriginSlot] = Origin();
    for (int slot = kFirstPrm; slot <= kLastPrm; ++slot) {
        Renew(d.Prm(slot));
        if (slot == 13 || slot == kFirstPrm) d.Prm(slot).Value = 0;
    }
    d.Interval = Tinterval{};
    d.Interval.Sfunc = IntervalStart();
    d.Interval.Efunc = IntervalEnd();
    d.TableCells.create(kDefaultTableRows, kDefaultTableCols);
    d.TableFormula = TVeltarfunction{};
    d.jValue = MakeUndefined(1);
    d.lValue = MakeUndefined(1);
}

char16_t PointLetter(int slot) {
    if (slot >= 1 && slot <= kPntCount) return PntLetters[slot - 1];
    if (slot == 250) return u'x';
    if (slot == 251) return u'y';
    return u' ';
}

int ParamSlotOfLetter(std::u16string_view text) {
    if (text.size() != 1) return -1;
    for (int slot = 1; slot <= kLastPrm; ++slot)
        if (PrmLetters[slot + 1] == text[0]) return slot;
    return -1;
}

} // namespace veltar
