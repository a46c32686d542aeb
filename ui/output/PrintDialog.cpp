/*
 * Builds the print dialog: the printer's page size, a size slider in percent with a whole-multiple
 * option, and one radio button for each print target. Every change updates choice_, and refresh
 * then recomputes both size labels from the printer's page, the chosen percent and the screen size
 * of the chosen mode. The preview button appears only when a preview callback is given, and it
 * receives the current choice.
 */
#include "ui/output/PrintDialog.h"

#include "ui/output/PrintLayout.h"
#include "ui/output/Printing.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace veltar {

// The result starts with a space: 800 by 600 gives " 800 × 600 pixels".
QString PixelSizeText(QSize size) {
    return QStringLiteral(" %1 × %2 pixels").arg(size.width()).arg(size.height());
}

// True only when the user accepted the print dialog.
bool PrinterSetup(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("プリンタ設定"));
    return dialog.exec() == QDialog::Accepted;
}

PrintDialog::PrintDialog(QPrinter& printer, PrintChoice choice, std::function<QSize(OutputMode)> screenSize,
                         Preview preview, QWidget* parent)
    : QDialog(parent), printer_(printer), choice_(choice), screenSize_(std::move(screenSize)) {
    setWindowTitle(QStringLiteral("画面印刷"));
    auto* layout = new QVBoxLayout(this);

    auto* paper = new QGroupBox(QStringLiteral("用紙サイズ"));
    auto* paperRow = new QHBoxLayout(paper);
    page_ = new QLabel;
    auto* setup = new QPushButton(QStringLiteral("プリンタ設定"));
    paperRow->addWidget(page_, 1);
    paperRow->addWidget(setup);
    connect(setup, &QPushButton::clicked, this, [this] {
        // The labels are refreshed whatever the result, since the page may have changed.
        PrinterSetup(printer_, this);
        refresh();
    });

    auto* sizeBox = new QGroupBox(QStringLiteral("印刷サイズ"));
    auto* sizeLayout = new QVBoxLayout(sizeBox);
    auto* sliderRow = new QHBoxLayout;
    percent_ = new QSlider(Qt::Horizontal);
    percent_->setRange(0, 100);
    percent_->setTickInterval(10);
    percent_->setTickPosition(QSlider::TicksBelow);
    // This is set before the valueChanged connection, so it triggers no refresh. The constructor
    // refreshes once at its end.
    percent_->setValue(choice_.percent);
    percent_->setAccessibleName(QStringLiteral("印刷サイズ"));
    sliderRow->addWidget(new QLabel(QStringLiteral("0%")));
    sliderRow->addWidget(percent_, 1);
    sliderRow->addWidget(new QLabel(QStringLiteral("100%")));
    size_ = new QLabel;
    wholeMultiple_ = new QCheckBox(QStringLiteral("画面サイズの整数倍"));
    // Also set before its connection, so the initial value comes from the choice as given.
    wholeMultiple_->setChecked(choice_.wholeMultiple);
    sizeLayout->addLayout(sliderRow);
    sizeLayout->addWidget(size_);
    sizeLayout->addWidget(wholeMultiple_);
    connect(percent_, &QSlider::valueChanged, this, [this](int value) {
        choice_.percent = value;
        refresh();
    });
    connect(wholeMultiple_, &QCheckBox::toggled, this, [this](bool on) {
        choice_.wholeMultiple = on;
        refresh();
    });

    auto* target = new QGroupBox(QStringLiteral("印刷対象"));
    auto* targetLayout = new QVBoxLayout(target);
    targetLayout->addWidget(addTarget(OutputMode::HighQualityColour, QStringLiteral("グラフ(高品位カラー)")));
    targetLayout->addWidget(
        addTarget(OutputMode::HighQualityMonochrome, QStringLiteral("グラフ(高品位B/W)")));
    targetLayout->addWidget(addTarget(OutputMode::ScreenCapture, QStringLiteral("グラフ(画面ｷｬﾌﾟﾁｬｰ)")));
    targetLayout->addWidget(addTarget(OutputMode::WholeProgram, QStringLiteral("VELTAR全体")));

    auto* buttons = new QDialogButtonBox;
    if (preview) {
        QPushButton* previewButton =
            buttons->addButton(QStringLiteral("印刷プレビュー"), QDialogButtonBox::ActionRole);
        // The callback is moved into the lambda and receives choice_ as it is at the moment of the
        // click.
        connect(previewButton, &QPushButton::clicked, this,
                [this, preview = std::move(preview)] { preview(choice_); });
    }
    buttons->addButton(QStringLiteral("O K"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The casts give the initializer list one element type.
    for (QWidget* part : {static_cast<QWidget*>(paper), static_cast<QWidget*>(sizeBox),
                          static_cast<QWidget*>(target), static_cast<QWidget*>(buttons)})
        layout->addWidget(part);
    // setChecked does not emit clicked, so chooseMode is not run and wholeMultiple keeps its given
    // value.
    for (auto& [mode, button] : targets_) button->setChecked(mode == choice_.mode);
    refresh();
}

QRadioButton* PrintDialog::addTarget(OutputMode mode, const QString& caption) {
    auto* button = new QRadioButton(caption);
    targets_.emplace_back(mode, button);
    // The handler uses clicked, not toggled, so only the user's clicks choose a mode.
    connect(button, &QRadioButton::clicked, this, [this, mode] { chooseMode(mode); });
    return button;
}

void PrintDialog::chooseMode(OutputMode mode) {
    choice_.mode = mode;
    // Each mode change resets the option: on for the raster modes, off for the vector ones.
    choice_.wholeMultiple = !IsVectorMode(mode);
    for (auto& [m, button] : targets_) button->setChecked(m == mode);
    // Blocks the toggled handler, which would store the same value and refresh a second time.
    const QSignalBlocker quiet(wholeMultiple_);
    wholeMultiple_->setChecked(choice_.wholeMultiple);
    refresh();
}

QString PrintDialog::pageText() const {
    return PixelSizeText(PrinterPage(printer_));
}

QString PrintDialog::sizeText() const {
    // The extent comes from the page, the percent, the chosen mode's screen size and the
    // whole-multiple option.
    return PixelSizeText(PrintExtent(PrinterPage(printer_), choice_.percent, screenSize_(choice_.mode),
                                     choice_.wholeMultiple));
}

// Both labels follow the current printer and choice.
void PrintDialog::refresh() {
    page_->setText(pageText());
    size_->setText(sizeText());
}

} // namespace veltar
