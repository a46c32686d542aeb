// The afterimage file: its layout, the round trip through it, damaged files,
// and its place beside the project file.

#include "document/AfterimageFile.h"
#include "document/AfterimageStore.h"
#include "document/tests/DocumentFixture.h"
#include "engine/compiler/Compiler.h"

#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace veltar {
namespace {

using testing::DocumentTest;
using testing::MessageTexts;

// The only message the damage tests expect; each test compares the whole message list with this
// single text or with an empty list.
const std::string kUnsupported = "残像データが対応できないバージョンです";

// The offsets of a file of two frames: the first with points P and O and one
// parameter, the second with point P and one parameter.
constexpr int kFirstPointCount = kAfterimageHeaderSize;
// Each count is a 4-byte integer followed by its records, so the first point record starts 4 bytes
// after the point count.
constexpr int kFirstPoint = kFirstPointCount + 4;
// Two point records follow: slot 1 for P, then the origin slot.
constexpr int kFirstParameterCount = kFirstPoint + 2 * kAfterimagePointRecordSize;
constexpr int kFirstParameter = kFirstParameterCount + 4;
// Only one parameter record follows, since prm(2) is used by nothing and is not stored.
constexpr int kFirstColours = kFirstParameter + kAfterimageParameterRecordSize;
// The colour block closes the first frame; the second frame starts right after it.
constexpr int kSecondFrame = kFirstColours + kAfterimageColourBytes;
// The second frame repeats the layout with one point and one parameter record: a count, a point, a
// count, a parameter, then the colours.
constexpr int kFileSize = kSecondFrame + 4 + kAfterimagePointRecordSize + 4 + kAfterimageParameterRecordSize +
                          kAfterimageColourBytes;

// Gives every stored field a non-default value, including extreme numbers and an ineffective
// prmHigh, so the round trip checks each field's encoding.
TPointValue FullPoint(Extended x) {
    TPointValue p;
    p.kind = PointKind::Circle;
    p.pxv = x;
    p.Pyv = -1.0L / 3;
    p.Prv = 1e-300L;
    p.PColorNo = 0x123456;
    p.RcolorNo = 0x00FF00;
    p.DcolorNo = 0x0000FF;
    p.PAImage = true;
    p.RAImage = true;
    p.LabelPos = 7;
    p.PWidth = 5;
    p.Lwidth = 255;
    p.RWidth = 8;
    p.prmLow = MakePair(-2.5L, 1e4000L);
    p.prmHigh = MakeReal(3);
    p.prmHigh.effective = false;
    p.PStyle = 1;
    p.Lstyle = 4;
    p.LabelAimage = true;
    return p;
}

// Sets each entry from index 1 on to base plus its index and leaves index 0 alone; base 0x200
// gives 0x201, 0x202 and so on.
template <class Colours> void FillColours(Colours& colours, std::int32_t base) {
    for (std::size_t i = 1; i < colours.size(); ++i) colours[i] = base + std::int32_t(i);
}

// Builds a frame from the initial colour set, with P from FullPoint(a), the origin defined or
// None, and parameters and colours that differ from the defaults.
TColorSet Frame(Extended a, bool withOrigin) {
    TColorSet c = TheDocument().InitialColorSet;
    c.pvalue[1] = FullPoint(a);
    // With withOrigin false, the origin slot is None and the frame stores just one point record.
    c.pvalue[kOriginSlot].kind = withOrigin ? PointKind::Point : PointKind::None;
    c.prm(1).Value = a; // used by y1 and differs from the current value
    c.prm(2).Value = 7; // used by nothing
    // The yColor base grows with a: 0x200 for frame 2 and 0x300 for frame 3, so the two frames'
    // colours differ.
    FillColours(c.yColor, 0x100 * int(a));
    FillColours(c.cColor, 0x200);
    FillColours(c.PColor, 0x300);
    FillColours(c.PDcolor, 0x400);
    FillColours(c.SColor, 0x500);
    FillColours(c.sDColor, 0x600);
    FillColours(c.sLColor, 0x700);
    return c;
}

// Walks the afterimage store from its first item to its end and copies each frame, so the tests
// can compare the store before and after a read.
std::vector<TColorSet> StoredFrames() {
    std::vector<TColorSet> frames;
    TColorSet frame;
    for (Bpnt().SetfirstItem(); !Bpnt().OutOfData();) {
        Bpnt().readItem(frame);
        frames.push_back(frame);
    }
    return frames;
}

// Compares each field the file stores. The point's id is not among them and is checked on its own
// in the round-trip test.
void ExpectSamePoint(const TPointValue& a, const TPointValue& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.pxv, b.pxv);
    EXPECT_EQ(a.Pyv, b.Pyv);
    EXPECT_EQ(a.Prv, b.Prv);
    EXPECT_EQ(a.PColorNo, b.PColorNo);
    EXPECT_EQ(a.RcolorNo, b.RcolorNo);
    EXPECT_EQ(a.DcolorNo, b.DcolorNo);
    EXPECT_EQ(a.PAImage, b.PAImage);
    EXPECT_EQ(a.RAImage, b.RAImage);
    EXPECT_EQ(a.LabelPos, b.LabelPos);
    EXPECT_EQ(a.PWidth, b.PWidth);
    EXPECT_EQ(a.Lwidth, b.Lwidth);
    EXPECT_EQ(a.RWidth, b.RWidth);
    // Both parameter bounds are compared field by field, including the effective flag.
    for (auto [x, y] : {std::pair{a.prmLow, b.prmLow}, std::pair{a.prmHigh, b.prmHigh}}) {
        EXPECT_EQ(x.dimension, y.dimension);
        EXPECT_EQ(x.Value, y.Value);
        EXPECT_EQ(x.Ivalue, y.Ivalue);
        EXPECT_EQ(x.effective, y.effective);
    }
    EXPECT_EQ(a.PStyle, b.PStyle);
    EXPECT_EQ(a.Lstyle, b.Lstyle);
    EXPECT_EQ(a.LabelAimage, b.LabelAimage);
}

