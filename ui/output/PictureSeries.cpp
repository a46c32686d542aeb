/*
 * Keeps a single process-wide series that feeds each ready picture to a MovieRecorder while one
 * exists. Frames are stamped by a replaceable clock. Start ends any running series first, and Stop
 * finishes the recorder at the clock's current time. InstallPictureSeries connects the
 * controller's pictureReady signal to the series.
 */
#include "ui/output/PictureSeries.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

#include <QElapsedTimer>

namespace veltar {

namespace {

PictureSeries::Clock MonotonicClock() {
    return [] {
        // Every clock made here shares one static timer, started on first use, so the times keep
        // rising across series.
        static QElapsedTimer timer = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return timer.elapsed();
    };
}

} // namespace

PictureSeries::PictureSeries() : clock_(MonotonicClock()) {}

QString PictureSeries::Start(const QString& fileName, const QString& filterExtension) {
    // A running series is finished and written before the new one starts.
    Stop();
    recorder_ = std::make_unique<MovieRecorder>(fileName, filterExtension);
    return SeriesNotice(recorder_->pattern());
}

bool PictureSeries::Stop() {
    if (!recorder_) return true;
    const bool written = recorder_->finish(clock_());
    recorder_.reset();
    return written;
}

void PictureSeries::SavebmpMovie(ScaleT& plane) {
    // Ready pictures are ignored when not recording.
    if (recorder_) recorder_->takeFrame(plane, clock_());
}

QString SeriesNotice(const QString& pattern) {
    return QStringLiteral("以後アクションごとに，\"") + pattern +
           QStringLiteral("\"のファイル名で記録されます");
}

PictureSeries& ThePictureSeries() {
    static PictureSeries series;
    return series;
}

void ResetPictureSeries() {
    // Assigning a fresh series destroys the old recorder without calling finish and puts back the
    // monotonic clock.
    ThePictureSeries() = PictureSeries();
}

void InstallPictureSeries(DocumentController& controller) {
    // The controller is also the connection's context, so the connection ends with the controller.
    QObject::connect(&controller, &DocumentController::pictureReady, &controller,
                     [&controller] { ThePictureSeries().SavebmpMovie(controller.plane()); });
}

} // namespace veltar
