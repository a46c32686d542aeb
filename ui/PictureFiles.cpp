#include "ui/PictureFiles.h"

#include "plot/pipeline/ScaleT.h"
#include "plot/pipeline/VectorPicture.h"
#include "ui/output/GifWriter.h"
#include "ui/output/PictureOutput.h"

#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace veltar {

namespace {

// Pixels per inch of a screen of scale 1.
constexpr int kScreenDpi = 96;
constexpr int kVectorDpi = kScreenDpi * kVectorResolutionFactor;
constexpr double kPointsPerInch = 72;

bool WriteSvg(ScaleT& plane, QIODevice& device) {
    const QSize size = VectorPictureSize(plane, kVectorResolutionFactor);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kVectorDpi);
    GetMetaData(plane, svg, kVectorResolutionFactor);
    return true;
}

bool WritePdf(ScaleT& plane, QIODevice& device) {
    const QSize size = VectorPictureSize(plane, kVectorResolutionFactor);
    QPdfWriter pdf(&device);
    pdf.setResolution(kVectorDpi);
    pdf.setCreator(QStringLiteral("VELTAR"));
    // Page sizes are whole points: round up so that the page holds the whole
    // picture, and match exactly (a fuzzy match would pick a paper size).
    const QSize points(int(std::ceil(size.width() * kPointsPerInch / kVectorDpi)),
                       int(std::ceil(size.height() * kPointsPerInch / kVectorDpi)));
    const QPageSize page(points, QString(), QPageSize::ExactMatch);
    if (!pdf.setPageSize(page) || !pdf.setPageMargins(QMarginsF())) return false;
    GetMetaData(plane, pdf, kVectorResolutionFactor);
    return true;
}

} // namespace

bool WritePicture(ScaleT& plane, PictureFormat format, QIODevice& device) {
    switch (format) {
    // The composed picture with the stickers that lie on the graph.
    case PictureFormat::Png:
        return WriteRasterPicture(CaptureImage(plane), QStringLiteral(".png"), device);
    case PictureFormat::Jpeg:
        return WriteRasterPicture(CaptureImage(plane), QStringLiteral(".jpg"), device);
    case PictureFormat::Bmp:
        return WriteRasterPicture(CaptureImage(plane), QStringLiteral(".bmp"), device);
    case PictureFormat::Gif:
        return WriteGif(plane.GraphLayers[0], device);
    case PictureFormat::Emf: {
        const QByteArray bytes = MetafileBytes(plane, CurrentMetafileResolution(plane, Qt::NoModifier));
        return !bytes.isEmpty() && device.write(bytes) == bytes.size();
    }
    case PictureFormat::Svg:
        return WriteSvg(plane, device);
    case PictureFormat::Pdf:
        return WritePdf(plane, device);
    }
    return false;
}

} // namespace veltar
