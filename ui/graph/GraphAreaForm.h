#pragma once
// TGraphAreaForm: the graph window, the program's main window.  Its paint box
// shows the picture that the drawing pipeline composes (layer 0 of the
// controller's plane) and repaints whenever the controller has a new picture;
// the drawing area follows the size of the window.

#include <QMainWindow>

namespace veltar {

class DocumentController;
class GraphPaintBox;

class TGraphAreaForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TGraphAreaForm(DocumentController& controller, QWidget* parent = nullptr);

    // The window caption: "VELTAR" for a new project (empty path), otherwise
    // "VELTAR - " followed by the project's path as given.
    void setcaption(const QString& projectPath);

    // The drawing area's paint box: (x.VHigh + 1) x (y.VHigh + 1) pixels of
    // layer 0, white where the window makes it larger than that.
    QWidget* paintBox() const;
    DocumentController& controller() const { return controller_; }

    // The paint box changed size: the drawing area takes it, within
    // 380..2500 x 380..1800 pixels (the option AreaFixed decides whether the
    // world ranges or the scales stay), and is drawn again.
    void GResize();

    // A project has just been opened (the controller's documentReplaced): the
    // caption shows its path; the drawing area takes the stored size, fitted
    // to the screen (AreaFitFactor), and the stored ranges of both axes, and
    // is drawn; the window fits it.
    void ShowOpenedProject();

private:
    // The largest drawing area the window's screen leaves room for.
    QSize availableAreaSize() const;
    void fitWindowToArea(QSize area);

    DocumentController& controller_;
    GraphPaintBox* paintBox_;
};

} // namespace veltar
