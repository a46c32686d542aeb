// The scalar evaluator: runs an executable form once for given x, y, z, w.

#include "engine/evaluation/Evaluator.h"

#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/EvalCommon.h"
#include "engine/evaluation/LoopStepping.h"
#include "engine/evaluation/UserFunctions.h"
#include "engine/functions/Functions.h"
#include "engine/functions/Polynomial.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace veltar {
namespace {

using namespace detail;

// Takes one half of a pair as a real while keeping the pair's effective flag.
Tvalue Component(const Tvalue& pair, bool second) {
    Tvalue v = MakeReal(second ? pair.Ivalue : pair.Value);
    v.effective = pair.effective;
    return v;
}

} // namespace

// E.g. with x=(1,2) and y=3: x becomes 1, y 2, z 3, w the old z, and the old w is dropped; a pair
// then in z is split into z and w, overwriting w.
void SpreadUserArguments(Tvalue& x, Tvalue& y, Tvalue& z, Tvalue& w) {
    if (x.dimension == kPair) {
        w = z, z = y;
        y = Component(x, true);
        x = Component(x, false);
    }
    if (z.dimension == kPair) {
        w = Component(z, true);
        z = Component(z, false);
    }
}

Tvalue UserCallValue(const TVeltarfunction& f, int mode, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth) {
    switch (mode) {
    case 0: {
        Tvalue r;
        // EvalFunction takes w before z, hence the order of the last two arguments.
        EvalFunction(f, x, y, r, depth, w, z);
        return r;
    }
    case 1:
    case 2:
        return UserDerivative(f, mode, x, y, z, w, depth);
    case 3:
        return UserPrimitive(f, x, y, z, w, depth);
    // A mode outside 0..3 gives an undefined number.
    default:
        return MakeUndefined(1);
    }
}

namespace {

// One open Sum, Product or Intgr: its stepping, its running total, and whether the first body
// value has been seen yet.
struct Frame {
    LoopStepping loop;
    Tvalue accumulator;
    bool firstPass = true;
};

// Runs one ExecType as a postfix program over a value stack; loops repeat by jumping back from
// their closing Send, with frames_ and savedX_ holding one entry for each open loop.
class ScalarRun {
public:
    ScalarRun(const TVeltarfunction& f, Tvalue x, Tvalue y, Tvalue z, Tvalue w, int depth)
        : f_(f), x_(x), y_(y), z_(z), w_(w), depth_(depth) {
        // The reserve is sized from the form's length, so a form of up to 15 tokens keeps the
        // stack inside stackBuffer_.
        stack_.reserve(f.ExecType.size() + 1);
    }

    Tvalue run() {
        const std::u16string& e = f_.ExecType;
        // step returns the index to resume from and the loop's ++i moves past it, so returning
        // another index jumps.
        for (std::size_t i = 0; i < e.size(); ++i) i = step(e[i], i);
        Tvalue r = pop();
        // Only parts below 1e17 in size go through SnapInt; larger ones are returned as computed.
        if (std::fabs(r.Value) < 1e17L) r.Value = SnapInt(r.Value);
        if (std::fabs(r.Ivalue) < 1e17L) r.Ivalue = SnapInt(r.Ivalue);
        return r;
    }

private:
    void push(const Tvalue& v) { stack_.push_back(v); }
    Tvalue pop() {
        // Popping an empty stack gives an undefined number instead of failing.
        if (stack_.empty()) return MakeUndefined(1);
        Tvalue v = stack_.back();
        stack_.pop_back();
        return v;
    }

    // For slots -1 and 0 the run's x_ and y_ take the value too, so the body reads the loop
    // variable through its X and Y tokens.
    void setVariable(int slot, Extended value) {
        Doc().Prm(slot).Value = value;
        if (slot == -1) x_ = MakeReal(value);
        if (slot == 0) y_ = MakeReal(value);
    }

    Tvalue operand(char16_t c) {
        EvalState& s = Eval();
        // Parameter tokens read through ParameterValue, which may first recompute an
        // expression-defined parameter.
        if (c >= tk::ParamA && c <= tk::ParamK) return MakeReal(ParameterValue(ParamSlotOfToken(c), depth_));
        switch (c) {
        case tk::X:
            return x_;
        case tk::Y:
            return y_;
        case tk::Z:
            return z_;
        case tk::W:
            return w_;
        case tk::Pi:
            return MakeReal(kPi);
        case tk::E:
            return MakeReal(std::exp(Extended(1)));
        case tk::I:
            return MakePair(0, 1);
        case tk::J:
            return Doc().jValue;
        case tk::L:
            return Doc().lValue;
        case tk::SZERO:
            return MakeAnyZero();
        case tk::True:
            return MakeReal(1);
        case tk::False:
            // False is an undefined value and True is 1.
            return MakeUndefined(1);
        case tk::LbuttonUp:
            return MakeTruth(s.host->primaryButtonUp());
        case tk::Timecount:
            return MakeReal(Extended(s.host->tickCount()));
        case tk::PeepStack:
            return s.scriptStack ? s.scriptStack->Peep() : MakeUndefined(1);
        case tk::MousePos:
            return ToValue(s.host->mouseWorld());
        case tk::CenterPos:
            return ToValue(s.host->viewCentreWorld());
        default:
            return MakeUndefined(1);
        }
    }

