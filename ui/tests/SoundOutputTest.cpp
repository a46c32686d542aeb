// Sound leaving the program: the saved WAVE file read by sox, and playback
// that goes on without an audio output.
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "script/sound/SynthesizeSound.h"
#include "script/sound/TSound.h"
#include "ui/output/SoundPlayer.h"
#include "ui/tests/OutsideReader.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace veltar {
namespace {

using testing::HasProgram;
using testing::RunReader;

// Builds a function object from source text and compiles it in plain mode, ready to pass to
// SynthesizeSound.
TVeltarfunction Compiled(const std::u16string& text) {
    TVeltarfunction f;
    f.TextType = text;
    CompileText(f, mode::Plain, false);
    return f;
}

// The engine, evaluation state, document slots and sound are global, so each test starts from
// reset values. TearDown resets the sound again so that a tone still playing does not outlive the
// test.
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineSettings();
        ResetEvalState();
        ResetDocumentSlots();
        ResetSound();
        // folder_ is created when the fixture is constructed; if no temporary folder could be
        // made, the test stops here.
        ASSERT_TRUE(folder_.isValid());
    }
    void TearDown() override { ResetSound(); }
    // A sound of `seconds` of 0.5 sin(2 pi 440 x), played.
    void Synthesize(const std::u16string& seconds) {
        SoundLocals locals;
        // Time runs from 0 to `seconds`, and 880 pi x equals 2 pi 440 x, which gives the 440 Hz
        // tone described above.
        SynthesizeSound(kSoundTimeIsX, Compiled(u"0"), Compiled(seconds), Compiled(u"0.5sin(880 pi x)"),
                        locals, false, true, nullptr);
    }
    QTemporaryDir folder_;
};

TEST_F(SoundOutputTest, TheSavedSoundIsReadBySoxWithItsRateChannelsAndLength) {
    // Nothing has been synthesized yet, so saving must fail.
    EXPECT_FALSE(SaveSound(folder_.filePath(QStringLiteral("none"))));
    Synthesize(u"1");
    const QString path = folder_.filePath(QStringLiteral("sound"));
    // SaveSound is given a path without an extension; the file sox reads is that path with ".wav"
    // added.
    ASSERT_TRUE(SaveSound(path));
    // The skip comes after the save, so saving is still tested on machines without sox.
    if (!HasProgram(QStringLiteral("soxi"))) GTEST_SKIP() << "sox is not installed";
    const auto info = [&](const char* option) {
        return RunReader(QStringLiteral("soxi"), {QLatin1String(option), path + QStringLiteral(".wav")})
            .out.trimmed();
    };
    EXPECT_EQ(info("-r"), QStringLiteral("22050"));
    EXPECT_EQ(info("-c"), QStringLiteral("2"));
    EXPECT_EQ(info("-b"), QStringLiteral("16"));
    // -s counts samples per channel: 1 second at 22050 Hz gives 22050.
    EXPECT_EQ(info("-s"), QStringLiteral("22050"));
    EXPECT_EQ(info("-e"), QStringLiteral("Signed Integer PCM"));
}

TEST_F(SoundOutputTest, PlayingGoesOnAndEndsWithOrWithoutAnAudioOutput) {
    QStringList notes;
    SoundPlayer player([&](const QString& text) { notes << text; });
    TheSound().setOutput(&player);
    Synthesize(u"0.2");
    // The branch follows the machine. Without an output device the player reports kNoAudioOutput
    // once and nothing stays running.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        EXPECT_EQ(notes, QStringList{kNoAudioOutput});
        EXPECT_EQ(TheSound().ToneRunning, 0);
        EXPECT_EQ(player.playing(), 0);
    } else {
        EXPECT_EQ(TheSound().ToneRunning, 1);
        // With a device, the 0.2 s tone must finish on its own, well within the 2000 ms allowed.
        EXPECT_TRUE(QTest::qWaitFor([] { return TheSound().ToneRunning == 0; }, 2000));
    }
    // Restarting the sound and then stopping it at once must leave neither the player nor the tone
    // running.
    TheSound().PlayRepeat();
    TheSound().StopWave();
    EXPECT_EQ(player.playing(), 0);
    EXPECT_EQ(TheSound().ToneRunning, 0);
}

} // namespace
} // namespace veltar
