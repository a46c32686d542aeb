// The row evaluator: runs an executable form once over a whole row of pixel
// columns, one operation per row at a time, and marks the columns where the
// result jumps so that the plotter does not join the two sides.

#include "engine/evaluation/RowRequest.h"

#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EscapeCheck.h"
#include "engine/evaluation/EvalCommon.h"
#include "engine/evaluation/Evaluator.h"
#include "engine/evaluation/FastRow.h"
#include "engine/evaluation/LoopStepping.h"
#include "engine/evaluation/UserFunctions.h"
#include "engine/functions/Functions.h"
#include "engine/functions/Polynomial.h"
#include "engine/values/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace veltar {
namespace {

using namespace detail;
using RowPtr = std::unique_ptr<TAValue>;

// Reads a row that may be constant (only its first computed column is set).
struct RowView {
    const TAValue* row;
    int first;
    const Tvalue& operator[](int c) const { return row->constance ? row->D(first) : row->D(c); }
};

// Rows are large (2514 values): recycle them instead of allocating per push.
// The pool keeps as many as a long expression holds at once (its operand
// stack and the rows of its calls), so evaluating it again makes no new row;
// only beyond that are rows freed (256 rows are about 30 MB).
class RowPool {
public:
    // Hands back the row given most recently. Its cells still hold what its last user wrote, so
    // callers write each column they read or set constance.
    RowPtr take() {
        if (free_.empty()) return std::make_unique<TAValue>();
        RowPtr r = std::move(free_.back());
        free_.pop_back();
        return r;
    }
    // Null rows are ignored. Beyond kKept pooled rows, a row given back is freed by its
    // unique_ptr.
    void give(RowPtr r) {
        if (r && free_.size() < kKept) free_.push_back(std::move(r));
    }

private:
    static constexpr std::size_t kKept = 256;
    std::vector<RowPtr> free_;
};

RowPool& Pool() {
    static RowPool pool;
    return pool;
}

bool BothNumbers(const Tvalue& a, const Tvalue& b) {
    return a.effective && b.effective && a.dimension == kNumber && b.dimension == kNumber;
}

bool Differ(const Tvalue& a, const Tvalue& b) {
    return !ValueEqual(a, b).effective;
}

// For these step-like functions, a jump is marked where the result itself changes between
// neighbouring columns, not from the argument.
bool JumpsOnResult(int token) {
    return token == tk::Sign || token == tk::Unit || token == tk::Int || token == tk::Round ||
           token == tk::Rnd || token == tk::Factorial;
}

Extended TanBranch(Extended x) {
    Extended period = Settings().AngleMode == 2 ? 180 : kPi;
    return FloorE(x / period + 0.5L);
}

// Writes a row's values into `result`, or returns it when the result is held
// in the double lane (`result` is then untouched).
FastPtr Run(const RowRequest& request, TAValue& result, TAContinue& marks);
void EvaluateInto(const RowRequest& request, TAValue& result, TAContinue& marks);

// Holds the state of one running Sum, Product or Intgr. Frames nest as the loops do, with the
// innermost at frames_.back().
struct RowFrame {
    explicit RowFrame(LoopStepping stepping) : loop(stepping) {}
    LoopStepping loop;
    RowPtr accumulator;
    FastPtr fastAccumulator; // used instead of `accumulator` while every body value is fast
    // This stays true until the first body value reaches Send, which then decides the
    // accumulator's dimension or creates the fast accumulator.
    bool firstPass = true;
    // This is false when start or end is undefined, once Esc is pressed, or once no column of the
    // accumulator is defined.
    bool effective = true;
};

// Evaluates a form as a stack machine whose entries are whole rows. An operation runs in the
// double lane when its operands convert and the fast operation succeeds; otherwise it runs on
// general rows. A loop repeats by having step() return an earlier index.
class RowRun {
public:
    // request.y is not null; request.depth counts this run.
    RowRun(const RowRequest& request, TAContinue& marks)
        : request_(request), marks_(marks), f_(*request.f), x_(request.x), y_(request.y), w_(request.w),
          z_(request.z), depth_(request.depth), stride_(request.stride), recompute_(request.recomputeGraphs),
          prmRow_(request.prmRow), prmSlot_(request.prmSlot), axis_(request.axis), lo_(axis_.lo()),
          hi_(axis_.hi()) {
        // The reserve takes its first slots from stackBuffer_, so short forms never reach the
        // heap.
        stack_.reserve(kInlineSlots);
    }

    // Rows still on the stack and every converted input go back to their pools.
    ~RowRun() {
        for (Slot& slot : stack_) {
            Pool().give(std::move(slot.owned));
            GiveFastRow(std::move(slot.fastOwned));
        }
        for (auto& [row, fast] : fastInputs_) GiveFastRow(std::move(fast));
    }

    // The result in the double lane, or null when it has been written into `result`.
    FastPtr run(TAValue& result) {
        const std::u16string& e = f_.ExecType;
        // step returns the index of the last token it consumed. A Send that repeats a loop returns
        // repeatAt(), the loop token's own index, so ++i re-enters the body.
        for (std::size_t i = 0; i < e.size(); ++i) i = step(e[i], i);
        // A fast result is handed back unconverted; the caller converts it with final set.
        if (!stack_.empty() && stack_.back().fast) return takeFast();
        RowPtr r = pop();
        // A constant row's single value is copied into every column. Values below 1e17 in
        // magnitude are snapped by SnapInt, and larger ones are left as they are.
        for (int c = lo_; c <= hi_; ++c) {
            Tvalue v = r->constance ? r->D(lo_) : r->D(c);
            if (std::fabs(v.Value) < 1e17L) v.Value = SnapInt(v.Value);
            if (std::fabs(v.Ivalue) < 1e17L) v.Ivalue = SnapInt(v.Ivalue);
            result.D(c) = v;
        }
        result.constance = r->constance;
        Pool().give(std::move(r));
        return nullptr;
    }

private:
    // A stack entry: a general row (its own, or a view of a row that outlives
    // the run) or a fast row (its own, or a view of a converted input row).
    struct Slot {
        // The general form: `owned` when the row is the entry's own, otherwise only `row`, a view.
        RowPtr owned;
        const TAValue* row = nullptr;
        // After topAreFast converts an owned row, an entry holds both forms; the general one is
        // dropped only when the fast operation succeeds.
        FastPtr fastOwned;
        const FastRow* fast = nullptr;
    };

