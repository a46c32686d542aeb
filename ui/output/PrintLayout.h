#pragma once
// Where a print goes on the page: the printed size for the setting
// "PrintSize" (the width in percent of the page) and the rectangle on the
// page.  All sizes are in printer pixels except the screen size.

#include <QRect>
#include <QSize>

namespace veltar {

inline constexpr int kDefaultPrintSize = 75;

// PrintExtent: w := trunc(percent × PW / 100), h := RoundHalfUp(w × sy / sx);
// a picture higher than the page is fitted to its height.  With
// `wholeMultiple` the picture is a whole multiple k of the screen size
// (k from the height when the height was fitted, else from the width).  An
// empty screen size or page gives an empty extent.
QSize PrintExtent(QSize page, int percent, QSize screen, bool wholeMultiple);

// The print rectangle: at the top when the picture takes more than 29/30 of
// the page height, else 1/30 of the page height down; centred across.
QRect PrintRectangle(QSize page, QSize extent);

} // namespace veltar
