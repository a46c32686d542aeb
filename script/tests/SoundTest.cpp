// The sound buffer and the sound commands: the WAVE image, scaling and
// clipping, the amplitude warning, appending, the buffer limit, the sample rate.
#include "engine/compiler/Compiler.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "script/sound/SynthesizeSound.h"
#include "script/sound/TSound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

namespace veltar {
namespace {

// Compiles `text` as a plain expression; a failed compile is a non-fatal failure that prints the
// text with each UTF-16 unit narrowed to a char, and the test goes on with the uncompiled
// function.
TVeltarfunction Compiled(const std::u16string& text) {
    TVeltarfunction f;
    f.TextType = text;
    EXPECT_TRUE(CompileText(f, mode::Plain, false).ok) << std::string(text.begin(), text.end());
    return f;
}

// Reads a little-endian 32-bit field of the WAVE header. The top byte is cast to uint32 first
// because a byte promoted to int and shifted left by 24 would overflow int when it is 128 or more.
std::uint32_t Cardinal(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// Reads one 16-bit little-endian sample after the header. Frames are stereo, 4 bytes each, left
// then right: frame 2, channel 1 sits at kWaveHeaderSize + 8 + 2.
std::int16_t Sample(const std::vector<std::uint8_t>& image, std::size_t frame, int channel) {
    const std::size_t at = kWaveHeaderSize + frame * 4 + channel * 2;
    return std::int16_t(image[at] | image[at + 1] << 8);
}

// Records plays and the waits of synchronous plays instead of sounding.
class RecordingOutput : public SoundOutput {
public:
    // Calls `done` at once, so every play finishes before SynthesizeSound returns and the tests
    // can inspect `plays` straight away.
    void play(std::vector<std::uint8_t> wave, int durationMs, std::function<void()> done) override {
        plays.push_back({std::move(wave), durationMs});
        done();
    }
    void stopAll() override { ++stops; }
    // A synchronous play's wait is only recorded, so no test sleeps.
    void waitFor(int ms) override { waits.push_back(ms); }
    struct Play {
        std::vector<std::uint8_t> wave;
        int durationMs;
    };
    std::vector<Play> plays;
    std::vector<int> waits;
    int stops = 0;
};

class RecordingWarning : public SoundWarning {
public:
    // Records each warning text and answers with `answer`: true confirms the loud sound, false
    // cancels it.
    bool confirmLoudSound(const std::u16string& text) override {
        texts.push_back(text);
        return answer;
    }
    std::vector<std::u16string> texts;
    bool answer = true;
};

class SoundTest : public ::testing::Test {
protected:
    // Clears the shared engine, evaluation, document and sound state before each test, then routes
    // all sound to the recorder.
    void SetUp() override {
        ResetEngineSettings();
        ResetEvalState();
        ResetDocumentSlots();
        ResetSound();
        TheSound().setOutput(&output);
    }
    // Resets the global sound again after each test, because the output installed in SetUp is a
    // member of this fixture and ends with it.
    void TearDown() override { ResetSound(); }

    // `s` and `e` bound the time interval and `f` gives the amplitude. `playNow` false only
    // appends to the buffer. `timeSlot` names the slot that carries the time, x by default.
    void Play(const std::u16string& s, const std::u16string& e, const std::u16string& f, bool sync = false,
              bool playNow = true, int timeSlot = kSoundTimeIsX) {
        SynthesizeSound(timeSlot, Compiled(s), Compiled(e), Compiled(f), locals, sync, playNow, &warning);
    }

    RecordingOutput output;
    RecordingWarning warning;
    SoundLocals locals;
};

TEST_F(SoundTest, OneSecondAt22050HzHoldsItsFramesAndASynchronousPlayWaitsOneSecond) {
    Play(u"0", u"1", u"x", true);
    ASSERT_EQ(output.plays.size(), 1u);
    const std::vector<std::uint8_t>& wave = output.plays[0].wave;
    // One second at 22050 Hz has 22050 frames of 4 bytes, so 88200 data bytes; the file size field
    // is 88200 + 36.
    EXPECT_EQ(TheSound().RIFFData.data_size, 88200u);
    EXPECT_EQ(wave.size(), 44u + 88200u);
    EXPECT_EQ(Cardinal(wave, 4), 88236u); // FileSize
    EXPECT_EQ(Cardinal(wave, 24), 22050u);
    EXPECT_EQ(Cardinal(wave, 28), 88200u); // ThroughPut
    EXPECT_EQ(Cardinal(wave, 40), 88200u); // data_size
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wave.begin() + 36, wave.begin() + 40), "data");
    // The synchronous play waits for the sound's full duration in milliseconds.
    EXPECT_EQ(output.waits, std::vector<int>{1000});
    EXPECT_EQ(TheSound().ToneRunning, 0);
    EXPECT_FALSE(TheSound().SoundAppend);
}

struct ScalingCase {
    const char* name;
    std::u16string f;
    std::int16_t left, right;
    // The maximum absolute amplitude as the warning shows it.
    std::u16string warningShown; // empty: no warning
};

class SoundScaling : public SoundTest, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(SoundScaling, ScalesClipsAndWarns) {
    const ScalingCase& c = GetParam();
    Play(u"0", u"0.01", c.f);
    ASSERT_EQ(output.plays.size(), 1u);
    EXPECT_EQ(Sample(output.plays[0].wave, 0, 0), c.left);
    EXPECT_EQ(Sample(output.plays[0].wave, 0, 1), c.right);
    if (c.warningShown.empty()) {
        EXPECT_TRUE(warning.texts.empty());
    } else {
        ASSERT_EQ(warning.texts.size(), 1u);
        EXPECT_EQ(warning.texts[0], u"振幅が10を超えると音が歪みます。今の最大値：" + c.warningShown);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, SoundScaling,
                         ::testing::Values(ScalingCase{"Ten", u"10", 32720, 32720, u""},
                                           ScalingCase{"JustOverTen", u"10.01", 32753, 32753, u"10.01"},
                                           ScalingCase{"ElevenClips", u"11", 32767, 32767, u"11"},
                                           ScalingCase{"NegativeClips", u"-20", -32767, -32767, u"20"},
                                           ScalingCase{"PairSplitsChannels", u"(0.5,-0.5)", 1636, -1636, u""},
                                           ScalingCase{"UndefinedIsSilence", u"ln(0)", 0, 0, u""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, CancelOnTheWarningStopsTheSound) {
    warning.answer = false;
    Play(u"0", u"1", u"20");
    // Cancelling the warning stops the output and leaves no data in the buffer.
    EXPECT_EQ(output.stops, 1);
    EXPECT_EQ(TheSound().RIFFData.data_size, 0u);
}

// Each play-after appends one second, so PlayBufferedSound plays 2000 ms. Frame 22050 is the first
// frame of the second part: 0.25 × 3272 = 818. A later play with playNow set starts a new buffer
// of 1000 ms.
TEST_F(SoundTest, TwoPlayAftersThenPlayGiveOneSoundOfTwoSecondsAndPlayWithArgumentsStartsAnew) {
    Play(u"0", u"1", u"0.5", false, false);
    Play(u"0", u"1", u"0.25", false, false);
    EXPECT_TRUE(output.plays.empty());
    EXPECT_TRUE(TheSound().SoundAppend);
    PlayBufferedSound();
    ASSERT_EQ(output.plays.size(), 1u);
    EXPECT_EQ(output.plays[0].durationMs, 2000);
    EXPECT_EQ(Sample(output.plays[0].wave, 0, 0), 1636);
    EXPECT_EQ(Sample(output.plays[0].wave, 22050, 0), 818);
    EXPECT_FALSE(TheSound().SoundAppend);
    Play(u"0", u"1", u"0.5");
    EXPECT_EQ(output.plays.back().durationMs, 1000);
}

TEST_F(SoundTest, AtTheHighestRateTheBufferHoldsTwoPointFourSecondsAndStopsSilently) {
    // Resets the rate to 22050 Hz first. 200000 is the highest rate accepted, and the buffer's
    // kMaxSoundFrames frames last 2400 ms at that rate, so the 5 s request is cut short without a
    // warning.
    SetSampleRate(nullptr, locals);
    const TVeltarfunction rate = Compiled(u"200000");
    SetSampleRate(&rate, locals);
    Play(u"0", u"5", u"0.1");
    EXPECT_EQ(TheSound().RIFFData.data_size, kMaxSoundFrames * 4);
    EXPECT_EQ(output.plays[0].durationMs, 2400);
    EXPECT_TRUE(warning.texts.empty());
}

TEST_F(SoundTest, SampleRatesOutsideTheRangeOrUndefinedAreIgnored) {
    struct Case {
        std::u16string r;
        std::uint32_t rate;
    };
    // Traced in order: 100 is below 200 and ignored (22050 stays). 44100.4 rounds to 44100.
    // 200000.4 is above the limit and ignored. 199.9 is ignored rather than rounded up. 200 is
    // taken, 1/0 is undefined and ignored, and 8000.5 rounds up to 8001. The throughput always
    // follows as rate × 4.
    for (const Case& c :
         {Case{u"100", 22050}, Case{u"44100.4", 44100}, Case{u"200000.4", 44100}, Case{u"199.9", 44100},
          Case{u"200", 200}, Case{u"1/0", 200}, Case{u"8000.5", 8001}}) {
        const TVeltarfunction r = Compiled(c.r);
        SetSampleRate(&r, locals);
        EXPECT_EQ(TheSound().RIFFData.SampleRate, c.rate) << std::string(c.r.begin(), c.r.end());
        EXPECT_EQ(TheSound().RIFFData.ThroughPut, c.rate * 4);
    }
    SetSampleRate(nullptr, locals);
    EXPECT_EQ(TheSound().RIFFData.SampleRate, 22050u);
}

TEST_F(SoundTest, AnUndefinedOrReversedIntervalDoesNothing) {
    // Appends one second (88200 bytes). The reversed and undefined intervals after it must neither
    // play nor change that buffer or its append state.
    Play(u"0", u"1", u"1", false, false);
    for (auto [s, e] :
         {std::pair<std::u16string, std::u16string>{u"1", u"0"}, {u"ln(0)", u"1"}, {u"0", u"1/0"}})
        Play(s, e, u"1");
    EXPECT_TRUE(output.plays.empty());
    EXPECT_TRUE(TheSound().SoundAppend);
    EXPECT_EQ(TheSound().RIFFData.data_size, 88200u);
}

// Slot 1 serves as the time variable. Its value 7 comes back after synthesis.
TEST_F(SoundTest, AParameterAsTimeIsRestoredAndTheLocalXHoldsTheLastTime) {
    constexpr int kA = 1;
    Doc().Prm(kA).Value = 7;
    Play(u"0", u"0.001", u"a", false, true, kA);
    EXPECT_EQ(Doc().Prm(kA).Value, 7);
    // Frame 1 is at t = 1/22050, which scales to 0.148 and rounds to 0.
    EXPECT_EQ(Sample(output.plays[0].wave, 1, 0), 0); // a = 1/22050 scales to 0.148
    Play(u"0", u"0.5", u"x");
    // Frames sit at k/22050 with the end excluded, so 0.5 s has frames 0 to 11024 and x keeps the
    // last time, 11024/22050. That time scales to 1635.85, which rounds to 1636.
    EXPECT_NEAR(double(locals.x.Value), 0.5 - 1.0 / 22050, 1e-9);
    EXPECT_EQ(Sample(output.plays[1].wave, 11024, 0), 1636);
}

TEST_F(SoundTest, TheSavedFileDescribesExactlyItsFrames) {
    // Half a second gives 11025 frames × 4 = 44100 data bytes; the saved file is those bytes after
    // the 44-byte header.
    Play(u"0", u"0.5", u"1", false, false);
    const std::string path = ::testing::TempDir() + "sound_test.wav";
    ASSERT_TRUE(TheSound().SaveWave(path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(bytes.size(), 44u + 44100u);
    EXPECT_EQ(Cardinal(bytes, 4), 44136u);
    EXPECT_EQ(Cardinal(bytes, 40), 44100u);
    std::remove(path.c_str());
}

// empty() only turns false once a synthesis has run. StopWave drops the samples, leaving a
// header-only image, yet empty() stays false.
TEST_F(SoundTest, TheBufferIsEmptyUntilTheFirstSynthesis) {
    EXPECT_TRUE(TheSound().empty());
    Play(u"0", u"0.1", u"0");
    EXPECT_FALSE(TheSound().empty());
    TheSound().StopWave();
    EXPECT_FALSE(TheSound().empty());
    EXPECT_EQ(TheSound().WaveImage().size(), 44u);
}

} // namespace
} // namespace veltar
