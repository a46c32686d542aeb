#pragma once
// What the script runtime needs from the program above it: the document
// (every change goes through editDocument or setParameterValue, so that the
// one road of changes sees it), the drawing, the drawing area, afterimages,
// visibility, colours, messages, the graph window's caption, the clock, the
// stop keys and the sound output.  The windows implement it on the document
// controller; the headless run implements it with a virtual clock; tests
// implement it with a fake.

#include "engine/values/Extended.h"
#include "engine/values/Value.h"
#include "script/ObjectNames.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace veltar {

struct TVeltarfunction;

// What a document edit of the runtime changes; the host turns it into the
// plane's change marks and the controller's change report.
struct ScriptMarks {
    std::vector<int> names; // token codes whose values change (points, table tokens)
    bool points = false;    // point definitions are rewritten
    bool table = false;     // table cells change
};

// The world ranges of the drawing area.
struct WorldArea {
    Extended xLow = 0, yLow = 0, xHigh = 0, yHigh = 0;
};

enum class ScriptMessageKind { Warning = 0, Error = 1, Notice = 2 };

// The block's four local values x, y, z, w.
using ScriptLocals = std::array<Tvalue, 4>;

// The sound commands.  Synthesis belongs to the sound output; the runtime
// only hands over the sampled variable (a parameter slot 1..14, or 15 for
// the block's local x), the three expressions and the locals they read.
class ScriptSound {
public:
    virtual ~ScriptSound() = default;
    // Samples f from s to e into the sound buffer; plays it at once when
    // `playNow`.  Returns the milliseconds the run must wait when `sync`
    // (the length of the sound that started), else 0.
    virtual int synthesize(int variable, const TVeltarfunction& s, const TVeltarfunction& e,
                           const TVeltarfunction& f, ScriptLocals& locals, bool sync, bool playNow) = 0;
    virtual void playRepeat() = 0;
    virtual void playBuffer() = 0; // plays what PlayAfter collected
    virtual void stop() = 0;
    // A rate in samples per second; nullopt (no argument) means the default.
    virtual void setSampleRate(std::optional<Tvalue> rate) = 0;
    // PlayAfter appends to the buffer until the next Play, PlaySync or run start.
    virtual void setAppend(bool append) = 0;
};

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // --- the document ---
    // A parameter's value (slot 1..14), unrecorded.
    virtual void setParameterValue(int slot, Extended value) = 0;
    // The step width of a parameter (slot 1..14).
    virtual void setParameterStep(int slot, Extended step) = 0;
    // Runs `edit` on the document's records (points, table cells), which
    // changes what `marks` names.
    virtual void editDocument(const ScriptMarks& marks, const std::function<void()>& edit) = 0;
    // True while a loaded or restored document is being applied: no block is
    // triggered then.
    virtual bool applyingDocument() const { return false; }

    // --- the drawing ---
    // The parameter display and the rows of points whose definitions the
    // script rewrote (slots listed) are brought up to date.
    virtual void showParameters(const std::vector<int>& editedPoints) = 0;
    // A full drawing now, objects changed (and only points, when
    // `pointsOnly`); the window is painted at once.
    virtual void draw(bool pointsOnly) = 0;
    // The objects are computed again without the axes; shown when `show`.
    virtual void compute(bool pointsOnly, bool show) = 0;
    // The afterimage, graph and background stages again, shown.
    virtual void refresh() = 0;
    virtual void refreshStickers() = 0;
    // While a picture series is recorded, the current picture is its next frame.
    virtual void saveMovieFrame() {}

    // --- the drawing area (each redraws) ---
    virtual WorldArea area() const = 0;
    virtual void setArea(const WorldArea& area) = 0;
    // The drawing area's size in pixels, keeping its ranges (within 380×380 .. 2500×1800).
    virtual void setAreaSize(int width, int height) = 0;

    // --- objects ---
    virtual bool objectVisible(const ScriptObject& object) const = 0;
    // Shows or hides the listed objects as if their letters were clicked, then redraws.
    virtual void toggleObjects(const std::vector<ScriptObject>& objects) = 0;
    // kind 0 SetColor, 1 SetLineColor, 2 SetInsideColor; nothing is redrawn.
    virtual void setObjectColor(const ScriptObject& object, std::int32_t colour, int kind) = 0;
    // mode +1 show, -1 hide, 0 toggle; redraws.
    virtual void setAxesVisible(int mode) = 0;
    virtual void setMeshVisible(int mode) = 0;

    // --- afterimages ---
    virtual void clearAfterimages(bool redraw) = 0;
    // Forgets the named objects' afterimages; redraws when `redraw`.
    virtual void clearAfterimagesOf(const std::vector<ScriptObject>& objects, bool redraw) = 0;
    virtual void freezeAfterimages() = 0; // what is visible becomes afterimages
    virtual void setAfterimagesOn(bool on) = 0;

    // --- the user ---
    // The program's message box; true for OK.
    virtual bool showMessage(const QString& text, ScriptMessageKind kind, bool withCancel) = 0;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    // Esc or F1 is held down now.
    virtual bool stopKeyHeld() const = 0;

    // --- time ---
    virtual std::int64_t now() const = 0; // milliseconds
    // Calls ScriptRuntime::resume once, `ms` milliseconds from now (a timer
    // in the window, the virtual clock headless).  Never calls it at once.
    virtual void resumeAfter(int ms) = 0;
    // A run has ended (to its end or abandoned).
    virtual void runFinished() {}

    virtual ScriptSound* sound() { return nullptr; }
};

} // namespace veltar
