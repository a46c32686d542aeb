#pragma once
// The ways in which the document calls the layers above it (the plot layer,
// the script compiler, the windows).  Those layers implement DocumentHooks and
// install it with SetDocumentHooks; until then, and in tests, the defaults
// below apply: nothing happens, scripts count as compiled, the draggable flags
// are the stored ones and a picture is accepted when its bytes carry the
// signature of a known picture format.

#include "document/TstringData.h"

#include <QByteArray>
#include <QString>

namespace veltar {

struct PointDragFlags {
    bool position = true; // the point can be dragged by x, y, both, or its curve parameter
    bool radius = true;   // its radius can be dragged
};

class DocumentHooks {
public:
    virtual ~DocumentHooks() = default;

    // --- ResetDocument, in this order ---
    // Closes the point, figure and note windows, resets the calculator, clears
    // the sticker pictures.
    virtual void closeDocumentWindows() {}
    // Empties the data panel's lists, clears the compiled scripts and resets
    // the next-new slot numbers.
    virtual void resetDataPanel() {}
    // Applies the options stored per user over the current ones (called twice
    // by a reset, around the axes' return to their initial state).
    virtual void applyStoredOptions() {}
    // Gives the axes and the plane their derived initial state, re-creates
    // the drawing area and places the windows.
    virtual void resetDisplay() {}
    // Stops any sound that is playing (SetDefault).
    virtual void stopSound() {}

    // --- reading and writing the document text ---
    // Copies the windows' state that the document stores (list order, group
    // positions, sticker places) into the document before it is written.
    virtual void documentWriting() {}
    // The drag test of point slot 1..22 at the moment of writing, and for the
    // marks of draggable points when they are drawn.  A drawing asks it from
    // its own thread while the thread that started the drawing waits, so it
    // reads the document only and touches no window.
    virtual PointDragFlags pointDragFlags(int slot);
    // Rebuilds the script set from the note text; false when a block does not
    // compile (the compiler shows its own messages).
    virtual bool compileScripts(const TextLines& noteText) { return true; }
    // The document has been read: rebuild stickers, re-stack the panel groups,
    // recompute the axes' short captions, refresh the display.
    virtual void documentRead() {}

    // --- project files ---
    // The picture check of the background picture: false when `bytes` are not
    // a readable picture; may re-encode it (then `subtype` becomes "jpeg").
    virtual bool checkPicture(QByteArray& bytes, QString& subtype);
    // Before the afterimage file is written: adds the frame of the current
    // drawing to the afterimage store.
    virtual void recordAfterimage() {}
    // A project and its afterimages have been read and both histories
    // cleared: caption, display (the afterimage store has changed).
    virtual void projectOpened() {}

    // --- the histories ---
    // True while the mouse is held down in the graph window in a drag that is
    // past its first step: nothing is recorded then.
    virtual bool dragInProgress() { return false; }
    // The states of the histories changed: enable the undo, redo, area undo
    // and area redo commands from UndoRing() and AreaHistory().
    virtual void historiesChanged() {}
    // An undo or redo step has read a snapshot into the document: bring the
    // panels, parameters, colour scheme, background, fonts and drawing area
    // up to date as after opening a file.
    virtual void documentRestored() {}
    // An area undo or redo step has written the document's axes: resize the
    // graph window when `sizeChanged`, then set the drawing area to the axes'
    // ranges.
    virtual void areaRestored(bool sizeChanged) {}
};

// The hooks in force; the default hooks when none are installed.
DocumentHooks& Hooks();
// Installs `hooks` (not owned; must outlive its use); nullptr restores the defaults.
void SetDocumentHooks(DocumentHooks* hooks);

} // namespace veltar
