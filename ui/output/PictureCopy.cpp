/*
 * Builds the clipboard contents for each output mode. The raster modes give the capture of layer 0
 * or the whole program. The vector modes give a bitmap rendering, SVG and an enhanced metafile, or
 * the bitmap only. OutputColourScope switches to monochrome colours for as long as a vector
 * picture is drawn. CopyFlash wraps CopyClipBoard with a short pressed look on the copy button.
 */
#include "ui/output/PictureCopy.h"

#include "plot/pipeline/ScaleT.h"
#include "plot/pipeline/VectorPicture.h"
#include "ui/CaptureHiding.h"
#include "ui/PictureFiles.h"
#include "ui/output/PictureOutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace veltar {

namespace {

constexpr int kFlashMs = 100;

// The SVG is written into an in-memory buffer instead of a file.
QByteArray SvgBytes(ScaleT& plane) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WritePicture(plane, PictureFormat::Svg, buffer);
    return buffer.data();
}

} // namespace

QImage CaptureWholeProgram(QWidget& graphWindow, QWidget& dataPanel) {
    // The lambda's scope ends the CaptureHiding before the data panel is grabbed, so only the
    // graph window's grab is affected.
    const QImage graph = [&graphWindow] {
        const CaptureHiding autoHidden(graphWindow);
        return graphWindow.grab().toImage();
    }();
    const QImage panel = dataPanel.grab().toImage();
    // A graph of 800 x 600 and a panel of 300 x 700 give 1100 x 700, and the white fill shows
    // below the graph.
    QImage whole(graph.width() + panel.width(), std::max(graph.height(), panel.height()),
                 QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    painter.drawImage(0, 0, graph);
    painter.drawImage(graph.width(), 0, panel);
    return whole;
}

QImage VectorBitmap(ScaleT& plane, OutputMode mode, int width) {
    const OutputColourScope colours(mode == OutputMode::HighQualityMonochrome);
    // The factor is ceil(width / VHigh), at least 1, and VHigh is floored at 1 to avoid dividing
    // by zero. For example, 4000 / 1280 gives 4.
    const int factor = std::max(1, int(std::ceil(double(width) / std::max(plane.x.VHigh, 1))));
    QImage picture(VectorPictureSize(plane, factor), QImage::Format_RGB32);
    picture.fill(Qt::white);
    GetMetaData(plane, picture, factor, GridFor(mode));
    // The height keeps the rendered aspect. A 5120 x 3200 picture at width 4000 gives 2500, never
    // less than 1.
    const int height = std::max(1, int(std::lround(double(picture.height()) / picture.width() * width)));
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::unique_ptr<QMimeData> PictureMimeData(ScaleT& plane, OutputMode mode, const QImage& wholeProgram,
                                           bool bitmapOnly) {
    auto data = std::make_unique<QMimeData>();
    if (!IsVectorMode(mode)) {
        data->setImageData(mode == OutputMode::WholeProgram ? wholeProgram : CaptureImage(plane));
        return data;
    }
    data->setImageData(VectorBitmap(plane, mode, kCopyBitmapWidth));
    if (bitmapOnly) return data;
    // The colour scope inside VectorBitmap has ended by now, so it is taken again for the SVG and
    // the metafile.
    const OutputColourScope colours(mode == OutputMode::HighQualityMonochrome);
    data->setData(QStringLiteral("image/svg+xml"), SvgBytes(plane));
    // The keys held now choose the metafile resolution, and Alt asks for a white ground.
    const QByteArray emf =
        MetafileBytes(plane, CurrentMetafileResolution(plane, QGuiApplication::queryKeyboardModifiers()),
                      GridFor(mode), QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier);
    // Empty bytes mean the metafile could not be made, and then the EMF format is left out.
    if (!emf.isEmpty()) data->setData(QStringLiteral("image/emf"), emf);
    return data;
}

void CopyClipBoard(ScaleT& plane, OutputMode mode, QWidget* graphWindow, QWidget* dataPanel) {
    const QImage whole = mode == OutputMode::WholeProgram && graphWindow && dataPanel
                             ? CaptureWholeProgram(*graphWindow, *dataPanel)
                             : QImage();
    // Holding the right button gives only the bitmap.
    const bool bitmapOnly = QApplication::mouseButtons() & Qt::RightButton;
    // The clipboard takes ownership of the released QMimeData.
    QApplication::clipboard()->setMimeData(PictureMimeData(plane, mode, whole, bitmapOnly).release());
}

void CopyFlash(ScaleT& plane, OutputMode mode, QAbstractButton& copyButton, QWidget* graphWindow,
               QWidget* dataPanel) {
    copyButton.setDown(true);
    CopyClipBoard(plane, mode, graphWindow, dataPanel);
    // A timer, not a nested loop, ends the pressed look.
    QTimer::singleShot(kFlashMs, &copyButton, [button = QPointer<QAbstractButton>(&copyButton)] {
        if (button) button->setDown(false);
    });
}

} // namespace veltar
