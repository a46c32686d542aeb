/*
 * Builds the data panel's menu bar and tool bar and wires each entry to FileCommands, the
 * DocumentController or the DataPanel. The Edit menu must be built before the tool bar, because
 * buildToolBar links its Undo and Redo buttons to the undo_ and redo_ entries. The controller's
 * history and document signals keep those two entries' enabled state in step with canUndo and
 * canRedo, and the tool bar buttons follow them. guardClose makes this object an event filter on
 * the main window, so every close goes through FileCommands::mayClose.
 */
#include "ui/mainmenu/MainMenu.h"

#include "plot/afterimages/Afterimages.h"
#include "plot/pipeline/ChangeTracking.h"
#include "ui/ShowMsg.h"
#include "ui/controller/DocumentController.h"
#include "ui/mainmenu/FileCommands.h"
#include "ui/mainmenu/SettingsMenu.h"
#include "ui/note/NoteWindow.h"
#include "ui/options/OptionsDialog.h"
#include "ui/panel/DataPanel.h"
#include "ui/panel/ParameterStepper.h"
#include "ui/settings/StoredSettings.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace veltar {

MainMenu::MainMenu(DataPanel& panel, FileChooser& chooser)
    : QObject(&panel), panel_(panel), files_(new FileCommands(panel.controller(), chooser, &panel)) {
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildHelpMenu();
    buildToolBar();
    // Runs after every bar is built, since it only names buttons that are already among the
    // panel's children.
    nameOverflowButtons();
    connect(&panel_.controller(), &DocumentController::historiesChanged, this, &MainMenu::updateHistories);
    connect(&panel_.controller(), &DocumentController::documentChanged, this, &MainMenu::updateHistories);
    // Sets the initial enabled state of Undo and Redo, since neither connected signal has fired
    // yet.
    updateHistories();
}

QAction* MainMenu::add(QMenu* menu, const QString& caption, const QKeySequence& keys) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(keys);
    return action;
}

// Used for entries whose work is not carried out here: they keep their caption and shortcut but
// cannot be chosen.
QAction* MainMenu::disabled(QMenu* menu, const QString& caption, const QKeySequence& keys) {
    QAction* action = add(menu, caption, keys);
    action->setEnabled(false);
    return action;
}

// Linear search over every QAction under the panel, menus and tool bar alike, returning the first
// whose text matches exactly. Captions that appear twice, such as "開く" in the File menu and on the
// tool bar, return whichever one findChildren lists first.
QAction* MainMenu::action(const QString& caption) const {
    for (QAction* candidate : panel_.findChildren<QAction*>())
        if (candidate->text() == caption) return candidate;
    return nullptr;
}

