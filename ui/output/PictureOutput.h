#pragma once
// Pictures of the drawing: the raster capture, the vector picture as an
// enhanced metafile, and "画像の保存"'s file writing by extension.

#include "ui/output/MetafileResolution.h"
#include "ui/output/OutputColours.h"

#include <QImage>
#include <QString>

namespace veltar {

class ScaleT;

// Mode 0: layer 0 (the composed picture, RGB32 with no alpha; picture files
// of it hold 24-bit colour) with the stickers shown on the graph drawn onto it.
QImage CaptureImage(ScaleT& plane);

// The resolution rule of the vector picture for the current screen and the
// keys held now (Ctrl halves the factor, Shift multiplies it by 4).
MetafileResolution CurrentMetafileResolution(const ScaleT& plane, Qt::KeyboardModifiers held);

// Draws the vector picture (GetMetaData) into the enhanced metafile `fileName`
// at `resolution`'s factor, its header saying `resolution.dpi`; with
// `whiteGround` (Alt held) the picture is filled with white first.  False
// when the file cannot be written.
bool WriteMetafile(ScaleT& plane, const QString& fileName, const MetafileResolution& resolution,
                   GridOutput grid = GridOutput::Export, bool whiteGround = false);
// The same picture as bytes.
QByteArray MetafileBytes(ScaleT& plane, const MetafileResolution& resolution,
                         GridOutput grid = GridOutput::Export, bool whiteGround = false);

// SaveBmp: writes the picture whose type the extension of `fileName` selects
// (in any letter case; `filterExtension`, such as ".png", when the name has
// none): ".png", ".jpeg"/".jpg" (quality 100), ".gif", ".bmp": the capture of
// mode 0; ".emf", ".wmf": the vector picture in the current colours (both as
// an enhanced metafile); ".svg", ".pdf": the vector picture as the export
// writes it.  Any other extension writes nothing and gives false, as does a
// failed write.
bool SaveBmp(ScaleT& plane, const QString& fileName, const QString& filterExtension = QString());

// True for the raster picture extensions ".png", ".jpeg", ".jpg", ".gif", ".bmp" (lower case).
bool IsRasterPictureExtension(const QString& extension);
// Writes `image` to `device` in the raster format of `extension` (one that
// IsRasterPictureExtension accepts): GIF reduced to 256 colours, PNG, BMP,
// else JPEG at quality 100.
bool WriteRasterPicture(const QImage& image, const QString& extension, QIODevice& device);

// The extension SaveBmp would use for `fileName` (lower case, with the dot).
QString PictureExtension(const QString& fileName, const QString& filterExtension);

} // namespace veltar
