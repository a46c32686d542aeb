#pragma once
// An enhanced-metafile (EMF) canvas: everything QPainter draws on it becomes
// EMF records written with libUEMF into a file.  Lines, polygons and paths
// (curves and text as their outlines), solid, hatched and 8 x 8 pattern
// brushes, geometric pens with their caps, joins and dashes, the pen modes
// copy, mask (RasterOp_SourceAndDestination) and XOR, rectangular clips and
// images.  Coordinates are 32-bit device units; one unit measures 1/dpi inch.

#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

namespace veltar {

class EmfPaintEngine;

class EmfPaintDevice : public QPaintDevice {
public:
    // The picture is `size` units; `dpi` units make one inch.  The file is
    // written when the painter on this device ends.
    EmfPaintDevice(const QString& fileName, QSize size, int dpi);
    ~EmfPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    QSize size() const { return size_; }
    int dpi() const { return dpi_; }
    const QString& fileName() const { return fileName_; }
    // False when the file could not be written.
    bool ok() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QString fileName_;
    QSize size_;
    int dpi_;
    std::unique_ptr<EmfPaintEngine> engine_;
};

} // namespace veltar
