// The sample drawings installed with the program: each opens without a
// message, its scripts compile, and its exported picture shows a drawing.

#include "app/tests/ProgramRun.h"
#include "document/Document.h"
#include "document/ProjectFile.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "script/CompileScripts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>

namespace veltar {
namespace {

using testing::ProgramRun;
using testing::RunVeltar;

// SampleFiles returns an empty list when the folder is missing or empty, and the per-sample tests
// would then pass with nothing checked; this lower bound catches that.
constexpr int kFewestSamples = 12;

QStringList SampleFiles() {
    const QDir folder(QStringLiteral(VELTAR_SAMPLES));
    QStringList files;
    // Only regular .vlt files are taken, sorted by name, so the samples are always visited in the
    // same order.
    for (const QString& name : folder.entryList({"*.vlt"}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

// A strongly coloured pixel: axes, numbers and grid are black, grey or pale.
bool Coloured(QRgb pixel) {
    const int channels[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    const auto [low, high] = std::minmax_element(std::begin(channels), std::end(channels));
    // The spread between the strongest and weakest channel must be at least 128. Pure red (255, 0,
    // 0) has a spread of 255 and counts; grey (128, 128, 128) has 0 and does not.
    return *high - *low >= 0x80;
}

struct PictureCounts {
    long drawn = 0;    // not white
    long coloured = 0; // strongly coloured
};

PictureCounts Count(const QImage& image) {
    PictureCounts counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The mask drops alpha, so only a pixel whose colour is not white counts as drawn.
            counts.drawn += (pixel & 0xFFFFFF) != 0xFFFFFF;
            counts.coloured += Coloured(pixel);
        }
    return counts;
}

TEST(Samples, ThereAreEnoughOfThem) {
    EXPECT_GE(SampleFiles().size(), kFewestSamples);
}

// For each sample, the test expects status 0, no "veltar:" message on standard error, more than
// 1/50 of the pixels not white (20000 of a 1000 x 1000 picture), and over 200 strongly coloured
// pixels.
TEST(Samples, EachExportsAPictureWithoutMessages) {
    QTemporaryDir folder;
    for (const QString& sample : SampleFiles()) {
        const std::string name = QFileInfo(sample).baseName().toStdString();
        const QString picture = folder.filePath(QFileInfo(sample).baseName() + ".png");
        const ProgramRun run = RunVeltar({"--export", picture.toStdString(), sample.toStdString()});
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.err.find("veltar:"), std::string::npos) << name << ": " << run.err;
        const QImage image(picture);
        ASSERT_FALSE(image.isNull()) << name;
        const PictureCounts counts = Count(image);
        const long area = long(image.width()) * image.height();
        EXPECT_GT(counts.drawn, area / 50) << name;
        EXPECT_GT(counts.coloured, 200) << name << ": nothing drawn in colour";
    }
}

TEST(Samples, EachReadsCompletelyAndItsScriptsCompile) {
    for (const QString& sample : SampleFiles()) {
        const std::string name = QFileInfo(sample).baseName().toStdString();
        QFile file(sample);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // Engine settings, evaluation state and document are reset before each load, so nothing
        // from the previous sample carries over into this one.
        ResetEngineSettings();
        ResetEvalState();
        ResetDocument();
        // The sample's absolute folder is passed along with its bytes.
        const FileResult result = LoadProjectData(file.readAll(), QFileInfo(sample).absolutePath());
        EXPECT_TRUE(result.ok) << name;
        EXPECT_TRUE(result.messages.empty()) << name;
        const ScriptsCompileResult scripts = CompileScripts(TheDocument().NoteText);
        EXPECT_TRUE(scripts.ok) << name << ": "
                                << (scripts.failures.empty() ? "" : scripts.failures[0].text().toStdString());
    }
    // Leaves an empty document behind for the tests that follow.
    ResetDocument();
}

} // namespace
} // namespace veltar
