#include "ui/output/MovieRecorder.h"

#include "plot/pipeline/PlaneHost.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/output/GifWriter.h"
#include "ui/output/PackedFrame.h"
#include "ui/output/PictureOutput.h"
#include "ui/output/WebpAnimationWriter.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// The encoding thread gives way to the interface thread and to the painter's
// own worker threads: as an idle-class thread (on Linux the policy belongs to
// the thread that sets it) it runs only on a core nothing else wants, so a
// recording slows the drawing it records as little as possible.  Where the
// idle class is refused it takes the lowest usual priority instead.  The
// packer keeps the normal priority: it is quick, and the redraws wait for it
// when it lags.
void YieldToTheInterface() {
    const sched_param none{};
    if (sched_setscheduler(0, SCHED_IDLE, &none) == 0) return;
    constexpr int kWorkerNice = 10;
    setpriority(PRIO_PROCESS, 0, kWorkerNice);
}

bool WriteNumbered(const QImage& image, const QString& name, const QString& extension) {
    QSaveFile file(name);
    return file.open(QIODevice::WriteOnly) && WriteRasterPicture(image, extension, file) && file.commit();
}

} // namespace

MovieRecorder::MovieRecorder(const QString& fileName, const QString& filterExtension)
    : kind_(KindOf(PictureExtension(fileName, filterExtension))), fileName_(fileName),
      extension_(PictureExtension(fileName, filterExtension)) {
    packer_.setMaxThreadCount(1);
    encoder_.setMaxThreadCount(1);
    const QFileInfo info(fileName);
    base_ = info.suffix().isEmpty() ? fileName : fileName.left(fileName.size() - info.suffix().size() - 1);
}

MovieRecorder::~MovieRecorder() {
    waitForWorkers();
}

void MovieRecorder::waitForWorkers() {
    packer_.waitForDone();
    encoder_.waitForDone();
}

QString MovieRecorder::pattern() const {
    if (kind_ != Kind::Numbered) return QFileInfo(fileName_).fileName();
    return QFileInfo(base_).fileName() + QStringLiteral("xxxx") + extension_;
}

QString MovieRecorder::frameName(int index) const {
    return base_ + QString::asprintf("%04d", index) + extension_;
}

bool MovieRecorder::takeFrame(ScaleT& plane, qint64 timeMs) {
    const bool raster = kind_ != Kind::Numbered || IsRasterPictureExtension(extension_);
    if (!raster) {
        const bool written = SaveBmp(plane, frameName(frames_));
        ++frames_;
        return written;
    }
    // Without stickers the frame shares layer 0's pixels; the next redraw
    // copies them only as it starts writing.
    return addFrame(Host().showsStickers() ? CaptureImage(plane) : plane.GraphLayers[0], timeMs);
}

void MovieRecorder::waitForRoom() const {
    // Back-pressure: the redraws wait only when the encoder has fallen so far
    // behind that the packed frames fill their memory, or the packer lags.
    constexpr int kFramesBeingPacked = 4;
    constexpr std::size_t kPackedBytes = std::size_t(256) << 20;
    while (packing_ >= kFramesBeingPacked || packedBytes_ > kPackedBytes) QThread::msleep(1);
}

void MovieRecorder::encode(const QImage& image, int index, qint64 timeMs, qint64 previousMs) {
    switch (kind_) {
    case Kind::Numbered:
        ok_ = WriteNumbered(image, frameName(index), extension_) && ok_;
        break;
    case Kind::AnimatedGif:
        if (!pending_.isNull()) writePendingGifFrame(previousMs, timeMs);
        pending_ = image;
        break;
    case Kind::AnimatedWebp:
        if (!webp_) webp_ = std::make_unique<WebpAnimationWriter>(image.size());
        webp_->addFrame(image, int(timeMs - firstMs_));
        break;
    }
}

void MovieRecorder::writePendingGifFrame(qint64 shownMs, qint64 untilMs) {
    if (!gif_) {
        auto file = std::make_unique<QSaveFile>(fileName_);
        ok_ = ok_ && file->open(QIODevice::WriteOnly);
        gif_ = std::make_unique<GifWriter>(*file, pending_.size(), true);
        gifFile_ = std::move(file);
    }
    const qint64 delay = Centiseconds(untilMs - firstMs_) - Centiseconds(shownMs - firstMs_);
    gif_->addFrame(pending_, int(std::clamp<qint64>(delay, 0, 65535)));
}

bool MovieRecorder::addFrame(const QImage& image, qint64 timeMs) {
    if (finished_) return false;
    if (frames_ == 0) firstMs_ = timeMs;
    timeMs = std::max(timeMs, pendingMs_);
    const int index = frames_++;
    const qint64 previousMs = pendingMs_;
    pendingMs_ = timeMs;
    waitForRoom();
    ++packing_;
    // The encoder takes the packed frames in order.
    packer_.start([this, picture = copyForPacking(image), index, timeMs, previousMs]() mutable {
        auto packed = std::make_shared<const PackedFrame>(picture);
        reuse(std::move(picture));
        packedBytes_ += packed->bytes();
        --packing_;
        encoder_.start([this, packed, index, timeMs, previousMs] {
            YieldToTheInterface();
            const QImage frame = packed->unpack();
            packedBytes_ -= packed->bytes();
            encode(frame, index, timeMs, previousMs);
        });
    });
    return ok_;
}

QImage MovieRecorder::copyForPacking(const QImage& image) {
    QImage copy;
    {
        const std::lock_guard lock(sparesLock_);
        if (!spares_.empty()) {
            copy = std::move(spares_.back());
            spares_.pop_back();
        }
    }
    if (copy.size() != image.size() || copy.format() != image.format() ||
        copy.bytesPerLine() != image.bytesPerLine())
        return image.copy();
    std::memcpy(copy.bits(), image.constBits(), std::size_t(image.sizeInBytes()));
    return copy;
}

void MovieRecorder::reuse(QImage copy) {
    constexpr std::size_t kSpares = 4;
    const std::lock_guard lock(sparesLock_);
    if (spares_.size() < kSpares && copy.isDetached()) spares_.push_back(std::move(copy));
}

bool MovieRecorder::finish(qint64 endMs) {
    if (finished_) return ok_;
    finished_ = true;
    waitForWorkers();
    if (frames_ == 0 || kind_ == Kind::Numbered) return ok_;
    endMs = std::max(endMs, pendingMs_ + 10);
    if (kind_ == Kind::AnimatedWebp) return ok_ = webp_->finish(int(endMs - firstMs_), fileName_);
    writePendingGifFrame(pendingMs_, endMs);
    ok_ = gif_->close() && ok_;
    ok_ = static_cast<QSaveFile*>(gifFile_.get())->commit() && ok_;
    return ok_;
}

} // namespace veltar
