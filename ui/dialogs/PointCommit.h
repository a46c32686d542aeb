#pragma once
// Storing a point definition (slots 1..22) through the document controller,
// as the point dialog's OK, "削除" and cancel do: one undo snapshot, the
// figures of a deleted point, the point's afterimages when its shape
// changed, the change marks and a redraw.

#include "engine/evaluation/DocumentSlots.h"
#include "ui/controller/Changes.h"

namespace veltar {

class DocumentController;
struct ChangeTracking;

// What a point's commit reports to the windows.
inline constexpr Changes kPointChanges =
    Change::Definitions | Change::Styles | Change::Figures | Change::Parameters;

// Whether afterimages of a point survive `after` replacing `before`: the
// kind is the same, a curve keeps its expressions, range, step and letter,
// and a fixed (not draggable) point, circle or line keeps its position (a
// circle also its radius).
bool KeepsPointAfterimages(const TPointFunction& before, const TPointFunction& after);

// Stores `definition` in `slot` and names what changed on `marks`: the
// document's part of CommitPoint, for callers that change more in the same
// action.  A synchronised curve gives its step to the global parameter of
// its letter.
void StorePoint(int slot, const TPointFunction& definition, ChangeTracking& marks);

// CommitPoint: stores `definition` in `slot` as one recorded action.  Kind 0
// deletes: every connected figure through the point goes, the computed value
// becomes blank and the caption the slot's letter.
bool CommitPoint(DocumentController& controller, int slot, const TPointFunction& definition);

// The styles of `from` (colours, widths, interior, line and point styles,
// caption, label position) shown at once on the defined
// point `slot`, unrecorded: the dialog's preview, which cancel takes back.
void PreviewPointStyle(DocumentController& controller, int slot, const TPointFunction& from);

} // namespace veltar
