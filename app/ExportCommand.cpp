#include "app/ExportCommand.h"

#include "document/Document.h"
#include "document/ProjectFile.h"
#include "plot/formula/FormulaLabelHook.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/FontSubstitutes.h"
#include "ui/PictureFiles.h"
#include "ui/controller/DocumentController.h"
#include "ui/output/ParameterSweep.h"
#include "ui/script/HeadlessScriptHost.h"
#include "ui/script/ScriptSession.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <ostream>

namespace veltar {

namespace {

QString FileNameOf(const std::string& argument) {
    return QFile::decodeName(argument.c_str());
}

// The project file and, when the project has afterimages, its ".vla" file.
FileResult SaveProjectAs(const QString& output) {
    TheDocument().ProjectPath = output.chopped(4);
    return SaveProject();
}

AreaSize FittedStoredSize() {
    ScaleStoredArea(AreaFitFactor(kMaxAreaWidth, kMaxAreaHeight));
    const Document& document = TheDocument();
    return {std::max(document.xAxis.VHigh, 1), std::max(document.yAxis.VHigh, 1)};
}

// Draws the project on a drawing area of `size` with its stored ranges.
void DrawStoredArea(DocumentController& controller, AreaSize size) {
    controller.setViewSize(size.width, size.height);
    controller.redrawNow(true);
}

} // namespace

void Report(const FileResult& result, std::ostream& err) {
    for (const FileMessage& message : result.messages)
        err << "veltar: " << message.text.toStdString() << '\n';
}

namespace {

FileResult SavePicture(ScaleT& plane, const QString& output, PictureFormat format) {
    QSaveFile file(output);
    FileResult result;
    result.ok = file.open(QIODevice::WriteOnly) && WritePicture(plane, format, file) && file.commit();
    if (!result.ok) result.add(MessageKind::Error, filemsg::SaveFailed + u' ' + output);
    return result;
}

FileResult SaveSweep(ScaleT& plane, const QString& output, const SweepRequest& sweep) {
    FileResult result;
    result.ok = RecordSweep(plane, sweep, output);
    if (!result.ok) result.add(MessageKind::Error, filemsg::SaveFailed + u' ' + output);
    return result;
}

FileResult Export(DocumentController& controller, const ExportRequest& request) {
    if (request.picture || request.webp) PrepareDrawingArea(controller, request);
    if (request.sweep) return SaveSweep(controller.plane(), FileNameOf(request.output), *request.sweep);
    return WriteOutput(controller, request.output);
}

} // namespace

FileResult OpenForExport(DocumentController& controller, const ExportRequest& request, bool keepStoredSize) {
    controller.newDocument();
    // A picture keeps the stored size unless it exceeds the limits; then the
    // reader says so and the size is scaled down to fit (FittedStoredSize).
    TheDocument().options.AreaSizeByFile = keepStoredSize && !request.size;
    return controller.openProject(FileNameOf(request.project));
}

void PrepareDrawingArea(DocumentController& controller, const ExportRequest& request) {
    DrawStoredArea(controller, request.size ? *request.size : FittedStoredSize());
}

FileResult WriteOutput(DocumentController& controller, const std::string& outputName) {
    const QString output = FileNameOf(outputName);
    const auto picture = PictureFormatOf(outputName);
    if (!picture) return SaveProjectAs(output);
    controller.redrawNow();
    return SavePicture(controller.plane(), output, *picture);
}

namespace {

// The export is one short process: once its output is written and
// committed, the system takes back its memory, threads and files at once,
// sooner than the destructors of the layers, the document and Qt would
// (about a tenth of the whole export's time).
[[noreturn]] void EndProcess(int status, std::ostream& err) {
    err.flush();
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

// Fontconfig's set-up and Qt's list of fonts take a few milliseconds before
// the first text is drawn; they run while the project is read and compiled,
// which needs no fonts.  (Qt's font database is safe to use from any thread.)
std::future<void> StartFontSetUp() {
    return std::async(std::launch::async, [] { QFontDatabase::families(); });
}

} // namespace

void RunExportCommand(const ExportRequest& request, const char* program, std::ostream& err) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QGuiApplication application(argc, argv);
    InstallFontSubstitutes();
    InstallFormulaDisplay();
    std::future<void> fonts = StartFontSetUp();
    DocumentController controller;
    // The project's scripts are compiled as it is read; their messages are the project's.
    HeadlessScriptHost scripts(controller, err);
    ScriptSession session(controller, scripts);
    const FileResult opened = OpenForExport(controller, request, request.picture.has_value() || request.webp);
    Report(opened, err);
    if (!opened.ok) EndProcess(kExitFailure, err);
    fonts.wait();
    const FileResult written = Export(controller, request);
    Report(written, err);
    EndProcess(written.ok ? kExitOk : kExitFailure, err);
}

} // namespace veltar
