// The document text: what the writer writes, what the reader makes of it and
// where a round trip legitimately changes the document.

#include "document/NoteStoredForm.h"
#include "document/tests/DocumentFixture.h"

#include "engine/compiler/Compiler.h"

#include <algorithm>

namespace veltar {
namespace {

using testing::DocumentTest;
using testing::FixtureLines;
using testing::MessageTexts;
using testing::U16;
using testing::U8;
using testing::WrittenLines;

// Builds a line store from UTF-8 lines, one entry per line, so a test can edit a fixture's lines
// and read them back.
TstringData StoreOf(const std::vector<std::string>& lines) {
    TstringData store;
    for (const std::string& line : lines) store.Add(U16(line.c_str()));
    return store;
}

// The index of the first line equal to `title`.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& title) {
    // Returns lines.size() when no line matches, so callers must keep the offsets they add within
    // range, as the first test asserts.
    return std::size_t(std::find(lines.begin(), lines.end(), title) - lines.begin());
}

// The text is converted from UTF-8 before compiling; on failure the fatal assertion returns only
// from this helper.
void Define(TVeltarfunction& f, const char* text, int mode) {
    f.TextType = U16(text);
    ASSERT_TRUE(CompileText(f, mode, true).ok) << text;
}

using DocumentText = DocumentTest;

TEST_F(DocumentText, EmptyDocumentWritesZeroCountsAndOnlyTheOrigin) {
    const std::vector<std::string> text = WrittenLines();
    // In an empty document, each function section writes a count of 0 followed at once by the
    // ---------- separator.
    for (const char* title : {"UserFunction", "y = f(x)", "0 = f(x,y)"}) {
        const std::size_t at = IndexOf(text, title);
        ASSERT_LT(at + 2, text.size()) << title;
        EXPECT_EQ(text[at + 1], "0") << title;
        EXPECT_EQ(text[at + 2], "----------") << title;
    }
    const std::size_t points = IndexOf(text, "Point");
    // The point section ends on the line just before the Segments title.
    const std::size_t end = IndexOf(text, "Segments") - 1;
    // 22 letter lines and kind lines, and the ten lines (c) to (l) of a
    // definition for the origin alone.
    EXPECT_EQ(end - points - 2, 22u * 2 + 10);
    // Offsets counted back from the section's end show that the origin's definition takes the last
    // lines of the section.
    EXPECT_EQ(text[end - 12], "O");
    EXPECT_EQ(text[end - 11], "1 0 2");
    EXPECT_EQ(text[end - 13], "0 3 2");
}

TEST_F(DocumentText, EmptySlotsBelowTheHighestAreWrittenEmpty) {
    // Only y3 is defined, yet slots 1 and 2 are still written, each as an empty text and a style
    // line, and the header starts with 3, the highest used slot.
    Define(Doc().Yfx[3].equation, "x^2", mode::Graph);
    const std::vector<std::string> text = WrittenLines();
    const std::size_t at = IndexOf(text, "y = f(x)");
    const std::vector<std::string> section(text.begin() + std::ptrdiff_t(at) + 1,
                                           text.begin() + std::ptrdiff_t(at) + 9);
    const std::vector<std::string> expected = {"3 0 0 0 1 1 1",    "",    "0 16711680 3 1 1", "",
                                               "0 16711680 3 1 1", "x^2", "0 16711680 3 1 1", "----------"};
    EXPECT_EQ(section, expected);
}

TEST_F(DocumentText, UnfinishedFiguresAtTheEndAreLeftOut) {
    TSegmentData& segments = TheDocument().Segments;
    // lastno says 3, but figures 2 and 3 have one vertex and no vertices, so only figure 1 is
    // written and the count line says 1.
    segments.lastno = 3;
    segments.Data[1].vertex = {1, 22};
    segments.Data[2].vertex = {1};
    segments.Data[3].vertex = {};
    const std::vector<std::string> text = WrittenLines();
    const std::size_t at = IndexOf(text, "Segments");
    EXPECT_EQ(text[at + 1], "1");
    EXPECT_EQ(text[at + 4], "1 252 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(text[at + 5], "----------");
}

// A document that fills every slot list to its end and every section.
void BuildLargeDocument() {
    DocumentSlots& d = Doc();
    Define(d.Usr[8], "x·y+1", mode::UserFunction);
    Define(d.Yfx[20].equation, "sin(x)", mode::Graph);
    d.Yfx[20].Lwidth = 8;
    d.Cfn[9].equation.TextType = u"x<y";
    ASSERT_TRUE(CompileEquation(d.Cfn[9], true).ok);
    TPointFunction& n = d.Pnt[21];
    n.kind = PointKind::Circle;
    Define(n.px, "1", 21);
    Define(n.Py, "-2", 21);
    Define(n.Pr, "b", 21);
    Define(n.pV, "(1,-2)", 21);
    n.Caption = u"circle N";
    Document& doc = TheDocument();
    for (int k = 1; k <= kSegmentCount; ++k) {
        doc.Segments.Data[k] = NewSegment(doc.DefaultSegStyle);
        // k % 21 + 1 cycles the first vertex through 1 to 21 (k = 21 gives 1), followed by 250 and
        // 251, the slots of x and y.
        doc.Segments.Data[k].vertex = {std::uint8_t(k % 21 + 1), 250, 251};
    }
    doc.Segments.lastno = kSegmentCount;
    // A long double literal, so the value read back can be compared exactly.
    d.Prm(7).Value = -123.456L;
    doc.NoteText = {u"sticker one", u"~~~~~~~~", u"sticker two", u"#block", u"#Draw"};
    doc.SimpleMemo = {u"memo with  inner  blanks", u""};
    Doc().TableCells.at(201, 10).str = u"1E-5";
    doc.xAxis.Letter = u"<B>t</B>";
    doc.options.NumberOfAimg = 10000;
    // As after a first read, which turns the reset origin's empty radius into "0".
    Define(d.Pnt[kOriginSlot].Pr, "0", kOriginSlot);
}

// Write, read, write: anything the reader fails to restore shows up as the first line that differs
// between the two texts.
TEST_F(DocumentText, WriteReadWriteGivesTheSameText) {
    BuildLargeDocument();
    TstringData first;
    WriteDocument(first);
    ASSERT_TRUE(ReadDocument(first).ok);
    TstringData second;
    WriteDocument(second);
    EXPECT_TRUE(testing::SameLines(testing::Utf8Lines(second.Lines()), testing::Utf8Lines(first.Lines())));
    EXPECT_EQ(TheDocument().Segments.lastno, kSegmentCount);
    EXPECT_EQ(Doc().Pnt[21].Caption, u"circle N");
    EXPECT_EQ(Doc().Prm(7).Value, -123.456L);
    EXPECT_TRUE(Doc().TableCells.at(201, 10).effective);
}

TEST_F(DocumentText, OriginRadiusBecomesZeroOnTheFirstRead) {
    // The reset origin has no radius text; reading turns an empty one into "0".
    TstringData fresh;
    WriteDocument(fresh);
    ASSERT_TRUE(ReadDocument(fresh).ok);
    EXPECT_EQ(Doc().Pnt[kOriginSlot].Pr.TextType, u"0");
    const std::vector<std::string> before = testing::Utf8Lines(fresh.Lines());
    const std::vector<std::string> after = WrittenLines();
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) differing.push_back(i);
    // Exactly one line changes: the one three lines after the origin's letter O, which the rewrite
    // fills with "0".
    ASSERT_EQ(differing.size(), 1u);
    EXPECT_EQ(before[differing[0] - 3], "O");
    EXPECT_EQ(after[differing[0]], "0");
}

class DragTestHooks : public DocumentHooks {
public:
    PointDragFlags pointDragFlags(int slot) override { return {slot != 8, false}; }
};

// These are the fields a round trip changes. DraggableView is not restored and PrmRepeatInterval
// 250 comes back as 98. The hook marks point 8 undraggable and the origin draggable without radius
// dragging. Notes lose outer blanks and everything after a tab, and an indented memo line comes
// back empty.
TEST_F(DocumentText, RoundTripExceptions) {
    Document& d = TheDocument();
    d.options.DraggableView = true;
    d.options.PrmRepeatInterval = 250;
    d.NoteText = {u"  padded  ", u"before\tafter"};
    d.SimpleMemo = {u"\tindented"};
    TPointFunction& a = Doc().Pnt[8];
    a.kind = PointKind::Point;
    a.px.TextType = u"1";
    a.Py.TextType = u"1";
    DragTestHooks hooks;
    SetDocumentHooks(&hooks);
    TstringData text;
    WriteDocument(text);
    // The hooks are cleared before reading, so the reader does not consult this test's
    // pointDragFlags.
    SetDocumentHooks(nullptr);
    d.options.DraggableView = false;
    ASSERT_TRUE(ReadDocument(text).ok);
    EXPECT_FALSE(d.options.DraggableView);
    EXPECT_EQ(d.options.PrmRepeatInterval, 98);
    EXPECT_FALSE(Doc().Pnt[8].canDrag);
    EXPECT_FALSE(Doc().Pnt[kOriginSlot].candragR);
    EXPECT_TRUE(Doc().Pnt[kOriginSlot].canDrag);
    EXPECT_EQ(d.NoteText, (TextLines{u"padded", u"before"}));
    EXPECT_EQ(d.SimpleMemo, TextLines{u""});
}

// Each shortened style line keeps only its first values. y3 and C2 take the reader's defaults for
// the rest, while figure 2 keeps the previous figure's values apart from the ones checked at the
// end.
TEST_F(DocumentText, MissingValuesTakeTheReadingDefaults) {
    std::vector<std::string> lines = FixtureLines("full-2.9-utf16.vlt");
    const std::size_t graphs = IndexOf(lines, "y = f(x)");
    lines[graphs + 7] = "1"; // y3 style: AImage only
    const std::size_t implicit = IndexOf(lines, "0 = f(x,y)");
    lines[implicit + 5] = "0 0"; // C2 style: AImage and colour only
    const std::size_t figures = IndexOf(lines, "Segments");
    lines[figures + 5] = "8 3"; // figure 2: type and line style only
    // Figure 2's second line is emptied as well, so none of its remaining values come from the
    // text.
    lines[figures + 6] = "";
    ASSERT_TRUE(ReadDocument(StoreOf(lines)).ok);
    const TEquationFunction& y3 = Doc().Yfx[3];
    EXPECT_TRUE(y3.AImage);
    EXPECT_EQ(y3.Colorno, 0xFF0000);
    EXPECT_EQ(y3.Lwidth, 3);
    EXPECT_TRUE(y3.visible);
    EXPECT_EQ(y3.Lstyle, 1);
    const TEquationFunction& c2 = Doc().Cfn[2];
    EXPECT_EQ(c2.HptnNo, 3);
    EXPECT_EQ(c2.BdrNo, 0);
    EXPECT_EQ(c2.LocusPointchar, u'X');
    // Missing figure values keep those of the previous figure, except these.
    const Tsegment& figure = TheDocument().Segments.Data[2];
    EXPECT_EQ(figure.SegType, FigureType::Angle);
    EXPECT_EQ(figure.Lstyle, 3);
    EXPECT_EQ(figure.PtnNo, 1);
    EXPECT_EQ(figure.Colorno, 0xFF0000);
    EXPECT_EQ(figure.Lwidth, 2);
    EXPECT_TRUE(figure.visible);
    EXPECT_FALSE(figure.canDrag);
    EXPECT_EQ(figure.Lstyle2, 0);
    EXPECT_EQ(figure.LabelPos, 0);
}

TEST_F(DocumentText, SlotsBeyondTheLastAreReadAndDropped) {
    std::vector<std::string> lines = FixtureLines("full-2.9-utf16.vlt");
    const std::size_t users = IndexOf(lines, "UserFunction");
    // The header now claims 10 user functions and 15 parameters. The reader must still consume the
    // extra lines so later sections stay aligned, then keep slots up to 8 and the reset value for
    // parameter 14.
    lines[users + 1] = "10 1 2 3 4 5 6 7 8 9 10 1 1 1 1 1 1 1 1 1 0";
    lines.insert(lines.begin() + std::ptrdiff_t(users) + 5,
                 {"x+3", "x+4", "x+5", "x+6", "x+7", "x+8", "x+9"});
    const std::size_t parameters = IndexOf(lines, "paramater");
    lines[parameters + 1] = "15";
    lines.insert(lines.begin() + std::ptrdiff_t(parameters) + 30, {"7 0", "0 0 7 0 7 0 "});
    ASSERT_TRUE(ReadDocument(StoreOf(lines)).ok);
    EXPECT_EQ(Doc().Usr[8].TextType, u"x+7");
    EXPECT_EQ(TheDocument().panels.usr.order[8], 8);
    EXPECT_TRUE(TheDocument().panels.usr.visible[8]);
    EXPECT_EQ(Doc().Prm(14).Value, 1);
    // y3's colour and the afterimage count still come from the fixture, which shows that the
    // sections after the extra lines were read at the right place.
    EXPECT_EQ(Doc().Yfx[3].Colorno, 0x0000FF);
    EXPECT_EQ(TheDocument().options.NumberOfAimg, 500);
}

TEST_F(DocumentText, FiguresBeyondThirtyAreDropped) {
    std::vector<std::string> lines = FixtureLines("full-2.9-utf16.vlt");
    const std::size_t figures = IndexOf(lines, "Segments");
    // 33 figures are declared and 31 more are written, three lines each, with colour k. The reader
    // keeps kSegmentCount of them, figure 30 keeps colour 30, and the parameter section after them
    // still reads.
    lines[figures + 1] = "33";
    std::vector<std::string> more;
    for (int k = 3; k <= 33; ++k)
        more.insert(more.end(), {"2 1 1 " + std::to_string(k) + " 0 1 0 1 1 0 0", "0 ", "1 2 0"});
    lines.insert(lines.begin() + std::ptrdiff_t(figures) + 8, more.begin(), more.end());
    ASSERT_TRUE(ReadDocument(StoreOf(lines)).ok);
    EXPECT_EQ(TheDocument().Segments.lastno, kSegmentCount);
    EXPECT_EQ(TheDocument().Segments.Data[30].Colorno, 30);
    EXPECT_EQ(Doc().Prm(1).Value, 2);
}

TEST_F(DocumentText, TruncatedTextsReadWithoutFailing) {
    const std::vector<std::string> lines = FixtureLines("full-2.9-utf16.vlt");
    // Cuts the fixture at every seventh length from 0. Each prefix must read as ok and leave the
    // origin defined.
    for (std::size_t length = 0; length <= lines.size(); length += 7) {
        const std::vector<std::string> part(lines.begin(), lines.begin() + std::ptrdiff_t(length));
        const FileResult result = ReadDocument(StoreOf(part));
        EXPECT_TRUE(result.ok) << length;
        EXPECT_EQ(Doc().Pnt[kOriginSlot].kind, PointKind::Point) << length;
    }
}

TEST_F(DocumentText, ThePictureFileIsWrittenByItsNameAlone) {
    TheDocument().BGfile = "/pictures/ back.png ";
    TheDocument().BGStretchOn = true;
    TheDocument().options.BGMode = 2;
    const std::vector<std::string> text = WrittenLines();
    // The line after the title holds BGMode and the bare file name; the directory and the blanks
    // around the name are dropped.
    EXPECT_EQ(text[IndexOf(text, "BGstretchOn BGfile") + 1], "2 back.png");
}

class ScriptHooks : public DocumentHooks {
public:
    TextLines compiled;
    int reads = 0;
    // Keeps the note text it is handed and reports failure, which the test expects to surface as a
    // message in the load result.
    bool compileScripts(const TextLines& noteText) override {
        compiled = noteText;
        return false;
    }
    void documentRead() override { ++reads; }
};

TEST_F(DocumentText, ScriptsAreHandedToTheScriptCompilerAfterReading) {
    ScriptHooks hooks;
    SetDocumentHooks(&hooks);
    const FileResult result = testing::LoadFixture("full-2.9-utf16.vlt");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(hooks.compiled, TheDocument().NoteText);
    EXPECT_EQ(hooks.reads, 1);
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{"対応できないスクリプトが含まれています"});
}