    // The result from the fast lane as a row of its own.
    FastPtr takeFast() {
        // A view of a converted input is copied, because fastInputs_ is given back when the run
        // ends.
        Slot top = std::move(stack_.back());
        stack_.pop_back();
        Pool().give(std::move(top.owned));
        if (top.fastOwned) return std::move(top.fastOwned);
        FastPtr copy = TakeFastRow();
        *copy = *top.fast;
        return copy;
    }

    // The double-lane form of a row the request brought with it, or null.
    const FastRow* laneOf(const TAValue& x) const { return &x == request_.x ? request_.xLane : nullptr; }

    // A request for another form over the same columns, from this run's depth.
    RowRequest nested(const TVeltarfunction& f, const TAValue& x, const TAValue& y, const TAValue* w,
                      const TAValue* z) const {
        // Every other field (depth, axis, stride, swept parameter) is inherited. xLane follows
        // only when x is still the request's own x row.
        RowRequest r = request_;
        r.f = &f;
        r.x = &x;
        r.xLane = laneOf(x);
        r.y = &y;
        r.w = w;
        r.z = z;
        return r;
    }

    void pushFast(FastPtr r) {
        const FastRow* row = r.get();
        stack_.push_back({nullptr, nullptr, std::move(r), row});
    }

    // The fast form of a general row that outlives the run, converted once.
    const FastRow* fastInput(const TAValue& row) {
        // Conversions are cached by address for the whole run, null results included, so a row
        // with no fast form is never converted twice.
        if (const FastRow* lane = laneOf(row)) return lane;
        for (auto& [input, fast] : fastInputs_)
            if (input == &row) return fast.get();
        FastPtr fast = ToFast(row, lo_, hi_);
        const FastRow* result = fast.get();
        fastInputs_.emplace_back(&row, std::move(fast));
        return result;
    }

    // Makes the top `count` entries fast where possible; true when all are.
    bool topAreFast(int count) {
        // Nothing is fast in complex mode. The scan stops at the first entry that will not
        // convert, and conversions already made stay on their entries.
        if (int(stack_.size()) < count || Settings().ComplexMode) return false;
        for (int k = int(stack_.size()) - count; k < int(stack_.size()); ++k) {
            Slot& slot = stack_[k];
            if (slot.fast) continue;
            if (!slot.owned) {
                slot.fast = fastInput(*slot.row);
            } else if ((slot.fastOwned = ToFast(*slot.owned, lo_, hi_))) {
                slot.fast = slot.fastOwned.get(); // the general row stays until the operation succeeds
            }
            if (!slot.fast) return false;
        }
        return true;
    }

    // An index of 0 is the top of the stack and 1 the entry beneath it.
    FastView fastAt(int fromTop) const { return {stack_[stack_.size() - 1 - fromTop].fast, lo_}; }

    void dropTop(int count) {
        for (int k = 0; k < count; ++k) {
            Slot& slot = stack_.back();
            Pool().give(std::move(slot.owned));
            GiveFastRow(std::move(slot.fastOwned));
            stack_.pop_back();
        }
    }

    // When FastUnary returns null, the converted entries stay on the stack. The general path then
    // pops them, and popRef gives their fast forms back.
    bool tryFastUnary(char16_t token) {
        if (!topAreFast(1)) return false;
        FastPtr r = FastUnary(token, fastAt(0), lo_, hi_, marks_);
        if (!r) return false;
        dropTop(1);
        pushFast(std::move(r));
        return true;
    }

    bool tryFastBinary(char16_t token) {
        if (!topAreFast(2)) return false;
        FastPtr r = FastBinary(token, fastAt(1), fastAt(0), lo_, hi_, marks_);
        if (!r) return false;
        dropTop(2);
        pushFast(std::move(r));
        return true;
    }

    // A constant row holds its value in its first computed column only.
    RowPtr constant(const Tvalue& v) {
        // Only the first computed column is written; the others keep whatever the pooled row held.
        RowPtr r = Pool().take();
        r->D(lo_) = v;
        r->constance = true;
        return r;
    }
    RowPtr copyOf(const TAValue& row) {
        RowPtr r = Pool().take();
        // Only columns lo..hi are copied, or a single column for a constant row.
        if (row.constance) {
            r->D(lo_) = row.D(lo_);
        } else {
            std::copy(&row.D(lo_), &row.D(hi_) + 1, &r->D(lo_));
        }
        r->constance = row.constance;
        return r;
    }
    RowView view(const TAValue& row) const { return {&row, lo_}; }
    void push(RowPtr r) {
        // A constant with a fast form goes straight into the double lane, so later fast operations
        // need no conversion.
        if (r->constance) {
            if (FastPtr fast = FastConstant(r->D(lo_), lo_)) {
                Pool().give(std::move(r));
                pushFast(std::move(fast));
                return;
            }
        }
        const TAValue* row = r.get();
        stack_.push_back({std::move(r), row, nullptr, nullptr});
    }
    void pushView(const TAValue& row) { stack_.push_back({nullptr, &row, nullptr, nullptr}); }
    // The top entry as a row of its own (a view is copied).
    RowPtr pop() {
        // An empty stack yields an undefined constant rather than failing.
        if (stack_.empty()) return constant(MakeUndefined(1));
        Slot top = std::move(stack_.back());
        stack_.pop_back();
        // A fast-only entry is read by general(), which gives its fast row back.
        if (!top.owned && !top.row) return general(top);
        GiveFastRow(std::move(top.fastOwned));
        if (top.owned) return std::move(top.owned);
        return copyOf(*top.row);
    }
    // A fast-only entry as a general row (a general form, when the entry has one, is exact).
    RowPtr general(Slot& slot) {
        // ToGeneral without `final` writes a constant row into its first column only and leaves
        // small values as they are.
        RowPtr r = Pool().take();
        ToGeneral(*slot.fast, *r, lo_, hi_, false);
        GiveFastRow(std::move(slot.fastOwned));
        return r;
    }
    // The top entry, keeping a view as a view; `holder` owns it when it is a row of its own.
    const TAValue& popRef(RowPtr& holder) {
        if (stack_.empty()) {
            holder = constant(MakeUndefined(1));
            return *holder;
        }
        Slot top = std::move(stack_.back());
        stack_.pop_back();
        if (!top.owned && !top.row) {
            holder = general(top);
            return *holder;
        }
        GiveFastRow(std::move(top.fastOwned));
        holder = std::move(top.owned);
        return holder ? *holder : *top.row;
    }

