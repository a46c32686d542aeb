#pragma once
// The project file (".vlt"): opening, loading and saving the document.
// Every operation returns its messages (FileMessages.h); none shows one.

#include "document/AreaLimits.h"
#include "document/FileMessages.h"

#include "engine/values/Extended.h"

#include <QByteArray>
#include <QString>

namespace veltar {

// Bounds of the reader, which keep the time and memory of reading a hostile
// file small: larger files, and files of more lines, are refused
// ("ファイルが大きすぎます").  A line may be as long as the file allows (a
// memo line, a script, a picture); counts read from the file are bounded
// where they size an allocation.
inline constexpr qsizetype kMaxProjectBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxProjectLines = 200000;

// The file of a name given to OpenProject: the first ".vlt" (any case), or
// else the first ".vla", is removed and ".vlt" appended.
QString ProjectFileOf(const QString& fileName);

// LoadProjectFile on bytes already read: encoding and version checks, the
// document text, the background picture (a linked picture's relative name is
// taken in `projectFolder`), ReadDocument and the drawing-area size check.
FileResult LoadProjectData(const QByteArray& bytes, const QString& projectFolder);
// Reads ProjectPath + ".vlt" with LoadProjectData.
FileResult LoadProjectFile();
// The common open path: on success the document is the file's and not
// modified, the afterimage file beside it has been read (its messages follow
// the project's; it never makes opening fail) and both histories are empty;
// on failure ProjectPath is cleared and ProjectEncoding is UTF-16LE.
// A missing file gives "ファイルがありません" with the path and changes nothing.
FileResult OpenProject(const QString& fileName);
// Writes ProjectPath + ".vlt": the document text, then the embedded picture;
// UTF-8 with a picture, else UTF-16LE.  The file is replaced atomically; on
// failure the old file stays and the result says so.
FileResult SaveProjectFile();
// SaveProjectFile, then the afterimage file (SaveAfterimageFile); clears
// DocumentModified when the project file was written.
FileResult SaveProject();

// The factor by which a loaded project's drawing area is fitted into the
// `width` x `height` pixels available (each at most 2500 x 1800): 1 when
// AreaSizeByFile holds and the stored size is within the limits, else
// min(height / y.VHigh, width / x.VHigh).
Extended AreaFitFactor(int width, int height);
// Scales both axes' VHigh and the sticker places by `factor`, rounded.
void ScaleStoredArea(Extended factor);

} // namespace veltar
