#pragma once
// The one open drawing.  The object slots that the expression engine reads
// (Usr, Yfx, Cfn, Pnt, PntValue, Prm, Interval, TableCells, TableFormula) are
// the engine's Doc(); everything else a drawing holds is here, in one
// process-wide object reached through TheDocument().  Resetting, loading and
// undoing overwrite both in place; nothing is re-created.

#include "document/AxisState.h"
#include "document/ColorSet.h"
#include "document/Options.h"
#include "document/PanelLayout.h"
#include "document/Segments.h"
#include "document/Stickers.h"
#include "document/Styles.h"
#include "document/TstringData.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace veltar {

enum class TextEncoding { Utf16LE, Utf8, CodePage932 };

inline constexpr std::int32_t kDefaultColumnWidth = 60;

struct Document {
    DocumentOptions options;
    TLineStyleSet DefaultGraphStyle = kDefaultGraphStyle;
    TLineStyleSet DefaultSegStyle = kDefaultSegStyle;
    TFigureStyle DefaultFigureStyle = kDefaultFigureStyle;

    TSegmentData Segments;
    // The afterimage frame being drawn: its colour arrays are reset and
    // filled by every drawing with the colour each object left on the
    // afterimage canvas.  (Its point values and parameters are not used: the
    // current ones live in Doc().)
    TColorSet CurrentColorSet;
    // The point values and parameters as they were before the last
    // recomputation, with the colours of that drawing: the frame recorded
    // before the next drawing, and the start of moving points' traces.
    TColorSet AfterimageBaseSet;
    TColorSet InitialColorSet; // taken at the first reset

    // The table's size; Doc().TableCells is created with it.
    std::int32_t TableRows = kDefaultTableRows;
    std::int32_t TableCols = kDefaultTableCols;
    std::vector<std::int32_t> TableColWidth; // TColumnWidth: columns 1..TableCols, index 0 unused

    TextLines NoteText; // stickers, then script blocks
    TextLines SimpleMemo;
    TMemoStr Memo;
    StickerDefaults sticker;
    std::array<StickerPlace, kStickerSlots + 1> StickerPlaces{}; // 1..21

    PanelLayout panels;
    AxisState xAxis = InitialAxis(u'x');
    AxisState yAxis = InitialAxis(u'y');
    PlaneState plane;

    // The background picture: the encoded bytes with the media type, subtype
    // and encoding name of its data URL; BGfile is its source (".inline" when
    // embedded), BGStretchOn the stretch display switch.
    QString BGfile;
    QByteArray BGImageStream;
    QString BGMediaType;
    QString BGMediaSubtype;
    QString BGEncodingName;
    bool HasBGImage = false;
    bool BGStretchOn = false;

    QString ProjectPath; // full path without ".vlt"; empty for a new project
    TextEncoding ProjectEncoding = TextEncoding::Utf16LE;
    bool DocumentModified = false;
    TstringData DocumentText; // the text of the file last opened, and the undo snapshot in work
};

Document& TheDocument();

// Every option, the sticker defaults, the interval's numbers, the table size,
// the default styles, the palette and the engine settings back to their
// compiled defaults; stops any sound; no background picture; not modified.
void SetDefault();
// The objects of a new drawing: the engine's slot reset (blank slots, the
// origin O in slot 22, default parameters, interval and table) and
// PrmRepeatInterval 98.
void ResetObjects();
// Doc().TableCells and TableColWidth re-created empty with TableRows x TableCols.
void ReCreateTable();
// The initialise command: the whole document to a new drawing, with the
// windows' parts through Hooks(); the afterimage store and both histories
// are emptied.
void ResetDocument();

} // namespace veltar