    RowPtr pairRow(const TAValue* a, const TAValue* b) {
        RowPtr r = Pool().take();
        // A missing part reads as 0 in every column. The pair row is constant only when both parts
        // are.
        bool constA = !a || a->constance, constB = !b || b->constance;
        for (int c = lo_; c <= hi_; ++c)
            r->D(c) = PairOf(a ? view(*a)[c] : MakeReal(0), b ? view(*b)[c] : MakeReal(0));
        r->constance = constA && constB;
        return r;
    }

    RowPtr parameterRow(int slot) {
        // The swept parameter reads its row. A parameter whose executable form names the swept
        // parameter's token directly is evaluated over the row. Any other parameter is a constant
        // of its current value.
        if (slot == prmSlot_ && prmRow_) return copyOf(*prmRow_);
        const Tparam& p = Doc().Prm(slot);
        if (prmSlot_ >= 1 && p.Defmode &&
            p.Defprm.ExecType.find(char16_t(TokenOfParamSlot(prmSlot_))) != std::u16string::npos) {
            RowPtr r = Pool().take();
            EvaluateInto(nested(p.Defprm, *x_, *y_, w_, z_), *r, marks_);
            return r;
        }
        return constant(MakeReal(ParameterValue(slot, depth_)));
    }

    RowPtr operand(char16_t c) {
        EvalState& s = Eval();
        if (c >= tk::ParamA && c <= tk::ParamK) return parameterRow(ParamSlotOfToken(c));
        switch (c) {
        case tk::Z:
            return z_ ? copyOf(*z_) : constant(MakeReal(0));
        case tk::W:
            return w_ ? copyOf(*w_) : constant(MakeReal(0));
        case tk::Pi:
            return constant(MakeReal(kPi));
        case tk::E:
            return constant(MakeReal(std::exp(Extended(1))));
        case tk::I:
            return constant(MakePair(0, 1));
        case tk::J:
            return constant(Doc().jValue);
        case tk::L:
            return constant(Doc().lValue);
        case tk::SZERO:
            return constant(MakeAnyZero());
        case tk::True:
            return constant(MakeReal(1));
        case tk::LbuttonUp:
            // Host state is read once per operand, so it is the same across the whole row.
            return constant(MakeTruth(s.host->primaryButtonUp()));
        case tk::Timecount:
            return constant(MakeReal(Extended(s.host->tickCount())));
        case tk::PeepStack:
            return constant(s.scriptStack ? s.scriptStack->Peep() : MakeUndefined(1));
        case tk::MousePos:
            return constant(ToValue(s.host->mouseWorld()));
        case tk::CenterPos:
            return constant(ToValue(s.host->viewCentreWorld()));
        default:
            return constant(MakeUndefined(1));
        }
    }

    RowPtr pointRow(int n, int component) {
        // The point being computed reads this row's own x and y. Any other point is evaluated once
        // as a scalar with undefined x and y and yields a constant row.
        if (n == Eval().PointInProgress) {
            if (component == 1) return copyOf(*x_);
            if (component == 2) return copyOf(*y_);
            return pairRow(x_, y_);
        }
        Tvalue v;
        PointValue(n, component, MakeUndefined(1), MakeUndefined(1), MakeReal(0), MakeReal(0), depth_, v);
        return constant(v);
    }

    RowPtr graphRow(int n) {
        GraphRowStore& store = Eval().graphs();
        TyfxValue& stored = store.row(n);
        // The stored row is recomputed when recompute_ is set, or when it is not effective and no
        // parameter is swept. It is evaluated over the standard x, or this run's x when
        // recomputing, with y set to parameter 0's value, and its marks replace the stored ones.
        if (recompute_ || !(stored.effective || prmSlot_ >= 1)) {
            RowPtr y = constant(MakeReal(Doc().Prm(0).Value));
            RowRequest graph;
            graph.f = &Doc().Yfx[n].equation;
            graph.x = recompute_ ? x_ : &store.standardX;
            graph.xLane = recompute_ ? laneOf(*x_) : store.standardXLane.get();
            graph.y = y.get();
            graph.axis = axis_;
            graph.depth = depth_;
            stored.marks.clear();
            EvaluateInto(graph, stored.values, stored.marks);
            stored.effective = true;
            Pool().give(std::move(y));
        }
        // The graph's jump marks are merged into this run's marks.
        for (int c = lo_; c <= hi_; ++c) marks_.at(c) |= stored.marks.at(c);
        return strided(stored.values);
    }

    // Column c reads column c·|stride| of the stored row; for example, stride 2 maps column 10 to
    // 20. Negative columns read 0. A negative stride wraps around at VHigh+1, and a positive one
    // gives undefined beyond VHigh+16. Indices are capped at kRowHigh.
    RowPtr strided(const TAValue& row) {
        if (stride_ == 1) return copyOf(row);
        RowPtr r = Pool().take();
        const int step = std::abs(stride_);
        for (int c = lo_; c <= hi_; ++c) {
            long long k = c < 0 ? 0 : (long long)c * step;
            if (stride_ < 0 && axis_.VHigh > 0) k %= (axis_.VHigh + 1);
            if (stride_ > 0 && k > axis_.VHigh + 16)
                r->D(c) = MakeUndefined(1);
            else
                r->D(c) = view(row)[int(std::min<long long>(k, kRowHigh))];
        }
        r->constance = row.constance;
        return r;
    }

    void unary(char16_t token) {
        if (tryFastUnary(token)) return;
        RowPtr holder;
        const TAValue& a = popRef(holder);
        RowPtr r = Pool().take();
        // A constant operand gives a constant result with one column computed and no jump marks.
        if (a.constance) {
            r->D(lo_) = ApplyUnary(token, a.D(lo_));
            r->constance = true;
        } else {
            for (int c = lo_; c <= hi_; ++c) r->D(c) = ApplyUnary(token, a.D(c));
            r->constance = false;
            markUnaryJumps(token, a, *r);
        }
        Pool().give(std::move(holder));
        push(std::move(r));
    }

