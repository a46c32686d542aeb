/*
 * Builds the main graph window and ties it to the document controller. The constructor creates the
 * widgets, tools, sticker layer, floating parameters and computation monitor, then registers
 * callbacks that the controller's drawing calls back into. A mouse-mode change picks which of four
 * tools receives the paint box's mouse input. Mouse moves update the coordinates panel, the
 * frame's auto-hide and the formula tip. Wheel notches pile up in WheelZoom and reach the
 * controller's area only after a timer settles. Background and keyboard commands go through the
 * controller's commit, undo and redo.
 */
#include "ui/graph/GraphAreaForm.h"

#include "document/BackgroundPicture.h"
#include "document/Document.h"
#include "document/ProjectFile.h"
#include "plot/axes/Axes.h"
#include "plot/interaction/PointHit.h"
#include "plot/labels/IntervalOverlay.h"
#include "plot/overlays/Background.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/ShowMsg.h"
#include "ui/controller/DocumentController.h"
#include "ui/graph/AreaResize.h"
#include "ui/graph/ComputationMonitor.h"
#include "ui/graph/FloatingParameters.h"
#include "ui/graph/FormulaTip.h"
#include "ui/graph/GraphFrame.h"
#include "ui/graph/GraphPaintBox.h"
#include "ui/graph/StickerLayer.h"
#include "ui/graph/ToolPalette.h"
#include "ui/graph/tools/NormalTool.h"
#include "ui/graph/tools/PenTool.h"
#include "ui/graph/tools/PlotTool.h"
#include "ui/graph/tools/ZoomTool.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>