class AfterimageFile : public DocumentTest {
protected:
    // Compiling y1 = x+a makes parameter a, prm(1), count as used, so afterimage frames store it.
    void SetUp() override {
        DocumentTest::SetUp();
        Doc().Yfx[1].equation.TextType = u"x+a";
        ASSERT_TRUE(CompileText(Doc().Yfx[1].equation, mode::Graph, true).ok);
    }
    // The bytes of two stored frames with the offsets above.
    static QByteArray TwoFrames() {
        // Init empties the store, so exactly the two frames below are written.
        Bpnt().Init();
        Bpnt().AddItemsub(Frame(2, true));
        Bpnt().AddItemsub(Frame(3, false));
        return AfterimageData();
    }
};

TEST_F(AfterimageFile, FramesComeBackWithAllTheirFields) {
    const QByteArray bytes = TwoFrames();
    // The size check ties the offsets above to the real layout before any offset is used.
    ASSERT_EQ(bytes.size(), kFileSize);
    // The header begins with the length byte 14 and the 14 signature characters, followed by six
    // zero filler bytes.
    EXPECT_EQ(bytes.left(15), QByteArray("\x0EVeltar/vla 3.0"));
    EXPECT_EQ(bytes.mid(15, 6), QByteArray(6, '\0'));
    // Each point record starts with its slot number: 1 for P, then kOriginSlot for the origin.
    EXPECT_EQ(bytes[kFirstPoint], 1);
    EXPECT_EQ(bytes[kFirstPoint + kAfterimagePointRecordSize], kOriginSlot);
    // This copy is taken before the read, which replaces the stored frames; the equal sizes below
    // show they are replaced, not appended.
    const std::vector<TColorSet> written = StoredFrames();
    const FileResult result = ReadAfterimageData(bytes);
    EXPECT_TRUE(result.messages.empty());
    const std::vector<TColorSet> read = StoredFrames();
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t f = 0; f < read.size(); ++f) {
        // An undefined point is not stored and reads back undefined, also the
        // origin, which the initial set defines.
        for (int i = 1; i <= kOriginSlot; ++i) ExpectSamePoint(read[f].pvalue[i], written[f].pvalue[i]);
        // The id is not in the file; it comes from the initial set.
        EXPECT_EQ(read[f].pvalue[1].id, TheDocument().InitialColorSet.pvalue[1].id);
        EXPECT_EQ(read[f].prm(1).Value, written[f].prm(1).Value);
        // A parameter read from the file comes back with Calced set.
        EXPECT_TRUE(read[f].prm(1).Calced);
        // Unused parameters are not stored: they come back with the current value.
        EXPECT_EQ(read[f].prm(2).Value, Doc().Prm(2).Value);
        EXPECT_EQ(read[f].yColor, written[f].yColor);
        EXPECT_EQ(read[f].cColor, written[f].cColor);
        EXPECT_EQ(read[f].PColor, written[f].PColor);
        EXPECT_EQ(read[f].PDcolor, written[f].PDcolor);
        EXPECT_EQ(read[f].SColor, written[f].SColor);
        EXPECT_EQ(read[f].sDColor, written[f].sDColor);
        EXPECT_EQ(read[f].sLColor, written[f].sLColor);
    }
}

