/*
 * Carries out the file entries of the main menu. Each command asks the FileChooser for a path,
 * hands the work to the DocumentController, and shows the returned FileResult's messages. Before a
 * document is replaced or the program closes, workAtStake and confirmDrop decide whether the user
 * must be asked. openProject and openSample share openFrom, which emits projectOpened only when
 * the controller reports success.
 */
#include "ui/mainmenu/FileCommands.h"

#include <QWidget>

#include "document/Document.h"
#include "ui/FileMessageBox.h"
#include "ui/ShowMsg.h"
#include "ui/controller/DocumentController.h"
#include "ui/mainmenu/FileChooser.h"
#include "ui/settings/SampleFolder.h"

#include <QDir>
#include <QFileInfo>

namespace veltar {

namespace {

const QString kDropQuestion = QStringLiteral("今のデータを消去します");

} // namespace

FileCommands::FileCommands(DocumentController& controller, FileChooser& chooser, QWidget* dialogParent)
    : QObject(dialogParent), controller_(controller), chooser_(chooser), dialogParent_(dialogParent) {}

bool FileCommands::workAtStake() const {
    // Being modified is not enough: the change must also be held by the undo or the area-undo
    // history, so a modified document with both histories empty is dropped without a question.
    return controller_.isModified() && (controller_.canUndo() || controller_.canUndoArea());
}

bool FileCommands::confirmDrop(bool evenWithoutHistory) {
    // A new project asks on any modification, while opening asks only when workAtStake also holds.
    const bool ask = evenWithoutHistory ? controller_.isModified() : workAtStake();
    return !ask || ShowMsg(kDropQuestion, MsgKind::Warning, MsgButtons::OkCancel);
}

void FileCommands::newProject() {
    if (!confirmDrop(true)) return;
    controller_.newDocument();
}

bool FileCommands::openProject() {
    const QString path = controller_.document().ProjectPath;
    // With no project path the dialog starts in the home folder; otherwise it starts at the path
    // with ".vlt" appended.
    return openFrom(path.isEmpty() ? QDir::homePath() : path + QStringLiteral(".vlt"));
}

bool FileCommands::openSample() {
    return openFrom(QDir::cleanPath(SampleFolder()));
}

bool FileCommands::openFrom(const QString& start) {
    const QString file =
        chooser_.openFileName(dialogParent_, QStringLiteral("プロジェクトを開く"), start, ProjectFilter());
    // The question comes after the dialog, so cancelling the dialog never asks, and a refused
    // question returns false without touching the document.
    if (file.isEmpty() || !confirmDrop(false)) return false;
    const FileResult result = controller_.openProject(file);
    ShowFileMessages(result);
    if (result.ok) emit projectOpened();
    return result.ok;
}

bool FileCommands::save() {
    // An unnamed project has no file to overwrite, so it goes through the save-as dialog instead.
    if (controller_.document().ProjectPath.isEmpty()) return saveAs();
    const FileResult result = controller_.saveProject();
    ShowFileMessages(result);
    return result.ok;
}

bool FileCommands::saveAs() {
    const QString path = controller_.document().ProjectPath;
    const QString start = path.isEmpty() ? QDir::homePath() : path + QStringLiteral(".vlt");
    const QString file =
        chooser_.saveFileName(dialogParent_, QStringLiteral("プロジェクトの保存"), start, ProjectFilter());
    if (file.isEmpty()) return false;
    const FileResult result = controller_.saveProjectAs(file);
    ShowFileMessages(result);
    return result.ok;
}

bool FileCommands::mayClose() {
    return !workAtStake() || ShowMsg(QStringLiteral("このまま終了してもよろしいですか"), MsgKind::Warning,
                                     MsgButtons::OkCancel);
}

} // namespace veltar
