/*
 * Builds the path from the executable's folder, one level up.
 */
#include "ui/panel/SampleFolder.h"

#include <QCoreApplication>

namespace veltar {

QString SampleFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/veltar/samples");
}

} // namespace veltar
