/*
 * Wraps the evaluation host, the plane host and the document hooks in forwarding classes that pass
 * each call through CallerBridge::carry, so a drawing on a worker thread reaches the windows only
 * on the thread that made the bridge. Each forwarding class holds references to the host it
 * replaces and to the bridge, and CarriedHosts swaps all three in on construction and back on
 * destruction. The bridge must outlive the CarriedHosts. While worker calls are carried, the
 * starting thread must be inside serveUntilFinished, since a carried call from the worker waits
 * until that loop has run it.
 */
#pragma once
// While a drawing runs on a worker thread, the evaluation host, the plane host
// and the document hooks in force are replaced by stand-ins that carry every
// call back to the thread that started the drawing (CallerBridge.h), so the
// windows behind them are only ever called on their own thread.  The escape
// check asks for Esc hundreds of times a drawing: the keyboard is asked again
// only after kEscapePollGap, the answer in between is the last one.

#include "document/DocumentHooks.h"
#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/EvalState.h"
#include "plot/pipeline/CallerBridge.h"
#include "plot/pipeline/PlaneHost.h"

#include <chrono>

namespace veltar {

// Forwards every EvalHost call to the wrapped host through the bridge; a worker's call blocks
// until the starting thread has run it, and an exception thrown there is rethrown on the worker.
class CarriedEvalHost final : public EvalHost {
public:
    CarriedEvalHost(EvalHost& to, CallerBridge& bridge) : to_(to), bridge_(bridge) {}
    TpointE mouseWorld() const override {
        // Capturing by reference holds because carry does not return until the call has run.
        return bridge_.carry([&] { return to_.mouseWorld(); });
    }
    bool primaryButtonUp() const override {
        return bridge_.carry([&] { return to_.primaryButtonUp(); });
    }
    std::int64_t tickCount() const override {
        return bridge_.carry([&] { return to_.tickCount(); });
    }
    bool keyPressed(int key) const override {
        // Only Esc asked from the worker is throttled; on the starting thread carry runs the call
        // at once, so there is nothing to save.
        if (key == kEscapeKeyCode && !bridge_.onStartingThread()) {
            const auto now = std::chrono::steady_clock::now();
            // Example: asks at 0, 5 and 25 ms reach the keyboard at 0 and 25 ms, and the ask at 5
            // ms gets the answer from 0 ms. The first ask, with no time stored, always goes
            // through.
            if (escapeAsked_ && now - *escapeAsked_ < kEscapePollGap) return escapeHeld_;
            escapeAsked_ = now;
            escapeHeld_ = bridge_.carry([&] { return to_.keyPressed(key); });
            return escapeHeld_;
        }
        return bridge_.carry([&] { return to_.keyPressed(key); });
    }
    TpointE viewCentreWorld() const override {
        return bridge_.carry([&] { return to_.viewCentreWorld(); });
    }
    std::optional<ViewArea> viewArea() const override {
        return bridge_.carry([&] { return to_.viewArea(); });
    }
    void parameterRecomputed(int slot) override {
        // Carried even though nothing is returned: the worker still waits until the starting
        // thread has run the call.
        bridge_.carry([&] { to_.parameterRecomputed(slot); });
    }

private:
    EvalHost& to_;
    CallerBridge& bridge_;
    // With this gap a change of the Esc key is seen by the worker at most 20 ms late.
    static constexpr std::chrono::milliseconds kEscapePollGap{20};
    // mutable because keyPressed is const; both fields are touched only when the asking thread is
    // not the starting thread.
    mutable std::optional<std::chrono::steady_clock::time_point> escapeAsked_;
    mutable bool escapeHeld_ = false;
};

// Forwards every PlaneHost call the same way, painting calls included, so drawOverlays and
// drawStickers paint the worker's canvas from the starting thread while the worker waits.
class CarriedPlaneHost final : public PlaneHost {
public:
    CarriedPlaneHost(PlaneHost& to, CallerBridge& bridge) : to_(to), bridge_(bridge) {}
    void readParameters(ScaleT& plane) override {
        bridge_.carry([&] { to_.readParameters(plane); });
    }
    void runTriggeredScripts(ScaleT& plane) override {
        bridge_.carry([&] { to_.runTriggeredScripts(plane); });
    }
    void drawingFinished(ScaleT& plane, bool objectsChanged) override {
        bridge_.carry([&] { to_.drawingFinished(plane, objectsChanged); });
    }
    void drawOverlays(ScaleT& plane, QPainter& canvas) override {
        bridge_.carry([&] { to_.drawOverlays(plane, canvas); });
    }
    bool showsStickers() const override {
        return bridge_.carry([&] { return to_.showsStickers(); });
    }
    void drawStickers(ScaleT& plane, QPainter& canvas) override {
        bridge_.carry([&] { to_.drawStickers(plane, canvas); });
    }
    void clearParameterMarks(ScaleT& plane) override {
        bridge_.carry([&] { to_.clearParameterMarks(plane); });
    }
    void replayProgress(int percent) override {
        bridge_.carry([&] { to_.replayProgress(percent); });
    }
    void replayEnded() override {
        bridge_.carry([&] { to_.replayEnded(); });
    }
    bool scriptRunning() const override {
        return bridge_.carry([&] { return to_.scriptRunning(); });
    }
    bool loadingFile() const override {
        return bridge_.carry([&] { return to_.loadingFile(); });
    }
    bool dragging() const override {
        return bridge_.carry([&] { return to_.dragging(); });
    }

private:
    PlaneHost& to_;
    CallerBridge& bridge_;
};

// Forwards the document hooks the same way, except pointDragFlags, which runs on the calling
// thread.
class CarriedDocumentHooks final : public DocumentHooks {
public:
    CarriedDocumentHooks(DocumentHooks& to, CallerBridge& bridge) : to_(to), bridge_(bridge) {}
    void closeDocumentWindows() override {
        bridge_.carry([&] { to_.closeDocumentWindows(); });
    }
    void resetDataPanel() override {
        bridge_.carry([&] { to_.resetDataPanel(); });
    }
    void applyStoredOptions() override {
        bridge_.carry([&] { to_.applyStoredOptions(); });
    }
    void resetDisplay() override {
        bridge_.carry([&] { to_.resetDisplay(); });
    }
    void stopSound() override {
        bridge_.carry([&] { to_.stopSound(); });
    }
    void documentWriting() override {
        bridge_.carry([&] { to_.documentWriting(); });
    }
    PointDragFlags pointDragFlags(int slot) override {
        return to_.pointDragFlags(slot); // a query of the document, asked for every point drawn
    }
    bool compileScripts(const TextLines& noteText) override {
        return bridge_.carry([&] { return to_.compileScripts(noteText); });
    }
    void documentRead() override {
        bridge_.carry([&] { to_.documentRead(); });
    }
    bool checkPicture(QByteArray& bytes, QString& subtype) override {
        // bytes and subtype are written through the references on the starting thread, and the
        // worker sees them once carry returns.
        return bridge_.carry([&] { return to_.checkPicture(bytes, subtype); });
    }
    void recordAfterimage() override {
        bridge_.carry([&] { to_.recordAfterimage(); });
    }
    void projectOpened() override {
        bridge_.carry([&] { to_.projectOpened(); });
    }
    bool dragInProgress() override {
        return bridge_.carry([&] { return to_.dragInProgress(); });
    }
    void historiesChanged() override {
        bridge_.carry([&] { to_.historiesChanged(); });
    }
    void documentRestored() override {
        bridge_.carry([&] { to_.documentRestored(); });
    }
    void areaRestored(bool sizeChanged) override {
        bridge_.carry([&] { to_.areaRestored(sizeChanged); });
    }

private:
    DocumentHooks& to_;
    CallerBridge& bridge_;
};

// Installs the three stand-ins for its lifetime and puts the hosts back after.
class CarriedHosts {
public:
    // Members are initialised in declaration order, so the current hosts are captured by reference
    // before the forwarding objects that wrap them are built; Eval().host is dereferenced here and
    // must be set.
    explicit CarriedHosts(CallerBridge& bridge)
        : evalHost_(*Eval().host), planeHost_(Host()), hooks_(Hooks()), carriedEval_(evalHost_, bridge),
          carriedPlane_(planeHost_, bridge), carriedHooks_(hooks_, bridge) {
        // Installed only after all three wrappers exist, so no call can reach a half-built one.
        SetEvalHost(&carriedEval_);
        SetPlaneHost(&carriedPlane_);
        SetDocumentHooks(&carriedHooks_);
    }
    ~CarriedHosts() {
        // Puts back exactly the hosts captured at construction, so nested CarriedHosts objects
        // must be destroyed in reverse order.
        SetEvalHost(&evalHost_);
        SetPlaneHost(&planeHost_);
        SetDocumentHooks(&hooks_);
    }
    // Not copyable, because the installed pointers refer to members of this object.
    CarriedHosts(const CarriedHosts&) = delete;
    CarriedHosts& operator=(const CarriedHosts&) = delete;

private:
    EvalHost& evalHost_;
    PlaneHost& planeHost_;
    DocumentHooks& hooks_;
    CarriedEvalHost carriedEval_;
    CarriedPlaneHost carriedPlane_;
    CarriedDocumentHooks carriedHooks_;
};

} // namespace veltar
