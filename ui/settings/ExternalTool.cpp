#include "ui/settings/ExternalTool.h"

#include <QProcess>
#include <QStandardPaths>

namespace veltar {

namespace {

constexpr int kToolTimeoutMs = 30000;

} // namespace

bool RunExternalTool(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return false;
    QProcess process;
    // The tools' reports (warnings about other users' files) are not ours to show.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace veltar
