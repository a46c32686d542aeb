// WriteDocument, first half: header, background picture and the object
// sections (user functions, graphs, implicit functions, points, connected
// figures, parameters).

#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/DocumentSections.h"
#include "document/DocumentText.h"
#include "document/TextUtil.h"

#include <QFileInfo>

#include <algorithm>

namespace veltar {

namespace {

void WriteSeparator(TstringData& s) {
    s.writeln(kSeparatorLine);
}

// The version line, then "[Don't Edit]" with 3.14 on one line, then the separator.
void WriteHeader(TstringData& s) {
    s.writeln(kVersionText);
    s.write(u"[Don't Edit]");
    s.writeln(Extended(3.14L));
    WriteSeparator(s);
}

void WriteBackground(TstringData& s) {
    const Document& d = TheDocument();
    s.writeln(u"BGstretchOn BGfile");
    // BGMode is written only while stretching is on, otherwise 0.
    s.write(d.BGStretchOn ? d.options.BGMode : 0);
    // Trimmed as the reader trims it, so that it reads back unchanged.
    s.writeln(TrimBlanks(FromQString(QFileInfo(d.BGfile).fileName())));
    WriteSeparator(s);
}

// The count line of a slot list: N, the N list positions, the N row flags.
template <class Layout> void WriteListLine(TstringData& s, int count, const Layout& layout) {
    // The layout's order and visible arrays must reach index count.
    s.write(count);
    for (int slot = 1; slot <= count; ++slot) s.write(layout.order[std::size_t(slot)]);
    for (int slot = 1; slot <= count; ++slot) s.write(bool(layout.visible[std::size_t(slot)]));
    s.writeln();
}

// Returns the highest used slot, so unused slots below it are written too: with slots 2 and 5 used
// the count is 5 and slots 1..5 are written; with none it is 0.
template <class Slots, class IsUsed> int HighestUsed(const Slots& records, int last, IsUsed used) {
    for (int slot = last; slot >= 1; --slot)
        if (used(records[std::size_t(slot)])) return slot;
    return 0;
}

void WriteUserFunctions(TstringData& s) {
    const int count = HighestUsed(Doc().Usr, kUsrCount, [](const TVeltarfunction& f) { return !f.empty(); });
    s.writeln(u"UserFunction");
    WriteListLine(s, count, TheDocument().panels.usr);
    for (int slot = 1; slot <= count; ++slot) s.writeln(Doc().Usr[std::size_t(slot)]);
    WriteSeparator(s);
}

bool HasEquation(const TEquationFunction& e) {
    return !e.equation.empty();
}

void WriteGraphs(TstringData& s) {
    const int count = HighestUsed(Doc().Yfx, kYfxCount, HasEquation);
    s.writeln(u"y = f(x)");
    WriteListLine(s, count, TheDocument().panels.yfx);
    for (int slot = 1; slot <= count; ++slot) {
        const TEquationFunction& y = Doc().Yfx[std::size_t(slot)];
        s.writeln(y.equation);
        s.write(y.AImage);
        s.write(y.Colorno);
        s.write(y.Lwidth);
        s.write(y.visible);
        s.writeln(y.Lstyle);
    }
    WriteSeparator(s);
}

void WriteImplicitFunctions(TstringData& s) {
    const int count = HighestUsed(Doc().Cfn, kCfnCount, HasEquation);
    s.writeln(u"0 = f(x,y)");
    WriteListLine(s, count, TheDocument().panels.cfn);
    for (int slot = 1; slot <= count; ++slot) {
        const TEquationFunction& c = Doc().Cfn[std::size_t(slot)];
        // The text written is equationO, while the count above tests equation.
        s.writeln(c.equationO);
        s.write(c.AImage);
        s.write(c.Colorno);
        s.write(c.Lwidth);
        s.write(true);
        s.write(c.HptnNo);
        s.write(c.visible);
        s.write(c.BdrNo);
        s.write(c.Lstyle);
        s.writeln(std::u16string(1, c.LocusPointchar));
    }
    WriteSeparator(s);
}

void WritePointDefinition(TstringData& s, int slot) {
    const TPointFunction& p = Doc().Pnt[std::size_t(slot)];
    // The flags come from the hook at write time; the default hook reads canDrag and candragR from
    // the slot.
    const PointDragFlags drag = Hooks().pointDragFlags(slot);
    s.writeln(p.Caption);
    for (const TVeltarfunction* f : {&p.px, &p.Py, &p.Pr, &p.prmLowStr, &p.PrmHighStr}) s.writeln(*f);
    s.write(std::u16string(1, p.prmChar));
    s.writeln(p.prmD);
    s.write(p.PAImage);
    s.writeln(p.RAImage);
    for (std::int32_t colour : {p.PColorNo, p.RcolorNo, p.DcolorNo}) s.write(colour);
    s.write(p.visible);
    s.write(p.PStyle);
    s.write(drag.position);
    s.write(p.PtnNo);
    s.write(p.Lstyle);
    s.write(p.FigType);
    s.writeln(p.prmsync);
    for (std::uint8_t width : {p.PWidth, p.Lwidth, p.RWidth}) s.write(width);
    s.write(p.LabelAimage);
    s.writeln(drag.radius);
}

void WritePoints(TstringData& s) {
    const int count =
        HighestUsed(Doc().Pnt, kPntCount, [](const TPointFunction& p) { return p.kind != PointKind::None; });
    s.writeln(u"Point");
    WriteListLine(s, count, TheDocument().panels.pnt);
    for (int slot = 1; slot <= count; ++slot) {
        const TPointFunction& p = Doc().Pnt[std::size_t(slot)];
        // PntLetters is indexed from 0, so slot 1 takes its first letter.
        s.writeln(std::u16string(1, PntLetters[slot - 1]));
        s.write(p.kind);
        s.write(p.LabelPos);
        s.writeln(p.EquationDimension);
        // Unused slots below the count get only their letter and kind line.
        if (p.kind != PointKind::None) WritePointDefinition(s, slot);
    }
    WriteSeparator(s);
}

void WriteSegment(TstringData& s, const Tsegment& g) {
    s.write(g.SegType);
    for (int value : {g.Lstyle, g.PtnNo}) s.write(value);
    s.write(g.Colorno);
    s.write(g.DcolorNo);
    s.write(g.Lwidth);
    for (bool flag : {g.AImage, g.visible, g.canDrag, g.LabelAimage}) s.write(flag);
    s.writeln(g.Lstyle2);
    s.write(g.LabelPos);
    s.writeln(g.Caption);
    for (int k = 0; k < kVertexCodes; ++k)
        s.write(g.vertex[std::size_t(k)] == kOriginSlot ? kOriginFileCode : g.vertex[std::size_t(k)]);
    s.writeln();
}

// Unfinished figures at the end (fewer than two vertices) are left out: the
// one under construction, and any a damaged file left behind it, so that
// writing what was read gives the same text again.
int FinishedSegmentCount(const TSegmentData& segments) {
    // lastno is clamped to 0..kSegmentCount first; with lastno 4 and figure 4 holding one vertex,
    // 3 figures are written.
    int count = std::clamp(segments.lastno, 0, kSegmentCount);
    while (count > 0 && VertexCount(segments.Data[std::size_t(count)].vertex) < 2) --count;
    return count;
}

void WriteSegments(TstringData& s) {
    const TSegmentData& segments = TheDocument().Segments;
    const int count = FinishedSegmentCount(segments);
    s.writeln(u"Segments");
    s.writeln(count);
    for (int n = 1; n <= count; ++n) WriteSegment(s, segments.Data[std::size_t(n)]);
    WriteSeparator(s);
}

void WriteParameters(TstringData& s) {
    const auto& layout = TheDocument().panels.prm;
    s.writeln(u"paramater");
    // Every parameter slot is written, used or not, unlike the object lists.
    s.writeln(kParamCount);
    for (int slot = 1; slot <= kParamCount; ++slot) {
        const Tparam& p = Doc().Prm(slot);
        s.write(p.Value);
        s.writeln(false);
        s.write(p.variable);
        s.write(p.Dsum);
        s.write(p.Delta);
        s.write(bool(layout.visible[std::size_t(slot)]));
        s.write(layout.order[std::size_t(slot)]);
        s.write(p.Defmode);
        s.writeln(p.Defprm.TextType);
    }
    s.write(1);
    s.write(1);
    s.writeln(Extended(TheDocument().options.PrmRepeatInterval));
    WriteSeparator(s);
}

} // namespace

void WriteDocument(TstringData& store) {
    // The hook runs first so that list order, group positions and sticker places are in the
    // document before any section reads them.
    Hooks().documentWriting();
    // Cleared so the store holds only this document.
    store.Clear();
    WriteHeader(store);
    WriteBackground(store);
    WriteUserFunctions(store);
    WriteGraphs(store);
    WriteImplicitFunctions(store);
    WritePoints(store);
    WriteSegments(store);
    WriteParameters(store);
    // The sections follow the order in which the reader expects them.
    WriteSettingSections(store);
    WriteTextSections(store);
}

} // namespace veltar