namespace veltar {

namespace {

// The usual drawing area of a new drawing.
constexpr QSize kInitialAreaSize(800, 600);

} // namespace

// The toolContext_ callbacks use paintBox_, which is declared and initialised before toolContext_.
TGraphAreaForm::TGraphAreaForm(DocumentController& controller, QWidget* parent)
    : QMainWindow(parent), controller_(controller), paintBox_(new GraphPaintBox(controller, this)),
      palette_(new ToolPalette(this)), status_(new QStatusBar(this)),
      frame_(new GraphFrame(*palette_, *paintBox_, *status_, this)),
      toolContext_{controller, [this] { paintBox_->update(); }, [this](const QString& h) { showHint(h); },
                   [this](Qt::CursorShape shape) { paintBox_->setCursor(shape); }} {
    paintBox_->setAccessibleName(QStringLiteral("グラフ"));
    paintBox_->setMinimumSize(BoxSizeOfArea(kMinimumAreaSize));
    setCentralWidget(frame_);
    // The clock runs before any wheel event, since wheelAt and the settle timer both read its
    // elapsed time.
    clock_.start();
    wheelTimer_.setSingleShot(true);
    wheelTimer_.setInterval(kWheelSettleMs);
    // The single-shot timer fires kWheelSettleMs after the last notch restarted it. Settle
    // receives the clock's reading advanced by that same interval.
    connect(&wheelTimer_, &QTimer::timeout, this, [this] { settleWheel(clock_.elapsed() + kWheelSettleMs); });
    connect(paintBox_, &GraphPaintBox::resized, this, &TGraphAreaForm::GResize);
    connect(paintBox_, &GraphPaintBox::wheelTurned, this,
            [this](int delta, QPoint pos) { wheelAt(delta, pos, clock_.elapsed()); });
    connect(paintBox_, &GraphPaintBox::mouseMovedTo, this, &TGraphAreaForm::mouseMovedTo);
    connect(&controller_, &DocumentController::pictureReady, paintBox_, qOverload<>(&QWidget::update));
    connect(&controller_, &DocumentController::mouseModeChanged, this, &TGraphAreaForm::modeChanged);
    // After an area change, a hint panel that shows the area text is refilled with the new ranges;
    // an explicit hint stays.
    connect(&controller_, &DocumentController::documentChanged, this, [this](Changes what) {
        if (what.testFlag(Change::Area) && hintShowsArea_) showHint(QString());
    });
    buildTools();
    buildPalette();
    buildStatusBar();
    // These follow buildStatusBar because the monitor needs the hint label it creates.
    stickers_ = std::make_unique<StickerLayer>(controller_, *paintBox_);
    floatingParameters_ = std::make_unique<FloatingParameters>(controller_, *paintBox_);
    monitor_ = std::make_unique<ComputationMonitor>(controller_, *this, *hint_);
    // The callbacks dereference stickers_ when drawing, so they are registered after it exists.
    registerParticipants();
    // Runs after the tools and tip_ exist, because modeChanged calls leave() on every tool and
    // hides tip_.
    modeChanged(controller_.mouseMode());
    setcaption(QString());
    // The initial window gets the paint box for an 800 x 600 area plus the palette and status bar
    // heights.
    resize(BoxSizeOfArea(kInitialAreaSize) + QSize(0, frame_->chromeHeight()));
}

// The controller and the interval host keep callbacks that capture this window. Clearing them, and
// the paint box's tool pointer, keeps them from reaching members that are being destroyed.
TGraphAreaForm::~TGraphAreaForm() {
    auto& p = controller_.participants();
    p.drawOverlays = nullptr;
    p.drawStickers = nullptr;
    p.pointDragFlags = nullptr;
    p.mouseWorld = nullptr;
    IntervalHost().toolDown = nullptr;
    paintBox_->setTool(nullptr);
}

void TGraphAreaForm::buildTools() {
    normalTool_ = std::make_unique<NormalTool>(toolContext_, [this](QPoint pos) { openContextMenu(pos); });
    zoomTool_ = std::make_unique<ZoomTool>(toolContext_);
    penTool_ = std::make_unique<PenTool>(toolContext_, overlays_.pen());
    // The plot tool starts without a vertex picker; setVertexPicker replaces it.
    plotTool_ = std::make_unique<PlotTool>(toolContext_, nullptr);
}

void TGraphAreaForm::setNoteOpener(std::function<void()> open) {
    stickers_->setNoteOpener(std::move(open));
}

void TGraphAreaForm::setVertexPicker(VertexPicker* picker) {
    picker_ = picker;
    // The old plot tool is destroyed here. modeChanged points the paint box at the new one, which
    // the current mode may need.
    plotTool_ = std::make_unique<PlotTool>(toolContext_, picker);
    modeChanged(controller_.mouseMode());
}

// Three modes share the plot tool; Normal, and any value outside the switch, gets the normal tool.
GraphTool* TGraphAreaForm::toolFor(MouseMode mode) const {
    switch (mode) {
    case MouseMode::Zoom:
        return zoomTool_.get();
    case MouseMode::Pen:
        return penTool_.get();
    case MouseMode::BuildFigure:
    case MouseMode::PickVertices:
    case MouseMode::PlotPoints:
        return plotTool_.get();
    case MouseMode::Normal:
        break;
    }
    return normalTool_.get();
}

QAction* TGraphAreaForm::action(const QString& text) const {
    const auto it = actions_.find(text);
    return it == actions_.end() ? nullptr : it->second;
}

void TGraphAreaForm::buildStatusBar() {
    coordinates_ = new QLabel(this);
    hint_ = new QLabel(this);
    coordinates_->setAccessibleName(QStringLiteral("座標"));
    hint_->setAccessibleName(QStringLiteral("ヒント"));
    status_->setAccessibleName(QStringLiteral("ステータスバー"));
    status_->addWidget(coordinates_);
    status_->addWidget(hint_, 1);
    // The tip is a child of the paint box, so the box-coordinate positions from mouse moves place
    // it directly. It ignores the mouse so it never takes the moves it follows.
    tip_ = new QLabel(paintBox_);
    tip_->setAccessibleName(QStringLiteral("式の表示"));
    tip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip_->hide();
}

void TGraphAreaForm::registerParticipants() {
    auto& p = controller_.participants();
    p.drawOverlays = [this](ScaleT& plane, QPainter& painter) { overlays_.draw(plane, painter); };
    p.drawStickers = [this](ScaleT&, QPainter& painter) { stickers_->draw(painter); };
    // Every point slot allows hover and XY dragging, plus radius dragging.
    p.pointDragFlags = [](int slot) {
        return PointDragFlags{Dragable(drag::Hover | drag::XY, slot), Dragable(drag::Radius, slot)};
    };
    // Converts the last cursor position stored by showCoordinates into world coordinates.
    p.mouseWorld = [this] {
        ScaleT& plane = controller_.plane();
        return TpointE{plane.x.VtoWE(mouse_.x()), plane.y.VtoWE(mouse_.y())};
    };
}

void TGraphAreaForm::modeChanged(MouseMode mode) {
    // Every tool except the one for the new mode is told to leave; the new tool keeps its state.
    for (GraphTool* tool : {normalTool_.get(), zoomTool_.get(), penTool_.get(), plotTool_.get()})
        if (tool != toolFor(mode)) tool->leave();
    paintBox_->setTool(toolFor(mode));
    paintBox_->setCursor(mode == MouseMode::Normal ? Qt::CrossCursor : Qt::ArrowCursor);
    const std::pair<const char16_t*, MouseMode> buttons[] = {{u"拡大縮小", MouseMode::Zoom},
                                                             {u"フリーペン", MouseMode::Pen},
                                                             {u"点を打つ", MouseMode::PlotPoints}};
    // The three mode buttons show checked only for their own mode. A text with no action in the
    // palette is skipped.
    for (const auto& [text, buttonMode] : buttons)
        if (QAction* a = action(QString::fromUtf16(text))) a->setChecked(mode == buttonMode);
    // Plotting points is disabled while building a figure or picking vertices, because those modes
    // already use the plot tool.
    if (QAction* plot = action(QStringLiteral("点を打つ")))
        plot->setEnabled(mode != MouseMode::BuildFigure && mode != MouseMode::PickVertices);
    if (mode == MouseMode::Pen) palette_->showToolPage();
    tip_->hide();
    showHint(QString());
}

void TGraphAreaForm::mouseMovedTo(QPoint pos) {
    showCoordinates(pos);
    frame_->mouseAt(pos.y());
    showFormulaTip(pos);
}

void TGraphAreaForm::showFormulaTip(QPoint pos) {
    const QAction* tips = action(QStringLiteral("式の表示"));
    // A tip appears only when the tip button is checked, the mode is Normal and no mouse button is
    // held; any other case hides it.
    const bool idle =
        controller_.mouseMode() == MouseMode::Normal && QGuiApplication::mouseButtons() == Qt::NoButton;
    const TipObject object =
        tips && tips->isChecked() && idle ? FindTipObject(controller_.plane(), pos) : TipObject{};
    if (object.kind == TipObject::Kind::None) {
        tip_->hide();
        return;
    }
    tip_->setPixmap(QPixmap::fromImage(TipPicture(object)));
    tip_->adjustSize();
    // The tip sits kTipOffset pixels right of the cursor at the cursor's height. raise keeps it
    // above the paint box's other children.
    tip_->move(pos.x() + kTipOffset, pos.y());
    tip_->show();
    tip_->raise();
}

void TGraphAreaForm::showCoordinates(QPoint pos) {
    mouse_ = pos;
    ScaleT& plane = controller_.plane();
    // The text " (x,y)" is cut to 26 characters.
    const QString text = QStringLiteral(" (%1,%2)")
                             .arg(AxisDisplayText(plane.x, plane.x.VtoWE(pos.x())),
                                  AxisDisplayText(plane.y, plane.y.VtoWE(pos.y())));
    coordinates_->setText(text.left(26));
}

void TGraphAreaForm::showHint(const QString& hint) {
    if (!hint_) return;
    // An empty hint means the panel shows the area text; the documentChanged handler relies on
    // this flag.
    hintShowsArea_ = hint.isEmpty();
    if (!hint.isEmpty()) {
        // Carriage returns become spaces so a multi-line hint shows on one line.
        hint_->setText(QString(hint).replace(u'\r', u' '));
        return;
    }
    const AreaTexts& area = AreaStrings();
    hint_->setText(area.AreaStringX + QStringLiteral("  ") + area.AreaStringY);
}

void TGraphAreaForm::wheelAt(int delta, QPoint pos, qint64 nowMs) {
    // Positions are in paint box coordinates; notches outside the box are ignored.
    if (!QRect(QPoint(0, 0), paintBox_->size()).contains(pos)) return;
    // Each notch adds to the pending gesture and updates the preview rectangle. Restarting the
    // timer delays the area change until the wheel rests.
    wheel_.notch(controller_.plane(), delta, pos, nowMs);
    paintBox_->setPreview(wheel_.previewSource(controller_.plane()));
    wheelTimer_.start();
}

void TGraphAreaForm::settleWheel(qint64 nowMs) {
    // When WheelZoom declines to settle, the preview stays and the area is unchanged.
    if (!wheel_.settle(nowMs)) return;
    paintBox_->setPreview(QRectF());
    const WheelArea a = wheel_.area();
    controller_.setArea(a.xLow, a.yLow, a.xHigh, a.yHigh);
}

void TGraphAreaForm::openContextMenu(QPoint pos) {
    QMenu menu(this);
    ScaleT& plane = controller_.plane();
    // The world point under the click becomes the zoom centre, captured by value for each entry.
    const Extended px = plane.x.VtoWE(pos.x()), py = plane.y.VtoWE(pos.y());
    QMenu* zoom = menu.addMenu(QStringLiteral("表示領域の伸縮"));
    // "x2", for example, calls zoom(2, 2, px, py): both axes by the same factor about the clicked
    // point.
    const std::pair<const char*, double> factors[] = {{"x10", 10},   {"x5", 5},     {"x2", 2},
                                                      {"x1/2", 0.5}, {"x1/5", 0.2}, {"x1/10", 0.1}};
    for (const auto& [text, k] : factors)
        zoom->addAction(QString::fromLatin1(text), this,
                        [this, k = k, px, py] { controller_.zoom(k, k, px, py); });
    menu.addAction(QStringLiteral("点を打つ"), this,
                   [this] { controller_.setMouseMode(MouseMode::PlotPoints); });
    if (controller_.canUndoArea())
        menu.addAction(QStringLiteral("領域変更のUndo"), this, [this] { controller_.undoArea(); });
    if (controller_.canRedoArea())
        menu.addAction(QStringLiteral("領域変更のRedo"), this, [this] { controller_.redoArea(); });
    menu.addAction(QStringLiteral("画面コピー"), this, &TGraphAreaForm::copyRequested);
    menu.addSeparator();
    stickers_->addMenuEntries(menu);
    menu.exec(paintBox_->mapToGlobal(pos));
}

bool TGraphAreaForm::setBackgroundBytes(QByteArray bytes, QString subtype) {
    // NormalisePicture may rewrite the bytes and the subtype. When it fails, nothing is committed
    // and false is returned.
    if (!NormalisePicture(bytes, subtype)) return false;
    controller_.commit(Change::Presentation, [&](ChangeTracking& marks) {
        SetBackgroundPicture(bytes, subtype);
        TheDocument().BGStretchOn = true;
        marks.PresentationChangedNow();
        return true;
    });
    return true;
}

bool TGraphAreaForm::setBackgroundFile(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened and bytes that cannot be used show the same error.
    if (!file.open(QIODevice::ReadOnly) || !setBackgroundBytes(file.readAll(), QString())) {
        ShowMsg(QStringLiteral("画像を読み込めません"), MsgKind::Error, MsgButtons::Ok);
        return false;
    }
    return true;
}

void TGraphAreaForm::setBackgroundFromClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QImage image = data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
    // A clipboard without an image removes the background.
    if (image.isNull()) return clearBackground();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is re-encoded as PNG bytes, so the clipboard takes the same path as a file.
    image.save(&buffer, "PNG");
    setBackgroundBytes(bytes, QString());
}

