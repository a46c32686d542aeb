// Runs the built program's export mode without a display on the fixture
// projects and on a project with one graph written here, and checks what it
// writes: project files byte for byte, pictures with the programs that read
// them and by the colour of pixels where the curve passes and where it does not.
#include "app/tests/ProgramRun.h"
#include "document/AfterimageFile.h"
#include "document/AfterimageStore.h"
#include "ui/tests/GraphProject.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace veltar {
namespace {

using testing::GraphPixel;
using testing::GraphY;
using testing::Headless;
using testing::kGraphColour;
using testing::ProgramRun;
using testing::RunProgram;
using testing::RunVeltar;
using testing::SaveGraphProject;

ProgramRun Export(const std::vector<std::string>& args) {
    std::vector<std::string> line{"--export"};
    line.insert(line.end(), args.begin(), args.end());
    return RunVeltar(line, {}, Headless());
}

QByteArray Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Installed(const char* tool) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

std::string FixturePath(const char* name) {
    return std::string(VELTAR_DOCUMENT_TEST_DATA "/") + name;
}

void WriteGraphProject(const std::string& path, QSize area) {
    ASSERT_TRUE(SaveGraphProject(QString::fromStdString(path).chopped(4), area));
}

const QColor kWhite(255, 255, 255);

bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// A pixel within one pixel of `p` is `colour` (within `tolerance` a channel).
bool ColourAround(const QImage& image, QPoint p, QColor colour, int tolerance) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(p + QPoint(dx, dy)) &&
                Near(image.pixelColor(p + QPoint(dx, dy)), colour, tolerance))
                return true;
    return false;
}

// The curve is red where y = x^2/4 passes and the picture white away from it.
void ExpectGraph(const QImage& image, QSize area, int tolerance) {
    for (double x : {-3.0, -1.0, 1.5, 3.0}) {
        const QPoint p = GraphPixel(area, x, GraphY(x));
        EXPECT_TRUE(ColourAround(image, p, kGraphColour, tolerance)) << "no curve at x = " << x;
    }
    for (QPointF away : {QPointF(2, -2), QPointF(-3, -1), QPointF(-1, 3), QPointF(4, -3)}) {
        const QPoint p = GraphPixel(area, away.x(), away.y());
        EXPECT_TRUE(Near(image.pixelColor(p), kWhite, tolerance))
            << "not white at " << away.x() << "," << away.y();
    }
}

// How a written picture is read back for its pixels: straight (raster files,
// checked by ImageMagick first) or rendered by another program.
enum class Reading { Raster, SvgRenderer, PdfRenderer };

struct PictureRow {
    const char* name;
    const char* extension;
    Reading reading;
    const char* identified; // ImageMagick's name of a raster format
    int tolerance;          // per colour channel: compression and antialiasing
};

void PrintTo(const PictureRow& row, std::ostream* os) {
    *os << row.name;
}

const char* ToolOf(Reading reading) {
    switch (reading) {
    case Reading::Raster:
        return "identify";
    case Reading::SvgRenderer:
        return "rsvg-convert";
    case Reading::PdfRenderer:
        return "pdftoppm";
    }
    return "";
}

// The description ImageMagick gives of a raster file: "FORMAT WIDTHxHEIGHT".
std::string Identified(const std::string& file) {
    const ProgramRun run = RunProgram(QStringLiteral("identify"), {"-format", "%m %wx%h", file});
    return run.status == 0 && !run.out.empty() ? run.out.front() : "identify failed: " + run.err;
}

// ImageMagick reads a raster picture as the row's format at `size` pixels.
void ExpectIdentified(const PictureRow& row, const std::string& file, QSize size) {
    if (!row.identified) return;
    EXPECT_EQ(Identified(file), std::string(row.identified) + " " + std::to_string(size.width()) + "x" +
                                    std::to_string(size.height()));
}

