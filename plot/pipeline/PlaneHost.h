#pragma once
// The calls the drawing pipeline makes upward, to the windows and the script
// runtime.  The document controller implements it; until one is installed,
// and in tests, the default host below applies: nothing is read, run or
// shown, no script runs, no file is loading and nothing is dragged.

#include <QPainter>

namespace veltar {

class ScaleT;

class PlaneHost {
public:
    virtual ~PlaneHost() = default;

    // Before a drawing computes anything: parameter values typed but not yet
    // applied in the data panel become the parameters' values.
    virtual void readParameters(ScaleT&) {}
    // The script blocks bound to the names that changed run (never while a
    // script runs or a file is being read).
    virtual void runTriggeredScripts(ScaleT&) {}
    // A drawing has composed layer 0; `objectsChanged` tells whether values
    // the panels show may have changed.
    virtual void drawingFinished(ScaleT&, bool objectsChanged) {}
    // The background picture and the free-hand strokes over the composed
    // picture (layer 0 on screen, or the vector picture's canvas).
    virtual void drawOverlays(ScaleT&, QPainter&) {}
    // The note stickers shown on the graph, drawn over a picture that leaves
    // the program (the window shows them as widgets of its own).
    virtual bool showsStickers() const { return false; }
    virtual void drawStickers(ScaleT&, QPainter&) {}
    // The marks of the parameters that changed are cleared after a drawing.
    virtual void clearParameterMarks(ScaleT&) {}
    // A replay of the stored afterimages has drawn `percent` of its frames
    // (0..100; the event loop does not run meanwhile); then it ended.
    virtual void replayProgress(int percent) {}
    virtual void replayEnded() {}

    // True while a script runs: a drawing requested then is honoured even
    // while another drawing runs.
    virtual bool scriptRunning() const { return false; }
    virtual bool loadingFile() const { return false; }
    // True while the mouse is held down in a drag that has already begun.
    virtual bool dragging() const { return false; }
};

// The host in force; the default host when none is installed.
PlaneHost& Host();
// Installs `host` (not owned; must outlive its use); nullptr restores the default.
void SetPlaneHost(PlaneHost* host);

} // namespace veltar
