#pragma once
// The association of ".vlt" project files with this program for the current
// user, the freedesktop way: the project MIME type in
// $XDG_DATA_HOME/mime/packages/, a desktop entry that opens files with this
// program in $XDG_DATA_HOME/applications/, and the entry made the default
// application of the type.  No widgets: the questions go through `confirm`.

#include <QString>

#include <functional>

namespace veltar {

inline constexpr char kProjectMimeType[] = "application/x-veltar-project";

struct AssociationFiles {
    QString mimePackage;  // .../mime/packages/veltar-project.xml
    QString desktopEntry; // .../applications/veltar.desktop
};

// The user's files under XDG_DATA_HOME (default ~/.local/share).
AssociationFiles UserAssociationFiles();
// Either file exists.
bool IsFileTypeRegistered();

// The desktop entry's Exec value for `program`, quoted when the path needs it.
QString DesktopExec(const QString& program);

// Writes both files for `program` (a full path), refreshes the MIME and
// desktop databases when their tools are present and makes the entry the
// type's default; false when a file cannot be written.
bool RegisterFileType(const QString& program);
// Deletes both files, refreshes the databases and drops the type's default.
void UnregisterFileType();

// The question asked before a change; true goes on.
using Confirm = std::function<bool(const QString& question)>;
inline const QString kRegisterQuestion = QStringLiteral("\".vlt\"ファイルをVELTARで開くようにします");
inline const QString kUnregisterQuestion = QStringLiteral("ファイルの関連付けを削除します");

// "ファイルの関連付け": asks, then registers `program`; false when cancelled or failed.
bool RegisterFileTypeCommand(const QString& program, const Confirm& confirm);
// "関連付けの解除": when something is registered, asks, then removes it;
// with nothing registered it does nothing and asks nothing.
void UnregisterFileTypeCommand(const Confirm& confirm);

} // namespace veltar
