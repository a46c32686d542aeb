/*
 * Supplies the default hooks that need the document, namely drag flags read from the point slot
 * and a signature-only picture check, and switches between installed and default hooks.
 */
#include "document/DocumentHooks.h"

#include "document/PictureSignature.h"
#include "engine/evaluation/DocumentSlots.h"

namespace veltar {

namespace {

DocumentHooks* gInstalled = nullptr;

} // namespace

PointDragFlags DocumentHooks::pointDragFlags(int slot) {
    const TPointFunction& point = Doc().Pnt[std::size_t(slot)];
    return {point.canDrag, point.candragR};
}

// The bytes and subtype are left unchanged; only the signature decides.
bool DocumentHooks::checkPicture(QByteArray& bytes, QString&) {
    return HasPictureSignature(bytes);
}

DocumentHooks& Hooks() {
    static DocumentHooks defaults;
    // A null pointer falls back to the static defaults, which do nothing.
    return gInstalled ? *gInstalled : defaults;
}

void SetDocumentHooks(DocumentHooks* hooks) {
    gInstalled = hooks;
}

} // namespace veltar
