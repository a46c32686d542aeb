/*
 * Converts between the note text and the note window's two pages. The sticker page lists each
 * sticker's lines with a separator line between stickers. The script page lists each macro block's
 * lines without their first character, with blocks split by an empty line. TidyStickerPage
 * normalises the user's sticker page before JoinNoteText builds the note text, which puts '#'
 * before script statements and shields sticker lines that begin with '#'.
 */
#include "ui/note/NotePages.h"

#include "document/NoteStoredForm.h"
#include "script/Macro.h"
#include "script/NoteText.h"

namespace veltar {

namespace {

const QString& Separator() {
    // Built once from kStickerSeparator on first use.
    static const QString separator = QString::fromUtf16(kStickerSeparator.data(), kStickerSeparator.size());
    return separator;
}

bool IsSeparator(const QString& line) {
    // A line counts as a separator when it merely starts with one, so text may follow it.
    return line.startsWith(Separator());
}

} // namespace

QStringList StickerPageLines(const TextLines& noteText) {
    QStringList page;
    for (const NoteLines& sticker : SplitNoteText(noteText).stickers) {
        if (!page.isEmpty()) page << Separator();
        for (const std::u16string& line : sticker) page << QString::fromStdU16String(line);
    }
    return page;
}

QStringList ScriptPageLines(const Tmacrocommand& macro) {
    QStringList page;
    for (int b = 0; b < macro.count(); ++b) {
        if (b > 0) page << QString();
        // mid(1) drops the first character of each stored line.
        for (const QString& line : macro.block[std::size_t(b)].TextType) page << line.mid(1);
    }
    return page;
}

QStringList TidyStickerPage(const QStringList& lines) {
    QStringList tidy;
    const auto endsWithSeparator = [&tidy](qsizetype skip) {
        return tidy.size() > skip && IsSeparator(tidy[tidy.size() - 1 - skip]);
    };
    for (const QString& line : lines) {
        // Two empty lines in a row become one separator. If that separator follows another
        // separator, the new one is removed, so only one separator remains.
        if (line.isEmpty() && !tidy.isEmpty() && tidy.back().isEmpty()) {
            tidy.back() = Separator();
            if (endsWithSeparator(1)) tidy.removeLast();
        } else if (!(IsSeparator(line) && endsWithSeparator(0))) {
            tidy << line;
        }
    }
    while (!tidy.isEmpty() && (tidy.back().isEmpty() || IsSeparator(tidy.back()))) tidy.removeLast();
    return tidy;
}

TextLines JoinNoteText(const QStringList& stickerPage, const QStringList& scriptPage) {
    TextLines text;
    for (const QString& line : stickerPage)
        text.push_back((line.startsWith(u'#') ? u' ' + line : line).toStdU16String());
    for (const QString& line : scriptPage) {
        // Blank lines and lines already starting with '#' stay as they are; every other script
        // line gets '#' in front.
        const bool statement = !line.trimmed().isEmpty() && !line.startsWith(u'#');
        text.push_back((statement ? u'#' + line : line).toStdU16String());
    }
    return text;
}

QStringList PageLines(const QString& text) {
    // Empty text gives no lines at all, rather than one empty line.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QString PageText(const QStringList& lines) {
    return lines.join(u'\n');
}

} // namespace veltar
