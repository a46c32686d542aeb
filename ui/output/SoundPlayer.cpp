/*
 * Plays the sound output. play strips the WAVE header, feeds the frames from a buffer into a new
 * audio sink on the default output, and keeps the Play in plays_ until its timer ends it. finish
 * is reached by that timer or by stopAll; it stops the sink and runs the caller's done callback.
 * The loud-sound warning and saving the sound buffer as a WAVE file are here too.
 */
#include "ui/output/SoundPlayer.h"

#include "script/sound/TSound.h"
#include "ui/ShowMsg.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace veltar {

namespace {

// The sample rate is the little-endian 32-bit field at byte 24 of the header; channel count and
// sample format are fixed at two and 16-bit, whatever the header holds.
QAudioFormat FormatOf(const std::vector<std::uint8_t>& wave) {
    QAudioFormat format;
    const auto cardinal = [&](std::size_t at) {
        return int(wave[at] | wave[at + 1] << 8 | wave[at + 2] << 16 | std::uint32_t(wave[at + 3]) << 24);
    };
    format.setSampleRate(cardinal(24));
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

struct SoundPlayer::Play {
    QByteArray frames;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;
    QTimer end;
    std::function<void()> done;
};

SoundPlayer::SoundPlayer(Notify notify) : notify_(std::move(notify)) {}

SoundPlayer::~SoundPlayer() {
    stopAll();
}

void SoundPlayer::play(std::vector<std::uint8_t> wave, int durationMs, std::function<void()> done) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // For a wave too short for a header, or with no output device, done still runs at once, so the
    // caller never waits; only the missing device is reported.
    if (device.isNull() || wave.size() < kWaveHeaderSize) {
        if (notify_ && device.isNull()) notify_(kNoAudioOutput);
        done();
        return;
    }
    auto play = std::make_unique<Play>();
    Play* p = play.get();
    p->frames = QByteArray(reinterpret_cast<const char*>(wave.data() + kWaveHeaderSize),
                           qsizetype(wave.size() - kWaveHeaderSize));
    p->buffer.setData(p->frames);
    p->buffer.open(QIODevice::ReadOnly);
    p->done = std::move(done);
    p->sink = std::make_unique<QAudioSink>(device, FormatOf(wave));
    p->sink->start(&p->buffer);
    // The Play was never put into plays_, so it is destroyed on return.
    if (p->sink->error() != QAudio::NoError) {
        if (notify_) notify_(kNoAudioOutput);
        p->done();
        return;
    }
    // The sink reports idle when its buffer is drained, not when the sound
    // has ended: the play ends after the computed duration.
    p->end.setSingleShot(true);
    QObject::connect(&p->end, &QTimer::timeout, this, [this, p] { finish(p); });
    p->end.start(durationMs + 100);
    plays_.push_back(std::move(play));
}

void SoundPlayer::finish(Play* play) {
    for (auto it = plays_.begin(); it != plays_.end(); ++it) {
        if (it->get() != play) continue;
        // The play is taken out of the list before done runs, so a callback that plays again or
        // stops all sees a list without it; a pointer not in the list is ignored.
        std::unique_ptr<Play> ended = std::move(*it);
        plays_.erase(it);
        ended->sink->stop();
        ended->done();
        return;
    }
}

void SoundPlayer::stopAll() {
    while (!plays_.empty()) finish(plays_.front().get());
}

void SoundPlayer::waitFor(int ms) {
    QThread::msleep(ulong(std::max(ms, 0)));
}

bool WindowSoundWarning::confirmLoudSound(const std::u16string& text) {
    const QString message = QString::fromStdU16String(text);
    if (notify_) notify_(message);
    return ShowMsg(message, MsgKind::Warning, MsgButtons::OkCancel);
}

bool SaveSound(const QString& fileName) {
    if (TheSound().empty()) return false;
    const QString target = QFileInfo(fileName).suffix().compare(u"wav", Qt::CaseInsensitive) == 0
                               ? fileName
                               : QFileInfo(fileName).path() + u'/' + QFileInfo(fileName).completeBaseName() +
                                     QStringLiteral(".wav");
    return TheSound().SaveWave(QFile::encodeName(target).toStdString());
}

} // namespace veltar
