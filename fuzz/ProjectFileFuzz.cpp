// libFuzzer target: arbitrary bytes as a project file.  The bytes go through
// the whole loading path (encoding and version checks, the background
// picture, the document reader, compiling every expression).  A document that
// was read is written, read back and written again: the two texts must be
// equal.  Bytes that begin like an afterimage file go to the afterimage
// reader instead; what it kept is written and read until the bytes settle
// (the first rewrite may still change: undefined points read back as the
// initial frame has them).  Nothing may crash, hang or trip a sanitizer.

#include "document/AfterimageFile.h"
#include "document/Document.h"
#include "document/DocumentReset.h"
#include "document/DocumentText.h"
#include "document/ProjectFile.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace veltar;

// Linked pictures are looked for here; the folder does not exist, so only
// absolute names in the input reach the file system.
const QString kNoFolder = QStringLiteral("/nonexistent/veltar-fuzz");

// Names the first line where two writes differ, so that a failure in a log
// says what went wrong and not only where.
[[noreturn]] void FailOnDifference(const TextLines& first, const TextLines& second) {
    const std::size_t count = std::max(first.size(), second.size());
    for (std::size_t line = 0; line < count; ++line) {
        const QString a =
            line < first.size() ? QString::fromStdU16String(first[line]) : QStringLiteral("(none)");
        const QString b =
            line < second.size() ? QString::fromStdU16String(second[line]) : QStringLiteral("(none)");
        if (a == b) continue;
        std::fprintf(stderr, "rewritten text differs at line %zu\nfirst:  \"%s\"\nsecond: \"%s\"\n", line,
                     a.toUtf8().constData(), b.toUtf8().constData());
        break;
    }
    std::abort();
}

bool SameLines(const TstringData& first, const TstringData& second) {
    if (first.Count() != second.Count()) return false;
    for (int line = 0; line < first.Count(); ++line)
        if (first.Get(line) != second.Get(line)) return false;
    return true;
}

void CheckRoundTrip() {
    TstringData first;
    WriteDocument(first);
    if (!ReadDocument(first).ok) std::abort();
    TstringData second;
    WriteDocument(second);
    if (!SameLines(first, second)) FailOnDifference(first.Lines(), second.Lines());
}

bool IsAfterimageData(const QByteArray& bytes) {
    return bytes.startsWith(QByteArray("\x0EVeltar/vla"));
}

void CheckAfterimageRoundTrip(const QByteArray& bytes) {
    ReadAfterimageData(bytes);
    ReadAfterimageData(AfterimageData());
    const QByteArray settled = AfterimageData();
    if (!ReadAfterimageData(settled).messages.empty() || AfterimageData() != settled) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ResetDocumentLayer();
    return 0;
}

// Each input ends with the reset that gives the next one a new drawing.  An
// input thus frees what it allocated: libFuzzer runs an input a second time
// and looks for leaks whenever it ends with more allocations than frees, so
// a document left for the next input to free would cost a second run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (IsAfterimageData(bytes))
        CheckAfterimageRoundTrip(bytes);
    else if (LoadProjectData(bytes, kNoFolder).ok)
        CheckRoundTrip();
    ResetDocumentLayer();
    return 0;
}
