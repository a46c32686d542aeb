/*
 * Renders a note sticker into a transparent ARGB picture in two passes. A measuring pass typesets
 * each shown line with DrawLabelLine on a 1-by-1 scratch image to get its advance and vertical
 * extent. A drawing pass then sizes the picture from those measures, paints the sticker shape for
 * styles 2 to 4, and typesets the same lines again one under the other. While the monochrome
 * palette is in force, the background and frame tables give way to white and black, and the text
 * colour is mapped through MonochromeColour.
 */
#include "plot/labels/StickerPicture.h"

#include "document/Palette.h"
#include "engine/values/Numeric.h"
#include "plot/labels/LabelLine.h"
#include "plot/labels/TextMeasure.h"
#include "plot/raster/LinePrimitives.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

namespace veltar {

namespace {

constexpr std::array<std::int32_t, 4> kBackgrounds{0xFFFFFF, 0xE0FFFF, 0xFFFFE0, 0xF0F0FF};
constexpr std::array<std::int32_t, 4> kFrames{0x008000, 0x000000, 0x800000, 0x00007F};

// Compared on every call, so a palette change takes effect on the next picture without any cached
// state.
bool Monochrome() {
    return Palette() == kMonochromePalette;
}

// A line as shown: cut at "//"; nothing when it starts with "//".
bool ShownLine(const std::u16string& line, QString& shown) {
    // find gives npos when there is no "//", and substr(0, npos) then keeps the whole line; for
    // u"ab//c" the cut is 2 and "ab" is shown.
    const std::size_t cut = line.find(u"//");
    if (cut == 0) return false;
    shown = QString::fromStdU16String(line.substr(0, cut));
    return true;
}

struct MeasuredLine {
    QString text;
    double width = 0, top = 0, bottom = 0;
};

MeasuredLine Measure(QPainter& painter, const QString& text, int cell, const QColor& colour) {
    MeasuredLine m{text};
    double x = 0;
    // The measuring painter starts x and the baseline at 0, so after the call x is the line's
    // advance and top and bottom are its extent above (negative) and below the baseline; the last
    // argument is false here and true in the drawing pass.
    DrawLabelLine(painter, x, m.top, m.bottom, 0, -1, text, false, cell, colour, false);
    m.width = x;
    // Example: with cell 16 an empty line gets top -12.8 and bottom 3.2, a full cell split 4 to 1
    // around the baseline.
    if (m.bottom - m.top < cell) m.top = -cell * 0.8, m.bottom = cell * 0.2; // an empty line keeps its height
    return m;
}

} // namespace

std::int32_t StickerBackgroundColour(int number) {
    return Monochrome() ? 0xFFFFFF : kBackgrounds[std::size_t(std::clamp(number, 0, 3))];
}

std::int32_t StickerFrameColour(int number) {
    return Monochrome() ? 0x000000 : kFrames[std::size_t(std::clamp(number, 0, 3))];
}

int StickerCellHeight(int points) {
    // Points to pixels at 96 per 72: 12 points give 16 and 9 give 12; zero or negative heights
    // still give 1.
    return std::max(1, RoundHalfUp(points * 4.0L / 3));
}

QImage StickerPicture(const TextLines& lines, const StickerDefaults& style) {
    if (style.style == 0) return {};
    const int cell = StickerCellHeight(style.StickerFontHeight);
    const QColor colour = ColourOf(Monochrome() ? MonochromeColour(style.colour) : style.colour);
    // The 1-by-1 scratch image only gives the measuring painter a device with font metrics;
    // nothing drawn on it is kept.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter measuring(&scratch);
    measuring.setFont(CellFont(kSerifFamily, cell));
    std::vector<MeasuredLine> shown;
    for (const std::u16string& line : lines) {
        QString text;
        if (ShownLine(line, text)) shown.push_back(Measure(measuring, text, cell, colour));
    }
    measuring.end();
    // Also reached when every line starts with "//", which yields the same null image as style 0.
    if (shown.empty()) return {};
    const int margin = cell / 3;
    double width = 0, height = 0;
    for (const MeasuredLine& m : shown) width = std::max(width, m.width), height += m.bottom - m.top;
    // Example: cell 16 gives margin 5; a widest line of 100.4 and a total height of 38.4 give a
    // 112 by 45 picture, the extra 2 pixels holding the 1-pixel frame on each side.
    QImage image(int(width) + 2 * margin + 2, int(height) + margin + 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (style.style >= 2) {
        // Inset by one pixel so that the 1-pixel frame stays inside the picture.
        const QRectF shape = QRectF(image.rect()).adjusted(1, 1, -1, -1);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(style.style == 4 ? Qt::NoPen
                                        : QPen(ColourOf(StickerFrameColour(style.backgroundColourNo)), 1));
        painter.setBrush(style.style == 2
                             ? Qt::NoBrush
                             : QBrush(ColourOf(StickerBackgroundColour(style.backgroundColourNo))));
        painter.drawRoundedRect(shape, cell / 2.0, cell / 2.0);
    }
    painter.setFont(CellFont(kSerifFamily, cell));
    // Starts half a margin plus the frame pixel down. Each line moves the baseline down by its
    // ascent (minus its negative top) before drawing and by its descent after, so lines stack with
    // no gap: for cell 16 and top -12.8 the first baseline is 2.5 + 1 + 12.8 = 16.3.
    double baseline = margin / 2.0 + 1;
    for (MeasuredLine& m : shown) {
        baseline -= m.top;
        // The left edge is the margin plus the frame pixel; the top and bottom written by this
        // call are not needed.
        double x = margin + 1, top = 0, bottom = 0;
        DrawLabelLine(painter, x, top, bottom, baseline, -1, m.text, false, cell, colour, true);
        baseline += m.bottom;
    }
    return image;
}

} // namespace veltar
