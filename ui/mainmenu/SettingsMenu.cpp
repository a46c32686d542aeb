/*
 * Adds the settings submenu. Its entries call the stored-defaults functions directly. The
 * association entries pass AskWarning, an OK/Cancel warning box, as their question callback, and
 * associate the running executable's path taken from QCoreApplication.
 */
#include "ui/mainmenu/SettingsMenu.h"

#include "ui/ShowMsg.h"
#include "ui/settings/FileAssociation.h"
#include "ui/settings/StoredSettings.h"

#include <QCoreApplication>
#include <QMenu>

namespace veltar {

namespace {

bool AskWarning(const QString& question) {
    return ShowMsg(question, MsgKind::Warning, MsgButtons::OkCancel);
}

} // namespace

void AddSettingsMenu(QMenu& menu) {
    QMenu* settings = menu.addMenu(QStringLiteral("環境設定"));
    // These connections have no context object, so they last until the actions themselves are
    // destroyed.
    QObject::connect(settings->addAction(QStringLiteral("既定値の初期化")), &QAction::triggered,
                     &InitialiseDefaults);
    QObject::connect(settings->addAction(QStringLiteral("今の状態を既定値に")), &QAction::triggered,
                     &SaveCurrentAsDefaults);
    QObject::connect(settings->addAction(QStringLiteral("ファイルの関連付け")), &QAction::triggered,
                     [] { RegisterFileTypeCommand(QCoreApplication::applicationFilePath(), AskWarning); });
    QObject::connect(settings->addAction(QStringLiteral("関連付けの解除")), &QAction::triggered,
                     [] { UnregisterFileTypeCommand(AskWarning); });
}

} // namespace veltar
