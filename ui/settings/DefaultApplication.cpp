/*
 * Sets or removes a MIME type's default application in the user's mimeapps.list. Setting tries
 * xdg-mime first and falls back to editing the file directly, while removing always edits the
 * file. The file is read as UTF-8 lines, and the type's entries are filtered out wherever they
 * stand. Writes go through QSaveFile, so a failed write leaves the old file in place.
 */
#include "ui/settings/DefaultApplication.h"

#include "ui/settings/ExternalTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace veltar {

namespace {

const QString kDefaultGroup = QStringLiteral("[Default Applications]");

QStringList ReadLines(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as an empty list, so the writer then builds the file from
    // nothing.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

bool WriteLines(const QString& path, QStringList lines) {
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    file.write((lines.join(u'\n') + u'\n').toUtf8());
    return file.commit();
}

bool IsEntryOf(const QString& line, const QString& mimeType) {
    // The '=' is part of the prefix, so the key must match exactly: for text/plain, a line
    // "text/plain2=..." is kept.
    return line.trimmed().startsWith(mimeType + u'=');
}

QStringList WithoutEntries(const QStringList& lines, const QString& mimeType) {
    QStringList kept;
    for (const QString& line : lines)
        if (!IsEntryOf(line, mimeType)) kept << line;
    return kept;
}

// The list's own writer for desktops without xdg-mime: the entry goes first
// into the default group, which is created when missing.
void WriteDefaultEntry(const QString& mimeType, const QString& desktopId) {
    const QString path = UserMimeAppsList();
    // The parent folder is created first, so the save can succeed on a fresh account.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Old entries are removed from every group before insertion, so the type ends up with exactly
    // one entry.
    QStringList lines = WithoutEntries(ReadLines(path), mimeType);
    qsizetype group = lines.indexOf(kDefaultGroup);
    if (group < 0) {
        // A blank line separates a new group from existing content.
        if (!lines.isEmpty() && !lines.last().isEmpty()) lines << QString();
        lines << kDefaultGroup;
        group = lines.size() - 1;
    }
    // The entry goes right after the group header, with the trailing semicolon the list format
    // uses.
    lines.insert(group + 1, mimeType + u'=' + desktopId + u';');
    WriteLines(path, lines);
}

} // namespace

QString UserMimeAppsList() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
}

void SetDefaultApplication(const QString& mimeType, const QString& desktopId) {
    // Any failure of xdg-mime, including its absence from the PATH, falls back to the direct
    // writer, whose result is not checked.
    if (!RunExternalTool("xdg-mime", {"default", desktopId, mimeType}))
        WriteDefaultEntry(mimeType, desktopId);
}

void DropDefaultApplication(const QString& mimeType) {
    const QString path = UserMimeAppsList();
    const QStringList lines = ReadLines(path);
    const QStringList kept = WithoutEntries(lines, mimeType);
    // Writes only when something was removed, so an absent file stays absent.
    if (kept.size() != lines.size()) WriteLines(path, kept);
}

} // namespace veltar
