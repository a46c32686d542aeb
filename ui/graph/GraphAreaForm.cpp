#include "ui/graph/GraphAreaForm.h"

#include "document/Document.h"
#include "document/ProjectFile.h"
#include "ui/controller/DocumentController.h"
#include "ui/graph/AreaResize.h"
#include "ui/graph/GraphPaintBox.h"

#include <QScreen>

namespace veltar {

namespace {

// The usual drawing area of a new drawing.
constexpr QSize kInitialAreaSize(800, 600);

} // namespace

TGraphAreaForm::TGraphAreaForm(DocumentController& controller, QWidget* parent)
    : QMainWindow(parent), controller_(controller), paintBox_(new GraphPaintBox(controller, this)) {
    paintBox_->setAccessibleName(QStringLiteral("グラフ"));
    paintBox_->setMinimumSize(BoxSizeOfArea(kMinimumAreaSize));
    setCentralWidget(paintBox_);
    connect(paintBox_, &GraphPaintBox::resized, this, &TGraphAreaForm::GResize);
    connect(&controller_, &DocumentController::pictureReady, paintBox_, qOverload<>(&QWidget::update));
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
    const bool resized = controller_.resizeDrawingArea(AreaSizeOfBox(paintBox_->size()));
    // The first size the box gets may be the plane's already; it still needs its first picture.
    if (!resized && controller_.drawCount() == 0) controller_.requestRedraw();
}

void TGraphAreaForm::ShowOpenedProject() {
    const Document& document = controller_.document();
    setcaption(document.ProjectPath);
    const QSize available = availableAreaSize();
    ScaleStoredArea(AreaFitFactor(available.width(), available.height()));
    const QSize area = ClampedAreaSize({document.xAxis.VHigh, document.yAxis.VHigh});
    controller_.setViewSize(area.width(), area.height());
    controller_.redrawNow();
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
