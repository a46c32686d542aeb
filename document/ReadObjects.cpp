// ReadDocument: background, user functions, graphs and implicit functions.

#include "document/Document.h"
#include "document/DocumentSections.h"
#include "document/PenStyles.h"
#include "document/ReadLimits.h"
#include "document/TextUtil.h"

namespace veltar {

namespace {

void ReadBackground(ReadContext& c) {
    Document& d = TheDocument();
    SkipLines(c.s, 1);
    // Any nonzero background mode turns stretching on.
    c.s.read(d.options.BGMode);
    d.BGfile = ToQString(c.s.readdata(u""));
    d.BGStretchOn = d.options.BGMode != 0;
    LeaveSection(c.s);
}

void ReadUserFunctions(ReadContext& c) {
    SkipLines(c.s, 1);
    // Entries past kUsrCount are still read, which keeps the reader on the right lines, but they
    // are discarded; the loop stops when the text runs out.
    const int count = ReadListLine(c.s, TheDocument().panels.usr);
    for (int slot = 1; slot <= count && c.s.Count() > 0; ++slot) {
        const std::u16string text = c.s.readdata(u"");
        c.s.readln();
        if (slot <= kUsrCount) Doc().Usr[std::size_t(slot)].TextType = text;
    }
    LeaveSection(c.s);
}

void CheckEquationRanges(TEquationFunction& e) {
    // Values out of range fall back to width 4, line style 1, hatch pattern 1 and border 0.
    e.Lwidth = InRangeOr<std::uint8_t>(e.Lwidth, 0, kMaxWidthNumber, 4);
    e.Lstyle = InRangeOr<std::uint8_t>(e.Lstyle, 0, kMaxLineStyle, 1);
    e.HptnNo = InRangeOr<std::uint8_t>(e.HptnNo, 1, 10, 1);
    e.BdrNo = InRangeOr<std::uint8_t>(e.BdrNo, 0, 5, 0);
    // A locus letter outside A..V becomes 'X'.
    if (e.LocusPointchar < u'A' || e.LocusPointchar > u'V') e.LocusPointchar = u'X';
}

// A graph's text line and style line; missing values are the blank graph's.
TEquationFunction ReadGraph(TstringData& s) {
    TEquationFunction y;
    y.equation.TextType = s.readdata(u"");
    s.readln();
    s.read(y.AImage);
    s.read(y.Colorno);
    s.read(y.Lwidth);
    s.read(y.visible);
    s.read(y.Lstyle);
    s.readln();
    CheckEquationRanges(y);
    // Graphs have no stored locus letter and always get 'X'.
    y.LocusPointchar = u'X';
    return y;
}

// An implicit function's text line (the text as entered) and style line.
TEquationFunction ReadImplicitFunction(TstringData& s) {
    TEquationFunction e;
    e.equation.TextType = s.readdata(u"");
    e.equationO.TextType = e.equation.TextType;
    s.readln();
    s.read(e.AImage);
    s.read(e.Colorno);
    s.read(e.Lwidth);
    // This value in the style line is read and discarded, so the fields after it stay aligned.
    s.readdata(true);
    s.read(e.HptnNo);
    s.read(e.visible);
    s.read(e.BdrNo);
    s.read(e.Lstyle);
    // A missing locus letter defaults to 'X'.
    e.LocusPointchar = s.readdata(u'X');
    s.readln();
    CheckEquationRanges(e);
    return e;
}

// readOne must consume exactly one entry's lines, or every entry after it is read out of step.
template <class Slots, class ReadOne, class Layout>
void ReadEquationList(ReadContext& c, Slots& records, int last, Layout& layout, ReadOne readOne) {
    SkipLines(c.s, 1);
    const int count = ReadListLine(c.s, layout);
    // Entries beyond `last` are still read so that the section ends in the right place.
    for (int slot = 1; slot <= count && c.s.Count() > 0; ++slot) {
        TEquationFunction e = readOne(c.s);
        if (slot <= last) records[std::size_t(slot)] = std::move(e);
    }
    LeaveSection(c.s);
}

} // namespace

// The sections are read in the order they appear in the file, and each one ends with LeaveSection.
void ReadObjectSections(ReadContext& c) {
    ReadBackground(c);
    ReadUserFunctions(c);
    ReadEquationList(c, Doc().Yfx, kYfxCount, TheDocument().panels.yfx, ReadGraph);
    ReadEquationList(c, Doc().Cfn, kCfnCount, TheDocument().panels.cfn, ReadImplicitFunction);
}

} // namespace veltar
