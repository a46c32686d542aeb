/*
 * Reports a fixed-size canvas to Qt and hands every painter to the single EmfPaintEngine it owns;
 * that engine builds the file, and ok forwards the engine's result.
 */
#include "ui/output/EmfPaintDevice.h"

#include "ui/output/EmfPaintEngine.h"

namespace veltar {

EmfPaintDevice::EmfPaintDevice(const QString& fileName, QSize size, int dpi)
    : fileName_(fileName), size_(size), dpi_(dpi), engine_(std::make_unique<EmfPaintEngine>(*this)) {}

EmfPaintDevice::~EmfPaintDevice() = default;

QPaintEngine* EmfPaintDevice::paintEngine() const {
    return engine_.get();
}

bool EmfPaintDevice::ok() const {
    return engine_->ok();
}

// Physical size is derived from units and dpi: 960 units at 96 dpi report 254 mm. Colour depth is
// fixed at 24 bits.
int EmfPaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return int(size_.width() * 25.4 / dpi_);
    case PdmHeightMM:
        return int(size_.height() * 25.4 / dpi_);
    case PdmNumColors:
        return 0x7FFFFFFF;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi_;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace veltar
