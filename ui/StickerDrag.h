#pragma once
// A note sticker carried by drag and drop between the data panel's notes
// group and the graph window's drawing area: the drag's data names the
// sticker's number.

#include <QString>

class QMimeData;

namespace veltar {

inline const QString kStickerMimeType = QStringLiteral("application/x-veltar-sticker");

// New drag data for sticker n (the caller's drag takes ownership).
QMimeData* StickerMimeData(int n);
// The sticker that `data` carries, 0 when it carries none.
int StickerOfMimeData(const QMimeData* data);

} // namespace veltar
