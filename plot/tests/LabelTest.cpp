// The caption typesetter: measured boxes against the drawn ink, scripts,
// fractions, marks, styles, colours and formula groups.

#include "PlotFixture.h"

#include "engine/values/Numeric.h"
#include "plot/labels/FontRatios.h"
#include "plot/labels/LabelColour.h"
#include "plot/labels/LabelFormula.h"
#include "plot/labels/LabelLine.h"
#include "plot/labels/TextMeasure.h"

#include <QPainter>

namespace veltar::testing {
namespace {

// Typesetting starts at x 20 on baseline row 80 with font size 24; kAxes is passed through to
// DrawLabelLine as it stands.
constexpr int kStartX = 20;
constexpr int kBaseline = 80;
constexpr int kHeight = 24;
constexpr int kAxes = -2;

// The pen's x after the text, and the box's top and bottom as offsets from the baseline, top
// negative above it.
struct Line {
    double end = 0;
    double top = 0;
    double bottom = 0;
};

// Bounding box of dark pixels; the start values let the first pixel found set every side, and
// right stays -1 until then.
struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    bool any() const { return right >= 0; }
};

class LabelTest : public PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        image_ = QImage(600, 160, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    // The formula test replaces LabelFormulaLayout; restoring PlainFormulaLayout keeps that
    // replacement out of later tests.
    void TearDown() override { LabelFormulaLayout() = PlainFormulaLayout; }

    // DrawLabelLine advances line.end from kStartX in place and fills top and bottom; draw false
    // only measures.
    Line Typeset(const QString& text, bool draw, const QColor& colour = Qt::black) {
        QPainter painter(&image_);
        Line line;
        line.end = kStartX;
        DrawLabelLine(painter, line.end, line.top, line.bottom, kBaseline, kAxes, text, false, kHeight,
                      colour, draw);
        return line;
    }
    // Measures on a 1 x 1 scratch image with draw false, so image_ keeps whatever a test drew
    // before.
    Line Measure(const QString& text) {
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        Line line;
        line.end = kStartX;
        DrawLabelLine(painter, line.end, line.top, line.bottom, kBaseline, kAxes, text, false, kHeight,
                      Qt::black, false);
        return line;
    }
    // Width of the text alone: the measured end less the start.
    double Width(const QString& text) { return Measure(text).end - kStartX; }

    // Ink in the columns fromColumn..toColumn - 1.
    Ink InkBox(int fromColumn = 0, int toColumn = 1 << 20) const {
        // Ink is any pixel with grey below 160, the same threshold the fraction and vector checks
        // use.
        Ink ink;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = fromColumn; x < std::min(toColumn, image_.width()); ++x)
                if (qGray(image_.pixel(x, y)) < 160) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    }

    QImage image_;
};

TEST_F(LabelTest, MeasuredBoxHoldsTheDrawnInk) {
    const char* texts[] = {
        "Px",
        "Qy (g)",
        "P<SUB>1</SUB>",
        "x<SUP>2</SUP>+1",
        "a<SUB>b<SUP>c</SUP></SUB>",
        "~f{1|2}",
        "~f{x+1|2y}",
        "y=~f{1|x<SUP>2</SUP>}",
        "<V>AB</V>",
        "<Upper>AB</Upper>",
        "<Symbol>abg</Symbol>",
        "<L>A</L>B",
        "<S>A</S>B",
        "<B>W</B>",
        "<RED>A</RED>",
    };
    // Each text is measured, then drawn on a cleared image; the two passes must agree exactly and
    // the ink must fit the box within one or two pixels.
    for (const char* text : texts) {
        const QString markup = QString::fromUtf8(text);
        image_.fill(Qt::white);
        const Line measured = Measure(markup);
        const Line drawn = Typeset(markup, true);
        EXPECT_EQ(measured.end, drawn.end) << text;
        EXPECT_EQ(measured.top, drawn.top) << text;
        EXPECT_EQ(measured.bottom, drawn.bottom) << text;
        const Ink ink = InkBox();
        ASSERT_TRUE(ink.any()) << text;
        EXPECT_GE(ink.left, kStartX - 1) << text;
        EXPECT_LE(ink.right, drawn.end + 1) << text;
        EXPECT_GE(ink.top, kBaseline + drawn.top - 2) << text;
        EXPECT_LE(ink.bottom, kBaseline + drawn.bottom + 2) << text;
        EXPECT_LT(drawn.top, 0) << text;
    }
}