// The project file beside it holds the current value, so the frame reads
// back as it was, not with the parameter's default.
TEST_F(AfterimageFile, AParameterEqualToItsCurrentValueIsNotStoredAndReadsBackAsIt) {
    // Parameter 1 now equals Frame(2)'s value, so its record is left out and the file is one
    // parameter record shorter than a first frame.
    Doc().Prm(1).Value = 2;
    Bpnt().AddItemsub(Frame(2, true));
    const QByteArray bytes = AfterimageData();
    EXPECT_EQ(bytes.size(), kSecondFrame - kAfterimageParameterRecordSize);
    ReadAfterimageData(bytes);
    ASSERT_EQ(StoredFrames().size(), 1u);
    EXPECT_EQ(StoredFrames()[0].prm(1).Value, 2);
    // Writing again after the read gives the same bytes.
    EXPECT_EQ(AfterimageData(), bytes);
}

// Read, written, read and written again: the second file equals the first,
// whatever was damaged in the original.
TEST_F(AfterimageFile, RewritingWhatWasReadIsStable) {
    // Each entry damages a fresh copy of the two-frame file; the first entry leaves it intact.
    const std::function<void(QByteArray&)> damages[] = {
        [](QByteArray&) {},
        // An unnormal radius of the origin: the origin is undefined there.
        [](QByteArray& b) {
            // Overwrites the 10-byte field at offset 24 of the origin's record.
            b.replace(kFirstPoint + kAfterimagePointRecordSize + 24, 10,
                      QByteArray("\0\0\0\0\0\0\0\0\x80\0", 10));
        },
        [](QByteArray& b) { b[kFirstPoint + kAfterimagePointRecordSize + 2] = 0; }, // the origin's kind 0
        [](QByteArray& b) { b[kFirstPoint] = 23; },                                 // a slot out of range
        [](QByteArray& b) { b[kFirstParameter + 10] = 15; },                        // likewise a parameter
        [](QByteArray& b) { b[kSecondFrame - 1] = '\xFF'; },                        // a colour beyond 24 bits
    };
    // Only the intact file must come back byte for byte; a damaged one need only reach a fixed
    // point after one rewrite.
    for (std::size_t k = 0; k < std::size(damages); ++k) {
        QByteArray original = TwoFrames();
        damages[k](original);
        ReadAfterimageData(original);
        const QByteArray first = AfterimageData();
        ReadAfterimageData(first);
        EXPECT_EQ(AfterimageData(), first) << "damage " << k;
        if (k == 0) {
            EXPECT_EQ(first, original);
        }
    }
}

// With y1 cleared, parameter 1 is used by nothing and is not stored. A figure that leaves
// afterimages, with the vertex {3, 1}, adds one parameter record.
TEST_F(AfterimageFile, AFigureLeavingAfterimagesUsesTheParameterOfItsVertexCode) {
    Doc().Yfx[1] = TEquationFunction{};
    Bpnt().AddItemsub(Frame(2, false));
    // The size with no used parameter, the baseline for the check below.
    const qsizetype unused = AfterimageData().size();
    TSegmentData& figures = TheDocument().Segments;
    figures.lastno = 1;
    figures.Data[1].vertex = {3, 1};
    figures.Data[1].AImage = true;
    EXPECT_EQ(AfterimageData().size(), unused + kAfterimageParameterRecordSize);
}

// Writes value at `at` in little-endian order, lowest byte first; -1 sets four 0xFF bytes.
void PutInt32(QByteArray& bytes, int at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(std::uint32_t(value) >> (8 * i));
}

// One damage case: the damage applied, how many frames must survive it, and whether the message is
// expected.
struct DamageRow {
    const char* name;
    std::function<void(QByteArray&)> damage;
    std::size_t frames;
    bool message;
};

