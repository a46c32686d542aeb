#pragma once
// Runs the blocks of the compiled script set Macro() on the interface thread.
//
// A run is a stack of frames, one per running block (the started block and
// up to 20 nested calls), each with its entry index, its four local values
// and its own value stack.  The runtime never runs a nested event loop: a
// Wait, a PlaySync and the message turn given every 10 seconds suspend the
// run and ask the host to call resume() later; in between, the program goes
// on, a second start is ignored and the triggers do nothing.

#include "engine/values/TMstack.h"
#include "script/Macro.h"
#include "script/runtime/ScriptHost.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace veltar {

inline constexpr int kMaxScriptDepth = 21;            // running blocks at once
inline constexpr std::int64_t kMessageTurnMs = 10000; // continuous running before a message turn
inline constexpr int kStopKeyPollMs = 50;             // how often a wait looks at Esc and F1

class ScriptRuntime {
public:
    explicit ScriptRuntime(ScriptHost& host);
    ~ScriptRuntime();
    ScriptRuntime(const ScriptRuntime&) = delete;
    ScriptRuntime& operator=(const ScriptRuntime&) = delete;

    // Starts block `index` of Macro() as a new run; ignored while a run is in
    // progress or for an index that names no block.  Returns when the run
    // has ended or is waiting.
    void RunScript(int index);
    // The host's timer fired: the waiting run goes on.
    void resume();
    // The blocks whose On-Change names hold a changed token code, in block
    // order; only when no block runs and no document is being applied.  A
    // block that waits lets the next start when it has ended.
    void RunChangeScripts(const std::function<bool(int code)>& changed);
    // The OnMouseup blocks, in block order, under the same conditions.
    void RunMouseUpScripts();

    bool ScriptRunning() const { return running_; }
    int ScriptDepth() const { return int(frames_.size()); }
    bool ScriptAbort() const { return abort_; }
    bool waiting() const { return waiting_; }
    std::uint32_t ScriptTimer() const { return timer_; }

private:
    struct Frame;
    enum class Step { Next, Entered, Suspend, EndBlock };

    void startQueued();
    void enterBlock(int index, const ScriptLocals& locals);
    void leaveBlock();
    void loop();
    bool finishEntry(Frame& frame);
    Step execute(Frame& frame, const Tlineset& line);
    Step executeMore(Frame& frame, const Tlineset& line);
    Step waitFor(Frame& frame, std::int64_t until, bool timed);
    bool waitOver() const;

    Tvalue value(const Frame& frame, const Tlineset& line, int k) const;
    QString sourceText(const Frame& frame, const Tlineset& line) const;
    void scriptDraw(const QString& text);
    std::vector<int> takeEditedPoints();

    void assign(Frame& frame, const Tlineset& line);
    void assignPoint(Frame& frame, int component, int n, Tvalue v);
    void assignCell(Frame& frame, const Tlineset& line, Tvalue v);
    void call(Frame& frame, const Tlineset& line);
    void setArea(const Tlineset& line, const Frame& frame);
    void setAreaSize(const Tlineset& line, const Frame& frame);
    void setCentre(const Tlineset& line, const Frame& frame);
    void zoom(const Tlineset& line, const Frame& frame);
    void showObjects(const QString& names, int mode);
    void setColour(const Tlineset& line, const Frame& frame, int kind);
    void tableCommand(const Tlineset& line, const Frame& frame);
    void sound(Frame& frame, const Tlineset& line, Step& step);

    ScriptHost& host_;
    std::vector<std::unique_ptr<Frame>> frames_;
    std::deque<int> queued_;
    bool running_ = false;
    bool abort_ = false;
    bool waiting_ = false;
    bool looping_ = false;
    QString error_;
    std::uint32_t timer_ = 0;
    std::int64_t waitUntil_ = 0;
    std::int64_t lastTurn_ = 0; // when the message loop last had a turn
    bool waitTimed_ = false;    // a timed wait ends early on Esc or F1; a message turn does not
    std::array<bool, 23> pointEdited_{};
    QString savedCaption_;
    TMstack* savedStack_ = nullptr;
};

} // namespace veltar
