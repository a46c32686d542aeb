/*
 * Evaluates one row of pixel columns of an expression in plain doubles rather than extended
 * values: ToFast converts a general row, FastConstant, FastUnary, FastBinary, FastAccumulate and
 * FastScale build result rows, and ToGeneral writes a row back. Each builder returns null instead
 * of a row when it has no fast form for the token or a defined result leaves the fast range, zero
 * or magnitudes from 1e-300 to 1e300. Rows are taken from and given back to one shared free list.
 * Besides values, operations whose result can jump between neighbouring columns set a
 * definite-break mark on the later column.
 */
#include "engine/evaluation/FastRow.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/FastBounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace veltar::detail {
namespace {

constexpr double kSafeHigh = 1e300;
constexpr double kSafeLow = 1e-300;
constexpr double kPiD = 3.14159265358979323846;
constexpr double kExpLimit = 1033.62;

// Written without branches so that the column loops vectorise.
inline bool Safe(double v) {
    double m = std::fabs(v);
    // Bitwise & and | evaluate both sides, so no branch is taken: 0 passes, 1e-310 and 1e301 fail.
    return (m == 0) | ((m >= kSafeLow) & (m <= kSafeHigh));
}

// The result of one column: value, defined flag, and whether it stayed in range.
struct Cell {
    double v = 0;
    bool ok = false;
};

class Builder {
public:
    // The row starts non-constant so every column gets its own value; callers building a constant
    // row set constance after finish.
    Builder(int lo, int hi) : row_(TakeFastRow()), lo_(lo), hi_(hi) { row_->constance = false; }
    void set(int c, Cell cell) {
        // A single defined column outside the fast range is enough for finish to discard the whole
        // row.
        if (cell.ok && !Safe(cell.v)) escaped_ = true;
        // Undefined columns hold 0, the convention the column loops rely on.
        row_->at(c) = cell.ok ? cell.v : 0;
        row_->okAt(c) = cell.ok;
    }
    FastPtr finish() {
        if (escaped_) {
            // The discarded row returns to the free list; the caller only sees null.
            GiveFastRow(std::move(row_));
            return nullptr;
        }
        return std::move(row_);
    }
    const FastRow& row() const { return *row_; }

private:
    FastPtr row_;
    int lo_, hi_;
    bool escaped_ = false;
};

// Given-back rows kept for reuse: as many as a long expression holds at once,
// so that evaluating it again makes no new row.
constexpr std::size_t kKeptFastRows = 256;

std::vector<FastPtr>& Free() {
    // Function-local static created on first use and shared by every TakeFastRow and GiveFastRow
    // call.
    static std::vector<FastPtr> free;
    return free;
}

void Mark(TAContinue& marks, int c) {
    // The OR keeps any marks the column already has.
    marks.at(c) |= kDefiniteBreak;
}

inline double Floor17(double x) {
    // The 1e-17 nudge only changes tiny negatives: -5e-18 floors to 0 instead of -1.
    return std::floor(x + 1e-17);
}
inline double Radians(double x) {
    // AngleMode 2 is treated as degrees: arguments are converted to radians here, and inverse
    // results back to degrees in Degrees.
    return Settings().AngleMode == 2 ? x * kPiD / 180 : x;
}
inline double Degrees(double x) {
    return Settings().AngleMode == 2 ? x * 180 / kPiD : x;
}
inline bool NearlyZero7(double x) {
    // A divisor of magnitude up to 1e-7 makes a quotient undefined.
    return std::fabs(x) <= 1e-7;
}

Cell Reciprocal(double b) {
    return NearlyZero7(b) ? Cell{} : Cell{1 / b, true};
}

Cell Divide(double a, double b) {
    Cell r = Reciprocal(b);
    return r.ok ? Cell{a * r.v, true} : Cell{};
}

bool IsInteger(double e) {
    // With a tolerance of 1e-11, 3.000000000001 counts as whole but 3.00000001 does not.
    return std::fabs(e - std::trunc(e)) < 1e-11;
}

// x^n for x >= 0 with the rules of the real power.
Cell RealPower(double x, double e) {
    double n = std::floor(e + 0.5);
    // n is e rounded to nearest; an exponent within 1e-11 of it, such as 2.000000000001, is raised
    // as the whole number 2.
    if (std::fabs(e - n) <= 1e-11 && std::fabs(n) < 2147483646) {
        if (n == 0) return {1, true};
        // A negative whole power is undefined at a zero base, but a tiny positive base still gets
        // pow: x = 1e-8, n = -2 gives 1e16.
        if (n < 0 && NearlyZero7(x)) return x > 0 ? Cell{std::pow(x, e), true} : Cell{};
        return {std::pow(x, n), true};
    }
    // A fractional power needs a positive base.
    if (!(x > 0)) return {};
    double product = e * std::log(x);
    // The power is taken as exp(e ln x), and a result whose logarithm passes kExpLimit is
    // undefined.
    if (product > kExpLimit) return {};
    return {std::exp(product), true};
}

Cell Power(double a, double b) {
    // Near-whole exponents are snapped before the sign tests, so a negative base with exponent
    // 2.000000000001 is allowed.
    if (std::fabs(b) < 2147483647 && IsInteger(b)) b = std::floor(b + 0.5);
    if (a < 0) {
        if (!IsInteger(b)) return {};
        Cell r = RealPower(-a, b);
        // The parity of the snapped exponent gives the sign: (-2)^3 is -8, (-2)^2 is 4.
        bool odd = std::fmod(std::fabs(std::floor(b + 0.5)), 2) == 1;
        if (odd) r.v = -r.v;
        return r;
    }
    // Here the base is not negative; below 1e-11 it counts as zero: 0^b is 0 for b > 0, 1 for |b|
    // < 1e-11, otherwise undefined.
    if (std::fabs(a) >= 1e-11) return RealPower(a, b);
    if (b > 0) return {0, true};
    if (std::fabs(b) < 1e-11) return {1, true};
    return {};
}

Cell Exp(double x) {
    return x > kExpLimit ? Cell{} : Cell{std::exp(x), true};
}
Cell Ln(double x) {
    return x > 0 ? Cell{std::log(x), true} : Cell{};
}

// One-argument operations on a defined number; `handled` is false when the
// token has no fast form.
Cell Unary(int token, double x, bool& handled) {
    // handled is set first, so only the default case clears it; CanRun depends on this to probe
    // which tokens have a fast form.
    handled = true;
    switch (token) {
    case tk::Sin:
        return {std::sin(Radians(x)), true};
    case tk::Cos:
        return {std::cos(Radians(x)), true};
    case tk::Tan: {
        double a = Radians(x);
        return Divide(std::sin(a), std::cos(a));
    }
    case tk::Arctan:
    case tk::Atan:
        // atan, asin and acos give radians, converted to degrees in degree mode.
        return {Degrees(std::atan(x)), true};
    case tk::Arcsin:
    case tk::Asin:
        return std::fabs(x) > 1 ? Cell{} : Cell{Degrees(std::asin(x)), true};
    case tk::Arccos:
    case tk::Acos:
        return std::fabs(x) > 1 ? Cell{} : Cell{Degrees(std::acos(x)), true};
    case tk::Exp:
        return Exp(x);
    case tk::Ln:
        return Ln(x);
    case tk::Log: {
        // LogMode 2 makes log the natural log; otherwise ln x is divided by ln 10.
        if (Settings().LogMode == 2) return Ln(x);
        Cell l = Ln(x);
        return l.ok ? Divide(l.v, std::log(10.0)) : Cell{};
    }
    case tk::Sqrt:
        // Arguments down to -1e-17 count as 0, so rounding noise just below zero gives 0, not
        // undefined.
        if (x >= -1e-17) return {std::sqrt(std::fmax(x, 0.0)), true};
        return {};
    case tk::Cbrt:
        return {std::cbrt(x), true};
    case tk::Abs:
        return {std::fabs(x), true};
    case tk::UnaryMinus:
        return {-x, true};
    case tk::Int:
        return {Floor17(x), true};
    case tk::Round:
        return {Floor17(x + 0.5), true};
    case tk::Frc:
        return {x - Floor17(x), true};
    case tk::Sign:
    case tk::Unit:
        // (x > 0) - (x < 0) gives 1, 0 or -1 without a branch.
        return {double((x > 0) - (x < 0)), true};
    case tk::Not:
        // Not of a defined operand is always undefined; FastUnary builds Not separately because it
        // must also see undefined operands.
        return {};
    default:
        handled = false;
        return {};
    }
}

Cell Binary(int token, double a, double b, bool& handled) {
    handled = true;
    switch (token) {
    case tk::Plus:
        return {a + b, true};
    case tk::Minus:
        return {a + -b, true};
    case tk::Mul:
    case tk::Scale:
        return {b * a, true};
    case tk::Div:
        return Divide(a, b);
    case tk::Power:
        return Power(a, b);
    case tk::SwappedPower:
        return Power(b, a);
    case tk::Less:
        // A true comparison gives 1 and a false one leaves the column undefined.
        return a < b ? Cell{1, true} : Cell{};
    case tk::Greater:
        return a > b ? Cell{1, true} : Cell{};
    case tk::LessEq:
        // The 1e-17 allowance lets a <= b hold when a exceeds b only by rounding noise.
        return a <= b + 1e-17 ? Cell{1, true} : Cell{};
    case tk::GreaterEq:
        return a >= b - 1e-17 ? Cell{1, true} : Cell{};
    case tk::Equal:
        return std::fabs(b - a) <= 1e-7 ? Cell{1, true} : Cell{};
    case tk::NotEqual:
        return std::fabs(b - a) > 1e-7 ? Cell{1, true} : Cell{};
    default:
        handled = false;
        return {};
    }
}

bool JumpsOnResult(int token) {
    // Int, Round, Sign and Unit give steps, so a mark goes wherever neighbouring results differ.
    return token == tk::Sign || token == tk::Unit || token == tk::Int || token == tk::Round;
}

double TanBranch(double x) {
    double period = Settings().AngleMode == 2 ? 180 : kPiD;
    // Numbers the tangent branch: the value changes exactly at odd multiples of half a period, the
    // poles, e.g. at 90 and 270 in degree mode.
    return Floor17(x / period + 0.5);
}

void MarkUnary(int token, FastView a, const FastRow& r, int lo, int hi, TAContinue& marks) {
    const bool onResult = JumpsOnResult(token);
    // Only the step functions, Frc and Tan can jump; every other token leaves the marks alone.
    if (!onResult && token != tk::Frc && token != tk::Tan) return;
    for (int c = lo + 1; c <= hi; ++c) {
        // A pair with an undefined operand column is skipped.
        if (!a.ok(c - 1) || !a.ok(c)) continue;
        double p = a.v(c - 1), q = a.v(c);
        bool jump;
        if (onResult)
            jump = r.defined(c - 1) && r.defined(c) && r.at(c - 1) != r.at(c);
        else if (token == tk::Frc)
            jump = Floor17(p) != Floor17(q);
        else
            jump = TanBranch(p) != TanBranch(q) || TanBranch(-p) != TanBranch(-q);
        if (jump) Mark(marks, c);
    }
}

// Whether a row can change sign between neighbouring columns.
bool MayChangeSign(FastView a) {
    // A constant row, or one whose bounds show no negative value, cannot cross zero between
    // columns.
    return !a.row->constance && !a.row->bounds.nonNegative;
}

void MarkBinary(int token, FastView a, FastView b, int lo, int hi, TAContinue& marks) {
    // Division only jumps where the divisor changes sign; a power only where a base that can
    // change sign meets an exponent that can be negative.
    if (token == tk::Div && !MayChangeSign(b)) return;
    if (token == tk::Power && !(MayChangeSign(a) && !b.row->bounds.nonNegative)) return;
    if (token == tk::SwappedPower && !(MayChangeSign(b) && !a.row->bounds.nonNegative)) return;
    // Other binary tokens set no marks.
    if (token != tk::Div && token != tk::Power && token != tk::SwappedPower) return;
    for (int c = lo + 1; c <= hi; ++c) {
        if (token == tk::Div) {
            // A negative product of neighbouring divisors means the divisor crossed zero, where
            // the quotient jumps between opposite signs.
            if (b.ok(c - 1) && b.ok(c) && b.v(c - 1) * b.v(c) < 0) Mark(marks, c);
        } else if (token == tk::Power || token == tk::SwappedPower) {
            FastView base = token == tk::Power ? a : b;
            FastView exponent = token == tk::Power ? b : a;
            // With both exponents negative and the base changing sign, the power passes a pole at
            // a zero base.
            if (exponent.ok(c - 1) && exponent.ok(c) && base.ok(c - 1) && base.ok(c) &&
                exponent.v(c - 1) < 0 && exponent.v(c) < 0 && base.v(c - 1) * base.v(c) < 0)
                Mark(marks, c);
        }
    }
}

bool DifferD(bool okP, double p, bool okQ, double q) {
    // True unless both are defined and within 1e-7 of each other.
    return !(okP && okQ && std::fabs(q - p) <= 1e-7);
}

// and / or with the choice marks of the general evaluator.
FastPtr Choice(int token, FastView a, FastView b, int lo, int hi, TAContinue& marks) {
    Builder out(lo, hi);
    int previous = 0;
    for (int c = lo; c <= hi; ++c) {
        bool okA = a.ok(c), okB = b.ok(c);
        double p = a.v(c), q = b.v(c);
        int chosen = 0;
        // With both sides defined, the larger is chosen (2 when q > p, else 1); with one defined,
        // Or takes it and And leaves the column undefined.
        if (okA && okB)
            chosen = q > p ? 2 : 1;
        else if (token == tk::Or)
            chosen = okA ? 1 : okB ? 2 : 0;
        Cell cell;
        if (chosen) cell = {chosen == 1 ? p : q, true};
        out.set(c, cell);
        // A mark needs the chosen side to switch while the two sides differ at both this column
        // and the previous one, so switching between equal values is no jump.
        if (c > lo && chosen && previous && chosen != previous && DifferD(okA, p, okB, q) &&
            DifferD(a.ok(c - 1), a.v(c - 1), b.ok(c - 1), b.v(c - 1)))
            Mark(marks, c);
        previous = chosen;
    }
    return out.finish();
}

// The flags of a row whose columns are all defined.
const std::uint8_t* AllOnes() {
    // Built once and shared by every all-defined row.
    static const auto ones = [] {
        std::array<std::uint8_t, kRowSize> r;
        r.fill(1);
        return r;
    }();
    return ones.data();
}

// Pointers to a view's values and flags, with step 0 for a constant row.
struct Lane {
    const double* v;
    const std::uint8_t* ok;
    int step;
    Lane(FastView view, int lo) {
        // A constant row holds its one value at view.first; with step 0 the lane repeats it for
        // every column.
        const int from = (view.row->constance ? view.first : lo) - kRowLow;
        v = view.row->v + from;
        // ValueColumns writes no flags, so an allDefined row's own flag array is not read; AllOnes
        // is used instead.
        ok = view.row->allDefined ? AllOnes() : view.row->ok + from;
        step = view.row->constance ? 0 : 1;
    }
};

// What a column loop found: a defined result outside the fast range, and
// whether every result is defined.
struct Checked {
    bool escaped = false;
    bool allDefined = true;
};

// The column loops, specialised on which operands are constant so that the
// compiler sees plain unit-stride loops.  Undefined columns hold 0, so
// computing them too is harmless and keeps the loops free of branches.
template <bool ConstA, bool ConstB, typename Op>
Checked CheckedColumns(const double* av, const std::uint8_t* aok, const double* bv, const std::uint8_t* bok,
                       double* v, std::uint8_t* ok, int count, Op op) {
    Checked found;
    for (int i = 0; i < count; ++i) {
        // A constant operand is read at index 0 each time.
        const int ia = ConstA ? 0 : i, ib = ConstB ? 0 : i;
        Cell r = op(av[ia], bv[ib]);
        // & on the 0-or-1 flags keeps the loop free of branches.
        const bool defined = aok[ia] & bok[ib] & r.ok;
        found.escaped |= defined & !Safe(r.v);
        found.allDefined &= defined;
        v[i] = defined ? r.v : 0;
        ok[i] = defined;
    }
    return found;
}

// The loop for a row whose plan has already shown every result defined and
// inside the fast range: only the values are written.  The result row is
// never one of the operands.
// Kept out of line: inlined into the large operation switches, the loop is
// not vectorised.
template <bool ConstA, bool ConstB, typename Op>
[[gnu::noinline]] void ValueColumns(const double* __restrict av, const double* __restrict bv,
                                    double* __restrict v, int count, Op op) {
#pragma GCC unroll 8
    // The result's flags are left unwritten; Map2 marks the row allDefined, so later lanes read
    // AllOnes.
    for (int i = 0; i < count; ++i) v[i] = op(av[ConstA ? 0 : i], bv[ConstB ? 0 : i]).v;
}

template <bool Check, typename Op>
Checked ColumnsOf(const Lane& x, const Lane& y, double* v, std::uint8_t* ok, int count, Op op) {
    if constexpr (Check) {
        // Equal steps cover two non-constant lanes and also two constant ones, where count is 1.
        if (x.step == y.step) return CheckedColumns<false, false>(x.v, x.ok, y.v, y.ok, v, ok, count, op);
        if (x.step == 0) return CheckedColumns<true, false>(x.v, x.ok, y.v, y.ok, v, ok, count, op);
        return CheckedColumns<false, true>(x.v, x.ok, y.v, y.ok, v, ok, count, op);
    } else {
        if (x.step == y.step)
            ValueColumns<false, false>(x.v, y.v, v, count, op);
        else if (x.step == 0)
            ValueColumns<true, false>(x.v, y.v, v, count, op);
        else
            ValueColumns<false, true>(x.v, y.v, v, count, op);
        return {};
    }
}

// Computes a row whose columns are op(a, b) under the given plan; null when a
// result leaves the fast range.
template <typename Op> FastPtr Map2(FastView a, FastView b, int lo, int hi, Op op, const Plan& plan = {}) {
    const bool constant = a.row->constance && b.row->constance;
    // Two constant operands give a constant result with its one column at lo.
    const int count = constant ? 1 : hi - lo + 1;
    Lane x(a, lo), y(b, lo);
    FastPtr out = TakeFastRow();
    double* v = out->v + (lo - kRowLow);
    std::uint8_t* ok = out->ok + (lo - kRowLow);
    const bool inRange = plan.known && plan.bounds.inFastRange();
    // Checks are skipped only when the plan is known with bounds inside the fast range, the
    // operation is total, and neither operand has an undefined column.
    const bool unchecked = inRange && plan.total && a.row->allDefined && b.row->allDefined;
    const Checked found =
        unchecked ? ColumnsOf<false>(x, y, v, ok, count, op) : ColumnsOf<true>(x, y, v, ok, count, op);
    // Only the checked loops can report an escape; the unchecked path returns an empty Checked.
    if (found.escaped) {
        GiveFastRow(std::move(out));
        return nullptr;
    }
    out->constance = constant;
    out->allDefined = found.allDefined;
    // Without an in-range plan the row keeps the Bounds{} set by TakeFastRow.
    if (inRange) out->bounds = plan.bounds;
    return out;
}

// The row of op(a) under the given plan.
template <typename Op> FastPtr Map1(FastView a, int lo, int hi, Op op, const Plan& plan = {}) {
    // a is passed as both operands and the second is ignored, so both lanes share a step.
    return Map2(
        a, a, lo, hi, [op](double p, double) { return op(p); }, plan);
}

// x^n for a small whole n by multiplication.
Cell IntegerPower(double x, int n) {
    // A negative n multiplies the reciprocal; n = 4 with x = 2 multiplies 2 four times to give 16.
    double r = 1, base = n < 0 ? 1 / x : x;
    for (int k = n < 0 ? -n : n; k > 0; --k) r *= base;
    return {r, true};
}

FastPtr BinaryRow(int token, FastView a, FastView b, int lo, int hi) {
    const Bounds &boundsA = a.row->bounds, &boundsB = b.row->bounds;
    switch (token) {
    case tk::Plus:
        return Map2(
            a, b, lo, hi,
            [](double p, double q) {
                return Cell{p + q, true};
            },
            SumPlan(boundsA, boundsB, false));
    case tk::Minus:
        return Map2(
            a, b, lo, hi,
            [](double p, double q) {
                return Cell{p + -q, true};
            },
            SumPlan(boundsA, boundsB, true));
    case tk::Mul:
    case tk::Scale:
        return Map2(
            a, b, lo, hi,
            [](double p, double q) {
                return Cell{q * p, true};
            },
            ProductPlan(boundsA, boundsB));
    case tk::Div:
        // A constant divisor that is defined and not near zero is tested once and turned into one
        // reciprocal multiplied into every column, with a product plan.
        if (b.row->constance && b.ok(lo) && !NearlyZero7(b.v(lo))) {
            const double reciprocal = 1 / b.v(lo);
            return Map1(
                a, lo, hi,
                [reciprocal](double p) {
                    return Cell{p * reciprocal, true};
                },
                ProductPlan(boundsA, ConstantBounds(reciprocal)));
        }
        // Any other divisor is divided per column with no plan, so every result is checked.
        return Map2(a, b, lo, hi, Divide);
    case tk::Power:
    case tk::SwappedPower: {
        FastView base = token == tk::Power ? a : b, exponent = token == tk::Power ? b : a;
        if (exponent.row->constance && exponent.ok(lo)) {
            double e = exponent.v(lo);
            // Whole exponents from 1 to 16 are computed by products under IntegerPowerPlan; 2.5 or
            // 17 goes to Power.
            if (e >= 1 && e <= 16 && e == std::floor(e)) {
                const Plan plan = IntegerPowerPlan(base.row->bounds, int(e));
                // The common squares and cubes in the same order of products as IntegerPower.
                if (e == 2)
                    return Map1(
                        base, lo, hi,
                        [](double x) {
                            return Cell{x * x, true};
                        },
                        plan);
                if (e == 3)
                    return Map1(
                        base, lo, hi,
                        [](double x) {
                            return Cell{x * x * x, true};
                        },
                        plan);
                return Map1(
                    base, lo, hi, [n = int(e)](double x) { return IntegerPower(x, n); }, plan);
            }
        }
        // Power has no plan, so every result is checked.
        return Map2(base, exponent, lo, hi, Power);
    }
    default:
        break;
    }
    bool handled = true;
    // handled was already established by CanRun, so its value here is not used.
    return Map2(a, b, lo, hi, [token, &handled](double p, double q) { return Binary(token, p, q, handled); });
}

FastPtr UnaryRow(int token, FastView a, int lo, int hi) {
    const Bounds& bounds = a.row->bounds;
    switch (token) {
    case tk::Sin: {
        // In degree mode Sin and Cos go through Unary, which converts the argument; the sine and
        // cosine plans are worked from the unconverted argument.
        if (Settings().AngleMode == 2) break;
        return Map1(
            a, lo, hi,
            [](double x) {
                return Cell{std::sin(x), true};
            },
            SinePlan(bounds));
    }
    case tk::Cos: {
        if (Settings().AngleMode == 2) break;
        return Map1(
            a, lo, hi,
            [](double x) {
                return Cell{std::cos(x), true};
            },
            CosinePlan());
    }
    case tk::Exp:
        // ExpPlan is unknown when the argument's bound may exceed kExpSafe, and then every column
        // is checked.
        return Map1(a, lo, hi, Exp, ExpPlan(bounds));
    case tk::UnaryMinus:
        return Map1(
            a, lo, hi,
            [](double x) {
                return Cell{-x, true};
            },
            NegationPlan(bounds));
    case tk::Abs:
        return Map1(
            a, lo, hi,
            [](double x) {
                return Cell{std::fabs(x), true};
            },
            AbsPlan(bounds));
    case tk::Sqrt:
        return Map1(
            a, lo, hi,
            [](double x) {
                return x >= -1e-17 ? Cell{std::sqrt(std::fmax(x, 0.0)), true} : Cell{};
            },
            SqrtPlan(bounds));
    default:
        break;
    }
    bool handled = true;
    return Map1(a, lo, hi, [token, &handled](double x) { return Unary(token, x, handled); });
}

bool CanRun(int token, bool binary) {
    // Probes the switch with operands 1 and 1; only the default case clears handled.
    bool handled = false;
    if (binary)
        Binary(token, 1, 1, handled);
    else
        Unary(token, 1, handled);
    return handled;
}

} // namespace

