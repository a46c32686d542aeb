#pragma once
// Plays the sound buffer through Qt Multimedia: each play gets its own audio
// sink and its own copy of the frames, pulled by the audio system's thread,
// so the interface thread goes on (and may refill the buffer) meanwhile.
// Without an audio output nothing is played: the player says so through
// `notify` (the status bar) and the play counts as finished at once.

#include "script/sound/SoundOutput.h"
#include "script/sound/SynthesizeSound.h"

#include <QObject>
#include <QString>

#include <functional>
#include <list>
#include <memory>

class QAudioSink;
class QBuffer;
class QTimer;

namespace veltar {

// The status text when there is no audio output.
inline const QString kNoAudioOutput = QStringLiteral("音声出力装置がないため、音は再生されません");

class SoundPlayer : public QObject, public SoundOutput {
public:
    using Notify = std::function<void(const QString&)>;
    explicit SoundPlayer(Notify notify = nullptr);
    ~SoundPlayer() override;

    void play(std::vector<std::uint8_t> wave, int durationMs, std::function<void()> done) override;
    void stopAll() override;
    void waitFor(int ms) override;
    int playing() const { return int(plays_.size()); }

private:
    struct Play;
    void finish(Play* play);

    Notify notify_;
    std::list<std::unique_ptr<Play>> plays_;
};

// The amplitude warning of the windows: the message box (OK and Cancel), and
// the same text in the status bar through `notify`.
class WindowSoundWarning : public SoundWarning {
public:
    explicit WindowSoundWarning(SoundPlayer::Notify notify) : notify_(std::move(notify)) {}
    bool confirmLoudSound(const std::u16string& text) override;

private:
    SoundPlayer::Notify notify_;
};

// "音の保存": writes the buffer as a WAVE file; `fileName` gets ".wav".
// False when there is no sound or the file cannot be written.
bool SaveSound(const QString& fileName);

} // namespace veltar
