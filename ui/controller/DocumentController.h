#pragma once
// The one road for every change of the drawing.  Windows, dialogs and the
// script runtime never write the document or run the drawing pipeline
// themselves: they hand the controller an edit, and it
//   1. applies the edit (an edit may refuse: then nothing happens),
//   2. records one undo snapshot per user action where the program records
//      one (a committed definition, property, rename, deletion; a whole drag
//      or a held step button is one action, never one per mouse move;
//      parameter steps and script commands are not recorded),
//   3. sets the named change marks of the plane (ChangeTracking),
//   4. asks for one coalesced drawing on a zero-delay timer, and
//   5. tells the windows through its signals.
// The drawing itself is ScaleT::SetScales (plot/pipeline/ScaleT.h): its
// stage list runs from the change marks to the pixels of layer 0.
//
// The controller also implements every upward interface of the lower layers
// (the document's hooks, the evaluator's host, the plane's host) through
// ControllerHost, and forwards what only a window knows to the Participants
// the windows register.  There is one controller in the program; tests make
// their own (it installs itself on construction and uninstalls on
// destruction).

#include "document/DocumentHooks.h"
#include "document/FileMessages.h"
#include "document/TstringData.h"
#include "engine/values/Extended.h"
#include "ui/controller/Changes.h"
#include "ui/controller/MouseMode.h"

#include <QObject>
#include <QPainter>
#include <QSize>
#include <QTimer>

#include <functional>
#include <memory>

namespace veltar {

class ScaleT;
struct ChangeTracking;
struct Document;
struct TpointE;
class ControllerHost;

class DocumentController : public QObject {
    Q_OBJECT

public:
    explicit DocumentController(QObject* parent = nullptr);
    ~DocumentController() override;
    DocumentController(const DocumentController&) = delete;
    DocumentController& operator=(const DocumentController&) = delete;

    // The coordinate plane; its layer 0 is the picture the graph window shows.
    ScaleT& plane() const;
    const Document& document() const;

    // --- edits ---
    // An edit changes the document's records and names what it changed on
    // `marks` (ParameterChanged, DefinitionChanged, PointMoved, …); it returns
    // false to refuse (a compile error, a circular definition): then the
    // document is expected unchanged and nothing is recorded or drawn.
    using Edit = std::function<bool(ChangeTracking& marks)>;
    // A committed user action: recorded for undo (once at the end when inside
    // a gesture), marks the document modified, draws.
    bool commit(Changes what, const Edit& edit);
    // The same without an undo snapshot and without the modified mark
    // (parameter steps, script commands, what the histories do not record).
    bool apply(Changes what, const Edit& edit);

    // A gesture groups the edits of one user action that lasts (a drag, a
    // held button): its edits are drawn as they come (relations scanned
    // coarsely), and one undo snapshot is recorded at endGesture when a
    // committed edit happened inside it; a drawing in full follows.
    // While a gesture runs, area changes are not recorded either.
    void beginGesture();
    void endGesture();
    bool inGesture() const { return gestureDepth_ > 0; }

    // A parameter's value (slots 1..14), unrecorded.
    void setParameterValue(int slot, Extended value);

    // --- the drawing area ---
    // Both ranges (Low < High, else false and nothing changes); the previous
    // area is recorded in the area history (not inside a gesture).
    bool setArea(Extended xLow, Extended yLow, Extended xHigh, Extended yHigh);
    // Scales the area by kx, ky about the world point (px, py), recorded.
    void zoom(Extended kx, Extended ky, Extended px, Extended py);
    // The drawing area takes a size in pixels and keeps the document's ranges
    // (an opened project, the command line's export).
    void setViewSize(int width, int height);
    // The window's box gives the drawing area `area` pixels: with the option
    // AreaFixed the ranges stay, otherwise the scales and centres stay.
    // False, changing nothing, when the area has that size already.
    bool resizeDrawingArea(QSize area);

    // --- histories ---
    void undo();
    void redo();
    void undoArea();
    void redoArea();
    bool canUndo() const;
    bool canRedo() const;
    bool canUndoArea() const;
    bool canRedoArea() const;

    // --- files ---
    // A new drawing (the initialise command): the document, the afterimages
    // and both histories are reset.  The caller has asked about unsaved work.
    void newDocument();
    // Opens a project; its messages are in the result (the caller shows
    // them).  On success the windows get documentReplaced.
    FileResult openProject(const QString& fileName);
    // Saves under the project's path (false in `ok` when it has none).
    FileResult saveProject();
    // Saves under `fileName` (".vlt" is added when missing) and makes it the
    // project's path.
    FileResult saveProjectAs(const QString& fileName);
    bool isModified() const;
    // The project's file name for captions: its base name, or "" for a new one.
    QString projectName() const;

