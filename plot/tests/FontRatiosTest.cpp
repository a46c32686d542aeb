// Font metric records: measured glyph extents of the installed fonts, and the
// reference numbers where measuring fails.

#include "plot/labels/FontRatios.h"
#include "plot/labels/TextMeasure.h"
#include "plot/pipeline/PlotState.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace veltar::testing {
namespace {

// The records as measured at start by the test program; restored after each test.
class FontRatiosTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = FontRatios();
        ResetPlotState();
    }
    void TearDown() override {
        FontRatios() = saved_;
        ResetPlotState();
    }

private:
    FontRatioSet saved_;
};

void ExpectOrdered(const TFontRatio& r, const char* name) {
    EXPECT_LT(r.Top, r.Center) << name;
    EXPECT_LT(r.Center, r.base) << name;
    EXPECT_LT(r.base, r.Bottom) << name;
}

TEST_F(FontRatiosTest, SerifDigitsAndDescenderMatchTheReferenceShape) {
    const TFontRatio& ref = FontRatios().RefRatio;
    EXPECT_NEAR(ref.Top, 0.198, 0.03);
    // Liberation Serif's "g" has a taller ear than the reference font's.
    EXPECT_NEAR(ref.Center, 0.388, 0.06);
    EXPECT_NEAR(ref.base, 0.812, 0.03);
    EXPECT_NEAR(ref.Bottom, 0.994, 0.03);
    ExpectOrdered(ref, "RefRatio");
    ExpectOrdered(FontRatios().SmallRatio, "SmallRatio");
    ExpectOrdered(FontRatios().SymbolRatio, "SymbolRatio");
}

TEST_F(FontRatiosTest, JapaneseTopLiesBetweenDigitTopAndKanjiTop) {
    const TFontRatio& large = FontRatios().LargeRatio;
    EXPECT_EQ(large.Fontname, kJapaneseFamily);
    const GlyphExtent zero = MeasureGlyph(kJapaneseFamily, QStringLiteral("0"));
    const GlyphExtent kanji = MeasureGlyph(kJapaneseFamily, QStringLiteral("国"));
    ASSERT_TRUE(zero.ok && kanji.ok);
    EXPECT_LT(kanji.top, zero.top); // the kanji reaches higher than the digit
    EXPECT_NEAR(large.Top, (kanji.top + 2.0 * zero.top) / 3 / 512, 1e-6);
    EXPECT_NEAR(large.base, zero.bottom / 512.0, 1e-6);
}

TEST_F(FontRatiosTest, LargeGlyphRecordsSpanTheirInk) {
    const FontRatioSet& set = FontRatios();
    EXPECT_EQ(set.RadicalRatio.DefaultChar, QChar(u'√'));
    EXPECT_EQ(set.SumRatio.DefaultChar, QChar(u'∑'));
    EXPECT_EQ(set.IntegralRatio.DefaultChar, QChar(u'∫'));
    // "(" and the radical: the centre is the top, the baseline the bottom.
    for (const TFontRatio* r : {&set.ParenRatio, &set.RadicalRatio}) {
        EXPECT_EQ(r->Center, r->Top);
        EXPECT_EQ(r->base, r->Bottom);
    }
    // The others: the centre halfway.
    EXPECT_FLOAT_EQ(set.SumRatio.Center, (set.SumRatio.Top + set.SumRatio.Bottom) / 2);
    // The parenthesis reaches below the digits' baseline.
    EXPECT_GT(set.ParenRatio.Bottom, set.RefRatio.base);
}

TEST_F(FontRatiosTest, BlankGlyphHasNoInk) {
    EXPECT_FALSE(MeasureGlyph(kSerifFamily, QStringLiteral(" ")).ok);
    const GlyphExtent zero = MeasureGlyph(kSerifFamily, QStringLiteral("0"));
    ASSERT_TRUE(zero.ok);
    EXPECT_GT(zero.bottom, zero.top);
}

TEST_F(FontRatiosTest, DefaultsAreTheReferenceNumbers) {
    const FontRatioSet defaults;
    EXPECT_FLOAT_EQ(defaults.SymbolRatio.Top, 0.198f);
    EXPECT_FLOAT_EQ(defaults.LargeRatio.base, 0.812f);
    EXPECT_EQ(defaults.IntegralRatio.Fontname, kSerifFamily);
}

TEST_F(FontRatiosTest, CellHeightRoundTripsWithinOnePixel) {
    for (int height : {8, 13, 24, 25, 26, 37, 72, 512}) {
        const QFont font = CellFont(kSerifFamily, height);
        EXPECT_NEAR(CellHeightOf(font), height, 1) << height;
        const QFontMetrics metrics(font);
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 2) << height;
    }
    QFont points(kSerifFamily);
    points.setPointSizeF(9); // 12 pixels at 96 dpi: cell 6/5 of it
    EXPECT_EQ(CellHeightOf(points), 14);
}

TEST_F(FontRatiosTest, ScaledMeasuresKeepScreenProportions) {
    const QString text = QStringLiteral("y0 = 123");
    const int screenWidth = ScaledTextWidth(text, CellFont(kSerifFamily, 24));
    const int screenHeight = ScaledTextHeight(text, CellFont(kSerifFamily, 24));
    Plot().ResolutionFactor = 3;
    EXPECT_EQ(ScaledTextWidth(text, CellFont(kSerifFamily, 72)), 3 * screenWidth);
    EXPECT_EQ(ScaledTextHeight(text, CellFont(kSerifFamily, 72)), 3 * screenHeight);
    EXPECT_NEAR(screenHeight, 24, 1);
}

} // namespace
} // namespace veltar::testing
