// WriteDocument, second half: options, axes, coordinate plane, the interval
// and the text sections (panels, stickers and note text, table, memo).

#include "document/Document.h"
#include "document/DocumentSections.h"
#include "document/DocumentText.h"
#include "document/NoteStoredForm.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/values/Numeric.h"

namespace veltar {

namespace {

// Ends every section written in this file, so each section is followed by the same separator line.
void WriteSeparator(TstringData& s) {
    s.writeln(kSeparatorLine);
}

// The header line names six settings, but the line under it carries the six integers, then five
// flags, then ArcSize, AimgOnMouseup and DraggableView, all written before the single writeln.
void WriteOptions(TstringData& s) {
    const DocumentOptions& o = TheDocument().options;
    const EngineSettings& e = Settings();
    s.writeln(u"KakuMode ScanWidth LogMode ThetaMode AreaMode capStyle");
    for (int value : {e.AngleMode, o.ScanWidth, e.LogMode, e.ThetaMode, e.AngleArea, o.CapStyle})
        s.write(value);
    // The first, second and fourth of these flags are constant true; only ComplexMode and
    // AimgOfArea come from state.
    for (bool flag : {true, true, e.ComplexMode, true, o.AimgOfArea}) s.write(flag);
    s.write(o.ArcSize);
    s.write(o.AimgOnMouseup);
    s.writeln(o.DraggableView);
    s.writeln(u"DrawMode SegmentShowSync");
    s.write(o.DrawMode);
    s.writeln(o.ShowSync);
    s.writeln(u"AfterImageColorNo, CanAImg,MaxAimgN0");
    s.write(o.AfterImageColorNo);
    s.write(o.CanAImg);
    s.writeln(o.NumberOfAimg);
    s.writeln(u"circleMode");
    s.writeln(o.CircleMode);
    WriteSeparator(s);
}

// NUmberR is written twice on the same line: first rounded half up to a whole number, then
// unrounded as the last value.
void WriteAxisNumbers(TstringData& s, const AxisState& a, std::u16string_view numbersLabel) {
    s.writeln(numbersLabel);
    s.write(RoundHalfUp(a.NUmberR));
    s.write(a.Base);
    s.write(a.LInterval);
    s.writeln(a.NUmberR);
    s.writeln(u"High,Low");
    s.write(a.High);
    s.writeln(a.Low);
    WriteSeparator(s);
}

// Writes the title, then a header, then VLow, VHigh and the axis letter on one line; the caller
// adds the flags and numbers that follow.
void WriteAxisRange(TstringData& s, std::u16string_view title, const AxisState& a) {
    s.writeln(title);
    s.writeln(u"Vlow,VHigh,label");
    s.write(a.VLow);
    s.write(a.VHigh);
    s.writeln(a.Letter);
}

// Unlike the y axis, the x axis also writes axisLetter on a line of its own, and its fourth flag
// comes from options.DegreeFont rather than from the axis.
void WriteXAxis(TstringData& s) {
    const AxisState& a = TheDocument().xAxis;
    WriteAxisRange(s, u"ScaleX", a);
    s.writeln(std::u16string(1, a.axisLetter));
    s.writeln(u"AxesVisible,ScaleVisible,Svaluevisible,AddDegreeLetter,ScaleGuidevisible,scaleSubvisible");
    for (bool flag : {a.AxesVisible, a.ScaleVisible, a.SvalueVisible, TheDocument().options.DegreeFont,
                      a.ScaleGuideVisible, a.Scalesubvisible})
        s.write(flag);
    s.writeln();
    WriteAxisNumbers(s, a, u"NUmber,Base,Linterval,numberR");
}

// The fifth flag here is options.iFont, not an axis field, and no separate letter line follows the
// range.
void WriteYAxis(TstringData& s) {
    const AxisState& a = TheDocument().yAxis;
    WriteAxisRange(s, u"ScaleY", a);
    s.writeln(u"AxesVisible,ScaleVisible,Svaluevisible,ScaleGuidevisible,add-i,scalesubvisible");
    for (bool flag : {a.AxesVisible, a.ScaleVisible, a.SvalueVisible, a.ScaleGuideVisible,
                      TheDocument().options.iFont, a.Scalesubvisible})
        s.write(flag);
    s.writeln();
    WriteAxisNumbers(s, a, u"NUmber,Base,Linterval,NumbeerR");
}

// The value line carries fifteen values, more than the header names: after AreaFixed come
// LetterFrac, MeshColorNo and the unscaled FontHeight.
void WritePlane(TstringData& s) {
    const PlaneState& p = TheDocument().plane;
    const DocumentOptions& o = TheDocument().options;
    s.writeln(u"ScaleS");
    s.writeln(u"SquareQ AreaRectify PsMesh AxisWidth FontSize AxisOn letterCenterShowPOsition ShowEquation "
              u"AxisType PolorNum Areafixed");
    s.write(p.SquareQ);
    s.write(o.AreaRectify);
    s.write(p.psmesh);
    s.write(p.FAxisWidth);
    // Extended arithmetic keeps the fraction before rounding: FontHeight 26 gives 26·3/5 = 15.6,
    // written as 16, where integer division would give 15.
    s.write(RoundHalfUp(o.FontHeight * Extended(3) / 5));
    s.write(p.AxisOnF);
    s.write(p.Letterposition);
    // Two constant false values are written here in place of state.
    s.write(false);
    s.write(false);
    s.write(o.AxisType);
    s.write(p.ThetaNum);
    s.write(o.AreaFixed);
    s.write(p.LetterFrac);
    s.write(o.MeshColorNo);
    s.writeln(o.FontHeight);
    WriteSeparator(s);
}

// A section whose body is a single constant line, followed by the separator.
void WriteFixedSection(TstringData& s, std::u16string_view title, std::u16string_view values) {
    s.writeln(title);
    s.writeln(values);
    WriteSeparator(s);
}

void WriteInterval(TstringData& s) {
    const Tinterval& i = Doc().Interval;
    s.writeln(u"Iinterval");
    s.writeln(u"Svalue Evalue sliceNo");
    // Writes the start function and then the end function, each as its visibility followed by its
    // text in file form, one line each.
    for (const TVeltarfunction* end : {&i.Sfunc, &i.Efunc}) {
        s.write(end->visible);
        s.writeln(FileForm(end->TextType));
    }
    s.write(40);
    s.writeln(i.SliceNo);
    s.writeln(u"Dfuncno Efuncno AreaQ");
    s.write(i.DFuncno);
    s.write(i.SFuncno);
    s.writeln(i.AreaQ);
    WriteSeparator(s);
}

// Groups are numbered from 1, so entries 1..kPanelGroups are written: all positions first, then
// all expanded flags as booleans, on one line, followed by the constant line "1".
void WritePanelPositions(TstringData& s) {
    const PanelLayout& p = TheDocument().panels;
    s.writeln(u"Panel Position");
    for (int group = 1; group <= kPanelGroups; ++group) s.write(p.groupPosition[std::size_t(group)]);
    for (int group = 1; group <= kPanelGroups; ++group) s.write(bool(p.groupExpanded[std::size_t(group)]));
    s.writeln();
    s.writeln(u"1");
    WriteSeparator(s);
}

// Writes the sticker style line (its font height both scaled by 3/5 and unscaled, then two zero
// positions), a blank line, the note text, two blank lines and a separator, then the count of
// slots and one line per slot.
void WriteStickers(TstringData& s) {
    const Document& d = TheDocument();
    s.writeln(u"PetaMEMO SECTION");
    s.writeln(u"Style, Color, BGcolor , height, PositionX, positionY");
    s.write(d.sticker.style);
    s.write(d.sticker.colour);
    s.write(d.sticker.backgroundColourNo);
    s.write(RoundHalfUp(d.sticker.StickerFontHeight * Extended(3) / 5));
    s.write(d.sticker.StickerFontHeight);
    s.write(0);
    s.writeln(0);
    s.writeln();
    // The note is converted first so that the count matches the lines written: ["a", "~~~~~~~~",
    // "b"] is stored as ["a", "", "", "b"], so the count is 4, not 3.
    const TextLines stored = ToStoredNoteForm(d.NoteText);
    s.writeln(std::int32_t(stored.size()));
    for (const std::u16string& line : stored) s.writeln(line);
    s.writeln();
    s.writeln();
    WriteSeparator(s);
    s.writeln(kStickerSlots);
    // Slots are numbered 1..kStickerSlots, and each writes left, top and docked on one line.
    for (int n = 1; n <= kStickerSlots; ++n) {
        const StickerPlace& place = d.StickerPlaces[std::size_t(n)];
        s.write(place.left);
        s.write(place.top);
        s.writeln(place.docked);
    }
    WriteSeparator(s);
}

// True when any cell in columns 1..cols of the row is non-empty; with no columns it is always
// false.
bool RowHasText(const TGTable& table, int row) {
    for (int col = 1; col <= table.cols; ++col)
        if (!table.at(row, col).str.empty()) return true;
    return false;
}

// The header gives the count of rows with text, the column count and the total row count; only
// rows with text are written, each under its own row number, so empty rows leave gaps that those
// numbers locate.
void WriteTable(TstringData& s) {
    const Document& d = TheDocument();
    const TGTable& table = Doc().TableCells;
    std::int32_t rowsWithText = 0;
    for (int row = 1; row <= table.rows; ++row) rowsWithText += RowHasText(table, row);
    s.writeln(u"Table SECTION");
    s.writeln(u"RowNo, ColumnNo");
    s.write(rowsWithText);
    s.write(table.cols);
    s.writeln(table.rows);
    s.writeln(u"Table Data");
    for (int row = 1; row <= table.rows; ++row) {
        if (!RowHasText(table, row)) continue;
        s.writeln(row);
        s.write(u"data");
        for (int col = 1; col <= table.cols; ++col) s.WriteTab(table.at(row, col).str);
        s.writeln();
    }
    // The formula is written twice: its TextType on one line, then the formula itself on the next.
    s.writeln(Doc().TableFormula.TextType);
    s.writeln(Doc().TableFormula);
    // Widths are indexed by column number, and columns past the end of TableColWidth get
    // kDefaultColumnWidth: with a size of 3 and 5 columns, columns 1 and 2 come from the vector
    // and 3..5 use the default.
    for (int col = 1; col <= table.cols; ++col)
        s.write(std::size_t(col) < d.TableColWidth.size() ? d.TableColWidth[std::size_t(col)]
                                                          : kDefaultColumnWidth);
    s.writeln();
    WriteSeparator(s);
}

void WriteSimpleMemo(TstringData& s) {
    const TextLines& memo = TheDocument().SimpleMemo;
    s.writeln(u"SimpleMemo SECTION");
    // The line count comes first, so the lines themselves are written unchanged.
    s.writeln(std::int32_t(memo.size()));
    for (const std::u16string& line : memo) s.writeln(line);
    WriteSeparator(s);
}

} // namespace

// Writes options, x axis, y axis and plane in this order, each closed by its own separator.
void WriteSettingSections(TstringData& s) {
    WriteOptions(s);
    WriteXAxis(s);
    WriteYAxis(s);
    WritePlane(s);
}

// Interleaves the interval and the text sections with two constant sections, "Yvalue" with "1 1"
// and "Yvalue Function List" with "0", in a fixed order.
void WriteTextSections(TstringData& s) {
    WriteFixedSection(s, u"Yvalue", u"1 1");
    WriteInterval(s);
    WriteFixedSection(s, u"Yvalue Function List", u"0");
    WritePanelPositions(s);
    WriteStickers(s);
    WriteTable(s);
    WriteSimpleMemo(s);
}

} // namespace veltar
