/*
 * Carries out the edit road: run applies an edit, then records an undo snapshot or defers it to
 * the end of a gesture, marks the document modified, emits signals and schedules a drawing. A
 * single-shot timer with zero interval merges redraw requests into one SetScales call. Files,
 * histories and resets go to the document layer's free functions. lastModified_ mirrors the
 * document's flag so modifiedChanged fires only on a transition. The ControllerHost made in the
 * constructor is installed at once and routes the lower layers' callbacks back here.
 */
#include "ui/controller/DocumentController.h"

#include "document/AreaHistory.h"
#include "document/Document.h"
#include "document/HistoryCommands.h"
#include "document/ProjectFile.h"
#include "document/UndoRing.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/controller/ControllerHost.h"
#include "ui/graph/AreaResize.h"

#include <QFileInfo>

namespace veltar {

DocumentController::DocumentController(QObject* parent)
    : QObject(parent), host_(std::make_unique<ControllerHost>(*this)) {
    host_->install();
    redrawTimer_.setSingleShot(true);
    redrawTimer_.setInterval(0);
    // force is required because a single-shot timer is no longer active when its timeout fires;
    // without it redrawNow would return without drawing.
    connect(&redrawTimer_, &QTimer::timeout, this, [this] { redrawNow(true); });
    // Seeded from the document so the first setModified call signals only a real change.
    lastModified_ = TheDocument().DocumentModified;
}

DocumentController::~DocumentController() = default;

ScaleT& DocumentController::plane() const {
    return GraphScale();
}

const Document& DocumentController::document() const {
    return TheDocument();
}

bool DocumentController::commit(Changes what, const Edit& edit) {
    return run(what, edit, true);
}

bool DocumentController::apply(Changes what, const Edit& edit) {
    return run(what, edit, false);
}

bool DocumentController::run(Changes what, const Edit& edit, bool record) {
    // A refused edit returns before anything is recorded, signalled or drawn.
    if (!edit(plane().changes)) return false;
    if (record) {
        // Inside a gesture the snapshot waits; the flag makes endGesture push a single snapshot
        // for the whole gesture.
        if (inGesture())
            gestureCommitted_ = true;
        else
            PushUndo();
        setModified(true);
    }
    // parametersChanged comes before documentChanged when parameters are named.
    if (what.testFlag(Change::Parameters)) emit parametersChanged();
    emit documentChanged(what);
    requestRedraw();
    return true;
}

bool DocumentController::compileScripts(const TextLines& noteText) {
    return host_->compileScripts(noteText);
}

void DocumentController::beginGesture() {
    // Only the outermost begin clears the flag, so nested gestures share it: begin, begin, commit,
    // end, end pushes one snapshot, at the last end.
    if (gestureDepth_++ == 0) gestureCommitted_ = false;
}

void DocumentController::endGesture() {
    // An endGesture with no open gesture is ignored, and inner ends only lower the depth.
    if (gestureDepth_ == 0 || --gestureDepth_ > 0) return;
    if (gestureCommitted_) PushUndo();
    gestureCommitted_ = false;
    // Relations drawn coarsely while the gesture lasted are drawn again in full.
    requestRedraw();
}

void DocumentController::setParameterValue(int slot, Extended value) {
    apply(Change::Parameters, [slot, value](ChangeTracking& marks) {
        Doc().Prm(slot).Value = value;
        marks.ParameterChanged(slot);
        return true;
    });
}

bool DocumentController::setArea(Extended xLow, Extended yLow, Extended xHigh, Extended yHigh) {
    // Equal or reversed bounds are refused before the plane is touched, for example xLow == xHigh.
    if (!(xLow < xHigh) || !(yLow < yHigh)) return false;
    plane().SetAreaplus(xLow, yLow, xHigh, yHigh, false);
    areaChanged();
    return true;
}

void DocumentController::zoom(Extended kx, Extended ky, Extended px, Extended py) {
    const ScaleT& p = plane();
    // Each bound moves toward (px, py) by the factor 1/k: an x range of 0..10 with kx = 2 about px
    // = 0 becomes 0..5.
    setArea(px + (p.x.Low - px) / kx, py + (p.y.Low - py) / ky, px + (p.x.High - px) / kx,
            py + (p.y.High - py) / ky);
}

void DocumentController::setViewSize(int width, int height) {
    ScaleT& p = plane();
    p.SetViewSize(width, height);
    // Setting the same ranges after the size changes makes the scales follow the new pixel size.
    p.SetArea(p.x.Low, p.y.Low, p.x.High, p.y.High, false);
    areaChanged();
}

bool DocumentController::resizeDrawingArea(QSize area) {
    // When ResizeDrawingArea reports no change, nothing is signalled or drawn.
    if (!ResizeDrawingArea(plane(), area, TheDocument().options.AreaFixed)) return false;
    areaChanged();
    return true;
}

void DocumentController::areaChanged() {
    emit documentChanged(Change::Area);
    requestRedraw();
}

void DocumentController::undo() {
    UndoDocument();
}

void DocumentController::redo() {
    RedoDocument();
}

void DocumentController::undoArea() {
    UndoArea();
}

void DocumentController::redoArea() {
    RedoArea();
}

bool DocumentController::canUndo() const {
    return !UndoRing().empty();
}

bool DocumentController::canRedo() const {
    return UndoRing().CanGoFward();
}

bool DocumentController::canUndoArea() const {
    return !AreaHistory().empty();
}

bool DocumentController::canRedoArea() const {
    return AreaHistory().CanGoFward();
}

void DocumentController::newDocument() {
    // Everything is marked changed because any object may differ, and the fresh document starts
    // unmodified.
    ResetDocument();
    plane().changes.EverythingChanged();
    setModified(false);
    emit documentReplaced();
    emit historiesChanged();
    requestRedraw();
}

FileResult DocumentController::openProject(const QString& fileName) {
    // loading_ stays true for the whole read, so afterDocumentRead (reached through projectOpened)
    // leaves the project unmodified and loadingFile reports the read.
    loading_ = true;
    FileResult result = OpenProject(fileName);
    loading_ = false;
    return result;
}

FileResult DocumentController::saveProject() {
    FileResult result;
    // Without a path the result fails with no message, and nothing is written.
    if (TheDocument().ProjectPath.isEmpty()) {
        result.ok = false;
        return result;
    }
    result = SaveProject();
    if (result.ok) setModified(false);
    return result;
}

FileResult DocumentController::saveProjectAs(const QString& fileName) {
    QString path = fileName;
    // The path is stored without its suffix, matched in any case: "plot.VLT" becomes "plot".
    if (path.endsWith(QStringLiteral(".vlt"), Qt::CaseInsensitive)) path.chop(4);
    const QString previous = TheDocument().ProjectPath;
    TheDocument().ProjectPath = path;
    FileResult result = saveProject();
    // A failed save puts the previous path back, so the project keeps its old location.
    if (!result.ok) TheDocument().ProjectPath = previous;
    return result;
}

bool DocumentController::isModified() const {
    return TheDocument().DocumentModified;
}

QString DocumentController::projectName() const {
    const QString& path = TheDocument().ProjectPath;
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

void DocumentController::setMouseMode(MouseMode mode) {
    if (mode == mouseMode_) return;
    mouseMode_ = mode;
    emit mouseModeChanged(mode);
}

void DocumentController::requestRedraw() {
    // A running timer is not restarted, so many requests before the next turn of the event loop
    // give one drawing.
    if (!redrawTimer_.isActive()) redrawTimer_.start();
}

void DocumentController::redrawNow(bool force) {
    if (!force && !redrawTimer_.isActive()) return;
    // Stopping the timer cancels the pending drawing, so this call does not draw twice.
    redrawTimer_.stop();
    plane().SetScales();
}

int DocumentController::drawCount() const {
    return plane().drawCount();
}

void DocumentController::setModified(bool modified) {
    // The document's flag is written every time; the signal fires only when the value differs from
    // lastModified_.
    TheDocument().DocumentModified = modified;
    if (modified == lastModified_) return;
    lastModified_ = modified;
    emit modifiedChanged(modified);
}

void DocumentController::afterDocumentRead() {
    plane().changes.EverythingChanged();
    // An opened project starts unmodified; a state read back by undo or redo
    // differs from what was saved.
    setModified(!loading_);
    emit documentReplaced();
    emit historiesChanged();
    requestRedraw();
}

void DocumentController::drawingFinished(bool objectsChanged) {
    // A drawing that changed objects also reports changed parameters, before pictureReady.
    if (objectsChanged) emit parametersChanged();
    emit pictureReady();
}

} // namespace veltar
// The meta-object code is compiled here rather than with the windows' classes,
// so that the headless export library can take the controller without them.
#include "moc_DocumentController.cpp"
