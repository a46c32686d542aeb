// The compiler: the meaning of juxtaposition and grouping, the rewriting of
// special forms, and every message of a failed compile.

#include "EngineFixture.h"

#include "engine/compiler/Tokens.h"

#include <cmath>

namespace veltar::testing {
namespace {

// Adds nothing of its own; each test uses the compile and evaluate helpers of EngineTest.
class CompilerTest : public EngineTest {};

struct Meaning {
    const char* text;
    const char* same; // an explicit spelling of the same grouping
};

// Each text must evaluate like its explicit spelling at several (x, y).
const Meaning kGrouping[] = {
    {"sin2x", "sin(2*x)"},
    {"sin 2x", "sin(2*x)"},
    {"sin x cos x", "sin(x)*cos(x)"},
    {"2sin x", "2*sin(x)"},
    {"sin(x)y", "sin(x)*y"},
    {"x sin x", "x*sin(x)"},
    {"x^2y", "x^(2*y)"},
    {"x^2 y", "(x^2)*y"},
    {"-x^2", "0-(x^2)"},
    {"2^3^2", "(2^3)^2"},
    {"1/2x", "1/(2*x)"},
    {"2x/3y", "(2*x)/(3*y)"},
    {"x/2 y", "(x/2)*y"},
    {"1/x^2", "1/(x^2)"},
    {"(x+1)(x-1)", "(x+1)*(x-1)"},
    {"sin^2 x", "(sin(x))^2"},
    {"sin^2x+cos^2x", "1"},
    {"-2x", "0-(2*x)"},
    {"[x-5]", "abs(x-5)"},
    {"2^(-1)", "0.5"},
    {".5", "0.5"},
    {"3!", "6"},
    {"Sqrt 4x", "Sqrt(4*x)"},
    {"exp(-x^2/2)/Sqrt(2Pi)", "exp(0-(x^2)/2)/Sqrt(2*Pi)"},
    {"1<x<3", "(1<x) and (x<3)"},
    {"log(2, 8)", "ln(8)/ln(2)"},
    {"case(x>2.5,1,x<2.5,-1)", "max(x>2.5, -1)"},
};

// Both texts must compile to a non-empty ExecType. They are then compared at six points, three x
// values by two y values. The results must agree on effectiveness, and when effective they must
// lie within 1e-12 of each other, so identities such as "sin^2x+cos^2x" against "1" are checked
// numerically.
TEST_F(CompilerTest, JuxtapositionAndGroupingMeanWhatTheTableSays) {
    for (const Meaning& m : kGrouping) {
        TVeltarfunction text = Compiled(m.text), same = Compiled(m.same);
        ASSERT_FALSE(text.ExecType.empty()) << m.text;
        ASSERT_FALSE(same.ExecType.empty()) << m.same;
        for (Extended x : {2.0L, 3.0L, 0.7L}) {
            for (Extended y : {3.0L, 0.5L}) {
                Tvalue a = Evaluate(text, MakeReal(x), MakeReal(y));
                Tvalue b = Evaluate(same, MakeReal(x), MakeReal(y));
                ASSERT_EQ(a.effective, b.effective) << m.text << " at x=" << double(x);
                if (a.effective) {
                    EXPECT_NEAR(double(a.Value), double(b.Value), 1e-12) << m.text << " at x=" << double(x);
                }
            }
        }
    }
}

// One compile that is expected to fail, with its expected message and the mode it is compiled in.
struct Refusal {
    const char* text;
    const char* message;
    int mode = mode::Plain;
};

// An empty message means the text is expected to compile with no message at all. "C1" is compiled
// as a relation, because the table's other entries use the Plain default.
const Refusal kRefusals[] = {
    {"x+#", "入力が完了していません"},
    {"+x", ""}, // a leading sign is fine: it becomes 0+x
    {"*x", "式の最初が適切ではありません"},
    {"!x", "式の最初が適切ではありません"},
    {"x+", "式の最後が適切ではありません"},
    {"sin", "式の最後が適切ではありません"},
    {"(x+1", "\")\"が足りません"},
    {"x+1)", "\")\"が多すぎます"},
    {")x(", "\"(\"と\")\"が対応していません"},
    {"2^-1", "二項演算子が不正な位置にあります"},
    {"x*/2", "二項演算子が不正な位置にあります"},
    {"x+!", "二項演算子が不正な位置にあります"},
    {"(!x)", "右関数が不正な位置にあります"},
    {"x 2", "数値が不正な位置にあります"},
    {"x2", "数値が不正な位置にあります"},
    {"(x)2", "数値が不正な位置にあります"},
    {"123456789012345678901", "数値が長すぎます．(20字以内に)"},
    {"1.2.3", "小数点が不正な位置にあります"},
    {"stepsize(2)", "\"stepsize\"のパラメータが正しくありません"},
    {"Sum(2,1,10,k)", "\"Sum\"のパラメータが正しくありません"},
    {"Product(Pi,1,10,k)", "\"Product\"のパラメータが正しくありません"},
    {"Intgr(1,0,1,x)", "\"Intgr\"のパラメータが正しくありません"},
    {"x_1", "x\"_\"(subfix)' のパラメータが正しくありません"},
    {"Sum(k,1,10)", "Sum関数もしくは演算子の引数が足りません"},
    {"Sum(k,1,10,k,2)", "Sum関数もしくは演算子の引数が多すぎます"},
    {"cof(1,x,2)", "cof関数もしくは演算子の引数が多すぎます"},
    {"(1,2,3)", "関数もしくは演算子の引数が多すぎます"},
    {"nCr(1)", "関数もしくは演算子の引数が足りません"},
    {"C1", "参照先の関数がありません", mode::Relation},
};

TEST_F(CompilerTest, EachRefusalCarriesItsMessage) {
    for (const Refusal& r : kRefusals) {
        // The expected string is the message with an "error: " prefix, or empty when the table
        // gives an empty message.
        std::string expected = *r.message ? std::string("error: ") + r.message : "";
        EXPECT_EQ(CompileMessage(r.text, r.mode), expected) << r.text;
    }
}

TEST_F(CompilerTest, SpecialFormArgumentCountIsReportedEvenWithoutShowErrors) {
    TVeltarfunction f;
    f.TextType = u"Sum(k,1,10)";
    // Errors are not shown here, yet the argument-count message of Sum still comes back, while
    // "x+" fails with an empty message.
    CompileResult quiet = CompileText(f, mode::Plain, false);
    EXPECT_FALSE(quiet.ok);
    EXPECT_EQ(U8(quiet.message), "Sum関数もしくは演算子の引数が足りません");
    f.TextType = u"x+";
    quiet = CompileText(f, mode::Plain, false);
    EXPECT_FALSE(quiet.ok);
    EXPECT_TRUE(quiet.message.empty());
}

TEST_F(CompilerTest, ConstantTableHoldsTwentyEightNewNumbers) {
    std::string text;
    // Builds "100+101+…+127", which is 28 numbers that none of the fixed slots hold.
    for (int k = 0; k < 28; ++k) text += (k ? "+" : "") + std::to_string(100 + k);
    TVeltarfunction full = Compiled(text);
    // 22 fixed slots plus 28 new ones gives 50. The sum is 28·100 + (0+…+27) = 2800 + 378 = 3178.
    EXPECT_EQ(full.Lastconst, 50);
    EXPECT_EQ(Evaluate(full).Value, 28 * 100 + 27 * 28 / 2);
    // Extending the full expression with "+x" or "+5" is refused with the same message.
    EXPECT_EQ(CompileMessage(text + "+x"), "error: 定数が多すぎます");
    EXPECT_EQ(CompileMessage(text + "+5"), "error: 定数が多すぎます");
    // Small integers reuse the pre-filled slots and never take new ones.
    EXPECT_EQ(Compiled("1+2+22+0").Lastconst, 22);
    // The first number that needs its own slot lands in slot 23, stored as the text "0.5".
    EXPECT_EQ(Compiled(".5").constText(23), u"0.5");
}

TEST_F(CompilerTest, NumbersNamingTheFixedSlotsReuseThem) {
    struct Case {
        const char* text;
        int lastconst;     // 22 when every number is a fixed slot
        Extended firstOwn; // the value of slot 23, when there is one
    };
    // "23" lies past the fixed slots and takes slot 23. "05" and "5.0+5" also take a slot of their
    // own, holding 5. The repeated 100 in "100+3+100" shares one slot, and "1.5+2.5" uses slots 23
    // and 24.
    const Case cases[] = {
        {"0+9+10+22", 22, 0}, {"23", 23, 23},         {"05", 23, 5},         {"5.0+5", 23, 5},
        {"22+22.0", 23, 22},  {"100+3+100", 23, 100}, {"1.5+2.5", 24, 1.5L},
    };
    for (const Case& c : cases) {
        const TVeltarfunction f = Compiled(c.text);
        EXPECT_EQ(f.Lastconst, c.lastconst) << c.text;
        if (c.lastconst > 22) {
            EXPECT_EQ(f.constValue(23).Value, c.firstOwn) << c.text;
        }
        // Each text must evaluate to the same value that Calc gives for "0+" followed by the text.
        EXPECT_EQ(Evaluate(f).Value, Calc(std::string("0+") + c.text).Value) << c.text;
    }
    // The fixed slots read alike in every expression, with or without numbers.
    for (const char* text : {"", "x", "7.25"}) {
        const TVeltarfunction f = Compiled(text);
        // For the empty text, "x" and "7.25" alike, every slot from −1 to 22 holds its own integer
        // as both text and effective value.
        for (int slot = -1; slot <= 22; ++slot) {
            EXPECT_EQ(f.constText(slot), U16(std::to_string(slot))) << text;
            EXPECT_EQ(f.constValue(slot).Value, slot) << text;
            EXPECT_TRUE(f.constValue(slot).effective) << text;
        }
    }
    // Compiling an expression again keeps none of the numbers it had.
    TVeltarfunction f = Compiled("1.5+2.5");
    f.TextType = u"3.5";
    ASSERT_TRUE(CompileText(f, mode::Plain, true).ok);
    EXPECT_EQ(f.Lastconst, 23);
    EXPECT_EQ(f.constText(23), u"3.5");
    EXPECT_TRUE(f.constText(24).empty());
    EXPECT_FALSE(f.constValue(24).effective);
}

// The typed spellings that are replaced, also several in one text and one
// ("degree") that only a replacement before it ("gcm" -> "gcd") makes.
TEST_F(CompilerTest, TokenizerCanonicalText) {
    // Each typed text is compiled, and the TextType it leaves behind must be exactly the canonical
    // spelling. This checks stray primes being dropped, extra spaces being removed, "θ" becoming
    // "@" and renamed functions such as "sol" becoming "solv".
    struct Case {
        const char* typed;
        const char* canonical;
    } cases[] = {
        {"Px+Ay", "P.x+A.y"},           {"Ar", "A.r"},           {"nPr(5,2)", "nPr(5,2)"},
        {"Crad(A,B,C)", "Crad(A,B,C)"}, {"2*x&P", "2·x×P"},      {"30degree", "30°"},
        {"Asin x", "arcsin x"},         {"  sin  x", "sin x"},   {"P'", "P"},
        {"f'''(x)", "f''(x)"},          {"x'+g'(x)", "x+g'(x)"}, {"sol(x^2-2)", "solv(x^2-2)"},
        {"y10+y2+y20", "y10+y2+y20"},   {"θ+1", "@+1"},          {"Acos x*π&2", "arccos x·Pi×2"},
        {"2gcmegree", "2gc°"},
    };
    for (const Case& c : cases) {
        TVeltarfunction f = Compiled(c.typed);
        EXPECT_EQ(U8(f.TextType), c.canonical) << c.typed;
    }
}

TEST_F(CompilerTest, TokenizerPicksTheRightTokens) {
    int cursor = 0;
    // The tokenizer runs with the cursor at 0 and an empty TokenSet, and only the display tokens
    // are kept.
    auto tokens = [&](const char* text) { return TokenizeText(U16(text), cursor, TokenSet{}).dispType; };
    // "y12" is read as one token, eleven places after Y1.
    EXPECT_EQ(tokens("y12"), std::u16string(1, char16_t(tk::Y1 + 11)));
    // The same letter gives different tokens: "F" followed by "(x)" is a primitive, while "F"
    // followed by "+1" is a point.
    EXPECT_EQ(tokens("F(x)").front(), tk::PrimH - 2);  // the primitive of f
    EXPECT_EQ(tokens("F+1").front(), tk::PointP + 12); // the point F
    EXPECT_EQ(tokens("P(1,2)").front(), tk::PointComponent);
    EXPECT_EQ(tokens("sinh x").front(), tk::Sinh);
    // The unknown character "$" becomes an Error token at the end rather than failing the
    // tokenize.
    EXPECT_EQ(tokens("x $").back(), tk::Error);
}

TEST_F(CompilerTest, TokenizerKeepsTheCursorAndRenames) {
    int cursor = 4; // after "a*b" -> "a·b": still after b
    TokenizeResult r = TokenizeText(u"2*x+1", cursor, TokenSet{});
    EXPECT_EQ(r.canonicalText, u"2·x+1");
    EXPECT_EQ(cursor, 4);
    // The token reported at cursor 4 is the Plus that just precedes it.
    EXPECT_EQ(r.tokenAtCursor, tk::Plus);
    TokenSet allowed;
    allowed.set(tk::UserF);
    cursor = 0;
    // With UserF allowed, only the named function f is renamed to h; g is left unchanged.
    r = TokenizeText(u"f(x)+g(x)", cursor, allowed, u"f", u"h");
    EXPECT_EQ(r.canonicalText, u"h(x)+g(x)");
}

TEST_F(CompilerTest, GraphModeStripsTheLeftHandSide) {
    TVeltarfunction f = Compiled("y=x^2", mode::Graph);
    // Graph mode keeps only the right-hand side, so x = 3 evaluates to 9.
    EXPECT_EQ(f.TextType, u"x^2");
    EXPECT_EQ(Evaluate(f, MakeReal(3)).Value, 9);
}

TEST_F(CompilerTest, RelationBecomesARegion) {
    TVeltarfunction f = Compiled("x^2+y^2<1", mode::Relation);
    // Within the relation, a point that satisfies it evaluates to an effective 0, and a point that
    // does not evaluates to a value that is not effective.
    Tvalue inside = Evaluate(f, MakeReal(0.5L), MakeReal(0.5L));
    Tvalue outside = Evaluate(f, MakeReal(1), MakeReal(1));
    EXPECT_TRUE(inside.effective);
    EXPECT_EQ(inside.Value, 0);
    EXPECT_FALSE(outside.effective);
}

TEST_F(CompilerTest, PointAndPolarRewrites) {
    DefinePoint(8, "(3,4)"); // A
    EXPECT_EQ(Calc("A.x+Ay").Value, 7);
    EXPECT_EQ(Calc("[A]").Value, 5);
    DefinePoint(9, "(1,1)"); // B
    // The vector AB is B − A = (1−3, 1−4) = (−2, −3), read back as its real and imaginary parts.
    Tvalue ab = Calc("AB");  // the vector from A to B
    EXPECT_EQ(ab.Value, -2);
    EXPECT_EQ(ab.Ivalue, -3);
    Tvalue minusA = Calc("-A");
    EXPECT_EQ(minusA.Value, -3);
    // With x = 3 and y = 4, r is the distance to the origin, 5.
    EXPECT_EQ(Calc("r", 3, 4).Value, 5);
    Settings().ThetaMode = 1; // θ in a relation is the polar angle of (x, y)
    // Once ThetaMode is 1, "@" compiles to an Arg token in a relation but not in Plain mode.
    EXPECT_NE(Compiled("@", mode::Relation).ExecType.find(char16_t(tk::Arg)), std::u16string::npos);
    EXPECT_EQ(Compiled("@", mode::Plain).ExecType.find(char16_t(tk::Arg)), std::u16string::npos);
}

TEST_F(CompilerTest, PointOwnCoordinatesInItsDefinition) {
    // The number 8 here is the same one DefinePoint uses for A above.
    TVeltarfunction f = Compiled("(x+1, y)", 8); // point A's own expression: x means A.x
    EXPECT_NE(f.ExecType.find(char16_t(tk::PointComponent)), std::u16string::npos);
}

TEST_F(CompilerTest, CompileEquationSplitsAtJoins) {
    TEquationFunction& c = Doc().Cfn[1];
    c.equation.TextType = u"x^2+y^2<4 and y>0 or x>1";
    ASSERT_TRUE(CompileEquation(c, true).ok);
    // The text splits at "and" and at "or" into three subequations, with andflgs marking each
    // join: 1 for and, 0 for or.
    ASSERT_EQ(c.subequations.size(), 3u);
    EXPECT_EQ(c.andflgs[0], 1);
    EXPECT_EQ(c.andflgs[1], 0);
    // At (3, 0), x²+y² = 9 fails the first part, while x > 1 satisfies the third.
    EXPECT_FALSE(Evaluate(c.subequations[0], MakeReal(3), MakeReal(0)).effective);
    EXPECT_TRUE(Evaluate(c.subequations[2], MakeReal(3), MakeReal(0)).effective);
    EXPECT_EQ(U8(c.equationO.TextType), "x^2+y^2<4 and y>0 or x>1");
    EXPECT_NE(c.equationP.TextType.find(u"="), std::u16string::npos);

    Doc().Cfn[2].equation.TextType = u"1<x<2";
    ASSERT_TRUE(CompileEquation(Doc().Cfn[2], true).ok);
    // The chained "1<x<2" splits into two parts joined by and.
    EXPECT_EQ(Doc().Cfn[2].subequations.size(), 2u);
    EXPECT_TRUE(Doc().Cfn[2].andflgs[0]);
}

TEST_F(CompilerTest, ImplicitReferencesExpandInRelations) {
    Doc().Cfn[1].equation.TextType = u"x^2+y^2<4";
    ASSERT_TRUE(CompileEquation(Doc().Cfn[1], true).ok);
    // C1 stands for x²+y²<4, so (1, 1) satisfies both parts, while (−1, 1) lies inside the circle
    // but fails x > 0.
    TVeltarfunction f = Compiled("C1 and x>0", mode::Relation);
    EXPECT_TRUE(Evaluate(f, MakeReal(1), MakeReal(1)).effective);
    EXPECT_FALSE(Evaluate(f, MakeReal(-1), MakeReal(1)).effective);
}

TEST_F(CompilerTest, RebuildTextAndQuickCompile) {
    TVeltarfunction f = Compiled("2x+sin x");
    f.TextType.clear();
    // The text is regenerated from the compiled form after being cleared, and must read exactly as
    // it was typed.
    RebuildText(f);
    EXPECT_EQ(U8(f.TextType), "2x+sin x");
    TVeltarfunction pair;
    int cursor = 0;
    pair.DispType = TokenizeText(u"x+1,y", cursor, TokenSet{}).dispType;
    // The display tokens are compiled directly, and the comma yields the pair (x+1, y), which at
    // (1, 5) is (2, 5).
    CompileQuick(pair, mode::Plain, 2);
    Tvalue v = Evaluate(pair, MakeReal(1), MakeReal(5));
    EXPECT_EQ(v.dimension, kPair);
    EXPECT_EQ(v.Value, 2);
    EXPECT_EQ(v.Ivalue, 5);
}

TEST_F(CompilerTest, DeepNestingIsRefusedNotOverflowed) {
    std::string deep(5000, '(');
    deep += "x";
    deep += std::string(5000, ')');
    CompileResult r;
    // 5000 nested parentheses are refused with a "too complex" message instead of overflowing,
    // while 100 levels still evaluate x = 7 to 7.
    Compiled(deep, mode::Plain, &r);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(U8(r.message), "式が複雑すぎます");
    std::string fine(100, '(');
    EXPECT_EQ(Calc(fine + "x" + std::string(100, ')'), 7).Value, 7);
}

} // namespace
} // namespace veltar::testing
