/*
 * Associates project files with the program for the current user by copying a packaged MIME
 * package and desktop entry, embedded as Qt resources, into the XDG data folders. The desktop
 * entry's Exec line is rewritten for the given program. Registration writes the MIME package first
 * and stops at the first file that fails, then refreshes both databases and sets the default
 * application. Unregistering removes both files, refreshes the databases and drops the default,
 * and the command wrappers ask the Confirm callback before changing anything.
 */
#include "ui/settings/FileAssociation.h"

#include "ui/settings/DefaultApplication.h"
#include "ui/settings/ExternalTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace veltar {

namespace {

const QString kDesktopId = QStringLiteral("veltar.desktop");

QString DataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The packaged files, built into the program.
QByteArray PackagedFile(const QString& name) {
    QFile file(":/veltar/packaging/" + name);
    // A missing resource gives empty bytes, which WriteFile then refuses.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The packaged desktop entry, opening files with `program`.
QByteArray DesktopEntryFor(const QString& program) {
    QStringList lines = QString::fromUtf8(PackagedFile(kDesktopId)).split(u'\n');
    for (QString& line : lines)
        if (line.startsWith(QLatin1String("Exec="))) line = "Exec=" + DesktopExec(program) + " %f";
    return lines.join(u'\n').toUtf8();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    // Empty contents count as failure, so a missing resource never leaves an empty file behind.
    if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    // A short write fails, and the file replaces the old one only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void RefreshDatabases() {
    // The results are ignored, so absent tools do not make registration fail.
    RunExternalTool("update-mime-database", {DataHome() + "/mime"});
    RunExternalTool("update-desktop-database", {DataHome() + "/applications"});
}

bool NeedsQuoting(const QString& path) {
    // Any one of these characters in the path makes the Exec value quoted.
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    for (const QChar c : path)
        if (kReserved.contains(c)) return true;
    return false;
}

} // namespace

AssociationFiles UserAssociationFiles() {
    const QString home = DataHome();
    return {home + "/mime/packages/veltar-project.xml", home + "/applications/" + kDesktopId};
}

bool IsFileTypeRegistered() {
    const AssociationFiles files = UserAssociationFiles();
    return QFileInfo::exists(files.mimePackage) || QFileInfo::exists(files.desktopEntry);
}

QString DesktopExec(const QString& program) {
    // A literal percent sign is doubled so that it is not a field code.
    const QString path = QString(program).replace(u'%', QLatin1String("%%"));
    if (!NeedsQuoting(program)) return path;
    // Inside quotes ", `, $ and \ take a backslash; the entry's string
    // syntax then doubles every backslash.
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    // Traced: "/x y\z" needs quoting because of the space, its backslash becomes two at the escape
    // step, and this doubling makes four, giving "/x y\\\\z" in quotes.
    quoted.replace(u'\\', QLatin1String("\\\\"));
    return u'"' + quoted + u'"';
}

bool RegisterFileType(const QString& program) {
    const AssociationFiles files = UserAssociationFiles();
    if (!WriteFile(files.mimePackage, PackagedFile("veltar-project.xml"))) return false;
    if (!WriteFile(files.desktopEntry, DesktopEntryFor(program))) return false;
    RefreshDatabases();
    // Reached only after both files were written.
    SetDefaultApplication(kProjectMimeType, kDesktopId);
    return true;
}

void UnregisterFileType() {
    const AssociationFiles files = UserAssociationFiles();
    // Removal results are ignored, so files that are already absent are not an error.
    QFile::remove(files.mimePackage);
    QFile::remove(files.desktopEntry);
    RefreshDatabases();
    DropDefaultApplication(kProjectMimeType);
}

bool RegisterFileTypeCommand(const QString& program, const Confirm& confirm) {
    // Short-circuit evaluation means nothing is written when the answer is no.
    return confirm(kRegisterQuestion) && RegisterFileType(program);
}

void UnregisterFileTypeCommand(const Confirm& confirm) {
    // The registration check comes first, so no question is asked when neither file exists.
    if (IsFileTypeRegistered() && confirm(kUnregisterQuestion)) UnregisterFileType();
}

} // namespace veltar
