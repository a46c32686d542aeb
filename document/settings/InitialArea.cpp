/*
 * Reads the starting ranges and pixel sizes of both axes from the settings and rejects the whole
 * set when any value is unusable. It copies the result into a document's axes and derives the
 * stored aspect and the ratio of the pixel sizes.
 */
#include "document/settings/InitialArea.h"

#include "document/Document.h"
#include "document/settings/SettingsKeys.h"
#include "document/settings/SettingsValues.h"

namespace veltar {

namespace {

constexpr std::int32_t kMaxStoredSize = 1 << 20;

bool Usable(const InitialArea& a) {
    return a.xHigh > a.xLow && a.yHigh > a.yLow && a.xVHigh >= 1 && a.yVHigh >= 1;
}

void ReadAxisArea(const QSettings& settings, const QString& group, double& low, double& high,
                  std::int32_t& size) {
    high = ReadReal(settings, group + "High", high);
    low = ReadReal(settings, group + "Low", low);
    // Read with the bounds 0 and 2^20. Usable then requires at least 1 pixel.
    size = ReadInt(settings, group + "VHigh", size, 0, kMaxStoredSize);
}

void ApplyAxisArea(AxisState& axis, double low, double high, std::int32_t size) {
    axis.Low = low;
    axis.High = high;
    axis.VHigh = size;
}

} // namespace

double InitialArea::StoredAspect() const {
    // With the defaults this is 10 × 800 / 800 / 10 = 1.
    return (yHigh - yLow) * xVHigh / yVHigh / (xHigh - xLow);
}

double InitialArea::SizeRatio() const {
    return double(yVHigh) / xVHigh;
}

InitialArea LoadInitialArea(const QSettings& settings) {
    InitialArea area;
    ReadAxisArea(settings, settingskeys::kScaleX, area.xLow, area.xHigh, area.xVHigh);
    ReadAxisArea(settings, settingskeys::kScaleY, area.yLow, area.yHigh, area.yVHigh);
    // One bad value discards all six values, so the ranges and sizes never come from a mix of
    // stored values and defaults.
    return Usable(area) ? area : InitialArea{};
}

void ApplyInitialArea(const InitialArea& area, Document& document) {
    ApplyAxisArea(document.xAxis, area.xLow, area.xHigh, area.xVHigh);
    ApplyAxisArea(document.yAxis, area.yLow, area.yHigh, area.yVHigh);
}

} // namespace veltar
