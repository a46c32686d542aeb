/*
 * Implements undo and redo for two histories: the document, kept as document-text snapshots in
 * UndoRing, and the drawing area, kept as area records in AreaHistory. A snapshot is made by
 * writing the document into DocumentText and restored by reading that text back. After each step
 * the hooks tell the windows what was restored and that the histories changed.
 */
#include "document/HistoryCommands.h"

#include "document/AreaHistory.h"
#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/DocumentText.h"
#include "document/UndoRing.h"

namespace veltar {

namespace {

void ApplySnapshot() {
    ReadDocument(TheDocument().DocumentText);
    Hooks().documentRestored();
    Hooks().historiesChanged();
}

struct AreaSize {
    std::int32_t width;
    std::int32_t height;
};

// The area size is taken from the VHigh of the x and y axes.
AreaSize CurrentAreaSize() {
    const Document& d = TheDocument();
    return {d.xAxis.VHigh, d.yAxis.VHigh};
}

// areaRestored gets true only when the width or the height differs from the size captured before
// the undo or redo.
void ApplyArea(AreaSize before) {
    const AreaSize after = CurrentAreaSize();
    Hooks().areaRestored(after.width != before.width || after.height != before.height);
    Hooks().historiesChanged();
}

} // namespace

void PushUndo() {
    if (Hooks().dragInProgress()) return;
    Document& d = TheDocument();
    WriteDocument(d.DocumentText);
    UndoRing().push(d.DocumentText);
    Hooks().historiesChanged();
}

void UndoDocument() {
    TstringData& text = TheDocument().DocumentText;
    // At the newest state the current document is pushed and popped again so that redo can return
    // to it; the second Pop then reaches the previous snapshot.
    if (!UndoRing().CanGoFward()) {
        PushUndo();
        UndoRing().Pop(text);
    }
    UndoRing().Pop(text);
    ApplySnapshot();
}

void RedoDocument() {
    if (!UndoRing().CanGoFward()) return;
    UndoRing().GetNextData(TheDocument().DocumentText);
    ApplySnapshot();
}

void ClearUndo() {
    UndoRing().Clear();
    Hooks().historiesChanged();
}

void PushArea(bool once) {
    TBackUpArea& history = AreaHistory();
    if (Hooks().dragInProgress()) return;
    // A run of resize pushes records only its first call, until a push with once false resets the
    // flag.
    if (once && history.previousPushOnce) return;
    history.push(CurrentAreaRecord());
    history.previousPushOnce = once;
    Hooks().historiesChanged();
}

void UndoArea() {
    const AreaSize before = CurrentAreaSize();
    TBackUpArea& history = AreaHistory();
    TAreaRecord record;
    if (!history.CanGoFward()) {
        PushArea(false);
        history.Pop(record);
    }
    // The record is stored only when Pop yields one, but ApplyArea runs in either case.
    if (history.Pop(record)) StoreAreaRecord(record);
    ApplyArea(before);
}

void RedoArea() {
    const AreaSize before = CurrentAreaSize();
    TAreaRecord record;
    if (AreaHistory().GetNextData(record)) StoreAreaRecord(record);
    ApplyArea(before);
}

void ClearArea() {
    AreaHistory().Clear();
    // After a new or opened document the first resize records again.
    AreaHistory().previousPushOnce = false;
    Hooks().historiesChanged();
}

} // namespace veltar
