// "Option/Function" and "Option/Graph".

#include "document/Document.h"
#include "document/ReadLimits.h"
#include "document/settings/OptionParts.h"
#include "document/settings/SettingsKeys.h"
#include "document/settings/SettingsValues.h"
#include "engine/evaluation/EngineSettings.h"

namespace veltar {

namespace {

using namespace settingskeys;

// Upper bounds for the draw-mode and after-image colour codes.
constexpr int kMaxDrawMode = 3;
constexpr int kMaxAfterImageColorNo = 4;

// Mode codes go into the engine's settings, except CircleMode, which belongs to the document. Each
// mode is read with the bounds 1 and 2, and the current values act as the defaults.
void LoadFunction(const QSettings& settings, Document& d, EngineSettings& e) {
    ReadIntInto(settings, kFunction + "AngleMode", e.AngleMode, 1, 2);
    ReadIntInto(settings, kFunction + "LogMode", e.LogMode, 1, 2);
    ReadIntInto(settings, kFunction + "AngleArea", e.AngleArea, 1, 2);
    ReadIntInto(settings, kFunction + "CircleMode", d.options.CircleMode, 1, 2);
    ReadIntInto(settings, kFunction + "ThetaMode", e.ThetaMode, 1, 2);
    ReadBoolInto(settings, kFunction + "ComplexMode", e.ComplexMode);
    ReadBoolInto(settings, kFunction + "AllowSqrtN", e.AllowSqrtN);
    // The table size takes the fixed defaults kDefaultTableRows and kDefaultTableCols, not the
    // document's current size.
    d.TableRows = ReadInt(settings, kFunction + "Table_LineNo", kDefaultTableRows, 1, kMaxTableRows);
    d.TableCols = ReadInt(settings, kFunction + "Table_ColumnNo", kDefaultTableCols, 1, kMaxTableCols);
}

void LoadGraph(const QSettings& settings, DocumentOptions& o) {
    ReadBoolInto(settings, kGraph + "ShowSync", o.ShowSync);
    // Read without bounds; only 1, 2, 4 or 8 replaces the current scan width.
    const std::int32_t scanWidth = ReadInt(settings, kGraph + "ScanWidth", o.ScanWidth);
    if (scanWidth == 1 || scanWidth == 2 || scanWidth == 4 || scanWidth == 8)
        o.ScanWidth = std::uint8_t(scanWidth);
    ReadIntInto(settings, kGraph + "DrawMode", o.DrawMode, 1, kMaxDrawMode);
    ReadIntInto(settings, kGraph + "AfterImageColorNo", o.AfterImageColorNo, 0, kMaxAfterImageColorNo);
    ReadIntInto(settings, kGraph + "CapStyle", o.CapStyle, 0, 1);
    ReadBoolInto(settings, kGraph + "ShowProperty", o.ShowProperty);
    ReadBoolInto(settings, kGraph + "AimgOfArea", o.AimgOfArea);
    ReadBoolInto(settings, kGraph + "DraggableView", o.DraggableView);
    ReadBoolInto(settings, kGraph + "AimgOnMouseup", o.AimgOnMouseup);
    // The default comes from a fresh DocumentOptions, so a missing key resets the count rather
    // than keeping the current one.
    o.NumberOfAimg =
        ReadInt(settings, kGraph + "NumberOfAimg", DocumentOptions{}.NumberOfAimg, 1, kMaxAfterimages);
    // The arc size is read between kMinArcSize and kMaxArcSize.
    ReadIntInto(settings, kGraph + "ArcSize", o.ArcSize, kMinArcSize, kMaxArcSize);
}

} // namespace

// LoadFunction writes into both the document and the engine settings. LoadGraph touches only the
// document's options.
void LoadModeOptions(const QSettings& settings, Document& document, EngineSettings& engine) {
    LoadFunction(settings, document, engine);
    LoadGraph(settings, document.options);
}

// Writes the "Option/Function" keys, then the "Option/Graph" keys, under the names the loaders
// read.
void SaveModeOptions(QSettings& settings, const Document& d, const EngineSettings& e) {
    WriteInt(settings, kFunction + "AngleMode", e.AngleMode);
    WriteInt(settings, kFunction + "LogMode", e.LogMode);
    WriteInt(settings, kFunction + "AngleArea", e.AngleArea);
    WriteInt(settings, kFunction + "CircleMode", d.options.CircleMode);
    WriteInt(settings, kFunction + "ThetaMode", e.ThetaMode);
    WriteBool(settings, kFunction + "ComplexMode", e.ComplexMode);
    WriteBool(settings, kFunction + "AllowSqrtN", e.AllowSqrtN);
    WriteInt(settings, kFunction + "Table_LineNo", d.TableRows);
    WriteInt(settings, kFunction + "Table_ColumnNo", d.TableCols);
    const DocumentOptions& o = d.options;
    WriteBool(settings, kGraph + "ShowSync", o.ShowSync);
    WriteInt(settings, kGraph + "ScanWidth", o.ScanWidth);
    // DrawMode is converted to a 32-bit integer before writing.
    WriteInt(settings, kGraph + "DrawMode", std::int32_t(o.DrawMode));
    WriteInt(settings, kGraph + "AfterImageColorNo", o.AfterImageColorNo);
    WriteInt(settings, kGraph + "CapStyle", o.CapStyle);
    WriteBool(settings, kGraph + "ShowProperty", o.ShowProperty);
    WriteBool(settings, kGraph + "AimgOfArea", o.AimgOfArea);
    WriteBool(settings, kGraph + "DraggableView", o.DraggableView);
    WriteBool(settings, kGraph + "AimgOnMouseup", o.AimgOnMouseup);
    WriteInt(settings, kGraph + "NumberOfAimg", o.NumberOfAimg);
    WriteInt(settings, kGraph + "ArcSize", o.ArcSize);
}

} // namespace veltar
