#include "ui/output/Printing.h"

#include "plot/pipeline/ScaleT.h"
#include "plot/pipeline/VectorPicture.h"
#include "ui/output/PictureOutput.h"
#include "ui/output/PrintLayout.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>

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
    const OutputColourScope colours(mode == OutputMode::HighQualityMonochrome);
    const QSize page = PrinterPage(printer);
    const QRect target = PrintRectangle(
        page, PrintExtent(page, settings.percent, DrawingAreaPrintSize(plane), settings.wholeMultiple));
    const int factor = CurrentMetafileResolution(plane, Qt::NoModifier).factor;
    const QSize picture = VectorPictureSize(plane, factor);
    // GetMetaData opens its own painter on its device and a printer allows
    // only one, so the picture is recorded first and replayed into the job.
    QPicture recorded;
    GetMetaData(plane, recorded, factor, GridFor(mode));
    PrintJob job(printer, settings.title);
    if (!job.active()) return false;
    QPainter& painter = job.painter();
    // A replayed picture is scaled by the ratio of the two resolutions.
    const double dpiX = double(printer.logicalDpiX()) / recorded.logicalDpiX();
    const double dpiY = double(printer.logicalDpiY()) / recorded.logicalDpiY();
    painter.translate(target.topLeft());
    painter.scale(target.width() / (picture.width() * dpiX), target.height() / (picture.height() * dpiY));
    painter.drawPicture(0, 0, recorded);
    return true;
}

} // namespace veltar
