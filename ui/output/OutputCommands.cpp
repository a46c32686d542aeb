/*
 * Carries out the picture, sound, print and copy commands on the controller's plane, asking for
 * names through the FileChooser and reporting failures in a message box. Picture names go through
 * askPictureName, which remembers the last name and each dialog's filter. For printing, print
 * stores the dialog's choice back into the window settings and makes the printer ready. Then
 * printOn draws either the vector picture or a captured raster image; the preview repaints through
 * the same path. Copies read the stored CopyMode each time.
 */
#include "ui/output/OutputCommands.h"

#include "document/Document.h"
#include "document/FileMessages.h"
#include "plot/pipeline/ScaleT.h"
#include "script/sound/TSound.h"
#include "ui/ShowMsg.h"
#include "ui/controller/DocumentController.h"
#include "ui/mainmenu/FileChooser.h"
#include "ui/output/PictureCopy.h"
#include "ui/output/PictureFilters.h"
#include "ui/output/PictureOutput.h"
#include "ui/output/PictureSeries.h"
#include "ui/output/Printing.h"
#include "ui/output/SoundPlayer.h"
#include "ui/settings/StoredSettings.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace veltar {

namespace {

const QString kPrintFailed = QStringLiteral("印刷できませんでした");

} // namespace

OutputCommands::OutputCommands(DocumentController& controller, FileChooser& chooser, QWidget* dialogParent)
    : QObject(dialogParent), controller_(controller), chooser_(chooser), dialogParent_(dialogParent),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    InstallPictureSeries(controller_);
}

OutputCommands::~OutputCommands() = default;

void OutputCommands::setWindows(QWidget* graphWindow, QWidget* dataPanel) {
    graphWindow_ = graphWindow;
    dataPanel_ = dataPanel;
}

void OutputCommands::setCopyButton(QAbstractButton* button) {
    copyButton_ = button;
}

QString OutputCommands::pictureFolder() const {
    const QString project = controller_.document().ProjectPath;
    // A document with no project path makes the dialogs start in the home folder.
    return project.isEmpty() ? QDir::homePath() : QFileInfo(project).absolutePath();
}

void OutputCommands::showSaveFailed(const QString& fileName) const {
    ShowMsg(filemsg::SaveFailed + u' ' + QDir::toNativeSeparators(fileName), MsgKind::Error, MsgButtons::Ok);
}

QString OutputCommands::askPictureName(const QString& caption, bool series) {
    const auto& filters = series ? SeriesFilters() : PictureFilters();
    int& index = series ? seriesFilter_ : pictureFilter_;
    const QString start =
        lastPictureName_.isEmpty() ? pictureFolder() + QStringLiteral("/image") : lastPictureName_;
    const QString name =
        chooser_.saveFileWithFilter(dialogParent_, caption, start, DialogFilters(filters), index);
    if (name.isEmpty()) return {};
    // The chooser may report a filter index outside the list, so it is clamped before the lookup
    // below. The name is then passed through WithExtension with the chosen filter's extension.
    index = std::clamp(index, 0, int(filters.size()) - 1);
    lastPictureName_ = WithExtension(name, filters[std::size_t(index)].extension);
    return lastPictureName_;
}

bool OutputCommands::savePicture() {
    // Any running series is ended, and its animation written, before the dialog opens.
    stopSeries();
    const QString name = askPictureName(QStringLiteral("画像の保存"), false);
    if (name.isEmpty()) return false;
    if (SaveBmp(controller_.plane(), name)) return true;
    showSaveFailed(name);
    return false;
}

bool OutputCommands::recording() const {
    return ThePictureSeries().MovieRecording();
}

void OutputCommands::toggleSeries() {
    if (recording()) {
        stopSeries();
        return;
    }
    const QString name = askPictureName(QStringLiteral("画像の連続保存"), true);
    // Cancelling the dialog still announces that no recording runs.
    if (name.isEmpty()) {
        emit recordingChanged(false);
        return;
    }
    // Start returns the notice text that shows the pattern of the series' names.
    const QString notice = ThePictureSeries().Start(name);
    emit recordingChanged(true);
    ShowMsg(notice, MsgKind::Notice, MsgButtons::Ok);
}

void OutputCommands::stopSeries() {
    if (!recording()) return;
    // The name for the failure message is read from the recorder before Stop: frame 0's name for a
    // numbered series, the animation's file otherwise.
    const MovieRecorder* recorder = ThePictureSeries().recorder();
    const QString name =
        recorder->kind() == MovieRecorder::Kind::Numbered ? recorder->frameName(0) : recorder->fileName();
    const bool written = ThePictureSeries().Stop();
    emit recordingChanged(false);
    // Listeners learn that recording ended before any failure message appears.
    if (!written) showSaveFailed(name);
}

bool OutputCommands::canSaveSound() const {
    return !TheSound().empty();
}

