/*
 * Builds the brush for an interior from a pattern number and a colour. InteriorFillOf decides the
 * fill kind. Solid, white and empty fills become plain brushes. Every other kind becomes an 8 × 8
 * texture made by Pattern from the pixel rule chosen in PatternShape.
 */
#include "plot/points/InteriorBrush.h"

#include "document/PenStyles.h"
#include "plot/pipeline/PlotState.h"
#include "plot/raster/LinePrimitives.h"

#include <QImage>
#include <QTransform>

#include <functional>

namespace veltar {
namespace {

// An 8 x 8 picture whose pixel (i, j) is coloured where `on` holds.
QImage Pattern(const QColor& colour, const std::function<bool(int, int)>& on) {
    QImage image(8, 8, QImage::Format_RGB32);
    // The background is white, so the gaps between pattern pixels stay white.
    image.fill(Qt::white);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            if (on(i, j)) image.setPixelColor(i, j, colour);
    return image;
}

std::function<bool(int, int)> PatternShape(InteriorFill fill) {
    switch (fill) {
    case InteriorFill::Bitmap2:
        // A checkerboard.
        return [](int i, int j) { return (i + j) % 2 == 0; };
    case InteriorFill::Bitmap3:
        // One dot every four pixels each way, four dots per tile.
        return [](int i, int j) { return i % 4 == 0 && j % 4 == 0; };
    case InteriorFill::DiagonalCross:
        return [](int i, int j) { return i == j || i == 7 - j; };
    case InteriorFill::BackwardDiagonal:
        return [](int i, int j) { return i == j; };
    case InteriorFill::ForwardDiagonal:
        return [](int i, int j) { return i == 7 - j; };
    case InteriorFill::Vertical:
        return [](int i, int) { return i == 0; };
    default:
        // Any other patterned kind draws a single top row, giving horizontal lines.
        return [](int, int j) { return j == 0; };
    }
}

} // namespace

QBrush InteriorBrush(int patternNumber, std::int32_t colour) {
    const InteriorFill fill = InteriorFillOf(patternNumber, colour);
    const QColor c = ColourOf(colour);
    switch (fill) {
    case InteriorFill::SolidWhite:
        return QBrush(Qt::white);
    case InteriorFill::Solid:
        return QBrush(c);
    case InteriorFill::None:
        return QBrush(Qt::NoBrush);
    default:
        break;
    }
    QBrush brush(Pattern(c, PatternShape(fill)));
    const int factor = Plot().ResolutionFactor;
    // Example: at factor 16 each pattern pixel covers 16 × 16 device units.
    if (factor != 1) brush.setTransform(QTransform::fromScale(factor, factor));
    return brush;
}

} // namespace veltar
