/*
 * Packs a control number into drag data under a MIME type chosen by the kind of control, and reads
 * it back on drop. DragThreshold turns a press into a drag once the cursor has moved far enough.
 * AsDragOrDrop picks out the events that carry such data.
 */
#include "ui/ControlDrag.h"

#include <QDropEvent>
#include <QMimeData>

namespace veltar {

namespace {

// Each kind has its own type, so a parameter row never reads as a sticker.
QString MimeType(DraggedControl kind) {
    return kind == DraggedControl::Sticker ? QStringLiteral("application/x-veltar-sticker")
                                           : QStringLiteral("application/x-veltar-parameter-row");
}

} // namespace

QDropEvent* AsDragOrDrop(QEvent* event) {
    const QEvent::Type type = event->type();
    const bool drag = type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
    // The three drag types all derive from QDropEvent, so the cast is sound for them.
    return drag ? static_cast<QDropEvent*>(event) : nullptr;
}

QMimeData* DraggedControlData(DraggedControl kind, int n) {
    auto* data = new QMimeData;
    data->setData(MimeType(kind), QByteArray::number(n));
    return data;
}

int DraggedNumber(const QMimeData* data, DraggedControl kind) {
    if (!data || !data->hasFormat(MimeType(kind))) return 0;
    bool ok = false;
    const int n = data->data(MimeType(kind)).toInt(&ok);
    // Missing data, a wrong kind, non-numeric text and non-positive numbers all give 0, so 0 means
    // "no control".
    return ok && n > 0 ? n : 0;
}

} // namespace veltar
