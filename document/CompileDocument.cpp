// ReadDocument: compiling what was read and converting the palette numbers of
// files before version 2.8.

#include "document/Document.h"
#include "document/DocumentSections.h"
#include "document/Palette.h"
#include "document/ReadLimits.h"
#include "document/TextUtil.h"
#include "engine/compiler/Compiler.h"

namespace veltar {

namespace {

void CompilePoint(ReadContext& c, int slot) {
    TPointFunction& p = Doc().Pnt[std::size_t(slot)];
    for (TVeltarfunction* f : {&p.pV, &p.px, &p.Py, &p.Pr}) CompileRead(c, *f, slot);
    for (TVeltarfunction* end : {&p.prmLowStr, &p.PrmHighStr})
        if (!end->empty()) CompileRead(c, *end, mode::Plain);
}

// The compiler may leave blanks at an end of the text ("1 '" loses its
// prime); the reader trims them, so the text is trimmed here as it would read
// back.
void TrimCompiledText(TVeltarfunction& f) {
    f.TextType = std::u16string(TrimBlanks(f.TextType));
}

// As CompileRead, for an implicit function; an equation that the compiler
// empties counts as failed too.
void CompileReadEquation(ReadContext& c, TEquationFunction& e) {
    const std::u16string asRead = e.equation.TextType;
    if (asRead.size() <= kMaxExpressionLength && CompileEquation(e, true)) {
        TrimCompiledText(e.equation);
        TrimCompiledText(e.equationO);
        if (!e.equation.empty() && !e.equationO.empty()) return;
    }
    c.unsupportedFormula = true;
    e.equation.TextType = asRead;
    e.equationO.TextType = asRead;
}

void ConvertColour(std::int32_t& colour) {
    colour = PaletteColour(colour);
}

} // namespace

// A text that the compiler empties (a lone "'", say) counts as failed too:
// written empty, it would read back as another definition.
void CompileRead(ReadContext& c, TVeltarfunction& f, int mode) {
    const std::u16string asRead = f.TextType;
    if (asRead.size() <= kMaxExpressionLength && CompileText(f, mode, true)) {
        TrimCompiledText(f);
        if (!f.empty() || asRead.empty()) return;
    }
    c.unsupportedFormula = true;
    f.TextType = asRead;
}

void CompileDocument(ReadContext& c) {
    DocumentSlots& d = Doc();
    for (int slot = 1; slot <= kLastPrm; ++slot)
        if (d.Prm(slot).Defmode) CompileRead(c, d.Prm(slot).Defprm, mode::Plain);
    for (int slot = 1; slot <= kUsrCount; ++slot)
        if (!d.Usr[std::size_t(slot)].empty()) CompileRead(c, d.Usr[std::size_t(slot)], mode::UserFunction);
    for (int slot = 1; slot <= kYfxCount; ++slot)
        if (!d.Yfx[std::size_t(slot)].equation.empty())
            CompileRead(c, d.Yfx[std::size_t(slot)].equation, mode::Graph);
    for (int slot = 1; slot <= kCfnCount; ++slot)
        if (!d.Cfn[std::size_t(slot)].equation.empty()) CompileReadEquation(c, d.Cfn[std::size_t(slot)]);
    for (int slot = 1; slot <= kPntCount; ++slot)
        if (d.Pnt[std::size_t(slot)].kind != PointKind::None) CompilePoint(c, slot);
}

void ConvertPaletteNumbers() {
    DocumentSlots& d = Doc();
    for (int slot = 1; slot <= kYfxCount; ++slot)
        if (!d.Yfx[std::size_t(slot)].equation.empty()) ConvertColour(d.Yfx[std::size_t(slot)].Colorno);
    for (int slot = 1; slot <= kCfnCount; ++slot)
        if (!d.Cfn[std::size_t(slot)].equation.empty()) ConvertColour(d.Cfn[std::size_t(slot)].Colorno);
    for (int slot = 1; slot <= kPntCount; ++slot) {
        TPointFunction& p = d.Pnt[std::size_t(slot)];
        if (p.kind == PointKind::None) continue;
        for (std::int32_t* colour : {&p.PColorNo, &p.RcolorNo, &p.DcolorNo}) ConvertColour(*colour);
    }
    TSegmentData& segments = TheDocument().Segments;
    for (int n = 1; n <= segments.lastno; ++n) {
        ConvertColour(segments.Data[std::size_t(n)].Colorno);
        ConvertColour(segments.Data[std::size_t(n)].DcolorNo);
    }
    ConvertColour(TheDocument().sticker.colour);
}

} // namespace veltar
