#include "ui/GraphAreaForm.h"

#include "document/Document.h"
#include "document/ProjectFile.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/AreaResize.h"
#include "ui/GraphPaintBox.h"

#include <QScreen>

namespace veltar {

namespace {

// The usual drawing area of a new drawing.
constexpr QSize kInitialAreaSize(800, 600);

} // namespace

TGraphAreaForm::TGraphAreaForm(QWidget* parent) : QMainWindow(parent), paintBox_(new GraphPaintBox(this)) {
    paintBox_->setMinimumSize(BoxSizeOfArea(kMinimumAreaSize));
    setCentralWidget(paintBox_);
    connect(paintBox_, &GraphPaintBox::resized, this, &TGraphAreaForm::GResize);
    setcaption(QString());
    resize(BoxSizeOfArea(kInitialAreaSize));
}

void TGraphAreaForm::setcaption(const QString& projectPath) {
    const QString program = QStringLiteral("VELTAR");
    setWindowTitle(projectPath.isEmpty() ? program : program + QStringLiteral(" - ") + projectPath);
}

QWidget* TGraphAreaForm::paintBox() const {
    return paintBox_;
}

void TGraphAreaForm::GResize() {
    ScaleT& plane = GraphScale();
    const bool resized =
        ResizeDrawingArea(plane, AreaSizeOfBox(paintBox_->size()), TheDocument().options.AreaFixed);
    // The first size the box gets may be the plane's already; it still needs its first picture.
    if (resized || plane.drawCount() == 0) plane.SetScales();
    paintBox_->update();
}

void TGraphAreaForm::ShowOpenedProject() {
    Document& document = TheDocument();
    setcaption(document.ProjectPath);
    const QSize available = availableAreaSize();
    ScaleStoredArea(AreaFitFactor(available.width(), available.height()));
    const QSize area = ClampedAreaSize({document.xAxis.VHigh, document.yAxis.VHigh});
    ScaleT& plane = GraphScale();
    plane.SetViewSize(area.width(), area.height());
    plane.SetArea(plane.x.Low, plane.y.Low, plane.x.High, plane.y.High, true);
    paintBox_->update();
    // The plane has the box's new size already, so the resize that follows keeps the stored ranges.
    fitWindowToArea(area);
}

QSize TGraphAreaForm::availableAreaSize() const {
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize chrome = size() - paintBox_->size();
    const QSize freeBox = screen()->availableGeometry().size() - frame - chrome;
    return freeBox - QSize(1, 1); // the box is one pixel larger than the area it shows
}

void TGraphAreaForm::fitWindowToArea(QSize area) {
    resize(size() - paintBox_->size() + BoxSizeOfArea(area));
}

} // namespace veltar
