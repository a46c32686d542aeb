// Opening and saving project files: names, encodings, the background
// picture, failures and the drawing-area fit.

#include "document/BackgroundPicture.h"
#include "document/tests/DocumentFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace veltar {
namespace {

using testing::DocumentTest;
using testing::FixtureBytes;
using testing::MessageTexts;
using testing::U16;

// Sixteen bytes used as picture content throughout. The explicit length keeps the embedded zero
// bytes, which a plain C string would cut off at the first zero.
const QByteArray kPng("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

// Returns true only when the file opened for writing and every byte went out, so an ASSERT on it
// also catches a short write.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing or unreadable file yields an empty array, which then fails the later content checks
// instead of throwing.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct NameRow {
    const char* given;
    const char* file;
};

// Each row maps a given path to its project file. A bare name gets ".vlt" appended, ".vlt" in any
// case and ".vla" both become lowercase ".vlt", and an unknown suffix such as ".txt" is kept with
// ".vlt" added after it.
TEST(ProjectNames, TheProjectFileOfAName) {
    const NameRow rows[] = {
        {"/p/a", "/p/a.vlt"},         {"/p/a.vlt", "/p/a.vlt"},         {"/p/a.VLT", "/p/a.vlt"},
        {"/p/a.vla", "/p/a.vlt"},     {"/p/a.vlt.vla", "/p/a.vla.vlt"}, {"/p.vlt/a", "/p/a.vlt"},
        {"/p/a.txt", "/p/a.txt.vlt"},
    };
    // Streaming the given path names the failing row in the report.
    for (const NameRow& row : rows) EXPECT_EQ(ProjectFileOf(row.given), QString(row.file)) << row.given;
}

// Logs every hook call in order, so a test can compare the exact sequence one file operation
// triggers.
class RecordingFileHooks : public DocumentHooks {
public:
    QStringList calls;
    void recordAfterimage() override { calls << "record"; }
    void historiesChanged() override { calls << "histories"; }
    void projectOpened() override { calls << "opened"; }
};

// Each test gets its own temporary folder and an empty hook log, so files and calls from one test
// never reach the next.
class ProjectFiles : public DocumentTest {
protected:
    QTemporaryDir folder;
    RecordingFileHooks hooks;

