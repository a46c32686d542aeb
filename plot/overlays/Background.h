#pragma once
// The background picture under the graph: its normal form for storage and
// its drawing into the composed picture, where it shows only through the
// white pixels.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace veltar {

inline constexpr int kMaxBackgroundSide = 4000;
inline constexpr qsizetype kMaxBackgroundJpegBytes = 1000000;

// The stored form of a picture: a JPEG of at most 4000 x 4000 pixels and
// 1,000,000 bytes stays as it is; any other readable picture is scaled so
// that its longer side is at most 4000 pixels and encoded as JPEG at quality
// 50, 40, 30, 20 and 10 until it is below 1,000,000 bytes (subtype "jpeg").
// False, changing nothing, when the bytes are no readable picture.
bool NormalisePicture(QByteArray& bytes, QString& subtype);

// Draws `picture` into `layer` (layer 0, RGB32) where the layer is white:
// with BGMode 0 unscaled and centred; otherwise stretched over the area,
// keeping its aspect fitted to the width (mode 1) or the height (mode 2),
// or filling it (any other mode).
void SetBackGround(QImage& layer, const QImage& picture, int BGMode);

} // namespace veltar
