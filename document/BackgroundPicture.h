#pragma once
// The background picture of a project: embedded in the project file as a data
// URL after the document text, or linked by file name.  The document keeps
// the encoded bytes; decoding them into an image is left to the windows.

#include "document/TstringData.h"

#include <QByteArray>
#include <QString>

namespace veltar {

inline constexpr std::u16string_view kPictureTitle = u"BGImageData";
// Picture files larger than this are not read (the largest that fits, as
// Base64, into the largest project file).
inline constexpr qsizetype kMaxPictureBytes = 12 * 1024 * 1024;

// The document's background picture becomes `bytes` with media type "image"
// and `subtype`; empty bytes remove it.
void SetBackgroundPicture(const QByteArray& bytes, const QString& subtype);

// Reads the picture file `fileName` when it exists and its extension (in lower
// case) is .png, .jpeg, .jpg, .gif, .bmp, .emf or .wmf: its bytes become the
// document's picture, the subtype is the extension without its dot (".bmp" and
// ".emf" give "x-emf", ".wmf" gives ".jpg").  Otherwise false, and the media
// type and subtype are cleared.
bool LoadPictureFile(const QString& fileName);

// Takes the background picture out of a freshly loaded project text: the
// embedded data URL or the linked file (a relative name is taken in
// `projectFolder`) becomes the document's picture when it decodes and passes
// the picture check (Hooks().checkPicture).  An embedded picture's lines are
// removed from `store` and its values line becomes "<BGMode> .inline", so that
// the document text is free of it.  False when a picture was expected and
// could not be read.
bool ExtractBackgroundPicture(TstringData& store, const QString& projectFolder);

// "data:" media type "/" subtype ";base64," and the Base64 text of the bytes.
QString BackgroundDataUrl();

} // namespace veltar