TEST_F(DocumentText, FormulasThatDoNotCompileAreKeptAndReported) {
    std::vector<std::string> lines = FixtureLines("full-2.9-utf16.vlt");
    // Each edit breaks a formula in a different section. Point 1's x is first checked to be
    // cos(t), so the index is known to be right.
    lines[IndexOf(lines, "y = f(x)") + 2] = "sin(";
    lines[IndexOf(lines, "0 = f(x,y)") + 2] = "x^2+y^2=4)";
    lines[IndexOf(lines, "UserFunction") + 2] = "x ¤ 1";
    ASSERT_EQ(lines[IndexOf(lines, "Point") + 5], "cos(t)");
    lines[IndexOf(lines, "Point") + 5] = "'"; // compiles to nothing
    const FileResult result = ReadDocument(StoreOf(lines));
    ASSERT_TRUE(result.ok);
    // Several broken formulas yield a single message, not one per formula.
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{"対応できない数式が含まれています"});
    // The texts stay as they were read, not as the compiler rewrote them.
    EXPECT_EQ(Doc().Yfx[1].equation.TextType, u"sin(");
    // A graph that fails to compile keeps no compiled form, only its text.
    EXPECT_TRUE(Doc().Yfx[1].equation.ExecType.empty());
    EXPECT_EQ(Doc().Cfn[1].equationO.TextType, u"x^2+y^2=4)");
    EXPECT_EQ(U8(Doc().Usr[1].TextType), "x ¤ 1");
    EXPECT_EQ(Doc().Pnt[1].px.TextType, u"'");
    TstringData first;
    WriteDocument(first);
    ASSERT_TRUE(ReadDocument(first).ok);
    // A second round trip leaves the broken texts unchanged, and later slots such as y3 still read
    // normally.
    EXPECT_TRUE(testing::SameLines(WrittenLines(), testing::Utf8Lines(first.Lines())));
    EXPECT_EQ(U8(Doc().Yfx[3].equation.TextType), "sin(x)");
}

