#pragma once
// The export mode of the command line: no window, no display.

#include "app/CommandLine.h"
#include "document/FileMessages.h"

#include <iosfwd>
#include <string>

namespace veltar {

class DocumentController;

// Opens the project as the program opens it (a stored drawing area beyond
// 2500 x 1800 is scaled down to fit) and writes `request.output`:
// - a project file: saved as the program saves it (ProjectPath := OUTPUT
//   without its extension, so the file written ends in ".vlt"), with the
//   afterimages read from the project's ".vla" file written beside it (an
//   old ".vla" of OUTPUT is deleted when the project has none);
// - a picture: the drawing area gets `request.size` or the stored size and
//   the stored ranges of both axes, is drawn, and is written in the format of
//   its extension (PictureFiles.h).
// Uses Qt's offscreen platform unless QT_QPA_PLATFORM names another.  The
// project's messages (Japanese, UTF-8) go to `err`, one a line after
// "veltar: ".  Then ends the process, without running destructors (the
// output is committed by then), with kExitOk, or kExitFailure when the
// project cannot be read or the output not written.
[[noreturn]] void RunExportCommand(const ExportRequest& request, const char* program, std::ostream& err);

// The steps of the export, shared with the run mode:
// opens the project (keepStoredSize: the drawing area keeps the stored size,
// fitted to the limits, unless the request gives one);
FileResult OpenForExport(DocumentController& controller, const ExportRequest& request, bool keepStoredSize);
// gives the drawing area the request's size, or the stored one, and draws it;
void PrepareDrawingArea(DocumentController& controller, const ExportRequest& request);
// writes the drawing as it stands now into `output`, by its extension: the
// project (.vlt, with its afterimages) or a picture (drawn first when a
// drawing is pending).  New output kinds are added here.
FileResult WriteOutput(DocumentController& controller, const std::string& output);
// Writes the messages, one a line after "veltar: ".
void Report(const FileResult& result, std::ostream& err);

} // namespace veltar