    // --- drawing ---
    // One drawing on the next turn of the event loop, however many requests
    // come before it.
    void requestRedraw();
    // Draws now when a drawing is pending (scripts' Draw command, tests,
    // export); `force` draws also when nothing is pending.
    void redrawNow(bool force = false);
    bool redrawPending() const { return redrawTimer_.isActive(); }
    int drawCount() const;

    // Compiles the scripts of `noteText` through the script participant,
    // which shows a failing block's messages and refreshes the script
    // buttons; false when a block failed (true without a participant).
    bool compileScripts(const TextLines& noteText);

    // A project is being read (no script is triggered meanwhile).
    bool loadingFile() const { return loading_; }
    // The graph window: the mouse was released on the drawing after an
    // object drag or a plain click (not after a zoom, plot or interval
    // drag): the mouse-up scripts run.
    void graphMouseReleased() {
        if (participants_.runMouseUpScripts) participants_.runMouseUpScripts();
    }

    // --- the graph window's mouse mode, which other windows follow ---
    MouseMode mouseMode() const { return mouseMode_; }
    void setMouseMode(MouseMode mode);

    // --- what only the windows and the script runtime know ---
    struct Participants {
        // The data panel: parameter values typed but not yet applied.
        std::function<void()> readParameters;
        // The script runtime: blocks bound to the changed names; running.
        std::function<void(ChangeTracking&)> runTriggeredScripts;
        std::function<bool()> scriptRunning;
        // The note window's scripts compiled from the note text (false when
        // a block does not compile; the runtime shows its own message).
        std::function<bool(const TextLines& noteText)> compileScripts;
        // The graph window: background, free-hand strokes, stickers over the picture.
        std::function<void(ScaleT&, QPainter&)> drawOverlays;
        // The note stickers shown on the graph, over pictures that leave the program.
        std::function<void(ScaleT&, QPainter&)> drawStickers;
        // The graph window: the drag test of a point slot 1..22 (position, radius).
        std::function<PointDragFlags(int slot)> pointDragFlags;
        // The graph window: the mouse in world coordinates and its primary button.
        std::function<TpointE()> mouseWorld;
        std::function<bool()> primaryButtonUp;
        // The keyboard state polled by expressions and long computations.
        std::function<bool(int keyCode)> keyPressed;
        // The settings: stored options applied over the defaults on a reset.
        std::function<void()> applyStoredOptions;
        // The sound output stops (a new document).
        std::function<void()> stopSound;
        // The script runtime: the blocks marked to run when a drag in the
        // graph window ends (the mouse button is released).
        std::function<void()> runMouseUpScripts;
        // The open point dialog: a click of the graph window in plotting mode
        // on point slot `pointUnder` (0: none) at world (wx, wy); true when
        // the dialog took it (then no point is plotted).
        std::function<bool(int pointUnder, Extended wx, Extended wy)> pointPicked;
        // The open figure dialog: the letter of a vertex picked in the graph
        // window ("x" or "y" for an axis).
        std::function<void(char16_t letter)> vertexPicked;
    };
    Participants& participants() { return participants_; }

signals:
    // A drawing finished; layer 0 of plane() holds the new picture.
    void pictureReady();
    // An edit was applied (also undo, redo and the area's changes).
    void documentChanged(veltar::Changes what);
    // Parameter values changed (steps, scripts, defined parameters recomputed).
    void parametersChanged();
    // The whole document was replaced: a new one, an opened one, an undo step.
    void documentReplaced();
    // The document is about to be reset or replaced: windows that edit a
    // part of it close or drop their copies.
    void documentClosing();
    // The document is about to be written: windows copy the state the file
    // keeps (panel order and folds, sticker places) into the document.
    void documentWriting();
    // The undo or area history changed (enable the menu entries).
    void historiesChanged();
    // The modified mark changed (the caption shows it).
    void modifiedChanged(bool modified);
    void mouseModeChanged(veltar::MouseMode mode);
    // An area undo step changed the size of the drawing area: the graph
    // window fits itself to plane()'s new size.
    void areaSizeRestored();
    // A drawing replays the stored afterimages: `percent` of the frames are
    // drawn (emitted while the event loop does not run); then it ended.
    void replayProgress(int percent);
    void replayEnded();

private:
    friend class ControllerHost;
    bool run(Changes what, const Edit& edit, bool record);
    void setModified(bool modified);
    // The drawing area changed: the windows are told and a drawing follows.
    void areaChanged();
    void afterDocumentRead();
    void drawingFinished(bool objectsChanged);

    std::unique_ptr<ControllerHost> host_;
    Participants participants_;
    QTimer redrawTimer_;
    MouseMode mouseMode_ = MouseMode::Normal;
    int gestureDepth_ = 0;
    bool gestureCommitted_ = false;
    bool loading_ = false;
    bool lastModified_ = false;
};

} // namespace veltar
