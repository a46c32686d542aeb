/*
 * Wraps libwebp's animation encoder. The constructor makes an encoder for a fixed size, addFrame
 * encodes each image losslessly at its timestamp, and finish closes the last frame and writes the
 * assembled bytes through QSaveFile. ok_ is sticky: once a step fails, later addFrame calls do
 * nothing and finish returns false.
 */
#include "ui/output/WebpAnimationWriter.h"

#include <QSaveFile>

#include <webp/encode.h>
#include <webp/mux.h>

namespace veltar {

namespace {

// Fast lossless settings: a drawing of lines and flat areas compresses well
// already at the lowest effort.
constexpr int kLosslessLevel = 0;

} // namespace

WebpAnimationWriter::WebpAnimationWriter(QSize size) : size_(size) {
    WebPAnimEncoderOptions options;
    ok_ = WebPAnimEncoderOptionsInit(&options) != 0;
    // A loop count of 0 makes the animation repeat without end.
    options.anim_params.loop_count = 0;
    options.anim_params.bgcolor = 0xFFFFFFFF;
    if (ok_) encoder_ = WebPAnimEncoderNew(size.width(), size.height(), &options);
    ok_ = ok_ && encoder_ != nullptr;
}

WebpAnimationWriter::~WebpAnimationWriter() {
    if (encoder_) WebPAnimEncoderDelete(encoder_);
}

void WebpAnimationWriter::addFrame(const QImage& image, int timestampMs) {
    if (!ok_) return;
    // The image is cropped to the encoder's size, because every frame must match the size the
    // encoder was made with.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(), size_));
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kLosslessLevel) ||
        !WebPPictureInit(&picture)) {
        ok_ = false;
        return;
    }
    picture.use_argb = 1;
    picture.width = size_.width();
    picture.height = size_.height();
    ok_ = WebPPictureImportBGRX(&picture, rgb.constBits(), int(rgb.bytesPerLine())) &&
          WebPAnimEncoderAdd(encoder_, &picture, timestampMs, &config);
    WebPPictureFree(&picture);
}

bool WebpAnimationWriter::finish(int endMs, const QString& fileName) {
    if (!ok_) return false;
    WebPData data;
    WebPDataInit(&data);
    // A null frame at endMs gives the last frame its duration before the file is assembled.
    ok_ = WebPAnimEncoderAdd(encoder_, nullptr, endMs, nullptr) && WebPAnimEncoderAssemble(encoder_, &data);
    if (ok_) {
        QSaveFile file(fileName);
        ok_ = file.open(QIODevice::WriteOnly) &&
              file.write(reinterpret_cast<const char*>(data.bytes), qint64(data.size)) == qint64(data.size) &&
              file.commit();
    }
    WebPDataClear(&data);
    return ok_;
}

} // namespace veltar
