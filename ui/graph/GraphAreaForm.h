#pragma once
// TGraphAreaForm: the graph window, the program's main window.  Its paint box
// shows the picture that the drawing pipeline composes (layer 0 of the
// controller's plane) and repaints whenever the controller has a new picture;
// the drawing area follows the size of the window.  The mouse goes to the
// tool of the controller's mouse mode; the wheel zooms; the tool bar holds
// the mode buttons, the snapping switches, the integral window's button, the
// pen and the background; the status bar shows the cursor's coordinates and
// hints.

#include "ui/controller/MouseMode.h"
#include "ui/graph/GraphOverlays.h"
#include "ui/graph/WheelZoom.h"
#include "ui/graph/tools/GraphTool.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <map>
#include <memory>

class QAction;
class QLabel;
class QToolBar;

namespace veltar {

class DocumentController;
class GraphPaintBox;
class VertexPicker;

class TGraphAreaForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TGraphAreaForm(DocumentController& controller, QWidget* parent = nullptr);
    ~TGraphAreaForm() override;

    // The window caption: "VELTAR" for a new project (empty path), otherwise
    // "VELTAR - " followed by the project's path as given.
    void setcaption(const QString& projectPath);

    // The drawing area's paint box: (x.VHigh + 1) x (y.VHigh + 1) pixels of
    // layer 0, white where the window makes it larger than that.
    QWidget* paintBox() const;
    DocumentController& controller() const { return controller_; }
    GraphOverlays& overlays() { return overlays_; }
    const WheelZoom& wheelZoom() const { return wheel_; }
    // The figure dialog receives the vertices picked in modes 4 and 5 (not owned).
    void setVertexPicker(VertexPicker* picker);
    // The tool bar's action with this text (tests and the keyboard).
    QAction* action(const QString& text) const;

    // The paint box changed size: the drawing area takes it, within
    // 380..2500 x 380..1800 pixels (the option AreaFixed decides whether the
    // world ranges or the scales stay), and is drawn again.
    void GResize();

    // A project has just been opened (the controller's documentReplaced): the
    // caption shows its path; the drawing area takes the stored size, fitted
    // to the screen (AreaFitFactor), and the stored ranges of both axes, and
    // is drawn; the window fits it.
    void ShowOpenedProject();

    // The wheel: one event of `delta` at view position `pos`, at `nowMs` of
    // the window's clock; the area follows 700 ms after the last one.
    void wheelAt(int delta, QPoint pos, qint64 nowMs);
    // Applies a settled wheel gesture (the timer calls it with the clock's time).
    void settleWheel(qint64 nowMs);

    // The background picture from a file: false when it cannot be read.
    bool setBackgroundFile(const QString& fileName);
    // Removes the background picture.
    void clearBackground();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QSize availableAreaSize() const;
    void fitWindowToArea(QSize area);
    void buildTools();
    void buildToolBar();
    // "定積分": opens the definite-integral window, or closes it; down while it is open.
    void addIntegralButton(QToolBar* bar);
    void buildStatusBar();
    void registerParticipants();
    void modeChanged(MouseMode mode);
    GraphTool* toolFor(MouseMode mode) const;
    void showCoordinates(QPoint pos);
    void showHint(const QString& hint);
    void openContextMenu(QPoint pos);
    bool setBackgroundBytes(QByteArray bytes, QString subtype);

    DocumentController& controller_;
    GraphPaintBox* paintBox_;
    ToolContext toolContext_;
    std::unique_ptr<GraphTool> normalTool_, zoomTool_, penTool_, plotTool_;
    VertexPicker* picker_ = nullptr;
    GraphOverlays overlays_;
    WheelZoom wheel_;
    QTimer wheelTimer_;
    QElapsedTimer clock_;
    QToolBar* toolBar_ = nullptr;
    QLabel* coordinates_ = nullptr;
    QLabel* hint_ = nullptr;
    std::map<QString, QAction*> actions_;
    QPoint mouse_;
    int heldKey_ = 0;
};

} // namespace veltar
