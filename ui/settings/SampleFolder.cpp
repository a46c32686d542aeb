/*
 * Picks the sample folder: the installed share path beside the program, else the source-tree path
 * compiled in as VELTAR_SOURCE_SAMPLES, else the installed path even though it is missing.
 */
#include "ui/settings/SampleFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace veltar {

QString SampleFolderOf(const QString& programFolder) {
    const QString installed = QDir::cleanPath(programFolder + "/../share/veltar/samples");
    if (QFileInfo(installed).isDir()) return installed;
    const QString source = QStringLiteral(VELTAR_SOURCE_SAMPLES);
    return QFileInfo(source).isDir() ? source : installed;
}

QString SampleFolder() {
    return SampleFolderOf(QCoreApplication::applicationDirPath());
}

} // namespace veltar
