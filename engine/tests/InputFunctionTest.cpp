// Angles, random numbers, parameter steps and the values read from the view
// and the keyboard through the evaluator host.

#include "FunctionCases.h"

#include "engine/compiler/Tokens.h"
#include "engine/functions/Functions.h"

#include <cmath>
#include <set>

namespace veltar::testing {
namespace {

// Reports only key code 65 as pressed. The view it reports makes area 0 to 3 read -5, -3, 5 and 3,
// and areasize 0 and 1 read 800 and 600.
class FakeHost : public EvalHost {
public:
    bool keyPressed(int keyCode) const override { return keyCode == 65; }
    std::optional<ViewArea> viewArea() const override { return ViewArea{-5, -3, 5, 3, 800, 600}; }
};

class InputFunctionTest : public FunctionTest {
protected:
    FakeHost host_;
};

// The degree sign converts to the current unit: 180° is π in radians, while 90° stays 90 in degree
// mode. sin 90° is 1 either way, and a pair cannot take the sign.
TEST_F(InputFunctionTest, DegreeSignAndRoll) {
    CheckCases({
        {"180°", Num(kPi)},
        {"90°", Num(90), kDegrees},
        {"sin 90°", Num(1)},
        {"sin 90°", Num(1), kDegrees},
        {"(1,2)°", Undef()},
        {"roll 90", Pair(0, 1), kDegrees, 0, 1e-15L},
        {"roll Pi", Pair(-1, 0), kRadians, 0, 1e-15L},
        {"roll Sqrt(-1)", Undef(kPair)},
        {"roll((1,1))", Undef(kPair)},
    });
}

// rnd n draws integers from 0 to n − 1, so 300 throws of rnd 6 are expected to show all six faces.
// rnd 1 always gives 0 ≤ u < 1. Non-integers, negatives, the largest int, booleans and pairs give
// undefined.
TEST_F(InputFunctionTest, RandomNumbersCoverTheirRange) {
    TVeltarfunction die = Compiled("rnd 6"), unit = Compiled("rnd 1");
    std::set<Extended> faces;
    for (int k = 0; k < 300; ++k) {
        Tvalue face = Evaluate(die), u = Evaluate(unit);
        ASSERT_TRUE(face.effective && u.effective);
        EXPECT_EQ(face.Value, std::floor(face.Value));
        faces.insert(face.Value);
        EXPECT_GE(u.Value, 0);
        EXPECT_LT(u.Value, 1);
    }
    EXPECT_EQ(faces, (std::set<Extended>{0, 1, 2, 3, 4, 5}));
    CheckCases({
        {"rnd 0.4", Undef()},
        {"rnd(-3)", Undef()},
        {"rnd 2147483647", Undef()},
        {"rnd False", Undef()},
        {"rnd((2,1))", Undef()},
    });
}

// rnd draws from Eval().random, so the same seed repeats the same draw.
TEST_F(InputFunctionTest, RandomNumbersComeFromTheSharedGenerator) {
    TVeltarfunction draw = Compiled("rnd 1000000");
    Eval().random.seed(42);
    const Extended first = Evaluate(draw).Value;
    Eval().random.seed(42);
    EXPECT_EQ(Evaluate(draw).Value, first);
}

// a has its Delta set to 0.5, while b is left alone and reads 0.1. Only slots -1 to 14 are valid.
TEST_F(InputFunctionTest, StepsizeReadsTheParameterDelta) {
    Doc().Prm(1).Delta = 0.5L;
    Doc().Prm(-1).Delta = 0.25L;
    CheckCases({
        {"stepsize a", Num(0.5L)},
        {"stepsize b", Num(0.1L)},
    });
    // The compiler hands over the parameter's slot number: -1 is x, 14 is k.
    ExpectValue(ApplyUnary(tk::Stepsize, MakeReal(-1)), Num(0.25L));
    ExpectValue(ApplyUnary(tk::Stepsize, MakeReal(14)), Num(0.1L));
    ExpectValue(ApplyUnary(tk::Stepsize, MakeReal(15)), Undef());
    ExpectValue(ApplyUnary(tk::Stepsize, MakeReal(-2)), Undef());
}

// The argument is rounded, so 2.6 reads index 3. Indices outside 0 to 3, and pairs, give
// undefined.
TEST_F(InputFunctionTest, AreaReadsTheView) {
    SetEvalHost(&host_);
    CheckCases({
        {"area 0", Num(-5)},
        {"area 1", Num(-3)},
        {"area 2", Num(5)},
        {"area 3", Num(3)},
        {"area 2.6", Num(3)},
        {"area(-0.4)", Num(-5)}, // the integer part of 0.1
        {"area 4", Undef()},
        {"area(-1.6)", Undef()},
        {"area((1,2))", Undef(kNoType)},
        {"areasize 0", Num(800)},
        {"areasize 1", Num(600)},
        {"areasize 2", Undef()},
    });
    // Without a host there is no view, so both functions give undefined.
    SetEvalHost(nullptr);
    CheckCases({{"area 0", Undef()}, {"areasize 0", Undef()}}); // no drawing area yet
}

// The key code is rounded, so 65.4 reads key 65. A key that is not pressed gives undefined rather
// than 0, as do out-of-range codes.
TEST_F(InputFunctionTest, PressedReadsTheKeyboard) {
    SetEvalHost(&host_);
    CheckCases({
        {"Pressed 65", Num(1)},
        {"Pressed 65.4", Num(1)},
        {"Pressed 66", Undef()},
        {"Pressed 0", Undef()},
        {"Pressed 1001", Undef()},
    });
}

} // namespace
} // namespace veltar::testing
