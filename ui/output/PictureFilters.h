#pragma once
// The filters of the picture save dialogs and the file name a chosen filter
// gives: the chosen name keeps its folder and base name and takes the
// filter's extension.

#include <QString>
#include <QStringList>

#include <vector>

namespace veltar {

struct PictureFilter {
    QString name;      // "PNG"
    QString extension; // ".png"
};

// "画像の保存": PNG, Jpeg, Jpg, Gif, Bitmap, EnhancedMetafile, WindowsMetafile,
// then SVG and PDF (the vector picture as the export writes it).
const std::vector<PictureFilter>& PictureFilters();
// "画像の連続保存": the same, then WebP; a Gif or WebP series is one animation.
const std::vector<PictureFilter>& SeriesFilters();
// "Wave files" for "音の保存".
const std::vector<PictureFilter>& SoundFilters();

// The dialog's filter texts: "PNG (*.png)", ...
QStringList DialogFilters(const std::vector<PictureFilter>& filters);

// `fileName` with its extension (the part after the last dot of the file's
// own name) replaced by `extension`, or with `extension` added when it has
// none.
QString WithExtension(const QString& fileName, const QString& extension);

} // namespace veltar
