#pragma once
// The print dialog "画面印刷": the printer page, the printed size (a track
// bar for "PrintSize" and "画面サイズの整数倍"), the print target ("印刷対象"),
// "印刷プレビュー" and "O K" / "閉じる".  The dialog only edits its values;
// the caller stores "PrintMode" and "PrintSize" and prints when it is
// accepted.

#include "ui/output/OutputColours.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPrinter;
class QRadioButton;
class QSlider;

namespace veltar {

struct PrintChoice {
    OutputMode mode = OutputMode::HighQualityColour; // "PrintMode"
    int percent = 75;                                // "PrintSize", 0..100
    bool wholeMultiple = false;                      // not stored
};

// " W × H pixels", the form of the dialog's size labels.
QString PixelSizeText(QSize size);

// "プリンタ設定": the platform's printer set-up dialog on `printer` (the
// printer or a PDF file, the paper).  True when it was accepted.
bool PrinterSetup(QPrinter& printer, QWidget* parent);

class PrintDialog : public QDialog {
public:
    using Preview = std::function<void(const PrintChoice&)>;
    // `screenSize(mode)` is PrintSize of a mode: the on-screen size printed.
    // "印刷プレビュー" (present when `preview` is given) hands the current
    // choice to `preview`.
    PrintDialog(QPrinter& printer, PrintChoice choice, std::function<QSize(OutputMode)> screenSize,
                Preview preview = nullptr, QWidget* parent = nullptr);
    PrintChoice choice() const { return choice_; }
    QString pageText() const;
    QString sizeText() const;
    void chooseMode(OutputMode mode);

private:
    void refresh();
    QRadioButton* addTarget(OutputMode mode, const QString& caption);

    QPrinter& printer_;
    PrintChoice choice_;
    std::function<QSize(OutputMode)> screenSize_;
    QLabel* page_ = nullptr;
    QLabel* size_ = nullptr;
    QSlider* percent_ = nullptr;
    QCheckBox* wholeMultiple_ = nullptr;
    std::vector<std::pair<OutputMode, QRadioButton*>> targets_;
};

} // namespace veltar
