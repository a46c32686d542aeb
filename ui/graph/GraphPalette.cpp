// The tool palette of the graph window: its four bars and what their
// buttons do.
#include "document/Document.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"
#include "ui/graph/GraphAreaForm.h"
#include "ui/graph/GraphFrame.h"
#include "ui/graph/TickSpacing.h"
#include "ui/graph/ToolPalette.h"
#include "ui/integral/IntegralWindow.h"
#include "ui/settings/StoredSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace veltar {

namespace {

// The '\r' becomes a line break when addAction sets the tooltip.
const QString kTickHint = QStringLiteral("クリック：目盛幅\rShift+クリック：数値の間隔");

// The number spacing changes with Shift, Ctrl or the secondary button.
bool NumberSpacingWanted() {
    // Reads the keys and buttons at the moment of the click, not from the triggering event.
    const Qt::KeyboardModifiers keys = QApplication::keyboardModifiers();
    return keys.testFlag(Qt::ShiftModifier) || keys.testFlag(Qt::ControlModifier) ||
           QApplication::mouseButtons().testFlag(Qt::RightButton);
}

} // namespace

// Each action is stored in actions_ under its text, so action(text) can find it later; a second
// action with the same text replaces the first in the map.
QAction* TGraphAreaForm::addAction(QToolBar* bar, const QString& text, const QString& hint) {
    QAction* a = bar->addAction(text);
    if (!hint.isEmpty()) a->setToolTip(QString(hint).replace(u'\r', u'\n'));
    actions_[text] = a;
    return a;
}

// Checking the action sets its mouse mode; unchecking it returns the controller to
// MouseMode::Normal.
QAction* TGraphAreaForm::addModeAction(QToolBar* bar, const QString& text, MouseMode mode) {
    QAction* a = addAction(bar, text);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this,
            [this, mode](bool on) { controller_.setMouseMode(on ? mode : MouseMode::Normal); });
    return a;
}

void TGraphAreaForm::buildPalette() {
    buildAreaBar();
    buildScaleBar();
    buildBackgroundBar();
    buildToolsBar();
    buildPaletteMenu();
}

void TGraphAreaForm::buildAreaBar() {
    QToolBar* bar = palette_->bar(ToolPalette::Bar::Area);
    addModeAction(bar, QStringLiteral("拡大縮小"), MouseMode::Zoom);
    QAction* undo = addAction(bar, QStringLiteral("領域変更のUndo"));
    QAction* redo = addAction(bar, QStringLiteral("領域変更のRedo"));
    connect(undo, &QAction::triggered, this, [this] { controller_.undoArea(); });
    connect(redo, &QAction::triggered, this, [this] { controller_.redoArea(); });
    // Run once now and again on every history change, so the undo and redo buttons follow the
    // controller's area history.
    auto enable = [this, undo, redo] {
        undo->setEnabled(controller_.canUndoArea());
        redo->setEnabled(controller_.canRedoArea());
    };
    connect(&controller_, &DocumentController::historiesChanged, this, enable);
    enable();
}

// The modifier state is read here, so every tick button and menu entry gets the same rule. The
// step runs inside the controller's edit as a Presentation change.
void TGraphAreaForm::stepTicks(TickStep step) {
    step.numberSpacing = NumberSpacingWanted();
    controller_.apply(Change::Presentation, [&](ChangeTracking& marks) {
        StepTickSpacing(controller_.plane(), marks, step);
        return true;
    });
}

void TGraphAreaForm::addTickButton(QToolBar* bar, const QString& text, bool narrower) {
    QAction* both = addAction(bar, text, kTickHint);
    // A plain click steps both axes; the menu entries build TickStep as {narrower, xAxis, yAxis}
    // to step one axis only.
    connect(both, &QAction::triggered, this, [this, narrower] { stepTicks({narrower, true, true}); });
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("x-目盛幅"), this, [this, narrower] {
        stepTicks({narrower, true, false});
    });
    menu->addAction(QStringLiteral("y-目盛幅"), this, [this, narrower] {
        stepTicks({narrower, false, true});
    });
    both->setMenu(menu);
    // MenuButtonPopup keeps the click on the button and puts the menu on its arrow.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(both)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

void TGraphAreaForm::buildScaleBar() {
    QToolBar* bar = palette_->bar(ToolPalette::Bar::Scale);
    addTickButton(bar, QStringLiteral("目盛を細かく"), true);
    addTickButton(bar, QStringLiteral("目盛を粗く"), false);
    QAction* snap = addAction(bar, QStringLiteral("目盛に吸着"), QStringLiteral("格子点固定"));
    snap->setCheckable(true);
    // The flag is written straight into the plane, without going through controller_.apply.
    connect(snap, &QAction::toggled, this, [this](bool on) { controller_.plane().ScaleOn = on; });
}

