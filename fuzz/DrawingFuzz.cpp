// libFuzzer target: the whole path of a user's project file.  The bytes are
// read as the program opens a project (encoding, version, background picture,
// every section, compiling every expression), the drawing is drawn with all
// its layers onto a small area, and the document and the afterimages it
// recorded are written back and read again.  Nothing may crash, hang or
// trip a sanitizer.
//
// Qt and the coordinate plane are set up once per process; the evaluations
// of one input are bounded by its budget (FuzzBudget.h).

#include "document/AfterimageFile.h"
#include "document/Document.h"
#include "document/DocumentReset.h"
#include "document/DocumentText.h"
#include "document/ProjectFile.h"
#include "document/TextCodec.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/EvalState.h"
#include "fuzz/FuzzBudget.h"
#include "plot/pipeline/PaintingThread.h"
#include "plot/pipeline/PlotState.h"
#include "plot/pipeline/ScaleT.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace veltar;

constexpr std::int64_t kBudgetMilliseconds = 50;
constexpr int kAreaWidth = 64;
constexpr int kAreaHeight = 48;

// Linked pictures are looked for here; the folder does not exist, so only
// absolute names in the input reach the file system.
const QString kNoFolder = QStringLiteral("/nonexistent/veltar-fuzz");

fuzz::BudgetHost& Host() {
    static fuzz::BudgetHost host(kBudgetMilliseconds);
    return host;
}

void NewDrawing() {
    ResetDocumentLayer();
    ResetPlotState();
    Host().start();
}

// The plane keeps what the last drawing left for the next one (traces,
// curve samples, afterimage pictures); a new input starts without them.
void DrawStoredArea(ScaleT& plane) {
    plane.LocusValue = TLocuses{};
    plane.PreviousPointValues = TPntValue{};
    plane.AfterimageMeta = QPicture();
    plane.SetViewSize(kAreaWidth, kAreaHeight);
    plane.SetArea(plane.x.Low, plane.y.Low, plane.x.High, plane.y.High, true);
}

// The project and the afterimages the drawing recorded, written as a save
// writes them; what was written must read back without a complaint.
void WriteBackAndReadAgain() {
    TstringData text;
    WriteDocument(text);
    const QByteArray afterimages = AfterimageData();
    const QByteArray project = EncodeLines(text.Lines(), TextEncoding::Utf16LE);
    if (!LoadProjectData(project, kNoFolder).ok) std::abort();
    if (!ReadAfterimageData(afterimages).messages.empty()) std::abort();
}

} // namespace

// Fontconfig keeps what it loads for Qt's first texts for the life of the
// process; that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv);
    // LeakSanitizer reports the font caches that Qt keeps per thread on the
    // pool's threads at exit; drawn here, they belong to this thread.
    UsePaintingThread(false);
    NewDrawing();
    GraphScale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NewDrawing();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!LoadProjectData(bytes, kNoFolder).ok) return 0;
    DrawStoredArea(GraphScale());
    WriteBackAndReadAgain();
    return 0;
}
