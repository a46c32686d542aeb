// The document model: the reset state, letter look-ups, the palette, the
// width table and pattern numbers, SetDefault and the reset hooks.

#include "document/Letters.h"
#include "document/Palette.h"
#include "document/PenStyles.h"
#include "document/PointForms.h"
#include "document/tests/DocumentFixture.h"

#include <vector>

namespace veltar {
namespace {

using testing::DocumentTest;
using testing::U16;

using ResetState = DocumentTest;

// Only slots 1 to kPntCount-1 are expected to be undefined, so the origin's slot lies outside that
// range. Slot n's caption is the single letter PntLetters[n-1].
TEST_F(ResetState, OnlyTheOriginIsDefined) {
    for (int slot = 1; slot < kPntCount; ++slot) {
        EXPECT_EQ(Doc().Pnt[slot].kind, PointKind::None) << slot;
        EXPECT_EQ(Doc().Pnt[slot].Caption, std::u16string(1, PntLetters[slot - 1]));
    }
    EXPECT_EQ(Doc().Pnt[kOriginSlot].kind, PointKind::Point);
    EXPECT_EQ(Doc().Pnt[kOriginSlot].Caption, u"O");
    EXPECT_EQ(Doc().Pnt[kOriginSlot].pV.TextType, u"(0,0)");
    EXPECT_FALSE(Doc().Pnt[kOriginSlot].canDrag);
    // The look-up accepts lower-case o for the origin. P gives 0 because its slot is undefined
    // after the reset.
    EXPECT_EQ(PointSlotOfLetter(u"o"), kOriginSlot);
    EXPECT_EQ(PointSlotOfLetter(u"P"), 0);
}

TEST_F(ResetState, TableStickersFiguresAndAxesTakeTheirDefaults) {
    const Document& d = TheDocument();
    EXPECT_EQ(Doc().TableCells.rows, 201);
    EXPECT_EQ(Doc().TableCells.cols, 10);
    // TableColWidth has one entry more than the 10 columns, so index 10 is valid.
    ASSERT_EQ(d.TableColWidth.size(), 11u);
    EXPECT_EQ(d.TableColWidth[10], 60);
    EXPECT_EQ(d.Segments.lastno, 0);
    EXPECT_EQ(d.CurrentColorSet.yColor[20], kWhite);
    EXPECT_EQ(d.sticker.style, 3);
    EXPECT_EQ(d.sticker.StickerFontHeight, 24);
    EXPECT_EQ(d.xAxis.Letter, u"x");
    EXPECT_EQ(d.yAxis.axisLetter, u'y');
    EXPECT_EQ(d.xAxis.Low, -5);
    EXPECT_EQ(d.options.NumberOfAimg, 3001);
    EXPECT_EQ(d.ProjectEncoding, TextEncoding::Utf16LE);
    EXPECT_EQ(Doc().Prm(13).Value, 0);
    EXPECT_EQ(Doc().Prm(1).Value, 1);
}

// A new document written out is the same whatever was open before: nothing a
// project set (its background stretch switch, its figures, notes, axes) survives.
TEST_F(ResetState, NewDocumentAfterAFullProjectWritesAsAFreshOne) {
    // The fresh text is captured while the reset state holds, before a full project is loaded and
    // the document is reset again.
    const std::vector<std::string> fresh = testing::WrittenLines();
    ASSERT_TRUE(testing::LoadFixture("full-2.9-utf16.vlt").ok);
    // BGStretchOn is switched on by hand after loading, so its reset is checked whatever the
    // fixture itself stores.
    TheDocument().BGStretchOn = true;
    ResetDocument();
    EXPECT_FALSE(TheDocument().BGStretchOn);
    EXPECT_TRUE(testing::SameLines(testing::WrittenLines(), fresh));
}

TEST_F(ResetState, InitialColorSetHoldsTheBlankPointValuesAndDefaultParameters) {
    const TColorSet& initial = TheDocument().InitialColorSet;
    EXPECT_EQ(initial.pvalue[kOriginSlot].id, kOriginSlot);
    EXPECT_EQ(initial.pvalue[kOriginSlot].kind, PointKind::Point);
    EXPECT_EQ(initial.pvalue[1].id, -1);
    EXPECT_EQ(initial.prmdata[1 - kFirstPrm].Value, 1);
    EXPECT_EQ(initial.SColor[30], kWhite);
}

// SetDefault reaches beyond the Document: engine Settings and the evaluator's Interval also return
// to their defaults, and DocumentModified is cleared.
TEST_F(ResetState, SetDefaultRestoresOptionsStylesAndEngineSettings) {
    Document& d = TheDocument();
    d.options.ScanWidth = 8;
    d.options.NumberOfAimg = 5;
    d.DefaultGraphStyle.Lwidth = 7;
    d.sticker.colour = 0;
    d.DocumentModified = true;
    Settings().ComplexMode = true;
    Settings().LogMode = 1;
    Doc().Interval.SliceNo = 99;
    SetDefault();
    EXPECT_EQ(d.options.ScanWidth, 4);
    EXPECT_EQ(d.options.NumberOfAimg, 3001);
    EXPECT_EQ(d.DefaultGraphStyle.Lwidth, 3);
    EXPECT_EQ(d.sticker.colour, kBlue);
    EXPECT_FALSE(d.DocumentModified);
    EXPECT_FALSE(Settings().ComplexMode);
    EXPECT_EQ(Settings().LogMode, 2);
    EXPECT_EQ(Doc().Interval.SliceNo, 10);
}

// Logs each hook call by name. applyStoredOptions also writes ArcSize 72, so the test can see
// whether options applied by the hook survive the reset.
class RecordingHooks : public DocumentHooks {
public:
    std::vector<std::string> calls;
    void closeDocumentWindows() override { calls.push_back("close"); }
    void resetDataPanel() override { calls.push_back("panel"); }
    void applyStoredOptions() override {
        calls.push_back("options");
        TheDocument().options.ArcSize = 72;
    }
    void resetDisplay() override { calls.push_back("display"); }
    void stopSound() override { calls.push_back("sound"); }
};

TEST_F(ResetState, ResetDocumentCallsTheWindowsInOrderAndKeepsStoredOptions) {
    RecordingHooks hooks;
    SetDocumentHooks(&hooks);
    TheDocument().ProjectPath = "/tmp/old";
    TheDocument().BGImageStream = "x";
    ResetDocument();
    // The expected order calls stopSound and applyStoredOptions twice each, closes the windows
    // first and resets the display last.
    const std::vector<std::string> expected = {"close",   "sound",   "panel",  "sound",
                                               "options", "options", "display"};
    EXPECT_EQ(hooks.calls, expected);
    EXPECT_EQ(TheDocument().options.ArcSize, 72);
    EXPECT_TRUE(TheDocument().ProjectPath.isEmpty());
    EXPECT_TRUE(TheDocument().BGImageStream.isEmpty());
}

TEST_F(ResetState, LetterLookUps) {
    // x and y resolve in either case to slots 250 and 251, and PointLetter maps them back to lower
    // case. Slot 23 has no letter and yields a blank.
    EXPECT_EQ(PointSlotOfLetter(u"x"), 250);
    EXPECT_EQ(PointSlotOfLetter(u"Y"), 251);
    EXPECT_EQ(PointSlotOfLetter(u""), 0);
    EXPECT_EQ(PointLetter(251), u'y');
    EXPECT_EQ(PointLetter(250), u'x');
    EXPECT_EQ(PointLetter(23), u' ');
    Doc().Pnt[8].kind = PointKind::Circle;
    EXPECT_EQ(PointSlotOfLetter(u"ab"), 8);

    // LetterIndex takes exactly one upper-case letter; lower case or two letters give -1.
    EXPECT_EQ(LetterIndex(u"P"), 1);
    EXPECT_EQ(LetterIndex(u"A"), 8);
    EXPECT_EQ(LetterIndex(u"O"), 22);
    EXPECT_EQ(LetterIndex(u"Y"), 24);
    EXPECT_EQ(LetterIndex(u"p"), -1);
    EXPECT_EQ(LetterIndex(u"PQ"), -1);

    // A Greek letter and a two-letter name give -1, while the single characters @ and k map to
    // slots 13 and 14.
    EXPECT_EQ(ParamSlotOfLetter(U16("θ")), -1);
    EXPECT_EQ(ParamSlotOfLetter(u"@"), 13);
    EXPECT_EQ(ParamSlotOfLetter(u"ab"), -1);
    EXPECT_EQ(ParamSlotOfLetter(u"k"), 14);
}

// Slots 2, 5 and 7 all name locus point A, but slot 7's equation is then emptied, so 5 is the
// highest non-empty one. A letter no slot names, and lower-case a, give -1.
TEST_F(ResetState, LocusCfnIsTheHighestNonEmptyImplicitFunctionOfTheLetter) {
    for (int slot : {2, 5, 7}) {
        Doc().Cfn[slot].LocusPointchar = u'A';
        Doc().Cfn[slot].equation.TextType = u"x^2+y^2=1";
    }
    Doc().Cfn[7].equation.TextType.clear();
    EXPECT_EQ(LocusCfnOfLetter(u"A"), 5);
    EXPECT_EQ(LocusCfnOfLetter(u"B"), -1);
    EXPECT_EQ(LocusCfnOfLetter(u"X"), -1);
    EXPECT_EQ(LocusCfnOfLetter(u"a"), -1);
}

// Non-zero codes count wherever they sit: indexes 0, 1 and 5 here give 3, even with zeros between
// them.
TEST(Segments, VertexCountCountsTheNonZeroCodes) {
    Tvertex vertex{};
    EXPECT_EQ(VertexCount(vertex), 0);
    vertex[0] = 1;
    vertex[1] = 250;
    vertex[5] = 22;
    EXPECT_EQ(VertexCount(vertex), 3);
    // NewSegment takes the colour and line width from the style it is given and leaves the
    // interior white.
    const Tsegment fresh = NewSegment({0x00FF00, 5, 2});
    EXPECT_EQ(fresh.SegType, FigureType::Segment);
    EXPECT_EQ(fresh.Colorno, 0x00FF00);
    EXPECT_EQ(fresh.Lwidth, 5);
    EXPECT_EQ(fresh.DcolorNo, kWhite);
}

TEST(Palette, NumbersMapToColourValues) {
    // Small numbers are looked up in the palette, while a value such as 0x123456, and -1, come
    // back unchanged.
    EXPECT_EQ(PaletteColour(0), 0xFFFFFF);
    EXPECT_EQ(PaletteColour(1), 0xFF0000);
    EXPECT_EQ(PaletteColour(2), 0x0000FF);
    EXPECT_EQ(PaletteColour(9), 0xCF00D0);
    EXPECT_EQ(PaletteColour(15), 0xFFFFC0);
    EXPECT_EQ(PaletteColour(0x123456), 0x123456);
    EXPECT_EQ(PaletteColour(-1), -1);
}

TEST(Palette, MonochromeScopeReplacesAndRestoresThePalette) {
    {
        // The scope swaps in the monochrome palette for its lifetime; leaving the block restores
        // palette 2 to blue.
        MonochromeScope monochrome;
        EXPECT_EQ(PaletteColour(2), 0x000000);
        EXPECT_EQ(PaletteColour(7), 0xD0D0D0);
        EXPECT_EQ(PaletteColour(11), 0xF0F0F0);
    }
    EXPECT_EQ(PaletteColour(2), 0x0000FF);
}

struct MonochromeRow {
    std::int32_t colour;
    std::int32_t expected;
};

// The existing comments call 0xFF0000 blue, so colours here are in blue-green-red byte order.
// Below L 128 the colour turns black and above L 192 white; between those it becomes the grey of
// its own luminance, so cyan at L 178 gives 0xB2B2B2.
TEST(Palette, MonochromeColourByLuminance) {
    const MonochromeRow rows[] = {
        {0xFFFFFF, 0xFFFFFF}, {0x000000, 0x000000}, {0x7F7F7F, 0x000000}, // L 127
        {0x808080, 0x808080},                                             // L 128
        {0xC0C0C0, 0xC0C0C0},                                             // L 192
        {0xC1C1C1, 0xFFFFFF},                                             // L 193
        {0xFF0000, 0x000000},                                             // blue: L 51
        {0x00FFFF, 0xFFFFFF},                                             // yellow: L 204
        {0x0000FF, 0x000000},                                             // red: L 76
        {0xFFFF00, 0xB2B2B2},                                             // cyan: L 178
    };
    for (const MonochromeRow& row : rows)
        EXPECT_EQ(MonochromeColour(row.colour), row.expected) << std::hex << row.colour;
}

struct WidthRow {
    int widthNumber;
    double scale;
    int pixels;
};

TEST(PenStyles, PixelWidthFromTheWidthTable) {
    const WidthRow rows[] = {
        {0, 1.0, 1},   {1, 1.0, 1},   {3, 1.0, 3},   {8, 1.0, 8},    {8, 1.5, 12},
        {4, 1.125, 5}, {3, 1.375, 4}, {1, 1.625, 2}, {8, 1.875, 15}, {8, 1.06, 8},
        {9, 1.0, 9},   {9, 1.5, 14},  {4, 2.0, 8},   {0, 2.0, 0},    {2, 3.0, 6},
    };
    for (const WidthRow& row : rows)
        EXPECT_EQ(PixelWidth(row.widthNumber, row.scale), row.pixels)
            << row.widthNumber << " at " << row.scale;
}

TEST(PenStyles, InteriorFillByPatternNumber) {
    // With white, pattern 0 or 1 gives solid white. With a colour, 1 is solid, and 0 or 9 gives no
    // fill.
    EXPECT_EQ(InteriorFillOf(1, kWhite), InteriorFill::SolidWhite);
    EXPECT_EQ(InteriorFillOf(0, kWhite), InteriorFill::SolidWhite);
    EXPECT_EQ(InteriorFillOf(1, kBlue), InteriorFill::Solid);
    EXPECT_EQ(InteriorFillOf(2, kBlue), InteriorFill::Bitmap2);
    EXPECT_EQ(InteriorFillOf(4, kBlue), InteriorFill::DiagonalCross);
    EXPECT_EQ(InteriorFillOf(8, kBlue), InteriorFill::Horizontal);
    EXPECT_EQ(InteriorFillOf(0, kBlue), InteriorFill::None);
    EXPECT_EQ(InteriorFillOf(9, kBlue), InteriorFill::None);
}

// When the two texts are .x and .y of the same bracketed expression, the result is that
// expression, unwrapped from its outer brackets but still a pair if it was one. Otherwise the
// result is "(px,py)", and two empty texts give an empty one.
TEST(PointForms, VectorFromComponents) {
    struct Row {
        const char16_t* px;
        const char16_t* py;
        const char16_t* vector;
    };
    const Row rows[] = {
        {u"(A).x", u"(A).y", u"A"},
        {u"((1,2)).x", u"((1,2)).y", u"(1,2)"},
        {u"(-3,-2).x", u"(-3,-2).y", u"(-3,-2)"}, // the pair itself, kept a pair
        {u"(A).x+(A).x", u"(A).x+(A).y", u"((A).x+(A).x,(A).x+(A).y)"},
        {u"(A).x", u"(B).y", u"((A).x,(B).y)"},
        {u"cos t", u"sin t", u"(cos t,sin t)"},
        {u"", u"", u""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(VectorFromComponents(row.px, row.py), std::u16string(row.vector))
            << QString::fromStdU16String(row.px).toStdString();
}

} // namespace
} // namespace veltar
