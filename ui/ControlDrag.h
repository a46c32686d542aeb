#pragma once
// Controls carried by drag and drop from the data panel onto the graph
// window's drawing area: a note sticker (by its number) or, with Alt held, a
// parameter row (by its parameter slot).

#include <QString>

class QMimeData;

namespace veltar {

enum class DraggedControl { Sticker, ParameterRow };

// New drag data for control n of `kind` (the caller's drag takes ownership).
QMimeData* DraggedControlData(DraggedControl kind, int n);
// The number of the control of `kind` that `data` carries, 0 when it
// carries none.
int DraggedNumber(const QMimeData* data, DraggedControl kind);

} // namespace veltar
