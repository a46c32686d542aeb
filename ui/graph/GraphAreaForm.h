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

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QStatusBar;
class QToolBar;

namespace veltar {

class ComputationMonitor;
class DocumentController;
class GraphFrame;
class GraphPaintBox;
class FloatingParameters;
class StickerLayer;
class ToolPalette;
class VertexPicker;
struct TickStep;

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
    // The palette's action with this text (tests and the keyboard).
    QAction* action(const QString& text) const;
    ToolPalette& palette() const { return *palette_; }
    GraphFrame& frame() const { return *frame_; }
    // The status bar's two panels: the coordinates and the hints.
    QLabel* coordinatesPanel() const { return coordinates_; }
    QLabel* hintPanel() const { return hint_; }
    // The formula tip over the paint box (hidden when no object is under the cursor).
    QLabel* formulaTip() const { return tip_; }

    // The paint box changed size: the drawing area takes it, within
    // 380..2500 x 380..1800 pixels (the option AreaFixed decides whether the
    // world ranges or the scales stay), and is drawn again.
    void GResize();

    // A project has just been opened (the controller's documentReplaced): the
    // caption shows its path; the drawing area takes the stored size, fitted
    // to the screen (AreaFitFactor), and the stored ranges of both axes, and
    // is drawn; the window fits it.
    void ShowOpenedProject();
    // The width the data panel takes beside this window: an opened
    // project's area is fitted into the screen without it.
    void reserveWidthBeside(int width) { reservedWidth_ = std::max(0, width); }

    // The wheel: one event of `delta` at view position `pos`, at `nowMs` of
    // the window's clock; the area follows 700 ms after the last one.
    void wheelAt(int delta, QPoint pos, qint64 nowMs);
    // Applies a settled wheel gesture (the timer calls it with the clock's time).
    void settleWheel(qint64 nowMs);

    // The background picture from a file: false when it cannot be read.
    bool setBackgroundFile(const QString& fileName);
    // Removes the background picture.
    void clearBackground();
    // The clipboard's picture becomes the background; anything else removes it.
    void setBackgroundFromClipboard();
    // The background display mode: 1 fit width, 2 fit height, 3 stretched.
    void setBackgroundMode(int mode);
    // Answers the keyboard polls of long computations and shows that one runs.
    ComputationMonitor& monitor() const { return *monitor_; }
    // The note stickers lying on the graph.
    StickerLayer& stickers() const { return *stickers_; }
    FloatingParameters& floatingParameters() const { return *floatingParameters_; }
    // What opens the note window (the sticker menu, a double click on a sticker).
    void setNoteOpener(std::function<void()> open);
    // The palette hides itself while the mouse is over the drawing ("自動的に隠す").
    void setPaletteAutoHide(bool on);

signals:
    // "画面コピー" (the context menu, Ctrl+C): the picture is copied in the
    // stored copy mode.
    void copyRequested();
    // Ctrl+P: the print dialog.
    void printRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QSize availableAreaSize() const;
    void fitWindowToArea(QSize area);
    void buildTools();
    void buildPalette();
    void buildAreaBar();
    void buildScaleBar();
    void buildBackgroundBar();
    void buildToolsBar();
    void buildPaletteMenu();
    QAction* addAction(QToolBar* bar, const QString& text, const QString& hint = QString());
    QAction* addModeAction(QToolBar* bar, const QString& text, MouseMode mode);
    void addTickButton(QToolBar* bar, const QString& text, bool narrower);
    void stepTicks(TickStep step);
    void buildStatusBar();
    void mouseMovedTo(QPoint pos);
    void showFormulaTip(QPoint pos);
    void registerParticipants();
    void modeChanged(MouseMode mode);
    GraphTool* toolFor(MouseMode mode) const;
    void showCoordinates(QPoint pos);
    void showHint(const QString& hint);
    void openContextMenu(QPoint pos);
    bool setBackgroundBytes(QByteArray bytes, QString subtype);

    DocumentController& controller_;
    GraphPaintBox* paintBox_;
    ToolPalette* palette_;
    QStatusBar* status_;
    GraphFrame* frame_;
    QLabel* tip_ = nullptr;
    std::unique_ptr<StickerLayer> stickers_;
    std::unique_ptr<FloatingParameters> floatingParameters_;
    std::unique_ptr<ComputationMonitor> monitor_;
    ToolContext toolContext_;
    std::unique_ptr<GraphTool> normalTool_, zoomTool_, penTool_, plotTool_;
    VertexPicker* picker_ = nullptr;
    GraphOverlays overlays_;
    WheelZoom wheel_;
    QTimer wheelTimer_;
    QElapsedTimer clock_;
    QLabel* coordinates_ = nullptr;
    QLabel* hint_ = nullptr;
    std::map<QString, QAction*> actions_;
    QPoint mouse_;
    int heldKey_ = 0;
    int reservedWidth_ = 0;
    bool hintShowsArea_ = true; // the second status panel shows the area text
};

} // namespace veltar
