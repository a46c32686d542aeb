/*
 * Holds the save dialogs' filter lists and builds their filter texts. It also replaces a file
 * name's extension with a chosen filter's.
 */
#include "ui/output/PictureFilters.h"

#include <QFileInfo>

namespace veltar {

namespace {

std::vector<PictureFilter> StillPictureFilters() {
    return {{QStringLiteral("PNG"), QStringLiteral(".png")},
            {QStringLiteral("Jpeg"), QStringLiteral(".jpeg")},
            {QStringLiteral("Jpg"), QStringLiteral(".jpg")},
            {QStringLiteral("Gif"), QStringLiteral(".gif")},
            {QStringLiteral("Bitmap"), QStringLiteral(".bmp")},
            {QStringLiteral("EnhancedMetafile"), QStringLiteral(".emf")},
            {QStringLiteral("WindowsMetafile"), QStringLiteral(".wmf")},
            {QStringLiteral("SVG"), QStringLiteral(".svg")},
            {QStringLiteral("PDF"), QStringLiteral(".pdf")}};
}

} // namespace

const std::vector<PictureFilter>& PictureFilters() {
    // The list is built once, on the first call, and the same vector is returned afterwards.
    static const std::vector<PictureFilter> filters = StillPictureFilters();
    return filters;
}

const std::vector<PictureFilter>& SeriesFilters() {
    static const std::vector<PictureFilter> filters = [] {
        std::vector<PictureFilter> all = StillPictureFilters();
        // WebP is offered only for series.
        all.push_back({QStringLiteral("WebP"), QStringLiteral(".webp")});
        return all;
    }();
    return filters;
}

const std::vector<PictureFilter>& SoundFilters() {
    static const std::vector<PictureFilter> filters{{QStringLiteral("Wave files"), QStringLiteral(".wav")}};
    return filters;
}

QStringList DialogFilters(const std::vector<PictureFilter>& filters) {
    QStringList texts;
    for (const PictureFilter& filter : filters)
        texts << filter.name + QStringLiteral(" (*") + filter.extension + u')';
    return texts;
}

// The suffix is taken from the file's own name, so "a.b/file" keeps its whole name.
// "a/pic.old.png" with ".jpg" gives "a/pic.old.jpg".
QString WithExtension(const QString& fileName, const QString& extension) {
    const QString suffix = QFileInfo(fileName).suffix();
    QString base = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    while (base.endsWith(u'.')) base.chop(1);
    return base + extension;
}

} // namespace veltar