TEST_F(AfterimageFile, DamagedFilesKeepTheFramesBeforeTheDamage) {
    // Makes a damage that cuts the file to `size` bytes.
    const auto truncate = [](int size) { return [size](QByteArray& b) { b.truncate(size); }; };
    // A cut inside a frame keeps only the frames that ended before it and adds the message, while
    // an empty file or a bare header reads as no frames and no message. Another version or header
    // length also reads as no frames, silently. A count out of range fails the frame with the
    // message. A slot out of range or a NaN value drops only that record, and the frame survives.
    const DamageRow rows[] = {
        {"intact", [](QByteArray&) {}, 2, false},
        {"empty", truncate(0), 0, false},
        {"shorter than the header", truncate(kAfterimageHeaderSize - 1), 0, true},
        {"header only", truncate(kAfterimageHeaderSize), 0, false},
        {"inside the first count", truncate(kFirstPointCount + 2), 0, true},
        {"inside the first point", truncate(kFirstPoint + 50), 0, true},
        {"inside the first parameter", truncate(kFirstParameter + 11), 0, true},
        {"inside the first colours", truncate(kSecondFrame - 1), 0, true},
        {"inside the second frame", truncate(kSecondFrame + 30), 1, true},
        {"one byte short", truncate(kFileSize - 1), 1, true},
        {"one byte more", [](QByteArray& b) { b.append('\x01'); }, 2, true},
        {"another version", [](QByteArray& b) { b[14] = '1'; }, 0, false},
        {"another header length", [](QByteArray& b) { b[0] = 13; }, 0, false},
        {"filler bytes are ignored", [](QByteArray& b) { b[20] = 'x'; }, 2, false},
        {"absurd point count", [](QByteArray& b) { PutInt32(b, kFirstPointCount, 0x7FFFFFFF); }, 0, true},
        {"negative point count", [](QByteArray& b) { PutInt32(b, kFirstPointCount, -1); }, 0, true},
        {"23 points", [](QByteArray& b) { PutInt32(b, kFirstPointCount, 23); }, 0, true},
        {"15 parameters", [](QByteArray& b) { PutInt32(b, kFirstParameterCount, 15); }, 0, true},
        {"absurd parameter count", [](QByteArray& b) { PutInt32(b, kFirstParameterCount, -2000000000); }, 0,
         true},
        {"point slot 23 is dropped", [](QByteArray& b) { b[kFirstPoint] = 23; }, 2, false},
        {"point slot 0 is dropped", [](QByteArray& b) { b[kFirstPoint] = 0; }, 2, false},
        {"parameter slot 15 is dropped", [](QByteArray& b) { b[kFirstParameter + 10] = 15; }, 2, false},
        {"a NaN parameter is dropped",
         [](QByteArray& b) { b.replace(kFirstParameter, 10, QByteArray(10, '\xFF')); }, 2, false},
    };
    // Each row starts from a freshly written two-frame file.
    for (const DamageRow& row : rows) {
        QByteArray bytes = TwoFrames();
        row.damage(bytes);
        const FileResult result = ReadAfterimageData(bytes);
        EXPECT_EQ(StoredFrames().size(), row.frames) << row.name;
        EXPECT_EQ(MessageTexts(result),
                  row.message ? std::vector<std::string>{kUnsupported} : std::vector<std::string>{})
            << row.name;
    }
}

// P's slot becomes 30 and the parameter's slot becomes 0, and both records are dropped. P reads as
// undefined, parameter 1 takes the current value like an unstored one, and prm(0) keeps the
// initial set's value.
TEST_F(AfterimageFile, DroppedRecordsLeaveWhatAMissingRecordMeans) {
    QByteArray bytes = TwoFrames();
    bytes[kFirstPoint] = 30;
    bytes[kFirstParameter + 10] = 0;
    ReadAfterimageData(bytes);
    const TColorSet first = StoredFrames().at(0);
    EXPECT_EQ(first.pvalue[1].kind, PointKind::None);
    // The origin's record is intact, so it stays a defined point.
    EXPECT_EQ(first.pvalue[kOriginSlot].kind, PointKind::Point);
    EXPECT_EQ(first.prm(1).Value, Doc().Prm(1).Value);
    EXPECT_EQ(first.prm(0).Value, TheDocument().InitialColorSet.prm(0).Value);
}

