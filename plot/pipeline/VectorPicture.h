#pragma once
// The high-quality picture of the graph: every object drawn again at a
// multiple of the screen resolution onto any paint device (SVG, PDF, a
// printer, or an image for a raster rendering of it).

#include <QPaintDevice>
#include <QSize>

namespace veltar {

class ScaleT;

// The resolution factor of a vector picture: 16 on a screen whose size is
// a multiple of 10 pixels each way, else 8 (the factor of the program's own
// metafiles; any factor from 8 to 64 draws the same picture, finer).
inline constexpr int kVectorResolutionFactor = 16;

// The size of the picture in device units at the given factor.
QSize VectorPictureSize(const ScaleT& plane, int resolutionFactor);

// Draws the picture (afterimages, axes, figures, loci, graphs, points,
// implicit functions, hollow marks, background strokes) onto `device`, whose
// size should be VectorPictureSize.  ResolutionFactor is 1 again afterwards.
void GetMetaData(ScaleT& plane, QPaintDevice& device, int resolutionFactor);

} // namespace veltar