FastPtr TakeFastRow() {
    auto& free = Free();
    // An empty list makes a new row.
    if (free.empty()) return std::make_unique<FastRow>();
    FastPtr r = std::move(free.back());
    free.pop_back();
    // The reset covers only these fields; the values and defined flags of a reused row are left as
    // they were.
    r->constance = false;
    r->allDefined = false;
    r->bounds = Bounds{};
    return r;
}

void GiveFastRow(FastPtr row) {
    // Beyond kKeptFastRows a given-back row is destroyed when the pointer goes out of scope; a
    // null row is ignored.
    if (row && Free().size() < kKeptFastRows) Free().push_back(std::move(row));
}

namespace {

// Rounds an x87 extended value to the nearest double with integer
// operations; false when it lies outside the fast range (or is not finite).
inline bool LoadExtended(const Extended& source, double& out) {
    // x87 layout: a 64-bit mantissa with an explicit leading bit, then a 16-bit word holding the
    // sign and a 15-bit exponent biased by 16383.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&source);
    std::uint64_t mantissa;
    std::uint16_t top;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    std::memcpy(&top, bytes + 8, sizeof top);
    const int exponent = top & 0x7FFF;
    if (mantissa == 0 && exponent == 0) {
        out = 0;
        return true;
    }
    // 2^-996 is about 1.5e-300 and 2^996 about 6.7e299: inside the fast range.
    const int unbiased = exponent - 16383;
    // A zero leading bit is refused, as is any exponent beyond ±996, which includes inf and NaN
    // with their exponent 0x7FFF.
    if (unbiased < -996 || unbiased > 996 || !(mantissa >> 63)) return false;
    std::uint64_t fraction = mantissa >> 11;
    const std::uint64_t rest = mantissa & 0x7FF;
    // Keeps the top 53 bits and rounds the 11 dropped bits to nearest, ties to even: above 0x400
    // rounds up, exactly 0x400 only when fraction is odd.
    if (rest > 0x400 || (rest == 0x400 && (fraction & 1))) ++fraction;
    std::uint64_t biased = std::uint64_t(unbiased + 1023);
    // Rounding an all-ones fraction up carries into bit 53; the shift brings it back to 2^52 and
    // the exponent rises by one.
    if (fraction >> 53) {
        fraction >>= 1;
        ++biased;
    }
    const std::uint64_t bits =
        (std::uint64_t(top >> 15) << 63) | (biased << 52) | (fraction & ((std::uint64_t(1) << 52) - 1));
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

} // namespace

FastPtr ToFast(const TAValue& row, int lo, int hi) {
    FastPtr r = TakeFastRow();
    r->constance = row.constance;
    // A constant source is read once, at lo.
    const int last = row.constance ? lo : hi;
    for (int c = lo; c <= last; ++c) {
        const Tvalue& t = row.D(c);
        // A single non-number column makes the whole row unsuitable.
        if (t.dimension != kNumber) {
            GiveFastRow(std::move(r));
            return nullptr;
        }
        double v = 0;
        // Undefined columns store 0 without converting; a defined value outside the fast range
        // makes the row null.
        if (t.effective && !LoadExtended(t.Value, v)) {
            GiveFastRow(std::move(r));
            return nullptr;
        }
        r->at(c) = v;
        r->okAt(c) = t.effective;
    }
    const int count = last - lo + 1;
    const std::uint8_t* ok = &r->okAt(lo);
    // For a constant row count is 1, so its one flag decides.
    r->allDefined = std::all_of(ok, ok + count, [](std::uint8_t d) { return d != 0; });
    r->bounds = MeasuredBounds(&r->at(lo), ok, count);
    return r;
}

namespace {

// Stores a double into an x87 extended value with integer operations: much
// cheaper here than loading and storing through the x87 unit.
inline void StoreExtended(Extended& target, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const std::uint64_t sign = bits >> 63;
    const std::uint64_t exponent = (bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    // Infinities, NaNs and subnormal doubles take the ordinary conversion; the bit path handles
    // zeros and normal numbers.
    if (exponent == 0x7FF || (exponent == 0 && fraction != 0)) {
        target = v;
        return;
    }
    std::uint64_t mantissa = 0;
    std::uint16_t top = std::uint16_t(sign << 15);
    if (exponent != 0) {
        // The leading one becomes explicit above the 52 fraction bits shifted to the top, and the
        // exponent is rebiased: 1.0 has 1023, stored as 16383.
        mantissa = (std::uint64_t(1) << 63) | (fraction << 11);
        top |= std::uint16_t(exponent - 1023 + 16383);
    }
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&target);
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + 8, &top, sizeof top);
}

} // namespace