TEST_F(AfterimageFile, NumbersThatAreNotFiniteMakeAPointUndefined) {
    QByteArray bytes = TwoFrames();
    // An infinity (exponent all ones, integer bit set) as the x of point P,
    // and an unnormal (integer bit clear) as the real part of its prmLow.
    bytes.replace(kFirstPoint + 4, 10, QByteArray("\0\0\0\0\0\0\0\x80\xFF\x7F", 10));
    bytes.replace(kFirstPoint + 58, 10, QByteArray("\0\0\0\0\0\0\0\x00\xFF\x3F", 10));
    // Non-finite numbers do not fail the file: no message is reported.
    EXPECT_TRUE(ReadAfterimageData(bytes).messages.empty());
    const TColorSet first = StoredFrames().at(0);
    EXPECT_EQ(first.pvalue[1].kind, PointKind::None);
    EXPECT_FALSE(first.pvalue[1].prmLow.effective);
    // The non-finite numbers do not reach the fields; they hold finite values.
    EXPECT_TRUE(std::isfinite(first.pvalue[1].pxv));
    EXPECT_TRUE(std::isfinite(first.pvalue[1].prmLow.Value));
}

// Adds a temporary folder that lives as long as the fixture; Path names a file inside it.
class AfterimageProjectFiles : public AfterimageFile {
protected:
    QTemporaryDir folder;
    QString Path(const char* name) const { return folder.filePath(name); }
};

TEST_F(AfterimageProjectFiles, SavingWritesOrDeletesTheFileBesideTheProject) {
    // The project path has no extension; saving writes drawing.vlt, plus drawing.vla beside it
    // while frames exist.
    TheDocument().ProjectPath = Path("drawing");
    Bpnt().AddItemsub(Frame(2, true));
    ASSERT_TRUE(SaveProject().ok);
    ASSERT_TRUE(QFile::exists(Path("drawing.vla")));
    // One frame with an origin and a used parameter fills exactly the first-frame layout, so the
    // file is kSecondFrame bytes long.
    EXPECT_EQ(QFileInfo(Path("drawing.vla")).size(), kSecondFrame);
    Bpnt().Init();
    // With the store emptied, saving deletes the afterimage file but keeps the project file.
    ASSERT_TRUE(SaveProject().ok);
    EXPECT_FALSE(QFile::exists(Path("drawing.vla")));
    EXPECT_TRUE(QFile::exists(Path("drawing.vlt")));
}

TEST_F(AfterimageProjectFiles, OpeningAProjectReadsItsAfterimages) {
    TheDocument().ProjectPath = Path("drawing");
    Bpnt().AddItemsub(Frame(2, true));
    Bpnt().AddItemsub(Frame(3, true));
    ASSERT_TRUE(SaveProject().ok);
    // ResetDocument empties the afterimage store, so any frames seen afterwards come from the
    // file.
    ResetDocument();
    ASSERT_TRUE(Bpnt().empty());
    const FileResult result = OpenProject(Path("drawing.vlt"));
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.messages.empty());
    ASSERT_EQ(StoredFrames().size(), 2u);
    // The second frame's P has x equal to 3, from Frame(3, true).
    EXPECT_EQ(StoredFrames()[1].pvalue[1].pxv, 3);
}

TEST_F(AfterimageProjectFiles, ADamagedAfterimageFileDoesNotStopTheProjectFromOpening) {
    TheDocument().ProjectPath = Path("drawing");
    Doc().Usr[1].TextType = u"x+7";
    Bpnt().AddItemsub(Frame(2, true));
    Bpnt().AddItemsub(Frame(3, true));
    ASSERT_TRUE(SaveProject().ok);
    QFile file(Path("drawing.vla"));
    // Cuts the file inside the second frame, so only the first frame can be read.
    ASSERT_TRUE(file.resize(kSecondFrame + 100));
    ResetDocument();
    const FileResult result = OpenProject(Path("drawing.vlt"));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{kUnsupported});
    // The project file itself is read in full: its user function text survives.
    EXPECT_EQ(Doc().Usr[1].TextType, u"x+7");
    EXPECT_EQ(StoredFrames().size(), 1u);
}

TEST_F(AfterimageProjectFiles, AnOversizedAfterimageFileIsNotRead) {
    TheDocument().ProjectPath = Path("drawing");
    ASSERT_TRUE(SaveProject().ok);
    QFile file(Path("drawing.vla"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TwoFrames());
    // A file past kMaxAfterimageFileBytes is refused on its size alone, with a message of its own
    // and no frames, while the project still opens.
    ASSERT_TRUE(file.resize(kMaxAfterimageFileBytes + 1));
    file.close();
    const FileResult result = OpenProject(Path("drawing.vlt"));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(MessageTexts(result),
              std::vector<std::string>{"残像データが大きすぎるため読み込みませんでした"});
    EXPECT_TRUE(Bpnt().empty());
}

} // namespace
} // namespace veltar
