#pragma once
// Shared set-up for script tests: a fresh engine, document slots and script
// set per test, and helpers to compile note texts.

#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineReset.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "script/CompileScripts.h"
#include "script/Macro.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// GoogleTest prints QStrings readably (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace veltar::testing {

inline QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline std::u16string U(const char* utf8) {
    return Q(utf8).toStdU16String();
}

// A note text from UTF-8 lines.
inline NoteLines Note(const std::vector<const char*>& lines) {
    NoteLines out;
    for (const char* line : lines) out.push_back(U(line));
    return out;
}

inline QStringList QLines(const std::vector<const char*>& lines) {
    QStringList out;
    for (const char* line : lines) out << Q(line);
    return out;
}

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        ResetEngine();
        Macro().init();
    }

    // Compiles the note text; the result's failures are the warning boxes.
    static ScriptsCompileResult Compile(const NoteLines& noteText) { return CompileScripts(noteText); }

    static const TMacroCommandsub& Block(int index) { return Macro().block[std::size_t(index)]; }

    // The message lines of the first failed block, or none.
    static QStringList Messages(const NoteLines& noteText) {
        ScriptsCompileResult result = CompileScripts(noteText);
        return result.failures.empty() ? QStringList() : result.failures.front().messages;
    }
};

} // namespace veltar::testing
