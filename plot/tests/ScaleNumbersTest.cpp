// The texts of scale numbers: decimals, fractions, multiples of π, the
// degree sign and the imaginary unit, and when nothing is written at all.

#include "AxesFixture.h"

#include "engine/values/Numeric.h"
#include "engine/values/Value.h"

namespace veltar::testing {
namespace {

// The rows show that surrounding blanks are trimmed, trailing zeros after a point are dropped
// along with the point itself, and "100" keeps its zeros because it has no point.
TEST(ScaleNumberText, StripTrailingZeros) {
    const std::pair<const char*, const char*> rows[] = {
        {"2.500", "2.5"}, {"3.000", "3"}, {" 10 ", "10"}, {"100", "100"}, {"0.000", "0"}, {"", ""},
    };
    for (const auto& [in, out] : rows) EXPECT_EQ(StripTrailingZeros(QString::fromLatin1(in)), out) << in;
}

// DecimalTickText writes the magnitude only: -1.5 gives "1.5", and the sign appears in
// FormTickNumber's Text. Rounding to nine places turns 1e-12 into "0" and 2.9999999999 into "3",
// while 1e20 is written as "1E20".
TEST(ScaleNumberText, DecimalsAreRoundedToNinePlacesAndStripped) {
    const std::pair<Extended, const char*> rows[] = {
        {0.2L, "0.2"},        {3 * 0.1L, "0.3"},
        {12, "12"},           {-1.5L, "1.5"},
        {1e-12L, "0"},        {0.000000001L, "0.000000001"},
        {2.9999999999L, "3"}, {1234567.125L, "1234567.125"},
        {1e20L, "1E20"},
    };
    for (const auto& [v, text] : rows) EXPECT_EQ(DecimalTickText(v), text) << double(v);
}

// The options a row sets before the number at `value` of the x or y axis is formed.
struct Options {
    // A base of 1 gives plain decimals. kPi gives numbers as multiples of π, with the π suffix
    // checked below.
    Extended base = 1;
    bool letterFrac = false;
    bool axisOn = false;
    bool degrees = false; // AngleMode 2 with DegreeFont
    bool complex = false; // ComplexMode with iFont
};

struct NumberRow {
    const char* name;
    Options options;
    char16_t axis;
    Extended value;
    bool formed;
    const char16_t* text; // Sign + plain text (the longer part for fractions)
    const char16_t* num;
    const char16_t* den;
    bool degree = false;
    bool imaginary = false;
};

const Options kDecimal{};
const Options kPiBase{kPi};
// The Options fields are set in declaration order, so kFraction sets only letterFrac and
// kComplexAxisOn sets axisOn and complex.
const Options kFraction{1, true};
const Options kAxisOn{1, false, true};
const Options kDegrees{1, false, false, true};
const Options kComplex{1, false, false, false, true};
const Options kComplexAxisOn{1, false, true, false, true};

// The minus sign expected in texts is U+2212, not the ASCII hyphen. Zero is formed only when
// AxisOn is set, and under kComplex it is written without the unit.
const NumberRow kNumbers[] = {
    {"decimal", kDecimal, u'x', 2, true, u"2", u"", u""},
    {"negative decimal", kDecimal, u'x', -1.5L, true, u"−1.5", u"", u""},
    {"zero is the origin mark's", kDecimal, u'x', 0, false, u"", u"", u""},
    {"zero under AxisOn", kAxisOn, u'y', 0, true, u"0", u"", u""},
    {"almost zero reads zero", kAxisOn, u'x', 1e-12L, true, u"0", u"", u""},
    {"quarter pi", kPiBase, u'x', kPi / 4, true, u"4", u"1", u"4"},
    {"half pi", kPiBase, u'x', kPi / 2, true, u"2", u"1", u"2"},
    {"three quarters pi", kPiBase, u'x', 3 * kPi / 4, true, u"4π", u"3", u"4"},
    {"minus pi", kPiBase, u'x', -kPi, true, u"−π", u"1", u"1"},
    {"two pi", kPiBase, u'x', 2 * kPi, true, u"2π", u"2", u"1"},
    {"minus three halves pi", kPiBase, u'x', -3 * kPi / 2, true, u"−3π", u"3", u"2"},
    {"no rational multiple of pi", kPiBase, u'x', 1, false, u"", u"", u""},
    {"one half", kFraction, u'x', 0.5L, true, u"2", u"1", u"2"},
    {"five quarters", kFraction, u'y', 1.25L, true, u"5", u"5", u"4"},
    {"whole number", kFraction, u'x', 2, true, u"2", u"2", u"1"},
    {"minus one third", kFraction, u'x', -1 / 3.0L, true, u"−3", u"1", u"3"},
    {"no small fraction", kFraction, u'x', std::sqrt(2.0L), false, u"", u"", u""},
    {"degree on x", kDegrees, u'x', 90, true, u"90", u"", u"", true},
    {"no degree on y", kDegrees, u'y', 90, true, u"90", u"", u""},
    {"unit alone for one", kComplex, u'y', 1, true, u"", u"", u"", false, true},
    {"minus unit alone", kComplex, u'y', -1, true, u"−", u"", u"", false, true},
    {"twice the unit", kComplex, u'y', -2, true, u"−2", u"", u"", false, true},
    {"zero without the unit", kComplexAxisOn, u'y', 0, true, u"0", u"", u""},
    {"no unit on x", kComplex, u'x', 1, true, u"1", u"", u""},
};

class ScaleNumberTextTest : public AxesTest {};

TEST_F(ScaleNumberTextTest, Table) {
    for (const NumberRow& row : kNumbers) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh default plane. The global angle, complex and font options
        // are then overwritten, so every row sets all of them.
        ScaleT& plane = DefaultPlane();
        ScaleSubT& axis = row.axis == u'x' ? plane.x : plane.y;
        axis.Base = row.options.base;
        plane.plane.LetterFrac = row.options.letterFrac;
        plane.plane.AxisOnF = row.options.axisOn;
        Settings().AngleMode = row.options.degrees ? 2 : 1;
        TheDocument().options.DegreeFont = row.options.degrees;
        Settings().ComplexMode = row.options.complex;
        TheDocument().options.iFont = row.options.complex;

        const TickNumberText t = FormTickNumber(plane, axis, row.value);
        EXPECT_EQ(t.formed, row.formed);
        // A number that is not formed leaves nothing else to compare.
        if (!row.formed) continue;
        EXPECT_EQ(t.Text, QString::fromUtf16(row.text));
        EXPECT_EQ(t.Num, QString::fromUtf16(row.num));
        EXPECT_EQ(t.Den, QString::fromUtf16(row.den));
        // The π suffix is expected exactly when the base is not 1 and the formed value is nonzero.
        EXPECT_EQ(t.Suffix, row.options.base == 1 || t.value == 0 ? u"" : u"π");
        EXPECT_EQ(t.degree, row.degree);
        EXPECT_EQ(t.imaginary, row.imaginary);
    }
}

// A fraction is drawn in two lines: its box is 1.6 times as high as a plain number's.
TEST_F(ScaleNumberTextTest, FractionsStandTallerThanPlainNumbers) {
    ScaleT& plane = DefaultPlane();
    plane.plane.LetterFrac = true;
    // Both numbers are on the x axis, drawn at different rows. For example, a plain number 20 px
    // high makes a fraction RoundHalfUp(32.0) = 32 px high.
    const QRect half = NumberBox(plane, plane.x, 0.5L, 200, 220);
    const QRect whole = NumberBox(plane, plane.x, 2, 200, 280);
    EXPECT_EQ(half.height(), RoundHalfUp(whole.height() * 1.6L));
    EXPECT_GT(whole.width(), 0);
}

} // namespace
} // namespace veltar::testing
