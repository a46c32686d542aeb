#pragma once
// The output commands of the main menu, the tool bar and the graph window:
// "画像の保存", "画像の連続保存" and "保存の停止", "音の保存", "プリンタ設定",
// "印刷" (the dialog "画面印刷" with its preview) and the copy menu.  File
// dialogs go through the FileChooser, messages through the program's
// message box; the picture is the controller's plane.  Making the commands
// makes every picture the controller announces a frame of the picture
// series while one is recorded.

#include "ui/output/OutputColours.h"
#include "ui/output/PrintDialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QAbstractButton;
class QPrinter;
class QWidget;

namespace veltar {

class DocumentController;
class FileChooser;

class OutputCommands : public QObject {
    Q_OBJECT

public:
    OutputCommands(DocumentController& controller, FileChooser& chooser, QWidget* dialogParent);
    ~OutputCommands() override;

    // The windows that mode 3 shows side by side; the graph window's caption
    // is the print job's title.
    void setWindows(QWidget* graphWindow, QWidget* dataPanel);
    // The copy tool button, shown pressed for a moment by each copy.
    void setCopyButton(QAbstractButton* button);

    // "画像の保存": ends a running series, asks for the name ("image" in the
    // project's folder at first) and writes the picture by the chosen
    // filter's extension.  True when a picture was written.
    bool savePicture();
    // "画像の連続保存": starts a series (asking for its name, then telling
    // the pattern of its names) or, while one runs, ends it.
    void toggleSeries();
    // "保存の停止": ends the series; an animation is written now.
    void stopSeries();
    bool recording() const;

    // "音の保存" is offered only once a script has synthesised a sound.
    bool canSaveSound() const;
    // Asks for the name ("sound") and writes the sound as a WAVE file.
    bool saveSound();

    // "プリンタ設定": the platform's printer set-up on the program's printer.
    void printerSetup();
    // "印刷": the dialog "画面印刷"; "O K" prints what it chose (after the
    // printer set-up when no printer and no PDF file is chosen yet).
    void print();
    // Prints `choice` on `printer` (the preview's or the real one).  False
    // when the job could not begin.
    bool printOn(QPrinter& printer, const PrintChoice& choice);
    // PrintSize of a mode: the on-screen size of what the mode prints.
    QSize printSize(OutputMode mode) const;
    QPrinter& printer() { return *printer_; }

    // A copy menu entry: the mode becomes "CopyMode" and is copied at once.
    void copy(OutputMode mode);
    // The copy tool button, "画面コピー", Ctrl+C: a copy in "CopyMode".
    void copyInStoredMode();
    OutputMode copyMode() const;

signals:
    void recordingChanged(bool recording);

private:
    QString pictureFolder() const;
    QString askPictureName(const QString& caption, bool series);
    void showSaveFailed(const QString& fileName) const;
    void previewPrint(const PrintChoice& choice);
    bool printerChosen();

    DocumentController& controller_;
    FileChooser& chooser_;
    QWidget* dialogParent_;
    QPointer<QWidget> graphWindow_;
    QPointer<QWidget> dataPanel_;
    QPointer<QAbstractButton> copyButton_;
    std::unique_ptr<QPrinter> printer_;
    QString lastPictureName_; // the picture dialogs open where the last one was closed
    int pictureFilter_ = 0;
    int seriesFilter_ = 0;
    bool wholeMultiple_ = false; // "画面サイズの整数倍": not stored
};

} // namespace veltar
