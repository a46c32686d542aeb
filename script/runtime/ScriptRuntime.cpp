/*
 * Runs script blocks as a stack of frames, one for each entered block, driven by loop, which
 * executes one line at a time on the top frame. Waits never block: waitFor records a deadline and
 * asks the host to call resume, and resume enters loop again once the deadline has passed. Each
 * frame installs its own value stack as Eval().scriptStack and puts back the outer one when it
 * leaves. Blocks triggered by changes or mouse-up are queued and start one at a time when no run
 * is active. abort_ and error_ carry a failure from any command to finishEntry, which reports it
 * and unwinds every frame.
 */
#include "script/runtime/ScriptRuntime.h"

#include "engine/evaluation/EvalState.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/values/Numeric.h"
#include "script/LineTypes.h"
#include "script/runtime/ScriptFrame.h"

#include <algorithm>

namespace veltar {

namespace {

const QString kStopQuestion = QStringLiteral("実行を中断しますよ");
const QString kInvalidScript = QStringLiteral("無効なスクリプト");
const QString kNestedTooDeep = QStringLiteral("スクリプトのネストが深すぎます");
const QString kCaptionSuffix = QStringLiteral(" : ESCキーで中断");

ScriptLocals UndefinedLocals() {
    const Tvalue u = MakeUndefined(1);
    return {u, u, u, u};
}

} // namespace

ScriptRuntime::ScriptRuntime(ScriptHost& host) : host_(host) {}

// The stacks are put back innermost first, so Eval().scriptStack ends as it was before the run.
ScriptRuntime::~ScriptRuntime() {
    while (!frames_.empty()) {
        Eval().scriptStack = frames_.back()->outerStack;
        frames_.pop_back();
    }
}

void ScriptRuntime::RunScript(int index) {
    // A call is ignored while a run is active, including a run that is only waiting.
    if (running_ || index < 0 || index >= Macro().count()) return;
    if (ScriptSound* sound = host_.sound()) sound->setAppend(false);
    running_ = true;
    abort_ = false;
    enterBlock(index, UndefinedLocals());
    // If enterBlock refused the block (not compiled or nested too deep), there is no frame, so the
    // run finishes at once.
    if (frames_.empty()) {
        running_ = false;
        host_.runFinished();
        return;
    }
    loop();
}

void ScriptRuntime::RunChangeScripts(const std::function<bool(int code)>& changed) {
    // Nothing is triggered while any frame exists or while a document is being applied.
    if (!frames_.empty() || host_.applyingDocument()) return;
    std::vector<bool> snapshot(1001);
    // Codes 0..1000 are sampled once. Each character of a block's onparamtable is read as a code,
    // and characters beyond 1000 never match.
    for (int code = 0; code < int(snapshot.size()); ++code) snapshot[std::size_t(code)] = changed(code);
    const Tmacrocommand& macro = Macro();
    for (int b = 0; b < macro.count(); ++b) {
        const QString& table = macro.block[std::size_t(b)].onparamtable;
        const bool hit = std::any_of(table.begin(), table.end(), [&](QChar c) {
            return c.unicode() < snapshot.size() && snapshot[c.unicode()];
        });
        if (hit) queued_.push_back(b);
    }
    startQueued();
}

void ScriptRuntime::RunMouseUpScripts() {
    if (!frames_.empty() || host_.applyingDocument()) return;
    const Tmacrocommand& macro = Macro();
    for (int b = 0; b < macro.count(); ++b)
        if (macro.block[std::size_t(b)].OnmouseupExec) queued_.push_back(b);
    startQueued();
}

// Triggered blocks run one after the other; one that waits lets the next
// start when its run has ended.
void ScriptRuntime::startQueued() {
    // A block that finishes without waiting clears running_, so the next one starts here. A
    // waiting one leaves the rest to the startQueued at the end of loop.
    while (!running_ && !queued_.empty()) {
        const int next = queued_.front();
        queued_.pop_front();
        RunScript(next);
    }
}

void ScriptRuntime::enterBlock(int index, const ScriptLocals& locals) {
    const TMacroCommandsub& block = Macro().block[std::size_t(index)];
    // Both failures leave abort_ set. For a nested call this makes the calling frame stop as well
    // at its closing checks.
    if (!block.compiled) {
        abort_ = true;
        host_.showMessage(kInvalidScript, ScriptMessageKind::Warning, false);
    } else if (ScriptDepth() >= kMaxScriptDepth) {
        abort_ = true;
        host_.showMessage(kNestedTooDeep, ScriptMessageKind::Warning, false);
    }
    if (abort_) return;
    // Only the outermost block saves and replaces the caption and starts timer_ and the
    // message-turn clock.
    if (frames_.empty()) {
        savedCaption_ = host_.caption();
        host_.setCaption(block.name + kCaptionSuffix);
        timer_ = std::uint32_t(host_.now());
        lastTurn_ = host_.now();
    }
    auto frame = std::make_unique<Frame>();
    frame->block = index;
    frame->locals = locals;
    frame->outerStack = Eval().scriptStack;
    Eval().scriptStack = &frame->stack;
    frames_.push_back(std::move(frame));
    pointEdited_.fill(false);
    error_.clear();
}

void ScriptRuntime::leaveBlock() {
    Eval().scriptStack = frames_.back()->outerStack;
    frames_.pop_back();
    // Leaving any block, inner or outer, refreshes the parameter display. Only the last one
    // restores the caption and ends the run.
    host_.showParameters({});
    if (!frames_.empty()) return;
    host_.setCaption(savedCaption_);
    running_ = false;
    host_.runFinished();
}

void ScriptRuntime::loop() {
    // A loop reached while another is still running returns at once; the running loop continues
    // with whatever frames are on the stack.
    if (looping_) return;
    looping_ = true;
    while (!frames_.empty() && !waiting_) {
        Frame& frame = *frames_.back();
        // A line that entered a block or suspended gets its closing checks only when control comes
        // back to this frame.
        if (frame.afterEntry) {
            frame.afterEntry = false;
            if (!finishEntry(frame)) leaveBlock();
            continue;
        }
        if (frame.i >= frame.macro().count()) {
            leaveBlock();
            continue;
        }
        frame.current = frame.i;
        switch (execute(frame, frame.macro().lines[std::size_t(frame.i)])) {
        case Step::Next:
            if (!finishEntry(frame)) leaveBlock();
            break;
        case Step::Entered:
        case Step::Suspend:
            // Entered has pushed a new top frame. Suspend has set waiting_, which ends this while
            // loop until resume.
            frame.afterEntry = true;
            break;
        case Step::EndBlock:
            leaveBlock();
            break;
        }
    }
    looping_ = false;
    startQueued();
}

// Steps 5.2 to 5.5 of a block's loop: false when the block must end.
bool ScriptRuntime::finishEntry(Frame& frame) {
    const Tlineset& line = frame.macro().lines[std::size_t(frame.current)];
    // i advances before the checks. A jump in execute sets i to line.parameter, so the next line
    // run is parameter + 1.
    frame.i += 1;
    if (host_.stopKeyHeld()) {
        scriptDraw(line.msg);
        // OK on the stop question aborts the run; Cancel goes on.
        if (host_.showMessage(kStopQuestion, ScriptMessageKind::Warning, true)) {
            abort_ = true;
            return false;
        }
    }
    if (abort_) {
        scriptDraw(line.msg);
        if (!error_.isEmpty()) {
            host_.showMessage(error_ + QStringLiteral(" : ") + sourceText(frame, line),
                              ScriptMessageKind::Warning, false);
            error_.clear();
        }
        return false;
    }
    // Every kMessageTurnMs a zero-length, untimed wait suspends the run so the host's events get a
    // turn. The block still continues, because true is returned.
    if (host_.now() - lastTurn_ > kMessageTurnMs) {
        lastTurn_ = host_.now();
        waitFor(frame, host_.now(), false);
    }
    return true;
}

ScriptRuntime::Step ScriptRuntime::waitFor(Frame&, std::int64_t until, bool timed) {
    waiting_ = true;
    waitUntil_ = until;
    waitTimed_ = timed;
    // The delay is capped at kStopKeyPollMs, so long waits wake up regularly and resume arms the
    // next part.
    host_.resumeAfter(int(std::clamp<std::int64_t>(until - host_.now(), 0, kStopKeyPollMs)));
    return Step::Suspend;
}

bool ScriptRuntime::waitOver() const {
    // Only timed waits end early on a held stop key.
    return host_.now() >= waitUntil_ || (waitTimed_ && host_.stopKeyHeld());
}

void ScriptRuntime::resume() {
    if (!waiting_) return;
    if (!waitOver()) {
        // At least 1 ms, so an unfinished wait never asks to be resumed after zero milliseconds.
        host_.resumeAfter(int(std::clamp<std::int64_t>(waitUntil_ - host_.now(), 1, kStopKeyPollMs)));
        return;
    }
    waiting_ = false;
    loop();
}

Tvalue ScriptRuntime::value(const Frame& frame, const Tlineset& line, int k) const {
    if (k >= int(line.gfunc.size())) return MakeUndefined(1);
    Tvalue result;
    const ScriptLocals& l = frame.locals;
    // The locals are passed as x, y, then w (l[3]) before z (l[2]).
    EvalFunction(line.gfunc[std::size_t(k)], l[0], l[1], result, 0, l[3], l[2]);
    return result;
}

QString ScriptRuntime::sourceText(const Frame& frame, const Tlineset& line) const {
    const QStringList& source = frame.macro().TextType;
    // A source index out of range gives empty text; a leading '#' is dropped.
    if (line.sourceLine < 0 || line.sourceLine >= source.size()) return {};
    QString text = source[line.sourceLine];
    if (text.startsWith(u'#')) text.remove(0, 1);
    return text;
}

std::vector<int> ScriptRuntime::takeEditedPoints() {
    std::vector<int> edited;
    // Only points 1..22 are reported; X and Y are never marked, because they go to the locals.
    for (int n = 1; n <= 22; ++n)
        if (pointEdited_[std::size_t(n)]) edited.push_back(n);
    pointEdited_.fill(false);
    return edited;
}

void ScriptRuntime::scriptDraw(const QString& text) {
    host_.showParameters(takeEditedPoints());
    // A message without ':' draws the points only.
    host_.draw(!text.contains(u':'));
}

ScriptRuntime::Step ScriptRuntime::execute(Frame& frame, const Tlineset& line) {
    switch (line.Stype) {
    case lt::Assignment:
        assign(frame, line);
        return Step::Next;
    case lt::WaitFor: {
        const Tvalue e = value(frame, line, 0);
        // Only 0 < e < 10000 ms waits, rounded half up; other values do nothing.
        if (e.effective && e.Value > 0 && e.Value < 10000)
            return waitFor(frame, host_.now() + RoundHalfUp(e.Value), true);
        return Step::Next;
    }
    case lt::WaitTimer: {
        // The 32-bit difference is read as signed, so wrap-around still works. The run waits only
        // when the mark is 1..30000 ms ahead, so a mark already passed continues at once.
        const auto ahead = std::int32_t(timer_ - std::uint32_t(host_.now()));
        if (ahead > 0 && ahead <= 30000) return waitFor(frame, host_.now() + ahead, true);
        return Step::Next;
    }
    case lt::SetTime: {
        const Tvalue e = value(frame, line, 0);
        if (e.effective && e.Value > 0 && e.Value < 10000)
            timer_ = std::uint32_t(host_.now()) + std::uint32_t(RoundHalfUp(e.Value));
        return Step::Next;
    }
    case lt::While:
    case lt::If:
        // An undefined condition jumps.
        if (!value(frame, line, 0).effective) frame.i = line.parameter;
        return Step::Next;
    case lt::Wend:
    case lt::Else:
        frame.i = line.parameter;
        return Step::Next;
    case lt::Push:
        frame.stack.push(value(frame, line, 0));
        return Step::Next;
    case lt::PopDiscard:
    case lt::Pop:
        frame.stack.pop();
        return Step::Next;
    case lt::ChangeStack:
        frame.stack.change(value(frame, line, 0));
        return Step::Next;
    case lt::Call:
    case lt::Sub:
        call(frame, line);
        return Step::Entered;
    case lt::End:
        return Step::EndBlock;
    case lt::Pause:
        scriptDraw(line.msg);
        // OK continues; Cancel aborts and ends the block.
        if (host_.showMessage(line.msg, ScriptMessageKind::Notice, true)) return Step::Next;
        abort_ = true;
        return Step::EndBlock;
    case lt::Draw:
        scriptDraw(line.msg);
        return Step::Next;
    case lt::Calc:
    case lt::OverDraw:
        // Only a message without ':' restricts the computation to points, and only OverDraw shows
        // the result.
        host_.compute(!line.msg.contains(u':'), line.Stype == lt::OverDraw);
        return Step::Next;
    default:
        return executeMore(frame, line);
    }
}

void ScriptRuntime::call(Frame& frame, const Tlineset& line) {
    ScriptLocals a;
    for (int k = 0; k < 4; ++k) a[std::size_t(k)] = value(frame, line, k);
    // A pair as the first argument becomes x and y and shifts the rest up by one, dropping the
    // fourth: (1,2), 5, 6 gives locals 1, 2, 5, 6.
    if (a[0].dimension == 2) {
        a[3] = a[2];
        a[2] = a[1];
        a[1] = MakeReal(a[0].Ivalue);
        a[1].effective = a[0].effective;
        a[0] = Tvalue{.Value = a[0].Value, .Ivalue = 0, .dimension = 1, .effective = a[0].effective};
    }
    // After that, a pair in the third place also supplies w: 1, 2, (3,4) gives 1, 2, 3, 4.
    if (a[2].dimension == 2) {
        a[3] = MakeReal(a[2].Ivalue);
        a[3].effective = a[2].effective;
    }
    for (Tvalue& v : a) v.dimension = 1;
    if (line.parameter < 0 || line.parameter >= Macro().count()) {
        abort_ = true;
        host_.showMessage(kInvalidScript, ScriptMessageKind::Warning, false);
        return;
    }
    enterBlock(line.parameter, a);
}

} // namespace veltar
