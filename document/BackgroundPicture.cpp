/*
 * Moves the background picture between the project text, picture files and the document's fields.
 * Every route (a data URL line, a linked file or a direct set) ends in StorePicture, which keeps
 * the bytes with their media type, subtype and encoding, or clears them all when the bytes are
 * empty. AcceptPicture puts the image-type test and the picture hook in front of it.
 * ExtractBackgroundPicture reads BGMode and a file name from the values line, then either decodes
 * the embedded data URL and cuts its lines out of the text or loads the named file.
 */
#include "document/BackgroundPicture.h"

#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/TextUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltar {

namespace {

constexpr std::u16string_view kValuesTitle = u"BGstretchOn";
const QString kInlineName = QStringLiteral(".inline");
const QString kImageType = QStringLiteral("image");
const QString kBase64 = QStringLiteral("base64");

struct DataUrl {
    QString mediaType;
    QString subtype;
    QString encoding;
    QStringView data;
};

// "data:" type "/" subtype ";" encoding "," data; false when a part is missing.
bool ParseDataUrl(QStringView line, DataUrl& url) {
    // For "data:image/png;base64,AAAA" the slash is at 10, the semicolon at 14 and the comma at
    // 21, giving "image", "png", "base64" and "AAAA"; the prefix matches in any letter case.
    if (!line.startsWith(u"data:", Qt::CaseInsensitive)) return false;
    const qsizetype slash = line.indexOf(u'/');
    const qsizetype semicolon = line.indexOf(u';', slash + 1);
    const qsizetype comma = line.indexOf(u',', semicolon + 1);
    if (slash < 0 || semicolon < 0 || comma < 0) return false;
    url.mediaType = line.mid(5, slash - 5).toString();
    url.subtype = line.mid(slash + 1, semicolon - slash - 1).toString();
    url.encoding = line.mid(semicolon + 1, comma - semicolon - 1).toString();
    url.data = line.mid(comma + 1);
    return true;
}

// Empty bytes clear the picture and its data URL parts.
void StorePicture(const QByteArray& bytes, const QString& mediaType, const QString& subtype,
                  const QString& encoding) {
    Document& d = TheDocument();
    // BGfile and BGStretchOn are left as they are.
    const bool present = !bytes.isEmpty();
    d.BGImageStream = bytes;
    d.BGMediaType = present ? mediaType : QString();
    d.BGMediaSubtype = present ? subtype : QString();
    d.BGEncodingName = present ? encoding : QString();
    d.HasBGImage = present;
}

// The picture becomes the document's when it is an image that passes the
// check; otherwise the document has none.
bool AcceptPicture(QByteArray bytes, const QString& mediaType, QString subtype, const QString& encoding) {
    // The bytes and subtype are copies because the hook may re-encode them, and whatever it leaves
    // is what gets stored; a media type other than exactly "image" is refused.
    const bool accepted = !bytes.isEmpty() && mediaType == kImageType && Hooks().checkPicture(bytes, subtype);
    StorePicture(accepted ? bytes : QByteArray(), mediaType, subtype, encoding);
    return accepted;
}

bool DecodeDataUrl(QStringView line) {
    DataUrl url;
    if (!ParseDataUrl(line, url)) return AcceptPicture({}, {}, {}, {});
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(url.data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return AcceptPicture({}, {}, {}, {});
    return AcceptPicture(*decoded, url.mediaType, url.subtype, url.encoding);
}

int LastTitleIndex(const TstringData& store) {
    // Searches from the end, so the last title line counts, compared after trimming blanks.
    for (int i = store.Count() - 1; i >= 0; --i)
        if (TrimBlanks(store.Get(i)) == kPictureTitle) return i;
    return -1;
}

// Decodes the embedded picture and removes its title, data and closing lines.
bool ExtractInlinePicture(TstringData& store, int valuesLine) {
    store.Put(valuesLine, FromQString(QString::number(TheDocument().options.BGMode) + u' ' + kInlineName));
    const int title = LastTitleIndex(store);
    if (title < 0) return AcceptPicture({}, {}, {}, {});
    const bool decoded = title + 1 < store.Count() && DecodeDataUrl(ToQString(store.Get(title + 1)));
    // Deletes from the highest line down so indices do not shift: for a title at 100 in 103 lines
    // that is 102, 101 and 100, while a title on the last line removes only itself. The lines go
    // even when decoding failed.
    for (int line = std::min(title + 2, store.Count() - 1); line >= title; --line) store.Delete(line);
    return decoded;
}

QString SubtypeOfExtension(const QString& extension) {
    if (extension == u"bmp" || extension == u"emf") return QStringLiteral("x-emf");
    if (extension == u"wmf") return QStringLiteral(".jpg");
    // Any other listed extension is its own subtype, so "png" gives "png".
    return extension;
}

} // namespace

void SetBackgroundPicture(const QByteArray& bytes, const QString& subtype) {
    StorePicture(bytes, kImageType, subtype, kBase64);
}

bool LoadPictureFile(const QString& fileName) {
    static const QStringList kExtensions = {"png", "jpeg", "jpg", "gif", "bmp", "emf", "wmf"};
    const QFileInfo info(fileName);
    const QString extension = info.suffix().toLower();
    QFile file(fileName);
    // The tests short-circuit, so the file is opened only when it is a regular file with a listed
    // extension and at most kMaxPictureBytes long; "PNG" passes after lowering.
    const bool readable = info.isFile() && kExtensions.contains(extension) &&
                          info.size() <= kMaxPictureBytes && file.open(QIODevice::ReadOnly);
    if (!readable) return AcceptPicture({}, {}, {}, {});
    return AcceptPicture(file.readAll(), kImageType, SubtypeOfExtension(extension), kBase64);
}

bool ExtractBackgroundPicture(TstringData& store, const QString& projectFolder) {
    const int valuesLine = store.searchindex(kValuesTitle);
    // With no values line no picture was expected, so this is success and the picture fields stay
    // untouched.
    if (valuesLine < 0) return true;
    TstringData values;
    values.Add(store.Get(valuesLine));
    // The line is read on its own, first into BGMode, which the options keep even when no picture
    // follows, then the file name.
    values.open();
    values.read(TheDocument().options.BGMode);
    const QString name = ToQString(values.readdata(u""));
    if (name.isEmpty()) return true;
    if (name == kInlineName) return ExtractInlinePicture(store, valuesLine);
    // A relative name is joined to projectFolder; a failed load clears the picture and returns
    // false.
    return LoadPictureFile(QFileInfo(name).isAbsolute() ? name : QDir(projectFolder).filePath(name));
}

QString BackgroundDataUrl() {
    const Document& d = TheDocument();
    // The encoding part is always written as base64; with no picture the media type and subtype
    // are empty, giving "data:/;base64,".
    return QStringLiteral("data:") + d.BGMediaType + u'/' + d.BGMediaSubtype + u';' + kBase64 + u',' +
           QString::fromLatin1(d.BGImageStream.toBase64());
}

} // namespace veltar
