/*
 * Draws the 64×16 pictures of the options dialog's axis lists. The six width items take their
 * style and width from the same item mapping as OptionValues: a centred bar, with an arrowhead for
 * style 0. The two colour items show a scheme's grid lines and its axis.
 */
#include "ui/options/AxisPictures.h"

#include "plot/axes/AxisColours.h"
#include "ui/dialogs/StyleControls.h"
#include "ui/options/OptionValues.h"

#include <QPainter>
#include <QPixmap>

namespace veltar {

namespace {

constexpr QSize kPictureSize(64, 16);

QPixmap BlankPicture() {
    QPixmap picture(kPictureSize);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

QList<QIcon> AxisWidthPictures() {
    QList<QIcon> pictures;
    // All six width pictures use the axis colour of scheme 0.
    const QColor axis = ToQColor(MeshScheme(0).axis);
    for (int item = 0; item < 6; ++item) {
        QPixmap picture = BlankPicture();
        QPainter painter(&picture);
        const int width = AxisWidthOfItem(item);
        const int middle = kPictureSize.height() / 2;
        const int end = kPictureSize.width() - 6;
        // The bar runs from x 4 to 58 and is as thick as the width number. For width 3 it covers y
        // 7 to 9 around the middle at 8.
        painter.fillRect(QRect(4, middle - width / 2, end - 4, width), axis);
        if (AxisStyleOfItem(item) == 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(axis);
            // The arrowhead's tip is at x 62 and its base at x 52, reaching 5 pixels above and
            // below the middle.
            const QPoint head[3] = {{end + 4, middle}, {end - 6, middle - 5}, {end - 6, middle + 5}};
            painter.drawPolygon(head, 3);
        }
        pictures.append(QIcon(picture));
    }
    return pictures;
}

QStringList AxisWidthCaptions() {
    QStringList captions;
    for (int item = 0; item < 6; ++item)
        captions.append((AxisStyleOfItem(item) == 0 ? QStringLiteral("矢印 ") : QStringLiteral("線 ")) +
                        QString::number(AxisWidthOfItem(item)));
    return captions;
}

QList<QIcon> AxisColourPictures() {
    QList<QIcon> pictures;
    for (int scheme = 0; scheme < 2; ++scheme) {
        QPixmap picture = BlankPicture();
        QPainter painter(&picture);
        painter.setPen(ToQColor(MeshScheme(scheme).screenGrid));
        // Vertical grid lines every 12 pixels, starting at x 8, under a 2-pixel axis across the
        // middle.
        for (int x = 8; x < kPictureSize.width(); x += 12) painter.drawLine(x, 0, x, kPictureSize.height());
        painter.fillRect(QRect(0, kPictureSize.height() / 2 - 1, kPictureSize.width(), 2),
                         ToQColor(MeshScheme(scheme).axis));
        pictures.append(QIcon(picture));
    }
    return pictures;
}

QStringList AxisColourCaptions() {
    return {QStringLiteral("濃い軸"), QStringLiteral("淡い軸")};
}

} // namespace veltar
