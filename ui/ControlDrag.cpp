#include "ui/ControlDrag.h"

#include <QMimeData>

namespace veltar {

namespace {

QString MimeType(DraggedControl kind) {
    return kind == DraggedControl::Sticker ? QStringLiteral("application/x-veltar-sticker")
                                           : QStringLiteral("application/x-veltar-parameter-row");
}

} // namespace

QMimeData* DraggedControlData(DraggedControl kind, int n) {
    auto* data = new QMimeData;
    data->setData(MimeType(kind), QByteArray::number(n));
    return data;
}

int DraggedNumber(const QMimeData* data, DraggedControl kind) {
    if (!data || !data->hasFormat(MimeType(kind))) return 0;
    bool ok = false;
    const int n = data->data(MimeType(kind)).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace veltar