// The written picture as an image at one pixel per drawing-area pixel.
QImage ReadBack(const PictureRow& row, const std::string& file) {
    const std::string rendered = file + ".rendered";
    switch (row.reading) {
    case Reading::Raster:
        return QImage(QString::fromStdString(file));
    case Reading::SvgRenderer:
        EXPECT_EQ(
            RunProgram(QStringLiteral("rsvg-convert"), {"-b", "white", "-o", rendered + ".png", file}).status,
            0);
        break;
    case Reading::PdfRenderer:
        EXPECT_EQ(RunProgram(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", file, rendered})
                      .status,
                  0);
        break;
    }
    return QImage(QString::fromStdString(rendered + ".png"));
}

const std::vector<PictureRow> kPictureRows{
    {"Png", ".png", Reading::Raster, "PNG", 0},          {"Jpg", ".jpg", Reading::Raster, "JPEG", 60},
    {"Jpeg", ".JPEG", Reading::Raster, "JPEG", 60},      {"Bmp", ".bmp", Reading::Raster, "BMP3", 0},
    {"Gif", ".gif", Reading::Raster, "GIF", 8},          {"Svg", ".svg", Reading::SvgRenderer, nullptr, 100},
    {"Pdf", ".pdf", Reading::PdfRenderer, nullptr, 100},
};

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    std::string Path(const char* name) const {
        return folder_.filePath(QString::fromUtf8(name)).toStdString();
    }

    QTemporaryDir folder_;
};

class PictureExport : public ExportTest, public ::testing::WithParamInterface<PictureRow> {};

// A raster picture is layer 0: one pixel more each way than the drawing area.
TEST_P(PictureExport, ShowsTheGraphAtTheStoredSize) {
    const PictureRow& row = GetParam();
    if (!Installed(ToolOf(row.reading))) GTEST_SKIP() << ToolOf(row.reading) << " is not installed";
    const QSize area(400, 300);
    WriteGraphProject(Path("graph.vlt"), area);
    const std::string output = Path("graph") + row.extension;
    const ProgramRun run = Export({output, Path("graph.vlt")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err.find("veltar:"), std::string::npos) << run.err; // no message of the program's own
    ExpectIdentified(row, output, QSize(401, 301));
    const QImage image = ReadBack(row, output);
    ASSERT_FALSE(image.isNull());
    // Vector pictures measure the drawing area at 96 dpi, give or take the rounding of the page.
    EXPECT_NEAR(image.width(), 401, 1);
    EXPECT_NEAR(image.height(), 301, 1);
    ExpectGraph(image, area, row.tolerance);
}

// Besides the graph: the circle C1 x^2 + y^2 = 4 in green, the point Q at
// (-3, -2) in blue, and the afterimages of a point P that stood at (3, -2)
// and (3, -3).
void WriteFiguresProject(const std::string& path, QSize area) {
    WriteGraphProject(path, area);
    TEquationFunction& circle = Doc().Cfn[1];
    circle.equation.TextType = circle.equationO.TextType = u"x^2+y^2=4";
    circle.Colorno = 0x00FF00;
    TPointFunction& q = Doc().Pnt[2];
    q.kind = PointKind::Point;
    q.pV.TextType = u"(-3,-2)";
    q.px.TextType = u"(-3,-2).x";
    q.Py.TextType = u"(-3,-2).y";
    q.PColorNo = 0xFF0000;
    const QString project = QString::fromStdString(path).chopped(4);
    TheDocument().ProjectPath = project;
    ASSERT_TRUE(SaveProjectFile().ok);
    Bpnt().Init();
    for (Extended y : {-2.0L, -3.0L}) {
        TColorSet frame = TheDocument().InitialColorSet;
        TPointValue& p = frame.pvalue[1];
        p.id = 1;
        p.kind = PointKind::Point;
        p.pxv = 3;
        p.Pyv = y;
        p.PColorNo = 0xFF0000;
        p.PAImage = true;
        p.PWidth = 4;
        frame.PDcolor[1] = 0xFF0000;
        ASSERT_TRUE(Bpnt().AddItem(frame));
    }
    ASSERT_TRUE(SaveAfterimageFile(project).ok);
}

bool NotWhiteAround(const QImage& image, QPoint p, int tolerance) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(p + QPoint(dx, dy)) &&
                !Near(image.pixelColor(p + QPoint(dx, dy)), kWhite, tolerance))
                return true;
    return false;
}

