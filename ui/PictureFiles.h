#pragma once
// Picture files of the drawing.  The raster picture is a copy of layer 0, the
// composed picture the graph window shows ((x.VHigh + 1) x (y.VHigh + 1)
// pixels); the vector picture is the high-quality picture (GetMetaData) at
// kVectorResolutionFactor units per pixel, sized so that it measures what the
// drawing area measures on a 96 dpi screen.

class QIODevice;

namespace veltar {

class ScaleT;

enum class PictureFormat {
    Png,  // 24-bit raster
    Jpeg, // raster, quality 100
    Bmp,  // 24-bit raster
    Gif,  // raster reduced to 256 colours
    Svg,  // vector picture
    Pdf,  // vector picture on one page of the picture's size, without margins
    Emf,  // vector picture as an enhanced metafile (also for ".wmf" names), at the
          // metafile resolution of the screen (ChooseMetafileResolution)
};

// Writes the plane's picture in `format` to `device`, which must be open for
// writing.  The raster formats copy layer 0 as the last SetScales left it;
// the vector formats draw everything again.  False when the raster encoder,
// the metafile or the PDF page set-up fails; the SVG writer reports nothing, so errors of
// the device show when it is closed (QSaveFile::commit).
bool WritePicture(ScaleT& plane, PictureFormat format, QIODevice& device);

} // namespace veltar
