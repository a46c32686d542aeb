// The per-user settings: every value written by one store and read back by a
// fresh one on the same file (as the next run of the program reads it), the
// defaults of an empty store, and the fallbacks for bad stored values.

#include "document/settings/InitialArea.h"
#include "document/settings/OptionSettings.h"
#include "document/settings/SettingsStore.h"
#include "document/settings/WindowSettings.h"
#include "document/tests/DocumentFixture.h"

#include <QTemporaryDir>

#include <memory>

namespace veltar {
namespace {

using testing::DocumentTest;
using testing::U16;

// Each test writes to its own configuration file in a temporary folder.
class SettingsTest : public DocumentTest {
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath("VELTAR.conf"); }

    // A store on the test's file; a new one reads only what the file holds.
    std::unique_ptr<QSettings> store() const {
        return std::make_unique<QSettings>(path(), QSettings::IniFormat);
    }

    // The temporary store is destroyed at the end of the statement, and QSettings writes pending
    // changes when destroyed, so the value is in the file before the next store() reads it.
    void writeValue(const QString& key, const QVariant& value) const { store()->setValue(key, value); }

    // Loads into the document and the global settings, and returns the values that have no place
    // in the document.
    OptionExtras loadOptions() const {
        OptionExtras extras;
        LoadOptions(*store(), extras);
        return extras;
    }
};

TEST_F(SettingsTest, AnEmptyStoreGivesTheCompiledDefaults) {
    const OptionExtras extras = loadOptions();
    const Document& d = TheDocument();
    EXPECT_EQ(d.TableRows, 201);
    EXPECT_EQ(d.TableCols, 10);
    EXPECT_EQ(d.options.NumberOfAimg, 3001);
    EXPECT_EQ(d.options.ScanWidth, 4);
    EXPECT_TRUE(d.options.AreaRectify);
    EXPECT_FALSE(d.options.AreaFixed);
    EXPECT_EQ(d.xAxis.Letter, u"x");
    EXPECT_EQ(d.xAxis.axisLetter, u'x');
    EXPECT_EQ(d.DefaultSegStyle.Lwidth, 2);
    EXPECT_TRUE(extras.ToolbarVisible);
    EXPECT_EQ(extras.AxisStyle, 0);
    // Index 0 is unused. Each group from 1 up starts at its own position and expanded.
    for (int group = 1; group <= kPanelGroups; ++group) {
        EXPECT_EQ(d.panels.groupPosition[std::size_t(group)], group);
        EXPECT_TRUE(d.panels.groupExpanded[std::size_t(group)]);
    }
    const InitialArea area = LoadInitialArea(*store());
    EXPECT_EQ(area.xLow, -5);
    EXPECT_EQ(area.yHigh, 5);
    EXPECT_EQ(area.xVHigh, 800);
    EXPECT_EQ(area.yVHigh, 800);
    EXPECT_EQ(area.StoredAspect(), 1);
}

TEST_F(SettingsTest, SavedOptionsReadBackInANewStore) {
    Document& d = TheDocument();
    d.options.AreaFixed = true;
    d.options.AreaRectify = false;
    d.options.ScanWidth = 2;
    d.options.ShowSync = true;
    d.options.ArcSize = 72;
    d.options.NumberOfAimg = 500;
    d.options.FontHeight = 30;
    d.options.iFont = true;
    d.options.CircleMode = 2;
    d.TableRows = 50;
    d.TableCols = 4;
    d.xAxis.NUmberR = 10.5L;
    d.xAxis.Base = 3.14159265358979L;
    d.xAxis.ScaleVisible = false;
    d.xAxis.Scalesubvisible = true;
    d.yAxis.LInterval = 3;
    d.yAxis.Letter = U16("高さ");
    d.plane.SquareQ = true;
    d.plane.psmesh = 2;
    d.plane.FAxisWidth = 3;
    d.plane.ThetaNum = 12;
    d.DefaultGraphStyle = {0x0000FF, 5, 2};
    d.DefaultFigureStyle.RWidth = 6;
    d.DefaultFigureStyle.EquationDimension = 1;
    // Keys in group order 1 to 8: 80, 10, 30, 40, 50, 60, 70, 20. Sorted, they give group 2 first,
    // then 8, then 3 to 7, then 1 last.
    d.panels.groupPosition = {0, 80, 10, 30, 40, 50, 60, 70, 20};
    d.panels.groupExpanded[3] = false;
    Settings().AngleMode = 2;
    Settings().ComplexMode = true;
    Settings().AllowSqrtN = false;
    // The saved extras carry an axis style of 1, the y letter and a hidden toolbar, and the load
    // must return all three.
    const OptionExtras saved{1, u"x", U16("高さ"), false};
    SaveOptions(*store(), saved);

    // The document is reset before reading, so every checked value has to come from the file.
    NewDrawing();
    const OptionExtras read = loadOptions();
    EXPECT_TRUE(d.options.AreaFixed);
    EXPECT_FALSE(d.options.AreaRectify);
    EXPECT_EQ(d.options.ScanWidth, 2);
    EXPECT_TRUE(d.options.ShowSync);
    EXPECT_EQ(d.options.ArcSize, 72);
    EXPECT_EQ(d.options.NumberOfAimg, 500);
    EXPECT_EQ(d.options.FontHeight, 30);
    EXPECT_TRUE(d.options.iFont);
    // Not set above, so it keeps its default.
    EXPECT_FALSE(d.options.DegreeFont);
    EXPECT_EQ(d.options.CircleMode, 2);
    EXPECT_EQ(d.TableRows, 50);
    EXPECT_EQ(d.TableCols, 4);
    // The long double values go through the file and are compared as double.
    EXPECT_EQ(double(d.xAxis.NUmberR), 10.5);
    EXPECT_EQ(double(d.xAxis.Base), 3.14159265358979);
    EXPECT_FALSE(d.xAxis.ScaleVisible);
    EXPECT_TRUE(d.xAxis.Scalesubvisible);
    EXPECT_EQ(d.yAxis.LInterval, 3);
    EXPECT_EQ(d.yAxis.Letter, U16("高さ"));
    EXPECT_TRUE(d.plane.SquareQ);
    EXPECT_EQ(d.plane.psmesh, 2);
    EXPECT_EQ(d.plane.FAxisWidth, 3);
    EXPECT_EQ(d.plane.ThetaNum, 12);
    EXPECT_EQ(d.DefaultGraphStyle.Colorno, 0x0000FF);
    EXPECT_EQ(d.DefaultGraphStyle.Lwidth, 5);
    EXPECT_EQ(d.DefaultGraphStyle.Lstyle, 2);
    EXPECT_EQ(d.DefaultFigureStyle.RWidth, 6);
    EXPECT_EQ(d.DefaultFigureStyle.EquationDimension, 1);
    EXPECT_EQ(Settings().AngleMode, 2);
    EXPECT_TRUE(Settings().ComplexMode);
    EXPECT_FALSE(Settings().AllowSqrtN);
    EXPECT_EQ(read.AxisStyle, 1);
    EXPECT_EQ(read.ySletter, U16("高さ"));
    EXPECT_FALSE(read.ToolbarVisible);
    // The groups come back stacked in the saved order and renumbered 1..8.
    const std::array<std::int32_t, kPanelGroups + 1> order = {0, 8, 1, 3, 4, 5, 6, 7, 2};
    EXPECT_EQ(d.panels.groupPosition, order);
    EXPECT_FALSE(d.panels.groupExpanded[3]);
    EXPECT_TRUE(d.panels.groupExpanded[2]);
}

TEST_F(SettingsTest, BooleansAreStoredAsNumbers) {
    TheDocument().options.ShowProperty = true;
    SaveOptions(*store(), OptionExtras{});
    // Booleans are written as the digits 1 and 0, not as words.
    EXPECT_EQ(store()->value("Option/Graph/ShowProperty").toString(), "1");
    EXPECT_EQ(store()->value("Option/Graph/AimgOfArea").toString(), "0");
    // A value written as a word by hand is not a number: the default stays.
    writeValue("Option/Graph/ShowProperty", "true");
    NewDrawing();
    loadOptions();
    EXPECT_FALSE(TheDocument().options.ShowProperty);
}

struct BadValueRow {
    const char* key;
    const char* stored;
};

// Every row stores one bad value; the option it names must keep the default.
TEST_F(SettingsTest, BadStoredValuesKeepTheDefaults) {
    const BadValueRow rows[] = {
        {"Option/Graph/ScanWidth", "3"},
        {"Option/Graph/ArcSize", "500"},
        {"Option/Graph/NumberOfAimg", "0"},
        {"Option/Graph/DrawMode", "9"},
        {"Option/Function/Table_LineNo", "1000000000"},
        {"Option/Function/Table_ColumnNo", "-4"},
        {"Option/Function/AngleMode", "5"},
        {"Option/Function/LogMode", "x"},
        {"Option/Scale/ThetaNum", "7"},
        {"Option/Scale/FontHeight", "abc"},
        {"Option/Scale/PsMesh", "9"},
        {"Option/Scale/MeshColorNo", "2"},
        {"Option/ScaleX/NumberR", "0"},
        {"Option/ScaleX/base", "-1"},
        {"Option/ScaleX/LInterval", "6"},
        {"Option/ScaleY/NumberR", "nan"},
        {"Default/Graph/Width", "12"},
        {"Default/Segment/ColorNo1", "-1"},
        {"Default/Figure/Dimension", "3"},
        {"Default/Figure/LineStyle", "1.5"},
    };
    // All bad values are written first and then read in a single load, so one row's fallback
    // cannot depend on another row being read first.
    for (const BadValueRow& row : rows) writeValue(row.key, row.stored);
    loadOptions();
    const Document& d = TheDocument();
    const DocumentOptions defaults;
    EXPECT_EQ(d.options.ScanWidth, defaults.ScanWidth);
    EXPECT_EQ(d.options.ArcSize, defaults.ArcSize);
    EXPECT_EQ(d.options.NumberOfAimg, defaults.NumberOfAimg);
    EXPECT_EQ(d.options.DrawMode, defaults.DrawMode);
    EXPECT_EQ(d.TableRows, 201);
    EXPECT_EQ(d.TableCols, 10);
    EXPECT_EQ(Settings().AngleMode, 1);
    // A stored "x" for LogMode is not a number, so LogMode stays at 2.
    EXPECT_EQ(Settings().LogMode, 2);
    EXPECT_EQ(d.plane.ThetaNum, PlaneState{}.ThetaNum);
    EXPECT_EQ(d.options.FontHeight, defaults.FontHeight);
    EXPECT_EQ(d.plane.psmesh, 0);
    EXPECT_EQ(d.options.MeshColorNo, 0);
    // Both 0 and "nan" fall back to 8, and a negative base falls back to 1.
    EXPECT_EQ(double(d.xAxis.NUmberR), 8);
    EXPECT_EQ(double(d.xAxis.Base), 1);
    EXPECT_EQ(d.xAxis.LInterval, 1);
    EXPECT_EQ(double(d.yAxis.NUmberR), 8);
    EXPECT_EQ(d.DefaultGraphStyle.Lwidth, kDefaultGraphStyle.Lwidth);
    EXPECT_EQ(d.DefaultSegStyle.Colorno, kDefaultSegStyle.Colorno);
    EXPECT_EQ(d.DefaultFigureStyle.EquationDimension, 2);
    EXPECT_EQ(d.DefaultFigureStyle.Lstyle, 1);
}

TEST_F(SettingsTest, AxisWidthIsClampedLikeSetAxiswidth) {
    // Pairs of stored text and the width expected afterwards.
    const std::pair<const char*, int> rows[] = {{"0", 1}, {"2", 2}, {"9", 3}, {"300", 1}};
    for (const auto& [stored, expected] : rows) {
        NewDrawing();
        writeValue("Option/Scale/AxisWidth", stored);
        loadOptions();
        EXPECT_EQ(TheDocument().plane.FAxisWidth, expected) << stored;
    }
}

TEST_F(SettingsTest, TheAxisVariableLetter) {
    // An empty letter keeps 'x' as the axis letter and leaves the theta flag off.
    writeValue("Option/ScaleX/Letter", "");
    loadOptions();
    EXPECT_EQ(TheDocument().xAxis.axisLetter, u'x');
    EXPECT_FALSE(Settings().HorizontalIsTheta);

    // θ as the horizontal letter sets the flag that marks the horizontal axis as an angle.
    writeValue("Option/ScaleX/Letter", QString::fromUtf8("θ"));
    loadOptions();
    EXPECT_EQ(TheDocument().xAxis.axisLetter, U16("θ")[0]);
    EXPECT_TRUE(Settings().HorizontalIsTheta);
}

struct AreaRow {
    const char* name;
    double xLow, xHigh, yLow, yHigh;
    int xSize, ySize;
    bool kept;
};

// One degenerate value, such as equal or reversed bounds or a zero size, throws away all six
// stored values in favour of the defaults.
TEST_F(SettingsTest, TheInitialAreaRevertsAsAWholeWhenAnyPartIsDegenerate) {
    const AreaRow rows[] = {
        {"usable", -10, 10, -2, 4, 640, 480, true},
        {"x High equal to Low", 3, 3, -2, 4, 640, 480, false},
        {"y High equal to Low", -10, 10, 1, 1, 640, 480, false},
        {"reversed", 10, -10, -2, 4, 640, 480, false},
        {"no width", -10, 10, -2, 4, 0, 480, false},
    };
    for (const AreaRow& row : rows) {
        // Cleared for each row, so keys left by the previous row cannot mix in.
        store()->clear();
        writeValue("Option/ScaleX/Low", row.xLow);
        writeValue("Option/ScaleX/High", row.xHigh);
        writeValue("Option/ScaleY/Low", row.yLow);
        writeValue("Option/ScaleY/High", row.yHigh);
        writeValue("Option/ScaleX/VHigh", row.xSize);
        writeValue("Option/ScaleY/VHigh", row.ySize);
        const InitialArea area = LoadInitialArea(*store());
        const InitialArea expected =
            row.kept ? InitialArea{row.xLow, row.xHigh, row.yLow, row.yHigh, row.xSize, row.ySize}
                     : InitialArea{};
        EXPECT_EQ(area.xLow, expected.xLow) << row.name;
        EXPECT_EQ(area.xHigh, expected.xHigh) << row.name;
        EXPECT_EQ(area.yLow, expected.yLow) << row.name;
        EXPECT_EQ(area.yHigh, expected.yHigh) << row.name;
        EXPECT_EQ(area.xVHigh, expected.xVHigh) << row.name;
        EXPECT_EQ(area.yVHigh, expected.yVHigh) << row.name;
    }
}

TEST_F(SettingsTest, TheSavedAreaBecomesTheInitialArea) {
    Document& d = TheDocument();
    d.xAxis.Low = -2;
    d.xAxis.High = 6;
    d.xAxis.VHigh = 400;
    d.yAxis.Low = -1;
    d.yAxis.High = 2;
    d.yAxis.VHigh = 300;
    SaveOptions(*store(), OptionExtras{});
    NewDrawing();
    const InitialArea area = LoadInitialArea(*store());
    ApplyInitialArea(area, d);
    EXPECT_EQ(double(d.xAxis.Low), -2);
    EXPECT_EQ(double(d.xAxis.High), 6);
    EXPECT_EQ(d.xAxis.VHigh, 400);
    EXPECT_EQ(double(d.yAxis.High), 2);
    EXPECT_EQ(d.yAxis.VHigh, 300);
    // The ratio is y range times x size over y size over x range: 3 × 400 / 300 / 8 = 0.5. The
    // size ratio is 300 / 400 = 0.75.
    EXPECT_DOUBLE_EQ(area.StoredAspect(), 3.0 * 400 / 300 / 8);
    EXPECT_DOUBLE_EQ(area.SizeRatio(), 0.75);
}

struct GroupOrderRow {
    const char* name;
    std::vector<std::pair<int, const char*>> keys; // group, stored key
    std::array<std::int32_t, kPanelGroups + 1> positions;
};

// Groups are stacked by ascending key, ties go to the lower group number, and the result is
// numbered from 1. A missing, non-numeric, negative or over-4000 key is replaced by the group's
// own key.
TEST_F(SettingsTest, GroupOrderKeysStackThePanelGroups) {
    const GroupOrderRow rows[] = {
        {"group 2 above group 1", {{1, "500"}, {2, "100"}}, {0, 4, 1, 2, 3, 5, 6, 7, 8}},
        {"a key beyond 4000 is the group's own", {{1, "9000"}, {2, "-1"}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"not a number", {{3, "top"}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"equal keys keep the groups' order", {{8, "100"}, {4, "100"}}, {0, 1, 4, 5, 2, 6, 7, 8, 3}},
        {"every key 0",
         {{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "0"}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const GroupOrderRow& row : rows) {
        store()->clear();
        // Only the listed groups get a key; the others keep their own.
        for (const auto& [group, key] : row.keys)
            writeValue("State/Datapanel/SpanelT" + QString::number(group), key);
        loadOptions();
        EXPECT_EQ(TheDocument().panels.groupPosition, row.positions) << row.name;
    }
}

TEST_F(SettingsTest, DeletedSettingsReadAsDefaults) {
    TheDocument().options.ArcSize = 100;
    SaveOptions(*store(), OptionExtras{});
    WindowState state;
    state.PrintSize = 50;
    SaveWindowState(*store(), state);
    // Removes every key written by both saves, so a fresh load returns ArcSize to its default of
    // 40.
    DeleteSettings(*store());
    EXPECT_TRUE(store()->allKeys().isEmpty());
    NewDrawing();
    loadOptions();
    EXPECT_EQ(TheDocument().options.ArcSize, 40);
}

TEST_F(SettingsTest, WindowStateReadsBackWithItsFixedDefaults) {
    WindowState state;
    state.ControlPalette = true;
    state.GraphIsLeft = false;
    state.GraphposX = 12;
    state.GraphposY = 34;
    state.PrintSize = 60;
    state.CopyMode = 3;
    state.presentationMode = 0.75;
    state.VectorOn = false;
    state.BGMode = 2;
    state.FunctionArea = false;
    state.AreaSizeByFile = true;
    state.ScriptEdit = u"Monospace";
    state.StickerLarge = U16("IPAPゴシック");
    state.StickerFontHeight = 30;
    state.MarkerColorNo = 5;
    SaveWindowState(*store(), state);
    // The marker colour is not written at all.
    EXPECT_FALSE(store()->contains("Option/Marker/ColorNo1"));

    WindowState read;
    read.SctickerEdit = u"Sans";
    // Some fields read back fixed values whatever was saved: GraphposY 0, PrintMode 10,
    // MarkerColorNo 0 and MarkerSize 3.
    LoadWindowState(*store(), read);
    EXPECT_TRUE(read.ControlPalette);
    EXPECT_FALSE(read.GraphIsLeft);
    EXPECT_EQ(read.GraphposX, 12);
    EXPECT_EQ(read.GraphposY, 0);
    EXPECT_EQ(read.PrintSize, 60);
    EXPECT_EQ(read.PrintMode, 10);
    EXPECT_EQ(read.CopyMode, 3);
    EXPECT_EQ(read.presentationMode, 0.75);
    EXPECT_FALSE(read.VectorOn);
    EXPECT_EQ(read.BGMode, 2);
    EXPECT_FALSE(read.FunctionArea);
    EXPECT_TRUE(read.AreaSizeByFile);
    EXPECT_EQ(read.SctickerEdit, u"Sans") << "an empty name keeps the default";
    EXPECT_EQ(read.ScriptEdit, u"Monospace");
    EXPECT_EQ(read.StickerLarge, U16("IPAPゴシック"));
    EXPECT_EQ(read.StickerFontHeight, 30);
    EXPECT_EQ(read.MarkerColorNo, 0);
    EXPECT_EQ(read.MarkerSize, 3);
}

TEST_F(SettingsTest, WindowStateFallsBackOnBadValues) {
    writeValue("State/PrintSize", "0");
    writeValue("State/presentationMode", "0.3");
    writeValue("State/BGMode", "7");
    writeValue("Option/Marker/ColorNo1", "16");
    writeValue("Option/Marker/Size", "4");
    writeValue("Option/Font/StickerFontHeight", "-2");
    WindowState read;
    // Preset so the test can show that an out-of-range stored value keeps what the caller passed
    // in.
    read.presentationMode = 0.5;
    LoadWindowState(*store(), read);
    // A zero print size becomes 75, BGMode 7 becomes 1, marker colour 16 becomes 0 and a negative
    // font height becomes 24. A marker size of 4 is accepted as stored.
    EXPECT_EQ(read.PrintSize, 75);
    EXPECT_EQ(read.presentationMode, 0.5);
    EXPECT_EQ(read.BGMode, 1);
    EXPECT_EQ(read.MarkerColorNo, 0);
    EXPECT_EQ(read.MarkerSize, 4);
    EXPECT_EQ(read.StickerFontHeight, 24);
    EXPECT_EQ(read.StickerSmall, u"Times New Roman");
}

TEST_F(SettingsTest, WindowStateOptionsOutliveANewDocument) {
    WindowState state;
    state.VectorOn = false;
    state.BGMode = 0;
    state.AreaSizeByFile = true;
    state.StickerFontHeight = 40;
    NewDrawing();
    // Copies the window-state options into the fresh document's options and sticker settings.
    ApplyWindowStateOptions(state, TheDocument());
    EXPECT_FALSE(TheDocument().options.VectorOn);
    EXPECT_EQ(TheDocument().options.BGMode, 0);
    EXPECT_TRUE(TheDocument().options.AreaSizeByFile);
    EXPECT_EQ(TheDocument().sticker.StickerFontHeight, 40);

    TheDocument().options.BGMode = 2;
    // Copies the document's current options back into the window state, so a changed BGMode
    // survives to the next save.
    TakeWindowStateOptions(TheDocument(), state);
    EXPECT_EQ(state.BGMode, 2);
    EXPECT_FALSE(state.VectorOn);
}

} // namespace
} // namespace veltar
