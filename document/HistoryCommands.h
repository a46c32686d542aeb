#pragma once
// The undo and redo commands of the document and of the drawing area, as the
// windows bind them to their menu items, buttons and keys.  The windows take
// part through DocumentHooks: dragInProgress, historiesChanged,
// documentRestored and areaRestored.

namespace veltar {

// Records the document after a change (UndoRing); nothing during a drag.
void PushUndo();
// One step back.  From the newest state the current document is recorded
// first and dropped again, so that redo can return to it; then the previous
// snapshot is read.  At the start of the history the current state is read
// again (the document does not change).
void UndoDocument();
// One step forward when there is one; otherwise nothing.
void RedoDocument();
// Empties the document history (a new or opened document).
void ClearUndo();

// Records the drawing area before a change (AreaHistory); nothing during a
// drag.  `once` marks the records of a window resize: of consecutive calls
// with `once` only the first records.
void PushArea(bool once);
// One step back, recording the current area first when it is the newest.
void UndoArea();
// One step forward (the area is set again also at the end of the history).
void RedoArea();
// Empties the area history and forgets the previous `once`.
void ClearArea();

} // namespace veltar
