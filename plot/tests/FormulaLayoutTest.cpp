// The formula display: the layout boxes of typeset formulas (scripts,
// fractions, roots, large operators, groups, words and signs), fitting to a
// height, the picture of a formula and the caption hook.

#include "plot/formula/FormulaLayout.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/values/Numeric.h"
#include "plot/formula/FormulaLabelHook.h"
#include "plot/formula/FormulaPicture.h"
#include "plot/labels/FontRatios.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>

namespace veltar::testing {
namespace {

using Kind = FormulaNode::Kind;

// Default pixel size for every layout here, so derived sizes can be checked as numbers: the script
// size is RoundHalfUp(0.64 * 30) = RoundHalfUp(19.2) = 19.
constexpr int kSize = 30;

// Tokenizes the typed text with an empty TokenSet and a cursor starting at 0, and keeps only the
// display token string that LayoutFormula consumes.
std::u16string Tokens(const char16_t* text) {
    int cursor = 0;
    return TokenizeText(text, cursor, TokenSet{}).dispType;
}

// Shorthand that lays out typed text at kSize unless a size is given.
FormulaLayout Layout(const char16_t* text, int size = kSize) {
    return LayoutFormula(Tokens(text), size);
}

// A node with its absolute origin and its box in absolute coordinates.
struct Placed {
    const FormulaNode* node = nullptr;
    QPoint origin;
    int left() const { return origin.x(); }
    int right() const { return origin.x() + node->width; }
    // Vertical extents are relative to the node's baseline, with y growing downward, so a negative
    // `above` puts the top above the baseline.
    int top() const { return origin.y() + node->above; }
    int bottom() const { return origin.y() + node->below; }
    double centre() const { return origin.x() + node->width / 2.0; }
};

// Collects every node in the order VisitFormula reaches it, each with the absolute origin the
// visitor hands over; the root itself sits at `origin`.
std::vector<Placed> All(const FormulaNode& root, QPoint origin = {}) {
    std::vector<Placed> all;
    VisitFormula(root, origin, [&all](const FormulaNode& n, QPoint at) { all.push_back({&n, at}); });
    return all;
}

// Keeps the visiting order, so the first match is the first node of that kind that VisitFormula
// reaches.
std::vector<Placed> OfKind(const FormulaNode& root, Kind kind) {
    std::vector<Placed> found;
    for (const Placed& p : All(root))
        if (p.node->kind == kind) found.push_back(p);
    return found;
}

// Returns nullopt when nothing matches; callers that write `*FirstOfKind(...)` rely on the node
// being present.
std::optional<Placed> FirstOfKind(const FormulaNode& root, Kind kind) {
    const std::vector<Placed> found = OfKind(root, kind);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// The child `index` of a placed node, placed.
Placed Child(const Placed& parent, size_t index) {
    // `at` throws on an index past the end, so a missing child fails the test instead of reading
    // past the vector. A child's offset is relative to its parent, hence the sum.
    const FormulaNode& child = parent.node->children.at(index);
    return {&child, parent.origin + child.offset};
}

// The texts of a subtree, left to right as laid out.
QString TextOf(const FormulaNode& node) {
    QString text;
    // Only Text nodes add to the string; Glyph nodes such as the radical sign and drawn strokes
    // add nothing. That is why "k^2" reads "k2" and "(x+1)" reads "x+1".
    VisitFormula(node, {}, [&text](const FormulaNode& n, QPoint) {
        if (n.kind == Kind::Text) text += n.text;
    });
    return text;
}

// Matches the whole text of a Text node exactly, and returns the first such node in visiting
// order.
std::optional<Placed> TextNode(const FormulaNode& root, const QString& text) {
    for (const Placed& p : All(root))
        if (p.node->kind == Kind::Text && p.node->text == text) return p;
    return std::nullopt;
}

TEST(FormulaLayout, ScriptsAreSmallerAndRaisedOrLowered) {
    struct Row {
        const char16_t* text;
        Kind kind;
        const char* base;
        const char* script;
    };
    const Row rows[] = {
        {u"x^2", Kind::Superscript, "x", "2"},       {u"a_1", Kind::Subscript, "a", "1"},
        {u"x^2y", Kind::Superscript, "x", "2y"},     {u"e^(x+1)", Kind::Superscript, "e", "x+1"},
        {u"sin^2 x", Kind::Superscript, "sin", "2"}, {u"x ^ 3", Kind::Superscript, "x", "3"},
    };
    // Expected script size: 19 pixels at kSize 30.
    const int small = RoundHalfUp(0.64 * kSize);
    for (const Row& row : rows) {
        const FormulaLayout layout = Layout(row.text);
        const std::optional<Placed> script = FirstOfKind(layout.root, row.kind);
        ASSERT_TRUE(script) << QString::fromUtf16(row.text).toStdString();
        const Placed base = Child(*script, 0);
        const Placed index = Child(*script, 1);
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        EXPECT_EQ(TextOf(*base.node), QString::fromUtf8(row.base));
        EXPECT_EQ(TextOf(*index.node), QString::fromUtf8(row.script));
        EXPECT_EQ(index.node->size, small);
        // The script starts no further left than the base's right edge.
        EXPECT_GT(index.left(), base.right() - 1);
        if (row.kind == Kind::Superscript) {
            // The superscript's baseline sits more than 30 / 4 = 7 pixels (integer division) above
            // the base's baseline.
            EXPECT_LT(index.origin.y(), base.origin.y() - kSize / 4);
            EXPECT_LT(index.top(), base.top());
        } else {
            // The subscript is lowered by exactly RoundHalfUp(0.2 * 30) = 6 pixels.
            EXPECT_EQ(index.origin.y(), base.origin.y() + RoundHalfUp(0.2 * kSize));
            EXPECT_GT(index.bottom(), base.bottom());
        }
    }
}

TEST(FormulaLayout, ExponentOfAnExponentIsRaisedFurther) {
    // ‘x^2 y’ raises only the 2; ‘2^3^2’ raises 2 above the first exponent.
    const FormulaLayout spaced = Layout(u"x^2 y");
    // The space ends the exponent, so only one superscript exists and "y" stays on the baseline at
    // full size.
    ASSERT_EQ(OfKind(spaced.root, Kind::Superscript).size(), 1u);
    EXPECT_EQ(TextOf(*Child(*FirstOfKind(spaced.root, Kind::Superscript), 1).node), "2");
    const std::optional<Placed> y = TextNode(spaced.root, "y");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->origin.y(), 0);
    EXPECT_EQ(y->node->size, kSize);

    // An exponent over an index stands right above it.
    const FormulaLayout both = Layout(u"x_1^2");
    // In "x_1^2" the Superscript's base child is itself the Subscript, so the index is child 1 of
    // child 0.
    const Placed power = *FirstOfKind(both.root, Kind::Superscript);
    const Placed index = Child(Child(power, 0), 1);
    EXPECT_EQ(Child(power, 1).left(), index.left());
    EXPECT_LT(Child(power, 1).bottom(), index.top());

    const FormulaLayout chained = Layout(u"2^3^2");
    const Placed outer = *FirstOfKind(chained.root, Kind::Superscript);
    const Placed inner = Child(outer, 0);
    ASSERT_EQ(inner.node->kind, Kind::Superscript);
    // A smaller y is higher on screen, so the outer exponent stands above the inner one.
    EXPECT_LT(Child(outer, 1).origin.y(), Child(inner, 1).origin.y());
}

TEST(FormulaLayout, FractionsSplitAsTheCompilerGroups) {
    struct Row {
        const char16_t* text;
        const char* numerator;
        const char* denominator;
        const char* whole; // all texts of the formula
    };
    // The expected splits come from the compiler's grouping. In "x/2 y" the space ends the
    // denominator, and in "a+1/2" the fraction takes only 1 and 2.
    const Row rows[] = {
        {u"1/(x+1)", "1", "x+1", "1x+1"},   {u"1/2x", "1", "2x", "12x"},
        {u"2x/3y", "2x", "3y", "2x3y"},     {u"x/2 y", "x", "2", "x2y"},
        {u"a+1/2", "1", "2", "a+12"},       {u"(x-1)/(x+1)", "x−1", "x+1", "x−1x+1"},
        {u"sin x/2", "sinx", "2", "sinx2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        const FormulaLayout layout = Layout(row.text);
        const std::optional<Placed> fraction = FirstOfKind(layout.root, Kind::Fraction);
        ASSERT_TRUE(fraction);
        EXPECT_EQ(TextOf(*Child(*fraction, 0).node), QString::fromUtf8(row.numerator));
        EXPECT_EQ(TextOf(*Child(*fraction, 1).node), QString::fromUtf8(row.denominator));
        EXPECT_EQ(TextOf(layout.root), QString::fromUtf8(row.whole));
        // Brackets that only group a denominator are dropped from the display, so no Group node
        // appears inside it.
        EXPECT_TRUE(OfKind(*Child(*fraction, 1).node, Kind::Group).empty()) << "brackets stay off";
    }
}

TEST(FormulaLayout, FractionIsStackedAndCentredOverItsBar) {
    const FormulaLayout layout = Layout(u"1/(x+1)");
    const Placed fraction = *FirstOfKind(layout.root, Kind::Fraction);
    const Placed numerator = Child(fraction, 0);
    const Placed denominator = Child(fraction, 1);
    ASSERT_EQ(fraction.node->strokes.size(), 1u);
    const FormulaStroke bar = fraction.node->strokes.front();
    // The bar's y in absolute coordinates; the root sits at (0, 0), so -barY is the bar's height
    // above the baseline.
    const double barY = fraction.origin.y() + bar.line.y1();

    EXPECT_LT(numerator.node->width, denominator.node->width);
    EXPECT_NEAR(numerator.centre(), denominator.centre(), 1.0);
    EXPECT_LE(numerator.bottom(), barY - bar.width / 2);
    EXPECT_GE(denominator.top(), barY + bar.width / 2);
    EXPECT_LE(fraction.origin.x() + bar.line.x1(), denominator.left());
    EXPECT_GE(fraction.origin.x() + bar.line.x2(), denominator.right());
    // The bar is about 0.8 of the reference font's baseline-to-centre distance times 30, within
    // 1.5 pixels.
    EXPECT_NEAR(-barY, 0.8 * FontRatios().RefRatio.baseToCenter() * kSize, 1.5);
    // Bar thickness is max(1, RoundHalfUp(30 / 18 = 1.67)) = 2.
    EXPECT_EQ(bar.width, std::max(1, RoundHalfUp(kSize / 18.0)));
    // The numerator and denominator shrink to RoundHalfUp(28.8) = 29.
    EXPECT_EQ(numerator.node->size, RoundHalfUp(0.96 * kSize));

    // Nested fractions are smaller again.
    const FormulaLayout nested = Layout(u"1/(1+1/x)");
    const std::vector<Placed> fractions = OfKind(nested.root, Kind::Fraction);
    ASSERT_EQ(fractions.size(), 2u);
    const int outerPart = RoundHalfUp(0.96 * kSize);
    // The inner fraction scales the outer part's size again: RoundHalfUp(0.92 * 29 = 26.68) = 27.
    EXPECT_EQ(Child(fractions[1], 0).node->size, RoundHalfUp(0.92 * outerPart));
}

TEST(FormulaLayout, RadicalIsAsHighAsItsArgumentWithABarOverIt) {
    for (const char16_t* text : {u"Sqrt(x+1)", u"Sqrt(1/(x+1))", u"Cbrt(x)"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        const FormulaLayout layout = Layout(text);
        const Placed radical = *FirstOfKind(layout.root, Kind::Radical);
        const Placed sign = Child(radical, 0);
        const Placed argument = Child(radical, 1);
        ASSERT_EQ(sign.node->kind, Kind::Glyph);
        EXPECT_EQ(sign.node->text, QStringLiteral("√"));
        EXPECT_LT(sign.top(), argument.top());
        EXPECT_GE(sign.bottom(), argument.bottom());
        EXPECT_LE(sign.bottom() - argument.bottom(), 1);
        // The sign may overhang the argument's top by at most RoundHalfUp(3) + 1 = 4 pixels.
        EXPECT_LE(argument.top() - sign.top(), RoundHalfUp(kSize / 10.0) + 1);
        // The argument starts RoundHalfUp(15) = 15 pixels right of the radical's left edge,
        // leaving room for the sign.
        EXPECT_EQ(argument.left(), radical.left() + RoundHalfUp(kSize / 2.0));
        EXPECT_TRUE(OfKind(*argument.node, Kind::Group).empty()) << "brackets stay off";

        ASSERT_EQ(radical.node->strokes.size(), 1u);
        // Stroke coordinates are relative to the radical's origin, so they are translated before
        // being compared with the placed children.
        const QLineF bar = radical.node->strokes.front().line.translated(radical.origin);
        EXPECT_NEAR(bar.y1(), sign.top(), 1.0);
        EXPECT_LE(bar.x1(), sign.right());
        EXPECT_GE(bar.x2(), argument.right());
    }
    const FormulaLayout cubeRoot = Layout(u"Cbrt(x)");
    const Placed cube = *FirstOfKind(cubeRoot.root, Kind::Radical);
    // A cube root has a third child, the index "3", set at RoundHalfUp(0.6 * 30) = 18 pixels.
    ASSERT_EQ(cube.node->children.size(), 3u);
    EXPECT_EQ(TextOf(*Child(cube, 2).node), "3");
    EXPECT_EQ(Child(cube, 2).node->size, RoundHalfUp(0.6 * kSize));
    EXPECT_EQ(FirstOfKind(Layout(u"Sqrt(x)").root, Kind::Radical)->node->children.size(), 2u);
}

TEST(FormulaLayout, SumAndProductCarryTheirLimitsAroundTheSign) {
    struct Row {
        const char16_t* text;
        Kind kind;
        const char* sign;
        const char* lower;
        const char* upper;
        const char* body;
        double heightFactor;
    };
    // heightFactor is the sign's height against the body's: 1.3 for the sum and 1.0 for the
    // product, within 2 pixels.
    const Row rows[] = {
        {u"Sum(k,1,n,k^2)", Kind::Sum, "∑", "k=1", "n", "k2", 1.3},
        {u"Product(k,1,10,2k)", Kind::Product, "∏", "k=1", "10", "2k", 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        const FormulaLayout layout = Layout(row.text);
        const std::optional<Placed> op = FirstOfKind(layout.root, row.kind);
        ASSERT_TRUE(op);
        const Placed sign = Child(*op, 0);
        const Placed lower = Child(*op, 1);
        const Placed upper = Child(*op, 2);
        const Placed body = Child(*op, 3);
        EXPECT_EQ(sign.node->text, QString::fromUtf8(row.sign));
        EXPECT_EQ(TextOf(*lower.node), QString::fromUtf8(row.lower));
        EXPECT_EQ(TextOf(*upper.node), QString::fromUtf8(row.upper));
        EXPECT_EQ(TextOf(*body.node), QString::fromUtf8(row.body));
        EXPECT_GE(lower.top(), sign.bottom());
        EXPECT_LE(upper.bottom(), sign.top());
        EXPECT_NEAR(lower.centre(), sign.centre(), 1.0);
        EXPECT_NEAR(upper.centre(), sign.centre(), 1.0);
        EXPECT_EQ(lower.node->size, RoundHalfUp(0.64 * kSize));
        // The body starts right of the sign and of both limits, whichever reaches furthest.
        EXPECT_GE(body.left(), std::max({sign.right(), lower.right(), upper.right()}));
        EXPECT_NEAR(sign.node->height(), row.heightFactor * body.node->height(), 2.0);
    }
    // A body of several factors is put in brackets.
    const FormulaLayout bracketed = Layout(u"Sum(k,1,n,2k+1)");
    const Placed sum = *FirstOfKind(bracketed.root, Kind::Sum);
    // The body "2k+1" becomes a Group, while the single term "k^2" above stays bare.
    EXPECT_EQ(Child(sum, 3).node->kind, Kind::Group);
}

TEST(FormulaLayout, IntegralSpansItsBodyWithLimitsAndDifferential) {
    const FormulaLayout layout = Layout(u"Intgr(x,0,1,x^2/2)");
    const Placed integral = *FirstOfKind(layout.root, Kind::Integral);
    // Six children: sign, lower limit, upper limit, body, then the "d" and the variable as two
    // separate children.
    ASSERT_EQ(integral.node->children.size(), 6u);
    const Placed sign = Child(integral, 0);
    const Placed lower = Child(integral, 1);
    const Placed upper = Child(integral, 2);
    const Placed body = Child(integral, 3);
    EXPECT_EQ(sign.node->text, QStringLiteral("∫"));
    EXPECT_LE(sign.top(), body.top());
    EXPECT_GE(sign.bottom(), body.bottom());
    EXPECT_EQ(TextOf(*lower.node), "0");
    EXPECT_EQ(TextOf(*upper.node), "1");
    // The lower limit sits lower on screen, at a greater y, than the upper one.
    EXPECT_GT(lower.origin.y(), upper.origin.y());
    EXPECT_GE(body.left(), std::max(lower.right(), upper.right()));
    EXPECT_EQ(TextOf(*Child(integral, 4).node) + TextOf(*Child(integral, 5).node), "dx");
    EXPECT_GE(Child(integral, 4).left(), body.right());
}

TEST(FormulaLayout, GroupsStretchToTheirContent) {
    const FormulaLayout flat = Layout(u"(x+1)");
    const FormulaLayout tall = Layout(u"(1/(x+1))");
    for (const FormulaLayout* layout : {&flat, &tall}) {
        const Placed group = *FirstOfKind(layout->root, Kind::Group);
        ASSERT_EQ(group.node->children.size(), 3u);
        const Placed left = Child(group, 0);
        const Placed content = Child(group, 1);
        const Placed right = Child(group, 2);
        EXPECT_EQ(left.node->text, "(");
        EXPECT_EQ(right.node->text, ")");
        EXPECT_LT(left.top(), content.top());
        EXPECT_GT(left.bottom(), content.bottom());
        EXPECT_EQ(left.top(), right.top());
        EXPECT_LE(left.right(), content.left());
        EXPECT_GE(right.left(), content.right());
    }
    // The bracket pair around the fraction is taller by more than 30 / 2 = 15 pixels.
    EXPECT_GT(FirstOfKind(tall.root, Kind::Group)->node->height(),
              FirstOfKind(flat.root, Kind::Group)->node->height() + kSize / 2);

    // While typing, an open group shows only its left bracket.
    EXPECT_EQ(FirstOfKind(Layout(u"(x+1").root, Kind::Group)->node->children.size(), 2u);
    const FormulaLayout absolute = Layout(u"[x-1]");
    const Placed bars = *FirstOfKind(absolute.root, Kind::Bars);
    ASSERT_EQ(bars.node->strokes.size(), 2u);
    // Each absolute-value bar is RoundHalfUp(30 / 8 = 3.75) = 4 pixels thick.
    EXPECT_EQ(bars.node->strokes.front().width, RoundHalfUp(kSize / 8.0));
    EXPECT_LT(bars.origin.x() + bars.node->strokes[0].line.x1(), Child(bars, 0).left());
    EXPECT_GT(bars.origin.x() + bars.node->strokes[1].line.x1(), Child(bars, 0).right());
    // An unclosed "[" draws only one bar.
    EXPECT_EQ(FirstOfKind(Layout(u"[x").root, Kind::Bars)->node->strokes.size(), 1u);
}

TEST(FormulaLayout, WordsAndSignsReplaceTokenNames) {
    struct Row {
        const char16_t* text;
        const char* shown;
        const char* family;
        bool italic;
    };
    // Each row names the text shown in place of the typed token, its font family and whether it is
    // italic. Single-letter variables are italic, while function names, signs and constants are
    // upright.
    const Row rows[] = {
        {u"x<=1", "≤", "Times New Roman", false},
        {u"x>=1", "≥", "Times New Roman", false},
        {u"x<>1", "≠", "Times New Roman", false},
        {u"2Pi", "π", "Times New Roman", false},
        {u"sin@", "θ", "Times New Roman", true},
        {u"Gamma(x)", "Γ", "Times New Roman", false},
        {u"Ccentr(A,B,C)", "外心", "ＭＳ Ｐ明朝", false},
        {u"Crad(A,B,C)", "外径", "ＭＳ Ｐ明朝", false},
        {u"polygon(t,A,B)", "多角形", "ＭＳ Ｐ明朝", false},
        {u"areaS(A,B,C)", "面積", "ＭＳ Ｐ明朝", false},
        {u"x-1", "−", "Times New Roman", false},
        {u"P", "P", "Times New Roman", true},
        {u"sin x", "sin", "Times New Roman", false},
        {u"y3+1", "y", "Times New Roman", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        const FormulaLayout layout = Layout(row.text);
        const std::optional<Placed> node = TextNode(layout.root, QString::fromUtf8(row.shown));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->node->font.family(), QString::fromUtf8(row.family));
        EXPECT_EQ(node->node->font.italic(), row.italic);
    }
    // "外心" at 0.9 of the size, followed by the bracketed points.
    const FormulaLayout centre = Layout(u"Ccentr(A,B,C)");
    const Placed word = *TextNode(centre.root, "外心");
    const Placed group = *FirstOfKind(centre.root, Kind::Group);
    EXPECT_GE(group.left(), word.right());
    EXPECT_EQ(TextOf(*group.node), "A,B,C");
    // The word's pixel size is checked against 0.9 * 30 * 0.9 = 24.3, give or take 0.2 * 30 = 6.
    EXPECT_NEAR(word.node->font.pixelSize() * 1.0, 0.9 * kSize * 0.9, 0.2 * kSize);
    // The typed "<=" never survives as a text node; only its sign does.
    EXPECT_TRUE(TextNode(Layout(u"x<=1").root, "<=") == std::nullopt);

    // Bold applies to the text; the Japanese words stay regular.
    const FormulaLayout bold = LayoutFormula(Tokens(u"Ccentr(A,B,C)+x"), kSize, true);
    EXPECT_TRUE(TextNode(bold.root, "x")->node->font.bold());
    EXPECT_TRUE(TextNode(bold.root, "x")->node->font.italic());
    EXPECT_FALSE(TextNode(bold.root, "外心")->node->font.bold());
}

TEST(FormulaLayout, BinaryOperatorsAreSetOffByATenth) {
    const FormulaLayout sum = Layout(u"x+1");
    const FormulaLayout sign = Layout(u"+");
    const Placed plus = *TextNode(sum.root, "+");
    const Placed lone = *TextNode(sign.root, "+");
    // A binary operator gets RoundHalfUp(30 / 10) = 3 pixels of space on each side. The glyph
    // starts 3 pixels in, and the width is the advance plus 6.
    EXPECT_EQ(plus.node->textOrigin.x(), RoundHalfUp(kSize / 10.0));
    // A lone "+" keeps the same spacing as one between operands.
    EXPECT_EQ(lone.node->width, plus.node->width);
    const QFontMetrics metrics(plus.node->font);
    EXPECT_EQ(plus.node->width, metrics.horizontalAdvance(u'+') + 2 * RoundHalfUp(kSize / 10.0));
}

TEST(FormulaLayout, EmptyErrorAndUnusualInputsLayOutWithoutFailing) {
    const FormulaLayout empty = Layout(u"");
    // An empty formula still has a box: width RoundHalfUp(7.5) and the height of a digit above the
    // baseline.
    EXPECT_EQ(empty.width(), RoundHalfUp(kSize / 4.0));
    EXPECT_EQ(empty.above(), -RoundHalfUp(FontRatios().RefRatio.digitHeight() * kSize));
    EXPECT_EQ(empty.below(),
              RoundHalfUp((FontRatios().RefRatio.Bottom - FontRatios().RefRatio.base) * kSize));

    // Text after the error token is drawn as it was typed.
    const FormulaLayout error = LayoutFormula(Tokens(u"x+") + char16_t(tk::Error) + u"$%1", kSize);
    EXPECT_EQ(TextOf(error.root), "x+$%1");
    EXPECT_EQ(TextNode(error.root, "$%1")->node->font.family(), "Times New Roman");

    // Incomplete or malformed inputs must still give a box of positive width that reaches above
    // the baseline.
    for (const char16_t* text : {u"^2", u"x^", u"1/", u"/", u")", u"((((", u"Sum(k,1", u"Sum(k,1,2)", u"x_",
                                 u"Sqrt", u"log(2,", u"VEC(", u"]]", u"x!!", u"f''(x)", u"y20/y1"}) {
        const FormulaLayout layout = Layout(text);
        EXPECT_GT(layout.width(), 0) << QString::fromUtf16(text).toStdString();
        EXPECT_LT(layout.above(), 0) << QString::fromUtf16(text).toStdString();
    }
}

TEST(FormulaLayout, TwoArgumentLogarithmVectorAndPairs) {
    const FormulaLayout log = Layout(u"log(2,x+1)");
    const Placed base = *FirstOfKind(log.root, Kind::Subscript);
    // The two-argument log becomes a Subscript with "log" as its base and "2" as its index,
    // followed by the bracketed argument.
    EXPECT_EQ(TextOf(*base.node), "log2");
    EXPECT_EQ(TextOf(*FirstOfKind(log.root, Kind::Group)->node), "x+1");
    EXPECT_FALSE(FirstOfKind(Layout(u"log(2,x)").root, Kind::Group)) << "one atom needs no brackets";

    const FormulaLayout vector = Layout(u"VEC(AB)");
    const Placed arrow = *FirstOfKind(vector.root, Kind::Vector);
    // The vector carries three strokes; the first starts above the argument's top.
    ASSERT_EQ(arrow.node->strokes.size(), 3u);
    EXPECT_LT(arrow.origin.y() + arrow.node->strokes[0].line.y1(), Child(arrow, 0).top());
    EXPECT_EQ(TextOf(vector.root), "AB");
    // NORM shows only its argument's text; any marks around it are strokes, not text.
    EXPECT_EQ(TextOf(Layout(u"NORM(P)").root), "P");
    EXPECT_EQ(TextOf(Layout(u"(1,2)").root), "1,2");
}

TEST(FormulaLayout, TallFormulaIsScaledDownToFit) {
    const std::u16string tall = Tokens(u"1/(1+1/(1+1/(1+1/x)))");
    const FormulaLayout full = LayoutFormula(tall, kSize);
    // Half the full height forces the fitting to shrink the formula.
    const int limit = full.neededHeight() / 2;
    const FormulaLayout fitted = FitFormula(tall, kSize, limit);
    EXPECT_LE(fitted.neededHeight(), limit);
    EXPECT_LT(fitted.size, kSize);
    // The fitted size stays between 30 / 2 - 2 = 13 and 29.
    EXPECT_GE(fitted.size, kSize / 2 - 2);
    // When the limit equals the needed height, the size is kept.
    EXPECT_EQ(FitFormula(tall, kSize, full.neededHeight()).size, kSize);

    // The overload that takes a compiled function matches laying out its DispType when height is
    // ample. The -1 and false are passed to CompileText as they stand.
    TVeltarfunction f;
    f.TextType = u"x^2";
    ASSERT_TRUE(CompileText(f, -1, false).ok);
    EXPECT_EQ(FitFormula(f, kSize, 1000).width(), LayoutFormula(f.DispType, kSize).width());
}

TEST(FormulaLayout, PictureGrowsUpToItsLimitThenShrinksTheFormula) {
    FormulaPictureRequest request;
    const std::u16string tall = Tokens(u"1/(1+1/(1+1/x))");
    request.dispType = tall;
    request.size = 20;
    const int needed = LayoutFormula(tall, 20).neededHeight();

    // With a limit of needed / 2 and maxScale 2.5, the image may grow to 1.25 × needed. That
    // covers `needed`, so the image takes exactly that height and the formula keeps size 20.
    request.height = needed / 2;
    request.maxScale = 2.5;
    FormulaPicture grown = DrawFormulaPicture(request);
    EXPECT_EQ(grown.image.height(), needed);
    EXPECT_EQ(grown.layout.size, 20);

    // With needed / 4 and a cap of 2, the image stops at RoundHalfUp(2 × height), which is below
    // `needed`, so the formula itself shrinks.
    request.height = needed / 4;
    request.maxScale = 2;
    FormulaPicture capped = DrawFormulaPicture(request);
    EXPECT_EQ(capped.image.height(), RoundHalfUp(request.height * 2.0));
    EXPECT_LT(capped.layout.size, 20);

    // fixedHeight keeps the image at the requested height and fits the formula inside it.
    request.fixedHeight = true;
    FormulaPicture fixed = DrawFormulaPicture(request);
    EXPECT_EQ(fixed.image.height(), request.height);
    EXPECT_LE(fixed.layout.neededHeight(), request.height);

    // Centred vertically: the space above and below the formula differs by at most one pixel.
    request.fixedHeight = false;
    // Three times the needed height leaves room to spare, so only the centring is checked.
    request.height = 3 * needed;
    const FormulaPicture roomy = DrawFormulaPicture(request);
    const int over = roomy.origin.y() + roomy.layout.above();
    const int under = roomy.image.height() - (roomy.origin.y() + roomy.layout.below());
    EXPECT_LE(std::abs(over - under), 1);
}

// Paint and layout agree: every inked pixel lies in the formula's box, and a
// doubled scale doubles the inked area's extent.
TEST(FormulaLayout, PaintedInkStaysInsideTheLaidOutBox) {
    for (const char16_t* text : {u"Sum(k,1,n,k^2)", u"Sqrt(x+1)/2", u"(1/(x+1))^2", u"Ccentr(A,B,C)",
                                 u"Intgr(x,0,1,x^2)", u"[x-1]+VEC(AB)"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        const FormulaLayout layout = Layout(text);
        QRect ink[2];
        for (int scale = 1; scale <= 2; ++scale) {
            // The canvas is 4 × width by 6 × height with the origin at (width / 2, 3 × height), so
            // ink at scale 2 still lands inside the image.
            QImage image(4 * layout.width(), 6 * layout.root.height(), QImage::Format_RGB32);
            image.fill(Qt::white);
            const QPoint origin(layout.width() / 2, 3 * layout.root.height());
            {
                QPainter painter(&image);
                DrawFormula(painter, QPointF(origin), layout, Qt::black, scale);
            }
            // Any pixel darker than mid-grey counts as ink. The union of one-pixel rectangles,
            // taken relative to the origin, gives the inked bounding box.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        ink[scale - 1] |= QRect(x - origin.x(), y - origin.y(), 1, 1);
            // The laid-out box scaled: its top is scale × above (negative), and it is allowed one
            // pixel of slack per scale on each side.
            const QRect box(0, scale * layout.above(), scale * layout.width(), scale * layout.root.height());
            EXPECT_TRUE(box.adjusted(-scale, -scale, scale, scale).contains(ink[scale - 1]))
                << "ink " << ink[scale - 1].x() << "," << ink[scale - 1].y() << " " << ink[scale - 1].width()
                << "x" << ink[scale - 1].height();
        }
        EXPECT_FALSE(ink[0].isEmpty());
        // Doubling the scale doubles the inked extent within 4 pixels.
        EXPECT_NEAR(ink[1].width(), 2 * ink[0].width(), 4);
        EXPECT_NEAR(ink[1].height(), 2 * ink[0].height(), 4);
    }
}

// Drawn into a rectangle: at its left, centred vertically, scaled down to
// the rectangle's height when it is higher.
TEST(FormulaLayout, DrawnIntoARectangleFitsIt) {
    const FormulaLayout layout = Layout(u"Sum(k,1,n,1/k)");
    // One height has room to spare and the other, half the formula's height, forces it to shrink.
    for (const int height : {4 * layout.root.height(), layout.root.height() / 2}) {
        SCOPED_TRACE(height);
        QImage image(3 * layout.width(), 6 * layout.root.height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        const QRect rect(10, 2 * layout.root.height(), 2 * layout.width(), height);
        {
            QPainter painter(&image);
            DrawFormula(painter, QRectF(rect), layout, Qt::black);
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        // Ink must stay inside the rectangle, with one pixel of slack above and below.
        EXPECT_TRUE(rect.adjusted(0, -1, 0, 1).contains(ink));
        EXPECT_LE(ink.left() - rect.left(), 2);
        // The margins above and below the ink differ by at most 3 pixels.
        EXPECT_LE(std::abs((ink.top() - rect.top()) - (rect.bottom() - ink.bottom())), 3);
    }
}

TEST(FormulaLayout, CaptionFormulaGroupsUseTheTypesetDisplay) {
    const std::u16string tokens = Tokens(u"x^2");
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const FormulaRequest request{tokens, 10, 60, kSize, false, Qt::black, false};
    const FormulaBox box = TypesetLabelFormula(painter, request);
    const FormulaLayout layout = LayoutFormula(tokens, kSize);
    // The caption box adds RoundHalfUp(30 / 5) = 6 pixels to the formula's width.
    EXPECT_EQ(box.width, layout.width() + RoundHalfUp(kSize / 5.0));
    EXPECT_EQ(box.above, layout.above());
    EXPECT_EQ(box.below, layout.below());
    EXPECT_EQ(image.pixel(40, 40), qRgb(255, 255, 255)) << "measuring draws nothing";

    // InstallFormulaDisplay replaces the label-formula hook. It is reset to PlainFormulaLayout
    // right after the call, so the installed hook stays out of later tests.
    InstallFormulaDisplay();
    const FormulaBox installed = LabelFormulaLayout()(painter, request);
    LabelFormulaLayout() = PlainFormulaLayout;
    EXPECT_EQ(installed.width, box.width);
    EXPECT_EQ(installed.above, box.above);
}

} // namespace
} // namespace veltar::testing
