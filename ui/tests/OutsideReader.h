#pragma once
// Runs programs that no one here wrote (ImageMagick, librsvg, poppler, sox,
// emf2svg) to read the files the program writes.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace veltar::testing {

// True when `program` is on the PATH.
inline bool HasProgram(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

struct ReaderRun {
    int exitCode = -1;
    QString out;
};

// Runs `program` with `arguments` and returns its exit code and standard output.
inline ReaderRun RunReader(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ReaderRun run;
    if (!process.waitForFinished(60000)) return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

} // namespace veltar::testing
