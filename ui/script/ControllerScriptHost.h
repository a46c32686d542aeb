#pragma once
// The script runtime's host on the document controller: every document
// change of a script goes through the controller (unrecorded, like a
// parameter step), every drawing through the plane.  What differs between
// the window and the headless run — messages, the caption, the stop keys and
// time — is left to the subclasses.

#include "script/runtime/ScriptHost.h"

#include <functional>

namespace veltar {

class DocumentController;

class ControllerScriptHost : public ScriptHost {
public:
    explicit ControllerScriptHost(DocumentController& controller);

    // Paints the graph window at once after a script's drawing (the window
    // sets it; headless nothing is painted).
    std::function<void()> paintNow;
    // The sound output, set by whoever owns it; none plays nothing.
    ScriptSound* soundOutput = nullptr;

    void setParameterValue(int slot, Extended value) override;
    void setParameterStep(int slot, Extended step) override;
    void editDocument(const ScriptMarks& marks, const std::function<void()>& edit) override;
    bool applyingDocument() const override;

    void showParameters(const std::vector<int>& editedPoints) override;
    void draw(bool pointsOnly) override;
    void compute(bool pointsOnly, bool show) override;
    void refresh() override;
    void refreshStickers() override;
    // The picture as it stands becomes the next frame of the picture series
    // (ThePictureSeries), unless it is the picture a Refresh has just shown,
    // which the series took as every new picture.
    void saveMovieFrame() override;

    WorldArea area() const override;
    void setArea(const WorldArea& area) override;
    void setAreaSize(int width, int height) override;

    bool objectVisible(const ScriptObject& object) const override;
    void toggleObjects(const std::vector<ScriptObject>& objects) override;
    void setObjectColor(const ScriptObject& object, std::int32_t colour, int kind) override;
    void setAxesVisible(int mode) override;
    void setMeshVisible(int mode) override;

    void clearAfterimages(bool redraw) override;
    void clearAfterimagesOf(const std::vector<ScriptObject>& objects, bool redraw) override;
    void freezeAfterimages() override;
    void setAfterimagesOn(bool on) override;

    ScriptSound* sound() override { return soundOutput; }

protected:
    DocumentController& controller_;

private:
    void drawNow();

    bool refreshRecorded_ = false;
};

} // namespace veltar
