#pragma once
// The main menu and the tool bar of the data panel: every entry with its
// caption and shortcut.  File, history, afterimage, parameter, view, options
// and settings entries are carried out here, and the note window opened; the
// entries of windows and outputs not yet in the program are present and
// disabled.

#include <QKeySequence>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace veltar {

class DataPanel;
class FileChooser;
class FileCommands;

class MainMenu : public QObject {
    Q_OBJECT

public:
    // Builds the menu bar and the tool bar of `panel`; `chooser` answers the
    // file dialogs and must outlive the menu.
    MainMenu(DataPanel& panel, FileChooser& chooser);

    FileCommands& files() const { return *files_; }
    // The entry with this caption (menus and tool bar), or nullptr.
    QAction* action(const QString& caption) const;
    // Closing `mainWindow` asks first when unsaved work would be lost, and
    // closes the panel with it.
    void guardClose(QWidget& mainWindow);

signals:
    // "閉じる": the program is asked to close.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildHelpMenu();
    void buildToolBar();
    void nameOverflowButtons();
    QAction* add(QMenu* menu, const QString& caption, const QKeySequence& keys = {});
    QAction* disabled(QMenu* menu, const QString& caption, const QKeySequence& keys = {});
    void updateHistories();
    void initialiseParameters();
    void showAbout();

    DataPanel& panel_;
    FileCommands* files_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QWidget* mainWindow_ = nullptr;
};

} // namespace veltar