    Tvalue userCall(char16_t token) {
        // The values pop in the reverse order of their pushes: d, the derivative mode, lies below
        // x, y, z and w.
        Tvalue w = pop(), z = pop(), y = pop(), x = pop(), d = pop();
        // Weighs as a pass of a loop; once stopped, calls give undefined values.
        if (EscapeRequested()) return MakeUndefined(kNumber);
        SpreadUserArguments(x, y, z, w);
        // Without an effective mode the call gives the plain value (mode 0).
        int mode = d.effective ? RoundHalfUp(d.Value) : 0;
        return UserCallValue(Doc().Usr[UsrSlotOfToken(token)], mode, x, y, z, w, depth_);
    }

    Tvalue variadic(char16_t token) {
        Tvalue countValue = pop();
        // The count is clamped to 0..22, the size of args; an undefined count pops no arguments.
        int n = countValue.effective ? std::clamp(RoundHalfUp(countValue.Value), 0, 22) : 0;
        Tvalue args[22];
        // Filled from the back, so args[0] is the first argument pushed.
        for (int k = n - 1; k >= 0; --k) args[k] = pop();
        int chosen = 0;
        return ApplyVariadic(token, args, n, chosen);
    }

    void beginLoop(char16_t token, std::size_t at) {
        // The loop's slot value is on top, with the bounds a and b below it.
        Tvalue slotValue = pop(), b = pop(), a = pop();
        Frame fr{LoopStepping(token, at, slotValue, a, b), MakePair(0, 0)};
        // Sum starts from (0,0) and Product from (1,0); the total is effective only when both
        // bounds are.
        if (fr.loop.kind() == LoopKind::Product) fr.accumulator = MakePair(1, 0);
        fr.accumulator.effective = a.effective && b.effective;
        // x and y are saved because setVariable overwrites them for slots -1 and 0.
        savedX_.push_back({x_, y_});
        // The variable gets its first value before the body runs.
        setVariable(fr.loop.slot(), fr.loop.variable());
        frames_.push_back(fr);
    }

    void nextPass(LoopStepping& loop) {
        loop.step();
        setVariable(loop.slot(), loop.variable());
    }

    void endLoop(Frame& fr, const Tvalue& result) {
        push(result);
        // The loop variable's parameter gets back the value LoopStepping saved at the start.
        Doc().Prm(fr.loop.slot()).Value = fr.loop.saved();
        x_ = savedX_.back().first;
        y_ = savedX_.back().second;
        savedX_.pop_back();
        frames_.pop_back();
    }

    // Returns the index to continue from (the loop's body start - 1 to repeat).
    std::size_t send(std::size_t at) {
        // A Send with no open loop is passed over.
        if (frames_.empty()) return at;
        Frame& fr = frames_.back();
        Tvalue v = pop();
        if (fr.firstPass) {
            // The first body value fixes the total's dimension; kAnyZero counts as a number.
            fr.accumulator.dimension = v.dimension == kAnyZero ? kNumber : v.dimension;
            fr.firstPass = false;
        }
        LoopStepping& loop = fr.loop;
        if (loop.kind() == LoopKind::Intgr) return sendIntegral(fr, v, at);
        // A stop makes the total undefined, which ends the loop on this pass.
        if (EscapeRequested()) fr.accumulator.effective = false;
        if (fr.accumulator.effective) {
            // The total grows only while the current pass counts; the variable then steps, and
            // counts() after the step decides whether the body runs again.
            if (loop.counts())
                fr.accumulator =
                    loop.kind() == LoopKind::Sum ? ValueAdd(fr.accumulator, v) : ValueMul(fr.accumulator, v);
            nextPass(loop);
        } else {
            // An undefined total takes the dimension of the body's value.
            fr.accumulator = MakeUndefined(v.dimension);
        }
        if (fr.accumulator.effective && loop.counts()) return loop.repeatAt();
        endLoop(fr, fr.accumulator);
        return at;
    }

    std::size_t sendIntegral(Frame& fr, const Tvalue& v, std::size_t at) {
        LoopStepping& loop = fr.loop;
        // Each node adds its weight times the body value; an undefined body value leaves the total
        // as it is.
        if (loop.counts() && v.effective && fr.accumulator.effective)
            fr.accumulator = ValueAdd(fr.accumulator, ValueMul(MakeReal(loop.weight()), v));
        nextPass(loop);
        if (EscapeRequested()) fr.accumulator.effective = false;
        if (fr.accumulator.effective && loop.counts()) return loop.repeatAt();
        // The weighted sum is multiplied once by halfWidth at the end; a stop or an undefined
        // total gives an undefined result.
        Tvalue result = fr.accumulator.effective ? ValueMul(MakeReal(loop.halfWidth()), fr.accumulator)
                                                 : MakeUndefined(fr.accumulator.dimension);
        endLoop(fr, result);
        return at;
    }

