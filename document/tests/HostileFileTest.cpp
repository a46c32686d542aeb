// Files that are not projects, of other versions, broken or hostile: refused
// or read within bounds, quickly, with the messages the user must see.

#include "document/tests/DocumentFixture.h"

#include "engine/evaluation/EngineSettings.h"

#include <algorithm>
#include <chrono>

namespace veltar {
namespace {

using testing::DocumentTest;
using testing::FixtureLines;
using testing::MessageTexts;
using testing::U16;

using Lines = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// U16 takes each std::string as UTF-8. The lines are then encoded as a UTF-8 file in memory, which
// Load reads like a file from disk.
QByteArray Utf8File(const Lines& lines) {
    TextLines text;
    for (const std::string& line : lines) text.push_back(U16(line.c_str()));
    return EncodeLines(text, TextEncoding::Utf8);
}

std::size_t IndexOf(const Lines& lines, const std::string& title) {
    // When the title is absent this gives lines.size(), so a following .at() with any offset
    // throws instead of writing past the end.
    return std::size_t(std::find(lines.begin(), lines.end(), title) - lines.begin());
}

// The full fixture with the line `offset` lines after `title` replaced.
Lines FullWith(const std::string& title, std::size_t offset, const std::string& line) {
    Lines lines = FixtureLines("full-2.9-utf16.vlt");
    // at() makes a wrong title or an offset past the last line throw out_of_range rather than
    // silently changing another line.
    lines.at(IndexOf(lines, title) + offset) = line;
    return lines;
}

class HostileFiles : public DocumentTest {
protected:
    // Loads `bytes` and checks it takes less than two seconds.
    static FileResult Load(const QByteArray& bytes) {
        const auto start = Clock::now();
        // An empty path means the bytes are read as a project without a file on disk.
        FileResult result = LoadProjectData(bytes, QString());
        // EXPECT rather than ASSERT keeps the test going and still returns the result when a load
        // is slow.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
        return result;
    }
    // A document value that a refused file must leave alone.
    static void MarkDocument() { Doc().Usr[1].TextType = u"x+1"; }
    static bool DocumentUntouched() { return Doc().Usr[1].TextType == u"x+1"; }
};

struct RefusedRow {
    const char* name;
    // A capture-less lambda converts to this function pointer, so large inputs are only built when
    // their row runs.
    QByteArray (*bytes)(); // made when the test runs: some are large
    const char* message;
};

class RefusedFiles : public HostileFiles, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedFiles, AreRefusedAndChangeNothing) {
    MarkDocument();
    const FileResult result = Load(GetParam().bytes());
    EXPECT_FALSE(result.ok);
    // A refused file produces exactly one message, the one given in the row.
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{GetParam().message});
    EXPECT_TRUE(DocumentUntouched());
}

QByteArray Utf16File(const char* text) {
    // A minimal three-line file in UTF-16LE where only the first line varies, so each version row
    // differs only in its header.
    return EncodeLines({U16(text), u"[Don't Edit] 3.14", u"----------"}, TextEncoding::Utf16LE);
}

