/*
 * Forwards the lower layers' upward calls to the document controller. Notifications become signals
 * emitted on the controller, and questions go to the participant callbacks the windows registered.
 * When a callback is absent, the host gives a fixed answer or the base class's default. install()
 * registers this one object with the document hooks, the evaluator and the plane, and the
 * destructor unregisters it only if install ran. The area queries read the global plane directly
 * rather than through the controller.
 */
#include "ui/controller/ControllerHost.h"

#include "document/Document.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

namespace veltar {

ControllerHost::ControllerHost(DocumentController& controller) : controller_(controller) {}

// All three registrations happen together, and installed_ records that they did, so the destructor
// knows whether there is anything to clear.
void ControllerHost::install() {
    SetDocumentHooks(this);
    SetEvalHost(this);
    SetPlaneHost(this);
    installed_ = true;
}

ControllerHost::~ControllerHost() {
    // A host that was never installed leaves alone the hooks that another host may hold.
    if (!installed_) return;
    SetDocumentHooks(nullptr);
    SetEvalHost(nullptr);
    SetPlaneHost(nullptr);
}

void ControllerHost::closeDocumentWindows() {
    emit controller_.documentClosing();
}

void ControllerHost::applyStoredOptions() {
    if (controller_.participants_.applyStoredOptions) controller_.participants_.applyStoredOptions();
}

void ControllerHost::resetDisplay() {
    ScaleT& plane = GraphScale();
    // Sets the plane's current ranges again, then marks everything changed so the next drawing
    // redoes every stage.
    plane.SetArea(plane.x.Low, plane.y.Low, plane.x.High, plane.y.High, false);
    plane.changes.EverythingChanged();
}

void ControllerHost::stopSound() {
    if (controller_.participants_.stopSound) controller_.participants_.stopSound();
}

void ControllerHost::documentWriting() {
    emit controller_.documentWriting();
}

PointDragFlags ControllerHost::pointDragFlags(int slot) {
    const auto& flags = controller_.participants_.pointDragFlags;
    // Without a graph window participant, the DocumentHooks default answers.
    return flags ? flags(slot) : DocumentHooks::pointDragFlags(slot);
}

bool ControllerHost::compileScripts(const TextLines& noteText) {
    const auto& compile = controller_.participants_.compileScripts;
    // Without a script participant, compiling counts as success.
    return compile ? compile(noteText) : true;
}

// Shares afterDocumentRead with documentRestored; the controller's loading_ flag decides whether
// the result counts as modified.
void ControllerHost::projectOpened() {
    controller_.afterDocumentRead();
}

bool ControllerHost::dragInProgress() {
    return controller_.inGesture();
}

void ControllerHost::historiesChanged() {
    emit controller_.historiesChanged();
}

void ControllerHost::documentRestored() {
    controller_.afterDocumentRead();
}

void ControllerHost::areaRestored(bool sizeChanged) {
    ScaleT& plane = GraphScale();
    const Document& document = controller_.document();
    // The window is told to fit itself only when the pixel size changed; the ranges are restored
    // in either case, and areaChanged then tells the windows and schedules a drawing.
    if (sizeChanged) {
        plane.SetViewSize(document.xAxis.VHigh, document.yAxis.VHigh);
        emit controller_.areaSizeRestored();
    }
    plane.SetArea(document.xAxis.Low, document.yAxis.Low, document.xAxis.High, document.yAxis.High, false);
    controller_.areaChanged();
}

TpointE ControllerHost::mouseWorld() const {
    const auto& mouse = controller_.participants_.mouseWorld;
    return mouse ? mouse() : EvalHost::mouseWorld();
}

bool ControllerHost::primaryButtonUp() const {
    const auto& up = controller_.participants_.primaryButtonUp;
    // With no participant, the button counts as released and, below, no key counts as pressed.
    return up ? up() : true;
}

bool ControllerHost::keyPressed(int keyCode) const {
    const auto& pressed = controller_.participants_.keyPressed;
    return pressed && pressed(keyCode);
}

TpointE ControllerHost::viewCentreWorld() const {
    const ScaleT& plane = GraphScale();
    // The midpoint of each range: x from -2 to 6 gives a centre of 2.
    return {(plane.x.Low + plane.x.High) / 2, (plane.y.Low + plane.y.High) / 2};
}

std::optional<ViewArea> ControllerHost::viewArea() const {
    const ScaleT& plane = GraphScale();
    // Always has a value here; the VHigh fields carry the pixel size that SetViewSize fills.
    return ViewArea{plane.x.Low, plane.y.Low, plane.x.High, plane.y.High, plane.x.VHigh, plane.y.VHigh};
}

// The slot is ignored; any recomputed parameter raises the same signal.
void ControllerHost::parameterRecomputed(int) {
    emit controller_.parametersChanged();
}

void ControllerHost::readParameters(ScaleT&) {
    if (controller_.participants_.readParameters) controller_.participants_.readParameters();
}

void ControllerHost::runTriggeredScripts(ScaleT& plane) {
    // Hands over the plane's change marks so the runtime can choose the blocks bound to the
    // changed names.
    if (controller_.participants_.runTriggeredScripts)
        controller_.participants_.runTriggeredScripts(plane.changes);
}

void ControllerHost::drawingFinished(ScaleT&, bool objectsChanged) {
    controller_.drawingFinished(objectsChanged);
}

void ControllerHost::replayProgress(int percent) {
    emit controller_.replayProgress(percent);
}

void ControllerHost::replayEnded() {
    emit controller_.replayEnded();
}

void ControllerHost::drawOverlays(ScaleT& plane, QPainter& painter) {
    if (controller_.participants_.drawOverlays) controller_.participants_.drawOverlays(plane, painter);
}

bool ControllerHost::showsStickers() const {
    // Stickers count as shown exactly when a sticker painter is registered.
    return bool(controller_.participants_.drawStickers);
}

void ControllerHost::drawStickers(ScaleT& plane, QPainter& painter) {
    if (controller_.participants_.drawStickers) controller_.participants_.drawStickers(plane, painter);
}

bool ControllerHost::scriptRunning() const {
    const auto& running = controller_.participants_.scriptRunning;
    return running && running();
}

bool ControllerHost::loadingFile() const {
    // The controller sets this flag only while openProject runs.
    return controller_.loading_;
}

// Reports the same open-gesture state as dragInProgress.
bool ControllerHost::dragging() const {
    return controller_.inGesture();
}

} // namespace veltar
