#pragma once
// The file commands of the main menu: new, open, open sample, save, save as
// and the question before unsaved work is dropped.  Messages go through the
// program's message box; the documents go through the controller.

#include <QObject>
#include <QString>

class QWidget;

namespace veltar {

class DocumentController;
class FileChooser;

class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(DocumentController& controller, FileChooser& chooser, QWidget* dialogParent);

    // "プロジェクトの初期化": asks "今のデータを消去します" when modified.
    void newProject();
    // "開く" and "サンプルを開く": the open dialog "プロジェクトを開く" on
    // the project's folder (the sample folder); asks before dropping
    // modified work that the histories hold.  True when a project was opened.
    bool openProject();
    bool openSample();
    // "上書き保存" (save as when the project has no name) and "名前をつけて保存".
    bool save();
    bool saveAs();
    // Asked before the program closes: true when it may close.
    bool mayClose();

signals:
    // A project was opened: the graph window fits it.
    void projectOpened();

private:
    bool openFrom(const QString& start);
    bool confirmDrop(bool evenWithoutHistory);
    bool workAtStake() const;

    DocumentController& controller_;
    FileChooser& chooser_;
    QWidget* dialogParent_;
};

} // namespace veltar
