// Caption markup to control codes, and the expression forms with their values.

#include "PlotFixture.h"

#include "plot/labels/MemoLetter.h"
#include "plot/labels/MemoNumber.h"

namespace veltar::testing {
namespace {

// Identity passed for captions that belong to no point. Under it, !{x} has no coordinate to read
// and gives " error ", as the last caption test shows.
constexpr int kAxes = -2;

// Control code c as text.
QString C(char16_t c) {
    // One control code as a one-character string, so expected texts can be built with +.
    return QString(QChar(c));
}

// `name` is printed on a failure; `markup` goes in and `converted` is the expected result.
struct ConversionRow {
    const char* name;
    QString markup;
    QString converted;
};

class MemoLetterTest : public PlotTest {
protected:
    // The markup refers to slot 1 as `a`, so the tests set the value read by !{a} through this.
    static void SetParameter(int slot, Extended value) { Doc().Prm(slot).Value = value; }

    // Every row is converted with the same identity, which defaults to the axes.
    static void CheckRows(const std::vector<ConversionRow>& rows, int identity = kAxes) {
        for (const ConversionRow& row : rows)
            EXPECT_EQ(ChangeMemoLetter(row.markup, identity), row.converted) << row.name;
    }
};

// Tag names match in any letter case. A colour tag emits code 17 and its six characters unchecked,
// and a colour needs all six to be recognised. Larger and smaller use codes 18 and 19 in opposite
// orders. Both scripts close with the same code 31. Short forms such as v{} and upper{} are
// recognised only in lower case. Blank runs shrink to one blank, and unknown tags are left as
// text.
TEST_F(MemoLetterTest, TagsBecomeControlCodesInAnyLetterCase) {
    CheckRows({
        {"reset", "<Normal>a", C(9) + "a"},
        {"bold", "<B>A</B>b", C(10) + "A" + C(11) + "b"},
        {"bold lower case", "<b>A</b>", C(10) + "A" + C(11)},
        {"italic", "<I>x</i>", C(12) + "x" + C(13)},
        {"underline both spellings", "<U>u</U><under>v</UNDER>", C(14) + "u" + C(15) + C(14) + "v" + C(15)},
        {"colour tag", "<Color=#00FF00>g</Color>", C(17) + "00FF00g" + C(16)},
        {"colour tag with blanks", "<color = #ff8000>", C(17) + "ff8000"},
        {"colour tag keeps bad digits", "<COLOR=#GGHHII>", C(17) + "GGHHII"},
        {"short colour tag stays text", "<Color=#FF00>", "<Color=#FF00>"},
        {"named colours", "<red>r</RED><Blue>b</blue><Black>k</Black><green>g</Green>",
         C(17) + "FF0000r" + C(16) + C(17) + "0000FFb" + C(16) + C(17) + "000000k" + C(16) + C(17) +
             "00C000g" + C(16)},
        {"more named colours", "<Purple>p</Purple><Syan>s</Syan><Gray>y</Gray>",
         C(17) + "D000D0p" + C(16) + C(17) + "00C0C0s" + C(16) + C(17) + "808080y" + C(16)},
        {"larger", "<L>a</L><Large>b</Large>", C(18) + "a" + C(19) + C(18) + "b" + C(19)},
        {"smaller", "<S>a</S><Small>b</Small>", C(19) + "a" + C(18) + C(19) + "b" + C(18)},
        {"subscript", "P<SUB>1</SUB>", "P" + C(24) + "1" + C(31)},
        {"nested scripts", "a<sub>b<SUP>c</sup></SUB>", "a" + C(24) + "b" + C(25) + "c" + C(31) + C(31)},
        {"vector", "<V>AB</V><Vec>C</Vec>", C(22) + "AB" + C(23) + C(22) + "C" + C(23)},
        {"overline", "<Upper>z</Upper>", C(29) + "z" + C(30)},
        {"symbol font", "<Symbol>a</Symbol>", C(26) + "a" + C(27)},
        {"fraction tag", "<frac>1|2</frac>", C(28) + "1|2}"},
        {"fraction short form", "~f{1|2}", C(28) + "1|2}"},
        {"vector short form", "v{AB}c", C(22) + "AB" + C(23) + "c"},
        {"overline short form", "upper{x}", C(29) + "x" + C(30)},
        {"short forms keep their case", "V{AB}", "V{AB}"},
        {"blank runs", "a   b  c", "a b c"},
        {"unknown tag", "<Bold>x", "<Bold>x"},
    });
}

// A value written after + or − merges into that sign. For example, "x-!{a}" with a = −3 becomes
// x{+3}. A coefficient of 1 leaves empty braces and −1 leaves {-}, but only directly before a
// letter, @, bracket or parenthesis. Before a blank, 1 is written out. 1E-7 is too small for five
// digits and shows as 0.
TEST_F(MemoLetterTest, ValueFormsTakeTheSignAndCoefficientPlace) {
    struct Row {
        const char* markup;
        Extended a;
        const char* converted;
    };
    const Row rows[] = {
        {"x+!{a}", -3, "x{-3}"},         {"x+!{a}", 2, "x{+2}"},      {"x-!{a}", -3, "x{+3}"},
        {"x-!{a}", 3, "x{-3}"},          {"!{a}x", 1, "{}x"},         {"!{a}x", -1, "{-}x"},
        {"!{a}x", 2.5L, "{2.5}x"},       {"x^2+!{a}x", 1, "x^2{+}x"}, {"x^2-!{a}(x+1)", 1, "x^2{-}(x+1)"},
        {"!{a}@", -1, "{-}@"},           {"!{a}[x]", 1, "{}[x]"},     {"!{a} x", 1, "{1} x"},
        {"a=!{a}", 0.0000001L, "a={0}"},
    };
    for (const Row& row : rows) {
        SetParameter(1, row.a);
        EXPECT_EQ(ChangeMemoLetter(QString::fromUtf8(row.markup), kAxes), QString::fromUtf8(row.converted))
            << row.markup << " a=" << double(row.a);
    }
}

// The digit count after | falls back to five when it is not a number or is negative. A failed form
// becomes " error " with blanks and swallows a + in front of it. Forms nest, the inner one being
// replaced first. An unclosed form runs to the end of the text.
TEST_F(MemoLetterTest, ValueFormsWriteSignificantDigits) {
    CheckRows({
        {"default five digits", "!{1/3}", "{0.33333}"},
        {"three digits", "!{1/3|3}", "{0.333}"},
        {"digits not a number", "!{2/3|x}", "{0.66667}"},
        {"negative digits", "!{2/3|-2}", "{0.66667}"},
        {"large", "!{123456}", "{1.2346E5}"},
        {"huge", "!{10^20}", "{1E20}"},
        {"small but shown", "!{0.00001}", "{1E-5}"},
        {"below the digits", "!{0.000001}", "{0}"},
        {"fixed down to 1E-4", "!{0.00012|6}", "{0.00012}"},
        {"too small for two digits", "!{0.00012|2}", "{0}"},
        {"pair", "!{(1,2)/4}", "{(0.25,0.5)}"},
        {"undefined", "!{1/0}", " error "},
        {"undefined with its sign", "x+!{1/0}", "x error "},
        {"not compilable", "!{(1+}", " error "},
        {"empty", "!{}", " error "},
        {"x is undefined", "!{x+1}", " error "},
        {"unclosed runs to the end", "a=!{2*3", "a={6}"},
        {"nested forms", "!{!{2}+1}", "{3}"},
        {"inside a fraction", "~f{!{4}|2}", C(28) + "4|2}"},
    });
}

// In complex mode a pair is written a+bi. A unit imaginary part drops its 1, and a zero imaginary
// part is dropped. A pair holding bracketed values stays a pair.
TEST_F(MemoLetterTest, ComplexValuesAreWrittenAPlusBi) {
    Settings().ComplexMode = true;
    CheckRows({
        {"both parts", "!{(1,2)}", "{1+2i}"},
        {"negative imaginary", "!{(2,-3)}", "{2-3i}"},
        {"unit", "!{(0,1)}", "{i}"},
        {"minus unit", "!{(0,-1)}", "{-i}"},
        {"real only", "!{(3,0)}", "{3}"},
        {"zero", "!{(0,0)}", "{0}"},
        {"arg with brackets stays a pair", "!{(arg(1,1),[(3,4)])}", "{(0.7854,5)}"},
    });
}

// !! writes the formula text, =, and its value inside one brace group. An undefined value keeps
// the blanks of " error ".
TEST_F(MemoLetterTest, EquationFormShowsFormulaAndValueAsOneGroup) {
    SetParameter(1, 1.0L / 3);
    CheckRows({
        {"three digits", "!!{a|3}", "{a=0.333}"},
        {"default digits", "!!{a}", "{a=0.33333}"},
        {"in a sentence", "then !!{2a|2} holds", "then {2a=0.67} holds"},
        {"undefined value", "!!{1/0}", "{1/0= error }"},
    });
}

// ?{} expands to a polynomial in x of degree at most six, with a coefficient of 1 left out and −1
// written as a minus. A form that is not a polynomial, has degree seven or does not compile is
// removed entirely, and the surrounding text stays.
TEST_F(MemoLetterTest, PolynomialFormWritesTheCoefficients) {
    CheckRows({
        {"square of a sum", "?{(x+1)^2}", "{x^2+2x+1}"},
        {"leading coefficient and minus one", "?{2x^2-x+1}", "{2x^2-x+1}"},
        {"minus one leading", "f=?{-x^3}", "f={-x^3}"},
        {"sixth degree", "?{x^6-1}", "{x^6-1}"},
        {"digits", "?{x/3|2}", "{0.33x}"},
        {"constant one", "?{1}", "{1}"},
        {"zero", "?{0}", "{0}"},
        {"not a polynomial disappears", "y=?{sin(x)}", "y="},
        {"seventh degree disappears", "?{x^7}", ""},
        {"not compilable disappears", "?{(x}", ""},
    });
}

// With the point's slot as the identity, x and y in its caption read that point's px and Py.
TEST_F(MemoLetterTest, PointCaptionsReadTheirOwnCoordinates) {
    const int a = 8; // point A
    TPointFunction& p = Doc().Pnt[a];
    p.kind = PointKind::Point;
    p.pV.TextType = u"(3,4)";
    p.px.TextType = u"3";
    p.Py.TextType = u"4";
    ASSERT_TRUE(CompileText(p.pV, a, true).ok);
    ASSERT_TRUE(CompileText(p.px, a, true).ok);
    ASSERT_TRUE(CompileText(p.Py, a, true).ok);
    EXPECT_EQ(ChangeMemoLetter(QStringLiteral("A(!{x},!{y})"), a), QStringLiteral("A({3},{4})"));
    EXPECT_EQ(ChangeMemoLetter(QStringLiteral("!{x}"), kAxes), QStringLiteral(" error "));
}

// Five digits turn 99999.5 into 100000, written 1E5. Fixed notation holds from 0.0001 up to 12345,
// and outside that range exponents are used. Zero digits behaves like one, giving 3 for 3.14159.
// Forty digits give only eighteen significant threes.
TEST(MemoNumber, GeneralFormat) {
    struct Row {
        Extended v;
        int digits;
        const char* text;
    };
    const Row rows[] = {
        {0, 5, "0"},
        {1, 5, "1"},
        {-2.5L, 5, "-2.5"},
        {1.0L / 3, 5, "0.33333"},
        {2.0L / 3, 3, "0.667"},
        {99999.5L, 5, "1E5"},
        {12345, 5, "12345"},
        {123456, 5, "1.2346E5"},
        {0.0001L, 5, "0.0001"},
        {0.00001L, 5, "1E-5"},
        {-1.5e-7L, 3, "-1.5E-7"},
        {1e300L, 15, "1E300"},
        {3.14159L, 0, "3"},
        {1.0L / 3, 40, "0.333333333333333333"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GeneralNumberText(row.v, row.digits), QString::fromUtf8(row.text))
            << double(row.v) << "/" << row.digits;
}

} // namespace
} // namespace veltar::testing