TEST_F(DocumentText, TextsLeftWithEndBlanksByTheCompilerAreKeptTrimmed) {
    // A lone prime is dropped by the compiler and leaves the blank before it.
    std::vector<std::string> lines = FixtureLines("full-2.9-utf16.vlt");
    lines[IndexOf(lines, "UserFunction") + 2] = "f(x)=x+1 '";
    lines[IndexOf(lines, "0 = f(x,y)") + 2] = "x^2+y^2=4 '";
    lines[IndexOf(lines, "Point") + 5] = "cos(t) '";
    ASSERT_TRUE(ReadDocument(StoreOf(lines)).ok);
    // Each text loses the blank the compiler left at its end.
    EXPECT_EQ(U8(Doc().Usr[1].TextType), "f(x)=x+1");
    EXPECT_EQ(U8(Doc().Cfn[1].equationO.TextType), "x^2+y^2=4");
    EXPECT_EQ(U8(Doc().Pnt[1].px.TextType), "cos(t)");
    TstringData first;
    WriteDocument(first);
    ASSERT_TRUE(ReadDocument(first).ok);
    EXPECT_TRUE(testing::SameLines(WrittenLines(), testing::Utf8Lines(first.Lines())));
}

struct NoteRow {
    const char* name;
    TextLines note;
    TextLines stored;
};

