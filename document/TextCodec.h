#pragma once
// The text encodings of project files.  Reading: the first four bytes decide
// between UTF-8 with byte-order mark, UTF-16 little-endian with byte-order
// mark and the Japanese 8-bit code page CP932 without one.  Writing: UTF-16LE
// or UTF-8, both with their byte-order mark.  Lines end with CR LF when
// written; CR LF, LF and a lone CR all end a line when read.

#include "document/Document.h"
#include "document/TstringData.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace veltar {

// The encoding the first four bytes announce; nullopt when they are none of
// the three forms (EF BB BF "V", FF FE "V" 00, "Velt").
std::optional<TextEncoding> DetectEncoding(const QByteArray& bytes);
// The text of `bytes` in `encoding`, without the byte-order mark; malformed
// sequences become U+FFFD.
QString DecodeText(const QByteArray& bytes, TextEncoding encoding);
// The number of lines SplitLines makes of `text`.
std::size_t CountLines(QStringView text);
// The lines of `text`; a final line break ends the last line.
TextLines SplitLines(QStringView text);
// SplitLines of DecodeText.
TextLines DecodeLines(const QByteArray& bytes, TextEncoding encoding);
// The byte-order mark, then every line followed by CR LF.  `encoding` is
// Utf16LE or Utf8.
QByteArray EncodeLines(const TextLines& lines, TextEncoding encoding);

} // namespace veltar
