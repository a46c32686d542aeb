/*
 * Opens, loads and saves the project file through the one shared document. OpenProject turns the
 * given name into a ".vlt" path, keeps it without the extension in ProjectPath, and reads it
 * through LoadProjectFile and then LoadProjectData. AcceptProjectText can refuse the file before
 * anything is assigned, and only after that does ReadProjectText replace the document text and run
 * ReadDocument. Saving builds the text with ProjectText, adds an embedded picture block when there
 * is one, and replaces the file atomically. AreaFitFactor and ScaleStoredArea then fit a loaded
 * drawing area into the pixels that are available.
 */
#include "document/ProjectFile.h"

#include "document/AfterimageFile.h"
#include "document/BackgroundPicture.h"
#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "document/DocumentText.h"
#include "document/HistoryCommands.h"
#include "document/TextCodec.h"
#include "document/TextUtil.h"
#include "engine/values/Numeric.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <exception>

namespace veltar {

namespace {

const QString kProjectExtension = QStringLiteral(".vlt");

bool IsSupportedVersion(const TextLines& lines) {
    // The first line is the version text, compared as a string against both bounds; an empty file
    // has no version line and is refused.
    return !lines.empty() && lines[0] <= kVersionText && lines[0] >= kOldestVersionText;
}

bool StoredAreaTooLarge() {
    const Document& d = TheDocument();
    return d.xAxis.VHigh > kMaxAreaWidth || d.yAxis.VHigh > kMaxAreaHeight;
}

// The checks that refuse a file before anything of the document changes.
bool AcceptProjectText(const QByteArray& bytes, TextLines& lines, TextEncoding& encoding,
                       FileResult& result) {
    // The byte size is checked before decoding so that an oversized file is never decoded; the
    // line count needs the decoded text, so it is checked afterwards.
    if (bytes.size() > kMaxProjectBytes) {
        result.add(MessageKind::Warning, filemsg::FileTooLarge);
        return false;
    }
    const std::optional<TextEncoding> detected = DetectEncoding(bytes);
    if (!detected) {
        result.add(MessageKind::Warning, filemsg::CannotHandle);
        return false;
    }
    encoding = *detected;
    const QString text = DecodeText(bytes, encoding);
    if (CountLines(text) > kMaxProjectLines) {
        result.add(MessageKind::Warning, filemsg::FileTooLarge);
        return false;
    }
    lines = SplitLines(text);
    if (!IsSupportedVersion(lines)) {
        result.add(MessageKind::Warning, filemsg::UnsupportedVersion);
        return false;
    }
    return true;
}

void ReadProjectText(TextLines lines, TextEncoding encoding, const QString& projectFolder,
                     FileResult& result) {
    Document& d = TheDocument();
    // From here on the document is overwritten, so every check that must leave the document
    // untouched belongs in AcceptProjectText.
    d.DocumentText.Assign(std::move(lines));
    d.ProjectEncoding = encoding;
    d.DocumentText.changeperiodto();
    // The picture is taken from the same text before ReadDocument reads it; an unreadable picture
    // only adds a warning, and reading goes on.
    if (!ExtractBackgroundPicture(d.DocumentText, projectFolder))
        result.add(MessageKind::Warning, filemsg::PictureUnreadable);
    const FileResult read = ReadDocument(d.DocumentText);
    // ok comes from ReadDocument alone, and its messages follow any picture warning already
    // collected.
    result.ok = read.ok;
    result.messages.insert(result.messages.end(), read.messages.begin(), read.messages.end());
    // This error leaves ok as it is, so the project still opens; AreaFitFactor then fits the
    // oversized area.
    if (d.options.AreaSizeByFile && StoredAreaTooLarge())
        result.add(MessageKind::Error,
                   filemsg::AreaSizeLimits(kMinAreaSize, kMinAreaSize, kMaxAreaWidth, kMaxAreaHeight));
}

TstringData ProjectText() {
    Document& d = TheDocument();
    d.HasBGImage = !d.BGImageStream.isEmpty();
    // These are set before WriteDocument runs, so whatever it writes of them agrees with the
    // picture block appended below.
    d.BGfile = d.HasBGImage ? QStringLiteral(".inline") : QString();
    TstringData text;
    WriteDocument(text);
    text.changeperiodfrom();
    if (d.HasBGImage) {
        // The picture block follows the document text as three lines: a title, the data URL, and a
        // closing line of dashes.
        text.Add(std::u16string(kPictureTitle));
        text.Add(FromQString(BackgroundDataUrl()));
        text.Add(u"--------");
    }
    return text;
}

bool WriteAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    // A short write fails before commit, so the old file is never replaced by partial data.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QString ProjectFileOf(const QString& fileName) {
    QString path = fileName;
    // "a.VLT.bak" has ".VLT" at index 1 and becomes "a.bak.vlt"; "x.vla" becomes "x.vlt"; a plain
    // "x" becomes "x.vlt".
    qsizetype at = path.indexOf(kProjectExtension, 0, Qt::CaseInsensitive);
    if (at < 0) at = path.indexOf(QStringLiteral(".vla"), 0, Qt::CaseInsensitive);
    if (at >= 0) path.remove(at, 4);
    return path + kProjectExtension;
}

FileResult LoadProjectData(const QByteArray& bytes, const QString& projectFolder) {
    FileResult result;
    try {
        TextLines lines;
        // This value is replaced once the encoding is detected.
        TextEncoding encoding = TextEncoding::Utf16LE;
        result.ok = AcceptProjectText(bytes, lines, encoding, result);
        if (result.ok) ReadProjectText(std::move(lines), encoding, projectFolder, result);
    } catch (const std::exception&) {
        result.ok = false;
        result.add(MessageKind::Error, filemsg::ReadIncomplete);
    }
    return result;
}

FileResult LoadProjectFile() {
    const QString fileName = TheDocument().ProjectPath + kProjectExtension;
    QFile file(fileName);
    FileResult result;
    // The size is checked before readAll so that an oversized file is never loaded into memory.
    if (file.size() > kMaxProjectBytes) {
        result.ok = false;
        result.add(MessageKind::Warning, filemsg::FileTooLarge);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.ok = false;
        result.add(MessageKind::Warning, filemsg::CannotHandle);
        return result;
    }
    return LoadProjectData(file.readAll(), QFileInfo(fileName).absolutePath());
}

FileResult OpenProject(const QString& fileName) {
    const QString file = ProjectFileOf(fileName);
    // This check comes before ProjectPath is set, so a missing file leaves the document untouched.
    if (!QFileInfo(file).isFile()) {
        FileResult missing;
        missing.ok = false;
        missing.add(MessageKind::Error, filemsg::FileMissing + file);
        return missing;
    }
    Document& d = TheDocument();
    // ProjectFileOf always appends ".vlt", so chopping its length leaves the path that
    // LoadProjectFile and the save functions extend again.
    d.ProjectPath = file.chopped(kProjectExtension.size());
    FileResult result = LoadProjectFile();
    if (result.ok) {
        d.DocumentModified = false;
        // Only the messages of the afterimage file are kept; its ok flag is ignored, so it cannot
        // make opening fail.
        const FileResult afterimages = LoadAfterimageFile(d.ProjectPath);
        result.messages.insert(result.messages.end(), afterimages.messages.begin(),
                               afterimages.messages.end());
        ClearUndo();
        ClearArea();
        Hooks().projectOpened();
    } else {
        d.ProjectPath.clear();
        d.ProjectEncoding = TextEncoding::Utf16LE;
    }
    return result;
}

FileResult SaveProjectFile() {
    Document& d = TheDocument();
    const TstringData text = ProjectText();
    const TextEncoding encoding = d.HasBGImage ? TextEncoding::Utf8 : TextEncoding::Utf16LE;
    const QString fileName = d.ProjectPath + kProjectExtension;
    FileResult result;
    // An empty ProjectPath fails without writing anything, because the || short-circuits before
    // WriteAtomically.
    if (d.ProjectPath.isEmpty() || !WriteAtomically(fileName, EncodeLines(text.Lines(), encoding))) {
        result.ok = false;
        result.add(MessageKind::Error, filemsg::SaveFailed + u' ' + fileName);
        return result;
    }
    // ProjectEncoding changes only after the file has been written, so a failed save keeps the
    // encoding of the last file on disk.
    d.ProjectEncoding = encoding;
    return result;
}

FileResult SaveProject() {
    FileResult result = SaveProjectFile();
    if (!result.ok) return result;
    // The flag is cleared before the afterimage file is saved, so a failure there is still
    // returned while the document already counts as saved.
    TheDocument().DocumentModified = false;
    return SaveAfterimageFile(TheDocument().ProjectPath);
}

Extended AreaFitFactor(int width, int height) {
    const Document& d = TheDocument();
    if (d.options.AreaSizeByFile && !StoredAreaTooLarge()) return 1;
    // With 1000 x 900 pixels available and a stored area of 2000 x 1800, the factor is
    // min(900/1800, 1000/2000) = 0.5; available sizes above the limits are clamped first.
    return std::min(Extended(std::min(height, kMaxAreaHeight)) / d.yAxis.VHigh,
                    Extended(std::min(width, kMaxAreaWidth)) / d.xAxis.VHigh);
}

void ScaleStoredArea(Extended factor) {
    Document& d = TheDocument();
    // Sticker places are scaled by the same factor so that they keep their place relative to the
    // resized area, each value rounded on its own.
    for (AxisState* axis : {&d.xAxis, &d.yAxis}) axis->VHigh = RoundHalfUp(axis->VHigh * factor);
    for (StickerPlace& place : d.StickerPlaces) {
        place.left = RoundHalfUp(place.left * factor);
        place.top = RoundHalfUp(place.top * factor);
    }
}

} // namespace veltar