TEST_F(LabelTest, DigitsStandOnTheBaselineAtDigitHeight) {
    const Line line = Typeset(QStringLiteral("0"), true);
    const Ink ink = InkBox();
    EXPECT_NEAR(ink.bottom, kBaseline, 1);
    // Digit height is a ratio of the font size: the ink top should sit span pixels above the
    // baseline, and line.top is that row rounded half up, less the baseline.
    const double span = FontRatios().RefRatio.digitHeight() * kHeight;
    EXPECT_NEAR(ink.top, kBaseline - span, 1.5);
    EXPECT_EQ(line.top, RoundHalfUp(kBaseline - span) - kBaseline);
    EXPECT_EQ(line.bottom, 0); // no descender
    EXPECT_GT(Width(QStringLiteral("g")), 0);
    // g has a descender, so its box reaches more than 2 pixels below the baseline, unlike the 0
    // above.
    EXPECT_GT(Measure(QStringLiteral("g")).bottom, 2); // a descender reaches below
}

TEST_F(LabelTest, EmptyAndCommentedText) {
    // An empty text, an empty bold pair and text after // give no width and no box, and whatever
    // follows // is ignored, so AB//CD measures as AB.
    for (const char* text : {"", "<B></B>", "//note"}) {
        const Line line = Measure(QString::fromUtf8(text));
        EXPECT_EQ(line.end, kStartX) << text;
        EXPECT_EQ(line.top, 0) << text;
        EXPECT_EQ(line.bottom, 0) << text;
    }
    EXPECT_EQ(Width(QStringLiteral("AB//CD")), Width(QStringLiteral("AB")));
}

TEST_F(LabelTest, SubscriptIsLoweredAndSuperscriptRaised) {
    const Line plain = Measure(QStringLiteral("1"));
    const Line sub = Typeset(QStringLiteral("1<SUB>1</SUB>"), true);
    // Columns past the plain 1's end hold only the script, those before it only the base digit.
    const Ink subInk = InkBox(int(plain.end) + 1); // the lowered "1"
    const Ink baseInk = InkBox(0, int(plain.end));
    ASSERT_TRUE(subInk.any());
    EXPECT_GT(subInk.bottom, baseInk.bottom);
    EXPECT_GT(subInk.top, baseInk.top);
    EXPECT_LT(sub.top, 0);
    EXPECT_GT(sub.bottom, plain.bottom);
    EXPECT_GT(sub.end, plain.end);
    // Smaller: the script's digit is lower than a base-line digit.
    EXPECT_LT(subInk.bottom - subInk.top, 0.8 * FontRatios().RefRatio.digitHeight() * kHeight);

    image_.fill(Qt::white);
    const Line x = Measure(QStringLiteral("x"));
    const Line sup = Typeset(QStringLiteral("x<SUP>2</SUP>"), true);
    const Ink supInk = InkBox(int(x.end) + 1);
    ASSERT_TRUE(supInk.any());
    // The superscript's ink ends more than 5 pixels above the baseline and lifts the box's top.
    EXPECT_LT(supInk.bottom, kBaseline - 5);
    EXPECT_LT(sup.top, x.top);
    // Nested: a script inside a script goes further.
    EXPECT_GT(Width(QStringLiteral("a<SUB>b<SUP>c</SUP></SUB>")), Width(QStringLiteral("a<SUB>b</SUB>")));
}

TEST_F(LabelTest, StylesAndSizesChangeTheWidth) {
    const double regular = Width(QStringLiteral("WWW"));
    EXPECT_GT(Width(QStringLiteral("<B>WWW</B>")), regular);
    // <Normal> ends bold just as </B> does.
    EXPECT_EQ(Width(QStringLiteral("<B>W<Normal>W")), Width(QStringLiteral("<B>W</B>W")));
    // <L> enlarges and raises the top; <S> shrinks.
    EXPECT_GT(Width(QStringLiteral("<L>8</L>")), Width(QStringLiteral("8")));
    EXPECT_LT(Measure(QStringLiteral("<L>8")).top, Measure(QStringLiteral("8")).top);
    EXPECT_LT(Width(QStringLiteral("<S>888</S>")), Width(QStringLiteral("888")));
    // Larger and smaller act only on the base line.
    EXPECT_EQ(Width(QStringLiteral("x<SUP><L>8</L></SUP>")), Width(QStringLiteral("x<SUP>8</SUP>")));
    // Symbol letters are the Greek letters of the serif font.
    EXPECT_EQ(Width(QStringLiteral("<Symbol>abg</Symbol>")), Width(QStringLiteral("αβγ")));
}

