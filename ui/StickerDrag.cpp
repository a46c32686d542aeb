/*
 * Packs a sticker number into drag data as decimal text and reads it back; absent, unparsable or
 * non-positive data reads as 0.
 */
#include "ui/StickerDrag.h"

#include <QMimeData>

namespace veltar {

QMimeData* StickerMimeData(int n) {
    auto* data = new QMimeData;
    data->setData(kStickerMimeType, QByteArray::number(n));
    return data;
}

int StickerOfMimeData(const QMimeData* data) {
    if (!data || !data->hasFormat(kStickerMimeType)) return 0;
    bool ok = false;
    const int n = data->data(kStickerMimeType).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace veltar