    // Marks a definite break at c when the two neighbouring arguments are numbers on either side
    // of a discontinuity. For step functions the result must differ. For frc the integer part
    // changes, as from 2.9 to 3.1. For tan the branch of p or of -p changes.
    void markUnaryJumps(char16_t token, const TAValue& a, const TAValue& r) {
        const bool onResult = JumpsOnResult(token);
        if (!onResult && token != tk::Frc && token != tk::Tan) return;
        for (int c = lo_ + 1; c <= hi_; ++c) {
            if (!BothNumbers(a.D(c - 1), a.D(c))) continue;
            Extended p = a.D(c - 1).Value, q = a.D(c).Value;
            bool jump = false;
            if (onResult)
                jump = BothNumbers(r.D(c - 1), r.D(c)) && r.D(c - 1).Value != r.D(c).Value;
            else if (token == tk::Frc)
                jump = FloorE(p) != FloorE(q);
            else
                jump = TanBranch(p) != TanBranch(q) || TanBranch(-p) != TanBranch(-q);
            if (jump) marks_.at(c) |= kDefiniteBreak;
        }
    }

    void binary(char16_t token) {
        if (tryFastBinary(token)) return;
        RowPtr holderB, holderA;
        // b is popped first because the right operand is on top of the stack.
        const TAValue& b = popRef(holderB);
        const TAValue& a = popRef(holderA);
        RowPtr r = Pool().take();
        if (a.constance && b.constance) {
            r->D(lo_) = ApplyBinary(token, a.D(lo_), b.D(lo_));
            r->constance = true;
        } else if (token == tk::And || token == tk::Or) {
            choice(token, view(a), view(b), *r);
        } else {
            RowView va = view(a), vb = view(b);
            for (int c = lo_; c <= hi_; ++c) r->D(c) = ApplyBinary(token, va[c], vb[c]);
            r->constance = false;
            markBinaryJumps(token, view(a), view(b));
        }
        Pool().give(std::move(holderA));
        Pool().give(std::move(holderB));
        push(std::move(r));
    }

    // Division marks where the divisor changes sign between columns, as from -0.1 to 0.2. A power
    // marks where the exponent is negative in both columns and the base changes sign. SwappedPower
    // holds base and exponent in the other order.
    void markBinaryJumps(char16_t token, RowView a, RowView b) {
        if (token != tk::Div && token != tk::Power && token != tk::SwappedPower) return;
        for (int c = lo_ + 1; c <= hi_; ++c) {
            if (token == tk::Div) {
                if (BothNumbers(b[c - 1], b[c]) && b[c - 1].Value * b[c].Value < 0)
                    marks_.at(c) |= kDefiniteBreak;
            } else {
                RowView base = token == tk::Power ? a : b;
                RowView exponent = token == tk::Power ? b : a;
                if (BothNumbers(exponent[c - 1], exponent[c]) && BothNumbers(base[c - 1], base[c]) &&
                    exponent[c - 1].Value < 0 && exponent[c].Value < 0 &&
                    base[c - 1].Value * base[c].Value < 0)
                    marks_.at(c) |= kDefiniteBreak;
            }
        }
    }

    // and / or: per column; a jump where the chosen operand changes while the
    // two operands differ at this column and at the previous one.
    void choice(char16_t token, RowView a, RowView b, TAValue& r) {
        int previous = 0;
        for (int c = lo_; c <= hi_; ++c) {
            const Tvalue &p = a[c], &q = b[c];
            r.D(c) = ApplyBinary(token, p, q);
            int chosen = 0;
            // chosen records the operand the result took. With both defined, it is 2 when q is
            // larger and 1 otherwise. For or, it is the defined one. It is 0 when neither applies.
            // A switch is marked only where the operands differ on both columns, so a switch where
            // they meet is not marked.
            if (p.effective && q.effective)
                chosen = q.Value > p.Value ? 2 : 1;
            else if (token == tk::Or)
                chosen = p.effective ? 1 : q.effective ? 2 : 0;
            if (c > lo_ && chosen && previous && chosen != previous && Differ(p, q) &&
                Differ(a[c - 1], b[c - 1]))
                marks_.at(c) |= kDefiniteBreak;
            previous = chosen;
        }
        r.constance = false;
    }

    void variadic(char16_t token) {
        RowPtr countRow = pop();
        Tvalue countValue = countRow->D(lo_);
        Pool().give(std::move(countRow));
        // The count sits on top of the stack and is clamped to 0..22, the size of `list`. The
        // arguments are popped from last to first, so args keeps their written order.
        int n = countValue.effective ? std::clamp(RoundHalfUp(countValue.Value), 0, 22) : 0;
        std::vector<RowPtr> args(n);
        for (int k = n - 1; k >= 0; --k) args[k] = pop();
        bool allConstant = true;
        for (auto& a : args) allConstant = allConstant && a->constance;
        RowPtr r = Pool().take();
        Tvalue list[22];
        int previous = 0;
        for (int c = lo_; c <= hi_; ++c) {
            for (int k = 0; k < n; ++k) list[k] = view(*args[k])[c];
            int chosen = 0;
            r->D(c) = ApplyVariadic(token, list, n, chosen);
            // With all arguments constant, only the first column is computed and no marks are set.
            if (allConstant) break;
            if (c > lo_ && chosen && previous && chosen != previous &&
                choiceDiffers(args, token, chosen, previous, c))
                marks_.at(c) |= kDefiniteBreak;
            previous = chosen;
        }
        r->constance = allConstant;
        for (auto& a : args) Pool().give(std::move(a));
        push(std::move(r));
    }

    bool choiceDiffers(const std::vector<RowPtr>& args, char16_t token, int chosen, int previous, int c) {
        // chosen and previous are 1-based argument indices from ApplyVariadic; for Caseno they
        // count from the second argument.
        int offset = token == tk::Caseno ? 1 : 0;
        const TAValue& now = *args[chosen - 1 + offset];
        const TAValue& before = *args[previous - 1 + offset];
        return Differ(view(now)[c], view(before)[c]) && Differ(view(now)[c - 1], view(before)[c - 1]);
    }

