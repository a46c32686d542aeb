// The dispatch of the function and operator tokens to the operations of the
// function library, grouped by concern in the files named by the includes.

#include "engine/functions/Functions.h"

#include "engine/compiler/Tokens.h"
#include "engine/functions/ChoiceFunctions.h"
#include "engine/functions/ElementaryFunctions.h"
#include "engine/functions/InputFunctions.h"
#include "engine/functions/IntegerFunctions.h"
#include "engine/functions/PathFunction.h"
#include "engine/functions/Polynomial.h"
#include "engine/functions/TableFunctions.h"
#include "engine/geometry/Geometry.h"

namespace veltar {

using namespace detail;

// Routes each one-argument token to exactly one operation; an unlisted token gives
// MakeUndefined(kNumber).
Tvalue ApplyUnary(int token, Tvalue v) {
    switch (token) {
    // Shared handlers receive the token so that they can pick the variant.
    case tk::Sin:
    case tk::Cos:
        return SinCos(token, v);
    case tk::Tan:
        return Tangent(v);
    case tk::Sinh:
    case tk::Cosh:
    case tk::Tanh:
        return Hyperbolic(token, v);
    // Both spellings go to InverseTrig, which tests for either.
    case tk::Asin:
    case tk::Acos:
    case tk::Atan:
    case tk::Arcsin:
    case tk::Arccos:
    case tk::Arctan:
        return InverseTrig(token, v);
    case tk::Exp:
        return Exponential(v);
    case tk::Ln:
        return Logarithm(v);
    // Log depends on LogMode, while Ln is always natural.
    case tk::Log:
        return LogarithmByMode(v);
    case tk::Sqrt:
        return SquareRoot(v);
    case tk::Cbrt:
        return CubeRoot(v);
    case tk::Abs:
        return Magnitude(v);
    // Sign and Unit share one handler that chooses by value kind, not by token: a number gives its
    // sign and a pair gives its unit vector.
    case tk::Sign:
    case tk::Unit:
        return SignOrUnit(v);
    case tk::Int:
    case tk::Round:
    case tk::Frc:
        return Rounding(token, v);
    case tk::Conj:
        return Conjugate(v);
    case tk::Not:
        return ValueNot(v);
    case tk::UnaryMinus:
        return ValueNeg(v);
    case tk::DotX:
        return XOf(v);
    case tk::DotY:
        return YOf(v);
    case tk::Factorial:
        return Factorial(v);
    case tk::Gamma:
        return Gamma(v);
    // The postfix degree sign, converted according to AngleMode.
    case tk::Degree:
        return DegreesToAngle(v);
    case tk::Roll:
        return Roll(v);
    // Draws from the evaluator's shared generator, so equal arguments give different values
    // between calls.
    case tk::Rnd:
        return Random(v);
    case tk::Stepsize:
        return StepSize(v);
    // Area, Areasize and Pressed read the host's view and keyboard at the moment of evaluation.
    case tk::Area:
        return AreaEdge(v);
    case tk::Areasize:
        return AreaSize(v);
    case tk::Pressed:
        return KeyPressed(v);
    // The column statistics share one handler and receive the token to select the statistic.
    case tk::CountC:
    case tk::SumC:
    case tk::AverageC:
    case tk::StdvC:
    case tk::MaxC:
    case tk::MinC:
        return ColumnStatistic(token, v);
    default:
        return MakeUndefined(kNumber);
    }
}

// The left operand is passed first to every handler except SwappedPower.
Tvalue ApplyBinary(int token, Tvalue left, Tvalue right) {
    switch (token) {
    case tk::Plus:
        return ValueAdd(left, right);
    case tk::Minus:
        return ValueSub(left, right);
    case tk::Mul:
        return ValueMul(left, right);
    case tk::Scale:
        return ValueScale(left, right);
    case tk::Div:
        return ValueDiv(left, right);
    case tk::Power:
        return ValuePower(left, right);
    case tk::SwappedPower:
        // The operands are exchanged: SwappedPower with left 2 and right 3 computes 3^2 = 9.
        return ValuePower(right, left);
    case tk::Less:
        return ValueLess(left, right);
    case tk::Greater:
        return ValueGreater(left, right);
    case tk::LessEq:
        return ValueLessEq(left, right);
    case tk::GreaterEq:
        return ValueGreaterEq(left, right);
    case tk::Equal:
        return ValueEqual(left, right);
    case tk::NotEqual:
        return ValueNotEqual(left, right);
    case tk::And:
        return ValueAnd(left, right);
    case tk::Or:
        return ValueOr(left, right);
    case tk::CPS:
        // The comma operator pairs its two operands, left as the first component.
        return PairOf(left, right);
    case tk::Mod:
        return Modulo(left, right);
    case tk::Log2:
        // The base is the left operand: the result is ln right / ln left.
        return LogarithmToBase(left, right);
    case tk::NCr:
        return Combinations(left, right);
    case tk::NPr:
        return Permutations(left, right);
    case tk::Beta:
        return Beta(left, right);
    case tk::Gcd:
        return Gcd(left, right);
    case tk::Lcm:
        return Lcm(left, right);
    // The four cell tokens and the two column statistics that take two arguments.
    case tk::Cells:
        return Cells(left, right);
    case tk::CellsP:
        return CellsP(left, right);
    case tk::Cell:
        return Cell(left, right);
    case tk::CellP:
        return CellP(left, right);
    case tk::CorrelC:
        return CorrelC(left, right);
    case tk::QrtlC:
        return QrtlC(left, right);
    case tk::Subscript:
        return Subscript(left, right);
    default:
        return MakeUndefined(kNumber);
    }
}

Tvalue ApplyVariadic(int token, const Tvalue* args, int count, int& chosen) {
    // Reset before dispatch, so handlers that never write chosen (Execno, Solut4, Path and the
    // geometry functions) report 0.
    chosen = 0;
    switch (token) {
    case tk::Max:
        return Extreme(true, args, count, chosen);
    case tk::Min:
        return Extreme(false, args, count, chosen);
    case tk::Execno:
        return FirstEffective(args, count);
    case tk::Caseno:
        return CaseNumber(args, count, chosen);
    case tk::Solut4:
        return Solut4(args, count);
    case tk::Path:
        return Path(args, count);
    default: {
        Tvalue result;
        // Tokens not listed are offered to ApplyGeometry; when it returns false, result is ignored
        // and the value is undefined.
        return ApplyGeometry(token, args, count, result) ? result : MakeUndefined(kNumber);
    }
    }
}

} // namespace veltar
