/*
 * Places a print on the page: PrintExtent scales the screen size to a share of the page width and
 * fits it to the page height, and PrintRectangle centres that extent across the page and sets its
 * top margin.
 */
#include "ui/output/PrintLayout.h"

#include "engine/values/Numeric.h"

namespace veltar {

QSize PrintExtent(QSize page, int percent, QSize screen, bool wholeMultiple) {
    const int pw = page.width(), ph = page.height(), sx = screen.width(), sy = screen.height();
    if (pw <= 0 || ph <= 0 || sx <= 0 || sy <= 0) return {};
    int w = int(qint64(percent) * pw / 100);
    int h = RoundHalfUp(Extended(w) * sy / sx);
    if (h > ph) {
        h = ph;
        w = RoundHalfUp(Extended(ph) * sx / sy);
    }
    if (wholeMultiple) {
        // With a page 4000 wide, 75 percent and a 400×300 screen, w is 3000 and h is 2250, so k =
        // 7 gives 2800×2100.
        const int k = h == ph ? h / sy : w / sx;
        w = k * sx;
        h = k * sy;
    }
    return {w, h};
}

QRect PrintRectangle(QSize page, QSize extent) {
    const int top = extent.height() > page.height() * 29.0 / 30 ? 0 : page.height() / 30;
    const int left = (page.width() - extent.width()) / 2;
    return {left, top, extent.width(), extent.height()};
}

} // namespace veltar
