// Picture series and films: numbered pictures one per redraw, animated GIF
// and WebP files with one frame per redraw timed by the clock, the sweep.
#include "ui/output/MovieRecorder.h"
#include "plot/tests/PlotFixture.h"
#include "ui/controller/DocumentController.h"
#include "ui/output/PackedFrame.h"
#include "ui/output/ParameterSweep.h"
#include "ui/output/PictureSeries.h"
#include "ui/tests/OutsideReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace veltar {
namespace {

using testing::HasProgram;
using testing::RunReader;

// Drives the picture series and the movie recorder through real redraws of a small plane and
// checks the files they leave in a temporary folder. The fixture builds a 120 by 80 plane,
// installs the picture series on a fresh controller and draws one graph. It also replaces the
// series' clock with the now_ field, so each StepA call sets the frame time before it forces a
// redraw. Frame timings are read back with ImageMagick's identify, and those checks are skipped
// when identify is absent. File names, picture sizes and raw WebP chunks are checked without it.
class PictureSeriesTest : public testing::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        // The series is reset here and in TearDown, so one left running by another test cannot
        // record into this test's folder.
        ResetPictureSeries();
        ASSERT_TRUE(folder_.isValid());
        Plane(120, 80, -5, 5, -5, 5);
        // Made after the layers' reset, which uninstalls every host.
        controller_.emplace();
        InstallPictureSeries(*controller_);
        Graph(1, u"a x", 0x0000FF);
        // The clock returns now_, so frame durations depend only on the times the test passes to
        // StepA or sets before Stop.
        ThePictureSeries().setClock([this] { return now_; });
    }
    void TearDown() override { ResetPictureSeries(); }

    // a := value and a full redraw at `timeMs`.
    void StepA(double value, qint64 timeMs) {
        now_ = timeMs;
        ScaleT& plane = GraphScale();
        Doc().Prm(1).Value = value;
        // Both change flags are set before SetScales so the redraw takes up the new parameter
        // value; each StepA call is expected to yield exactly one frame.
        plane.changes.ObjectsChanged = true;
        plane.changes.MarkChanged(tk::ParamA);
        plane.SetScales();
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // identify's answer for every frame of `path`, one field a frame.
    static QStringList FramesOf(const QString& path, const QString& format) {
        // With the "%T " format identify prints each frame's delay in hundredths of a second
        // followed by a space, so splitting on spaces gives one entry per frame.
        const auto run = RunReader(QStringLiteral("identify"), {QStringLiteral("-format"), format, path});
        return run.out.split(u' ', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder_;
    std::optional<DocumentController> controller_;
    qint64 now_ = 0;
};

TEST_F(PictureSeriesTest, ANumberedSeriesWritesOnePicturePerRedrawUntilStopped) {
    // Start answers with the message shown to the user, which names the pattern with four x
    // standing for the frame number.
    EXPECT_EQ(ThePictureSeries().Start(Path(QStringLiteral("a.png"))),
              QStringLiteral("以後アクションごとに，\"axxxx.png\"のファイル名で記録されます"));
    // Redraws at 0, 100 and 200 ms give exactly the frames 0000, 0001 and 0002.
    for (int i = 0; i < 3; ++i) StepA(1 + i, i * 100);
    EXPECT_TRUE(ThePictureSeries().Stop());
    // This redraw after Stop must not add a fourth file.
    StepA(9, 400);
    EXPECT_EQ(
        QDir(folder_.path()).entryList(QDir::Files),
        (QStringList{QStringLiteral("a0000.png"), QStringLiteral("a0001.png"), QStringLiteral("a0002.png")}));
    // The 120 by 80 plane is expected to give a picture one pixel larger each way.
    EXPECT_EQ(QImage(Path(QStringLiteral("a0002.png"))).size(), QSize(121, 81));
}

TEST(PackedFrame, GivesBackEveryPixelAndTakesLittleForADrawing) {
    QImage drawing(300, 200, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    // Points along a parabola taken modulo 200 leave most of the picture white, so packing should
    // shrink it a lot; the odd colour in the corner checks that the end of the buffer survives.
    for (int x = 0; x < 300; ++x) drawing.setPixel(x, (x * x / 7) % 200, qRgb(255, 0, x % 256));
    drawing.setPixel(299, 199, qRgb(1, 2, 3)); // the last pixel of the last row
    const PackedFrame packed(drawing);
    EXPECT_EQ(packed.unpack(), drawing);
    // A sparse drawing must pack to less than a tenth of its raw byte size.
    EXPECT_LT(packed.bytes(), std::size_t(drawing.sizeInBytes()) / 10);
    const QImage rgb888 = drawing.convertToFormat(QImage::Format_RGB888);
    // An RGB888 copy must unpack to an image equal to the RGB32 drawing, including its format.
    EXPECT_EQ(PackedFrame(rgb888).unpack(), drawing);
    // A null image packs and unpacks to a null image instead of failing.
    EXPECT_TRUE(PackedFrame(QImage()).unpack().isNull());
}

TEST_F(PictureSeriesTest, FrameNamesGainAFifthDigitFromFrameTenThousand) {
    // The extension is passed separately, and the pattern puts the four x between the name and the
    // extension.
    const MovieRecorder recorder(Path(QStringLiteral("b")), QStringLiteral(".jpg"));
    EXPECT_EQ(recorder.pattern(), QStringLiteral("bxxxx.jpg"));
    EXPECT_EQ(recorder.frameName(7), Path(QStringLiteral("b0007.jpg")));
    // Numbers past 9999 are not cut off; the name grows a fifth digit.
    EXPECT_EQ(recorder.frameName(10000), Path(QStringLiteral("b10000.jpg")));
}

TEST_F(PictureSeriesTest, AnAnimatedGifShowsEachFrameUntilTheNextRedraw) {
    ThePictureSeries().Start(Path(QStringLiteral("film.gif")));
    StepA(1, 1000);
    StepA(2, 1200);
    StepA(3, 1500);
    // The time set before Stop closes the last frame. Frames at 1000, 1200 and 1500 ms with a stop
    // at 2000 last 200, 300 and 500 ms, which the GIF stores as 20, 30 and 50 hundredths.
    now_ = 2000;
    ASSERT_TRUE(ThePictureSeries().Stop());
    if (!HasProgram(QStringLiteral("identify"))) GTEST_SKIP() << "ImageMagick is not installed";
    EXPECT_EQ(FramesOf(Path(QStringLiteral("film.gif")), QStringLiteral("%T ")),
              (QStringList{QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")}));
    EXPECT_EQ(FramesOf(Path(QStringLiteral("film.gif")), QStringLiteral("%wx%h ")).value(0),
              QStringLiteral("121x81"));
}

TEST_F(PictureSeriesTest, AnAnimatedWebpHoldsEveryFrameWithItsTime) {
    ThePictureSeries().Start(Path(QStringLiteral("film.webp")));
    StepA(1, 0);
    StepA(2, 100);
    StepA(3, 400);
    // Frames at 0, 100 and 400 ms with a stop at 600 last 100, 300 and 200 ms, read back as 10, 30
    // and 20.
    now_ = 600;
    ASSERT_TRUE(ThePictureSeries().Stop());
    QFile file(Path(QStringLiteral("film.webp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A WebP file is a RIFF container with WEBP at byte offset 8, and the animation must hold one
    // ANMF chunk per frame.
    EXPECT_TRUE(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP");
    EXPECT_EQ(bytes.count("ANMF"), 3);
    if (!HasProgram(QStringLiteral("identify"))) GTEST_SKIP() << "ImageMagick is not installed";
    EXPECT_EQ(FramesOf(Path(QStringLiteral("film.webp")), QStringLiteral("%T ")),
              (QStringList{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("20")}));
}

TEST_F(PictureSeriesTest, AnUnfinishedFilmIsNotWritten) {
    {
        // The recorder is destroyed at the end of this block without being finished, and the test
        // expects no file to be left.
        MovieRecorder recorder(Path(QStringLiteral("lost.gif")));
        recorder.addFrame(GraphScale().GraphLayers[0], 0);
        recorder.addFrame(GraphScale().GraphLayers[0], 100);
    }
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("lost.gif"))));
}

TEST_F(PictureSeriesTest, ASweepStepsTheParameterOneFramePerStepAtItsRate) {
    // Going from 0 to 1 in steps of 0.25 gives five values (0, 0.25, 0.5, 0.75, 1). At 4 fps each
    // frame lasts 250 ms, or 25 hundredths.
    const SweepRequest sweep{.slot = 1, .from = 0, .to = 1, .step = 0.25L, .fps = 4};
    ASSERT_TRUE(RecordSweep(GraphScale(), sweep, Path(QStringLiteral("sweep.gif"))));
    // The sweep leaves the parameter at its last value, 1.
    EXPECT_EQ(double(Doc().Prm(1).Value), 1.0);
    if (!HasProgram(QStringLiteral("identify"))) GTEST_SKIP() << "ImageMagick is not installed";
    EXPECT_EQ(FramesOf(Path(QStringLiteral("sweep.gif")), QStringLiteral("%T ")),
              QStringList(5, QStringLiteral("25")));
}

} // namespace
} // namespace veltar