void ToGeneral(const FastRow& fast, TAValue& row, int lo, int hi, bool final) {
    row.constance = fast.constance;
    // A constant fast row writes only lo, except for the final row, where every column gets the
    // value.
    const int last = fast.constance && !final ? lo : hi;
    for (int c = lo; c <= last; ++c) {
        const int from = fast.constance ? lo : c;
        double v = fast.at(from);
        // Values below 1e-17 in magnitude are written as 0 in the final row.
        if (final && std::fabs(v) < 1e-17) v = 0;
        Tvalue& t = row.D(c);
        t.dimension = kNumber;
        StoreExtended(t.Value, v);
        std::memset(static_cast<void*>(&t.Ivalue), 0, sizeof t.Ivalue);
        t.effective = fast.defined(from);
    }
}

FastPtr FastConstant(const Tvalue& v, int lo) {
    // The sign-less zero stands before + and - only, where it takes the other
    // operand's dimension: next to numbers it is the number 0.
    if (Settings().ComplexMode || (v.dimension != kNumber && v.dimension != kAnyZero)) return nullptr;
    double d = double(v.Value);
    // Refuses a defined value whose double lies outside the fast range, or that is nonzero in
    // extended but rounds to double 0.
    if (v.effective && (!Safe(d) || (d == 0 && v.Value != 0))) return nullptr;
    FastPtr r = TakeFastRow();
    r->constance = true;
    r->at(lo) = v.effective ? d : 0;
    r->okAt(lo) = v.effective;
    r->allDefined = v.effective;
    // The bounds come from the stored value, which is 0 when undefined.
    r->bounds = ConstantBounds(r->at(lo));
    return r;
}

