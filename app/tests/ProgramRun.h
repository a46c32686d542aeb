#pragma once
// Runs the built program (or another program) and collects what it printed.

#include <QProcessEnvironment>
#include <QString>

#include <string>
#include <vector>

namespace veltar::testing {

struct ProgramRun {
    std::vector<std::string> out; // lines of standard output
    std::string err;
    int status = -1; // -1 when the program did not finish normally within 60 s
};

// The environment without any display: the command-line modes must not need one.
QProcessEnvironment Headless();

// Runs `program` with `args` (UTF-8), writing `input` to its standard input.
ProgramRun RunProgram(const QString& program, const std::vector<std::string>& args,
                      const std::string& input = {},
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Runs the program under test.
inline ProgramRun
RunVeltar(const std::vector<std::string>& args, const std::string& input = {},
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return RunProgram(QStringLiteral(VELTAR_PROGRAM), args, input, environment);
}

} // namespace veltar::testing
