#pragma once
// The options dialog's values: a copy of every option the dialog shows, taken
// from the drawing, edited in the dialog, and put back as one committed
// change (one undo snapshot, everything drawn again).

#include "document/AxisState.h"
#include "document/Options.h"
#include "engine/evaluation/EngineSettings.h"

#include <cstdint>

namespace veltar {

class DocumentController;
class ScaleT;
struct ChangeTracking;

// What is drawn of one axis.
struct AxisParts {
    bool AxesVisible = true;
    bool ScaleVisible = true;
    bool SvalueVisible = true;
    bool ScaleGuideVisible = true;
    bool Scalesubvisible = false;
    bool operator==(const AxisParts&) const = default;
};

struct OptionValues {
    EngineSettings engine;
    DocumentOptions options;
    PlaneState plane;
    std::uint8_t AxisStyle = 0;
    AxisParts x;
    AxisParts y;
};

OptionValues CurrentOptionValues(const ScaleT& plane);
// Puts `values` into the drawing and marks everything changed.  When an
// engine setting that the compiler reads changed (ThetaMode), every
// expression is compiled again by reading the drawing back from its text.
void PutOptionValues(const OptionValues& values, ScaleT& plane, ChangeTracking& marks);
// The dialog's "O K": nothing when nothing changed, else one commit.
void CommitOptionValues(DocumentController& controller, const OptionValues& values);

// The list items of the dialog and the values they stand for.
// Mesh type: "実線", "濃実線", "点線", "格子点" are psmesh 0, 3, 2, 1.
int MeshTypeItem(int psmesh);
int PsmeshOfItem(int item);
// Axis width pictures 0..5: AxisStyle = item / 3, width number = item % 3 + 1.
int AxisWidthItem(int axisStyle, int widthNumber);
int AxisStyleOfItem(int item);
int AxisWidthOfItem(int item);
// Computation density of relations: "1/1", "1/2", "1/4", "1/8" are ScanWidth 1, 2, 4, 8.
int ScanWidthItem(int scanWidth);
int ScanWidthOfItem(int item);

} // namespace veltar