    void userCall(char16_t token) {
        // The call's operands were pushed as mode, x, y, z, w, so they come off in reverse.
        RowPtr w = pop(), z = pop(), y = pop(), x = pop(), d = pop();
        // A call runs the function's body over the whole row: it weighs as a
        // pass of a loop, so that Esc also ends a long chain of calls; once
        // stopped, the calls left give undefined values.
        if (EscapeRequested(kRowPassWeight)) {
            for (RowPtr* p : {&w, &z, &y, &x}) Pool().give(std::move(*p));
            // The mode row is reused as the undefined constant result.
            d->D(lo_) = MakeUndefined(kNumber);
            d->constance = true;
            push(std::move(d));
            return;
        }
        Tvalue modeValue = d->D(lo_);
        Pool().give(std::move(d));
        // Mode 0 runs the body over the row, and modes 1 and 2 take derivatives. Any other mode
        // goes column by column through the scalar UserCallValue, with an undefined mode counting
        // as 0.
        const int mode = modeValue.effective ? RoundHalfUp(modeValue.Value) : 0;
        const TVeltarfunction& f = Doc().Usr[UsrSlotOfToken(token)];
        bool allConstant = x->constance && y->constance && z->constance && w->constance;
        // Every argument is expanded to all columns so SpreadUserArguments can adjust each column.
        // The constant flag is then restored, so the body's run reads constant rows from their
        // first column.
        for (RowPtr* p : {&x, &y, &z, &w}) expand(**p);
        for (int c = lo_; c <= hi_; ++c) SpreadUserArguments(x->D(c), y->D(c), z->D(c), w->D(c));
        x->constance = y->constance = z->constance = w->constance = allConstant;
        RowPtr r = Pool().take();
        if (mode == 0) {
            EvaluateInto(nested(f, *x, *y, w.get(), z.get()), *r, marks_);
        } else if (mode == 1 || mode == 2) {
            derivativeRow(f, mode, *x, *y, *z, *w, *r);
        } else {
            for (int c = lo_; c <= hi_; ++c)
                r->D(c) = UserCallValue(f, mode, x->D(c), y->D(c), z->D(c), w->D(c), depth_);
            r->constance = false;
        }
        for (RowPtr* p : {&w, &z, &y, &x}) Pool().give(std::move(*p));
        push(std::move(r));
    }

    // The seven samples of the derivative rule as rows; columns with an
    // undefined sample take the scalar rule, which retries with a finer step.
    void derivativeRow(const TVeltarfunction& f, int order, const TAValue& x, const TAValue& y,
                       const TAValue& z, const TAValue& w, TAValue& r) {
        // Each column gets Σ weights[k]·f(x + t[k]·h) over the seven samples with h = 0.015625.
        // The sum is then scaled by 1/h = 64 for the first derivative or 1/h² = 4096 for the
        // second. A column whose sum ends undefined falls back to the scalar rule.
        const DerivativeRule& rule = SevenPointRule();
        const Extended h = 0.015625L;
        const Extended* weights = order == 1 ? rule.first : rule.second;
        const Extended scale = order == 1 ? 1 / h : 1 / (h * h);
        RowPtr shifted = Pool().take(), sample = Pool().take();
        for (int c = lo_; c <= hi_; ++c) r.D(c) = MakeAnyZero();
        for (int k = 0; k < 7; ++k) {
            for (int c = lo_; c <= hi_; ++c) shifted->D(c) = ValueAdd(x.D(c), MakeReal(rule.t[k] * h));
            shifted->constance = x.constance;
            EvaluateInto(nested(f, *shifted, y, &w, &z), *sample, marks_);
            for (int c = lo_; c <= hi_; ++c)
                r.D(c) = ValueAdd(r.D(c), ValueScale(MakeReal(weights[k]), sample->D(c)));
        }
        for (int c = lo_; c <= hi_; ++c) {
            r.D(c) = r.D(c).effective ? ValueScale(MakeReal(scale), r.D(c))
                                      : UserCallValue(f, order, x.D(c), y.D(c), z.D(c), w.D(c), depth_);
        }
        r.constance = false;
        Pool().give(std::move(shifted));
        Pool().give(std::move(sample));
    }

    // Writes a constant row's value into every column.
    void expand(TAValue& row) const {
        // Fills lo+1..hi with the value in lo. The constance flag is left for the caller to set.
        if (row.constance) std::fill(&row.D(lo_) + 1, &row.D(hi_) + 1, row.D(lo_));
    }

    // Slot -1 is x and slot 0 is y. Their rows become constant rows of the loop value, so x or y
    // in the body reads the variable. Every slot's document value is also updated for scalar
    // reads.
    void setVariable(int slot, Extended value) {
        Doc().Prm(slot).Value = value;
        if (slot == -1) x_ = &variableRow(xVariable_, value);
        if (slot == 0) y_ = &variableRow(yVariable_, value);
    }
    const TAValue& variableRow(RowPtr& holder, Extended value) {
        // One holder per variable is reused on every pass and for nested loops over the same
        // variable.
        if (!holder) holder = Pool().take();
        holder->D(lo_) = MakeReal(value);
        holder->constance = true;
        return *holder;
    }

    void beginLoop(char16_t token, std::size_t at) {
        // Operands come off in the order variable slot, end, start. Start and end are read at
        // column 0, clamped into lo..hi, so the loop range is one number for the whole row.
        RowPtr slotRow = pop(), b = pop(), a = pop();
        const int column0 = std::clamp(0, lo_, hi_);
        Tvalue slotValue = view(*slotRow)[lo_], start = view(*a)[column0], end = view(*b)[column0];
        Pool().give(std::move(slotRow)), Pool().give(std::move(a)), Pool().give(std::move(b));
        RowFrame fr(LoopStepping(token, at, slotValue, start, end));
        // The accumulator starts as the constant 0, or 1 for a product, and is undefined when
        // start or end is.
        Tvalue initial = fr.loop.kind() == LoopKind::Product ? MakePair(1, 0) : MakePair(0, 0);
        fr.effective = start.effective && end.effective;
        initial.effective = fr.effective;
        fr.accumulator = constant(initial);
        // The x and y rows in use are saved here because setVariable may replace them; endLoop
        // restores them.
        savedRows_.push_back({x_, y_});
        frames_.push_back(std::move(fr));
        setVariable(frames_.back().loop.slot(), frames_.back().loop.variable());
    }

