// Runs the built program's run mode without a display on small projects
// written here, and checks the exit status, the messages and what the run
// left in the exported project and picture.
#include "app/tests/ProgramRun.h"
#include "ui/tests/GraphProject.h"
#include "ui/tests/OutsideReader.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltar {
namespace {

using testing::GraphPixel;
using testing::GraphY;
using testing::Headless;
using testing::kGraphColour;
using testing::ProgramRun;
using testing::RunVeltar;

// Each test writes its projects into its own temporary directory. Project builds one through the
// in-process document, Run starts the program in run mode without a display, and ParameterA reads
// a back from a project the run exported.
class RunModeTest : public ::testing::Test {
protected:
    // The graph project with y1 = a·x^2/4, a = 0, and the note's script lines.
    std::string Project(const std::vector<const char*>& script) {
        // The returned project name is this path with .vlt appended.
        const QString path = dir.filePath(QStringLiteral("run"));
        EXPECT_TRUE(testing::SaveGraphProject(path, kArea));
        // The graph project is saved first, and then its document is edited in memory and saved
        // again, so the second save carries the equation, a = 0 and the script.
        Doc().Yfx[1].equation.TextType = u"a*x^2/4";
        Doc().Prm(1).Value = 0;
        // The note is cleared first so that the given lines, one note line each, are the whole
        // note.
        TheDocument().NoteText.clear();
        for (const char* line : script)
            TheDocument().NoteText.push_back(QString::fromUtf8(line).toStdU16String());
        EXPECT_TRUE(SaveProjectFile().ok);
        return path.toStdString() + ".vlt";
    }
    std::string Output(const char* name) const {
        return dir.filePath(QString::fromLatin1(name)).toStdString();
    }
    static ProgramRun Run(const std::vector<std::string>& args) {
        // --run comes first, followed by the block name, the project and any options as given.
        std::vector<std::string> line{"--run"};
        line.insert(line.end(), args.begin(), args.end());
        // No input is written, and the child gets an environment without display variables, so the
        // run mode must work without one.
        return RunVeltar(line, {}, Headless());
    }
    // The parameter a of a written project.
    static Extended ParameterA(const std::string& project) {
        // The reset drops what Project left in memory, so the value returned comes only from the
        // opened file.
        ResetDocument();
        EXPECT_TRUE(OpenProject(QString::fromStdString(project)).ok);
        return Doc().Prm(1).Value;
    }

