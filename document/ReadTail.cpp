// ReadDocument: the sections after the coordinate plane, each read only while
// the store lasts (interval, panel positions, stickers and note text, table,
// simple memo).

#include "document/Document.h"
#include "document/DocumentSections.h"
#include "document/NoteStoredForm.h"
#include "document/ReadLimits.h"
#include "engine/compiler/Compiler.h"
#include "engine/values/NumberText.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <optional>

namespace veltar {

namespace {

// The end's flag and text; an empty text, which only a damaged file holds,
// keeps the current end.
void ReadIntervalEnd(TstringData& s, TVeltarfunction& end) {
    // The flag comes before the text on the same line.
    end.visible = s.readdata(true);
    std::u16string text = s.readdata(u"");
    if (!text.empty()) end.TextType = std::move(text);
    s.readln();
}

void ReadInterval(ReadContext& c) {
    Tinterval& interval = Doc().Interval;
    SkipLines(c.s, 2);
    ReadIntervalEnd(c.s, interval.Sfunc);
    ReadIntervalEnd(c.s, interval.Efunc);
    // A discarded field that keeps SliceNo in its place.
    c.s.readdata(std::int32_t(40));
    // A slice count outside 1..kMaxSliceNo becomes 10.
    interval.SliceNo = InRangeOr(c.s.readdata(std::int32_t(10)), 1, kMaxSliceNo, 10);
    // Both ends are compiled only after both texts are in, so either expression can be compiled
    // with the other end already read.
    CompileRead(c, interval.Sfunc, mode::Plain);
    CompileRead(c, interval.Efunc, mode::Plain);
    SkipLines(c.s, 2);
    // Out-of-range function numbers fall back to 0 and 1 respectively.
    interval.DFuncno = InRangeOr(c.s.readdata(std::int32_t(0)), 0, kYfxCount, 0);
    interval.SFuncno = InRangeOr(c.s.readdata(std::int32_t(1)), 0, kYfxCount, 1);
    c.s.read(interval.AreaQ);
    c.s.readln();
    LeaveSection(c.s);
}

// Every group position is read first, then every expanded flag, all on one line and indexed from
// 1. A missing position falls back to the group's own number.
void ReadPanelPositions(ReadContext& c) {
    PanelLayout& panels = TheDocument().panels;
    SkipLines(c.s, 1);
    for (int group = 1; group <= kPanelGroups; ++group)
        panels.groupPosition[std::size_t(group)] = c.s.readdata(std::int32_t(group));
    for (int group = 1; group <= kPanelGroups; ++group)
        panels.groupExpanded[std::size_t(group)] = c.s.readdata(true);
    c.s.readln();
    LeaveSection(c.s);
}

// The short height is scaled back by 5/3, as for the plane: for example, 15 becomes 25. A non-zero
// exact height replaces that result, and anything outside 1..kMaxFontHeight falls back to 24.
void ReadStickerDefaults(TstringData& s, StickerDefaults& sticker) {
    sticker.style = std::uint8_t(InRangeOr(s.readdata(std::int32_t(1)), 0, kMaxStickerStyle, 1));
    sticker.colour = s.readdata(std::int32_t(kBlue));
    sticker.backgroundColourNo =
        std::uint8_t(InRangeOr(s.readdata(std::int32_t(0)), 0, kMaxStickerBGColour, 0));
    const std::int32_t shortHeight = s.readdata(RoundHalfUp(sticker.StickerFontHeight * Extended(0.6L)));
    sticker.StickerFontHeight = RoundHalfUp(shortHeight * Extended(5) / 3);
    const std::int32_t exactHeight = s.readdata(std::int32_t(0));
    if (exactHeight != 0) sticker.StickerFontHeight = exactHeight;
    sticker.StickerFontHeight =
        InRangeOr(sticker.StickerFontHeight, 1, kMaxFontHeight, StickerDefaults{}.StickerFontHeight);
    s.readln();
}

// `count` lines read as trimmed strings (a TAB ends a line's text).
TextLines ReadTextLines(TstringData& s, std::int32_t count) {
    // Stops when the store runs out, so fewer than `count` lines can come back.
    TextLines lines;
    for (std::int32_t k = 0; k < count && s.Count() > 0; ++k) {
        lines.push_back(s.readdata(u""));
        s.readln();
    }
    return lines;
}

// Places past kRestoredStickers are still read, so the section ends at the right line, but they
// are not stored.
void ReadStickerPlaces(TstringData& s) {
    const std::int32_t count = s.readdata(std::int32_t(0));
    s.readln();
    for (std::int32_t n = 1; n <= count && s.Count() > 0; ++n) {
        StickerPlace place;
        s.read(place.left);
        s.read(place.top);
        s.readln(place.docked);
        if (n <= kRestoredStickers) TheDocument().StickerPlaces[std::size_t(n)] = place;
    }
}

// The note lines end one section and the sticker places fill the next, so each is followed by
// LeaveSection.
void ReadStickersAndNote(ReadContext& c) {
    Document& d = TheDocument();
    SkipLines(c.s, 2);
    ReadStickerDefaults(c.s, d.sticker);
    SkipLines(c.s, 1);
    const std::int32_t lines = c.s.readdata(std::int32_t(0));
    c.s.readln();
    d.NoteText = FromStoredNoteForm(ReadTextLines(c.s, lines));
    LeaveSection(c.s);
    ReadStickerPlaces(c.s);
    LeaveSection(c.s);
}

// The file holds the columns before the rows. Each is clamped to its bounds, and any change, such
// as 0 rows becoming 1, adds one warning. The table is recreated before any row is read.
void ReadTableSize(ReadContext& c, std::int32_t& rowsWithText) {
    Document& d = TheDocument();
    rowsWithText = c.s.readdata(std::int32_t(0));
    const std::int32_t cols = c.s.readdata(std::int32_t(kDefaultTableCols));
    const std::int32_t rows = c.s.readdata(std::int32_t(kDefaultTableRows));
    c.s.readln();
    d.TableRows = std::clamp(rows, 1, kMaxTableRows);
    d.TableCols = std::clamp(cols, 1, kMaxTableCols);
    if (d.TableRows != rows || d.TableCols != cols)
        c.result.add(MessageKind::Warning, filemsg::TableSizeLimited(d.TableRows, d.TableCols));
    ReCreateTable();
}

std::optional<Extended> NumberOfText(std::u16string_view text) {
    // Text containing a non-ASCII unit is never taken as a number. The ASCII units are narrowed to
    // a std::string for ParseNumber.
    if (!std::all_of(text.begin(), text.end(), [](char16_t ch) { return ch < 0x80; })) return std::nullopt;
    return ParseNumber(std::string(text.begin(), text.end()));
}

// The text is always kept. `effective` marks numeric cells, and non-numeric cells get the value 0.
void StoreCell(TCell& cell, std::u16string text) {
    const std::optional<Extended> number = NumberOfText(text);
    cell.effective = number.has_value();
    cell.Value = number.value_or(0);
    cell.str = std::move(text);
}

// The row number is on its own line, followed by one discarded field and then a field for each
// column. Rows outside 1..rows are consumed without being stored.
void ReadTableRow(TstringData& s) {
    TGTable& table = Doc().TableCells;
    const std::int32_t row = s.readdata(std::int32_t(0));
    s.readln();
    s.readdata(u"");
    for (int col = 1; col <= table.cols; ++col) {
        std::u16string text = s.readdata(u"");
        if (row >= 1 && row <= table.rows) StoreCell(table.at(row, col), std::move(text));
    }
    s.readln();
}

void ReadColumnWidths(TstringData& s) {
    std::vector<std::int32_t>& widths = TheDocument().TableColWidth;
    // When EqualBlockStr reports true, nothing is read and the widths keep their values. Index 0
    // is skipped.
    if (s.EqualBlockStr()) return;
    for (std::size_t col = 1; col < widths.size(); ++col)
        widths[col] = InRangeOr(s.readdata(kDefaultColumnWidth), 0, kMaxColumnWidth, kDefaultColumnWidth);
    s.readln();
}

// The rows come before the formula line, and the formula is compiled as a user function once its
// text is in.
void ReadTable(ReadContext& c) {
    SkipLines(c.s, 2);
    std::int32_t rowsWithText = 0;
    ReadTableSize(c, rowsWithText);
    SkipLines(c.s, 1);
    for (std::int32_t k = 0; k < rowsWithText && c.s.Count() > 0; ++k) ReadTableRow(c.s);
    Doc().TableFormula.TextType = c.s.readdata(u"");
    CompileRead(c, Doc().TableFormula, mode::UserFunction);
    SkipLines(c.s, 2);
    ReadColumnWidths(c.s);
    LeaveSection(c.s);
}

void ReadSimpleMemo(ReadContext& c) {
    SkipLines(c.s, 1);
    const std::int32_t lines = c.s.readdata(std::int32_t(0));
    c.s.readln();
    TheDocument().SimpleMemo = ReadTextLines(c.s, lines);
    LeaveSection(c.s);
}

} // namespace

// Sections are read in file order. The lambdas only leave sections whose content is not kept.
// Reading stops at the first section met with an empty store, so a file that ends early leaves the
// later parts unchanged.
void ReadTextSections(ReadContext& c) {
    using Section = void (*)(ReadContext&);
    const Section sections[] = {
        [](ReadContext& r) { LeaveSection(r.s); }, // "Yvalue"
        ReadInterval,
        [](ReadContext& r) { LeaveSection(r.s); }, // "Yvalue Function List"
        ReadPanelPositions,
        ReadStickersAndNote,
        ReadTable,
        ReadSimpleMemo,
    };
    for (Section read : sections) {
        if (c.s.empty()) return;
        read(c);
    }
}

} // namespace veltar