    void nextPass(LoopStepping& loop) {
        loop.step();
        setVariable(loop.slot(), loop.variable());
    }

    void accumulate(RowFrame& fr, const TAValue& v, const Tvalue& weight) {
        TAValue& acc = *fr.accumulator;
        bool constant = acc.constance && v.constance;
        if (!constant) expand(acc);
        for (int c = lo_; c <= hi_; ++c) {
            const Tvalue& value = view(v)[c];
            // Integrals skip columns where the body is undefined, and those columns keep their
            // partial sums. Sums and products take every column.
            if (fr.loop.kind() == LoopKind::Intgr && !value.effective) continue;
            Tvalue term = fr.loop.kind() == LoopKind::Intgr ? ValueMul(weight, value) : value;
            acc.D(c) =
                fr.loop.kind() == LoopKind::Product ? ValueMul(acc.D(c), term) : ValueAdd(acc.D(c), term);
            // When both rows are constant, only the first column is updated.
            if (constant) break;
        }
        acc.constance = constant;
    }

    // Restores the loop variable and drops the frame; a general result is pushed.
    void endLoop(RowFrame& fr, RowPtr result) {
        // The result is pushed before the frame is dropped. The variable's document value and the
        // x and y rows saved at beginLoop are then restored.
        if (result) push(std::move(result));
        Doc().Prm(fr.loop.slot()).Value = fr.loop.saved();
        x_ = savedRows_.back().first;
        y_ = savedRows_.back().second;
        savedRows_.pop_back();
        frames_.pop_back();
    }

    Accumulation AccumulationOf(const RowFrame& fr) const {
        return fr.loop.kind() == LoopKind::Sum       ? Accumulation::Add
               : fr.loop.kind() == LoopKind::Product ? Accumulation::Multiply
                                                     : Accumulation::WeightedAdd;
    }

    // Adds the body value on top of the stack to a fast accumulator; false
    // when the value or the sum has no fast form (the accumulator is then general).
    bool accumulateFast(RowFrame& fr, bool add, double weight) {
        // Once the accumulator has turned general, it stays general for the rest of the loop. If
        // the first body value has no fast form, no fast accumulator is made and the general
        // first-pass setup in send runs instead.
        if (!fr.fastAccumulator && !fr.firstPass) return false;
        if (!topAreFast(1)) {
            toGeneralAccumulator(fr);
            return false;
        }
        if (fr.firstPass) {
            // The start value is 0, or 1 for a product, and is undefined when the frame is not
            // effective.
            Tvalue initial = MakeReal(fr.loop.kind() == LoopKind::Product ? 1 : 0);
            initial.effective = fr.effective;
            fr.fastAccumulator = FastConstant(initial, lo_);
            fr.firstPass = false;
        }
        // When `add` is false the pass does not count, and the body value is simply dropped.
        if (add) {
            FastPtr sum = FastAccumulate(AccumulationOf(fr), {fr.fastAccumulator.get(), lo_}, fastAt(0),
                                         weight, lo_, hi_);
            if (!sum) {
                toGeneralAccumulator(fr);
                return false;
            }
            GiveFastRow(std::move(fr.fastAccumulator));
            fr.fastAccumulator = std::move(sum);
        }
        dropTop(1);
        return true;
    }

    void toGeneralAccumulator(RowFrame& fr) {
        if (!fr.fastAccumulator) return;
        // ToGeneral is called without `final`, so the partial result is not rounded before the
        // general loop continues.
        ToGeneral(*fr.fastAccumulator, *fr.accumulator, lo_, hi_, false);
        GiveFastRow(std::move(fr.fastAccumulator));
    }

    bool accumulatorEffective(const RowFrame& fr) const {
        // The loop stops early when no column of the accumulator is defined.
        return fr.fastAccumulator ? AnyDefined({fr.fastAccumulator.get(), lo_}, lo_, hi_)
                                  : anyEffective(*fr.accumulator);
    }

    // Folds the body value on top of the stack into the innermost loop. It returns repeatAt() to
    // run the body again, or pushes the result and returns `at` to go on past the Send. Sends of
    // cof and solv never arrive here, because those forms return their Send's index. A Send with
    // no open loop is passed over.
    std::size_t send(std::size_t at) {
        if (frames_.empty()) return at;
        RowFrame& fr = frames_.back();
        const bool integral = fr.loop.kind() == LoopKind::Intgr;
        if (accumulateFast(fr, fr.effective && fr.loop.counts(), double(fr.loop.weight())))
            return integral ? advanceIntegral(fr, at) : advanceSum(fr, at);
        RowPtr v = pop();
        // On the first pass, the accumulator takes the body value's dimension column by column,
        // with AnyZero counting as a number.
        if (fr.firstPass) {
            if (!v->constance) expand(*fr.accumulator);
            for (int c = lo_; c <= hi_; ++c) {
                std::uint8_t d = view(*v)[c].dimension;
                fr.accumulator->D(c).dimension = d == kAnyZero ? kNumber : d;
                if (v->constance) break;
            }
            fr.accumulator->constance = fr.accumulator->constance && v->constance;
            fr.firstPass = false;
        }
        std::size_t next = integral ? sendIntegral(fr, *v, at) : sendSum(fr, *v, at);
        Pool().give(std::move(v));
        return next;
    }

    bool anyEffective(const TAValue& row) const {
        for (int c = lo_; c <= hi_; ++c)
            if (view(row)[c].effective) return true;
        return false;
    }

    std::size_t sendSum(RowFrame& fr, const TAValue& v, std::size_t at) {
        if (fr.effective && fr.loop.counts()) accumulate(fr, v, MakeReal(1));
        return advanceSum(fr, at);
    }

    std::size_t advanceSum(RowFrame& fr, std::size_t at) {
        // Esc ends the loop with an undefined constant result, and so does an accumulator with no
        // defined column. The variable advances only while the frame is effective.
        if (EscapeRequested(kRowPassWeight)) fr.effective = false;
        if (fr.effective) {
            nextPass(fr.loop);
            fr.effective = accumulatorEffective(fr);
        }
        if (fr.effective && fr.loop.counts()) return fr.loop.repeatAt();
        if (!fr.effective) {
            toGeneralAccumulator(fr);
            fr.accumulator->D(lo_) = MakeUndefined(fr.accumulator->D(lo_).dimension);
            fr.accumulator->constance = true;
        }
        finishLoop(fr);
        return at;
    }

