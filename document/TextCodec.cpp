/*
 * Converts project-file bytes to lines and back. DetectEncoding names the encoding from the
 * leading bytes, DecodeText drops the byte-order mark and decodes, and the lines are then split on
 * CR LF, LF or a lone CR. EncodeLines writes the mark followed by each line and CR LF, in UTF-8 or
 * UTF-16LE.
 */
#include "document/TextCodec.h"

#include "document/TextUtil.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace veltar {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF", 3);
const QByteArray kUtf16Mark("\xFF\xFE", 2);

// Calls `take` with every line of `text`; CR LF, LF and a lone CR end a line.
// The characters are read as plain UTF-16 units, without a checked index.
template <class Take> void ForEachLine(QStringView text, Take take) {
    const char16_t* const units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c != u'\r' && c != u'\n') continue;
        take(text.mid(start, i - start));
        // CR LF counts as one break: "a\r\nb" gives "a" and "b", while "a\r\rb" gives "a", "" and
        // "b".
        if (c == u'\r' && i + 1 < size && units[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // A final break adds no empty line, so "a\n" gives only "a".
    if (start < size) take(text.mid(start));
}

} // namespace

QString DecodeText(const QByteArray& bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        // The mark is cut by size alone, which relies on DetectEncoding having found it.
        return QStringDecoder(QStringDecoder::Utf8).decode(bytes.mid(kUtf8Mark.size()));
    case TextEncoding::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(kUtf16Mark.size()));
    case TextEncoding::CodePage932: {
        QStringDecoder decoder("windows-31j");
        // When the Qt build lacks this codec, the result is an empty string.
        return decoder.isValid() ? QString(decoder.decode(bytes)) : QString();
    }
    }
    return {};
}

std::size_t CountLines(QStringView text) {
    std::size_t count = 0;
    ForEachLine(text, [&](QStringView) { ++count; });
    return count;
}

TextLines SplitLines(QStringView text) {
    TextLines lines;
    ForEachLine(text, [&](QStringView line) { lines.push_back(FromQString(line)); });
    return lines;
}

// Only the leading bytes are checked: a UTF-8 or UTF-16LE mark must be followed by "V", while
// CP932 has no mark and must begin with "Velt" itself.
std::optional<TextEncoding> DetectEncoding(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark + "V")) return TextEncoding::Utf8;
    if (bytes.startsWith(kUtf16Mark + QByteArray("V\0", 2))) return TextEncoding::Utf16LE;
    if (bytes.startsWith("Velt")) return TextEncoding::CodePage932;
    return std::nullopt;
}

TextLines DecodeLines(const QByteArray& bytes, TextEncoding encoding) {
    return SplitLines(DecodeText(bytes, encoding));
}

QByteArray EncodeLines(const TextLines& lines, TextEncoding encoding) {
    const bool utf8 = encoding == TextEncoding::Utf8;
    QStringEncoder encoder(utf8 ? QStringEncoder::Utf8 : QStringEncoder::Utf16LE);
    // The mark is written first, and then every line with CR LF, including the last.
    QByteArray bytes = utf8 ? kUtf8Mark : kUtf16Mark;
    for (const std::u16string& line : lines) {
        bytes += encoder.encode(ToQString(line));
        bytes += encoder.encode(u"\r\n");
    }
    return bytes;
}

} // namespace veltar
