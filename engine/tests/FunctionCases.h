#pragma once
// Table-driven checks of the function library: each row is a text evaluated
// through the compiler and the scalar evaluator under given settings, and the
// value it must give (kind, existence and number).

#include "EngineFixture.h"
#include "ValueExpect.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace veltar::testing {

inline Tvalue Num(Extended x) {
    return MakeReal(x);
}
inline Tvalue Pair(Extended x, Extended y) {
    return MakePair(x, y);
}
inline Tvalue Undef(int dimension = kNumber) {
    return MakeUndefined(dimension);
}

inline const EngineSettings kRadians{};
inline const EngineSettings kDegrees{.AngleMode = 2};
inline const EngineSettings kComplex{.ComplexMode = true};

// Same dimension and existence; where the value exists, both components within
// `tolerance` relative to max(1, |expected|).
inline void ExpectValue(const Tvalue& actual, const Tvalue& expected, Extended tolerance = 1e-13L) {
    SCOPED_TRACE("actual " + expect::Describe(actual) + ", expected " + expect::Describe(expected));
    EXPECT_EQ(int(actual.dimension), int(expected.dimension));
    ASSERT_EQ(actual.effective, expected.effective);
    if (!expected.effective) return;
    EXPECT_LE(std::fabs(actual.Value - expected.Value),
              tolerance * std::fmax(1.0L, std::fabs(expected.Value)));
    EXPECT_LE(std::fabs(actual.Ivalue - expected.Ivalue),
              tolerance * std::fmax(1.0L, std::fabs(expected.Ivalue)));
}

struct CalcCase {
    const char* text;
    Tvalue expected;
    EngineSettings settings = kRadians;
    Extended x = 0;
    Extended tolerance = 1e-13L;
};

class FunctionTest : public EngineTest {
protected:
    // Compiles (which must succeed) and evaluates every row under its settings.
    static void CheckCases(std::initializer_list<CalcCase> cases) {
        for (const CalcCase& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " at x = " + std::to_string(double(c.x)));
            Settings() = c.settings;
            CompileResult compiled;
            TVeltarfunction f = Compiled(c.text, mode::Plain, &compiled);
            ASSERT_TRUE(compiled.ok) << U8(compiled.message);
            ExpectValue(Evaluate(f, MakeReal(c.x), MakeReal(0)), c.expected, c.tolerance);
        }
    }
};

} // namespace veltar::testing
