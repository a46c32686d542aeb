// The commands of the script language that act on the drawing, the drawing
// area, the objects, the table and the sound.

#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/Numeric.h"
#include "script/LineTypes.h"
#include "script/runtime/ScriptFrame.h"

#include <algorithm>

namespace veltar {

namespace {

// Limits of the drawing area in pixels; the same constants fill the error text, so changing them
// keeps that text in step.
constexpr int kMinAreaSide = 380;
constexpr int kMaxAreaWidth = 2500;
constexpr int kMaxAreaHeight = 1800;

// Pieces that name no object are dropped; the rest keep their order.
std::vector<ScriptObject> ObjectsOf(const QString& names) {
    std::vector<ScriptObject> objects;
    for (const QString& piece : ObjectNamePieces(names))
        if (auto object = ObjectOfName(piece)) objects.push_back(*object);
    return objects;
}

} // namespace

// Handles the line types that execute leaves over. The result is Step::Next unless sound turns it
// into a suspension for PlaySync.
ScriptRuntime::Step ScriptRuntime::executeMore(Frame& frame, const Tlineset& line) {
    Step step = Step::Next;
    switch (line.Stype) {
    case lt::ClrAImg:
    case lt::ClrAImgData:
        // ClrAImg redraws after clearing, while ClrAImgData only clears.
        host_.clearAfterimages(line.Stype == lt::ClrAImg);
        break;
    case lt::ClrAImgOf:
    case lt::ClrAImgDataOf:
        host_.clearAfterimagesOf(ObjectsOf(line.msg), line.Stype == lt::ClrAImgOf);
        break;
    case lt::SetAImg:
        host_.freezeAfterimages();
        break;
    case lt::Refresh:
        // takeEditedPoints also clears the edit marks, so each rewritten point row is reported
        // once before the stages are refreshed.
        host_.showParameters(takeEditedPoints());
        host_.refresh();
        host_.saveMovieFrame();
        break;
    case lt::RefreshSticker:
        host_.refreshStickers();
        host_.saveMovieFrame();
        break;
    case lt::SetArea:
        setArea(line, frame);
        break;
    case lt::SetAreaSize:
        setAreaSize(line, frame);
        break;
    case lt::SetCenterPos:
        setCentre(line, frame);
        break;
    case lt::Zoom:
        zoom(line, frame);
        break;
    case lt::AimgOn:
    case lt::AimgOff:
        host_.setAfterimagesOn(line.Stype == lt::AimgOn);
        break;
    case lt::ShowObj:
        // Mode 1 shows, -1 hides and 0 toggles, as showObjects expects.
        showObjects(line.msg, 1);
        break;
    case lt::HideObj:
        showObjects(line.msg, -1);
        break;
    case lt::InvShowObj:
    case lt::ShowToggleObj:
        showObjects(line.msg, 0);
        break;
    case lt::ShowAxes:
    case lt::HideAxes:
    case lt::ShowToggleAxes:
        host_.setAxesVisible(line.Stype == lt::ShowAxes ? 1 : line.Stype == lt::HideAxes ? -1 : 0);
        break;
    case lt::ShowMesh:
    case lt::HideMesh:
    case lt::ShowToggleMesh:
        host_.setMeshVisible(line.Stype == lt::ShowMesh ? 1 : line.Stype == lt::HideMesh ? -1 : 0);
        break;
    case lt::SetColor:
    case lt::SetLineColor:
    case lt::SetInsideColor:
        // The kind is this type's distance from SetColor. It matches the host's 0, 1, 2 only while
        // the three types stay consecutive in this order.
        setColour(line, frame, line.Stype - lt::SetColor);
        break;
    case lt::SetStepSize: {
        const Tvalue e = value(frame, line, 0);
        // Only an effective value for a parameter slot 1..kLastPrm changes a step width; anything
        // else does nothing.
        if (e.effective && line.parameter >= 1 && line.parameter <= kLastPrm)
            host_.setParameterStep(line.parameter, e.Value);
        break;
    }
    case lt::ClrAllCells:
    case lt::ClrColumn:
    case lt::TrimColumn:
    case lt::TrimColumns:
    case lt::SortColumn:
    case lt::SortDesColumn:
    case lt::ClrCells:
        tableCommand(line, frame);
        break;
    case lt::Play:
    case lt::PlaySync:
    case lt::PlayAfter:
    case lt::PlayRepeat:
    case lt::PlayBuffer:
    case lt::StopWave:
    case lt::SetSampleRate:
        sound(frame, line, step);
        break;
    default: // On-Change, OnMouseup, HideScript, comments: nothing at run time
        break;
    }
    return step;
}

void ScriptRuntime::setArea(const Tlineset& line, const Frame& frame) {
    Tvalue v[4];
    for (int k = 0; k < 4; ++k) {
        v[k] = value(frame, line, k);
        // One undefined corner value ends the command quietly, without an error.
        if (!v[k].effective) return;
    }
    // A zero-width or zero-height range stops the run with an error. Otherwise the corners are
    // ordered, so (3, 1, -1, 4) gives x -1..3 and y 1..4.
    if (v[0].Value == v[2].Value || v[1].Value == v[3].Value) {
        abort_ = true;
        error_ = QStringLiteral("範囲指定の不正");
        return;
    }
    host_.setArea({std::min(v[0].Value, v[2].Value), std::min(v[1].Value, v[3].Value),
                   std::max(v[0].Value, v[2].Value), std::max(v[1].Value, v[3].Value)});
}

void ScriptRuntime::setAreaSize(const Tlineset& line, const Frame& frame) {
    const Tvalue w = value(frame, line, 0);
    const Tvalue h = value(frame, line, 1);
    if (!w.effective || !h.effective) return;
    // Both sides must be at least 380, the width at most 2500 and the height at most 1800. For
    // example, 400×2000 fails on its height.
    if (std::min(w.Value, h.Value) >= kMinAreaSide && w.Value <= kMaxAreaWidth && h.Value <= kMaxAreaHeight) {
        host_.setAreaSize(RoundHalfUp(w.Value), RoundHalfUp(h.Value));
        return;
    }
    // Setting abort_ and error_ makes finishEntry show the message with the source line and end
    // the run.
    abort_ = true;
    error_ = QStringLiteral("画面サイズは %1×%2 から %3×%4 までです")
                 .arg(kMinAreaSide)
                 .arg(kMinAreaSide)
                 .arg(kMaxAreaWidth)
                 .arg(kMaxAreaHeight);
}

void ScriptRuntime::setCentre(const Tlineset& line, const Frame& frame) {
    const Tvalue first = value(frame, line, 0);
    if (!first.effective) return;
    Extended cx = first.Value, cy = first.Ivalue;
    // A pair as the first argument gives both coordinates; otherwise the second argument is y.
    if (first.dimension != 2) {
        const Tvalue second = value(frame, line, 1);
        if (!second.effective) return;
        cy = second.Value;
    }
    const WorldArea a = host_.area();
    // The half-widths stay the same: area x 0..10, y 0..4 with centre (1, 1) becomes x -4..6, y
    // -1..3.
    const Extended hx = (a.xHigh - a.xLow) / 2, hy = (a.yHigh - a.yLow) / 2;
    host_.setArea({cx - hx, cy - hy, cx + hx, cy + hy});
}

void ScriptRuntime::zoom(const Tlineset& line, const Frame& frame) {
    const Tvalue k = value(frame, line, 0);
    // Only a real factor in (0.01, 100] is used. The area shrinks around its own centre, so a
    // factor of 2 turns x 0..10 into 2.5..7.5.
    if (!k.effective || k.dimension == 2 || !(k.Value > 0.01L && k.Value <= 100)) return;
    const WorldArea a = host_.area();
    const Extended cx = (a.xLow + a.xHigh) / 2, cy = (a.yLow + a.yHigh) / 2;
    const Extended hx = (a.xHigh - a.xLow) / 2 / k.Value, hy = (a.yHigh - a.yLow) / 2 / k.Value;
    host_.setArea({cx - hx, cy - hy, cx + hx, cy + hy});
}

void ScriptRuntime::showObjects(const QString& names, int mode) {
    std::vector<ScriptObject> toggled;
    for (const ScriptObject& object : ObjectsOf(names)) {
        const bool visible = host_.objectVisible(object);
        // The host can only toggle, so an object is listed only when its state differs from the
        // one wanted; mode 0 lists every object.
        if ((visible && mode != 1) || (!visible && mode != -1)) toggled.push_back(object);
    }
    host_.toggleObjects(toggled);
}

void ScriptRuntime::setColour(const Tlineset& line, const Frame& frame, int kind) {
    const Tvalue e = value(frame, line, 0);
    // The colour must lie in 0..0xFFFFFF and is rounded half up. A name that matches no object
    // does nothing.
    if (!e.effective || e.Value < 0 || e.Value > 0xFFFFFF) return;
    const auto object = ObjectOfName(line.msg.trimmed());
    if (object) host_.setObjectColor(*object, RoundHalfUp(e.Value), kind);
}

void ScriptRuntime::sound(Frame& frame, const Tlineset& line, Step& step) {
    ScriptSound* output = host_.sound();
    // Without a sound output, every sound command is skipped.
    if (!output) return;
    switch (line.Stype) {
    case lt::PlayRepeat:
        output->playRepeat();
        return;
    case lt::PlayBuffer:
        output->playBuffer();
        // After the collected buffer plays, appending is switched off.
        output->setAppend(false);
        return;
    case lt::StopWave:
        output->stop();
        return;
    case lt::SetSampleRate:
        // A missing or empty first expression passes nullopt, which selects the default rate.
        if (line.gfunc.empty() || line.gfunc.front().empty())
            output->setSampleRate(std::nullopt);
        else
            output->setSampleRate(value(frame, line, 0));
        return;
    default:
        break;
    }
    // Play needs its three expressions, start, end and function; line.parameter names the sampled
    // variable.
    if (line.gfunc.size() < 3) return;
    const bool sync = line.Stype == lt::PlaySync;
    // PlayAfter only collects, and only PlaySync makes the block wait.
    const bool now = line.Stype != lt::PlayAfter;
    const int ms = output->synthesize(line.parameter, line.gfunc[0], line.gfunc[1], line.gfunc[2],
                                      frame.locals, sync, now);
    // The block is suspended for the sound's length as a timed wait, so a held stop key ends it
    // early.
    if (sync && ms > 0) step = waitFor(frame, host_.now() + ms, true);
}

} // namespace veltar
