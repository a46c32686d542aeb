/*
 * Checks ApplyGeometry against tables of cases. Each GeometryCase gives a token, the angle and
 * complex settings, the argument values and the expected result. The parameterised
 * GivesExpectedValue test installs those settings, applies the token and compares the result
 * within 1e-12. The tables cover length, angle, determinant, midpoint, rotation, intersections,
 * perpendiculars, triangle centres, projections, curves, areas and colours. They also cover
 * argument shapes that must give an undefined result of dimension 1 for numbers or 2 for pairs. A
 * second fixture checks properties that hold across many inputs, such as tokens outside the
 * geometry set leaving the result untouched.
 */
#include "engine/geometry/Geometry.h"

#include "EngineFixture.h"
#include "ValueExpect.h"
#include "engine/compiler/Tokens.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace veltar {
namespace {

// Default settings, under which the Arg cases expect radians counted from 0 up to a full turn,
// e.g. 1.25π for the direction (-1, -1).
const EngineSettings kRadians{};
// AngleArea 2 makes Arg signed: (-1, -1) gives -0.75π instead of 1.25π.
const EngineSettings kRadiansSigned{.AngleArea = 2};
// AngleMode 2 switches angles in and out of the geometry functions to degrees, so rot 180 gives
// (-1, 0) and the point (0, -1) has Arg 270.
const EngineSettings kDegrees{.AngleMode = 2};
// Degrees and signed together: (0, -1) gives -90 rather than 270.
const EngineSettings kDegreesSigned{.AngleMode = 2, .AngleArea = 2};
// ComplexMode lets a plain real number count as a point on the real axis: arg(-2) gives π, and
// polygon and areaS accept number vertices that are otherwise refused.
const EngineSettings kComplex{.ComplexMode = true};

// Short builders keep the tables readable: N makes a real, P a pair (x, y) and U an undefined
// value whose argument the tables set to 1 for numeric results and 2 for pair results.
Tvalue N(Extended x) {
    return MakeReal(x);
}
Tvalue P(Extended x, Extended y) {
    return MakePair(x, y);
}
Tvalue U(int dim) {
    return MakeUndefined(dim);
}

// Two unit circles centred 1 apart meet at (0.5, ±√3/2), and the same height appears in the
// tangent-point cases.
const Extended kHalfRoot3 = std::sqrt(3.0L) / 2;

// Scalar comparison at the single tolerance used throughout these tests.
bool Close(Extended actual, Extended expected) {
    return expect::Close(actual, expected, 1e-12L);
}
// Value comparison at the same tolerance, used for every expected Tvalue here.
void ExpectValue(const Tvalue& actual, const Tvalue& expected) {
    expect::ExpectValue(actual, expected, 1e-12L);
}

// Runs one token and also requires ApplyGeometry to return true, meaning it handled the token.
Tvalue Apply(int token, const std::vector<Tvalue>& args) {
    // The result starts as -12345, so a call that reports success without writing the result fails
    // the comparison instead of passing by accident.
    Tvalue result = MakeReal(-12345);
    EXPECT_TRUE(ApplyGeometry(token, args.data(), int(args.size()), result));
    return result;
}

// One table row. The name becomes the test-name suffix through CaseName, so it need only be unique
// within its own INSTANTIATE_TEST_SUITE_P table; TwoNumbers and NoArgument appear in two tables.
struct GeometryCase {
    const char* name;
    EngineSettings settings;
    int token;
    std::vector<Tvalue> args;
    Tvalue expected;
};

// EngineTest supplies Settings(); the parameter interface supplies one GeometryCase per test
// instance.
class GeometryTest : public testing::EngineTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(GeometryTest, GivesExpectedValue) {
    const GeometryCase& c = GetParam();
    // The whole EngineSettings is assigned, so every field the case leaves out is at its default
    // for this call.
    Settings() = c.settings;
    ExpectValue(Apply(c.token, c.args), c.expected);
}

// gtest uses the returned string as the instance name, so it must contain only letters, digits and
// underscores.
std::string CaseName(const ::testing::TestParamInfo<GeometryCase>& info) {
    return info.param.name;
}

// ---- len, arg, det: arguments flattened into numbers and regrouped ------------

const GeometryCase kLengthCases[] = {
    {"OnePoint", kRadians, tk::Len, {P(3, 4)}, N(5)},
    {"TwoNumbers", kRadians, tk::Len, {N(3), N(4)}, N(5)},
    {"TwoPoints", kRadians, tk::Len, {P(0, 0), P(3, 4)}, N(5)},
    {"FourNumbers", kRadians, tk::Len, {N(0), N(0), N(3), N(4)}, N(5)},
    {"PointThenTwoNumbers", kRadians, tk::Len, {P(1, 1), N(4), N(5)}, N(5)},
    {"NumbersThenPointShifted", kRadians, tk::Len, {N(-1), N(2), P(2, 6)}, N(5)},
    {"ThreeNumbers", kRadians, tk::Len, {P(1, 2), N(3)}, U(1)},
    {"ThreePoints", kRadians, tk::Len, {P(0, 0), P(1, 0), P(2, 0)}, U(1)},
    {"NoArgument", kRadians, tk::Len, {}, U(1)},
    {"UndefinedPair", kRadians, tk::Len, {U(2), P(3, 4)}, U(1)},
    {"UndefinedNumber", kRadians, tk::Len, {N(0), U(1), N(3), N(4)}, U(1)},
    {"SignLessZero", kRadians, tk::Len, {MakeAnyZero(), N(1)}, U(1)},
    {"DetTwoPoints", kRadians, tk::Det, {P(1, 0), P(0, 1)}, N(1)},
    {"DetFourNumbers", kRadians, tk::Det, {N(1), N(2), N(3), N(4)}, N(-2)},
    {"DetPointAndNumbers", kRadians, tk::Det, {P(1, 2), N(3), N(4)}, N(-2)},
    {"DetOnePoint", kRadians, tk::Det, {P(1, 2)}, U(1)},
    {"DetThreePoints", kRadians, tk::Det, {P(1, 2), P(3, 4), P(5, 6)}, U(1)},
    {"DetUndefined", kRadians, tk::Det, {P(1, 2), U(2)}, U(1)},
};
// len and det flatten their arguments into numbers and regroup them into points. For
// NumbersThenPointShifted, -1, 2 and (2, 6) become (-1, 2) and (2, 6), with dx 3 and dy 4, giving
// 5. One point is measured from the origin. An odd count such as three numbers, or three points,
// gives undefined. det takes two vectors: 1, 2, 3, 4 become (1, 2) and (3, 4), and 1·4 − 2·3 = -2.
// Any undefined part makes the whole result undefined.
INSTANTIATE_TEST_SUITE_P(LenDet, GeometryTest, ::testing::ValuesIn(kLengthCases), CaseName);

// arg takes one point, measuring its polar angle; two points, measuring the turn from the first
// vector to the second; or three points, measuring the angle at the middle one from the first arm
// to the third. AtVertexAsSixNumbers gives arms (1, 0) and (-1, 0), which is 180. Going from (0,
// 2) to (3, 0) turns -90, reported as 270 unless signed. NegativeXAxisSignedIsPi passes y = -0 and
// still expects +π. A zero-length vector, four points, or a real number outside complex mode gives
// undefined.
const GeometryCase kAngleCases[] = {
    {"DownInDegrees", kDegrees, tk::Arg, {P(0, -1)}, N(270)},
    {"DownInDegreesSigned", kDegreesSigned, tk::Arg, {P(0, -1)}, N(-90)},
    {"TwoNumbersRadians", kRadians, tk::Arg, {N(-1), N(-1)}, N(1.25L * kPi)},
    {"ThirdQuadrantSigned", kRadiansSigned, tk::Arg, {P(-1, -1)}, N(-0.75L * kPi)},
    {"NegativeXAxisSignedIsPi", kRadiansSigned, tk::Arg, {P(-1, -0.0L)}, N(kPi)},
    {"OriginIsUndefined", kDegrees, tk::Arg, {P(0, 0)}, U(1)},
    {"FromVectorToVector", kDegrees, tk::Arg, {P(1, 0), P(0, 1)}, N(90)},
    {"FromVectorToVectorBackwards", kDegrees, tk::Arg, {P(0, 2), P(3, 0)}, N(270)},
    {"FromVectorToVectorSigned", kDegreesSigned, tk::Arg, {P(0, 2), P(3, 0)}, N(-90)},
    {"FromZeroVector", kDegrees, tk::Arg, {P(0, 0), P(0, 1)}, U(1)},
    {"AtVertexQuarter", kDegrees, tk::Arg, {P(1, 0), P(0, 0), P(0, 1)}, N(90)},
    {"AtVertexThreeQuarters", kDegrees, tk::Arg, {P(0, 1), P(0, 0), P(1, 0)}, N(270)},
    {"AtVertexSigned", kDegreesSigned, tk::Arg, {P(0, 1), P(0, 0), P(1, 0)}, N(-90)},
    {"AtVertexAwayFromOrigin", kRadians, tk::Arg, {P(3, 2), P(2, 2), P(2, 3)}, N(kPi / 2)},
    {"AtVertexAsSixNumbers", kDegrees, tk::Arg, {N(3), N(2), N(2), N(2), N(1), N(2)}, N(180)},
    {"AtVertexCoincident", kDegrees, tk::Arg, {P(1, 1), P(1, 1), P(2, 2)}, U(1)},
    {"FourPoints", kDegrees, tk::Arg, {P(1, 0), P(0, 0), P(0, 1), P(1, 1)}, U(1)},
    {"NumberWithoutComplexMode", kRadians, tk::Arg, {N(-2)}, U(1)},
    {"NumberInComplexMode", kComplex, tk::Arg, {N(-2)}, N(kPi)},
    {"ZeroInComplexMode", kComplex, tk::Arg, {N(0)}, U(1)},
    {"ComplexNumber", kComplex, tk::Arg, {P(0, 1)}, N(kPi / 2)},
    {"UndefinedPoint", kDegrees, tk::Arg, {P(1, 0), U(2), P(0, 1)}, U(1)},
};
INSTANTIATE_TEST_SUITE_P(Arg, GeometryTest, ::testing::ValuesIn(kAngleCases), CaseName);

// ---- mid, rot ------------------------------------------------------------------

const GeometryCase kPointCases[] = {
    {"MidOfTwoPoints", kRadians, tk::Mid, {P(0, 0), P(4, 2)}, P(2, 1)},
    {"MidInRatio", kRadians, tk::Mid, {P(0, 0), P(4, 0), N(1), N(3)}, P(1, 0)},
    {"MidExternal", kRadians, tk::Mid, {P(0, 0), P(4, 0), N(3), N(-1)}, P(6, 0)},
    {"MidRatioSumZero", kRadians, tk::Mid, {P(0, 0), P(4, 0), N(1), N(-1)}, U(2)},
    {"MidNumbersAreNotPaired", kRadians, tk::Mid, {N(0), N(0), N(4), N(2)}, U(2)},
    {"MidThreeArguments", kRadians, tk::Mid, {P(0, 0), P(4, 0), N(1)}, U(2)},
    {"MidUndefinedRatio", kRadians, tk::Mid, {P(0, 0), P(4, 0), N(1), U(1)}, U(2)},
    {"RollInDegrees", kDegrees, tk::Rot, {N(180)}, P(-1, 0)},
    {"RollInRadians", kRadians, tk::Rot, {N(kPi / 2)}, P(0, 1)},
    {"RollUndefined", kRadians, tk::Rot, {U(1)}, U(2)},
    {"QuarterTurnAboutOrigin", kRadians, tk::Rot, {P(1, 0)}, P(0, 1)},
    {"QuarterTurnAboutCentre", kRadians, tk::Rot, {P(2, 0), P(1, 0)}, P(1, 1)},
    {"AngleInDegrees", kDegrees, tk::Rot, {P(1, 0), N(90)}, P(0, 1)},
    {"AngleInRadians", kRadians, tk::Rot, {P(2, 0), N(kPi)}, P(-2, 0)},
    {"AngleAboutCentre", kDegrees, tk::Rot, {P(2, 0), P(1, 0), N(180)}, P(0, 0)},
    {"AngleBeforeCentre", kDegrees, tk::Rot, {P(1, 0), N(90), P(0, 0)}, U(2)},
    {"TwoNumbers", kRadians, tk::Rot, {N(1), N(2)}, U(2)},
    {"NoArgument", kRadians, tk::Rot, {}, U(2)},
    {"FourArguments", kRadians, tk::Rot, {P(1, 0), P(0, 0), N(1), N(1)}, U(2)},
    {"UndefinedCentre", kRadians, tk::Rot, {P(1, 0), U(2)}, U(2)},
};
// mid of two points is the midpoint. With ratio numbers m and n, the result is (n·A + m·B)/(m +
// n): (0,0), (4,0) with 1 and 3 gives 4/4 = 1, and with 3 and -1 gives 12/2 = 6. m + n = 0 gives
// undefined. rot of one number is the unit vector at that angle. One point is turned a quarter
// about the origin; a second point is the centre, and a trailing number replaces the quarter turn:
// (2,0) about (1,0) by 180 gives (0,0). An angle placed before the centre is refused.
INSTANTIATE_TEST_SUITE_P(MidRot, GeometryTest, ::testing::ValuesIn(kPointCases), CaseName);

// ---- intr, perp, perpL ---------------------------------------------------------

const GeometryCase kIntersectionCases[] = {
    {"LinesCross", kRadians, tk::Intr, {P(0, 0), P(2, 0), P(1, -1), P(1, 1)}, P(1, 0)},
    {"LinesParallel", kRadians, tk::Intr, {P(0, 0), P(1, 0), P(0, 1), P(1, 1)}, U(2)},
    {"LinesSame", kRadians, tk::Intr, {P(0, 0), P(1, 0), P(2, 0), P(3, 0)}, U(2)},
    {"LineOfCoincidentPoints", kRadians, tk::Intr, {P(0, 0), P(0, 0), P(1, -1), P(1, 1)}, U(2)},
    {"LineAndCircle", kRadians, tk::Intr, {P(-2, 0), P(2, 0), P(0, 0), N(1)}, P(1, 0)},
    {"LineAndCircleOtherPoint", kRadians, tk::Intr, {P(-2, 0), P(2, 0), P(0, 0), N(-1)}, P(-1, 0)},
    {"LineReversedAndCircle", kRadians, tk::Intr, {P(2, 0), P(-2, 0), P(0, 0), N(1)}, P(-1, 0)},
    {"CircleAndLine", kRadians, tk::Intr, {P(0, 0), N(1), P(-2, 0), P(2, 0)}, P(1, 0)},
    {"OffCentreChord", kRadians, tk::Intr, {P(0, 3), P(0, 5), P(3, 4), N(5)}, P(0, 8)},
    {"TangentLine", kRadians, tk::Intr, {P(-2, 1), P(2, 1), P(0, 0), N(1)}, U(2)},
    {"LineMissesCircle", kRadians, tk::Intr, {P(-2, 2), P(2, 2), P(0, 0), N(1)}, U(2)},
    {"CircleAndPointLine", kRadians, tk::Intr, {P(0, 0), N(5), P(1, 1), P(1, 1)}, U(2)},
    {"TwoCircles", kRadians, tk::Intr, {P(0, 0), N(1), P(1, 0), N(1)}, P(0.5L, kHalfRoot3)},
    {"TwoCirclesOtherPoint", kRadians, tk::Intr, {P(0, 0), N(1), P(1, 0), N(-1)}, P(0.5L, -kHalfRoot3)},
    {"TwoCirclesBothNegative", kRadians, tk::Intr, {P(0, 0), N(-1), P(1, 0), N(-1)}, P(0.5L, kHalfRoot3)},
    {"CirclesTouching", kRadians, tk::Intr, {P(0, 0), N(1), P(2, 0), N(1)}, P(1, 0)},
    {"CirclesApart", kRadians, tk::Intr, {P(0, 0), N(1), P(3, 0), N(1)}, U(2)},
    {"CircleInsideCircle", kRadians, tk::Intr, {P(0, 0), N(3), P(1, 0), N(1)}, U(2)},
    {"ConcentricCircles", kRadians, tk::Intr, {P(0, 0), N(1), P(0, 0), N(1)}, U(2)},
    {"ZeroRadiusOnCircle", kRadians, tk::Intr, {P(1, 1), N(0), P(3, 1), N(2)}, P(1, 1)},
    {"ThreePoints", kRadians, tk::Intr, {P(0, 0), P(2, 0), P(1, -1)}, U(2)},
    {"NumberInLinePlace", kRadians, tk::Intr, {P(0, 0), P(2, 0), N(1), P(1, 1)}, U(2)},
    {"UndefinedPoint", kRadians, tk::Intr, {P(0, 0), P(2, 0), U(2), P(1, 1)}, U(2)},
    {"PerpFromPoint", kRadians, tk::Perp, {P(0, 1), P(-1, 0), P(1, 0)}, P(0, 0)},
    {"PerpFromOrigin", kRadians, tk::Perp, {P(0, 2), P(2, 0)}, P(1, 1)},
    {"PerpFromPointOnLine", kRadians, tk::Perp, {P(0.5L, 0), P(-1, 0), P(1, 0)}, P(0.5L, 0)},
    {"PerpCoincidentLinePoints", kRadians, tk::Perp, {P(0, 1), P(1, 1), P(1, 1)}, U(2)},
    {"PerpOnePoint", kRadians, tk::Perp, {P(0, 1)}, U(2)},
    {"PerpWithNumber", kRadians, tk::Perp, {P(0, 1), P(1, 1), N(1)}, U(2)},
    {"PerpLFromPoint", kRadians, tk::PerpL, {P(0, 3), P(-1, 0), P(1, 0)}, N(3)},
    {"PerpLFromOrigin", kRadians, tk::PerpL, {P(0, 2), P(2, 0)}, N(std::sqrt(2.0L))},
    {"PerpLCoincidentLinePoints", kRadians, tk::PerpL, {P(0, 1), P(1, 1), P(1, 1)}, U(1)},
    {"PerpLFourPoints", kRadians, tk::PerpL, {P(0, 1), P(1, 1), P(2, 1), P(3, 3)}, U(1)},
};
// intr of two point pairs is the crossing of the two lines. A line and a circle (centre, radius)
// meet twice, and a positive radius picks the point further along from the first line point to the
// second: (0,3) to (0,5) against centre (3,4) with radius 5 hits y = 0 and 8 and gives (0, 8).
// Reversing the line or negating the radius picks the other point. For two circles the radius
// signs choose between (0.5, ±√3/2). A tangent line gives undefined, but touching circles give
// their contact point. perp and perpL give the foot and the distance from the point to the line,
// using the origin when only two points are given.
INSTANTIATE_TEST_SUITE_P(IntrPerp, GeometryTest, ::testing::ValuesIn(kIntersectionCases), CaseName);

// ---- triangles, centroid, tangent point ----------------------------------------

const Tvalue kA = P(0, 0), kB = P(4, 0), kC = P(0, 3); // right angle at A, sides 5, 3, 4
const Tvalue kD = P(1, 3);                             // A, B, D: acute, not right-angled

// For the right triangle A, B, C, the circumcentre is the hypotenuse midpoint (2, 1.5) with radius
// 2.5. The inradius is (3 + 4 − 5)/2 = 1. The orthocentre is the right-angle vertex A. Ecentr
// gives the excentre opposite the first vertex: with side lengths a = 5, b = 3, c = 4 it is (−5A +
// 3B + 4C)/(−5 + 3 + 4) = (12, 12)/2 = (6, 6). gcentr averages any number of points, from one
// upwards.
const GeometryCase kTriangleCases[] = {
    {"Circumcentre", kRadians, tk::Ccentr, {kA, kB, kC}, P(2, 1.5L)},
    {"CircumcentreAcute", kRadians, tk::Ccentr, {kA, kB, kD}, P(2, 1)},
    {"Circumradius", kRadians, tk::Crad, {kA, kB, kC}, N(2.5L)},
    {"CircumradiusAcute", kRadians, tk::Crad, {kA, kB, kD}, N(std::sqrt(5.0L))},
    {"Incentre", kRadians, tk::Icentr, {kA, kB, kC}, P(1, 1)},
    {"Inradius", kRadians, tk::Irad, {kA, kB, kC}, N(1)},
    {"Orthocentre", kRadians, tk::Hcentr, {kA, kB, kC}, P(0, 0)},
    {"OrthocentreAcute", kRadians, tk::Hcentr, {kA, kB, kD}, P(1, 1)},
    {"Excentre", kRadians, tk::Ecentr, {kA, kB, kC}, P(6, 6)},
    {"Centroid", kRadians, tk::Gcentr, {kA, kB, kC}, P(4.0L / 3, 1)},
    {"CentroidOfOnePoint", kRadians, tk::Gcentr, {P(2, 5)}, P(2, 5)},
    {"CentroidOfFourPoints", kRadians, tk::Gcentr, {kA, kB, P(4, 4), P(0, 4)}, P(2, 2)},
    {"CentroidOfNone", kRadians, tk::Gcentr, {}, U(2)},
    {"CentroidWithNumber", kRadians, tk::Gcentr, {kA, N(1)}, U(2)},
    {"CentroidWithUndefined", kRadians, tk::Gcentr, {kA, U(2)}, U(2)},
    {"CollinearCircumcentre", kRadians, tk::Ccentr, {P(0, 0), P(1, 0), P(3, 0)}, U(2)},
    {"CollinearCircumradius", kRadians, tk::Crad, {P(0, 0), P(1, 0), P(3, 0)}, U(1)},
    {"CollinearOrthocentre", kRadians, tk::Hcentr, {P(0, 0), P(1, 0), P(3, 0)}, U(2)},
    {"CollinearInradius", kRadians, tk::Irad, {P(0, 0), P(1, 0), P(3, 0)}, N(0)},
    {"CoincidentCircumcentre", kRadians, tk::Ccentr, {P(1, 1), P(1, 1), P(2, 3)}, U(2)},
    {"AllCoincidentIncentre", kRadians, tk::Icentr, {P(1, 1), P(1, 1), P(1, 1)}, U(2)},
    {"AllCoincidentInradius", kRadians, tk::Irad, {P(1, 1), P(1, 1), P(1, 1)}, U(1)},
    {"ExcentreDenominatorZero", kRadians, tk::Ecentr, {P(1, 0), P(0, 0), P(3, 0)}, U(2)},
    {"TwoVertices", kRadians, tk::Ccentr, {kA, kB}, U(2)},
    {"FourVertices", kRadians, tk::Crad, {kA, kB, kC, kD}, U(1)},
    {"NumberVertex", kRadians, tk::Icentr, {kA, kB, N(3)}, U(2)},
    {"UndefinedVertex", kRadians, tk::Hcentr, {kA, kB, U(2)}, U(2)},
    {"TangentPoint", kRadians, tk::Ptan, {P(2, 0), P(0, 0), N(1)}, P(0.5L, -kHalfRoot3)},
    {"TangentPointOther", kRadians, tk::Ptan, {P(2, 0), P(0, 0), N(-1)}, P(0.5L, kHalfRoot3)},
    {"TangentFromOrigin", kRadians, tk::Ptan, {P(2, 0), N(1)}, P(1.5L, kHalfRoot3)},
    {"TangentFromPointOnCircle", kRadians, tk::Ptan, {P(1, 0), P(0, 0), N(1)}, P(1, 0)},
    {"TangentFromInside", kRadians, tk::Ptan, {P(0.5L, 0), P(0, 0), N(1)}, U(2)},
    {"TangentFromCentreZeroRadius", kRadians, tk::Ptan, {P(0, 0), P(0, 0), N(0)}, U(2)},
    {"TangentTwoPoints", kRadians, tk::Ptan, {P(2, 0), P(0, 0)}, U(2)},
    {"TangentUndefinedRadius", kRadians, tk::Ptan, {P(2, 0), P(0, 0), U(1)}, U(2)},
};
// In the degenerate cases, collinear vertices give undefined centres and circumradius but an
// inradius of 0. In ExcentreDenominatorZero the sides are 3, 2 and 1, so −3 + 2 + 1 = 0. ptan
// gives the touch point of a tangent from the first point to the circle. A positive radius takes
// the point left of the direction towards the centre, and a negative one takes the other. With
// only a point and a radius, that point is the centre and the tangent starts at the origin: from
// the origin to the circle at (2, 0) with radius 1, the touch point is (1.5, √3/2). A start inside
// the circle gives undefined.
INSTANTIATE_TEST_SUITE_P(Triangle, GeometryTest, ::testing::ValuesIn(kTriangleCases), CaseName);

// ---- proj, projz, bezier, polygon, areaS ---------------------------------------

const GeometryCase kCurveCases[] = {
    {"ProjAlongX", kRadians, tk::Proj, {N(1), N(0), N(0), N(0), N(0)}, P(0, 0)},
    {"ProjzAlongX", kRadians, tk::Projz, {N(1), N(0), N(0), N(0), N(0)}, N(1)},
    {"ProjUp", kRadians, tk::Proj, {N(0), N(0), N(1), N(0), N(0)}, P(0, 1)},
    {"ProjPointForm", kRadians, tk::Proj, {P(0, 2), N(1), N(0), N(0)}, P(2, 1)},
    {"ProjzPointForm", kRadians, tk::Projz, {P(3, 2), N(1), N(0), N(0)}, N(3)},
    {"ProjAzimuthDegrees", kDegrees, tk::Proj, {N(1), N(0), N(0), N(90), N(0)}, P(-1, 0)},
    {"ProjzAzimuthDegrees", kDegrees, tk::Projz, {N(1), N(0), N(0), N(90), N(0)}, N(0)},
    {"ProjElevation", kRadians, tk::Proj, {N(1), N(0), N(0), N(0), N(kPi / 2)}, P(0, -1)},
    {"ProjzElevation", kRadians, tk::Projz, {N(0), N(0), N(2), N(0), N(kPi / 2)}, N(2)},
    {"ProjPerspective", kRadians, tk::Proj, {N(1), N(1), N(1), N(0), N(0), N(3)}, P(1.5L, 1.5L)},
    {"ProjzPerspectiveUnscaled", kRadians, tk::Projz, {N(1), N(1), N(1), N(0), N(0), N(3)}, N(1)},
    {"ProjPerspectivePointForm", kRadians, tk::Proj, {P(1, 1), N(1), N(0), N(0), N(3)}, P(1.5L, 1.5L)},
    {"ProjTinyDistanceIsParallel", kRadians, tk::Proj, {N(1), N(1), N(1), N(0), N(0), N(1e-7L)}, P(1, 1)},
    {"ProjZeroDistanceIsParallel", kRadians, tk::Proj, {N(1), N(1), N(1), N(0), N(0), N(0)}, P(1, 1)},
    {"ProjAtEye", kRadians, tk::Proj, {N(2), N(0), N(0), N(0), N(0), N(2)}, U(2)},
    {"ProjzAtEye", kRadians, tk::Projz, {N(2), N(0), N(0), N(0), N(0), N(2)}, U(1)},
    {"ProjBehindEye", kRadians, tk::Proj, {N(5), N(0), N(0), N(0), N(0), N(2)}, U(2)},
    {"ProjNegativeDistance", kRadians, tk::Proj, {N(1), N(1), N(1), N(0), N(0), N(-1)}, U(2)},
    {"ProjFourNumbers", kRadians, tk::Proj, {N(1), N(1), N(1), N(0)}, U(2)},
    {"ProjSevenNumbers", kRadians, tk::Proj, {N(1), N(1), N(1), N(0), N(0), N(3), N(1)}, U(2)},
    {"ProjUndefined", kRadians, tk::Proj, {N(1), N(1), U(1), N(0), N(0)}, U(2)},
    {"BezierQuadratic", kRadians, tk::Bezier, {N(0.5L), P(0, 0), P(1, 2), P(2, 0)}, P(1, 1)},
    {"BezierCubic", kRadians, tk::Bezier, {N(0.5L), P(0, 0), P(0, 1), P(1, 1), P(1, 0)}, P(0.5L, 0.75L)},
    {"BezierAtOneIsLastPoint", kRadians, tk::Bezier, {N(1), P(0, 0), P(1, 2), P(5, 7)}, P(5, 7)},
    {"BezierAtZeroIsFirstPoint", kRadians, tk::Bezier, {N(0), P(3, 4), P(1, 2), P(5, 7)}, P(3, 4)},
    {"BezierBeyondOne", kRadians, tk::Bezier, {N(2), P(0, 0), P(1, 1)}, P(2, 2)},
    {"BezierOnePoint", kRadians, tk::Bezier, {N(0.3L), P(4, 5)}, P(4, 5)},
    {"BezierNoPoint", kRadians, tk::Bezier, {N(0.5L)}, U(2)},
    {"BezierPairParameter", kRadians, tk::Bezier, {P(0.5L, 0), P(0, 0), P(1, 1)}, U(2)},
    {"BezierNumberAmongPoints", kRadians, tk::Bezier, {N(0.5L), P(0, 0), N(1)}, U(2)},
    {"BezierUndefinedParameter", kRadians, tk::Bezier, {U(1), P(0, 0), P(1, 1)}, U(2)},
    {"PolygonHalfFirstSide", kRadians, tk::Polygon, {N(0.5L), P(0, 0), P(2, 0), P(2, 2)}, P(1, 0)},
    {"PolygonAtVertex", kRadians, tk::Polygon, {N(1), P(0, 0), P(2, 0), P(2, 2)}, P(2, 0)},
    {"PolygonFullRound", kRadians, tk::Polygon, {N(3), P(0, 0), P(2, 0), P(2, 2)}, P(0, 0)},
    {"PolygonClosingSide", kRadians, tk::Polygon, {N(2.5L), P(0, 0), P(2, 0), P(2, 2)}, P(1, 1)},
    {"PolygonNegative", kRadians, tk::Polygon, {N(-0.5L), P(0, 0), P(2, 0), P(2, 2)}, P(1, 1)},
    {"PolygonParameterTooLarge", kRadians, tk::Polygon, {N(3e9L), P(0, 0), P(2, 0)}, U(2)},
    {"PolygonNumberVertex", kRadians, tk::Polygon, {N(0.5L), N(0), N(2)}, U(2)},
    {"PolygonNumberVertexComplex", kComplex, tk::Polygon, {N(0.5L), N(0), N(2)}, P(1, 0)},
    {"PolygonRealPairParameterComplex", kComplex, tk::Polygon, {P(0.5L, 0), P(0, 0), P(2, 0)}, P(1, 0)},
    {"PolygonPairParameter", kRadians, tk::Polygon, {P(0.5L, 0), P(0, 0), P(2, 0)}, U(2)},
    {"PolygonNoVertex", kRadians, tk::Polygon, {N(0.5L)}, U(2)},
    {"PolygonUndefinedVertex", kRadians, tk::Polygon, {N(0.5L), P(0, 0), U(2)}, U(2)},
    {"AreaCounterclockwise", kRadians, tk::AreaS, {P(0, 0), P(1, 0), P(0, 1)}, N(0.5L)},
    {"AreaClockwise", kRadians, tk::AreaS, {P(0, 1), P(1, 0), P(0, 0)}, N(-0.5L)},
    {"AreaSquare", kRadians, tk::AreaS, {P(1, 1), P(3, 1), P(3, 3), P(1, 3)}, N(4)},
    {"AreaTwoPoints", kRadians, tk::AreaS, {P(0, 0), P(1, 1)}, N(0)},
    {"AreaNoPoint", kRadians, tk::AreaS, {}, N(0)},
    {"AreaNumberVertex", kRadians, tk::AreaS, {N(0), N(1), P(0, 1)}, U(1)},
    {"AreaNumberVertexComplex", kComplex, tk::AreaS, {N(0), N(1), P(0, 1)}, N(0.5L)},
    {"AreaUndefinedVertex", kRadians, tk::AreaS, {P(0, 0), P(1, 0), U(2)}, U(1)},
};
// proj maps (x, y, z), azimuth and elevation to the screen, with an optional viewing distance as a
// sixth number; a pair can stand for x and y. projz gives the depth, and (1,0,0) shows that x is
// depth, y is across and z is up. With distance 3, depth 1 scales by 3/(3 − 1) = 1.5, while projz
// stays unscaled. Distances of 0 or 1e-7 mean parallel projection. Depth at or beyond the distance
// gives undefined. bezier blends the points by t; polygon walks one side per unit of t and wraps,
// so -0.5 reaches (1, 1) on the closing side. areaS is the signed area, positive counterclockwise
// and 0 for fewer than three points.
INSTANTIATE_TEST_SUITE_P(Curves, GeometryTest, ::testing::ValuesIn(kCurveCases), CaseName);

// ---- rgb, hsl ------------------------------------------------------------------

const GeometryCase kColourCases[] = {
    {"Red", kRadians, tk::Rgb, {N(1), N(0), N(0)}, N(255)},
    {"Green", kRadians, tk::Rgb, {N(0), N(1), N(0)}, N(65280)},
    {"Blue", kRadians, tk::Rgb, {N(0), N(0), N(1)}, N(16711680)},
    {"ClampedAndRounded", kRadians, tk::Rgb, {N(2), N(-1), N(0.5L)}, N(128 * 65536 + 255)},
    {"RgbTwoArguments", kRadians, tk::Rgb, {N(1), N(0)}, U(1)},
    {"RgbPair", kRadians, tk::Rgb, {P(1, 0), N(0), N(0)}, U(1)},
    {"RgbUndefined", kRadians, tk::Rgb, {N(1), U(1), N(0)}, U(1)},
    {"HueRed", kRadians, tk::Hsl, {N(0), N(1), N(0.5L)}, N(255)},
    {"HueGreen", kRadians, tk::Hsl, {N(1.0L / 3), N(1), N(0.5L)}, N(65280)},
    {"HueCyan", kRadians, tk::Hsl, {N(0.5L), N(1), N(0.5L)}, N(16776960)},
    {"HueNegativeWraps", kRadians, tk::Hsl, {N(-0.5L), N(1), N(0.5L)}, N(16776960)},
    {"HueMinusOneIsRed", kRadians, tk::Hsl, {N(-1), N(1), N(0.5L)}, N(255)},
    {"GreyWrappedHue", kRadians, tk::Hsl, {N(1.25L), N(0), N(0.5L)}, N(8421504)},
    {"Grey", kRadians, tk::Hsl, {N(0.25L), N(0), N(0.5L)}, N(8421504)},
    {"DarkRed", kRadians, tk::Hsl, {N(0), N(1), N(0.25L)}, N(128)},
    {"LightnessClampedToWhite", kRadians, tk::Hsl, {N(0.7L), N(3), N(2)}, N(16777215)},
    {"HslFourArguments", kRadians, tk::Hsl, {N(0), N(1), N(0.5L), N(1)}, U(1)},
    {"HslUndefined", kRadians, tk::Hsl, {U(1), N(1), N(0.5L)}, U(1)},
};
// rgb clamps each component to [0, 1], scales it by 255, rounds, and packs red into the low byte,
// green into the next and blue into the third. For ClampedAndRounded, 0.5·255 = 127.5 becomes 128
// blue and red clamps to 255. hsl wraps the hue with period 1, so -0.5 is cyan and -1 is red.
// Saturation 0 gives grey 128 in each channel, 128·65793 = 8421504. Lightness 2 is clamped to
// white.
INSTANTIATE_TEST_SUITE_P(Colour, GeometryTest, ::testing::ValuesIn(kColourCases), CaseName);

// ---- properties over several inputs --------------------------------------------

using GeometryPropertyTest = testing::EngineTest;

// Tokens outside the geometry set must make ApplyGeometry return false and leave the result
// unwritten; this includes path and roll, which the compiler handles elsewhere.
TEST_F(GeometryPropertyTest, OtherTokensAreLeftAlone) {
    const Tvalue args[] = {P(0, 0), P(1, 1)};
    for (int token : {int(tk::Max), int(tk::Path), int(tk::Sin), int(tk::Roll)}) {
        Tvalue result = MakeReal(7);
        EXPECT_FALSE(ApplyGeometry(token, args, 2, result)) << token;
        ExpectValue(result, N(7));
    }
}

// The polar angle of (x, y) that θ stands for in polar relations, sampled
// between (not on) the axes so that no sample sits on the branch cut.
TEST_F(GeometryPropertyTest, PolarAngleCoversTheFullTurn) {
    // 24 steps of 15°, each offset by half a step: 7.5°, 22.5°, up to 352.5°.
    for (int step = 0; step < 24; ++step) {
        const Extended angle = (step + 0.5L) * kPi / 12;
        SCOPED_TRACE(step);
        // With AngleArea 1 the angle comes back unchanged. With AngleArea 2, angles above π drop
        // by 2π, e.g. 202.5° becomes -157.5°. Radius 2 shows that only the direction matters.
        Settings().AngleArea = 1;
        ExpectValue(Apply(tk::Arg, {P(2 * std::cos(angle), 2 * std::sin(angle))}), N(angle));
        Settings().AngleArea = 2;
        ExpectValue(Apply(tk::Arg, {P(2 * std::cos(angle), 2 * std::sin(angle))}),
                    N(angle > kPi ? angle - 2 * kPi : angle));
    }
}

// Swapping the arms of a vertex angle gives the rest of the full turn in unsigned degrees, e.g. 90
// and 270 for the first triple.
TEST_F(GeometryPropertyTest, AnglesAtAVertexAddUpToAFullTurn) {
    const Tvalue triples[][3] = {
        {P(1, 0), P(0, 0), P(0, 1)}, {P(5, 1), P(2, 2), P(-1, 7)}, {P(-3, -1), P(1, 1), P(4, -2)}};
    Settings().AngleMode = 2;
    for (const auto& t : triples) {
        const Tvalue there = Apply(tk::Arg, {t[0], t[1], t[2]});
        const Tvalue back = Apply(tk::Arg, {t[2], t[1], t[0]});
        // Both results must be defined before their Value fields are added.
        ASSERT_TRUE(there.effective && back.effective);
        EXPECT_TRUE(Close(there.Value + back.Value, 360)) << there.Value << " + " << back.Value;
    }
}

// The two intersections of two circles, chosen by the radii's signs, both lie
// on both circles.
TEST_F(GeometryPropertyTest, CircleIntersectionsLieOnBothCircles) {
    // The centres are 5 apart, and with radii 3 and 4 the circles cross at two points. Each of the
    // four sign pairs must return a point at distance 3 from (1, 2) and 4 from (4, 6), where Value
    // is x and Ivalue is y.
    const Tvalue a = P(1, 2), b = P(4, 6);
    for (Extended r1 : {3.0L, -3.0L}) {
        for (Extended r2 : {4.0L, -4.0L}) {
            const Tvalue p = Apply(tk::Intr, {a, N(r1), b, N(r2)});
            ASSERT_TRUE(p.effective);
            EXPECT_TRUE(Close(std::hypot(p.Value - 1, p.Ivalue - 2), 3));
            EXPECT_TRUE(Close(std::hypot(p.Value - 4, p.Ivalue - 6), 4));
        }
    }
}

// Every Bernstein weight sum is 1: a curve through equal points stays on them,
// even for the largest argument count.
TEST_F(GeometryPropertyTest, BezierOfEqualPointsStaysThere) {
    // The parameter 0.3 followed by 21 copies of (1, 2).
    std::vector<Tvalue> args{N(0.3L)};
    args.insert(args.end(), 21, P(1, 2));
    ExpectValue(Apply(tk::Bezier, args), P(1, 2));
}

} // namespace
} // namespace veltar
