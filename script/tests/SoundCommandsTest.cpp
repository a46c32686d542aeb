// The sound commands of a running script on the program's sound buffer: what
// is played, how long a PlaySync makes the run wait, appending, the sample
// rate, and the amplitude warning answered through the script's messages.
#include "script/sound/SoundCommands.h"
#include "script/sound/TSound.h"
#include "script/tests/FakeScriptHost.h"
#include "script/tests/ScriptFixture.h"

#include <numeric>

namespace veltar::testing {
namespace {

// Records what is played instead of sounding.
class PlayLog : public SoundOutput {
public:
    // Records the length and calls done at once, so a sound ends as soon as it starts.
    void play(std::vector<std::uint8_t>, int durationMs, std::function<void()> done) override {
        durations.push_back(durationMs);
        done();
    }
    void stopAll() override { ++stops; }
    // Blocking waits are logged so the test can require that none happen.
    void waitFor(int ms) override { blockingWaits.push_back(ms); }
    std::vector<int> durations;
    std::vector<int> blockingWaits;
    int stops = 0;
};

// Refuses every loud-sound question and keeps the texts it was asked with.
class AnswerNo : public SoundWarning {
public:
    bool confirmLoudSound(const std::u16string& text) override {
        texts.push_back(text);
        return false;
    }
    std::vector<std::u16string> texts;
};

class SoundCommandsTest : public HostedScriptTest {
protected:
    void SetUp() override {
        HostedScriptTest::SetUp();
        // The sound buffer outlives a test, so it is reset here and in TearDown, then wired to the
        // log and the host.
        ResetSound();
        TheSound().setOutput(&log);
        host.soundCommands = &commands;
    }
    void TearDown() override {
        ResetSound();
        HostedScriptTest::TearDown();
    }

    PlayLog log;
    AnswerNo warning;
    SoundCommands commands{&warning};
};

TEST_F(SoundCommandsTest, PlaySyncMakesTheRunWaitOnItsOwnClockForTheSoundsLength) {
    // The sound lasts 1000 ms, and the run waits those 1000 ms in host turns instead of through a
    // blocking waitFor.
    Run({"#PlaySync(x, 0, 1, 0.5)", "#a := 2"});
    EXPECT_EQ(log.durations, std::vector<int>{1000});
    EXPECT_TRUE(log.blockingWaits.empty()) << "the interface thread must not be blocked";
    EXPECT_EQ(std::accumulate(host.waits.begin(), host.waits.end(), 0), 1000);
    EXPECT_EQ(Doc().Prm(1).Value, 2);
}

TEST_F(SoundCommandsTest, PlayAftersCollectOneSoundThatTheBarePlayPlays) {
    // The two PlayAfter sounds collect into one 2000 ms sound. The bare Play plays it without
    // waiting and ends the appending.
    Run({"#PlayAfter(x, 0, 1, 0.5)", "#PlayAfter(x, 0, 1, 0.5)", "#Play"});
    EXPECT_EQ(log.durations, std::vector<int>{2000});
    EXPECT_TRUE(host.waits.empty());
    EXPECT_FALSE(TheSound().SoundAppend);
    Run({"#PlayAfter(x, 0, 0.5, 1)"});
    // The 0.25 Play yields 250 ms on its own, so the PlayAfter sound from the run before was not
    // carried over.
    Run({"#Play(x, 0, 0.25, 1)"});
    EXPECT_EQ(log.durations.back(), 250) << "a new run starts a new sound";
}

TEST_F(SoundCommandsTest, AnUndefinedEndPlaysNothingAndWaitsNothing) {
    Run({"#PlaySync(x, 0, 1/0, 1)"});
    EXPECT_TRUE(log.durations.empty());
    EXPECT_TRUE(host.waits.empty());
}

TEST_F(SoundCommandsTest, SampleRateTakesDefinedValuesInRangeAndEmptyParenthesesGiveTheDefault) {
    struct Case {
        const char* line;
        std::uint32_t rate;
    };
    // The cases share one buffer in order. The undefined rate and 100 leave the 8000 set before,
    // 44100.4 is truncated to 44100, and empty parentheses give 22050.
    for (const Case& c : {Case{"#SetSampleRate(8000)", 8000}, Case{"#SetSampleRate(1/0)", 8000},
                          Case{"#SetSampleRate(100)", 8000}, Case{"#SetSampleRate(44100.4)", 44100},
                          Case{"#SetSampleRate()", 22050}}) {
        Run({c.line});
        EXPECT_EQ(TheSound().RIFFData.SampleRate, c.rate) << c.line;
    }
}

TEST_F(SoundCommandsTest, CancelOnTheLoudSoundWarningStopsItAndStopWaveStopsPlays) {
    // The loud sound asks once, the answer is no, and the buffer is left empty. Across this and
    // StopWave, stopAll is called twice.
    Run({"#Play(x, 0, 0.1, 11)"});
    ASSERT_EQ(warning.texts.size(), 1u);
    EXPECT_EQ(TheSound().RIFFData.data_size, 0u);
    Run({"#StopWave"});
    EXPECT_EQ(log.stops, 2);
}

} // namespace
} // namespace veltar::testing
