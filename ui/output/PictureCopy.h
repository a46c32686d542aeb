#pragma once
// Copying the picture to the clipboard ("CopyMode"): modes 0 and 3 put the
// raster capture there; the vector modes 10 and 11 put the vector picture as
// SVG ("image/svg+xml"), as an enhanced metafile ("image/emf", for programs
// that take it) and as a PNG rendering 4000 pixels wide, or only that
// rendering while the secondary mouse button is held.

#include "ui/output/OutputColours.h"

#include <QImage>

#include <memory>

class QAbstractButton;
class QMimeData;
class QWidget;

namespace veltar {

class ScaleT;

inline constexpr int kCopyBitmapWidth = 4000;

// Mode 3: the graph window and the data panel as they look, side by side
// (graph first), as high as the higher of the two, white below the lower.
QImage CaptureWholeProgram(QWidget& graphWindow, QWidget& dataPanel);

// The vector picture rendered into a bitmap `width` pixels wide (its height
// in proportion), in the colours of `mode`.
QImage VectorBitmap(ScaleT& plane, OutputMode mode, int width);

// What CopyClipBoard puts on the clipboard.  `wholeProgram` is the capture of
// mode 3 (used only for that mode).
std::unique_ptr<QMimeData> PictureMimeData(ScaleT& plane, OutputMode mode, const QImage& wholeProgram,
                                           bool bitmapOnly);

// CopyClipBoard(mode) with the windows of mode 3 and the mouse and keys as
// they are held now.
void CopyClipBoard(ScaleT& plane, OutputMode mode, QWidget* graphWindow, QWidget* dataPanel);

// CopyFlash: the copy tool button shows pressed for 100 ms around the copy.
void CopyFlash(ScaleT& plane, OutputMode mode, QAbstractButton& copyButton, QWidget* graphWindow,
               QWidget* dataPanel);

} // namespace veltar