    // Equal to the --size 400x300 the picture test passes, so GraphPixel's positions for this area
    // fall on the exported image's pixels.
    static constexpr QSize kArea{400, 300};
    QTemporaryDir dir;
};

TEST_F(RunModeTest, RunsTheBlockToItsEndWithWaitsOnAVirtualClock) {
    const std::string project = Project({"#// grow", "#For a := 0 to 1 Step 0.25", "#Draw", "#Wait(5000)",
                                         "#Next", "---", "#// other", "#a := 9"});
    QElapsedTimer clock;
    clock.start();
    const ProgramRun run = Run({"grow", project, "--export", Output("after.vlt")});
    EXPECT_LT(clock.elapsed(), 15000) << "five waits of 5 s took real time";
    EXPECT_EQ(run.status, 0) << run.err;
    // The test expects 1: the loop's last value. The other block's a := 9 after "---" is not run.
    EXPECT_EQ(ParameterA(Output("after.vlt")), 1);
}

TEST_F(RunModeTest, ThePictureShowsTheStateTheRunLeft) {
    const std::string project = Project({"#// show", "#a := 1", "#Draw"});
    const ProgramRun run = Run({"show", project, "--export", Output("after.png"), "--size", "400x300"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(Output("after.png")));
    ASSERT_FALSE(image.isNull());
    // Each x is looked for at its curve pixel and one pixel above and below, which allows for the
    // rounding of the drawn line.
    for (double x : {-3.0, 1.5, 3.0}) {
        const QPoint p = GraphPixel(kArea, x, GraphY(x));
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            found = image.pixelColor(p + QPoint(0, dy)) == kGraphColour;
        EXPECT_TRUE(found) << "no curve at x = " << x;
    }
    // Before the run the curve was the line y = 0: nothing is drawn there now away from x = 0.
    EXPECT_NE(image.pixelColor(GraphPixel(kArea, 3, 0)), kGraphColour);
}

// The script sets a to 2 and then calls SetArea with an empty x range from 1 to 1. The run stops
// there with status 1, and the exported project still holds a = 2, not 3.
TEST_F(RunModeTest, AnAbandonedRunReportsAndStillWritesItsState) {
    const std::string project = Project({"#// bad", "#a := 2", "#SetArea(1, 2, 1, 5)", "#a := 3"});
    const ProgramRun run = Run({"bad", project, "--export", Output("after.vlt")});
    EXPECT_EQ(run.status, 1);
    // The message quotes the statement that stopped the run.
    EXPECT_NE(run.err.find("範囲指定の不正 : SetArea(1, 2, 1, 5)"), std::string::npos) << run.err;
    EXPECT_EQ(ParameterA(Output("after.vlt")), 2);
}

// A script with an unsupported line is refused before it runs, with status 1 and both messages.
// Status 2 is expected for an unknown block, a missing project, an extra argument and an export
// file type the run mode does not write. Only the well-formed call gives 0.
TEST_F(RunModeTest, StatusOfRefusedRunsAndBadCommandLines) {
    const std::string broken = Project({"#// broken", "#a := 2", "#Nonsense here"});
    const ProgramRun refused = Run({"broken", broken});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("対応できないスクリプトが含まれています"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("無効なスクリプト"), std::string::npos) << refused.err;

    const std::string fine = Project({"#// fine", "#a := 2"});
    EXPECT_EQ(Run({"missing", fine}).status, 2) << "an unknown block is a usage error";
    EXPECT_EQ(Run({"fine"}).status, 2) << "no project";
    EXPECT_EQ(Run({"fine", fine, "extra"}).status, 2);
    EXPECT_EQ(Run({"fine", fine, "--export", Output("x.txt")}).status, 2);
    EXPECT_EQ(Run({"fine", fine}).status, 0);
}

// identify's answer for every frame of an animation, one field a frame.
QStringList FramesOf(const std::string& path, const char* format) {
    const auto run = testing::RunReader(
        QStringLiteral("identify"),
        {QStringLiteral("-format"), QString::fromLatin1(format), QString::fromStdString(path)});
    // The format ends in a space, so splitting on spaces gives one field per frame, and
    // SkipEmptyParts drops the empty piece after the last space.
    return run.out.split(u' ', Qt::SkipEmptyParts);
}

// a takes 0, 1 and 2, with one drawing each followed by a 500 ms wait; the block then waits
// another 250 ms. identify's %T is in hundredths of a second, so the expected delays are 50, 50
// and 50 + 25 = 75.
TEST_F(RunModeTest, AFilmOfTheRunHasOneFramePerDrawingTimedByTheVirtualClock) {
    const std::string project =
        Project({"#// film", "#For a := 0 to 2 Step 1", "#Draw", "#Wait(500)", "#Next", "#Wait(250)"});
    for (const char* name : {"film.gif", "film.webp"}) {
        QElapsedTimer clock;
        clock.start();
        const ProgramRun run = Run({"film", project, "--export", Output(name), "--size", "160x120"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_LT(clock.elapsed(), 10000) << name;
        if (!testing::HasProgram(QStringLiteral("identify"))) GTEST_SKIP() << "ImageMagick is not installed";
        // Three drawings, 1/2 s apart; the last one lasts until the run ends 3/4 s later.
        EXPECT_EQ(FramesOf(Output(name), "%T "),
                  (QStringList{QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("75")}))
            << name;
        // The test expects frames one pixel wider and taller than the --size given: 160x120
        // becomes 161x121.
        EXPECT_EQ(FramesOf(Output(name), "%wx%h ").first(), QStringLiteral("161x121")) << name;
    }
}

// The block only sets a and never draws, yet the film must still hold one picture of the state the
// run left, at the same 161x121 size.
TEST_F(RunModeTest, ARunWithoutDrawingsFilmsTheStateItLeft) {
    const std::string project = Project({"#// still", "#a := 1"});
    const ProgramRun run = Run({"still", project, "--export", Output("still.gif"), "--size", "160x120"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(QString::fromStdString(Output("still.gif")));
    EXPECT_EQ(image.size(), QSize(161, 121));
}

// PlayAfter leaves 0.5 s in the buffer, and PlaySync adds 1 s. At 22050 samples per second, 1.5 s
// gives the 33075 samples checked below, in 2 channels.
TEST_F(RunModeTest, TheSoundTheScriptMadeIsWrittenAsWave) {
    const std::string project = Project(
        {"#// tone", "#PlayAfter(x, 0, 0.5, 0.5 sin(880 pi x))", "#PlaySync(x, 0, 1, 0.25)", "#Wait(10)"});
    const ProgramRun run = Run({"tone", project, "--export", Output("tone.wav")});
    ASSERT_EQ(run.status, 0) << run.err;
    if (!testing::HasProgram(QStringLiteral("soxi"))) GTEST_SKIP() << "sox is not installed";
    const auto info = [&](const char* option) {
        return testing::RunReader(QStringLiteral("soxi"),
                                  {QLatin1String(option), QString::fromStdString(Output("tone.wav"))})
            .out.trimmed();
    };
    // PlaySync appends its second to the half second the PlayAfter left in the buffer.
    EXPECT_EQ(info("-s"), QStringLiteral("33075"));
    EXPECT_EQ(info("-c"), QStringLiteral("2"));
    EXPECT_EQ(info("-r"), QStringLiteral("22050"));

    // A block that makes no sound cannot be exported as wave: the run ends with status 1 and a "no
    // sound" message, and it writes no file.
    const std::string silent = Project({"#// silent", "#a := 1"});
    const ProgramRun none = Run({"silent", silent, "--export", Output("none.wav")});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no sound"), std::string::npos) << none.err;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Output("none.wav"))));
}

// Plain --export, without --run, reports the unsupported script on standard error but still
// exports and ends with status 0.
TEST_F(RunModeTest, ExportReportsABrokenScript) {
    const std::string broken = Project({"#// broken", "#Nonsense here"});
    const ProgramRun run = RunVeltar({"--export", Output("x.png"), broken}, {}, Headless());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("対応できないスクリプトが含まれています"), std::string::npos) << run.err;
}

} // namespace
} // namespace veltar
