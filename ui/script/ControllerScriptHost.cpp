/*
 * Implements the script host on the document controller and its plane. Most edits run inside
 * controller_.apply with a change kind and the tracking marks that drive redrawing. drawNow then
 * redraws through the controller and calls paintNow when it is set. compute and refresh instead
 * set marks on the plane's own change tracking and call the plane directly. A ScriptObject's kind
 * picks a document array and its number picks the entry in it.
 */
#include "ui/script/ControllerScriptHost.h"

#include "document/AfterimageStore.h"
#include "document/Document.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/afterimages/Afterimages.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"
#include "ui/output/PictureSeries.h"

#include <utility>

namespace veltar {

namespace {

// Returns a reference into the document, so callers can both read and flip the flag; the Figure
// kind falls through to the segments.
bool& VisibleFlag(const ScriptObject& o) {
    const auto n = std::size_t(o.number);
    switch (o.kind) {
    case ScriptObjectKind::Point:
        return Doc().Pnt[n].visible;
    case ScriptObjectKind::Graph:
        return Doc().Yfx[n].visible;
    case ScriptObjectKind::Implicit:
        return Doc().Cfn[n].visible;
    case ScriptObjectKind::Figure:
        break;
    }
    return TheDocument().Segments.Data[n].visible;
}

// Sets the flag by mode: +1 shown, -1 hidden, 0 the x axis' value negated.
void SetAxisFlags(bool& xFlag, bool& yFlag, int mode) {
    // Both axes take one value: mode 0 toggles from the x flag, so x shown with y hidden hides
    // both.
    const bool shown = mode > 0 || (mode == 0 && !xFlag);
    xFlag = shown;
    yFlag = shown;
}

bool DeleteAfterimagesOf(const ScriptObject& o) {
    switch (o.kind) {
    case ScriptObjectKind::Point:
        return Bpnt().DeletePntA(o.number);
    case ScriptObjectKind::Graph:
        return Bpnt().Deleteyfx(o.number);
    case ScriptObjectKind::Implicit:
        return Bpnt().Deletecfn(o.number);
    case ScriptObjectKind::Figure:
        break;
    }
    // Returns what the afterimage store reports for the deletion; the Figure kind falls through to
    // the segments.
    return Bpnt().deleteSeg(o.number);
}

} // namespace

ControllerScriptHost::ControllerScriptHost(DocumentController& controller) : controller_(controller) {}

void ControllerScriptHost::setParameterValue(int slot, Extended value) {
    controller_.setParameterValue(slot, value);
}

void ControllerScriptHost::setParameterStep(int slot, Extended step) {
    controller_.apply(Change::Parameters, [slot, step](ChangeTracking&) {
        Doc().Prm(slot).Delta = step;
        return true;
    });
}

void ControllerScriptHost::editDocument(const ScriptMarks& marks, const std::function<void()>& edit) {
    Changes what;
    if (marks.points) what |= Change::Definitions;
    if (marks.table) what |= Change::Table;
    // With neither points nor table marked, the change kinds are empty, but the names' codes and
    // ObjectsChanged are marked either way.
    controller_.apply(what, [&](ChangeTracking& tracking) {
        edit();
        for (int code : marks.names) tracking.MarkChanged(code);
        tracking.ObjectsChanged = true;
        return true;
    });
}

bool ControllerScriptHost::applyingDocument() const {
    return controller_.loadingFile();
}

void ControllerScriptHost::showParameters(const std::vector<int>& editedPoints) {
    emit controller_.parametersChanged();
    // Definitions is announced only when some point was edited, while the parameters signal always
    // goes out.
    if (!editedPoints.empty()) emit controller_.documentChanged(Change::Definitions);
}

void ControllerScriptHost::drawNow() {
    controller_.redrawNow(true);
    if (paintNow) paintNow();
}

void ControllerScriptHost::draw(bool pointsOnly) {
    controller_.apply(Change::Parameters, [pointsOnly](ChangeTracking& marks) {
        marks.ObjectsChanged = true;
        if (pointsOnly) marks.PointsOnlyChanged = true;
        return true;
    });
    drawNow();
}

void ControllerScriptHost::compute(bool pointsOnly, bool show) {
    // Bypasses apply: the marks go straight onto the plane's tracking and ComputeObjects runs at
    // once. Only with show is the picture announced and painted.
    ScaleT& plane = controller_.plane();
    ChangeTracking& marks = plane.changes;
    marks.ObjectsChanged = true;
    if (pointsOnly) marks.PointsOnlyChanged = true;
    plane.ComputeObjects(show);
    if (!show) return;
    emit controller_.pictureReady();
    if (paintNow) paintNow();
}

void ControllerScriptHost::refresh() {
    ScaleT& plane = controller_.plane();
    plane.changes.ObjectsChanged = true;
    plane.SetAimage();
    plane.SetFGraph();
    // AfterimagesChanged is cleared after both layers are rebuilt, and refreshRecorded_ lets the
    // next saveMovieFrame skip this picture.
    plane.changes.AfterimagesChanged = false;
    emit controller_.pictureReady();
    refreshRecorded_ = true;
    if (paintNow) paintNow();
}

void ControllerScriptHost::refreshStickers() {
    emit controller_.documentChanged(Change::Note);
    if (paintNow) paintNow();
}

void ControllerScriptHost::saveMovieFrame() {
    // std::exchange reads and clears the flag in one step, so only the first frame after a refresh
    // is skipped.
    if (!std::exchange(refreshRecorded_, false)) ThePictureSeries().SavebmpMovie(controller_.plane());
}

WorldArea ControllerScriptHost::area() const {
    const ScaleT& plane = controller_.plane();
    return {plane.x.Low, plane.y.Low, plane.x.High, plane.y.High};
}

void ControllerScriptHost::setArea(const WorldArea& a) {
    // Redraws only when the controller's setArea returns true.
    if (controller_.setArea(a.xLow, a.yLow, a.xHigh, a.yHigh)) drawNow();
}

void ControllerScriptHost::setAreaSize(int width, int height) {
    controller_.setViewSize(width, height);
    emit controller_.areaSizeRestored();
    drawNow();
}

bool ControllerScriptHost::objectVisible(const ScriptObject& object) const {
    return VisibleFlag(object);
}

void ControllerScriptHost::toggleObjects(const std::vector<ScriptObject>& objects) {
    controller_.apply(Change::Visibility, [&](ChangeTracking& marks) {
        // Each listed object is flipped once per occurrence, so an object listed twice ends as it
        // was.
        for (const ScriptObject& o : objects) VisibleFlag(o) = !VisibleFlag(o);
        marks.VisibilityChangedNow();
        return true;
    });
    drawNow();
}

void ControllerScriptHost::setObjectColor(const ScriptObject& o, std::int32_t colour, int kind) {
    controller_.apply(Change::Styles, [&](ChangeTracking& marks) {
        const auto n = std::size_t(o.number);
        switch (o.kind) {
        case ScriptObjectKind::Graph:
        case ScriptObjectKind::Implicit: {
            // For graphs and implicit curves, kind 2 leaves the colour unchanged. Any other kind
            // sets Colorno and marks the definition token, with number 1 marking tk::Y1 or tk::C1.
            if (kind == 2) return true;
            const bool graph = o.kind == ScriptObjectKind::Graph;
            (graph ? Doc().Yfx[n] : Doc().Cfn[n]).Colorno = colour;
            marks.DefinitionChanged(graph ? tk::Y1 + o.number - 1 : tk::C1 + o.number - 1);
            return true;
        }
        case ScriptObjectKind::Point: {
            TPointFunction& p = Doc().Pnt[n];
            (kind == 0 ? p.PColorNo : kind == 1 ? p.RcolorNo : p.DcolorNo) = colour;
            marks.DefinitionChanged(TokenOfPointNumber(o.number));
            return true;
        }
        case ScriptObjectKind::Figure:
            break;
        }
        Tsegment& s = TheDocument().Segments.Data[n];
        (kind == 2 ? s.DcolorNo : s.Colorno) = colour;
        marks.ObjectsChanged = true;
        return true;
    });
}

void ControllerScriptHost::setAxesVisible(int mode) {
    ScaleT& plane = controller_.plane();
    controller_.apply(Change::Presentation, [&](ChangeTracking& marks) {
        SetAxisFlags(plane.x.AxesVisible, plane.y.AxesVisible, mode);
        marks.ScaleStyleChanged = true;
        return true;
    });
    drawNow();
}

void ControllerScriptHost::setMeshVisible(int mode) {
    ScaleT& plane = controller_.plane();
    controller_.apply(Change::Presentation, [&](ChangeTracking& marks) {
        SetAxisFlags(plane.x.ScaleVisible, plane.y.ScaleVisible, mode);
        marks.ScaleStyleChanged = true;
        return true;
    });
    drawNow();
}

void ControllerScriptHost::clearAfterimages(bool redraw) {
    ClrAImage(controller_.plane(), redraw);
    emit controller_.documentChanged(Change::Afterimages);
    // The afterimages are cleared and announced even without redraw; painting happens only with
    // it.
    if (redraw && paintNow) paintNow();
}

void ControllerScriptHost::clearAfterimagesOf(const std::vector<ScriptObject>& objects, bool redraw) {
    controller_.apply(Change::Afterimages, [&](ChangeTracking& marks) {
        for (const ScriptObject& o : objects)
            if (DeleteAfterimagesOf(o)) marks.AfterimagesChanged = true;
        return true;
    });
    if (redraw) drawNow();
}

void ControllerScriptHost::freezeAfterimages() {
    ToAImage(controller_.plane());
    // Announced here but not painted.
    emit controller_.documentChanged(Change::Afterimages);
}

void ControllerScriptHost::setAfterimagesOn(bool on) {
    controller_.apply(Change::Presentation, [on](ChangeTracking&) {
        TheDocument().options.CanAImg = on;
        return true;
    });
}

} // namespace veltar
