#pragma once
// The sections of the document text, shared by the files that write and read
// them (internal to the document layer).

#include "document/FileMessages.h"
#include "document/TstringData.h"
#include "engine/compiler/Expression.h"

#include <algorithm>

namespace veltar {

// Options, both axes, the coordinate plane.
void WriteSettingSections(TstringData& s);
// The older sections, the interval, panel positions, stickers and note text,
// table and simple memo.
void WriteTextSections(TstringData& s);

// What a reader carries from section to section.
struct ReadContext {
    TstringData& s;
    bool pre27 = false; // version before 2.7: two point slots fewer
    bool pre28 = false; // version before 2.8: colours are palette numbers
    bool unsupportedFormula = false;
    FileResult& result;
};

void ReadObjectSections(ReadContext& c); // background .. implicit functions
void ReadPointSections(ReadContext& c);  // points, connected figures
void ReadParameterSection(ReadContext& c);
void ReadOptionSection(ReadContext& c);
void ReadAxisSections(ReadContext& c); // both axes
void CompileDocument(ReadContext& c);  // every expression read so far
// Compiles one expression read from the text.  A failure, or a text longer
// than the reader compiles, sets unsupportedFormula and keeps the text as
// read (the compiler's canonical form of a failed text may lose parts of it).
void CompileRead(ReadContext& c, TVeltarfunction& f, int mode);
void ReadPlaneSection(ReadContext& c);
void ReadTextSections(ReadContext& c); // the sections after the plane, while the store lasts
void ConvertPaletteNumbers();          // colours of files before 2.8

// The count line of a slot list: N, then N list positions and N row flags;
// those of slots the layout has are stored, the others read and dropped.
// Returns N (0 when negative).  Reading stops where the line ends, so a huge
// N costs no more than the line's length.
template <class Layout> int ReadListLine(TstringData& s, Layout& layout) {
    const int slotCount = int(layout.order.size()) - 1;
    const int count = std::max(0, s.readdata(std::int32_t(0)));
    for (int slot = 1; slot <= count && !s.wstr().empty(); ++slot) {
        const std::int32_t order = s.readdata(slot <= slotCount ? layout.order[std::size_t(slot)] : 0);
        if (slot <= slotCount) layout.order[std::size_t(slot)] = order;
    }
    for (int slot = 1; slot <= count && !s.wstr().empty(); ++slot) {
        const bool visible = s.readdata(slot <= slotCount ? bool(layout.visible[std::size_t(slot)]) : true);
        if (slot <= slotCount) layout.visible[std::size_t(slot)] = visible;
    }
    s.readln();
    return count;
}

// Leaves a section: consumes every line through the next separator.
void LeaveSection(TstringData& s);
// Skips `count` lines (titles and labels).
void SkipLines(TstringData& s, int count);

} // namespace veltar