INSTANTIATE_TEST_SUITE_P(
    NotProjects, RefusedFiles,
    ::testing::Values(
        RefusedRow{"Empty", [] { return QByteArray(); }, "このファイルは扱えません"},
        RefusedRow{"ShorterThanTheHeader", [] { return QByteArray("Vel"); }, "このファイルは扱えません"},
        RefusedRow{"LowerCase", [] { return QByteArray("veltar/win 2.9\r\n"); }, "このファイルは扱えません"},
        RefusedRow{"Utf8MarkWithoutV", [] { return QByteArray("\xEF\xBB\xBFX"); },
                   "このファイルは扱えません"},
        RefusedRow{"Utf16BigEndian", [] { return QByteArray("\xFE\xFF\0V\0e", 6); },
                   "このファイルは扱えません"},
        RefusedRow{"Utf16WithoutZero", [] { return QByteArray("\xFF\xFEV\x01", 4); },
                   "このファイルは扱えません"},
        RefusedRow{"Binary", [] { return QByteArray("\x89PNG\r\n\x1A\n", 8); }, "このファイルは扱えません"},
        RefusedRow{"Version25", [] { return Utf16File("Veltar/win 2.5"); }, "対応できないバージョンです"},
        RefusedRow{"Version30", [] { return Utf16File("Veltar/win 3.0"); }, "対応できないバージョンです"},
        RefusedRow{"Version210", [] { return Utf16File("Veltar/win 2.10"); }, "対応できないバージョンです"},
        RefusedRow{"TextAfterVersion", [] { return Utf16File("Veltar/win 2.9 beta"); },
                   "対応できないバージョンです"},
        RefusedRow{"HeaderOnly", [] { return QByteArray("Velt"); }, "対応できないバージョンです"},
        RefusedRow{"TooLarge",
                   [] { return QByteArray("Veltar/win 2.9\r\n").leftJustified(kMaxProjectBytes + 1, ' '); },
                   "ファイルが大きすぎます"},
        RefusedRow{"TooManyLines", [] { return Utf8File(Lines(kMaxProjectLines + 1, "Veltar/win 2.9")); },
                   "ファイルが大きすぎます"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the file's size bounds a line: a memo line of several MiB reads back whole.
TEST_F(HostileFiles, MemoLineLongerThanAMebibyteIsRead) {
    Lines lines = FixtureLines("full-2.9-utf16.vlt");
    const auto memo = std::find(lines.begin(), lines.end(), "SimpleMemo SECTION");
    ASSERT_NE(memo, lines.end());
    const std::string longLine(3 * 1024 * 1024, 'm');
    *(memo + 2) = longLine;
    const FileResult result = Load(Utf8File(lines));
    ASSERT_TRUE(result.ok);
    ASSERT_FALSE(TheDocument().SimpleMemo.empty());
    // The line is ASCII, so its UTF-16 length equals its byte count.
    EXPECT_EQ(TheDocument().SimpleMemo.front().size(), longLine.size());
}

TEST_F(HostileFiles, OldestAndNewestVersionsAreAccepted) {
    for (const char* version : {"Veltar/win 2.6", "Veltar/win 2.65", "Veltar/win 2.9"}) {
        Lines lines = FixtureLines("full-2.9-utf16.vlt");
        // Only the header changes, and the rest is the full fixture written as UTF-8, so these
        // versions read the whole 2.9 content.
        lines[0] = version;
        EXPECT_TRUE(Load(Utf8File(lines)).ok) << version;
    }
}

TEST_F(HostileFiles, TableOfTwoBillionRowsIsLimited) {
    // Both sizes are limited to 10000 rows and 50 columns with one message. Cell (5,3), which lies
    // inside the limit, is still read.
    const FileResult result = Load(Utf8File(FullWith("RowNo, ColumnNo", 1, "3 2000000000 2000000000")));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{"表の大きさを 10000 行 50 列に制限しました"});
    EXPECT_EQ(Doc().TableCells.rows, 10000);
    EXPECT_EQ(Doc().TableCells.cols, 50);
    EXPECT_EQ(Doc().TableCells.at(5, 3).Value, -3);

    // Negative sizes are raised to the minimum of 1 by 1.
    const FileResult negative = Load(Utf8File(FullWith("RowNo, ColumnNo", 1, "3 -4 -2000000000")));
    EXPECT_EQ(MessageTexts(negative), std::vector<std::string>{"表の大きさを 1 行 1 列に制限しました"});
    EXPECT_EQ(Doc().TableCells.rows, 1);
}

TEST_F(HostileFiles, AfterimageCapacityIsLimited) {
    const FileResult result =
        Load(Utf8File(FullWith("AfterImageColorNo, CanAImg,MaxAimgN0", 1, "2 1 2000000000")));
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{"残像の保存数を 10000 に制限しました"});
    EXPECT_EQ(TheDocument().options.NumberOfAimg, 10000);
    // This result is not checked; only the lower limit of 1 for a count of 0 is.
    Load(Utf8File(FullWith("AfterImageColorNo, CanAImg,MaxAimgN0", 1, "2 1 0")));
    EXPECT_EQ(TheDocument().options.NumberOfAimg, 1);
}

// Replaces the first value of a line by `value`.
void ReplaceFirstValue(std::string& line, const std::string& value) {
    // For example "3 4 5" with value "9" becomes "9 4 5"; a line without a blank is replaced
    // whole.
    const std::size_t blank = line.find(' ');
    line = value + (blank == std::string::npos ? std::string() : line.substr(blank));
}

TEST_F(HostileFiles, HugeCountsCostOnlyWhatTheFileHolds) {
    const std::string huge = "2000000000";
    for (const char* title : {"UserFunction", "y = f(x)", "0 = f(x,y)", "Point", "Segments", "paramater",
                              "RowNo, ColumnNo", "SimpleMemo SECTION"}) {
        Lines lines = FixtureLines("full-2.9-utf16.vlt");
        // The count on the line after each title becomes two billion. Load's two-second bound
        // requires the reader to stop at the lines the file actually has.
        ReplaceFirstValue(lines.at(IndexOf(lines, title) + 1), huge);
        EXPECT_TRUE(Load(Utf8File(lines)).ok) << title;
    }
    Lines note = FixtureLines("full-2.9-utf16.vlt");
    // Four lines after the note title is the note's line count.
    note.at(IndexOf(note, "PetaMEMO SECTION") + 4) = huge;
    EXPECT_TRUE(Load(Utf8File(note)).ok);
    // The note took every line to the end as its text.
    EXPECT_TRUE(TheDocument().SimpleMemo.empty());
    // The fixture's last line is the separator, so the note has taken every remaining line and the
    // memo after it reads nothing.
    EXPECT_EQ(TheDocument().NoteText.back(), u"----------");
}

TEST_F(HostileFiles, DeeplyNestedAndOverlongExpressionsAreReportedNotCompiled) {
    // Ten thousand nested parentheses around one x.
    const std::string deep = std::string(10000, '(') + "x" + std::string(10000, ')');
    const FileResult nested = Load(Utf8File(FullWith("y = f(x)", 2, deep)));
    ASSERT_TRUE(nested.ok);
    EXPECT_EQ(MessageTexts(nested), std::vector<std::string>{"対応できない数式が含まれています"});
    // The text is kept but not compiled, so ExecType stays empty.
    EXPECT_TRUE(Doc().Yfx[1].equation.ExecType.empty());

    std::string longSum = "x";
    while (longSum.size() <= 20000) longSum += "+x";
    const FileResult overlong = Load(Utf8File(FullWith("0 = f(x,y)", 2, longSum + "=1")));
    EXPECT_EQ(MessageTexts(overlong), std::vector<std::string>{"対応できない数式が含まれています"});
    // The stored text keeps all of the sum plus "=1", so only compiling is given up, not the text.
    EXPECT_EQ(Doc().Cfn[1].equation.TextType.size(), longSum.size() + 2);
}

TEST_F(HostileFiles, MalformedNumbersTakeTheDefaults) {
    Lines lines = FixtureLines("full-2.9-utf16.vlt");
    const std::size_t parameters = IndexOf(lines, "paramater");
    // A decimal comma, a word, NaN and an overflowing exponent are all malformed numbers.
    lines[parameters + 2] = "1,5 0";
    lines[parameters + 3] = "yes 1 NaN 1 1 0 ";
    lines[parameters + 4] = "1e99999 0";
    ASSERT_TRUE(Load(Utf8File(lines)).ok);
    // Each malformed field takes its default: 1 for values, true for variable, 0.1 for the step.
    EXPECT_EQ(Doc().Prm(1).Value, 1);
    EXPECT_TRUE(Doc().Prm(1).variable);
    EXPECT_EQ(Doc().Prm(1).Delta, Extended(0.1L));
    EXPECT_EQ(Doc().Prm(2).Value, 1);
}

struct ClampRow {
    const char* name;
    const char* title;
    std::size_t offset;
    const char* line;
    // Checks the document after loading; a capture-less lambda fits this pointer.
    bool (*check)();
};

class ClampedValues : public HostileFiles, public ::testing::WithParamInterface<ClampRow> {};

TEST_P(ClampedValues, OutOfRangeValuesAreReplaced) {
    ASSERT_TRUE(Load(Utf8File(FullWith(GetParam().title, GetParam().offset, GetParam().line))).ok);
    EXPECT_TRUE(GetParam().check());
}

// Row lambdas have no captures, so they reach the document through this free function.
const Document& D() {
    return TheDocument();
}

INSTANTIATE_TEST_SUITE_P(
    Values, ClampedValues,
    ::testing::Values(
        ClampRow{"ZeroBase", "NUmber,Base,Linterval,numberR", 1, "8 0 1 8",
                 [] { return D().xAxis.Base == 1; }},
        ClampRow{"NegativeBase", "NUmber,Base,Linterval,numberR", 1, "8 -2 1 8",
                 [] { return D().xAxis.Base == 1; }},
        ClampRow{"LIntervalNine", "NUmber,Base,Linterval,numberR", 1, "8 1 9 8",
                 [] { return D().xAxis.LInterval == 1; }},
        ClampRow{"ReversedRange", "ScaleY", 8, "-1 1",
                 [] { return D().yAxis.Low == -5 && D().yAxis.High == 5; }},
        ClampRow{"EmptyRange", "ScaleY", 8, "2 2", [] { return D().yAxis.Low == -5 && D().yAxis.High == 5; }},
        ClampRow{"ZeroViewWidth", "ScaleY", 2, "0 0 y", [] { return D().yAxis.VHigh == 800; }},
        ClampRow{"EmptyCaption", "ScaleY", 2, "0 480 ", [] { return D().yAxis.Letter == u"y"; }},
        ClampRow{"ScanWidthThree", "KakuMode ScanWidth LogMode ThetaMode AreaMode capStyle", 1,
                 "2 3 1 1 2 1 1 1 1 1 1 60 1 0", [] { return D().options.ScanWidth == 4; }},
        ClampRow{"ArcSizeTooLarge", "KakuMode ScanWidth LogMode ThetaMode AreaMode capStyle", 1,
                 "2 2 1 1 2 1 1 1 1 1 1 1000 1 0", [] { return D().options.ArcSize == 40; }},
        ClampRow{"ThetaNumSeven", "ScaleS", 2, "1 0 2 2 12 1 1 0 0 1 7 1 1 1 20",
                 [] { return D().plane.ThetaNum == 12; }},
        ClampRow{"FontHeightHuge", "ScaleS", 2, "1 0 2 2 12 1 1 0 0 1 12 1 1 1 2000000000",
                 [] { return D().options.FontHeight == 24; }},
        ClampRow{"MeshColourFive", "ScaleS", 2, "1 0 2 2 12 1 1 0 0 1 12 1 1 5 20",
                 [] { return D().options.MeshColorNo == 0; }},
        ClampRow{"SliceNoZero", "Iinterval", 4, "40 0", [] { return Doc().Interval.SliceNo == 10; }},
        ClampRow{"GraphNumberNinetyNine", "Iinterval", 6, "99 -1 1",
                 [] { return Doc().Interval.DFuncno == 0 && Doc().Interval.SFuncno == 1; }},
        ClampRow{"StickerStyleNine", "PetaMEMO SECTION", 2, "9 255 7 18 30 0 0",
                 [] { return D().sticker.style == 1 && D().sticker.backgroundColourNo == 0; }},
        ClampRow{"VertexCodeNinetyNine", "Segments", 4, "8 99 252 0",
                 [] { return D().Segments.Data[1].vertex[0] == 8 && D().Segments.Data[1].vertex[1] == 0; }},
        ClampRow{"SegmentTypeFourteen", "Segments", 2, "14 9 9 0 0 12 0 1 1 0 6",
                 [] {
                     // Segment type 14 reads as FigureType::None, and its line style, pattern,
                     // width and second style take their defaults.
                     const Tsegment& g = D().Segments.Data[1];
                     return g.SegType == FigureType::None && g.Lstyle == 1 && g.PtnNo == 1 && g.Lwidth == 4 &&
                            g.Lstyle2 == 1;
                 }},
        ClampRow{"ColumnWidthNegative", "Table Data", 9, "-5 80 60 40",
                 [] { return D().TableColWidth[1] == 60 && D().TableColWidth[2] == 80; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct PictureRow {
    const char* name;
    const char* dataLine;
};

class BrokenPictures : public HostileFiles, public ::testing::WithParamInterface<PictureRow> {};

TEST_P(BrokenPictures, OpenWithoutPictureAndSaySo) {
    // ".inline" announces an embedded picture. A BGImageData section is then appended with the
    // row's data line and a separator.
    Lines lines = FullWith("BGstretchOn BGfile", 1, "1 .inline");
    lines.insert(lines.end(), {"BGImageData", GetParam().dataLine, "--------"});
    const FileResult result = Load(Utf8File(lines));
    ASSERT_TRUE(result.ok);
    // Every broken data line gives the same single message.
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{"画像データの読出しができません"});
    EXPECT_FALSE(TheDocument().HasBGImage);
    EXPECT_TRUE(TheDocument().BGImageStream.isEmpty());
    EXPECT_EQ(Doc().Usr[1].TextType, u"x^2+1");
    // The rest of the document is still read: the function text and both memo lines are present.
    EXPECT_EQ(TheDocument().SimpleMemo.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BrokenPictures,
                         ::testing::Values(PictureRow{"NotAPicture",
                                                      "data:image/png;base64,aGVsbG8gd29ybGQ="},
                                           PictureRow{"BadBase64", "data:image/png;base64,@@@@"},
                                           PictureRow{"NoDataPrefix", "image/png;base64,iVBORw0KGgo="},
                                           PictureRow{"NotAnImage", "data:text/plain;base64,iVBORw0KGgo="},
                                           PictureRow{"NoComma", "data:image/png;base64"},
                                           PictureRow{"Empty", "data:image/png;base64,"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Found by the fuzzer: exchanging the vertices of a one-vertex figure of the
// retired type 4 emptied its list on the next read.
TEST_F(HostileFiles, RetiredTypeWithOneVertexKeepsIt) {
    // A retired type 4 figure whose vertex line, four lines after the title, holds the single
    // vertex 8.
    Lines lines = FullWith("Segments", 2, "4 1 1 0 0 2 0 1 1 0 0");
    lines.at(IndexOf(lines, "Segments") + 4) = "8 0";
    ASSERT_TRUE(Load(Utf8File(lines)).ok);
    EXPECT_EQ(TheDocument().Segments.Data[1].SegType, FigureType::Arrow);
    EXPECT_EQ(TheDocument().Segments.Data[1].vertex[0], 8);
}

// Found by the fuzzer: an empty origin entry was written as no entry, which
// the next read turned back into the origin.
TEST_F(HostileFiles, TheOriginCannotBeEmptied) {
    Lines lines = FixtureLines("full-2.9-utf16.vlt");
    // The origin's entry starts 13 lines before the figure title. The ASSERT on the next line
    // confirms the position before the lines are changed.
    const std::size_t origin = IndexOf(lines, "Segments") - 13;
    ASSERT_EQ(lines.at(origin), "O");
    lines.at(origin + 1) = "0 3 2";
    // The ten lines after the changed line are removed, which leaves the origin entry short.
    lines.erase(lines.begin() + std::ptrdiff_t(origin) + 2, lines.begin() + std::ptrdiff_t(origin) + 12);
    ASSERT_TRUE(Load(Utf8File(lines)).ok);
    EXPECT_EQ(Doc().Pnt[kOriginSlot].kind, PointKind::Point);
    // After reading, the origin is still a point with radius text "0".
    EXPECT_EQ(Doc().Pnt[kOriginSlot].Pr.TextType, u"0");
}

TEST_F(HostileFiles, InlinePictureWithoutItsDataIsMissing) {
    const FileResult result = Load(Utf8File(FullWith("BGstretchOn BGfile", 1, "1 .inline")));
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{"画像データの読出しができません"});
    // The file name is kept even though no picture data follows it.
    EXPECT_EQ(TheDocument().BGfile, QStringLiteral(".inline"));
}

TEST_F(HostileFiles, LongPictureDataLineIsAccepted) {
    QByteArray picture("\x89PNG\r\n\x1A\n", 8);
    // Three MiB of zeros after the PNG signature give one base64 line of about four MiB.
    picture.append(3 * 1024 * 1024, '\0');
    Lines lines = FullWith("BGstretchOn BGfile", 1, "0 .inline");
    lines.insert(lines.end(),
                 {"BGImageData", "data:image/png;base64," + picture.toBase64().toStdString(), "--------"});
    const FileResult result = Load(Utf8File(lines));
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.messages.empty());
    // The decoded stream keeps every byte of the picture.
    EXPECT_EQ(TheDocument().BGImageStream.size(), picture.size());
}

TEST_F(HostileFiles, GarbageAfterTheHeaderReadsAsDefaults) {
    QByteArray bytes = Utf8File({"Veltar/win 2.9", "[Don't Edit] 3.14", "----------"});
    // Bytes from 0 to 250 in a fixed pseudo-random order, including zeros and invalid UTF-8.
    // k*7919 stays below 159 million, well within int.
    for (int k = 0; k < 20000; ++k) bytes.append(char(k * 7919 % 251));
    const FileResult result = Load(bytes);
    EXPECT_TRUE(result.ok);
    // After the garbage the origin slot still holds a point, so the reset origin survives an
    // unreadable body.
    EXPECT_EQ(Doc().Pnt[kOriginSlot].kind, PointKind::Point);
}

} // namespace
} // namespace veltar
