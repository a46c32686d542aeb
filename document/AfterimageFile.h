#pragma once
// The afterimage file (".vla" beside the project file): the frames of the
// afterimage store in a compact binary form.  All integers little-endian,
// numbers as 80-bit extended in 10 bytes.  A 21-byte header ("Veltar/vla 3.0"
// after its length byte, then 6 filler bytes), then the frames to the end of
// the file; each frame holds its defined points (108-byte records), the
// parameters that afterimages use and whose value differs from the current
// one (12-byte records), and the seven colour arrays (652 bytes).

#include "document/FileMessages.h"

#include <QByteArray>
#include <QString>

namespace veltar {

inline const QString kAfterimageExtension = QStringLiteral(".vla");
inline constexpr char kAfterimageVersion[] = "Veltar/vla 3.0";
inline constexpr int kAfterimageHeaderSize = 21;
inline constexpr int kAfterimagePointRecordSize = 108;
inline constexpr int kAfterimageParameterRecordSize = 12;
inline constexpr int kAfterimageColourBytes = 4 * (20 + 9 + 22 + 22 + 30 + 30 + 30);
// The largest frame: counts, all 22 points, all 14 parameters, the colours.
inline constexpr qsizetype kMaxAfterimageFrameSize =
    8 + 22 * kAfterimagePointRecordSize + 14 * kAfterimageParameterRecordSize + kAfterimageColourBytes;
// Larger files hold more frames than any store keeps; they are not read.
inline constexpr qsizetype kMaxAfterimageFileBytes = kAfterimageHeaderSize + 10000 * kMaxAfterimageFrameSize;

// The file's bytes for the frames of Bpnt(); empty when the store is empty.
// Uses the document's current parameter values and definitions.
QByteArray AfterimageData();
// Empties Bpnt() and adds the frames of `bytes` (AddItemsub).  A point
// without a record is undefined in its frame, a parameter without a record
// has the document's current value (as the writer left them out), so frames
// read back as they were written.  A file with another header is ignored.  A short or damaged frame, or a
// count beyond its bounds (22 points, 14 parameters), stops reading with
// "残像データが対応できないバージョンです"; the frames before it stay.
// Records of slots out of range and parameters that are not finite numbers
// are dropped; a point with a coordinate that is not a finite number is read
// as undefined.
FileResult ReadAfterimageData(const QByteArray& bytes);

// The current drawing's frame is added (DocumentHooks::recordAfterimage),
// then `projectPath` + ".vla" is written, or deleted when the store is empty.
FileResult SaveAfterimageFile(const QString& projectPath);
// Empties Bpnt() and reads `projectPath` + ".vla" when it exists.  Never
// fails the opening of a project: problems only add messages.
FileResult LoadAfterimageFile(const QString& projectPath);

} // namespace veltar
