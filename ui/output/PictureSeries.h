#pragma once
// "画像の連続保存": while recording, every full redraw (each picture the
// document controller announces as ready) adds a frame to a
// MovieRecorder.  One process-wide series, reached through ThePictureSeries();
// ResetPictureSeries() ends it without writing and restores the real clock.

#include "ui/output/MovieRecorder.h"

#include <QString>

#include <functional>
#include <memory>

namespace veltar {
class DocumentController;
}

namespace veltar {

class ScaleT;

class PictureSeries {
public:
    // Milliseconds on a clock that does not go back (a fake one in tests, the
    // script's virtual clock in a headless run).
    using Clock = std::function<qint64()>;

    PictureSeries();
    // Starts recording into `fileName` (see MovieRecorder) and returns the
    // notice to show: 以後アクションごとに，"axxxx.png"のファイル名で記録されます.
    QString Start(const QString& fileName, const QString& filterExtension = QString());
    // Ends the recording; an animation is written now.  False when it could
    // not be written.  Nothing happens when not recording.
    bool Stop();
    bool MovieRecording() const { return recorder_ != nullptr; }
    // SavebmpMovie: the next frame, when recording.
    void SavebmpMovie(ScaleT& plane);
    void setClock(Clock clock) { clock_ = std::move(clock); }
    const MovieRecorder* recorder() const { return recorder_.get(); }

private:
    std::unique_ptr<MovieRecorder> recorder_;
    Clock clock_;
};

PictureSeries& ThePictureSeries();
void ResetPictureSeries();

// Makes the controller's pictures feed ThePictureSeries().
void InstallPictureSeries(DocumentController& controller);

// The notice shown when a series starts, for the pattern "axxxx.png".
QString SeriesNotice(const QString& pattern);

} // namespace veltar
