#pragma once
// Records the drawing frame by frame: one animated GIF or WebP file, or a
// numbered series of pictures (a0000.png, a0001.png, ...; a fifth digit from
// frame 10000 on).  Each frame carries the time at which it was drawn; in an
// animation it is shown until the next frame's time, so the pace of the
// redraws (a script's Waits, the held step buttons) is the pace of the film.

#include <QImage>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace veltar {

class ScaleT;
class GifWriter;
class WebpAnimationWriter;

class MovieRecorder {
public:
    enum class Kind { Numbered, AnimatedGif, AnimatedWebp };

    // `fileName` ending in ".gif" or ".webp" (any letter case) records one
    // animation there; any other name records numbered pictures: the name
    // without its extension + four digits + the extension (or
    // `filterExtension`, such as ".png", when the name has none).
    // An animation that was never finished is not written.
    explicit MovieRecorder(const QString& fileName, const QString& filterExtension = QString());
    ~MovieRecorder();
    MovieRecorder(const MovieRecorder&) = delete;
    MovieRecorder& operator=(const MovieRecorder&) = delete;

    Kind kind() const { return kind_; }
    // The animation's file, or the name the series was started with.
    const QString& fileName() const { return fileName_; }
    // What the notice shows: the name without folder and extension + "xxxx"
    // + the extension, or the animation's file name.
    QString pattern() const;
    // The numbered name of frame `index`.
    QString frameName(int index) const;
    int frameCount() const { return frames_; }

    // The plane's picture as the next frame, drawn at `timeMs` (milliseconds
    // on any clock that does not go back).  A numbered vector picture is
    // written at once (SaveBmp); raster frames (layer 0 with the stickers)
    // are copied into one of a few images kept for reuse, packed
    // (PackedFrame) on one worker thread and encoded and written in order on
    // another, so that the redraws go on meanwhile; they wait only when 256 MB
    // of packed frames are waiting for the encoder.  False when a picture
    // already known to have failed.
    bool takeFrame(ScaleT& plane, qint64 timeMs);
    // A raster frame (animations; numbered series in a raster format).
    bool addFrame(const QImage& image, qint64 timeMs);
    // Ends the recording: waits for the worker, the last frame is shown
    // until `endMs` (at least 1/100 s) and an animation is written.  False
    // when anything could not be written.
    bool finish(qint64 endMs);

private:
    void writePendingGifFrame(qint64 shownMs, qint64 untilMs);
    void encode(const QImage& image, int index, qint64 timeMs, qint64 previousMs);
    void waitForRoom() const;
    void waitForWorkers();
    // A copy of `image` in a reused image when one of its size is spare: the
    // interface thread then copies the frame into memory already in use
    // instead of letting the next redraw copy layer 0 into new memory.
    QImage copyForPacking(const QImage& image);
    void reuse(QImage copy); // called by the packer

    Kind kind_;
    QString fileName_;
    QString base_;
    QString extension_;
    int frames_ = 0;
    qint64 firstMs_ = 0;
    qint64 pendingMs_ = 0;
    QImage pending_;
    std::unique_ptr<QIODevice> gifFile_;
    std::unique_ptr<GifWriter> gif_;
    std::unique_ptr<WebpAnimationWriter> webp_;
    std::atomic<bool> ok_ = true;
    std::atomic<int> packing_ = 0;             // frames handed to the packer and not yet packed
    std::atomic<std::size_t> packedBytes_ = 0; // packed frames waiting for the encoder
    bool finished_ = false;
    std::mutex sparesLock_;
    std::vector<QImage> spares_;
    // One thread each keeps the frames in order; declared last so that they stop first.
    QThreadPool packer_;
    QThreadPool encoder_;
};

} // namespace veltar