TEST_P(PictureExport, DrawsImplicitCurvesPointsAndAfterimages) {
    const PictureRow& row = GetParam();
    if (!Installed(ToolOf(row.reading))) GTEST_SKIP() << ToolOf(row.reading) << " is not installed";
    const QSize area(400, 300);
    WriteFiguresProject(Path("figures.vlt"), area);
    const std::string output = Path("figures") + row.extension;
    const ProgramRun run = Export({output, Path("figures.vlt")});

    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image = ReadBack(row, output);
    ASSERT_FALSE(image.isNull());
    const QColor green(0, 255, 0), blue(0, 0, 255);
    EXPECT_TRUE(ColourAround(image, GraphPixel(area, 0, -2), green, row.tolerance)) << "circle at (0, -2)";
    EXPECT_TRUE(ColourAround(image, GraphPixel(area, -2, 0), green, row.tolerance)) << "circle at (-2, 0)";
    EXPECT_TRUE(ColourAround(image, GraphPixel(area, -3, -2), blue, row.tolerance)) << "point Q";
    for (double y : {-2.0, -3.0})
        EXPECT_TRUE(NotWhiteAround(image, GraphPixel(area, 3, y), row.tolerance / 2 + 10))
            << "afterimage at y = " << y;
    EXPECT_TRUE(Near(image.pixelColor(GraphPixel(area, 3, 2.5)), kWhite, row.tolerance))
        << "nothing at (3, 2.5)";
}

TEST_P(PictureExport, SizeOptionSetsTheDrawingAreaAndKeepsTheRanges) {
    const PictureRow& row = GetParam();
    if (!Installed(ToolOf(row.reading))) GTEST_SKIP() << ToolOf(row.reading) << " is not installed";
    WriteGraphProject(Path("graph.vlt"), QSize(400, 300));
    const std::string output = Path("small") + row.extension;
    const ProgramRun run = Export({output, Path("graph.vlt"), "--size", "240x360"});
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectIdentified(row, output, QSize(241, 361));
    const QImage image = ReadBack(row, output);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 241, 1);
    ExpectGraph(image, QSize(240, 360), row.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureExport, ::testing::ValuesIn(kPictureRows),
                         [](const ::testing::TestParamInfo<PictureRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ExportTest, StoredAreaBeyondTheLimitsIsScaledDownWithAMessage) {
    WriteGraphProject(Path("wide.vlt"), QSize(5000, 1000));
    const ProgramRun run = Export({Path("wide.png"), Path("wide.vlt")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("画面サイズは 380×380 から 2500×1800 までです"), std::string::npos) << run.err;
    const QImage image(QString::fromStdString(Path("wide.png")));
    EXPECT_EQ(image.size(), QSize(2501, 501));
    ExpectGraph(image, QSize(2500, 500), 0);
}

struct FixtureRow {
    const char* name;
    QSize picture;    // raster size: the stored drawing area plus one pixel
    bool writtenAsIs; // the file is what the program itself writes
};

const std::vector<FixtureRow> kFixtures{
    {"full-2.9-utf16.vlt", {641, 481}, true},     {"japanese-2.8-cp932.vlt", {801, 801}, false},
    {"palette-2.7-utf16.vlt", {801, 801}, false}, {"picture-2.9-utf8.vlt", {801, 801}, false},
    {"slots-2.6-utf8.vlt", {801, 801}, false},
};

// Exporting to .vlt saves the project as the program does: what it writes
// reads back into the same text, and a file the program wrote comes back
// byte for byte.  (A new drawing saved at once is not such a file: reading
// turns the origin's empty radius text into "0".)
TEST_F(ExportTest, ProjectOutputIsWrittenAsTheProgramSavesIt) {
    WriteGraphProject(Path("graph.vlt"), QSize(400, 300));
    std::vector<std::pair<std::string, bool>> projects{{Path("graph.vlt"), false}};
    for (const FixtureRow& fixture : kFixtures)
        projects.emplace_back(FixturePath(fixture.name), fixture.writtenAsIs);
    for (std::size_t i = 0; i < projects.size(); ++i) {
        const auto& [source, writtenAsIs] = projects[i];
        SCOPED_TRACE(source);
        const std::string first = Path("first") + std::to_string(i),
                          second = Path("second") + std::to_string(i);
        const ProgramRun firstRun = Export({first + ".vlt", source});
        ASSERT_EQ(firstRun.status, 0) << firstRun.err;
        const ProgramRun secondRun = Export({second + ".VLT", first + ".vlt"});
        ASSERT_EQ(secondRun.status, 0) << secondRun.err;
        EXPECT_FALSE(Bytes(first + ".vlt").isEmpty());
        EXPECT_EQ(Bytes(second + ".vlt"), Bytes(first + ".vlt"));
        if (writtenAsIs) {
            EXPECT_EQ(Bytes(first + ".vlt"), Bytes(source));
        }
    }
}

// Afterimages of the graph and of a point moving along it.
QByteArray GraphAfterimages(const std::string& projectPath) {
    Bpnt().Init();
    for (Extended x : {-1.0L, 0.5L, 2.0L}) {
        TColorSet frame = TheDocument().InitialColorSet;
        frame.yColor[1] = 0x0000FF;
        frame.pvalue[1].kind = PointKind::Point;
        frame.pvalue[1].pxv = x;
        frame.pvalue[1].Pyv = x * x / 4;
        frame.PDcolor[1] = 0xFF0000;
        Bpnt().AddItem(frame);
    }
    const FileResult saved = SaveAfterimageFile(QString::fromStdString(projectPath));
    return saved.ok ? AfterimageData() : QByteArray();
}

TEST_F(ExportTest, ProjectOutputCarriesTheAfterimagesAlong) {
    WriteGraphProject(Path("graph.vlt"), QSize(400, 300));
    const QByteArray afterimages = GraphAfterimages(Path("graph"));
    ASSERT_FALSE(afterimages.isEmpty());
    const ProgramRun run = Export({Path("out.vlt"), Path("graph.vlt")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Bytes(Path("out.vla")), afterimages);
    // Without afterimages no ".vla" is written, and an old one goes.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Path("graph.vla"))));
    const ProgramRun again = Export({Path("out.vlt"), Path("graph.vlt")});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("out.vla"))));
}