void TGraphAreaForm::buildBackgroundBar() {
    QToolBar* bar = palette_->bar(ToolPalette::Bar::Background);
    connect(addAction(bar, QStringLiteral("背景画像")), &QAction::triggered, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QStringLiteral("画像を開く"), QString(),
            QStringLiteral("PNG,Jpeg,Jpg,Gif,bmp,EMF,WMF (*.png *.jpeg *.jpg *.gif *.bmp *.emf *.wmf)"));
        if (!file.isEmpty()) setBackgroundFile(file);
    });
    connect(addAction(bar, QStringLiteral("クリップボードから")), &QAction::triggered, this,
            &TGraphAreaForm::setBackgroundFromClipboard);
    connect(addAction(bar, QStringLiteral("背景なし")), &QAction::triggered, this,
            &TGraphAreaForm::clearBackground);
    QAction* modes = addAction(bar, QStringLiteral("表示方法"));
    auto* menu = new QMenu(this);
    // The group makes the three display modes exclusive; mode numbers 1, 2 and 3 are passed to
    // setBackgroundMode.
    auto* group = new QActionGroup(menu);
    const std::pair<const char16_t*, int> entries[] = {
        {u"幅を揃える", 1}, {u"高さを揃える", 2}, {u"画面全体に引き伸ばす", 3}};
    for (const auto& [text, mode] : entries) {
        QAction* entry =
            menu->addAction(QString::fromUtf16(text), this, [this, mode = mode] { setBackgroundMode(mode); });
        entry->setCheckable(true);
        group->addAction(entry);
        actions_[QString::fromUtf16(text)] = entry;
    }
    modes->setMenu(menu);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(modes)))
        button->setPopupMode(QToolButton::InstantPopup);
    // Any BGMode other than 1 or 2 checks the stretch entry: for example, 0 or 3 both show
    // "画面全体に引き伸ばす".
    auto showMode = [this] {
        const int mode = TheDocument().options.BGMode;
        for (const auto& [text, m] : {std::pair{u"幅を揃える", 1}, {u"高さを揃える", 2}})
            action(QString::fromUtf16(text))->setChecked(mode == m);
        action(QStringLiteral("画面全体に引き伸ばす"))->setChecked(mode != 1 && mode != 2);
    };
    connect(&controller_, &DocumentController::documentChanged, this, showMode);
    connect(&controller_, &DocumentController::documentReplaced, this, showMode);
    showMode();
}

void TGraphAreaForm::buildToolsBar() {
    QToolBar* bar = palette_->bar(ToolPalette::Bar::Tools);
    addModeAction(bar, QStringLiteral("フリーペン"), MouseMode::Pen);
    connect(addAction(bar, QStringLiteral("ペンの消去")), &QAction::triggered, this, [this] {
        // The strokes are cleared, then redrawNow(true) repaints, so the strokes leave the picture
        // at once.
        overlays_.pen().init();
        controller_.redrawNow(true);
    });
    addModeAction(bar, QStringLiteral("点を打つ"), MouseMode::PlotPoints);
    QAction* curve = addAction(bar, QStringLiteral("曲線に吸着"), QStringLiteral("曲線上:Alt+Drag"));
    curve->setCheckable(true);
    connect(curve, &QAction::toggled, this, [this](bool on) { controller_.plane().curveon = on; });
    QAction* tips = addAction(bar, QStringLiteral("式の表示"), QStringLiteral("マウスの下の式を表示"));
    tips->setCheckable(true);
    connect(tips, &QAction::toggled, this, [this](bool on) {
        // Turning the option off hides a tip that is already showing; turning it on changes
        // nothing here.
        if (!on) tip_->hide();
    });
    // The definite-integral window; down while it is open.  The open window
    // shows the interval on the graph and makes its ends draggable.
    QAction* integral = addAction(bar, QStringLiteral("定積分"), QStringLiteral("定積分"));
    integral->setCheckable(true);
    connect(integral, &QAction::triggered, this, [this, integral] {
        // ToggleIntegralWindow returns the open window, or null when none is open; the button's
        // checked state follows that result.
        TFormIvalue* window = ToggleIntegralWindow(controller_, this);
        integral->setChecked(window != nullptr);
        if (window)
            connect(window, &QObject::destroyed, integral, [integral] { integral->setChecked(false); });
        controller_.redrawNow(true);
    });
}

void TGraphAreaForm::buildPaletteMenu() {
    palette_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(this);
    auto* group = new QActionGroup(menu);
    QAction* hide = menu->addAction(QStringLiteral("自動的に隠す"));
    QAction* keep = menu->addAction(QStringLiteral("常に表示する"));
    for (QAction* a : {hide, keep}) {
        a->setCheckable(true);
        group->addAction(a);
        actions_[a->text()] = a;
    }
    connect(hide, &QAction::triggered, this, [this] { setPaletteAutoHide(true); });
    connect(keep, &QAction::triggered, this, [this] { setPaletteAutoHide(false); });
    connect(palette_, &QWidget::customContextMenuRequested, this,
            [this, menu](QPoint pos) { menu->popup(palette_->mapToGlobal(pos)); });
    // The stored setting chooses the initial auto-hide state and the checked menu entry.
    setPaletteAutoHide(StoredWindowState().ControlPalette);
}

void TGraphAreaForm::setPaletteAutoHide(bool on) {
    // Stored first, so the choice persists, then mirrored into both menu entries and the frame.
    StoredWindowState().ControlPalette = on;
    action(QStringLiteral("自動的に隠す"))->setChecked(on);
    action(QStringLiteral("常に表示する"))->setChecked(!on);
    frame_->setAutoHide(on);
}

} // namespace veltar