    void finishLoop(RowFrame& fr) {
        if (fr.fastAccumulator) {
            FastPtr result = std::move(fr.fastAccumulator);
            endLoop(fr, nullptr);
            pushFast(std::move(result));
        } else {
            endLoop(fr, std::move(fr.accumulator));
        }
    }

    std::size_t sendIntegral(RowFrame& fr, const TAValue& v, std::size_t at) {
        if (fr.loop.counts() && fr.effective) accumulate(fr, v, MakeReal(fr.loop.weight()));
        return advanceIntegral(fr, at);
    }

    // The weighted sum is multiplied by h to give the integral over all slices; for example, 0 to
    // 1 over 10 slices gives h = 0.05. The variable steps even after Esc, unlike in sums.
    std::size_t advanceIntegral(RowFrame& fr, std::size_t at) {
        if (EscapeRequested(kRowPassWeight)) fr.effective = false;
        nextPass(fr.loop);
        if (fr.effective && fr.loop.counts()) return fr.loop.repeatAt();
        const Extended h = fr.loop.halfWidth();
        if (fr.fastAccumulator && fr.effective) {
            if (FastPtr scaled = FastScale({fr.fastAccumulator.get(), lo_}, double(h), lo_, hi_)) {
                GiveFastRow(std::move(fr.fastAccumulator));
                fr.fastAccumulator = std::move(scaled);
                finishLoop(fr);
                return at;
            }
        }
        toGeneralAccumulator(fr);
        TAValue& acc = *fr.accumulator;
        for (int c = lo_; c <= hi_; ++c) {
            // When the frame is no longer effective, or a column is undefined, that column becomes
            // undefined with its dimension kept.
            acc.D(c) = fr.effective && acc.D(c).effective ? ValueMul(MakeReal(h), acc.D(c))
                                                          : MakeUndefined(acc.D(c).dimension);
            if (acc.constance) break;
        }
        finishLoop(fr);
        return at;
    }

    // cof does not depend on the row; solv depends on y, z and w and is solved
    // once when they are constant, else column by column.
    std::size_t coefficientOrSolution(char16_t form, std::size_t at) {
        // k is popped first. The body between the form token and its Send becomes a function of
        // its own, and returning the Send's index makes the main loop skip the body.
        RowPtr kRow = pop();
        const Tvalue k = kRow->D(lo_);
        Pool().give(std::move(kRow));
        const std::size_t send = MatchingSend(f_.ExecType, at);
        const TVeltarfunction body = BodyOf(f_, at, send);
        if (form == tk::Cof) {
            push(constant(Coefficient(body, k, depth_)));
            return send;
        }
        const TAValue* rows[3] = {y_, z_, w_};
        bool constantInputs = true;
        for (const TAValue* r : rows) constantInputs = constantInputs && (!r || r->constance);
        auto input = [&](const TAValue* r, int c) { return r ? RowView{r, lo_}[c] : MakeReal(0); };
        RowPtr out = Pool().take();
        // With y, z and w constant, only the first column is solved and the row is constant.
        for (int c = lo_; c <= (constantInputs ? lo_ : hi_); ++c)
            out->D(c) = Solution(body, k, input(y_, c), input(z_, c), input(w_, c), depth_);
        out->constance = constantInputs;
        push(std::move(out));
        return send;
    }

    std::size_t step(char16_t c, std::size_t i) {
        if (IsConstCode(c)) {
            push(constant(f_.constValue(ConstSlotOf(c))));
            return i;
        }
        const TokenClasses& k = Classes();
        // A token in notPure marks every column as a possible break, whatever the token then
        // computes.
        if (k.notPure.test(c))
            for (int col = lo_; col <= hi_; ++col) marks_.at(col) |= kPossibleBreak;
        if (c >= tk::PointP && c <= tk::PointO) {
            push(pointRow(PointNumberOfToken(c), 0));
        } else if (c == tk::PointX) {
            push(pairRow(x_, y_));
        } else if (c == tk::PointY) {
            push(pairRow(z_, w_));
        } else if (IsGraphToken(c)) {
            push(graphRow(c - tk::Y1 + 1));
        } else if (c == tk::X) {
            pushView(*x_);
        } else if (c == tk::Y) {
            pushView(*y_);
        } else if (k.operands.test(c)) {
            push(operand(c));
        } else if (k.implicits.test(c)) {
            // Implicit-function tokens have no row value here and push an undefined constant.
            push(constant(MakeUndefined(1)));
        } else if (c == tk::PointComponent) {
            // The component is on top and the point number beneath it; both must be defined, and
            // they are rounded half up.
            RowPtr comp = pop(), n = pop();
            Tvalue cv = comp->D(lo_), nv = n->D(lo_);
            Pool().give(std::move(comp)), Pool().give(std::move(n));
            bool ok = cv.effective && nv.effective;
            push(ok ? pointRow(RoundHalfUp(nv.Value), RoundHalfUp(cv.Value)) : constant(MakeUndefined(1)));
        } else if (k.oneArg.test(c) || k.postfix.test(c)) {
            unary(c);
        } else if (k.binary.test(c) || k.twoArg.test(c)) {
            binary(c);
        } else if (k.userFunctions.test(c)) {
            userCall(c);
        } else if (k.variadic.test(c)) {
            variadic(c);
        } else if (c == tk::Sum || c == tk::Product || c == tk::Intgr) {
            beginLoop(c, i);
        } else if (c == tk::Send) {
            return send(i);
        } else if (c == tk::Cof || c == tk::Solv) {
            return coefficientOrSolution(c, i);
        }
        return i;
    }

