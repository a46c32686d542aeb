#include "document/PictureSignature.h"

namespace veltar {

namespace {

bool BeginsWith(const QByteArray& bytes, const char* prefix, qsizetype length, qsizetype offset = 0) {
    return bytes.size() >= offset + length && bytes.mid(offset, length) == QByteArray(prefix, length);
}

// An EMF file starts with its header record (type 1) whose signature " EMF"
// lies at byte 40.
bool IsEmf(const QByteArray& bytes) {
    return BeginsWith(bytes, "\x01\x00\x00\x00", 4) && BeginsWith(bytes, " EMF", 4, 40);
}

// A WMF file is placeable (key 9AC6CDD7) or starts with the header of a
// memory (1) or disk (2) metafile, header size 9 words.
bool IsWmf(const QByteArray& bytes) {
    return BeginsWith(bytes, "\xD7\xCD\xC6\x9A", 4) || BeginsWith(bytes, "\x01\x00\x09\x00", 4) ||
           BeginsWith(bytes, "\x02\x00\x09\x00", 4);
}

} // namespace

bool HasPictureSignature(const QByteArray& bytes) {
    return BeginsWith(bytes, "\x89PNG\r\n\x1A\n", 8) || BeginsWith(bytes, "\xFF\xD8\xFF", 3) ||
           BeginsWith(bytes, "GIF87a", 6) || BeginsWith(bytes, "GIF89a", 6) || BeginsWith(bytes, "BM", 2) ||
           IsEmf(bytes) || IsWmf(bytes);
}

} // namespace veltar