    // cof and solv: the body between the form and its Send is not run here but
    // handed to the polynomial routines.
    std::size_t coefficientOrSolution(char16_t form, std::size_t at) {
        Tvalue k = pop();
        // Returning the Send's index makes the run skip the body's tokens.
        const std::size_t send = MatchingSend(f_.ExecType, at);
        const TVeltarfunction body = BodyOf(f_, at, send);
        push(form == tk::Cof ? Coefficient(body, k, depth_) : Solution(body, k, y_, z_, w_, depth_));
        return send;
    }

    std::size_t step(char16_t c, std::size_t i) {
        // Constant tokens push their value from the function's own constant list.
        if (IsConstCode(c)) {
            push(f_.constValue(ConstSlotOf(c)));
            return i;
        }
        const TokenClasses& k = Classes();
        EvalState& s = Eval();
        if (c >= tk::PointP && c <= tk::PointO) {
            int n = PointNumberOfToken(c);
            // Inside a point's own expressions, a reference to that point gives the current x and
            // y instead of going through PointValue.
            if (n == s.PointInProgress) {
                push(MakePair(x_.Value, y_.Value));
            } else {
                Tvalue r;
                PointValue(n, 0, x_, y_, z_, w_, depth_, r);
                push(r);
            }
        } else if (c == tk::PointX) {
            push(PairOf(x_, y_));
        } else if (c == tk::PointY) {
            push(PairOf(z_, w_));
        } else if (IsGraphToken(c)) {
            Tvalue r;
            // Graph tokens from Y1 upward map to Yfx[1] upward and are evaluated at x alone.
            EvalGraphAt(Doc().Yfx[c - tk::Y1 + 1], x_, depth_, r);
            push(r);
        } else if (k.operands.test(c)) {
            push(operand(c));
        } else if (k.implicits.test(c)) {
            // Implicit-reference tokens that are still in the form evaluate to undefined.
            push(MakeUndefined(1));
        } else if (c == tk::PointComponent) {
            Tvalue comp = pop(), n = pop();
            Tvalue r = MakeUndefined(1);
            if (n.effective && comp.effective)
                PointValue(RoundHalfUp(n.Value), RoundHalfUp(comp.Value), x_, y_, z_, w_, depth_, r);
            push(r);
        } else if (k.oneArg.test(c) || k.postfix.test(c)) {
            push(ApplyUnary(c, pop()));
        } else if (k.binary.test(c) || k.twoArg.test(c)) {
            // The right operand is on top, so it is popped first.
            Tvalue right = pop(), left = pop();
            push(ApplyBinary(c, left, right));
        } else if (k.userFunctions.test(c)) {
            push(userCall(c));
        } else if (k.variadic.test(c)) {
            push(variadic(c));
        } else if (c == tk::Sum || c == tk::Product || c == tk::Intgr) {
            beginLoop(c, i);
        } else if (c == tk::Send) {
            return send(i);
        } else if (c == tk::Cof || c == tk::Solv) {
            return coefficientOrSolution(c, i);
        }
        return i;
    }

    const TVeltarfunction& f_;
    Tvalue x_, y_, z_, w_;
    int depth_;
    // The value stack of a short form, nearly every form, lives in the run
    // itself; a longer one takes its memory from the heap.  A run is made
    // for every scalar evaluation, so this spares an allocation each.
    alignas(Tvalue) std::array<std::byte, 16 * sizeof(Tvalue)> stackBuffer_;
    // Memory beyond the buffer comes from the default upstream resource; what regrowth releases is
    // freed only when the run is destroyed.
    std::pmr::monotonic_buffer_resource stackMemory_{stackBuffer_.data(), stackBuffer_.size()};
    std::pmr::vector<Tvalue> stack_{&stackMemory_};
    std::vector<Frame> frames_;
    std::vector<std::pair<Tvalue, Tvalue>> savedX_;
};

} // namespace

// Calls at depth 4 or less clear an earlier abort; past kMaxDepth the abort is set, and deeper
// calls return undefined until a shallow call clears it.
void EvalFunction(const TVeltarfunction& f, Tvalue x, Tvalue y, Tvalue& result, int depth, Tvalue w,
                  Tvalue z) {
    EvalState& s = Eval();
    if (depth <= 4) s.EvalAborted = false;
    result = MakeUndefined(1);
    if (s.EvalAborted || f.ExecType.empty()) return;
    if (++depth > kMaxDepth) {
        s.EvalAborted = true;
        return;
    }
    // A new run is made for each call, with its stack starting in the run's own buffer.
    result = ScalarRun(f, x, y, z, w, depth).run();
}

Tvalue Evaluate(const TVeltarfunction& f, Tvalue x, Tvalue y) {
    Tvalue r;
    EvalFunction(f, x, y, r, 0);
    return r;
}

void EvalGraphAt(const TEquationFunction& e, Tvalue x, int depth, Tvalue& result) {
    // A graph is evaluated with y taken from parameter slot 0, and with z and w set to zero.
    EvalFunction(e.equation, x, MakeReal(Doc().Prm(0).Value), result, depth, MakeReal(0), MakeReal(0));
}

} // namespace veltar