    const RowRequest& request_;
    TAContinue& marks_;
    const TVeltarfunction& f_;
    const TAValue* x_;
    const TAValue* y_;
    const TAValue* w_;
    const TAValue* z_;
    int depth_;
    int stride_;
    bool recompute_;
    const TAValue* prmRow_;
    int prmSlot_;
    EvalAxis axis_;
    int lo_, hi_;
    // The stack of a short form, nearly every form, lives in the run itself;
    // a longer one takes its memory from the heap.  A run is made for every
    // row evaluation and user call, so this spares the allocations of the
    // stack's growth.
    static constexpr std::size_t kInlineSlots = 16;
    // The buffer and the resource are declared before stack_, so they are built before it and
    // outlive it. The monotonic resource hands out the buffer first, then falls back to the
    // default heap resource, and frees nothing until the run ends.
    alignas(Slot) std::array<std::byte, kInlineSlots * sizeof(Slot)> stackBuffer_;
    std::pmr::monotonic_buffer_resource stackMemory_{stackBuffer_.data(), stackBuffer_.size()};
    std::pmr::vector<Slot> stack_{&stackMemory_};
    // Conversions of rows that outlive the run, keyed by address, are given back in the
    // destructor.
    std::vector<std::pair<const TAValue*, FastPtr>> fastInputs_;
    std::vector<RowFrame> frames_;
    // These are the x and y rows in use when each open loop began, innermost last.
    std::vector<std::pair<const TAValue*, const TAValue*>> savedRows_;
    RowPtr xVariable_, yVariable_;
};

FastPtr Run(const RowRequest& request, TAValue& result, TAContinue& marks) {
    EvalState& s = Eval();
    const int lo = request.axis.lo(), hi = request.axis.hi();
    // A shallow request clears an earlier abort. Past kMaxDepth the flag is set, so every run at
    // depth 5 or more gives an undefined constant row until a shallow one clears it.
    if (request.depth <= 4) s.EvalAborted = false;
    const int depth = request.depth + 1;
    if (s.EvalAborted || request.f->ExecType.empty() || hi < lo || depth > kMaxDepth) {
        if (depth > kMaxDepth) s.EvalAborted = true;
        for (int c = lo; c <= hi; ++c) result.D(c) = MakeUndefined(1);
        result.constance = true;
        return nullptr;
    }
    RowRequest inner = request;
    // The depth is raised here so that the run, and every request it nests, counts this level.
    inner.depth = depth;
    return RowRun(inner, marks).run(result);
}

// A result from the fast lane is snapped as in the general path (a double of
// magnitude 1 or more is never within 1e-17 of an integer unless it is one).
void EvaluateInto(const RowRequest& request, TAValue& result, TAContinue& marks) {
    // A fast result is converted with `final`, which writes every column and makes tiny values 0.
    if (FastPtr lane = Run(request, result, marks)) {
        ToGeneral(*lane, result, request.axis.lo(), request.axis.hi(), true);
        GiveFastRow(std::move(lane));
    }
}

} // namespace

// The row uses the stored standard x and its lane. y is left unset, so EvalRow or EvalRowInto
// supplies parameter 0's value.
RowRequest RowRequest::OverStandardX(const TVeltarfunction& f, const EvalAxis& axis) {
    const GraphRowStore& store = Eval().graphs();
    RowRequest r;
    r.f = &f;
    r.x = &store.standardX;
    r.xLane = store.standardXLane.get();
    r.axis = axis;
    return r;
}

// A result's row comes from the pool, made blank as a new row is: drawings
// make results per graph, and a fresh row of this size costs its allocator a
// mapping of its own.
RowResult::RowResult() : values_(Pool().take()) {
    // A pooled row carries old values, so its cells are reset, as a freshly made row's would be.
    values_->cells.fill(Tvalue{});
    values_->constance = false;
}

RowResult::~RowResult() {
    GiveFastRow(std::move(lane_));
    Pool().give(std::move(values_));
}

const TAValue& RowResult::values() {
    // The lane is converted on the first read only; later reads return the same row.
    if (lane_) {
        ToGeneral(*lane_, *values_, axis_.lo(), axis_.hi(), true);
        GiveFastRow(std::move(lane_));
    }
    return *values_;
}

namespace {

// Runs `evaluate` on the request with y set to parameter slot 0's value in
// every column when the request names no y row.
template <typename Evaluate> void WithY(const RowRequest& request, Evaluate evaluate) {
    // The y row exists only for this call and goes back to the pool afterwards. Giving back a null
    // y is ignored.
    RowRequest r = request;
    RowPtr y;
    if (!r.y) {
        y = Pool().take();
        y->D(request.axis.lo()) = MakeReal(Doc().Prm(0).Value);
        y->constance = true;
        r.y = y.get();
    }
    evaluate(r);
    Pool().give(std::move(y));
}

} // namespace

// Marks are cleared and any earlier lane is given back before the run. A fast result stays in
// lane_ until values() converts it.
void EvalRow(const RowRequest& request, RowResult& result) {
    result.marks.clear();
    GiveFastRow(std::move(result.lane_));
    result.axis_ = request.axis;
    WithY(request, [&](const RowRequest& r) { result.lane_ = Run(r, *result.values_, result.marks); });
}

// The result is always written into `values`, converted with `final` when it came from the double
// lane.
void EvalRowInto(const RowRequest& request, TAValue& values, TAContinue& marks) {
    marks.clear();
    WithY(request, [&](const RowRequest& r) { EvaluateInto(r, values, marks); });
}

// The two outer columns at each end are replaced by linear extrapolation from the inner ones. For
// example, 5 and 7 at lo+2 and lo+3 give 3 at lo+1 and then 1 at lo. Constant rows and rows of
// fewer than 7 columns are left unchanged.
void ExtrapolateEdges(TAValue& row, const EvalAxis& axis) {
    const int lo = axis.lo(), hi = axis.hi();
    if (row.constance || hi - lo < 6) return;
    row.D(lo + 1) = ValueSub(ValueMul(MakeReal(2), row.D(lo + 2)), row.D(lo + 3));
    row.D(lo) = ValueSub(ValueMul(MakeReal(2), row.D(lo + 1)), row.D(lo + 2));
    row.D(hi - 1) = ValueSub(ValueMul(MakeReal(2), row.D(hi - 2)), row.D(hi - 3));
    row.D(hi) = ValueSub(ValueMul(MakeReal(2), row.D(hi - 1)), row.D(hi - 2));
}

// The result is null when some column has no fast form; requests then run without a precomputed
// lane.
FastPtr MakeLane(const TAValue& row, const EvalAxis& axis) {
    return ToFast(row, axis.lo(), axis.hi());
}

} // namespace veltar
