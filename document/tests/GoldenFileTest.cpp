// Hand-written project files of every version and encoding, and what a
// correct reader makes of each.

#include "document/BackgroundPicture.h"
#include "document/Letters.h"
#include "document/tests/DocumentFixture.h"

#include "engine/evaluation/EngineSettings.h"

#include <QTemporaryDir>

namespace veltar {
namespace {

using testing::DocumentTest;
using testing::FixtureBytes;
using testing::FixtureLines;
using testing::LoadFixture;
using testing::MessageTexts;
using testing::U16;
using testing::U8;
using testing::WrittenLines;

// Collects the figure's vertex codes in order and stops at the first zero, so the zero ends the
// list and no later entry counts. For example {8, 9, kOriginSlot, 0, 5} gives three codes. At most
// kVertexCodes are read.
std::vector<int> Vertices(const Tsegment& g) {
    std::vector<int> codes;
    for (int k = 0; k < kVertexCodes && g.vertex[std::size_t(k)]; ++k)
        codes.push_back(g.vertex[std::size_t(k)]);
    return codes;
}

// full-2.9-utf16.vlt: every section in use, written as the writer writes it.
class FullDocument : public DocumentTest {
protected:
    void SetUp() override {
        // Each test gets a freshly reset document from the base fixture before the project file is
        // loaded into it.
        DocumentTest::SetUp();
        const FileResult result = LoadFixture("full-2.9-utf16.vlt");
        // An ASSERT in SetUp ends the test before its body runs, so no test body sees a half-read
        // document.
        ASSERT_TRUE(result.ok);
        // The streamed text is only evaluated when the assertion fails. The list is then
        // non-empty, so front() names the first message.
        ASSERT_TRUE(result.messages.empty()) << MessageTexts(result).front();
    }
};

TEST_F(FullDocument, WritingItAgainGivesTheSameText) {
    // The round trip: what the writer produces from the loaded document must match the fixture
    // line for line.
    EXPECT_TRUE(testing::SameLines(WrittenLines(), FixtureLines("full-2.9-utf16.vlt")));
    // The encoding found while reading is kept on the document so that writing uses it again.
    EXPECT_EQ(TheDocument().ProjectEncoding, TextEncoding::Utf16LE);
}

TEST_F(FullDocument, SavingItGivesTheSameBytes) {
    QTemporaryDir folder;
    // The path is given without an extension; the saved file is then found as copy.vlt, so saving
    // adds ".vlt". QTemporaryDir removes the folder when the test ends.
    TheDocument().ProjectPath = folder.filePath("copy");
    ASSERT_TRUE(SaveProjectFile().ok);
    QFile saved(folder.filePath("copy.vlt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Bytes, not lines, are compared here, so the UTF-16LE encoding and the line separators must
    // also come out exactly as in the fixture.
    EXPECT_EQ(saved.readAll(), FixtureBytes("full-2.9-utf16.vlt"));
}

TEST_F(FullDocument, FunctionsGraphsAndImplicitFunctions) {
    const DocumentSlots& d = Doc();
    EXPECT_EQ(d.Usr[1].TextType, u"x^2+1");
    EXPECT_TRUE(d.Usr[2].empty());
    // U8 turns the UTF-16 text into UTF-8 so that the non-ASCII '·' can be compared with a narrow
    // literal.
    EXPECT_EQ(U8(d.Usr[3].TextType), "sin(x)·2");
    // A non-empty ExecType shows that the text was compiled while reading, not just stored.
    EXPECT_FALSE(d.Usr[3].ExecType.empty());
    // Panel order and visibility are kept per slot, independently of whether the slot holds a
    // function.
    EXPECT_EQ(TheDocument().panels.usr.order[3], 2);
    EXPECT_FALSE(TheDocument().panels.usr.visible[3]);

    EXPECT_EQ(U8(d.Yfx[1].equation.TextType), "a·x^2");
    EXPECT_TRUE(d.Yfx[2].equation.empty());
    EXPECT_TRUE(d.Yfx[3].AImage);
    // In version 2.9 colours are stored as colour values and come back unchanged; compare the
    // palette numbers of version 2.7 below.
    EXPECT_EQ(d.Yfx[3].Colorno, 0x0000FF);
    EXPECT_EQ(d.Yfx[3].Lwidth, 5);
    EXPECT_FALSE(d.Yfx[3].visible);
    EXPECT_EQ(d.Yfx[3].Lstyle, 2);

    const TEquationFunction& c2 = d.Cfn[2];
    // For implicit functions the written text is checked on equationO and the compiled form on
    // equation.
    EXPECT_EQ(c2.equationO.TextType, u"x^2+y^2=1");
    EXPECT_FALSE(c2.equation.ExecType.empty());
    EXPECT_EQ(c2.Colorno, 0);
    EXPECT_EQ(c2.HptnNo, 4);
    EXPECT_EQ(c2.BdrNo, 2);
    EXPECT_EQ(c2.Lstyle, 3);
    EXPECT_EQ(c2.LocusPointchar, u'A');
    // The locus letter links the point letter back to the implicit function slot, and
    // LocusCfnOfLetter finds slot 2 from "A".
    EXPECT_EQ(LocusCfnOfLetter(u"A"), 2);
}

TEST_F(FullDocument, PointsAndConnectedFigures) {
    const TPointFunction& curve = Doc().Pnt[1];
    EXPECT_EQ(curve.kind, PointKind::ParametricCurve);
    EXPECT_EQ(curve.EquationDimension, 1);
    EXPECT_EQ(curve.pV.TextType, u"(cos(t),sin(t))");
    EXPECT_EQ(U8(curve.PrmHighStr.TextType), "2·Pi");
    // Exact equality on Extended holds because the decimal in the file and the literal are rounded
    // the same way.
    EXPECT_EQ(curve.prmD, Extended(0.05L));
    EXPECT_TRUE(curve.prmsync);
    EXPECT_EQ(curve.RcolorNo, 0x0000FF);

    const TPointFunction& a = Doc().Pnt[8];
    EXPECT_EQ(a.kind, PointKind::Point);
    EXPECT_EQ(a.pV.TextType, u"(1,2)");
    EXPECT_FALSE(a.pV.ExecType.empty());
    EXPECT_EQ(a.LabelPos, 2);
    EXPECT_EQ(a.PStyle, 1);
    EXPECT_EQ(a.PWidth, 5);
    EXPECT_TRUE(a.LabelAimage);
    EXPECT_TRUE(a.PAImage);

    const TPointFunction& circle = Doc().Pnt[9];
    EXPECT_EQ(circle.kind, PointKind::Circle);
    EXPECT_EQ(circle.Pr.TextType, u"a");
    EXPECT_EQ(circle.DcolorNo, 0x00FFFF);
    EXPECT_EQ(circle.PtnNo, 5);
    EXPECT_EQ(circle.FigType, 1);
    // A slot the file leaves unused reads as PointKind::None.
    EXPECT_EQ(Doc().Pnt[2].kind, PointKind::None);

    const TSegmentData& segments = TheDocument().Segments;
    // lastno counts the figures in use; the figure slots are indexed from 1.
    ASSERT_EQ(segments.lastno, 2);
    EXPECT_EQ(Vertices(segments.Data[1]), (std::vector<int>{8, 9, kOriginSlot}));
    EXPECT_EQ(segments.Data[1].Caption, u"triangle");
    EXPECT_EQ(segments.Data[2].SegType, FigureType::Angle);
    EXPECT_EQ(segments.Data[2].Lstyle2, 5);
    EXPECT_EQ(segments.Data[2].LabelPos, 3);
    // The vertex order of an angle is kept exactly as written, so {9, 8, 1} must not be reordered.
    EXPECT_EQ(Vertices(segments.Data[2]), (std::vector<int>{9, 8, 1}));
}

TEST_F(FullDocument, ParametersAndOptions) {
    EXPECT_EQ(Doc().Prm(1).Value, 2);
    EXPECT_EQ(Doc().Prm(1).Delta, Extended(0.5L));
    EXPECT_TRUE(Doc().Prm(2).Defmode);
    EXPECT_FALSE(Doc().Prm(2).Defprm.ExecType.empty());
    EXPECT_EQ(Doc().Prm(13).Value, Extended(0.5L));
    EXPECT_FALSE(Doc().Prm(13).Dsum);
    EXPECT_FALSE(Doc().Prm(14).variable);
    EXPECT_FALSE(TheDocument().panels.prm.visible[14]);
    EXPECT_EQ(TheDocument().panels.prm.order[2], 2);

    // Some options read from the file go into the evaluation engine's settings, not into the
    // document.
    const EngineSettings& e = Settings();
    EXPECT_EQ(e.AngleMode, 2);
    EXPECT_EQ(e.LogMode, 1);
    EXPECT_EQ(e.ThetaMode, 1);
    EXPECT_EQ(e.AngleArea, 2);
    EXPECT_TRUE(e.ComplexMode);
    const DocumentOptions& o = TheDocument().options;
    EXPECT_EQ(o.ScanWidth, 2);
    EXPECT_EQ(o.CapStyle, 1);
    EXPECT_TRUE(o.AimgOfArea);
    EXPECT_EQ(o.ArcSize, 60);
    EXPECT_TRUE(o.AimgOnMouseup);
    EXPECT_EQ(o.DrawMode, GraphDrawMode::Lines);
    EXPECT_TRUE(o.ShowSync);
    EXPECT_EQ(o.AfterImageColorNo, 3);
    EXPECT_FALSE(o.CanAImg);
    EXPECT_EQ(o.NumberOfAimg, 500);
    EXPECT_EQ(o.CircleMode, 2);
}

TEST_F(FullDocument, AxesAndPlane) {
    const Document& d = TheDocument();
    EXPECT_EQ(d.xAxis.VHigh, 640);
    EXPECT_EQ(d.xAxis.Letter, u"<I>x</I>");
    EXPECT_FALSE(d.xAxis.ScaleVisible);
    EXPECT_TRUE(d.xAxis.Scalesubvisible);
    EXPECT_TRUE(d.options.DegreeFont);
    EXPECT_EQ(d.xAxis.NUmberR, Extended(10.5L));
    // EXPECT_NEAR is used because the file holds a decimal approximation of the base, not an exact
    // value.
    EXPECT_NEAR(double(d.xAxis.Base), 3.14159265358979, 1e-15);
    EXPECT_EQ(d.xAxis.LInterval, 2);
    EXPECT_EQ(d.xAxis.Low, -10);
    EXPECT_EQ(d.yAxis.VHigh, 480);
    EXPECT_FALSE(d.yAxis.SvalueVisible);
    EXPECT_TRUE(d.options.iFont);
    EXPECT_EQ(d.yAxis.High, Extended(7.5L));
    EXPECT_TRUE(d.plane.SquareQ);
    EXPECT_FALSE(d.options.AreaRectify);
    EXPECT_EQ(d.plane.psmesh, 2);
    EXPECT_EQ(d.plane.FAxisWidth, 2);
    EXPECT_TRUE(d.plane.AxisOnF);
    EXPECT_EQ(d.plane.Letterposition, 1);
    EXPECT_EQ(d.options.AxisType, 1);
    EXPECT_EQ(d.plane.ThetaNum, 12);
    EXPECT_TRUE(d.options.AreaFixed);
    EXPECT_TRUE(d.plane.LetterFrac);
    EXPECT_EQ(d.options.MeshColorNo, 1);
    EXPECT_EQ(d.options.FontHeight, 20);
}

TEST_F(FullDocument, IntervalPanelsStickersTableAndMemo) {
    const Document& d = TheDocument();
    const Tinterval& interval = Doc().Interval;
    EXPECT_EQ(interval.Efunc.TextType, u"Pi");
    EXPECT_FALSE(interval.Efunc.visible);
    EXPECT_EQ(interval.SliceNo, 20);
    EXPECT_EQ(interval.SFuncno, 3);
    EXPECT_TRUE(interval.AreaQ);
    EXPECT_EQ(d.panels.groupPosition[1], 3);
    EXPECT_FALSE(d.panels.groupExpanded[2]);

    EXPECT_EQ(d.sticker.style, 2);
    EXPECT_EQ(d.sticker.colour, 0x0000FF);
    EXPECT_EQ(d.sticker.backgroundColourNo, 1);
    EXPECT_EQ(d.sticker.StickerFontHeight, 30);
    // Note lines are kept verbatim, including the separator of tildes and the lines that start
    // with '#'.
    const TextLines note = {u"y = {y1}", u"hello",       u"~~~~~~~~", u"second",
                            u"#move",    u"#a := a+0.1", u"#Draw"};
    EXPECT_EQ(d.NoteText, note);
    EXPECT_EQ(d.StickerPlaces[1].left, 100);
    EXPECT_FALSE(d.StickerPlaces[1].docked);

    const TGTable& table = Doc().TableCells;
    EXPECT_EQ(table.rows, 30);
    EXPECT_EQ(table.cols, 4);
    EXPECT_TRUE(table.at(1, 2).effective);
    EXPECT_EQ(table.at(1, 2).Value, Extended(2.5L));
    EXPECT_EQ(table.at(2, 1).str, u"x");
    EXPECT_FALSE(table.at(2, 1).effective);
    EXPECT_EQ(table.at(5, 3).Value, -3);
    EXPECT_EQ(d.TableColWidth[2], 80);
    EXPECT_EQ(Doc().TableFormula.TextType, u"x+y");
    EXPECT_EQ(d.SimpleMemo, (TextLines{u"first memo line", u"second"}));
}

using OldVersions = DocumentTest;

// Version 2.7 in UTF-16LE: colours are palette numbers, some values are out
// of range, the retired figure type 4.
TEST_F(OldVersions, PaletteNumbersAndRangesOfVersion27) {
    const FileResult result = LoadFixture("palette-2.7-utf16.vlt");
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.messages.empty());
    // Palette numbers in a 2.7 file are turned into colour values while reading, so the document
    // only ever holds colour values.
    EXPECT_EQ(Doc().Yfx[1].Colorno, 0xFF0000);
    EXPECT_EQ(Doc().Yfx[1].Lwidth, 4);
    EXPECT_EQ(Doc().Yfx[2].Colorno, 0x0000FF);
    EXPECT_EQ(Doc().Cfn[1].Colorno, 0x00BF00);
    EXPECT_EQ(Doc().Cfn[1].LocusPointchar, u'Q');
    EXPECT_EQ(Doc().Pnt[1].PColorNo, 0x000000);
    EXPECT_EQ(Doc().Pnt[1].RcolorNo, 0xFF0000);
    EXPECT_EQ(Doc().Pnt[1].DcolorNo, 0xFFFFFF);
    EXPECT_EQ(Doc().Pnt[2].kind, PointKind::None);
    // The origin slot is also read from the old file, with its palette colour translated like the
    // others.
    EXPECT_EQ(Doc().Pnt[kOriginSlot].PColorNo, 0xFFFFFF);
    const Tsegment& figure = TheDocument().Segments.Data[1];
    // The retired figure type 4 reads as FigureType::Arrow, and its vertex list is kept.
    EXPECT_EQ(figure.SegType, FigureType::Arrow);
    EXPECT_EQ(Vertices(figure), (std::vector<int>{2, 1, kOriginSlot}));
    EXPECT_EQ(figure.Colorno, 0x0000FF);
    EXPECT_EQ(figure.DcolorNo, 0xFFFFFF);
    EXPECT_EQ(TheDocument().sticker.colour, 0x0000FF);
}

// Version 2.6 in UTF-8: the point slots U and V did not exist yet; the file
// ends after the coordinate plane.
TEST_F(OldVersions, PointSlotsOfVersion26MoveUpByTwo) {
    const FileResult result = LoadFixture("slots-2.6-utf8.vlt");
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(Doc().Usr[1].TextType, u"x+1");
    EXPECT_EQ(Doc().Pnt[1].kind, PointKind::Point);
    EXPECT_EQ(Doc().Pnt[1].RcolorNo, 0x0000FF);
    // The slots inserted by the move-up leave the earlier numbering shifted: Pnt[8] is empty here
    // while Pnt[10] holds the point captioned "A".
    EXPECT_EQ(Doc().Pnt[8].kind, PointKind::None);
    EXPECT_EQ(Doc().Pnt[10].kind, PointKind::Point);
    EXPECT_EQ(Doc().Pnt[10].Caption, u"A");
    EXPECT_EQ(Doc().Pnt[10].PColorNo, 0x00BF00);
    EXPECT_EQ(Doc().Pnt[kOriginSlot].kind, PointKind::Point);

    const auto& layout = TheDocument().panels.pnt;
    EXPECT_EQ(layout.order[5], 5);
    // The two slots added for 2.6 files get order 0 in the point panel, and slot 7 is visible; the
    // positions of the others continue from 6 at slot 8.
    EXPECT_EQ(layout.order[6], 0);
    EXPECT_EQ(layout.order[7], 0);
    EXPECT_EQ(layout.order[8], 6);
    EXPECT_EQ(layout.order[22], 20);
    EXPECT_FALSE(layout.visible[2]);
    EXPECT_TRUE(layout.visible[7]);
    EXPECT_FALSE(layout.visible[9]);

    const TSegmentData& segments = TheDocument().Segments;
    ASSERT_EQ(segments.lastno, 2);
    EXPECT_EQ(Vertices(segments.Data[1]), (std::vector<int>{1, 8, kOriginSlot}));
    EXPECT_EQ(segments.Data[1].Colorno, 0x000000);
    EXPECT_EQ(segments.Data[2].SegType, FigureType::Arrow);
    // Vertex codes of figures follow the renumbered slots, so the figure refers to slot 21.
    EXPECT_EQ(Vertices(segments.Data[2]), (std::vector<int>{21, 1}));

    // Short option and plane lines take the reading defaults.
    EXPECT_FALSE(TheDocument().options.AimgOnMouseup);
    // A short option or plane line does not fail the read; each missing field takes its reading
    // default, for example 23 for the font height.
    EXPECT_EQ(TheDocument().options.FontHeight, 23);
    // Nothing after the plane: those parts keep their reset values.
    EXPECT_EQ(Doc().Interval.SliceNo, 10);
    EXPECT_EQ(Doc().Interval.Sfunc.TextType, u"-1");
    EXPECT_TRUE(TheDocument().NoteText.empty());
    EXPECT_EQ(Doc().TableCells.rows, 201);
    EXPECT_EQ(TheDocument().panels.groupPosition[8], 8);
}

// Version 2.8 in the Japanese code page: texts with NEC characters and a
// backslash, a linked background picture that is missing.
TEST_F(OldVersions, JapaneseTextsOfVersion28InTheCodePage) {
    const FileResult result = LoadFixture("japanese-2.8-cp932.vlt");
    ASSERT_TRUE(result.ok);
    // A missing linked picture is reported with one message but does not make the load fail.
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{"画像データの読出しができません"});
    EXPECT_EQ(TheDocument().ProjectEncoding, TextEncoding::CodePage932);
    EXPECT_EQ(U8(Doc().Pnt[8].Caption), "点Ａ①");
    EXPECT_EQ(Doc().Yfx[1].Colorno, 0x0000FF);
    // The picture's file name is kept even though no picture could be read, so HasBGImage stays
    // false while BGfile is set.
    EXPECT_EQ(TheDocument().BGfile, QStringLiteral("背景.png"));
    EXPECT_TRUE(TheDocument().BGStretchOn);
    EXPECT_FALSE(TheDocument().HasBGImage);
    EXPECT_EQ(TheDocument().NoteText, (TextLines{U16("こんにちは ①"), U16("#表示"), u"#Draw"}));
    // The backslash and the NEC characters survive decoding from code page 932 unchanged.
    EXPECT_EQ(U8(TheDocument().SimpleMemo.at(0)), "C:\\データ\\①");
    EXPECT_FALSE(Doc().TableCells.at(1, 1).effective);
    EXPECT_EQ(U8(Doc().TableCells.at(1, 1).str), "１");
    EXPECT_EQ(Doc().TableCells.at(1, 2).Value, Extended(3.5L));
}

TEST_F(OldVersions, OldFilesAreWrittenAsVersion29AndReadBackUnchanged) {
    // Each old file must convert in a stable way: written as 2.9, read back, and written again to
    // the same lines.
    for (const char* name : {"slots-2.6-utf8.vlt", "palette-2.7-utf16.vlt", "japanese-2.8-cp932.vlt"}) {
        ASSERT_TRUE(LoadFixture(name).ok) << name;
        TstringData converted;
        // TstringData serves as an in-memory file, so no disk access is needed for the round trip.
        WriteDocument(converted);
        EXPECT_EQ(U8(converted.Get(0)), "Veltar/win 2.9");
        ASSERT_TRUE(ReadDocument(converted).ok);
        // WrittenLines writes the document just read from the converted text, so a difference
        // means the 2.9 form did not read back as it was written.
        EXPECT_TRUE(testing::SameLines(WrittenLines(), testing::Utf8Lines(converted.Lines()))) << name;
    }
}

// Version 2.9 in UTF-8: an embedded PNG picture.
TEST_F(OldVersions, EmbeddedPictureIsTakenOutOfTheText) {
    const FileResult result = LoadFixture("picture-2.9-utf8.vlt");
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.messages.empty());
    const Document& d = TheDocument();
    EXPECT_TRUE(d.HasBGImage);
    // The bytes start with the PNG signature, so the stream holds the decoded picture, not its
    // text form.
    EXPECT_TRUE(d.BGImageStream.startsWith("\x89PNG"));
    EXPECT_EQ(d.BGMediaType, QStringLiteral("image"));
    EXPECT_EQ(d.BGMediaSubtype, QStringLiteral("png"));
    // ".inline" as the file name marks a picture embedded in the project rather than linked.
    EXPECT_EQ(d.BGfile, QStringLiteral(".inline"));
    EXPECT_EQ(d.ProjectEncoding, TextEncoding::Utf8);
    // The document text no longer holds the picture.
    const std::vector<std::string> text = testing::Utf8Lines(d.DocumentText.Lines());
    // The document text ends at the separator that comes before the picture section, so the
    // section was cut off, not just copied.
    EXPECT_EQ(text.back(), "----------");
    EXPECT_EQ(std::count(text.begin(), text.end(), "BGImageData"), 0);

    QTemporaryDir folder;
    TheDocument().ProjectPath = folder.filePath("picture");
    ASSERT_TRUE(SaveProjectFile().ok);
    QFile saved(folder.filePath("picture.vlt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Saving puts the embedded picture back, and the bytes must equal the fixture exactly.
    EXPECT_EQ(saved.readAll(), FixtureBytes("picture-2.9-utf8.vlt"));
}

} // namespace
} // namespace veltar
