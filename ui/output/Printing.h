#pragma once
// Printing the drawing on a QPrinter (a real printer, or a PDF file): the
// raster picture of modes 0 and 3 (printout) and the vector picture of modes
// 10 and 11 (PrintVector), placed by PrintLayout.  The job's title is the
// graph window's caption.  The job is ended however the drawing ends.

#include "ui/output/OutputColours.h"

#include <QImage>
#include <QString>

class QPrinter;

namespace veltar {

class ScaleT;

struct PrintSettings {
    int percent = 75;           // "PrintSize": the width in percent of the page
    bool wholeMultiple = false; // print at a whole multiple of the screen size
    QString title;              // the graph window's caption
};

// The page in printer pixels.
QSize PrinterPage(const QPrinter& printer);

// Stretches `picture` (the capture of mode 0 or 3, whose on-screen size is
// its size) into the print rectangle.  False when the job cannot begin.
bool printout(QPrinter& printer, const QImage& picture, const PrintSettings& settings);

// The widest bitmap the vector picture is printed through (about 650 dpi
// across an A4 page).
inline constexpr int kPrintBitmapWidth = 5000;

// Draws the vector picture of the drawing (mode 10 in colour, 11 in black
// and white) into the print rectangle, with overlapping colours mixed as on
// the screen; the on-screen size is the drawing area's
// ((x.VHigh + 1) × (y.VHigh + 1)).
bool PrintVector(QPrinter& printer, ScaleT& plane, OutputMode mode, const PrintSettings& settings);

// PrintSize of modes 0, 10 and 11: the drawing area's size on the screen.
QSize DrawingAreaPrintSize(const ScaleT& plane);

} // namespace veltar
