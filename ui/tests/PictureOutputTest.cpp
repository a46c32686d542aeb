// Pictures of the drawing: the metafile resolution rule and header, every
// picture format written and read back by an outside reader.
#include "ui/output/PictureOutput.h"
#include "plot/tests/PlotFixture.h"
#include "ui/output/EmfPaintDevice.h"
#include "ui/output/MetafileResolution.h"
#include "ui/output/PictureCopy.h"
#include "ui/tests/OutsideReader.h"

#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

namespace veltar {
namespace {

using testing::HasProgram;
using testing::RunReader;

// One row of the resolution table: the screen size, the vertical area size, the held keys and the
// expected result. The name also becomes the test's name.
struct ResolutionCase {
    const char* name;
    QSize screen;
    int vHigh;
    Qt::KeyboardModifiers held;
    MetafileResolution expected;
};

class MetafileResolutionRule : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(MetafileResolutionRule, FollowsTheScreenTheAreaAndTheKeys) {
    const ResolutionCase& c = GetParam();
    EXPECT_EQ(ChooseMetafileResolution(c.screen, c.vHigh, c.held), c.expected);
}

// Against FullHd with no keys, Ctrl halves the second field, Shift quadruples it, and both
// together double it. A smaller vertical area lowers the first field, and an odd-sized or missing
// screen falls back to {254, 8}.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetafileResolutionRule,
    ::testing::Values(
        ResolutionCase{"FullHd", {1920, 1080}, 800, Qt::NoModifier, {3048, 16}},
        ResolutionCase{"CtrlHalves", {1920, 1080}, 800, Qt::ControlModifier, {3048, 8}},
        ResolutionCase{"ShiftQuadruples", {1920, 1080}, 800, Qt::ShiftModifier, {3048, 64}},
        ResolutionCase{"Both", {1920, 1080}, 800, Qt::ControlModifier | Qt::ShiftModifier, {3048, 32}},
        ResolutionCase{"SmallAreaLimitsTheDivisor", {1920, 1080}, 200, Qt::NoModifier, {1016, 16}},
        ResolutionCase{"TinyAreaGivesTwo", {1920, 1080}, 40, Qt::NoModifier, {508, 16}},
        ResolutionCase{"NotMultiplesOfTen", {1366, 768}, 800, Qt::ShiftModifier, {254, 8}},
        ResolutionCase{"NoScreen", {0, 0}, 800, Qt::NoModifier, {254, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads a little-endian 32-bit field at a byte offset. The caller must keep at + 4 within the
// array.
qint32 HeaderField(const QByteArray& emf, int at) {
    return qFromLittleEndian<qint32>(emf.constData() + at);
}

// The pixel size is recovered from the original header as frame × device ÷ millimetres ÷ 100,
// where the frame is in hundredths of a millimetre. The expected frame, millimetres and
// micrometres are then recomputed for 3048. Everything from byte 108 onward must be unchanged.
TEST(MetafileHeader, TheResolutionRewritesFrameAndMillimetresOnly) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.emf"));
    {
        EmfPaintDevice device(path, QSize(12801, 6401), 96);
        QPainter painter(&device);
        painter.drawLine(0, 0, 12800, 6400);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray emf = file.readAll();
    const QByteArray original = emf;
    ASSERT_TRUE(SetPictureResolution(emf, 3048, 3048));
    // The pixel size the header describes, by the rule's integer arithmetic.
    const qint64 pw =
        qint64(HeaderField(original, 32)) * HeaderField(original, 72) / HeaderField(original, 80) / 100;
    const qint64 ph =
        qint64(HeaderField(original, 36)) * HeaderField(original, 76) / HeaderField(original, 84) / 100;
    EXPECT_NEAR(pw, 12801, 8); // the millimetres are whole, so a little is lost
    EXPECT_NEAR(ph, 6401, 8);
    EXPECT_EQ(HeaderField(emf, 72), 12801); // szlDevice stays
    EXPECT_EQ(HeaderField(emf, 32), qRound64(pw * 2540.0 / 3048));
    EXPECT_EQ(HeaderField(emf, 36), qRound64(ph * 2540.0 / 3048));
    EXPECT_EQ(HeaderField(emf, 80), qRound(12801 * 25.4 / 3048));
    EXPECT_EQ(HeaderField(emf, 84), qRound(6401 * 25.4 / 3048));
    EXPECT_EQ(HeaderField(emf, 100), qRound(12801 * 25400.0 / 3048)); // szlMicrometers
    EXPECT_EQ(emf.mid(108), original.mid(108));
    // The text is longer than a header, so the rejection comes from its content rather than its
    // length.
    QByteArray notMetafile(
        "not a metafile at all, but long enough to hold a header of 88 bytes..................");
    EXPECT_FALSE(SetPictureResolution(notMetafile, 300, 300));
}

// The drawing y1 = x^2/4 in red on a 200 x 150 area.
class PictureFiles : public testing::PlotTest {
protected:
    // 200 x 150 pixels over -5..5 by -3.75..3.75 gives equal scales on both axes, and SetScales
    // applies them before any picture is written.
    void SetUp() override {
        PlotTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        Plane(200, 150, -5, 5, -3.75, 3.75);
        Graph(1, u"x^2/4", 0x0000FF);
        GraphScale().SetScales();
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
};

TEST_F(PictureFiles, RasterFormatsAreReadByImageMagickAtTheAreaSize) {
    if (!HasProgram(QStringLiteral("identify"))) GTEST_SKIP() << "ImageMagick is not installed";
    // "a.JPG" checks that the extension is matched regardless of case. The expected format is the
    // upper-cased extension, with JPG read as JPEG.
    for (const char* name : {"a.png", "a.jpeg", "a.JPG", "a.gif", "a.bmp"}) {
        const QString path = Path(QString::fromLatin1(name));
        ASSERT_TRUE(SaveBmp(GraphScale(), path)) << name;
        const auto run = RunReader(QStringLiteral("identify"),
                                   {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
        EXPECT_EQ(run.exitCode, 0) << name;
        const QString format = QString::fromLatin1(name).section(u'.', 1).toUpper();
        // ImageMagick calls a BMP of the current version "BMP3".
        const QString expected = format == u"JPG" ? QStringLiteral("JPEG") : format;
        EXPECT_TRUE(run.out.startsWith(expected)) << name << ' ' << run.out.toStdString();
        EXPECT_TRUE(run.out.endsWith(QStringLiteral(" 201 151"))) << name << ' ' << run.out.toStdString();
    }
}

// GIF is converted to PNG so QImage can read exact pixels. A corner must stay pure white, and the
// parabola's vertex at the centre (100, 75) pure red.
TEST_F(PictureFiles, TheGifKeepsWhiteWhiteAndTheCurveRed) {
    const QString path = Path(QStringLiteral("curve.gif"));
    ASSERT_TRUE(SaveBmp(GraphScale(), path));
    if (!HasProgram(QStringLiteral("convert"))) GTEST_SKIP() << "ImageMagick is not installed";
    const QString png = Path(QStringLiteral("curve-from-gif.png"));
    ASSERT_EQ(RunReader(QStringLiteral("convert"), {path, png}).exitCode, 0);
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(201, 151));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(100, 75), qRgb(255, 0, 0)); // the vertex at the origin
}

// A name without an extension takes the given default, here ".bmp". An unknown extension like
// .tiff fails and writes no file even when a default is supplied.
TEST_F(PictureFiles, TheNameWithoutExtensionTakesTheFilterAndUnknownExtensionsWriteNothing) {
    EXPECT_TRUE(SaveBmp(GraphScale(), Path(QStringLiteral("image")), QStringLiteral(".bmp")));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("image.bmp"))));
    EXPECT_FALSE(SaveBmp(GraphScale(), Path(QStringLiteral("image.tiff")), QStringLiteral(".png")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("image.tiff"))));
}

// Each metafile goes through emf2svg to SVG and then rsvg to a 200-wide PNG. The vertex row is
// rescaled by the rendered height because rsvg keeps the aspect.
TEST_F(PictureFiles, MetafilesAreReadByEmf2svgAndShowTheCurve) {
    if (!HasProgram(QStringLiteral("emf2svg-conv")) || !HasProgram(QStringLiteral("rsvg-convert")))
        GTEST_SKIP() << "emf2svg or librsvg is not installed";
    for (const char* name : {"v.emf", "v.wmf"}) {
        const QString path = Path(QString::fromLatin1(name));
        ASSERT_TRUE(SaveBmp(GraphScale(), path)) << name;
        const QString svg = path + QStringLiteral(".svg");
        const QString png = path + QStringLiteral(".png");
        ASSERT_EQ(
            RunReader(QStringLiteral("emf2svg-conv"), {QStringLiteral("-i"), path, QStringLiteral("-o"), svg})
                .exitCode,
            0);
        ASSERT_EQ(RunReader(QStringLiteral("rsvg-convert"),
                            {QStringLiteral("-w"), QStringLiteral("200"), svg, QStringLiteral("-o"), png})
                      .exitCode,
                  0);
        const QImage image(png);
        ASSERT_FALSE(image.isNull()) << name;
        // The vertex (0, 0) lies in the middle; the corners stay empty.
        const QRgb vertex = image.pixel(100, 75 * image.height() / 150);
        EXPECT_GT(qRed(vertex), 128) << name;
        EXPECT_LT(qGreen(vertex), 128) << name;
        EXPECT_EQ(qAlpha(image.pixel(3, 3)) == 0 || image.pixel(3, 3) == qRgb(255, 255, 255), true) << name;
    }
}

// Only the readers' exit codes are checked, and each reader is simply skipped when absent.
TEST_F(PictureFiles, SvgAndPdfAreReadByTheirReaders) {
    ASSERT_TRUE(SaveBmp(GraphScale(), Path(QStringLiteral("v.svg"))));
    ASSERT_TRUE(SaveBmp(GraphScale(), Path(QStringLiteral("v.pdf"))));
    if (HasProgram(QStringLiteral("rsvg-convert"))) {
        EXPECT_EQ(
            RunReader(QStringLiteral("rsvg-convert"),
                      {Path(QStringLiteral("v.svg")), QStringLiteral("-o"), Path(QStringLiteral("svg.png"))})
                .exitCode,
            0);
    }
    if (HasProgram(QStringLiteral("pdftoppm"))) {
        EXPECT_EQ(
            RunReader(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), Path(QStringLiteral("v.pdf")), Path(QStringLiteral("pdf"))})
                .exitCode,
            0);
    }
}

} // namespace
} // namespace veltar