FastPtr FastUnary(int token, FastView a, int lo, int hi, TAContinue& marks) {
    if (Settings().ComplexMode) return nullptr;
    if (token == tk::Not) {
        Builder out(lo, hi);
        // Not gives 1 where the operand is undefined and undefined where it is defined.
        for (int c = lo; c <= (a.row->constance ? lo : hi); ++c) out.set(c, a.ok(c) ? Cell{} : Cell{1, true});
        FastPtr r = out.finish();
        // Builder always starts non-constant, so constance is copied after finish.
        if (r) r->constance = a.row->constance;
        return r;
    }
    if (!CanRun(token, false)) return nullptr;
    FastPtr r = UnaryRow(token, a, lo, hi);
    // A constant result cannot jump between columns, so no marks are set.
    if (r && !r->constance) MarkUnary(token, a, *r, lo, hi, marks);
    return r;
}

FastPtr FastBinary(int token, FastView a, FastView b, int lo, int hi, TAContinue& marks) {
    if (Settings().ComplexMode) return nullptr;
    const bool constant = a.row->constance && b.row->constance;
    // Non-constant And and Or go to Choice, which also marks switches; two constants are combined
    // once at lo below, with the same rules and no marks.
    if (!constant && (token == tk::And || token == tk::Or)) return Choice(token, a, b, lo, hi, marks);
    if (token == tk::And || token == tk::Or) {
        Builder out(lo, hi);
        bool okA = a.ok(lo), okB = b.ok(lo);
        double p = a.v(lo), q = b.v(lo);
        Cell cell;
        if (okA && okB)
            cell = {q > p ? q : p, true};
        else if (token == tk::Or && (okA || okB))
            cell = {okA ? p : q, true};
        out.set(lo, cell);
        FastPtr r = out.finish();
        if (r) r->constance = true;
        return r;
    }
    if (!CanRun(token, true)) return nullptr;
    FastPtr r = BinaryRow(token, a, b, lo, hi);
    if (r && !constant) MarkBinary(token, a, b, lo, hi, marks);
    return r;
}

} // namespace veltar::detail

