/*
 * Takes a copy of the options the options dialog shows: engine settings, document options, plane,
 * axis style, and the visible parts of each axis. It writes such a copy back into the drawing, and
 * commits it as one change only when it differs from the current values. The file also maps the
 * dialog's list items to option values and back, clamping bad items.
 */
#include "ui/options/OptionValues.h"

#include "document/Document.h"
#include "document/DocumentText.h"
#include "plot/axes/AxisColours.h"
#include "plot/pipeline/ChangeTracking.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

#include <algorithm>
#include <array>

namespace veltar {

namespace {

constexpr std::array<int, 4> kMeshTypes{0, 3, 2, 1};
constexpr std::array<int, 4> kScanWidths{1, 2, 4, 8};

AxisParts PartsOf(const AxisState& axis) {
    return {axis.AxesVisible, axis.ScaleVisible, axis.SvalueVisible, axis.ScaleGuideVisible,
            axis.Scalesubvisible};
}

void PutParts(const AxisParts& parts, AxisState& axis) {
    axis.AxesVisible = parts.AxesVisible;
    axis.ScaleVisible = parts.ScaleVisible;
    axis.SvalueVisible = parts.SvalueVisible;
    axis.ScaleGuideVisible = parts.ScaleGuideVisible;
    axis.Scalesubvisible = parts.Scalesubvisible;
}

// Two value sets are equal when all six fields compare equal.
bool SameValues(const OptionValues& a, const OptionValues& b) {
    return a.engine == b.engine && a.options == b.options && a.plane == b.plane &&
           a.AxisStyle == b.AxisStyle && a.x == b.x && a.y == b.y;
}

// Compiles every expression again under the current engine settings: the
// drawing is written into its text and read back, as an undo step does.
// The two options the text does not keep are carried over.
void CompileAgain() {
    Document& d = TheDocument();
    const bool draggableView = d.options.DraggableView;
    const std::int32_t repeatInterval = d.options.PrmRepeatInterval;
    TstringData text;
    WriteDocument(text);
    ReadDocument(text);
    d.options.DraggableView = draggableView;
    d.options.PrmRepeatInterval = repeatInterval;
}

} // namespace

OptionValues CurrentOptionValues(const ScaleT& plane) {
    const Document& d = TheDocument();
    return {Settings(), d.options, d.plane, plane.AxisStyle, PartsOf(d.xAxis), PartsOf(d.yAxis)};
}

void PutOptionValues(const OptionValues& values, ScaleT& plane, ChangeTracking& marks) {
    Document& d = TheDocument();
    // Must be computed before Settings() is overwritten, since afterwards both sides would be
    // equal.
    const bool compileAgain = values.engine.ThetaMode != Settings().ThetaMode;
    // The current value survives the assignment of the dialog's engine settings.
    const bool horizontalIsTheta = Settings().HorizontalIsTheta; // follows the axis, not an option
    Settings() = values.engine;
    Settings().HorizontalIsTheta = horizontalIsTheta;
    d.options = values.options;
    // Keeps a stored arc size within kMinArcSize..kMaxArcSize, whatever the dialog sent.
    d.options.ArcSize = std::clamp(d.options.ArcSize, kMinArcSize, kMaxArcSize);
    SetMeshColorNo(values.options.MeshColorNo);
    d.plane = values.plane;
    plane.SetAxiswidth(values.plane.FAxisWidth);
    plane.AxisStyle = values.AxisStyle;
    PutParts(values.x, d.xAxis);
    PutParts(values.y, d.yAxis);
    // Runs after every value has been put, so the text it writes carries the new settings.
    if (compileAgain) CompileAgain();
    marks.EverythingChanged();
}

void CommitOptionValues(DocumentController& controller, const OptionValues& values) {
    // Compared against freshly read values; when nothing differs, no commit and no undo snapshot
    // is made.
    if (SameValues(values, CurrentOptionValues(controller.plane()))) return;
    controller.commit(kEverything, [&](ChangeTracking& marks) {
        PutOptionValues(values, controller.plane(), marks);
        return true;
    });
}

// Example: psmesh 3 gives item 1 and psmesh 2 gives item 2. An unknown psmesh gives item 0.
int MeshTypeItem(int psmesh) {
    const auto at = std::find(kMeshTypes.begin(), kMeshTypes.end(), psmesh);
    return at == kMeshTypes.end() ? 0 : int(at - kMeshTypes.begin());
}

int PsmeshOfItem(int item) {
    return kMeshTypes[std::size_t(std::clamp(item, 0, 3))];
}

// Example: style 1 and width 2 give 1·3+2−1 = 4, and back, 4/3 = 1 and 4%3+1 = 2.
int AxisWidthItem(int axisStyle, int widthNumber) {
    return std::clamp(axisStyle, 0, 1) * 3 + std::clamp(widthNumber, 1, 3) - 1;
}

int AxisStyleOfItem(int item) {
    return std::clamp(item, 0, 5) / 3;
}

int AxisWidthOfItem(int item) {
    return std::clamp(item, 0, 5) % 3 + 1;
}

int ScanWidthItem(int scanWidth) {
    const auto at = std::find(kScanWidths.begin(), kScanWidths.end(), scanWidth);
    // An unknown scan width selects item 2, that is ScanWidth 4.
    return at == kScanWidths.end() ? 2 : int(at - kScanWidths.begin());
}

int ScanWidthOfItem(int item) {
    return kScanWidths[std::size_t(std::clamp(item, 0, 3))];
}

} // namespace veltar
