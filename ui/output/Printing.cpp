#include "ui/output/Printing.h"

#include "plot/pipeline/ScaleT.h"
#include "ui/output/PictureCopy.h"
#include "ui/output/PrintLayout.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace veltar {

namespace {

// Begins the job on `printer` and ends it however the drawing ends.
class PrintJob {
public:
    PrintJob(QPrinter& printer, const QString& title) {
        printer.setDocName(title);
        painter_.begin(&printer);
    }
    ~PrintJob() {
        if (painter_.isActive()) painter_.end();
    }
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    bool active() const { return painter_.isActive(); }
    QPainter& painter() { return painter_; }

private:
    QPainter painter_;
};

} // namespace

QSize PrinterPage(const QPrinter& printer) {
    return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

QSize DrawingAreaPrintSize(const ScaleT& plane) {
    return {plane.x.VHigh + 1, plane.y.VHigh + 1};
}

bool printout(QPrinter& printer, const QImage& picture, const PrintSettings& settings) {
    const QSize page = PrinterPage(printer);
    const QRect target =
        PrintRectangle(page, PrintExtent(page, settings.percent, picture.size(), settings.wholeMultiple));
    PrintJob job(printer, settings.title);
    if (!job.active()) return false;
    job.painter().drawImage(target, picture);
    return true;
}

bool PrintVector(QPrinter& printer, ScaleT& plane, OutputMode mode, const PrintSettings& settings) {
    const QSize page = PrinterPage(printer);
    const QRect target = PrintRectangle(
        page, PrintExtent(page, settings.percent, DrawingAreaPrintSize(plane), settings.wholeMultiple));
    // A printer ignores the mask pen mode under which overlapping colours mix,
    // so the vector picture is drawn into a bitmap at the printed size (up to
    // kPrintBitmapWidth pixels across) and stretched into the rectangle.
    const QImage picture = VectorBitmap(plane, mode, std::clamp(target.width(), 1, kPrintBitmapWidth));
    PrintJob job(printer, settings.title);
    if (!job.active()) return false;
    job.painter().drawImage(target, picture);
    return true;
}

} // namespace veltar