namespace veltar {
namespace {

// Screen capture copies only the 201 x 151 raster. High-quality colour adds SVG and EMF, whose
// data begins with record type 1, the EMF header record. Its bitmap is kCopyBitmapWidth wide with
// the 200:150 proportions. The monochrome copy with the bitmap-only flag has no SVG, and its red
// vertex turns grey, with equal red and blue and a grey level below 200.
TEST_F(PictureFiles, CopiesCarryTheModesPictures) {
    const auto raster = PictureMimeData(GraphScale(), OutputMode::ScreenCapture, QImage(), false);
    EXPECT_EQ(qvariant_cast<QImage>(raster->imageData()).size(), QSize(201, 151));
    EXPECT_FALSE(raster->hasFormat(QStringLiteral("image/svg+xml")));
    const auto vector = PictureMimeData(GraphScale(), OutputMode::HighQualityColour, QImage(), false);
    const QImage bitmap = qvariant_cast<QImage>(vector->imageData());
    EXPECT_EQ(bitmap.width(), kCopyBitmapWidth);
    EXPECT_NEAR(bitmap.height(), kCopyBitmapWidth * 150 / 200, 2); // the picture's proportions
    EXPECT_TRUE(vector->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    EXPECT_TRUE(vector->data(QStringLiteral("image/emf")).startsWith(QByteArray("\x01\0\0\0", 4)));
    const auto bitmapOnly = PictureMimeData(GraphScale(), OutputMode::HighQualityMonochrome, QImage(), true);
    EXPECT_FALSE(bitmapOnly->hasFormat(QStringLiteral("image/svg+xml")));
    // The red vertex in the middle turns black or grey in black and white.
    const QImage mono = qvariant_cast<QImage>(bitmapOnly->imageData());
    const QRgb vertex = mono.pixel(mono.width() / 2, mono.height() / 2);
    EXPECT_EQ(qRed(vertex), qBlue(vertex));
    EXPECT_LT(qGray(vertex), 200);
}

} // namespace
} // namespace veltar