// Runs each row both ways: into the stored form and back.
class NoteForms : public ::testing::TestWithParam<NoteRow> {};

TEST_P(NoteForms, SeparatorsAreStoredAsEmptyLinesAndComeBack) {
    // In the stored form a separator line becomes two empty lines, an empty line stays one, and
    // lines in a script part keep their empty lines.
    EXPECT_EQ(ToStoredNoteForm(GetParam().note), GetParam().stored);
    EXPECT_EQ(FromStoredNoteForm(GetParam().stored), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteForms,
    ::testing::Values(
        NoteRow{"TwoStickers", {u"a", u"~~~~~~~~", u"b"}, {u"a", u"", u"", u"b"}},
        NoteRow{"EmptyLineInASticker", {u"a", u"", u"b"}, {u"a", u"", u"b"}},
        NoteRow{"EmptyLineBeforeASeparator", {u"a", u"", u"~~~~~~~~", u"b"}, {u"a", u"", u"", u"", u"b"}},
        NoteRow{"ScriptPartKeepsEmptyLines", {u"s", u"#a", u"", u"", u"#b"}, {u"s", u"#a", u"", u"", u"#b"}},
        NoteRow{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoteForms, OneWayConversions) {
    // A longer tilde line is stored as a separator as well, but it comes back in the eight-tilde
    // form.
    EXPECT_EQ(FromStoredNoteForm(ToStoredNoteForm({u"a", u"~~~~~~~~~~~~", u"b"})),
              (TextLines{u"a", u"~~~~~~~~", u"b"}));
    // After a script line no empty line is inserted, and the script part is
    // never converted back.
    EXPECT_EQ(ToStoredNoteForm({u"#x", u"~~~~~~~~"}), (TextLines{u"#x", u""}));
    // A separator on its own becomes two empty lines.
    EXPECT_EQ(ToStoredNoteForm({u"~~~~~~~~"}), (TextLines{u"", u""}));
}

} // namespace
} // namespace veltar