TEST_F(ExportTest, ADamagedAfterimageFileIsReportedAndTheProjectStillExported) {
    WriteGraphProject(Path("graph.vlt"), QSize(400, 300));
    const QByteArray afterimages = GraphAfterimages(Path("graph"));
    QFile damaged(QString::fromStdString(Path("graph.vla")));
    ASSERT_TRUE(damaged.resize(afterimages.size() - 5));
    const ProgramRun run = Export({Path("out.vlt"), Path("graph.vlt")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("残像データが対応できないバージョンです"), std::string::npos) << run.err;
    EXPECT_FALSE(Bytes(Path("out.vlt")).isEmpty());
    // The two frames before the damage are kept (all three have the same size).
    const qsizetype frameSize = (afterimages.size() - kAfterimageHeaderSize) / 3;
    EXPECT_EQ(Bytes(Path("out.vla")), afterimages.left(kAfterimageHeaderSize + 2 * frameSize));
}

TEST_F(ExportTest, FixtureProjectsGivePicturesThatOtherProgramsRead) {
    for (const char* tool : {"identify", "rsvg-convert", "pdftoppm"})
        if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed";
    for (const FixtureRow& fixture : kFixtures) {
        for (const PictureRow& row : kPictureRows) {
            SCOPED_TRACE(std::string(fixture.name) + " " + row.name);
            const std::string output = Path("fixture") + row.extension;
            const ProgramRun run = Export({output, FixturePath(fixture.name)});
            ASSERT_EQ(run.status, 0) << run.err;
            ExpectIdentified(row, output, fixture.picture);
            EXPECT_FALSE(ReadBack(row, output).isNull());
        }
    }
}

// The project's messages reach standard error as UTF-8; a linked background
// picture that is missing does not stop the export.
TEST_F(ExportTest, ReaderMessagesGoToStandardError) {
    const ProgramRun run = Export({Path("japanese.png"), FixturePath("japanese-2.8-cp932.vlt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("veltar: 画像データの読出しができません"), std::string::npos) << run.err;
    EXPECT_FALSE(QImage(QString::fromStdString(Path("japanese.png"))).isNull());
}

struct FailureRow {
    const char* name;
    const char* output;  // in the test folder
    const char* project; // in the test folder; "graph.vlt" is a valid project
    QByteArray content;  // written to `project` unless it is the valid one
    const char* message;
};

TEST_F(ExportTest, UnreadableProjectOrUnwritableOutputExitsWithStatusOne) {
    WriteGraphProject(Path("graph.vlt"), QSize(400, 300));
    const std::vector<FailureRow> rows{
        {"MissingProject", "out.png", "absent.vlt", {}, "ファイルがありません"},
        {"NotAProject", "out.png", "text.vlt", "hello\r\n", "このファイルは扱えません"},
        {"NewerVersion", "out.vlt", "new.vlt", "Veltar/win 3.0\r\n", "対応できないバージョンです"},
        {"PictureIntoMissingFolder", "no/such/out.png", "graph.vlt", {}, "保存できませんでした"},
        {"VectorIntoMissingFolder", "no/such/out.pdf", "graph.vlt", {}, "保存できませんでした"},
        {"ProjectIntoMissingFolder", "no/such/out.vlt", "graph.vlt", {}, "保存できませんでした"},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.content.isEmpty()) {
            QFile file(QString::fromStdString(Path(row.project)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(row.content) == row.content.size());
        }
        const ProgramRun run = Export({Path(row.output), Path(row.project)});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(std::string("veltar: ") + row.message), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(row.output))));
    }
}

} // namespace
} // namespace veltar

