#include "ui/GraphAreaForm.h"

namespace veltar {

namespace {

// The drawing area never gets smaller than this (pixels); its first size is
// the usual initial area of a new drawing.
constexpr QSize kMinimumAreaSize(380, 380);
constexpr QSize kInitialAreaSize(800, 600);

QWidget* MakePaintBox(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    box->setPalette(palette);
    box->setMinimumSize(kMinimumAreaSize);
    return box;
}

} // namespace

TGraphAreaForm::TGraphAreaForm(QWidget* parent) : QMainWindow(parent), paintBox_(MakePaintBox(this)) {
    setCentralWidget(paintBox_);
    setcaption(QString());
    resize(kInitialAreaSize);
}

void TGraphAreaForm::setcaption(const QString& projectPath) {
    const QString program = QStringLiteral("VELTAR");
    setWindowTitle(projectPath.isEmpty() ? program : program + QStringLiteral(" - ") + projectPath);
}

} // namespace veltar