namespace veltar::detail {

FastPtr FastAccumulate(Accumulation kind, FastView acc, FastView v, double weight, int lo, int hi) {
    switch (kind) {
    case Accumulation::Add:
        return Map2(
            acc, v, lo, hi,
            [](double p, double q) {
                return Cell{p + q, true};
            },
            SumPlan(acc.row->bounds, v.row->bounds, false));
    case Accumulation::Multiply:
        return Map2(
            acc, v, lo, hi,
            [](double p, double q) {
                return Cell{q * p, true};
            },
            ProductPlan(acc.row->bounds, v.row->bounds));
    case Accumulation::WeightedAdd:
        break;
    }
    // Undefined values add nothing; an undefined accumulator stays undefined.
    const bool constant = acc.row->constance && v.row->constance;
    FastPtr out = TakeFastRow();
    out->constance = constant;
    bool escaped = false;
    for (int c = lo; c <= (constant ? lo : hi); ++c) {
        bool ok = acc.ok(c);
        double sum = acc.v(c);
        if (ok && v.ok(c)) sum += v.v(c) * weight;
        escaped |= ok && !Safe(sum);
        out->at(c) = ok ? sum : 0;
        out->okAt(c) = ok;
    }
    if (escaped) {
        GiveFastRow(std::move(out));
        return nullptr;
    }
    return out;
}

FastPtr FastScale(FastView a, double factor, int lo, int hi) {
    return Map1(
        a, lo, hi,
        [factor](double x) {
            return Cell{x * factor, true};
        },
        ProductPlan(a.row->bounds, ConstantBounds(factor)));
}

bool AnyDefined(FastView a, int lo, int hi) {
    // An all-defined row has a defined column whenever the range is not empty.
    if (a.row->allDefined) return lo <= hi;
    // A constant row is only looked at lo.
    for (int c = lo; c <= (a.row->constance ? lo : hi); ++c)
        if (a.ok(c)) return true;
    return false;
}

} // namespace veltar::detail
