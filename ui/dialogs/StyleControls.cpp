/*
 * Converts between document colour values and QColor, and builds the shared style controls: a push
 * button that shows a colour swatch and opens the colour dialog, and combo boxes whose items are
 * small line pictures. The lists are filled in order from 0, so an item's index is its width or
 * style number. The colour button keeps its value in colour_ and sends colourChanged only after
 * the user picks a colour in the dialog.
 */
#include "ui/dialogs/StyleControls.h"

#include "document/Palette.h"
#include "document/PenStyles.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace veltar {

namespace {

constexpr QSize kLinePicture(60, 12);

// Draws a black horizontal line across a white 60x12 picture, with flat caps so the ends add no
// length; with NoPen or a width of 0 the picture stays plain white.
QIcon LinePicture(int widthPixels, Qt::PenStyle style) {
    QPixmap picture(kLinePicture);
    picture.fill(Qt::white);
    if (style != Qt::NoPen && widthPixels > 0) {
        QPainter painter(&picture);
        QPen pen(Qt::black, widthPixels, style, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(2, kLinePicture.height() / 2, kLinePicture.width() - 2, kLinePicture.height() / 2);
    }
    return QIcon(picture);
}

// LineStyle::None and any number outside the enumerated styles fall through to Qt::NoPen, so their
// entry shows an empty picture.
Qt::PenStyle PenStyleOf(int lineStyle) {
    switch (LineStyle(lineStyle)) {
    case LineStyle::Solid:
        return Qt::SolidLine;
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::None:
        break;
    }
    return Qt::NoPen;
}

QComboBox* NewList(const QString& caption, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setAccessibleName(caption);
    list->setIconSize(kLinePicture);
    return list;
}

} // namespace

// Red is the low byte: 0x0000FF gives pure red and 0xFF0000 pure blue; bits above the third byte
// are ignored.
QColor ToQColor(std::int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::int32_t FromQColor(const QColor& colour) {
    return std::int32_t(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

ColourButton::ColourButton(const QString& caption, QWidget* parent) : QPushButton(parent) {
    setAccessibleName(caption);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColourButton::choose);
}

// Only updates the value, swatch and description; it sends no colourChanged, so setting a colour
// from code raises no change.
void ColourButton::setColour(std::int32_t colour) {
    colour_ = colour;
    QPixmap swatch(24, 14);
    swatch.fill(ToQColor(colour));
    setIcon(QIcon(swatch));
    setAccessibleDescription(ToQColor(colour).name());
}

void ColourButton::choose() {
    // Copies as many palette colours as there are custom colour slots, whichever count is smaller.
    const ColourTable& palette = Palette();
    for (int i = 0; i < int(palette.size()) && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, ToQColor(palette[std::size_t(i)]));
    const QColor chosen = QColorDialog::getColor(ToQColor(colour_), this, accessibleName());
    // A cancelled dialog gives an invalid colour, which leaves the colour as it was and sends no
    // signal.
    if (!chosen.isValid()) return;
    setColour(FromQColor(chosen));
    emit colourChanged(colour_);
}

QComboBox* NewWidthList(const QString& caption, QWidget* parent) {
    QComboBox* list = NewList(caption, parent);
    for (int number = 0; number <= kMaxWidthNumber; ++number)
        list->addItem(LinePicture(PixelWidth(number, 1), Qt::SolidLine), QString::number(number));
    return list;
}

QComboBox* NewLineStyleList(const QString& caption, QWidget* parent) {
    QComboBox* list = NewList(caption, parent);
    for (int number = 0; number <= kMaxLineStyle; ++number)
        list->addItem(LinePicture(2, PenStyleOf(number)), QString::number(number));
    return list;
}

} // namespace veltar
