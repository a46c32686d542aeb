/*
 * Turns the drawing into picture files or bytes. It makes raster captures of layer 0 with the
 * stickers drawn on, and it draws the vector picture into a temporary enhanced metafile that is
 * read back as bytes. SaveBmp dispatches on the lower-cased extension: raster formats go through
 * WriteRasterPicture, metafiles through WriteMetafile, and SVG and PDF through WritePicture. Every
 * write goes through QSaveFile and commits only when the whole write succeeded.
 */
#include "ui/output/PictureOutput.h"

#include "plot/pipeline/PlaneHost.h"
#include "plot/pipeline/ScaleT.h"
#include "plot/pipeline/VectorPicture.h"
#include "ui/PictureFiles.h"
#include "ui/output/EmfPaintDevice.h"
#include "ui/output/GifWriter.h"
#include "ui/output/PngWriter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QTemporaryDir>

namespace veltar {

namespace {

constexpr int kJpegQuality = 100;

// Empty bytes, which come from a failed metafile, count as failure and leave no file behind. A
// short write also fails before commit.
bool SaveBytes(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.commit();
}

} // namespace

QImage CaptureImage(ScaleT& plane) {
    // QImage's implicit sharing makes the painter detach, so the stickers land on the copy and not
    // on layer 0.
    QImage image = plane.GraphLayers[0].convertToFormat(QImage::Format_RGB32);
    if (Host().showsStickers()) {
        QPainter painter(&image);
        Host().drawStickers(plane, painter);
    }
    return image;
}

MetafileResolution CurrentMetafileResolution(const ScaleT& plane, Qt::KeyboardModifiers held) {
    // Without a primary screen, an empty size is passed to the resolution rule.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return ChooseMetafileResolution(screen ? screen->size() : QSize(), plane.x.VHigh, held);
}

bool WriteMetafile(ScaleT& plane, const QString& fileName, const MetafileResolution& resolution,
                   GridOutput grid, bool whiteGround) {
    return SaveBytes(fileName, MetafileBytes(plane, resolution, grid, whiteGround));
}

QByteArray MetafileBytes(ScaleT& plane, const MetafileResolution& resolution, GridOutput grid,
                         bool whiteGround) {
    // libUEMF writes to a named file; the picture is drawn there first and
    // given its resolution as bytes.
    QTemporaryDir folder;
    if (!folder.isValid()) return {};
    const QString path = folder.filePath(QStringLiteral("picture.emf"));
    {
        EmfPaintDevice device(path, VectorPictureSize(plane, resolution.factor), 96);
        GetMetaData(plane, device, resolution.factor, grid, whiteGround);
        if (!device.ok()) return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    // The dpi is written into the metafile's header, and a failure there gives empty bytes.
    if (!SetPictureResolution(bytes, resolution.dpi, resolution.dpi)) return {};
    return bytes;
}

bool WriteRasterPicture(const QImage& image, const QString& extension, QIODevice& device) {
    if (extension == u".gif") return WriteGif(image, device);
    if (extension == u".png") return WritePng(image, device);
    if (extension == u".bmp") return image.save(&device, "BMP");
    // Both ".jpeg" and ".jpg" reach this JPEG branch, as does any extension not checked above.
    return image.save(&device, "JPEG", kJpegQuality);
}

bool IsRasterPictureExtension(const QString& extension) {
    for (const char* known : {".png", ".jpeg", ".jpg", ".gif", ".bmp"})
        if (extension == QLatin1String(known)) return true;
    return false;
}

// "Pic.PNG" gives ".png" whatever the filter. "pic" with the filter ".PNG" also gives ".png".
QString PictureExtension(const QString& fileName, const QString& filterExtension) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? filterExtension.toLower() : u'.' + suffix.toLower();
}

bool SaveBmp(ScaleT& plane, const QString& fileName, const QString& filterExtension) {
    const QString extension = PictureExtension(fileName, filterExtension);
    const QString suffix = QFileInfo(fileName).suffix();
    // A name with no suffix gets the extension appended, and a name with a suffix is used as it
    // is.
    const QString target = suffix.isEmpty() ? fileName + extension : fileName;
    if (IsRasterPictureExtension(extension)) {
        QSaveFile file(target);
        return file.open(QIODevice::WriteOnly) && WriteRasterPicture(CaptureImage(plane), extension, file) &&
               file.commit();
    }
    // Both metafile extensions are written as EMF, and the resolution ignores any keys held.
    if (extension == u".emf" || extension == u".wmf")
        return WriteMetafile(plane, target, CurrentMetafileResolution(plane, Qt::NoModifier));
    if (extension == u".svg" || extension == u".pdf") {
        QSaveFile file(target);
        return file.open(QIODevice::WriteOnly) &&
               WritePicture(plane, extension == u".svg" ? PictureFormat::Svg : PictureFormat::Pdf, file) &&
               file.commit();
    }
    // An unknown extension writes nothing.
    return false;
}

} // namespace veltar