void MainMenu::buildFileMenu() {
    QMenu* file = panel_.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    connect(add(file, QStringLiteral("プロジェクトの初期化")), &QAction::triggered, files_,
            &FileCommands::newProject);
    connect(add(file, QStringLiteral("開く"), QKeySequence(Qt::CTRL | Qt::Key_O)), &QAction::triggered,
            files_, &FileCommands::openProject);
    connect(add(file, QStringLiteral("サンプルを開く")), &QAction::triggered, files_,
            &FileCommands::openSample);
    connect(add(file, QStringLiteral("名前をつけて保存")), &QAction::triggered, files_,
            &FileCommands::saveAs);
    connect(add(file, QStringLiteral("上書き保存"), QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered,
            files_, &FileCommands::save);
    file->addSeparator();
    disabled(file, QStringLiteral("画像の保存"));
    disabled(file, QStringLiteral("画像の連続保存"));
    disabled(file, QStringLiteral("音の保存"));
    file->addSeparator();
    disabled(file, QStringLiteral("プリンタ設定"));
    disabled(file, QStringLiteral("印刷"), QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    // Only emits closeRequested; guardClose connects that signal to the main window's close, so
    // until guardClose is called this entry does nothing.
    connect(add(file, QStringLiteral("閉じる")), &QAction::triggered, this, &MainMenu::closeRequested);
}

void MainMenu::buildEditMenu() {
    DocumentController& controller = panel_.controller();
    QMenu* edit = panel_.menuBar()->addMenu(QStringLiteral("編集(&E)"));
    // Kept as members so that updateHistories and the tool bar buttons can follow their enabled
    // state.
    undo_ = add(edit, QStringLiteral("元に戻す"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = add(edit, QStringLiteral("やり直し"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(undo_, &QAction::triggered, &controller, &DocumentController::undo);
    connect(redo_, &QAction::triggered, &controller, &DocumentController::redo);
    edit->addSeparator();
    connect(add(edit, QStringLiteral("ノートの編集")), &QAction::triggered, this,
            [&controller] { OpenNoteWindow(controller); });
    connect(add(edit, QStringLiteral("オプション")), &QAction::triggered, this,
            [this] { ShowOptionsDialog(panel_.controller(), &panel_); });
    AddSettingsMenu(*edit);
    edit->addSeparator();
    connect(add(edit, QStringLiteral("残像消去")), &QAction::triggered, this, [&controller] {
        // The clear goes through controller.apply as a change of kind Change::Afterimages, rather
        // than calling ClrAImage directly.
        controller.apply(Change::Afterimages, [&controller](ChangeTracking&) {
            ClrAImage(controller.plane(), false);
            return true;
        });
    });
    connect(add(edit, QStringLiteral("パラメータの初期化")), &QAction::triggered, this,
            &MainMenu::initialiseParameters);
}

void MainMenu::buildViewMenu() {
    QMenu* view = panel_.menuBar()->addMenu(QStringLiteral("表示(&V)"));
    // Unfolding also shows every tool bar of the panel, which is how a hidden main tool bar comes
    // back.
    connect(add(view, QStringLiteral("全パネル展開")), &QAction::triggered, this, [this] {
        panel_.unfoldAll();
        for (QToolBar* bar : panel_.findChildren<QToolBar*>()) bar->show();
    });
    connect(add(view, QStringLiteral("全データ再表示")), &QAction::triggered, &panel_,
            &DataPanel::showAllRows);
    connect(add(view, QStringLiteral("再描画")), &QAction::triggered, this,
            [this] { panel_.controller().redrawNow(true); });
    QAction* hints = add(view, QStringLiteral("ヒント表示"));
    hints->setCheckable(true);
    hints->setChecked(panel_.hints());
    // This is a two-way link: the check sets the panel's hints, and hintsChanged updates the
    // check. QAction emits toggled only when its state actually changes, which keeps the menu side
    // from looping.
    connect(hints, &QAction::toggled, &panel_, &DataPanel::setHints);
    connect(&panel_, &DataPanel::hintsChanged, hints, &QAction::setChecked);
    QMenu* magnification = view->addMenu(QStringLiteral("拡大表示"));
    // The group makes the five percentages exclusive. The entry equal to presentationPercent
    // starts checked, and none is checked if the panel reports any other value.
    auto* choices = new QActionGroup(magnification);
    for (const int percent : {100, 125, 150, 175, 200}) {
        QAction* choice = add(magnification, QStringLiteral("%1%").arg(percent));
        choice->setCheckable(true);
        choice->setChecked(percent == panel_.presentationPercent());
        choices->addAction(choice);
        // percent is captured by value, so each entry sets its own magnification.
        connect(choice, &QAction::triggered, this, [this, percent] { panel_.setPresentation(percent); });
    }
    QAction* translucent = add(view, QStringLiteral("データパネルの半透明化"));
    translucent->setCheckable(true);
    // The translucency check always starts unchecked; it is not read from the panel.
    connect(translucent, &QAction::toggled, &panel_, &DataPanel::setTranslucent);
}

void MainMenu::buildHelpMenu() {
    QMenu* help = panel_.menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    disabled(help, QStringLiteral("PDFマニュアル"));
    connect(add(help, QStringLiteral("バージョン")), &QAction::triggered, this, &MainMenu::showAbout);
}

void MainMenu::buildToolBar() {
    QToolBar* bar = panel_.addToolBar(QStringLiteral("ツールバー"));
    bar->setObjectName(QStringLiteral("MainToolBar"));
    // Shown or hidden as the program was closed; the user hides it from the
    // panel's context menu and "全パネル展開" shows it again.
    bar->setVisible(StoredWindowState().ToolbarVisible);
    // Every show or hide of the bar, including one from the panel's context menu, is written back
    // to the stored window state.
    connect(bar->toggleViewAction(), &QAction::toggled, this,
            [](bool shown) { StoredWindowState().ToolbarVisible = shown; });
    QStyle* style = panel_.style();
    // Helper for tool bar buttons. A disabled button is never connected, so the empty slots given
    // for the print and stop buttons never run.
    const auto tool = [&](QStyle::StandardPixmap icon, const QString& caption, auto slot,
                          bool enabled = true) {
        QAction* action = bar->addAction(style->standardIcon(icon), caption);
        action->setEnabled(enabled);
        if (enabled) connect(action, &QAction::triggered, this, slot);
        return action;
    };
    tool(QStyle::SP_FileIcon, QStringLiteral("新規"), [this] { files_->newProject(); });
    tool(QStyle::SP_DialogOpenButton, QStringLiteral("開く"), [this] { files_->openProject(); });
    tool(QStyle::SP_DialogSaveButton, QStringLiteral("保存"), [this] { files_->save(); });
    QAction* undo =
        tool(QStyle::SP_ArrowBack, QStringLiteral("Undo"), [this] { panel_.controller().undo(); });
    QAction* redo =
        tool(QStyle::SP_ArrowForward, QStringLiteral("Redo"), [this] { panel_.controller().redo(); });
    // The tool bar buttons mirror the menu entries rather than querying the controller. The
    // constructor's updateHistories call comes after these connections, so the buttons start in
    // step with the menu.
    connect(undo_, &QAction::enabledChanged, undo, &QAction::setEnabled);
    connect(redo_, &QAction::enabledChanged, redo, &QAction::setEnabled);
    tool(
        QStyle::SP_ComputerIcon, QStringLiteral("印刷"), [] {}, false);
    // Every entry of the copy menu is disabled, and the button that opens it is disabled as well.
    auto* copyMenu = new QMenu(&panel_);
    for (const char16_t* caption :
         {u"グラフ(画面ｷｬﾌﾟﾁｬｰ)", u"グラフ(高品位カラー)", u"グラフ(高品位B/W)", u"VELTAR全体"})
        disabled(copyMenu, QString::fromUtf16(caption));
    auto* copy = new QToolButton(bar);
    copy->setText(QStringLiteral("画面コピー"));
    copy->setAccessibleName(QStringLiteral("画面コピー"));
    copy->setMenu(copyMenu);
    copy->setPopupMode(QToolButton::InstantPopup);
    copy->setEnabled(false);
    bar->addWidget(copy);
    tool(
        QStyle::SP_MediaStop, QStringLiteral("保存の停止"), [] {}, false);
}

void MainMenu::guardClose(QWidget& mainWindow) {
    // Remembered so that eventFilter reacts only to this window's close events.
    mainWindow_ = &mainWindow;
    mainWindow.installEventFilter(this);
    connect(this, &MainMenu::closeRequested, &mainWindow, &QWidget::close);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    // Returning false passes every other event on unchanged.
    if (watched != mainWindow_ || event->type() != QEvent::Close) return false;
    if (!files_->mayClose()) {
        // Ignoring the close event and consuming it keeps the window open.
        event->ignore();
        return true;
    }
    // When closing is allowed, the panel closes along with the window, and returning false lets
    // the main window carry out its own close.
    panel_.close();
    return false;
}

void MainMenu::nameOverflowButtons() {
    // Qt's buttons for entries that do not fit carry only a glyph.
    for (QToolButton* button : panel_.findChildren<QToolButton*>())
        if (button->objectName() == QStringLiteral("qt_menubar_ext_button") ||
            button->objectName() == QStringLiteral("qt_toolbar_ext_button"))
            button->setAccessibleName(QStringLiteral("その他"));
}

void MainMenu::updateHistories() {
    // Called from the constructor and whenever the controller emits historiesChanged or
    // documentChanged.
    undo_->setEnabled(panel_.controller().canUndo());
    redo_->setEnabled(panel_.controller().canRedo());
}

void MainMenu::initialiseParameters() {
    // The beep accompanies the question, and the parameters change only when the user answers OK.
    QApplication::beep();
    if (ShowMsg(QStringLiteral("すべてのパラメータを初期化します"), MsgKind::Notice, MsgButtons::OkCancel))
        InitialiseParameters(panel_.controller());
}

void MainMenu::showAbout() {
    // The Qt version is read from qVersion at run time, so it shows the library actually loaded.
    QMessageBox::about(&panel_, QStringLiteral("バージョン"),
                       QStringLiteral("VELTAR\n学校数学のためのグラフ描画ソフト\nQt %1")
                           .arg(QString::fromLatin1(qVersion())));
}

} // namespace veltar