void TGraphAreaForm::setBackgroundMode(int mode) {
    controller_.commit(Change::Presentation, [mode](ChangeTracking& marks) {
        TheDocument().options.BGMode = mode;
        TheDocument().BGStretchOn = true;
        marks.PresentationChangedNow();
        return true;
    });
}

void TGraphAreaForm::clearBackground() {
    controller_.commit(Change::Presentation, [](ChangeTracking& marks) {
        SetBackgroundPicture(QByteArray(), QString());
        marks.PresentationChangedNow();
        return true;
    });
}

void TGraphAreaForm::keyPressEvent(QKeyEvent* event) {
    // Escape returns to Normal mode whatever modifiers are held.
    if (event->key() == Qt::Key_Escape) {
        controller_.setMouseMode(MouseMode::Normal);
        return;
    }
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    if (!ctrl) return QMainWindow::keyPressEvent(event);
    // Each command acts once per press: repeats are ignored until the key is released.
    if (event->isAutoRepeat() || heldKey_ == event->key()) return;
    heldKey_ = event->key();
    // An unhandled Ctrl key also sets heldKey_, so its repeats are dropped until it is released.
    switch (event->key()) {
    case Qt::Key_M:
        controller_.setMouseMode(controller_.mouseMode() == MouseMode::Pen ? MouseMode::Normal
                                                                           : MouseMode::Pen);
        break;
    case Qt::Key_Z:
        controller_.undo();
        break;
    case Qt::Key_Y:
        controller_.redo();
        break;
    case Qt::Key_C:
        emit copyRequested();
        break;
    case Qt::Key_P:
        emit printRequested();
        break;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

void TGraphAreaForm::keyReleaseEvent(QKeyEvent* event) {
    // Only a real release of the held key re-arms the commands; auto-repeat releases leave it
    // held.
    if (!event->isAutoRepeat() && event->key() == heldKey_) heldKey_ = 0;
    QMainWindow::keyReleaseEvent(event);
}

void TGraphAreaForm::setcaption(const QString& projectPath) {
    const QString program = QStringLiteral("VELTAR");
    setWindowTitle(projectPath.isEmpty() ? program : program + QStringLiteral(" - ") + projectPath);
}

QWidget* TGraphAreaForm::paintBox() const {
    return paintBox_;
}

void TGraphAreaForm::GResize() {
    // AreaSizeOfBox turns the box size into the area size it shows.
    const bool resized = controller_.resizeDrawingArea(AreaSizeOfBox(paintBox_->size()));
    // The first size the box gets may be the plane's already; it still needs its first picture.
    if (!resized && controller_.drawCount() == 0) controller_.requestRedraw();
}

void TGraphAreaForm::ShowOpenedProject() {
    const Document& document = controller_.document();
    setcaption(document.ProjectPath);
    const QSize available = availableAreaSize();
    // The stored area is scaled to fit the space available on the screen before its size is
    // clamped.
    ScaleStoredArea(AreaFitFactor(available.width(), available.height()));
    const QSize area = ClampedAreaSize({document.xAxis.VHigh, document.yAxis.VHigh});
    controller_.setViewSize(area.width(), area.height());
    controller_.redrawNow();
    // The plane has the box's new size already, so the resize that follows keeps the stored ranges.
    fitWindowToArea(area);
}

QSize TGraphAreaForm::availableAreaSize() const {
    // frame is the window decoration, and chrome is everything inside the window besides the paint
    // box. For example, available 1920 x 1040, frame 16 x 39, chrome 0 x 70 and reserved width 300
    // give 1604 x 931, returned as 1603 x 930.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize chrome = size() - paintBox_->size();
    const QSize freeBox = screen()->availableGeometry().size() - frame - chrome - QSize(reservedWidth_, 0);
    return freeBox - QSize(1, 1); // the box is one pixel larger than the area it shows
}

void TGraphAreaForm::fitWindowToArea(QSize area) {
    // Keeps the chrome as it is and sizes the box to exactly fit the area.
    resize(size() - paintBox_->size() + BoxSizeOfArea(area));
}

} // namespace veltar