bool OutputCommands::saveSound() {
    // The sound dialog's filter choice is local, so it is not remembered between calls. The target
    // is passed through WithExtension with ".wav".
    int filter = 0;
    const QString name = chooser_.saveFileWithFilter(dialogParent_, QStringLiteral("音の保存"),
                                                     pictureFolder() + QStringLiteral("/sound"),
                                                     DialogFilters(SoundFilters()), filter);
    if (name.isEmpty()) return false;
    const QString target = WithExtension(name, QStringLiteral(".wav"));
    if (SaveSound(target)) return true;
    showSaveFailed(target);
    return false;
}

void OutputCommands::printerSetup() {
    PrinterSetup(*printer_, dialogParent_);
}

QSize OutputCommands::printSize(OutputMode mode) const {
    // Mode 3 without both windows falls back on the drawing area's print size, just as printOn
    // then captures only the plane.
    if (mode != OutputMode::WholeProgram || !graphWindow_ || !dataPanel_)
        return DrawingAreaPrintSize(controller_.plane());
    // The windows sit side by side, so their widths add and the height is the taller one's. For
    // example, 800×600 and 300×700 give 1100×700.
    return {graphWindow_->width() + dataPanel_->width(),
            std::max(graphWindow_->height(), dataPanel_->height())};
}

bool OutputCommands::printOn(QPrinter& printer, const PrintChoice& choice) {
    // The job's title is the graph window's caption, or "VELTAR" when no graph window was set.
    const PrintSettings settings{choice.percent, choice.wholeMultiple,
                                 graphWindow_ ? graphWindow_->windowTitle() : QStringLiteral("VELTAR")};
    ScaleT& plane = controller_.plane();
    // Vector modes draw straight onto the printer; the other modes print a captured image through
    // printout.
    if (IsVectorMode(choice.mode)) return PrintVector(printer, plane, choice.mode, settings);
    const QImage picture = choice.mode == OutputMode::WholeProgram && graphWindow_ && dataPanel_
                               ? CaptureWholeProgram(*graphWindow_, *dataPanel_)
                               : CaptureImage(plane);
    return printout(printer, picture, settings);
}

void OutputCommands::previewPrint(const PrintChoice& choice) {
    QPrintPreviewDialog preview(printer_.get(), dialogParent_);
    preview.setWindowTitle(QStringLiteral("印刷プレビュー"));
    // Each paint request reruns printOn with the choice copied into the lambda.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, choice](QPrinter* printer) { printOn(*printer, choice); });
    preview.exec();
}

bool OutputCommands::printerChosen() {
    // Without a printer Qt offers only a PDF file, which needs a name first.
    const auto ready = [this] {
        // Native output needs nothing more; file output is ready only once it has a file name.
        return printer_->outputFormat() == QPrinter::NativeFormat || !printer_->outputFileName().isEmpty();
    };
    // When the printer is not ready, the set-up dialog is shown and readiness is checked again, so
    // cancelling the set-up or leaving the name empty stops the print.
    return ready() || (PrinterSetup(*printer_, dialogParent_) && ready());
}

void OutputCommands::print() {
    WindowState& stored = StoredWindowState();
    // A stored PrintMode that is no mode falls back on high-quality colour, and PrintSize is
    // clamped to 0–100.
    const PrintChoice initial{OutputModeOf(stored.PrintMode).value_or(OutputMode::HighQualityColour),
                              std::clamp(stored.PrintSize, 0, 100), wholeMultiple_};
    PrintDialog dialog(
        *printer_, initial, [this](OutputMode mode) { return printSize(mode); },
        [this](const PrintChoice& choice) { previewPrint(choice); }, dialogParent_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const PrintChoice choice = dialog.choice();
    // The choice is stored even when the dialog was cancelled.
    stored.PrintMode = int(choice.mode);
    stored.PrintSize = choice.percent;
    wholeMultiple_ = choice.wholeMultiple;
    if (accepted && printerChosen() && !printOn(*printer_, choice))
        ShowMsg(kPrintFailed, MsgKind::Error, MsgButtons::Ok);
    // The mouse mode returns to Normal however the dialog ended.
    controller_.setMouseMode(MouseMode::Normal);
}

OutputMode OutputCommands::copyMode() const {
    // Read from the stored settings on each call, so a mode chosen in the copy menu also applies
    // to the tool button and Ctrl+C.
    return OutputModeOf(StoredWindowState().CopyMode).value_or(OutputMode::HighQualityColour);
}

void OutputCommands::copy(OutputMode mode) {
    StoredWindowState().CopyMode = int(mode);
    copyInStoredMode();
}

void OutputCommands::copyInStoredMode() {
    ScaleT& plane = controller_.plane();
    // With a copy button the copy also shows that button pressed for a moment; without one it goes
    // straight to the clipboard.
    if (copyButton_)
        CopyFlash(plane, copyMode(), *copyButton_, graphWindow_, dataPanel_);
    else
        CopyClipBoard(plane, copyMode(), graphWindow_, dataPanel_);
}

} // namespace veltar
