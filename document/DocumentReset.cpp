/*
 * Resets in order: default hooks first so that ResetDocument's hook calls do nothing, then the
 * engine, then the document.
 */
#include "document/DocumentReset.h"

#include "document/Document.h"
#include "document/DocumentHooks.h"
#include "engine/evaluation/EngineReset.h"

namespace veltar {

void ResetDocumentLayer() {
    SetDocumentHooks(nullptr);
    ResetEngine();
    ResetDocument();
}

} // namespace veltar
