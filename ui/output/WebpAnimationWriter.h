#pragma once
// Animated WebP files through libwebp's animation encoder: lossless frames
// (line drawings stay sharp), each with its start time; only what changed
// between frames is stored.

#include <QImage>
#include <QString>

struct WebPAnimEncoder;

namespace veltar {

class WebpAnimationWriter {
public:
    explicit WebpAnimationWriter(QSize size);
    ~WebpAnimationWriter();
    WebpAnimationWriter(const WebpAnimationWriter&) = delete;
    WebpAnimationWriter& operator=(const WebpAnimationWriter&) = delete;

    // Adds a frame of the animation's size shown from `timestampMs` (which
    // grows from frame to frame) until the next frame's time.
    void addFrame(const QImage& image, int timestampMs);
    // Ends the last frame at `endMs` and writes the file; false on failure.
    bool finish(int endMs, const QString& fileName);

private:
    WebPAnimEncoder* encoder_ = nullptr;
    QSize size_;
    bool ok_;
};

} // namespace veltar
