#pragma once
// Wide straight pieces written straight into an RGB32 layer: the hot path of
// long polylines (graphs, loci, implicit curves), where going through the
// painter's rasteriser costs several times more than the pixels themselves.

#include <QImage>
#include <QLine>
#include <QRect>
#include <QVector>

namespace veltar {

enum class PixelMode { Copy, Mask }; // Mask: destination AND colour

// Fills each piece as a band of `width` pixels with square ends (half the
// width beyond both end points), every pixel whose centre lies in the band,
// within `clip`.  The image must be RGB32.
void FillPieces(QImage& image, const QRect& clip, const QVector<QLine>& pieces, double width, QRgb colour,
                PixelMode mode);

} // namespace veltar
