/*
 * Holds the single process-wide Document and the resets that return it, the engine settings and
 * the table to their defaults. ResetDocument fixes the order: windows closed through the hooks,
 * background and text cleared, defaults and objects reset, notes and table, panels, defaults again
 * after the data panel hook, stored options applied on both sides of the axes reset, the table
 * rebuilt, and last the initial colour set, the afterimage store and both histories. The initial
 * colour set is captured only on the first reset in the process.
 */
#include "document/Document.h"

#include "document/AfterimageStore.h"
#include "document/DocumentHooks.h"
#include "document/HistoryCommands.h"
#include "document/Palette.h"
#include "engine/evaluation/EngineSettings.h"

#include <algorithm>

namespace veltar {

namespace {

void ResetEngineOptions() {
    EngineSettings& settings = Settings();
    const bool horizontalIsTheta = settings.HorizontalIsTheta; // follows the axis, not an option
    settings = EngineSettings{};
    settings.HorizontalIsTheta = horizontalIsTheta;
}

void ResetIntervalNumbers() {
    Tinterval& interval = Doc().Interval;
    // Only these four numbers return to a fresh Tinterval's values; the interval's other fields
    // keep theirs.
    const Tinterval defaults;
    interval.SliceNo = defaults.SliceNo;
    interval.DFuncno = defaults.DFuncno;
    interval.SFuncno = defaults.SFuncno;
    interval.AreaQ = defaults.AreaQ;
}

void ClearBackground(Document& d) {
    d.BGfile.clear();
    d.BGImageStream.clear();
    d.BGMediaType.clear();
    d.BGMediaSubtype.clear();
    d.BGEncodingName.clear();
    d.HasBGImage = false;
    d.BGStretchOn = false;
}

void ClearNotes(Document& d) {
    d.NoteText.clear();
    d.SimpleMemo.clear();
    d.Memo = TMemoStr{};
    d.StickerPlaces.fill(StickerPlace{});
}

void ClearFiguresAndColours(Document& d) {
    d.Segments = TSegmentData{};
    d.CurrentColorSet = TColorSet{};
    d.AfterimageBaseSet = TColorSet{};
}

void ResetAxes(Document& d) {
    d.xAxis = InitialAxis(u'x');
    d.yAxis = InitialAxis(u'y');
    d.plane = PlaneState{};
    Settings().HorizontalIsTheta = false;
}

// The initial colour set is taken once, from the state of the first reset.
void CaptureInitialColorSet(Document& d) {
    // A function-local flag, so every later reset keeps the set taken the first time.
    static bool captured = false;
    if (captured) return;
    captured = true;
    d.InitialColorSet = TColorSet{};
    // Read from the engine's slots, which ResetObjects has already reset earlier in ResetDocument.
    d.InitialColorSet.pvalue = Doc().PntValue;
    d.InitialColorSet.prmdata = ParameterValuesOf(Doc().PrmSlots);
}

} // namespace

Document& TheDocument() {
    // Built on first use and the same object for the whole process.
    static Document document;
    return document;
}

void SetDefault() {
    Document& d = TheDocument();
    d.options = DocumentOptions{};
    ResetEngineOptions();
    d.sticker = StickerDefaults{};
    ResetIntervalNumbers();
    d.TableRows = kDefaultTableRows;
    d.TableCols = kDefaultTableCols;
    d.DefaultGraphStyle = kDefaultGraphStyle;
    d.DefaultSegStyle = kDefaultSegStyle;
    d.DefaultFigureStyle = kDefaultFigureStyle;
    ApplyColourPalette();
    Hooks().stopSound();
    d.HasBGImage = false;
    d.DocumentModified = false;
}

void ResetObjects() {
    ResetDocumentSlots();
    TheDocument().options.PrmRepeatInterval = DocumentOptions{}.PrmRepeatInterval;
}

void ReCreateTable() {
    Document& d = TheDocument();
    Doc().TableCells.create(d.TableRows, d.TableCols);
    // One entry more than the columns so index 0 stays unused: 5 columns give 6 widths, and a
    // negative count gives 1.
    d.TableColWidth.assign(std::size_t(std::max(d.TableCols, 0)) + 1, kDefaultColumnWidth);
}

void ResetDocument() {
    Document& d = TheDocument();
    Hooks().closeDocumentWindows();
    d.ProjectPath.clear();
    ClearBackground(d);
    d.ProjectEncoding = TextEncoding::Utf16LE;
    d.DocumentText.Clear();
    SetDefault();
    ResetObjects();
    ClearNotes(d);
    ReCreateTable();
    d.panels = PanelLayout{};
    Hooks().resetDataPanel();
    // Defaults are applied again, after the data panel hook and the table rebuild above.
    SetDefault();
    ClearFiguresAndColours(d);
    Hooks().applyStoredOptions();
    ResetAxes(d);
    Hooks().applyStoredOptions();
    // Rebuilt again so the table takes the size left after the stored options were applied.
    ReCreateTable();
    Hooks().resetDisplay();
    CaptureInitialColorSet(d);
    // The store takes its capacity from the options applied above.
    Bpnt().Init();
    ClearUndo();
    ClearArea();
}

} // namespace veltar
