/*
 * Gives each document test a fresh drawing by resetting the document layer in both SetUp and
 * TearDown, and supplies the text helpers the tests use to compare and report. Text moves between
 * UTF-8, which assertions and failure messages use, and the UTF-16 the document holds. Fixture
 * files come from the VELTAR_DOCUMENT_TEST_DATA directory: as raw bytes, as decoded lines, or
 * loaded as a project. WrittenLines serialises the current document so tests can compare it with
 * other text. SameLines names the first line that differs. A fixture file that cannot be opened
 * gives empty bytes rather than an error.
 */
#pragma once
// Shared set-up for document tests: a new drawing per test (engine settings,
// evaluator state, the document and the default hooks), and text helpers.

#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/DocumentReset.h"
#include "document/DocumentText.h"
#include "document/ProjectFile.h"
#include "document/TextCodec.h"
#include "engine/evaluation/DocumentSlots.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace veltar::testing {

inline std::u16string U16(const char* utf8) {
    return QString::fromUtf8(utf8).toStdU16String();
}
// char16_t and QChar are both 16-bit units, so the data is reinterpreted in place and converted to
// UTF-8 for gtest messages.
inline std::string U8(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())).toStdString();
}

inline QString DataPath(const char* name) {
    // The directory comes from a compile-time macro. An empty name yields the directory with a
    // trailing slash, which LoadFixture passes as the base path.
    return QStringLiteral(VELTAR_DOCUMENT_TEST_DATA "/") + name;
}

inline QByteArray FixtureBytes(const char* name) {
    QFile file(DataPath(name));
    // A file that does not open gives an empty array, so a missing fixture shows up as an empty
    // text rather than a thrown error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline std::vector<std::string> Utf8Lines(const TextLines& lines) {
    std::vector<std::string> out;
    for (const std::u16string& line : lines) out.push_back(U8(line));
    return out;
}

// The lines of a fixture file as its encoding gives them.
inline std::vector<std::string> FixtureLines(const char* name) {
    const QByteArray bytes = FixtureBytes(name);
    // Falls back to UTF-8 when DetectEncoding recognises no encoding.
    return Utf8Lines(DecodeLines(bytes, DetectEncoding(bytes).value_or(TextEncoding::Utf8)));
}

// The document text of the current document.
inline std::vector<std::string> WrittenLines() {
    TstringData text;
    WriteDocument(text);
    return Utf8Lines(text.Lines());
}

// Equal texts; otherwise a failure naming the first line that differs.
inline ::testing::AssertionResult SameLines(const std::vector<std::string>& actual,
                                            const std::vector<std::string>& expected) {
    // Compares the shared prefix first, so a differing line inside it is reported before any
    // difference in length.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure()
                   << "line " << i << ": \"" << actual[i] << "\" instead of \"" << expected[i] << "\"";
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " lines instead of " << expected.size();
    return ::testing::AssertionSuccess();
}

inline FileResult LoadFixture(const char* name) {
    return LoadProjectData(FixtureBytes(name), DataPath(""));
}

inline std::vector<std::string> MessageTexts(const FileResult& result) {
    std::vector<std::string> texts;
    for (const FileMessage& message : result.messages) texts.push_back(message.text.toStdString());
    return texts;
}

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override { NewDrawing(); }
    // Resetting again after each test keeps a test's changes, hooks included, out of whatever runs
    // next, even tests that do not use this fixture.
    void TearDown() override { NewDrawing(); }

    static void NewDrawing() { ResetDocumentLayer(); }
};

} // namespace veltar::testing