namespace veltar {
namespace {

// Films: one frame per step of the parameter, each shown for 1/fps s; a metafile.
TEST_F(ExportTest, SweepsWriteFilmsWithOneFramePerStep) {
    // The graph project with y1 = a x^2/4, so that every step changes the picture.
    WriteGraphProject(Path("graph.vlt"), QSize(160, 120));
    Doc().Yfx[1].equation.TextType = u"a x^2/4";
    ASSERT_TRUE(SaveProjectFile().ok);
    for (const char* film : {"film.gif", "film.webp"}) {
        const ProgramRun run =
            Export({Path(film), Path("graph.vlt"), "--sweep", "a=1:2:0.25", "--fps", "20"});
        ASSERT_EQ(run.status, 0) << run.err;
        if (!Installed("identify")) GTEST_SKIP() << "identify is not installed";
        const ProgramRun frames =
            RunProgram(QStringLiteral("identify"), {"-format", "%T %Wx%H\n", Path(film)});
        EXPECT_EQ(frames.out, std::vector<std::string>(5, "5 161x121")) << film;
    }
}

TEST_F(ExportTest, MetafilesAreReadByEmf2svg) {
    WriteGraphProject(Path("graph.vlt"), QSize(160, 120));
    if (!Installed("emf2svg-conv")) GTEST_SKIP() << "emf2svg is not installed";
    for (const char* name : {"v.emf", "v.WMF"}) {
        ASSERT_EQ(Export({Path(name), Path("graph.vlt")}).status, 0) << name;
        const ProgramRun run =
            RunProgram(QStringLiteral("emf2svg-conv"), {"-i", Path(name), "-o", Path("v.svg")});
        EXPECT_EQ(run.status, 0) << name << run.err;
        EXPECT_FALSE(Bytes(Path("v.svg")).isEmpty()) << name;
    }
}

// The figure's interior pattern (a DIB pattern brush in the metafile) reads
// back as a red cross-hatch with white gaps.  emf2svg 1.x writes the
// pattern's fill reference without its url(), which renderers take for black;
// the reference is mended before the SVG is rendered.
TEST_F(ExportTest, APatternFilledFigureReadsBackAsItsPattern) {
    if (!Installed("emf2svg-conv") || !Installed("rsvg-convert"))
        GTEST_SKIP() << "emf2svg or librsvg missing";
    const std::string project = std::string(VELTAR_APP_TEST_DATA "/pattern-filled-triangle.vlt");
    ASSERT_EQ(Export({Path("p.emf"), project, "--size", "400x300"}).status, 0);
    ASSERT_EQ(RunProgram(QStringLiteral("emf2svg-conv"), {"-i", Path("p.emf"), "-o", Path("p.svg")}).status,
              0);
    QString text = QString::fromUtf8(Bytes(Path("p.svg")));
    ASSERT_TRUE(text.contains(QStringLiteral("<pattern"))) << "the pattern brush was written";
    text.replace(QRegularExpression(QStringLiteral("fill=\"#(img-\\d+-ref)\"")),
                 QStringLiteral("fill=\"url(#\\1)\""));
    const QByteArray svg = text.toUtf8();
    QFile mended(QString::fromStdString(Path("mended.svg")));
    ASSERT_TRUE(mended.open(QIODevice::WriteOnly) && mended.write(svg) == svg.size());
    mended.close();
    ASSERT_EQ(RunProgram(QStringLiteral("rsvg-convert"),
                         {"-w", "400", "-b", "white", Path("mended.svg"), "-o", Path("p.png")})
                  .status,
              0);
    const QImage image(QString::fromStdString(Path("p.png")));
    ASSERT_FALSE(image.isNull());
    int red = 0, white = 0, black = 0;
    const QRect inside(230, 228, 24, 12); // between the incircle and the side AB
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 100 && c.green() < 100 && c.blue() < 100;
            white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            black += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
    EXPECT_EQ(black, 0);
}

} // namespace
} // namespace veltar
