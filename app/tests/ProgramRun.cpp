/*
 * Starts a child program with the given arguments, environment and standard input, waits for it,
 * and gathers what it printed into a ProgramRun. Headless strips the display variables from the
 * environment so the child gets no display. Standard output is split into lines; standard error is
 * kept whole.
 */
#include "app/tests/ProgramRun.h"

#include <QProcess>
#include <QStringList>

namespace veltar::testing {

namespace {

std::vector<std::string> Lines(const QByteArray& text) {
    std::vector<std::string> lines;
    for (const QByteArray& line : text.split('\n')) lines.push_back(line.toStdString());
    // Splitting output that ends in a newline leaves an empty last piece, so dropping it makes
    // "a\nb\n" two lines, not three.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

} // namespace

QProcessEnvironment Headless() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    return environment;
}

ProgramRun RunProgram(const QString& program, const std::vector<std::string>& args, const std::string& input,
                      const QProcessEnvironment& environment) {
    QStringList arguments;
    for (const std::string& arg : args) arguments << QString::fromStdString(arg);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input.data(), qint64(input.size()));
    // Closing the write channel gives the child end-of-file, so a program that reads its input to
    // the end can finish.
    process.closeWriteChannel();
    ProgramRun run;
    // After a 60 s timeout or a crash, the run keeps status -1 and empty output and error.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.out = Lines(process.readAllStandardOutput());
    run.err = process.readAllStandardError().toStdString();
    run.status = process.exitCode();
    return run;
}

} // namespace veltar::testing
