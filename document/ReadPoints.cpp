// ReadDocument: points and figures, connected figures.

#include "document/Document.h"
#include "document/DocumentSections.h"
#include "document/Letters.h"
#include "document/PenStyles.h"
#include "document/PointForms.h"
#include "document/ReadLimits.h"

namespace veltar {

namespace {

// Version 2.7 inserted the point slots U and V after T: slots and vertex codes
// 6..19 of older files move up by two.
constexpr int kFirstShiftedSlot = 6;
constexpr int kLastShiftedSlot = 19;
constexpr int kInsertedSlots = 2;

int ShiftedSlot(int slot, bool pre27) {
    return pre27 && slot >= kFirstShiftedSlot && slot <= kLastShiftedSlot ? slot + kInsertedSlots : slot;
}

void ShiftListLayout(ObjectListLayout<kPntCount>& layout, int count) {
    for (int slot = std::min(count, kPntCount - kInsertedSlots); slot >= kFirstShiftedSlot; --slot) {
        layout.order[std::size_t(slot + kInsertedSlots)] = layout.order[std::size_t(slot)];
        layout.visible[std::size_t(slot + kInsertedSlots)] = layout.visible[std::size_t(slot)];
    }
    for (int slot = kFirstShiftedSlot; slot < kFirstShiftedSlot + kInsertedSlots; ++slot) {
        layout.order[std::size_t(slot)] = 0;
        layout.visible[std::size_t(slot)] = true;
    }
}

// Empty coordinate and radius texts of a defined point become "0".
void FillEmptyCoordinates(TPointFunction& p) {
    for (TVeltarfunction* f : {&p.px, &p.Py, &p.Pr})
        if (f->TextType.empty()) f->TextType = u'0';
}

void ReadPointTexts(TstringData& s, TPointFunction& p) {
    p.Caption = s.readdata(u"");
    s.readln();
    for (TVeltarfunction* f : {&p.px, &p.Py, &p.Pr, &p.prmLowStr, &p.PrmHighStr}) {
        f->TextType = s.readdata(u"");
        s.readln();
    }
    FillEmptyCoordinates(p);
    p.pV.TextType = VectorFromComponents(p.px.TextType, p.Py.TextType);
}

void ReadPointStyles(TstringData& s, TPointFunction& p) {
    s.read(p.prmChar);
    s.readln(p.prmD);
    s.read(p.PAImage);
    s.readln(p.RAImage);
    for (std::int32_t* colour : {&p.PColorNo, &p.RcolorNo, &p.DcolorNo}) s.read(*colour);
    s.read(p.visible);
    s.read(p.PStyle);
    p.canDrag = s.readdata(true);
    s.read(p.PtnNo);
    s.read(p.Lstyle);
    s.read(p.FigType);
    s.readln(p.prmsync);
    for (std::uint8_t* width : {&p.PWidth, &p.Lwidth, &p.RWidth}) s.read(*width);
    s.read(p.LabelAimage);
    p.candragR = s.readdata(p.canDrag);
    s.readln();
}

void CheckPointRanges(TPointFunction& p) {
    p.kind = InRangeOr(p.kind, 0, kMaxPointKind, PointKind::None);
    p.PStyle = InRangeOr<std::uint8_t>(p.PStyle, 0, 1, 0);
    p.PtnNo = InRangeOr<std::uint8_t>(p.PtnNo, 1, kMaxPatternNumber, 1);
    p.FigType = InRangeOr<std::uint8_t>(p.FigType, 0, 3, 0);
    for (std::uint8_t* width : {&p.PWidth, &p.Lwidth, &p.RWidth})
        *width = InRangeOr<std::uint8_t>(*width, 0, kMaxWidthNumber, 4);
    p.Lstyle = InRangeOr<std::uint8_t>(p.Lstyle, 0, kMaxLineStyle, 1);
    p.LabelPos = InRangeOr<std::uint8_t>(p.LabelPos, 0, 9, 0);
}

// One point entry: the letter line, the kind line and, for a defined kind,
// eight more lines.  The template's defaults fill what is missing.
TPointFunction ReadPointEntry(TstringData& s, char16_t letter) {
    TPointFunction p;
    p.Caption = letter;
    p.PtnNo = 1;
    p.kind = PointKind(std::uint8_t(s.readdata(std::int32_t(0))));
    s.read(p.LabelPos);
    s.readln(p.EquationDimension);
    if (p.kind != PointKind::None) {
        ReadPointTexts(s, p);
        ReadPointStyles(s, p);
    }
    CheckPointRanges(p);
    return p;
}

void ReadPoints(ReadContext& c) {
    SkipLines(c.s, 1);
    auto& layout = TheDocument().panels.pnt;
    const int count = ReadListLine(c.s, layout);
    if (c.pre27) ShiftListLayout(layout, count);
    for (int entry = 1; entry <= count && c.s.Count() > 0; ++entry) {
        const std::u16string letter = c.s.readdata(u"");
        c.s.readln();
        const int position = LetterIndex(letter);
        const int slot = position >= 1 && position <= kPntCount ? ShiftedSlot(position, c.pre27) : 0;
        TPointFunction p = ReadPointEntry(c.s, slot ? PntLetters[slot - 1] : u' ');
        if (slot && !(slot == kOriginSlot && p.kind == PointKind::None))
            Doc().Pnt[std::size_t(slot)] = std::move(p);
    }
    // The origin is always defined: an empty entry for it is dropped, and
    // without an entry it keeps its reset definition.
    FillEmptyCoordinates(Doc().Pnt[kOriginSlot]);
    LeaveSection(c.s);
}

bool IsVertexCode(int code) {
    return (code >= 1 && code <= kPntCount) || code == kXAxisCode || code == kYAxisCode;
}

// Up to 22 codes, ending at the first 0; a code that names no point slot or
// axis ends the list as well.
Tvertex ReadVertices(TstringData& s, bool pre27) {
    Tvertex vertex{};
    for (int k = 0; k < kVertexCodes; ++k) {
        int code = s.readdata(std::int32_t(0));
        code = code == kOriginFileCode ? kOriginSlot : ShiftedSlot(code, pre27);
        if (!IsVertexCode(code)) break;
        vertex[std::size_t(k)] = std::uint8_t(code);
    }
    s.readln();
    return vertex;
}

void ReadSegmentValues(TstringData& s, Tsegment& g) {
    s.read(g.SegType);
    for (std::uint8_t* value : {&g.Lstyle, &g.PtnNo}) s.read(*value);
    s.read(g.Colorno);
    s.read(g.DcolorNo);
    s.read(g.Lwidth);
    for (bool* flag : {&g.AImage, &g.visible, &g.canDrag, &g.LabelAimage}) s.read(*flag);
    s.readln(g.Lstyle2);
    s.read(g.LabelPos);
    g.Caption = s.readdata(u"");
    s.readln();
}

void CheckSegmentRanges(Tsegment& g) {
    g.SegType = InRangeOr(g.SegType, 0, kMaxSegType, FigureType::None);
    g.Lwidth = InRangeOr<std::uint8_t>(g.Lwidth, 0, kMaxWidthNumber, 4);
    g.Lstyle = InRangeOr<std::uint8_t>(g.Lstyle, 0, kMaxLineStyle, 1);
    g.Lstyle2 = InRangeOr<std::uint8_t>(g.Lstyle2, 0, 5, 1);
    g.PtnNo = InRangeOr<std::uint8_t>(g.PtnNo, 1, kMaxPatternNumber, 1);
    g.LabelPos = InRangeOr<std::uint8_t>(g.LabelPos, 0, 9, 0);
}

// The retired figure type 4 is an arrow with its first two vertices
// exchanged (a list of one vertex has nothing to exchange).
void ConvertRetiredType(Tsegment& g) {
    constexpr FigureType kRetiredArrow = FigureType(4);
    if (g.SegType != kRetiredArrow) return;
    g.SegType = FigureType::Arrow;
    if (g.vertex[1] != 0) std::swap(g.vertex[0], g.vertex[1]);
}

// Missing values keep those of the previous figure (0 for the first), except
// Lstyle 1, PtnNo 1, canDrag false and Lstyle2 0.
Tsegment NextSegmentTemplate(const Tsegment& previous) {
    Tsegment g = previous;
    g.Lstyle = 1;
    g.PtnNo = 1;
    g.canDrag = false;
    g.Lstyle2 = 0;
    g.vertex = {};
    g.Caption.clear();
    return g;
}

// What the first figure's missing values are taken from: every number 0,
// every flag false.
Tsegment ZeroSegment() {
    Tsegment g;
    g.SegType = FigureType::None;
    g.Lwidth = g.Lstyle = g.PtnNo = 0;
    g.Colorno = g.DcolorNo = 0;
    g.canDrag = g.visible = false;
    return g;
}

void ReadSegments(ReadContext& c) {
    SkipLines(c.s, 1);
    TSegmentData& segments = TheDocument().Segments;
    segments = TSegmentData{};
    const int count = std::max(0, c.s.readdata(std::int32_t(0)));
    c.s.readln();
    Tsegment previous = ZeroSegment();
    for (int n = 1; n <= count && c.s.Count() > 0; ++n) {
        Tsegment g = NextSegmentTemplate(previous);
        ReadSegmentValues(c.s, g);
        g.vertex = ReadVertices(c.s, c.pre27);
        previous = g;
        CheckSegmentRanges(g);
        ConvertRetiredType(g);
        if (n <= kSegmentCount) segments.Data[std::size_t(n)] = std::move(g);
    }
    segments.lastno = std::min(count, kSegmentCount);
    LeaveSection(c.s);
}

} // namespace

void ReadPointSections(ReadContext& c) {
    ReadPoints(c);
    ReadSegments(c);
}

} // namespace veltar
