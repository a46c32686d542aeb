#include "ui/output/MovieRecorder.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/output/GifWriter.h"
#include "ui/output/PictureOutput.h"
#include "ui/output/WebpAnimationWriter.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace veltar {

namespace {

MovieRecorder::Kind KindOf(const QString& extension) {
    if (extension == u".gif") return MovieRecorder::Kind::AnimatedGif;
    if (extension == u".webp") return MovieRecorder::Kind::AnimatedWebp;
    return MovieRecorder::Kind::Numbered;
}

qint64 Centiseconds(qint64 ms) {
    return (ms + 5) / 10;
}

} // namespace

MovieRecorder::MovieRecorder(const QString& fileName, const QString& filterExtension)
    : kind_(KindOf(PictureExtension(fileName, filterExtension))), fileName_(fileName),
      extension_(PictureExtension(fileName, filterExtension)) {
    const QFileInfo info(fileName);
    base_ = info.suffix().isEmpty() ? fileName : fileName.left(fileName.size() - info.suffix().size() - 1);
}

MovieRecorder::~MovieRecorder() = default;

QString MovieRecorder::pattern() const {
    if (kind_ != Kind::Numbered) return QFileInfo(fileName_).fileName();
    return QFileInfo(base_).fileName() + QStringLiteral("xxxx") + extension_;
}

QString MovieRecorder::frameName(int index) const {
    return base_ + QString::asprintf("%04d", index) + extension_;
}

bool MovieRecorder::takeFrame(ScaleT& plane, qint64 timeMs) {
    if (kind_ != Kind::Numbered) return addFrame(CaptureImage(plane), timeMs);
    const bool written = SaveBmp(plane, frameName(frames_));
    ++frames_;
    return written;
}

void MovieRecorder::writePendingGifFrame(qint64 untilMs) {
    if (!gif_) {
        auto file = std::make_unique<QSaveFile>(fileName_);
        ok_ = ok_ && file->open(QIODevice::WriteOnly);
        gif_ = std::make_unique<GifWriter>(*file, pending_.size(), true);
        gifFile_ = std::move(file);
    }
    const qint64 delay = Centiseconds(untilMs - firstMs_) - Centiseconds(pendingMs_ - firstMs_);
    gif_->addFrame(pending_, int(std::clamp<qint64>(delay, 0, 65535)));
}

bool MovieRecorder::addFrame(const QImage& image, qint64 timeMs) {
    if (finished_) return false;
    if (frames_ == 0) firstMs_ = timeMs;
    timeMs = std::max(timeMs, pendingMs_);
    switch (kind_) {
    case Kind::Numbered: {
        QSaveFile file(frameName(frames_));
        ++frames_;
        const QString format = extension_.mid(1).toUpper();
        return file.open(QIODevice::WriteOnly) &&
               image.save(&file, format == u"JPG" ? "JPEG" : format.toLatin1().constData(),
                          format.startsWith(u'J') ? 100 : -1) &&
               file.commit();
    }
    case Kind::AnimatedGif:
        if (!pending_.isNull()) writePendingGifFrame(timeMs);
        pending_ = image.copy();
        break;
    case Kind::AnimatedWebp:
        if (!webp_) webp_ = std::make_unique<WebpAnimationWriter>(image.size());
        webp_->addFrame(image, int(timeMs - firstMs_));
        break;
    }
    pendingMs_ = timeMs;
    ++frames_;
    return ok_;
}

bool MovieRecorder::finish(qint64 endMs) {
    if (finished_) return ok_;
    finished_ = true;
    if (frames_ == 0 || kind_ == Kind::Numbered) return ok_;
    endMs = std::max(endMs, pendingMs_ + 10);
    if (kind_ == Kind::AnimatedWebp) return ok_ = webp_->finish(int(endMs - firstMs_), fileName_);
    writePendingGifFrame(endMs);
    ok_ = gif_->close() && ok_;
    ok_ = static_cast<QSaveFile*>(gifFile_.get())->commit() && ok_;
    return ok_;
}

} // namespace veltar
