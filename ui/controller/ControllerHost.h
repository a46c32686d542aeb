#pragma once
// The one class through which the lower layers call upward: the document's
// hooks, the evaluator's host and the plane's host, each forwarded to the
// document controller and the participants the windows registered.

#include "document/DocumentHooks.h"
#include "engine/evaluation/EvalState.h"
#include "plot/pipeline/PlaneHost.h"

namespace veltar {

class DocumentController;

class ControllerHost final : public DocumentHooks, public EvalHost, public PlaneHost {
public:
    explicit ControllerHost(DocumentController& controller);
    // Installs this host in all three places; the destructor restores the defaults.
    void install();
    ~ControllerHost() override;

    // DocumentHooks
    void closeDocumentWindows() override;
    void applyStoredOptions() override;
    void resetDisplay() override;
    void stopSound() override;
    void documentWriting() override;
    PointDragFlags pointDragFlags(int slot) override;
    bool compileScripts(const TextLines& noteText) override;
    void projectOpened() override;
    bool dragInProgress() override;
    void historiesChanged() override;
    void documentRestored() override;
    void areaRestored(bool sizeChanged) override;

    // EvalHost
    TpointE mouseWorld() const override;
    bool primaryButtonUp() const override;
    bool keyPressed(int keyCode) const override;
    TpointE viewCentreWorld() const override;
    std::optional<ViewArea> viewArea() const override;
    void parameterRecomputed(int slot) override;

    // PlaneHost
    void readParameters(ScaleT&) override;
    void runTriggeredScripts(ScaleT&) override;
    void drawingFinished(ScaleT&, bool objectsChanged) override;
    void drawOverlays(ScaleT&, QPainter&) override;
    bool showsStickers() const override;
    void drawStickers(ScaleT&, QPainter&) override;
    void replayProgress(int percent) override;
    void replayEnded() override;
    bool scriptRunning() const override;
    bool loadingFile() const override;
    bool dragging() const override;

private:
    DocumentController& controller_;
    bool installed_ = false;
};

} // namespace veltar
