/*
 * Runs one script block of a project headless and writes what the run left. RunScriptCommand opens
 * the project with the export mode's steps (OpenForExport, PrepareDrawingArea, WriteOutput) and
 * builds a script host whose waits advance a virtual clock. It then runs the block through a
 * ScriptSession. A .webp or .gif output is recorded as a film whose frames are timed by that
 * clock, a .wav output saves the sound the script made, and anything else is written as the export
 * writes it.
 */
#include "app/RunCommand.h"

#include "app/ExportCommand.h"
#include "document/FileMessages.h"
#include "script/Macro.h"
#include "script/sound/SoundCommands.h"
#include "script/sound/TSound.h"
#include "ui/FontSubstitutes.h"
#include "ui/controller/DocumentController.h"
#include "ui/output/PictureSeries.h"
#include "ui/script/HeadlessScriptHost.h"
#include "ui/script/ScriptSession.h"

#include <QFile>
#include <QGuiApplication>

#include <ostream>

namespace veltar {

namespace {

// Both .webp and .gif outputs are recorded as films of the whole run rather than one picture of
// its end.
bool IsFilmName(const ExportRequest& request) {
    return request.webp || request.picture == PictureFormat::Gif;
}

// The film of the run: every drawing from now on is a frame, timed by the
// host's virtual clock.
void StartFilm(DocumentController& controller, const HeadlessScriptHost& host, const std::string& output) {
    InstallPictureSeries(controller);
    // The clock captures the host by reference, so the host must outlive the recording; FinishFilm
    // runs while it still exists.
    ThePictureSeries().setClock([&host] { return host.elapsed(); });
    ThePictureSeries().Start(QFile::decodeName(output.c_str()));
}

FileResult FinishFilm(DocumentController& controller, const std::string& output) {
    PictureSeries& series = ThePictureSeries();
    // A run that drew nothing still shows the state it left.
    if (series.recorder()->frameCount() == 0) series.SavebmpMovie(controller.plane());
    FileResult result;
    result.ok = series.Stop();
    if (!result.ok)
        result.add(MessageKind::Error, filemsg::SaveFailed + u' ' + QFile::decodeName(output.c_str()));
    return result;
}

FileResult SaveRunSound(const std::string& output) {
    FileResult result;
    // An empty sound is reported as an error and no file is written.
    if (TheSound().empty()) {
        result.ok = false;
        result.add(MessageKind::Error,
                   QStringLiteral("--run: the script made no sound; nothing was written"));
        return result;
    }
    result.ok = TheSound().SaveWave(output);
    if (!result.ok)
        result.add(MessageKind::Error, filemsg::SaveFailed + u' ' + QFile::decodeName(output.c_str()));
    return result;
}

} // namespace

int RunScriptCommand(const std::string& block, const ExportRequest& request, const char* program,
                     std::ostream& err, std::int64_t* virtualMs) {
    // Set only when unset, so a platform chosen by the caller still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they are locals declared before it
    // that outlive it.
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QGuiApplication application(argc, argv);
    InstallFontSubstitutes();
    DocumentController controller;
    HeadlessScriptHost host(controller, err);
    // Sounds are made (and PlaySync waits on the virtual clock) but not played.
    ScriptMessageSoundWarning soundWarning(host);
    SoundCommands sound(&soundWarning);
    host.soundOutput = &sound;
    // The session compiles the project's scripts while it is read.
    ScriptSession session(controller, host);
    // keepStoredSize is always true here: whatever the output, the area starts from the stored
    // size fitted to the limits unless --size gives one.
    const FileResult opened = OpenForExport(controller, request, true);
    Report(opened, err);
    if (!opened.ok) return kExitFailure;
    // Looked up only after the project is read, since the blocks come from it; an unknown name
    // gives kExitUsage, not kExitFailure.
    const auto index = Macro().BlockIndexOfName(QString::fromUtf8(block.c_str()));
    if (!index) {
        err << "veltar: --run: the project has no script block named '" << block << "'\n";
        return kExitUsage;
    }
    // The area is sized and drawn before the film starts, so this first drawing is not a frame.
    PrepareDrawingArea(controller, request);
    const bool film = IsFilmName(request);
    if (film) StartFilm(controller, host, request.output);
    session.run(*index);
    host.finish(session.runtime());
    if (virtualMs) *virtualMs = host.elapsed();
    // Taken before writing: an abandoned run still writes its output, and a failed write turns the
    // status into kExitFailure instead.
    const bool ranToEnd = !session.runtime().ScriptAbort();
    if (!request.output.empty()) {
        const FileResult written = film           ? FinishFilm(controller, request.output)
                                   : request.wave ? SaveRunSound(request.output)
                                                  : WriteOutput(controller, request.output);
        Report(written, err);
        if (!written.ok) return kExitFailure;
    }
    return ranToEnd ? kExitOk : kExitAbandoned;
}

} // namespace veltar