TEST_F(LabelTest, ColoursFollowTheCodes) {
    // Counts the pixels of image_ that pass a colour test.
    auto countPixels = [this](auto predicate) {
        int n = 0;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x) n += predicate(QColor(image_.pixel(x, y)));
        return n;
    };
    auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    auto green = [](const QColor& c) { return c.green() > 150 && c.red() < 80 && c.blue() < 80; };
    auto black = [](const QColor& c) { return qGray(c.rgb()) < 60; };

    Typeset(QStringLiteral("<RED>H</RED>H"), true);
    EXPECT_GT(countPixels(red), 20);
    EXPECT_GT(countPixels(black), 20); // the second H in the default colour

    image_.fill(Qt::white);
    Typeset(QStringLiteral("<Color=#00C000>H"), true);
    EXPECT_GT(countPixels(green), 20);

    image_.fill(Qt::white);
    // #GGHHII is no colour, so the line measures as the plain text GGHHIIH and nothing comes out
    // coloured.
    EXPECT_EQ(Width(QStringLiteral("<Color=#GGHHII>H")), Width(QStringLiteral("GGHHIIH")));
    Typeset(QStringLiteral("<Color=#GGHHII>H"), true);
    EXPECT_EQ(countPixels(green) + countPixels(red), 0);

    image_.fill(Qt::white);
    {
        // Drawing inside this scope replays an afterimage, which the checks below expect lightened
        // to mid grey.
        AfterimageReplayScope replay;
        Typeset(QStringLiteral("H"), true);
    }
    // Lightened like every afterimage: grey instead of black.
    EXPECT_EQ(countPixels(black), 0);
    EXPECT_GT(countPixels([](const QColor& c) { return qGray(c.rgb()) >= 110 && qGray(c.rgb()) <= 150; }),
              10);
}

TEST_F(LabelTest, FractionStacksNumeratorOverBar) {
    const Line line = Typeset(QStringLiteral("~f{1|2}"), true);
    // The bar: the longest run of dark pixels in one row.
    int barRow = -1, longest = 0;
    for (int y = 0; y < image_.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image_.width(); ++x) {
            run = qGray(image_.pixel(x, y)) < 160 ? run + 1 : 0;
            if (run > longest) longest = run, barRow = y;
        }
    }
    ASSERT_GE(barRow, 0);
    EXPECT_GT(longest, 8);
    EXPECT_LT(barRow, kBaseline);
    const Ink ink = InkBox();
    EXPECT_LT(ink.top, barRow - 8);    // the numerator
    EXPECT_GT(ink.bottom, barRow + 8); // the denominator
    EXPECT_LT(line.top, Measure(QStringLiteral("1")).top);
    EXPECT_GT(line.bottom, 5);
    // "/" splits when there is no single "|"; with two bars nothing is split.
    EXPECT_EQ(Width(QStringLiteral("~f{a/b}")), Width(QStringLiteral("~f{a|b}")));
    EXPECT_EQ(Measure(QStringLiteral("~f{1|2|3}")).bottom, 0);
}

TEST_F(LabelTest, VectorGetsAnArrowAndOverlineABar) {
    const Line letters = Measure(QStringLiteral("AB"));
    const Line vector = Typeset(QStringLiteral("<V>AB</V>"), true);
    EXPECT_EQ(vector.end, letters.end);
    EXPECT_LT(vector.top, letters.top);
    // h is a seventh of the font size, 3 here, unless the text is narrower than 5h; y is 1.5h
    // above the digit-height top, the row of the bar.
    const int h = std::min(kHeight / 7, int(letters.end - kStartX) / 5);
    const int y =
        kBaseline - RoundHalfUp(1.5 * h) - RoundHalfUp(FontRatios().RefRatio.digitHeight() * kHeight);
    const int end = int(vector.end);
    auto dark = [this](int x, int row) { return qGray(image_.pixel(x, row)) < 160; };
    EXPECT_TRUE(dark((kStartX + end) / 2, y));
    EXPECT_TRUE(dark(end - 2 * h + 1, y - h + 1) || dark(end - 2 * h + 1, y - h)); // the arrow head

    image_.fill(Qt::white);
    // upper{AB} gives the same top and bar as <V> but no arrow head at the right end.
    const Line overline = Typeset(QStringLiteral("upper{AB}"), true);
    EXPECT_EQ(overline.top, vector.top);
    EXPECT_TRUE(dark((kStartX + end) / 2, y));
    EXPECT_FALSE(dark(end - 2 * h + 1, y - h + 1) || dark(end - 2 * h + 1, y - h));
}