    void SetUp() override {
        DocumentTest::SetUp();
        // Installed after the base setup, so every hook call made during the test body lands in
        // calls.
        SetDocumentHooks(&hooks);
    }
    // Joins the name under the temporary folder, so every file a test writes is removed with the
    // folder.
    QString PathOf(const char* name) const { return folder.filePath(name); }
};

TEST_F(ProjectFiles, OpeningAFileMakesItTheProject) {
    ASSERT_TRUE(WriteFile(PathOf("drawing.vlt"), FixtureBytes("full-2.9-utf16.vlt")));
    // Set beforehand so the test can see opening clear it.
    TheDocument().DocumentModified = true;
    // The file on disk is "drawing.vlt". Asking for "drawing.VLT" still finds it because the
    // suffix is normalized to lowercase ".vlt", and ProjectPath then keeps the name without its
    // suffix.
    const FileResult result = OpenProject(PathOf("drawing.VLT"));
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(TheDocument().ProjectPath, PathOf("drawing"));
    EXPECT_FALSE(TheDocument().DocumentModified);
    // Opening calls the histories hook twice and then the opened hook once, and never the record
    // hook.
    EXPECT_EQ(hooks.calls, QStringList({"histories", "histories", "opened"}));
    EXPECT_EQ(Doc().Usr[1].TextType, u"x^2+1");
}

TEST_F(ProjectFiles, AMissingFileChangesNothing) {
    // Both values are preset so the test can prove a failed open leaves them untouched.
    TheDocument().ProjectPath = "/somewhere/old";
    Doc().Usr[2].TextType = u"x";
    const FileResult result = OpenProject(PathOf("missing"));
    EXPECT_FALSE(result.ok);
    // The message is the fixed text followed by the full path with ".vlt" added, the same suffix
    // rule as ProjectFileOf.
    EXPECT_EQ(MessageTexts(result),
              std::vector<std::string>{("ファイルがありません" + PathOf("missing.vlt")).toStdString()});
    EXPECT_EQ(result.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(TheDocument().ProjectPath, QStringLiteral("/somewhere/old"));
    EXPECT_EQ(Doc().Usr[2].TextType, u"x");
}

TEST_F(ProjectFiles, AFileThatCannotBeReadLeavesNoProjectPath) {
    // Only a header line is written, so the project data cannot be read after it.
    ASSERT_TRUE(WriteFile(PathOf("old.vlt"), "Veltar/win 2.5\r\n"));
    TheDocument().ProjectPath = "/somewhere/old";
    TheDocument().ProjectEncoding = TextEncoding::Utf8;
    // Unlike a missing file, an unreadable one is reported as a Warning. It clears ProjectPath,
    // resets the encoding to Utf16LE and calls no hook.
    const FileResult result = OpenProject(PathOf("old.vlt"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.messages.at(0).kind, MessageKind::Warning);
    EXPECT_TRUE(TheDocument().ProjectPath.isEmpty());
    EXPECT_EQ(TheDocument().ProjectEncoding, TextEncoding::Utf16LE);
    EXPECT_TRUE(hooks.calls.isEmpty());
}

TEST_F(ProjectFiles, SavingWritesUtf16AndClearsTheModifiedFlag) {
    // The middle dot in this text is written to the file as an asterisk, as the check on line
    // index 8 shows.
    Doc().Usr[1].TextType = u"x·2";
    TheDocument().ProjectPath = PathOf("saved");
    TheDocument().DocumentModified = true;
    // Saves to ProjectPath plus ".vlt". On success the modified flag is cleared and only the
    // record hook runs.
    const FileResult result = SaveProject();
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(TheDocument().DocumentModified);
    EXPECT_EQ(hooks.calls, QStringList{"record"});
    const QByteArray bytes = ReadFile(PathOf("saved.vlt"));
    // Every UTF-16LE character takes two bytes here: the leading mark, then 'V'; at the end, '-'
    // followed by CR and LF.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xFEV\0", 4)));
    EXPECT_TRUE(bytes.endsWith(QByteArray("-\0\r\0\n\0", 6)));
    const TextLines lines = DecodeLines(bytes, TextEncoding::Utf16LE);
    // Line index 8 of the saved text holds the first user text in this layout.
    EXPECT_EQ(lines.at(8), u"x*2");
    EXPECT_EQ(TheDocument().ProjectEncoding, TextEncoding::Utf16LE);
    // Saving again replaces the file.
    Doc().Usr[1].TextType = u"x";
    // The second save overwrites the existing file in place.
    ASSERT_TRUE(SaveProject().ok);
    EXPECT_EQ(DecodeLines(ReadFile(PathOf("saved.vlt")), TextEncoding::Utf16LE).at(8), u"x");
}

TEST_F(ProjectFiles, AFailedSaveSaysSoAndKeepsTheDocumentModified) {
    // A directory occupying "taken.vlt" keeps that name from being written as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.vlt"));
    // Three failing targets: a parent folder that does not exist, a name blocked by the directory,
    // and an empty path. With the empty path the message ends in just ".vlt".
    for (const QString& path : {PathOf("no/such/folder/name"), PathOf("taken"), QString()}) {
        TheDocument().ProjectPath = path;
        TheDocument().DocumentModified = true;
        const FileResult result = SaveProject();
        EXPECT_FALSE(result.ok) << path.toStdString();
        EXPECT_EQ(MessageTexts(result),
                  std::vector<std::string>{("保存できませんでした " + path + ".vlt").toStdString()});
        EXPECT_TRUE(TheDocument().DocumentModified);
    }
    // A failed save calls no hook and leaves no file behind in the folder.
    EXPECT_TRUE(hooks.calls.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ProjectFiles, APictureIsSavedAsADataUrlInUtf8) {
    SetBackgroundPicture(kPng, "png");
    TheDocument().ProjectPath = PathOf("picture");
    // An embedded picture switches the saved encoding to Utf8 and sets BGfile to ".inline" in
    // place of a file name.
    ASSERT_TRUE(SaveProjectFile().ok);
    EXPECT_EQ(TheDocument().ProjectEncoding, TextEncoding::Utf8);
    EXPECT_EQ(TheDocument().BGfile, QStringLiteral(".inline"));
    const QByteArray bytes = ReadFile(PathOf("picture.vlt"));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBFVeltar/win 2.9\r\n"));
    const TextLines lines = DecodeLines(bytes, TextEncoding::Utf8);
    ASSERT_GE(lines.size(), 4u);
    // Line index 4 is the background line. Compare the linked case, where a leading 1 goes with
    // BGStretchOn being true.
    EXPECT_EQ(lines[4], u"0 .inline");
    // The picture sits at the end of the file: a marker line, the data URL built from the subtype
    // and the base64 bytes, then a dashed closing line.
    EXPECT_EQ(lines[lines.size() - 3], u"BGImageData");
    EXPECT_EQ(lines[lines.size() - 2], U16(("data:image/png;base64," + kPng.toBase64()).constData()));
    EXPECT_EQ(lines.back(), u"--------");

    // Reopening the saved file from a reset document must give back the same bytes and keep Utf8
    // as the project encoding.
    ResetDocument();
    ASSERT_TRUE(OpenProject(PathOf("picture")).ok);
    EXPECT_EQ(TheDocument().BGImageStream, kPng);
    EXPECT_EQ(TheDocument().ProjectEncoding, TextEncoding::Utf8);
}

TEST_F(ProjectFiles, ALinkedPictureIsReadBesideTheProject) {
    ASSERT_TRUE(WriteFile(PathOf("back.PNG"), kPng));
    TstringData text;
    // The document text is built from the current state, and then only line index 4 is replaced so
    // that it names a file.
    WriteDocument(text);
    text.Put(4, u"1 back.PNG");
    ASSERT_TRUE(WriteFile(PathOf("linked.vlt"), EncodeLines(text.Lines(), TextEncoding::Utf16LE)));
    // The relative name "back.PNG" is looked up in the project's own folder.
    const FileResult result = OpenProject(PathOf("linked.vlt"));
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_EQ(TheDocument().BGImageStream, kPng);
    // The subtype is lowercase even though the extension was written in capitals.
    EXPECT_EQ(TheDocument().BGMediaSubtype, QStringLiteral("png"));
    EXPECT_EQ(TheDocument().BGfile, QStringLiteral("back.PNG"));
    EXPECT_TRUE(TheDocument().BGStretchOn);
}

struct PictureFileRow {
    const char* name;
    QByteArray bytes;
    bool loaded;
    const char* subtype;
};

TEST_F(ProjectFiles, PictureFilesByExtension) {
    // Built from pieces of explicit length so that the zero bytes survive.
    const QByteArray emf = QByteArray("\x01\0\0\0", 4) + QByteArray(36, '\0') + " EMF";
    // Each row gives a file name, its content, whether loading succeeds, and the subtype left
    // afterwards. Good bytes under the wrong extension fail, and so do bad bytes under a picture
    // extension; either failure leaves the subtype empty and HasBGImage false.
    const PictureFileRow rows[] = {
        {"a.png", kPng, true, "png"},
        {"a.JPG", "\xFF\xD8\xFF\xE0", true, "jpg"},
        {"a.jpeg", "\xFF\xD8\xFF\xDB", true, "jpeg"},
        {"a.gif", "GIF89a", true, "gif"},
        {"a.bmp", "BM", true, "x-emf"},
        {"a.emf", emf, true, "x-emf"},
        {"a.wmf", "\xD7\xCD\xC6\x9A", true, ".jpg"},
        {"a.txt", kPng, false, ""},
        {"b.png", "not a picture", false, ""},
    };
    // The rows run one after another on the same document, so each load also has to replace
    // whatever the previous row left.
    for (const PictureFileRow& row : rows) {
        ASSERT_TRUE(WriteFile(PathOf(row.name), row.bytes));
        EXPECT_EQ(LoadPictureFile(PathOf(row.name)), row.loaded) << row.name;
        EXPECT_EQ(TheDocument().BGMediaSubtype, QString(row.subtype)) << row.name;
        EXPECT_EQ(TheDocument().HasBGImage, row.loaded) << row.name;
    }
    EXPECT_FALSE(LoadPictureFile(PathOf("missing.png")));
    // A missing file fails and leaves no media type behind.
    EXPECT_TRUE(TheDocument().BGMediaType.isEmpty());
}

// Overwrites any picture it is shown with fixed bytes and a "jpeg" subtype, then accepts it. The
// test can then tell that the document keeps the hook's output rather than what the file held.
class ConvertingPictureCheck : public DocumentHooks {
public:
    bool checkPicture(QByteArray& bytes, QString& subtype) override {
        bytes = "\xFF\xD8\xFF converted";
        subtype = "jpeg";
        return true;
    }
};

TEST_F(ProjectFiles, ThePictureCheckMayConvertThePicture) {
    ConvertingPictureCheck check;
    // Replaces the recording hooks for the rest of this test.
    SetDocumentHooks(&check);
    ASSERT_TRUE(testing::LoadFixture("picture-2.9-utf8.vlt").ok);
    EXPECT_EQ(TheDocument().BGImageStream, QByteArray("\xFF\xD8\xFF converted"));
    EXPECT_EQ(TheDocument().BGMediaSubtype, QStringLiteral("jpeg"));
}

struct EncodingRow {
    QByteArray start;
    std::optional<TextEncoding> encoding;
};

// Detection looks only at the start of the data. A four-byte lead that matches nothing, such as
// "VELT", gives no encoding, and so does input shorter than four bytes, even when those bytes
// begin a known mark.
TEST(TextCodec, TheFirstFourBytesDecideTheEncoding) {
    const EncodingRow rows[] = {
        {"\xEF\xBB\xBFVeltar", TextEncoding::Utf8},
        {QByteArray("\xFF\xFEV\0e\0", 6), TextEncoding::Utf16LE},
        {"Veltar/win 2.9", TextEncoding::CodePage932},
        {"Velt", TextEncoding::CodePage932},
        {"\xEF\xBB\xBF", std::nullopt},
        {QByteArray("\xFF\xFEV", 3), std::nullopt},
        {"VELT", std::nullopt},
    };
    for (const EncodingRow& row : rows)
        EXPECT_EQ(DetectEncoding(row.start), row.encoding) << row.start.toHex().data();
}

// CR LF, a lone LF and a lone CR each end a line. A final line break closes the last line without
// adding one more, so "d\r\n\r\n" yields "d" and then a single empty line.
TEST(TextCodec, LineBreaksAndMalformedText) {
    EXPECT_EQ(DecodeLines("\xEF\xBB\xBF"
                          "a\r\nb\nc\rd\r\n\r\n",
                          TextEncoding::Utf8),
              (TextLines{u"a", u"b", u"c", u"d", u""}));
    // A byte that is not valid UTF-8 becomes one U+FFFD replacement character, and decoding
    // carries on.
    EXPECT_EQ(DecodeLines("\xEF\xBB\xBF"
                          "a\xFF"
                          "b",
                          TextEncoding::Utf8),
              (TextLines{u"a\uFFFDb"}));
    EXPECT_EQ(DecodeLines(QByteArray("\xFF\xFE"
                                     "a\0\r\0\n\0b",
                                     9),
                          TextEncoding::Utf16LE)
                  .at(0),
              u"a");
    // In code page 932, the byte 0x5C decodes as a backslash, as the expected text shows.
    EXPECT_EQ(DecodeLines("Velt\x82\xA0\x5C\x87\x40", TextEncoding::CodePage932),
              (TextLines{U16("Veltあ\\①")}));
    // Encoding writes the mark first and ends every line with CR LF, including the last and any
    // empty one.
    EXPECT_EQ(EncodeLines({u"a", u""}, TextEncoding::Utf8), QByteArray("\xEF\xBB\xBF"
                                                                       "a\r\n\r\n"));
    EXPECT_EQ(EncodeLines({u"a"}, TextEncoding::Utf16LE), QByteArray("\xFF\xFE"
                                                                     "a\0\r\0\n\0",
                                                                     8));
}

TEST_F(ProjectFiles, StoredAreaSizeAndItsFit) {
    std::vector<std::string> lines = testing::FixtureLines("full-2.9-utf16.vlt");
    // The line two after "ScaleX" is replaced, which stores a drawing-area width of 2600.
    lines.at(std::size_t(std::find(lines.begin(), lines.end(), "ScaleX") - lines.begin()) + 2) = "0 2600 x";
    TextLines text;
    for (const std::string& line : lines) text.push_back(U16(line.c_str()));
    const QByteArray bytes = EncodeLines(text, TextEncoding::Utf16LE);

    EXPECT_TRUE(LoadProjectData(bytes, {}).messages.empty());
    // The fit factor compares the given size with the stored 2600: 1300 / 2600 = 0.5.
    EXPECT_EQ(AreaFitFactor(1300, 960), Extended(0.5L));

    TheDocument().options.AreaSizeByFile = true;
    // With AreaSizeByFile on, a stored width of 2600 is out of range and is reported as an Error
    // naming the allowed range.
    const FileResult result = LoadProjectData(bytes, {});
    EXPECT_EQ(MessageTexts(result), std::vector<std::string>{"画面サイズは 380×380 から 2500×1800 までです"});
    EXPECT_EQ(result.messages[0].kind, MessageKind::Error);
    // The fit is limited by the largest allowed size: 2500 / 2600, even though 5000 is offered.
    EXPECT_EQ(AreaFitFactor(5000, 5000), Extended(2500) / 2600);

    TheDocument().xAxis.VHigh = 640;
    EXPECT_EQ(AreaFitFactor(320, 240), 1);
    TheDocument().StickerPlaces[1] = {101, 50, false};
    // Every stored size and sticker place is multiplied by the factor. Sticker left 101 gives
    // 50.5, which is stored as 51; top 50 gives 25.
    ScaleStoredArea(0.5L);
    EXPECT_EQ(TheDocument().xAxis.VHigh, 320);
    EXPECT_EQ(TheDocument().yAxis.VHigh, 240);
    EXPECT_EQ(TheDocument().StickerPlaces[1].left, 51);
    EXPECT_EQ(TheDocument().StickerPlaces[1].top, 25);
}

} // namespace
} // namespace veltar
