// The pictures of the note stickers by style: the shape, its colours, the
// transparency around it, and the lines left out.
#include "PlotFixture.h"

#include "document/Palette.h"
#include "plot/labels/StickerPicture.h"

namespace veltar::testing {
namespace {

class StickerPictureTest : public PlotTest {
protected:
    static QImage Picture(int style, int background, const TextLines& lines = {u"x = 1"}) {
        StickerDefaults d;
        d.style = std::uint8_t(style);
        d.backgroundColourNo = std::uint8_t(background);
        d.colour = 0x0000FF; // red
        d.StickerFontHeight = 18;
        return StickerPicture(lines, d).convertToFormat(QImage::Format_ARGB32);
    }
    // The pixel halfway down the left edge, one pixel in (on the frame), and
    // one inside the shape away from the text (just above the bottom edge).
    static QColor Edge(const QImage& i) { return i.pixelColor(1, i.height() / 2); }
    static QColor Inside(const QImage& i) { return i.pixelColor(i.width() / 2, i.height() - 4); }
    static QColor Corner(const QImage& i) { return i.pixelColor(0, 0); }
};

TEST_F(StickerPictureTest, EachStyleDrawsItsShape) {
    const QColor frame(0, 0x80, 0), fill(0xFF, 0xFF, 0xE0); // numbers 0 and 1 (0xBBGGRR)
    EXPECT_TRUE(Picture(0, 0).isNull()) << "style 0 hides the sticker";

    const QImage text = Picture(1, 0);
    ASSERT_FALSE(text.isNull());
    EXPECT_EQ(Edge(text).alpha(), 0) << "style 1: the text alone";
    int red = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            red += text.pixelColor(x, y).red() > 200 && text.pixelColor(x, y).green() < 80;
    EXPECT_GT(red, 10) << "the text in the sticker colour";

    const QImage framed = Picture(2, 0);
    EXPECT_EQ(Edge(framed), frame);
    EXPECT_EQ(Inside(framed).alpha(), 0) << "style 2: a frame without fill";

    const QImage filled = Picture(3, 1);
    EXPECT_EQ(Edge(filled), QColor(Qt::black)) << "the frame colour of number 1";
    EXPECT_EQ(Inside(filled), fill);
    EXPECT_EQ(Corner(filled).alpha(), 0) << "outside the rounded corner the graph shows";

    const QImage shape = Picture(4, 1);
    EXPECT_EQ(Edge(shape), fill) << "style 4: no visible frame";
    EXPECT_EQ(Inside(shape), fill);
}

TEST_F(StickerPictureTest, CommentLinesAreLeftOutAndMonochromeUsesWhiteAndBlack) {
    const int one = Picture(3, 2, {u"a"}).height();
    EXPECT_EQ(Picture(3, 2, {u"a", u"// a note to myself"}).height(), one);
    EXPECT_GT(Picture(3, 2, {u"a", u"b // cut here"}).height(), one);
    EXPECT_TRUE(Picture(3, 2, {u"//all"}).isNull());
    MonochromeScope monochrome;
    const QImage grey = Picture(3, 2);
    EXPECT_EQ(Inside(grey), QColor(Qt::white));
    EXPECT_EQ(Edge(grey), QColor(Qt::black));
}

} // namespace
} // namespace veltar::testing