TEST_F(LabelTest, JapaneseTextUsesTheJapaneseFont) {
    const Line line = Typeset(QStringLiteral("国"), true);
    EXPECT_TRUE(InkBox().any());
    const TFontRatio& large = FontRatios().LargeRatio;
    const double span = FontRatios().RefRatio.digitHeight() * kHeight;
    // The Japanese font is sized so its digit height matches the reference span, and the expected
    // width adds 5% of that span, rounded.
    const QFont font = CellFont(large.Fontname, RoundHalfUp(span / large.digitHeight()));
    EXPECT_EQ(line.end - kStartX, ScaledTextWidth(QStringLiteral("国"), font) + RoundHalfUp(0.05 * span));
    EXPECT_EQ(line.bottom, 0);
}

TEST_F(LabelTest, FormulaGroupsGoToTheFormulaLayout) {
    std::vector<FormulaRequest> calls;
    // Stub layout records each request and returns the fixed box {30, -20, 6}.
    LabelFormulaLayout() = [&calls](QPainter&, const FormulaRequest& r) {
        calls.push_back(r);
        return FormulaBox{30, -20, 6};
    };
    const double a = Width(QStringLiteral("a"));
    const Line line = Typeset(QStringLiteral("a{x^2}b"), true, Qt::blue);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].DispType, (std::u16string{tk::X, tk::Power, char16_t(tk::Digit0 + 2)}));
    EXPECT_EQ(calls[0].x, kStartX + a);
    EXPECT_EQ(calls[0].baseline, kBaseline);
    EXPECT_EQ(calls[0].size, kHeight);
    EXPECT_TRUE(calls[0].draw);
    EXPECT_EQ(calls[0].colour, QColor(Qt::blue));
    // a, then the box's 30 less the group's fifth of the height, round(4.8) = 5, then b.
    EXPECT_EQ(line.end, kStartX + a + 30 - RoundHalfUp(kHeight / 5.0) + Width(QStringLiteral("b")));
    EXPECT_EQ(line.top, -20);
    // A group that is not an expression is left out.
    calls.clear();
    // {国} is no expression, so it adds no width and never reaches the layout.
    EXPECT_EQ(Width(QStringLiteral("{国}")), 0);
    EXPECT_TRUE(calls.empty());
    // Value forms arrive as groups with their values.
    Doc().Prm(1).Value = 2;
    // With a = 2 the value form !{a} reaches the layout as the digit 2; measuring passes draw
    // false.
    Measure(QStringLiteral("y=!{a}x"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].DispType, std::u16string{char16_t(tk::Digit0 + 2)});
    EXPECT_FALSE(calls[0].draw);
}

TEST_F(LabelTest, PlainFormulaLayoutWritesTheTokens) {
    EXPECT_GT(Width(QStringLiteral("{x+1}")), 0);
    Typeset(QStringLiteral("{x+1}"), true);
    EXPECT_TRUE(InkBox().any());
    // An empty group takes a quarter of the height, less the group's fifth.
    EXPECT_EQ(Width(QStringLiteral("{}")), RoundHalfUp(kHeight / 4.0) - RoundHalfUp(kHeight / 5.0));
}

TEST_F(LabelTest, NotesKeepTheirFontOnTheCanvas) {
    // Draws straight on image_ with a 24-size serif font already set, to see what DrawLabelLine
    // leaves on the painter.
    QPainter painter(&image_);
    QFont start = CellFont(kSerifFamily, kHeight);
    painter.setFont(start);
    painter.setPen(Qt::black);
    double x = 0, top = 0, bottom = 0;
    DrawLabelLine(painter, x, top, bottom, kBaseline, kAxes, QStringLiteral("<B><RED>a"), false, kHeight,
                  Qt::black, true);
    // With the eighth argument false, the line's bold and red are undone afterwards.
    EXPECT_FALSE(painter.font().bold());
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
    DrawLabelLine(painter, x, top, bottom, kBaseline, kAxes, QStringLiteral("<B><RED><L>a"), true, kHeight,
                  Qt::black, true);
    // With it true the bold, red and <L> stay on the painter: the cell height becomes round(24 x
    // 1.118) = 27.
    EXPECT_TRUE(painter.font().bold());
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_NEAR(CellHeightOf(painter.font()), RoundHalfUp(kHeight * 1.118), 1);
    // The next line of the note goes on in that font.
    const double before = x;
    DrawLabelLine(painter, x, top, bottom, kBaseline, kAxes, QStringLiteral("W"), true, kHeight, Qt::black,
                  false);
    // The next W, drawn with true, continues in that bold large font and comes out wider than a W
    // begun with false.
    const double boldLarge = x - before;
    x = 0;
    DrawLabelLine(painter, x, top, bottom, kBaseline, kAxes, QStringLiteral("W"), false, kHeight, Qt::black,
                  false);
    EXPECT_GT(boldLarge, x);
}

} // namespace
} // namespace veltar::testing
